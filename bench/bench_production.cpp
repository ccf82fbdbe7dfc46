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
#include "production/orders/machine_order.h"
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

// The shop-floor list (KNTI0303_1) of the stored year's last day and a department; target 0.3 s.
void BM_ShopFloorLines(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT MAX(O.ORDER_DATE), MIN(M.FT_CODE) FROM MK_DAY_ORDER O INNER JOIN MK_MACHINE M "
                                 "ON M.MACH_CODE = O.MACH_CODE"));
    const QString date = db.GData(0), department = db.GData(1);
    db.MClose();
    for (auto _ : state) {
        if (!db.OpenResult(QStringLiteral("EXEC KNTI0303_1 '%1', '%2'").arg(date, department))) state.SkipWithError("KNTI0303_1");
        long long n = 0;
        for (; !db.EOF(); db.MoveNext()) ++n;
        db.MClose();
        state.counters["lines"] = double(n);
    }
}
BENCHMARK(BM_ShopFloorLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// A both-shift save of a machine's order (lot counts, existence checks, numbering, the standing
// order, the work times of both shifts) on a stored line of the year's last day; target 100 ms.
void BM_ToolbarSave(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT ORDER_DATE, MACH_CODE, COM_CODE, PO_NO, WS_SERL, NAME_NO, WORK_ID, TGT_RPM, CHG_RATE, "
                                 "UNITCOUNT, ROLL_KG, LOT_NO FROM MK_DAY_ORDER WHERE WORK_ID IS NOT NULL AND PO_NO IS NOT NULL "
                                 "AND SMP_NO IS NULL ORDER BY ORDER_DATE DESC, MACH_CODE"));
    production::MachineOrder o;
    o.orderDate = db.GData(0);
    o.machCode = db.GData(1);
    o.comCode = db.GData(2);
    o.poNo = db.GData(3);
    o.wsSerl = db.GData(4);
    o.nameNo = db.GData(5);
    for (production::ShiftSettings* s : {&o.day, &o.night})
        *s = {{}, db.GData(7), db.GData(9), db.GData(10), db.GData(8), {}, db.GData(11), db.GData(6), false, {}};
    db.MClose();
    production::OrderSaveOptions options;
    options.dateWindow = false;
    options.lotNotInStock = [](const QString&) { return true; };
    for (auto _ : state) {
        production::OrderMessage m;
        int day = 0, night = 0;
        // A new order pair each time (the serial box empty): numbered, inserted, times shared.
        if (!production::fnSaveMachineOrder(db, o, production::OrderShifts::Both, QStringLiteral("BENCH"), options, &day,
                                            &night, &m))
            state.SkipWithError(qPrintable(m.text));
        state.PauseTiming();
        // Taken away again, so the volume database stays as it was made.
        production::fnDeleteMachineOrders(db,
                                          {{o.orderDate, o.machCode, QStringLiteral("D"), day, {}, {}, {}, {}, true},
                                           {o.orderDate, o.machCode, QStringLiteral("N"), night, {}, {}, {}, {}, true}},
                                          production::OrderDeleteKind::Ticked, &m);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToolbarSave)->Unit(benchmark::kMillisecond)->Iterations(5);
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
    auto grid = production::fnBuildStatusGrid(loadPlan(db, date, type, &error), type);
    const production::StatusConditions c{date, QStringLiteral("0002"), type, {}, QStringLiteral("0"), {}};
    if (!production::fnSnapshotStamp(db, c, &grid.stamp, &error)) state.SkipWithError(qPrintable(error));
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
