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
#include "production/status/status_grid.h"
#include "production/status/status_store.h"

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

// The knitting load plan of the first machine type for every customer, as the status screens ask.
QString firstMachineType(db::DbSession& db)
{
    if (!db.OpenResult(QStringLiteral("SELECT MIN(TG_CODE1) FROM MK_TEXTILE_GROUP WHERE TG_CODE1 IS NOT NULL")) || db.EOF())
        return {};
    return db.GData(0).trimmed();
}

std::vector<QStringList> loadPlan(db::DbSession& db, const QString& date, const QString& type, QString* error)
{
    std::vector<QStringList> records;
    if (!db.OpenResult(QStringLiteral("EXEC KNTI0115 '%1', '', '%2', '', 0, 0, 'BENCH'").arg(date, type))) {
        *error = db.ErrorText();
        return records;
    }
    for (; !db.EOF(); db.MoveNext()) {
        QStringList f;
        for (int i = 0; i < db.FieldCount(); ++i) f << db.GData(i);
        records.push_back(f);
    }
    return records;
}

void BM_LoadPlan(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString type = firstMachineType(db);
    const QString date = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    for (auto _ : state) {
        QString error;
        const auto records = loadPlan(db, date, type, &error);
        if (!error.isEmpty()) state.SkipWithError(qPrintable(error));
        state.counters["lines"] = static_cast<double>(records.size());
    }
}
BENCHMARK(BM_LoadPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

// The snapshot of that plan saved (its rows replaced) for one customer of it.
void BM_SaveLoadPlan(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString type = firstMachineType(db);
    const QString date = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    QString error;
    const auto grid = production::fnBuildStatusGrid(loadPlan(db, date, type, &error), type);
    const production::StatusConditions c{date, QStringLiteral("0002"), type, {}, QStringLiteral("0"), {}};
    for (auto _ : state) {
        if (grid.rows.empty()) {
            state.SkipWithError("no plan rows");
            break;
        }
        const int stored = production::fnSaveStatusSnapshot(db, c, grid, QStringLiteral("BENCH"), &error);
        if (stored < 0) state.SkipWithError(qPrintable(error));
        state.counters["rows"] = stored;
    }
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_ORD_STATUS WHERE INS_SCODE = 'BENCH'"));
}
BENCHMARK(BM_SaveLoadPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
