// Production at the mill's volume: a day's rolls (about 3,700) imported, and production's checks
// over the year. On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume
// makes it; its year: 127 machines x 2 shifts x ~305 days of order lines and ~1 M rolls); without
// it on a few weeks of the same generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

#include "app/area_checks.h"
#include "app/demo_data.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "platform/clock.h"
#include "production/volume.h"
#include "production/orders/machine_order.h"
#include "production/floor_stock/floor_stock.h"
#include "production/rolls/roll_import.h"
#include "production/rolls/roll_lists.h"
#include "production/rolls/roll_rules.h"
#include "production/rolls/roll_save.h"
#include "production/rolls/worker_check.h"
#include "production/status/load_plan.h"
#include "production/status/status_grid.h"
#include "production/status/status_store.h"

namespace production_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_production", 20); }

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

// The stored rolls of a day, their columns as both ways write them, and the day's production rows.
QStringList dayRolls(db::DbSession& db, const std::string& date)
{
    QStringList out = fnSideQuery(db, QStringLiteral("SELECT ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG, "
                                                     "BAD_KG, RPM, THIS_COUNT, MANAGER, IPT_CODE, CUT_CNT, CHK_STATUS, CHULHA_STATUS, "
                                                     "INS_SCODE FROM MK_DAYMAKE WHERE JOB_DATE = ? ORDER BY ROLL_NUM"),
                                  {date})
                          .rows;
    out += fnSideQuery(db, QStringLiteral("SELECT MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, ROLL_CNT, WEIGHT, BAD_KG FROM MK_DAYMAKE_MAIN "
                                          "WHERE JOB_DATE = ? ORDER BY MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO"),
                       {date})
               .rows;
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_DAYMAKE WHERE JOB_DATE = ?"), {date});
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_DAYMAKE_MAIN WHERE JOB_DATE = ?"), {date});
    return out;
}

