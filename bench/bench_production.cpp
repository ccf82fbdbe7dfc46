// Production at the mill's volume: a day's rolls (about 3,700) imported, and production's checks
// over the year. On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume
// makes it; its year: 127 machines x 2 shifts x ~305 days of order lines and ~1 M rolls); without
// it on a few weeks of the same generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include "app/area_checks.h"
#include "app/demo_data.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "platform/clock.h"
#include "production/bench_volume.h"
#include "production/rolls/roll_import.h"

namespace {

db::DbSession& volume()
{
    static QTemporaryDir dir;
    static std::unique_ptr<db::DbSession> session = [] {
        installAreas();
        std::string error;
        const QString kept = qEnvironmentVariable("KNT_BENCH_VOLUME_DB");
        const bool made = !kept.isEmpty() && QFileInfo::exists(kept);
        auto c = db::Connection::open((made ? kept : dir.filePath("volume.db")).toStdString(), &error, {}, {}, true);
        auto s = std::make_unique<db::DbSession>(c);
        if (made) return s;
        db::applySchema(*c);
        QString why;
        const QDate today = platform::Clock::today();
        if (!fnBaseRowsLoad(*s, &why) || !production::fnBenchVolume(*s, {today.addDays(-20), today}, {}, &why))
            std::fprintf(stderr, "bench_production: %s\n", qPrintable(why));
        return s;
    }();
    return *session;
}

// A day after the stored year, its order lines saved, its rolls imported and taken away again.
void BM_ImportDayRolls(benchmark::State& state)
{
    db::DbSession& db = volume();
    QDate day = platform::Clock::today().addDays(30);
    for (auto _ : state) {
        state.PauseTiming();
        day = day.addDays(1);
        QString error;
        if (!production::fnVolumeDayOrders(db, day, 127, &error)) state.SkipWithError(qPrintable(error));
        const QStringList file = production::fnVolumeDayRolls(db, day, 14);
        state.ResumeTiming();
        production::RollImport done;
        if (!production::fnImportRolls(db, file, QStringLiteral("BENCH"), &done, &error)) state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        state.counters["rolls"] = done.rolls;
        const std::string date = day.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_DAYMAKE WHERE JOB_DATE = ?"), {date});
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_DAY_ORDER WHERE ORDER_DATE = ?"), {date});
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_SERL_COUNTER WHERE SERL_DATE = ?"), {date});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportDayRolls)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProductionChecks(benchmark::State& state)
{
    db::DbSession& db = volume();
    for (auto _ : state) {
        std::vector<app::AreaFinding> findings;
        QString error;
        if (app::fnRunAreaChecks(db, QStringLiteral("production"), &findings, &error) != 0)
            state.SkipWithError(qPrintable(error.isEmpty() ? QStringLiteral("findings") : error));
    }
}
BENCHMARK(BM_ProductionChecks)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