// A day's roll file (about 3,700 rolls and their defects) imported by the writer beside the same
// rows stored by hand: the stored numbers asked a few hundred at a time, the day's order lines
// read once, the rolls inserted 64 to a statement with their defect weights, in one transaction.
void BM_ImportDayRollsSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QDate day = platform::Clock::today().addDays(20);
    const std::string date = day.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    QString error;
    if (!production::fnVolumeDayOrders(db, day, 127, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QStringList file = production::fnVolumeDayRolls(db, day, 14);
    auto program = [&] {
        SideRound r;
        QElapsedTimer t;
        t.start();
        production::RollImport done;
        if (!production::fnImportRolls(db, file, QStringLiteral("BENCH"), &done, &r.error)) return r;
        r.ms = double(t.nsecsElapsed()) / 1e6;
        r.rows = dayRolls(db, date);
        return r;
    };
    // The file's rolls with their defects, as the hand's statements take them.
    std::vector<QStringList> rolls;
    std::map<QString, QString> defects;
    for (const QString& line : file) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f[0] == QLatin1String("R")) rolls.push_back(f);
        if (f[0] == QLatin1String("B")) defects[f[1]] = f[2];
    }
    auto byHand = [&] {
        SideRound r;
        QElapsedTimer t;
        t.start();
        auto fail = [&] {
            r.error = db.ErrorText();
            db.RollbackTrans();
            return r;
        };
        if (!db.BeginTrans()) return fail();
        for (std::size_t from = 0; from < rolls.size(); from += 400) {
            QString marks;
            std::vector<db::Value> p;
            for (std::size_t i = from; i < std::min(rolls.size(), from + 400); ++i) {
                marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
                p.emplace_back(rolls[i][1].toStdString());
            }
            if (!db.OpenResult(QStringLiteral("SELECT ROLL_NUM FROM MK_DAYMAKE WHERE ROLL_NUM IN (") + marks + QLatin1Char(')'), p))
                return fail();
            db.MClose();
        }
        if (!db.OpenResult(QStringLiteral("SELECT MACH_CODE, DAY_GUBUN, ORD_SERL FROM MK_DAY_ORDER WHERE ORDER_DATE = ?"), {date}))
            return fail();
        for (; !db.EOF(); db.MoveNext()) {
        }
        db.MClose();
        auto tv = [](const QString& t) { return t.isEmpty() ? db::Value{} : db::Value(t.toStdString()); };
        for (std::size_t from = 0; from < rolls.size(); from += 64) {
            QString sql = QStringLiteral("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, "
                                         "REAL_KG, BAD_KG, RPM, THIS_COUNT, MANAGER, CUT_CNT, INS_SCODE, UP_SCODE, UP_DATE, INS_DATE) VALUES ");
            std::vector<db::Value> p;
            for (std::size_t i = from; i < std::min(rolls.size(), from + 64); ++i) {
                const QStringList& f = rolls[i];
                const auto defect = defects.find(f[1]);
                const bool bad = defect != defects.end();
                sql += (i == from ? QString() : QStringLiteral(", "))
                    + QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1, GETDATE())")
                          .arg(bad ? QStringLiteral("GETDATE()") : QStringLiteral("NULL"));
                for (db::Value v : {db::Value(f[1].toStdString()), db::Value(f[2].toStdString()), db::Value(f[3].toStdString()),
                                    db::Value(f[4].toStdString()), db::Value(std::int64_t(f[5].toLongLong())), tv(f[6]),
                                    db::Value(f[7].toDouble()), db::Value(f[7].toDouble()),
                                    bad ? db::Value(defect->second.toDouble()) : db::Value{}, db::Value(f[8].toDouble()),
                                    db::Value(std::int64_t(f[9].toLongLong())), tv(f[10]), db::Value(std::int64_t(f[12].toLongLong())),
                                    db::Value(std::string("BENCH")), bad ? db::Value(std::string("BENCH")) : db::Value{}})
                    p.push_back(std::move(v));
            }
            if (!db.ExecuteSql(sql, p)) return fail();
        }
        if (!db.CommitTrans()) return fail();
        r.ms = double(t.nsecsElapsed()) / 1e6;
        r.rows = dayRolls(db, date);
        return r;
    };
    fnSideBySide(state, program, byHand);
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_DAY_ORDER WHERE ORDER_DATE = ?"), {date});
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_SERL_COUNTER WHERE SERL_DATE = ?"), {date});
}
BENCHMARK(BM_ImportDayRollsSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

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

// The stored year's last day and the first department with lines on it.
std::pair<QString, QString> lastDayDepartment(db::DbSession& db)
{
    db.OpenResult(QStringLiteral("SELECT MAX(O.ORDER_DATE), MIN(M.FT_CODE) FROM MK_DAY_ORDER O INNER JOIN MK_MACHINE M "
                                 "ON M.MACH_CODE = O.MACH_CODE"));
    std::pair<QString, QString> found{db.GData(0), db.GData(1)};
    db.MClose();
    return found;
}

// The shop-floor list (KNTI0303_1) of the stored year's last day and a department; target 0.3 s.
void BM_ShopFloorLines(benchmark::State& state)
{
    db::DbSession& db = volume();
    const auto [date, department] = lastDayDepartment(db);
    for (auto _ : state) {
        if (!db.OpenResult(QStringLiteral("EXEC KNTI0303_1 '%1', '%2'").arg(date, department))) state.SkipWithError("KNTI0303_1");
        long long n = 0;
        for (; !db.EOF(); db.MoveNext()) ++n;
        db.MClose();
        state.counters["lines"] = double(n);
    }
}
BENCHMARK(BM_ShopFloorLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// The machine-order grid (KNTI0210) of the same day and department: every machine in use with its
// lines; target 0.3 s.
void BM_MachineOrderGrid(benchmark::State& state)
{
    db::DbSession& db = volume();
    const auto [date, department] = lastDayDepartment(db);
    for (auto _ : state) {
        std::vector<db::Value> params;
        const QString sql = production::fnMachineOrderGridSql(date, department, params);
        if (!db.OpenResult(sql, params)) state.SkipWithError("KNTI0210 grid");
        long long n = 0;
        for (; !db.EOF(); db.MoveNext()) ++n;
        db.MClose();
        state.counters["rows"] = double(n);
    }
}
BENCHMARK(BM_MachineOrderGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

// A both-shift save of a machine's order (lot counts, existence checks, numbering, the standing
// order, the work times of both shifts): the fabric of a stored line of the year's last day on a
// machine that knits other fabrics that day (a second line of a fabric is refused); target 100 ms.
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
    std::vector<db::Value> p{o.orderDate.toStdString()};
    db.OpenResult(QStringLiteral("SELECT MIN(A.MACH_CODE) FROM MK_DAY_ORDER A WHERE A.ORDER_DATE = ? AND NOT EXISTS (SELECT 1 "
                                 "FROM MK_DAY_ORDER B WHERE B.ORDER_DATE = A.ORDER_DATE AND B.MACH_CODE = A.MACH_CODE AND ")
                      + production::fnOrderFabricBound(QStringLiteral("B"), o, p) + QStringLiteral(")"),
                  p);
    o.machCode = db.GData(0);
    db.MClose();
    production::OrderSaveOptions options;
    options.dateWindow = false;
    options.lotNotInStock = [](const QString&) { return true; };
    for (auto _ : state) {
        production::OrderMessage m;
        int day = 0, night = 0;
        // A new order pair each time (no serials): numbered, inserted, times shared.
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
// The knitting load plan of a machine type for every customer, as the status screens ask: the
// type with the fewest order lines of the year (0) and the one with the most (1). Target 1 s.
QString machineType(db::DbSession& db, int busiest)
{
    if (!db.OpenResult(QStringLiteral("SELECT G.TG_CODE1, COUNT(O.PO_NO) FROM MK_TEXTILE_GROUP G LEFT JOIN MK_WORKSHEET W "
                                      "ON W.TG_CODE = G.TG_CODE LEFT JOIN MK_DAY_ORDER O ON O.COM_CODE = W.COM_CODE "
                                      "AND O.PO_NO = W.PO_NO AND O.WS_SERL = W.WS_SERL WHERE G.TG_CODE1 IS NOT NULL "
                                      "GROUP BY G.TG_CODE1 ORDER BY 2, 1"))
        || db.EOF())
        return {};
    QString type;
    for (; !db.EOF(); db.MoveNext())
        if (type.isEmpty() || busiest) type = db.GData(0).trimmed();
    db.MClose();
    return type;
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
    const QString type = machineType(db, int(state.range(0)));
    const QString date = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    for (auto _ : state) {
        QString error;
        const auto records = loadPlan(db, date, type, &error);
        if (!error.isEmpty()) state.SkipWithError(qPrintable(error));
        state.counters["lines"] = static_cast<double>(records.size());
    }
}
BENCHMARK(BM_LoadPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The plan's main statement (its received lines, every type and customer) as the procedure sends
// it beside the same rows by hand, the round's status on the date read from its history's key.
void BM_LoadPlanMainSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString date = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    std::vector<db::Value> params;
    const QString sent = production::fnLoadPlanReceivedSql(date, {}, {}, {}, 0, 0, params);
    const QString key = QStringLiteral("%1.PO_NO = S.PO_NO AND %1.COM_CODE = S.COM_CODE AND %1.WS_SERL = S.WS_SERL AND %1.STEP = S.STEP "
                                       "AND %1.NAME_NO = S.NAME_NO");
    const QString byHand = QStringLiteral(
        "SELECT W.COM_CODE, W.PO_NO, W.WS_SERL, W.MACH_INCH, W.CHIM_CNT, J.BUY_CODE, B.BUY_NAME, J.STYLE_NO, R.DELI_DATE, W.TG_CODE, "
        "W.TF_CODE, W.TFS_CODE, W.YARN_GUBUN, F.TF_NAME, W.M2_WEIGHT, W.ROLL_KG, S.ALLOC_KG, "
        "COALESCE((SELECT ISNULL(T.STATUS, '') FROM MK_WS_STYLE_STAT T WHERE ") + key.arg(QStringLiteral("T"))
        + QStringLiteral(" AND T.STAT_DATE = (SELECT MAX(U.STAT_DATE) FROM MK_WS_STYLE_STAT U WHERE ") + key.arg(QStringLiteral("U"))
        + QStringLiteral(" AND U.STAT_DATE <= ?)), ISNULL(R.STATUS, '')) "
                         "FROM MK_WS_STYLE_SUB S JOIN MK_WS_STYLE R ON R.PO_NO = S.PO_NO AND R.COM_CODE = S.COM_CODE "
                         "AND R.WS_SERL = S.WS_SERL AND R.STEP = S.STEP "
                         "JOIN MK_WORKSHEET W ON W.PO_NO = R.PO_NO AND W.COM_CODE = R.COM_CODE AND W.WS_SERL = R.WS_SERL "
                         "JOIN MK_JSTYLE J ON J.COM_CODE = W.COM_CODE AND J.PO_NO = W.PO_NO "
                         "JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE "
                         "LEFT JOIN MK_BUYER B ON B.BUY_CODE = J.BUY_CODE "
                         "LEFT JOIN MK_FORMATION F ON F.TG_CODE = W.TG_CODE AND F.TF_CODE = W.TF_CODE "
                         "WHERE S.SUBCON_COM = '0001' AND ISNULL(R.ORDER_DATE, '') <= ?");
    const std::vector<db::Value> handParams{date.toStdString(), date.toStdString()};
    fnSideBySide(state, [&] { return fnSideQuery(db, sent, params); }, [&] { return fnSideQuery(db, byHand, handParams); }, false);
}
BENCHMARK(BM_LoadPlanMainSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The snapshot of that plan saved (its rows replaced) for one customer of it; target 300 ms.
void BM_SaveLoadPlan(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString type = machineType(db, int(state.range(0)));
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
BENCHMARK(BM_SaveLoadPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The stored year's last production day, its busiest machine and that machine's department.
struct RollDay {
    QString date, machine, department;
};
RollDay lastRollDay(db::DbSession& db)
{
    RollDay d;
    db.OpenResult(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE"));
    d.date = db.GData(0);
    db.OpenResult(QStringLiteral("SELECT A.MACH_CODE, M.FT_CODE, COUNT(*) FROM MK_DAYMAKE A INNER JOIN MK_MACHINE M "
                                 "ON M.MACH_CODE = A.MACH_CODE WHERE A.JOB_DATE = ? GROUP BY A.MACH_CODE, M.FT_CODE ORDER BY 3 DESC"),
                  {d.date.toStdString()});
    d.machine = db.GData(0);
    d.department = db.GData(1);
    db.MClose();
    return d;
}

// KNTQ0307 over the stored year's last month (0) and its whole year (1); target 1 s.
void BM_WorkerCheck(benchmark::State& state)
{
    db::DbSession& db = volume();
    const RollDay d = lastRollDay(db);
    const QString from = state.range(0) == 0 ? d.date.left(8) + QStringLiteral("01") : d.date.left(5) + QStringLiteral("01/01");
    for (auto _ : state) {
        std::vector<db::Value> params;
        const QString sql = production::fnWorkerCheckSql(from, d.date, params);
        if (!db.OpenResult(sql, params)) state.SkipWithError(qPrintable(db.ErrorText()));
        state.counters["rows"] = db.RecordCount();
        db.MClose();
    }
}
BENCHMARK(BM_WorkerCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// KNTI0226_DAY_1 of a department on the last day (yarn; main work, then sample work); target 1 s. The volume's
// issue documents name machines of their own, not the order lines': for the round, every order
// line of the 30 days gets one, of two yarn lines, and they are taken away afterwards.
void BM_FloorStockQuery(benchmark::State& state)
{
    db::DbSession& db = volume();
    const RollDay d = lastRollDay(db);
    const QString from = QDate::fromString(d.date, QStringLiteral("yyyy/MM/dd")).addDays(-30).toString(QStringLiteral("yyyy/MM/dd"));
    db.OpenResult(QStringLiteral("SELECT ORDER_DATE, MACH_CODE, COM_CODE, PO_NO, WS_SERL, NAME_NO FROM MK_DAY_ORDER "
                                 "WHERE ORDER_DATE BETWEEN ? AND ? AND PO_NO IS NOT NULL"),
                  {from.toStdString(), d.date.toStdString()});
    std::vector<std::pair<QString, std::vector<db::Value>>> papers;
    for (int n = 0; !db.EOF(); db.MoveNext(), ++n) {
        const std::string paper = QStringLiteral("BF%1").arg(n, 8, 10, QLatin1Char('0')).toStdString();
        papers.push_back({QStringLiteral("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, MACH_CODE, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                                         "INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, 'BFLOOR')"),
                          {paper, db.GData(0).toStdString(), db.GData(1).toStdString(), db.GData(2).toStdString(),
                           db.GData(3).toStdString(), db.GData(4).toStdString(), static_cast<std::int64_t>(db.GData(5).toLongLong())}});
        for (int y = 0; y < 2; ++y)
            papers.push_back({QStringLiteral("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, "
                                             "PASS_COM, BRAND, BOX_CNT, WEIGHT, CG_CODE, BL_CODE, INS_SCODE) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?, '0001', 'B', 2, 40, '01', 'A1', 'BFLOOR')"),
                              {paper, db.GData(0).toStdString(), db.GData(3).toStdString(), db.GData(2).toStdString(),
                               db.GData(1).toStdString(), QStringLiteral("%1").arg(y + 1, 5, 10, QLatin1Char('0')).toStdString(),
                               QStringLiteral("L%1").arg(n % 40).toStdString()}});
    }
    db.MClose();
    db.BeginTrans();
    const bool made = db.ExecuteEach(papers) < 0;
    db.CommitTrans();
    if (!made) state.SkipWithError(qPrintable(db.ErrorText()));
    for (auto _ : state) {
        if (!made) break;
        // Main work and sample work (the volume's late styles are mostly sample files).
        int items = 0;
        for (const char* kind : {"1", "2"}) {
            if (!db.OpenResult(QStringLiteral("EXEC KNTI0226_DAY_1 '%1', '', '%2', '', '1', '1', '%3', ''")
                                   .arg(d.date, d.department, QLatin1String(kind))))
                state.SkipWithError(qPrintable(db.ErrorText()));
            items += db.RecordCount();
        }
        state.counters["items"] = items;
        state.counters["papers"] = double(papers.size() / 3);
        db.MClose();
    }
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_YI_CONTENT WHERE INS_SCODE = 'BFLOOR'"));
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_INPUT_PAPER WHERE INS_SCODE = 'BFLOOR'"));
}
BENCHMARK(BM_FloorStockQuery)->Unit(benchmark::kMillisecond)->Iterations(3);

// The roll grid of the busiest machine of the last day, both shifts; target 0.2 s.
void BM_RollGridLoad(benchmark::State& state)
{
    db::DbSession& db = volume();
    const RollDay d = lastRollDay(db);
    for (auto _ : state) {
        std::vector<db::Value> params;
        const QString sql = production::fnRollGridSql(d.date, d.department, {}, d.machine, params);
        if (!db.OpenResult(sql, params)) state.SkipWithError(qPrintable(db.ErrorText()));
        state.counters["rolls"] = db.RecordCount();
        db.MClose();
    }
}
BENCHMARK(BM_RollGridLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

// A save of 30 rolls of that machine and day: the weights of all its rolls corrected (up to 30),
// the rest added by hand; the rows are taken away again after each round. Target 200 ms.
void BM_RollSave(benchmark::State& state)
{
    db::DbSession& db = volume();
    const RollDay d = lastRollDay(db);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<production::RollRow> rows;
        db.OpenResult(QStringLiteral("SELECT A.ROLL_NUM, A.DAY_GUBUN, A.ORD_SERL, A.WEIGHT, A.LOT_NO, A.RPM, A.IPT_CODE, "
                                     "ISNULL(A.UP_DATE, A.INS_DATE), A.CHK_STATUS, A.NOTE, A.CHULHA_STATUS, A.BAD_KG, A.MANAGER, A.THIS_COUNT, "
                                     "O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(O.SMP_NO, '') FROM MK_DAYMAKE A "
                                     "INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE = A.JOB_DATE AND O.MACH_CODE = A.MACH_CODE "
                                     "AND O.DAY_GUBUN = A.DAY_GUBUN AND O.ORD_SERL = A.ORD_SERL "
                                     "WHERE A.JOB_DATE = ? AND A.MACH_CODE = ? ORDER BY A.ROLL_NUM"),
                      {d.date.toStdString(), d.machine.toStdString()});
        for (int n = 1; !db.EOF() && rows.size() < 20; db.MoveNext(), ++n) {
            const production::RollStatus status = production::fnRollStatus(db.GData(8), db.GData(9), db.GData(10), db.GData(11));
            if (status.merged || status.inspected || status.shipped) continue;
            production::RollRow r;
            r.row = n;
            r.state = QStringLiteral("U");
            r.storedRollNum = db.GData(0);
            r.dayGubun = r.storedDayGubun = db.GData(1);
            r.machCode = d.machine;
            r.ordSerl = db.GData(2);
            r.weight = QString::number(db.GData(3).toDouble() + 0.1, 'f', 2);
            r.lotNo = db.GData(4).isEmpty() ? QStringLiteral("L") : db.GData(4);
            r.rpm = db.GData(5).isEmpty() ? QStringLiteral("24") : db.GData(5);
            r.iptCode = db.GData(6).isEmpty() ? QStringLiteral("01") : db.GData(6);
            r.readStamp = db.GData(7);
            r.workId = db.GData(12);
            r.thisCount = db.GData(13);
            r.line = {db.GData(14), db.GData(15), db.GData(16), db.GData(17), db.GData(18)}; // the line the grid shows
            rows.push_back(r);
        }
        db.MClose();
        while (!rows.empty() && rows.size() < 30) {
            production::RollRow r = rows.front();
            r.state = QStringLiteral("I");
            r.storedRollNum.clear();
            r.readStamp.clear();
            r.row = int(rows.size()) + 1;
            rows.push_back(r);
        }
        state.ResumeTiming();
        QString error;
        production::RollSaveResult done;
        const bool saved = production::fnSaveRolls(db, {d.date, {}, QStringLiteral("RSAVE"), QStringLiteral("127.0.0.1"), false},
                                                   rows, &done, &error);
        state.PauseTiming();
        // The round taken back: the added rolls deleted, the corrected weights put back.
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_DAYMAKE WHERE JOB_DATE = ? AND MACH_CODE = ? AND INS_SCODE = 'RSAVE'"),
                      {d.date.toStdString(), d.machine.toStdString()});
        for (const production::RollRow& r : rows)
            if (r.state == QLatin1String("U"))
                db.ExecuteSql(QStringLiteral("UPDATE MK_DAYMAKE SET WEIGHT = ROUND(WEIGHT - 0.1, 2), REAL_KG = ROUND(REAL_KG - 0.1, 2), "
                                             "UP_SCODE = NULL, UP_DATE = NULL WHERE ROLL_NUM = ?"),
                              {r.storedRollNum.toStdString()});
        if (!saved) {
            std::fprintf(stderr, "BM_RollSave: %s (%d rows, %s %s)\n", qPrintable(error), int(rows.size()), qPrintable(d.date), qPrintable(d.machine));
            state.SkipWithError("the save failed");
            break;
        }
        state.counters["rolls"] = done.inserted + done.updated;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RollSave)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace production_bench
