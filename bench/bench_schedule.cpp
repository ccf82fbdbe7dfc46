// The work schedule at the mill's volume: a day's three grid queries over all departments, the
// maintenance history over a year in each of its views, and a save of 40 changeovers with its
// procedures (the scratch list, the numbering, KNTI0301_2 on the day's orders). On the
// bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume makes it), else on a
// few weeks of the same generators; a year of stoppages (two a machine and month) is added to it
// once, as plain rows. KNTQ0309's latest view is also timed beside plain SQL written by hand for
// the same rows (side_by_side.h: medians of alternating rounds, their ratio; target 1.5).
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include "app/demo_data.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "platform/clock.h"
#include "masters/plant/machine_code.h"
#include "production/schedule/maintenance_query.h"
#include "production/schedule/schedule_query.h"
#include "production/schedule/schedule_store.h"

namespace schedule_bench {

namespace {

QString text(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

db::DbSession& volume()
{
    static db::DbSession& s = [] () -> db::DbSession& {
        db::DbSession& s = fnBenchVolumeSession("bench_schedule", 20);
        const QDate today = platform::Clock::today();
        // A year of stoppages: each machine's maintenance on the 1st and a stop on the 15th.
        s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'J'"));
        const bool seeded = s.GData(0).toInt() > 0;
        s.MClose();
        if (!seeded) {
            s.BeginTrans();
            for (QDate m(today.year() - 1, today.month(), 1); m <= today; m = m.addMonths(1))
                for (int day : {1, 15})
                    s.ExecuteSql(QStringLiteral("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, "
                                                "STOP_CODE, NOTE3, INS_SCODE, INS_DATE) SELECT ?, MACH_CODE, 1, 'J', 'D', 120, ?, "
                                                "'bench', 'BENCH', GETDATE() FROM MK_MACHINE"),
                                 {text(QDate(m.year(), m.month(), day)).toStdString(), std::string(day == 1 ? "00" : "01")});
            s.CommitTrans();
        }
        return s;
    }();
    return s;
}

// The latest order day: the day the benchmarks work on.
QString orderDay(db::DbSession& db)
{
    db.OpenResult(QStringLiteral("SELECT MAX(ORDER_DATE) FROM MK_DAY_ORDER"));
    const QString day = db.GData(0).trimmed();
    db.MClose();
    return day;
}

// 40 changeovers of `day`, each moving a machine's day-shift fabric to the fabric of the machine
// after it.
std::vector<production::ScheduleRow> fortyChangeovers(db::DbSession& db, const QString& day)
{
    std::vector<production::ScheduleRow> rows;
    db.OpenResult(QStringLiteral("SELECT MACH_CODE, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO FROM MK_DAY_ORDER WHERE ORDER_DATE = ? "
                     "AND DAY_GUBUN = 'D' AND ISNULL(SMP_NO, '') = '' ORDER BY MACH_CODE"),
              {day.toStdString()});
    std::vector<QStringList> lines;
    for (; !db.EOF() && lines.size() < 41; db.MoveNext()) {
        QStringList l;
        for (int f = 0; f < 6; ++f) l << db.GData(f).trimmed();
        lines.push_back(l);
    }
    db.MClose();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        production::ScheduleRow r;
        r.mark = QStringLiteral("I");
        r.machCode = lines[i][0];
        r.comCode1 = lines[i][1];
        r.poNo1 = lines[i][2];
        r.wsSerl1 = lines[i][3];
        r.nameNo1 = lines[i][4];
        r.comCode2 = lines[i + 1][1];
        r.poNo2 = lines[i + 1][2];
        r.styleNo2 = QStringLiteral("BENCH");
        r.wsSerl2 = lines[i + 1][3];
        r.nameNo2 = lines[i + 1][4];
        r.lotNo2 = lines[i + 1][5];
        rows.push_back(r);
    }
    return rows;
}

bool saveRows(db::DbSession& db, const QString& day, std::vector<production::ScheduleRow>& rows, QString* error)
{
    production::ScheduleSaveOptions options;
    options.dateWindow = false;
    options.askLot = [](int) { return true; };
    production::ScheduleMessage m;
    const bool ok = production::fnSaveSchedule(db, day, QStringLiteral("R"), rows, QStringLiteral("BENCH"), options, &m);
    if (!ok) *error = m.text;
    return ok;
}

void BM_ScheduleDayQuery(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = orderDay(db);
    // The day holds 40 changeovers besides its stoppages while it is read.
    std::vector<production::ScheduleRow> planned = fortyChangeovers(db, day);
    QString error;
    if (!saveRows(db, day, planned, &error)) state.SkipWithError(qPrintable(error));
    for (auto _ : state) {
        int rows = 0;
        for (int tab = 0; tab < 3; ++tab) {
            std::vector<db::Value> params;
            if (!db.OpenResult(production::fnScheduleQuerySql(tab, day, {}, false, params), params))
                state.SkipWithError(qPrintable(db.ErrorText()));
            for (; !db.EOF(); db.MoveNext()) ++rows;
            db.MClose();
        }
        state.counters["rows"] = rows;
    }
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_NEW_SCHEDULE WHERE SC_DATE = ? AND JOB_GUBUN = 'R'"), {day.toStdString()});
}
BENCHMARK(BM_ScheduleDayQuery)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MaintenanceYear(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QDate today = platform::Clock::today();
    const production::MaintenanceConditions c{text(today.addYears(-1)), text(today), {}, {}, {}, {}};
    for (auto _ : state) {
        std::vector<db::Value> params;
        if (!db.OpenResult(production::fnMaintenanceSql(static_cast<production::MaintenanceView>(state.range(0)), c, params), params))
            state.SkipWithError(qPrintable(db.ErrorText()));
        int rows = 0;
        for (; !db.EOF(); db.MoveNext()) ++rows;
        db.MClose();
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_MaintenanceYear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// KNTQ0309's latest view as the screen sends it (today, every department) beside the same rows
// written by hand: each machine's latest maintenance day found through the stoppage index, the
// machines in the one order of machines (names in digits by their number).
void BM_MaintenanceLatestSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString to = text(platform::Clock::today());
    const production::MaintenanceConditions c{text(platform::Clock::today().addYears(-1)), to, {}, {}, {}, {}};
    std::vector<db::Value> params;
    const QString sent = production::fnMaintenanceSql(production::MaintenanceView::Latest, c, params);
    const QString byHand = QStringLiteral(
        "SELECT B.FT_NAME, A.MACH_NAME, ISNULL(D.SC_DATE, '') AS SC_DATE, G.TG_NAME, ISNULL(H.CLASS_NAME, '') AS PO_NO1, "
        "ISNULL(F.CLASS_NAME, '') AS STOP_NAME, ISNULL(D.STOP_TIME, 0) AS STOP_TIME, ISNULL(D.NOTE3, '') AS NOTE3, "
        "ISNULL(E.EMP_KNAME, '') AS EMP_FNAME "
        "FROM MK_MACHINE A LEFT JOIN MK_FACTORY B ON A.FT_CODE = B.FT_CODE "
        "LEFT JOIN MK_NEW_SCHEDULE D ON D.JOB_GUBUN = 'J' AND D.STOP_CODE = '00' AND D.MACH_CODE = A.MACH_CODE "
        "AND D.SC_DATE = (SELECT MAX(X.SC_DATE) FROM MK_NEW_SCHEDULE X WHERE X.JOB_GUBUN = 'J' AND X.STOP_CODE = '00' "
        "AND X.MACH_CODE = A.MACH_CODE AND X.SC_DATE <= ?) "
        "LEFT JOIN TCFUSER E ON D.MANAGER = E.EMP_CODE "
        "LEFT JOIN TCF011 F ON F.UPMUGU_CODE = '30' AND F.BULRU_CODE = '30' AND D.STOP_CODE = F.CLASS_CODE "
        "LEFT JOIN MK_TEXTILE_GROUP G ON A.TG_CODE = G.TG_CODE "
        "LEFT JOIN TCF011 H ON H.UPMUGU_CODE = '30' AND H.BULRU_CODE = '17' AND D.PO_NO1 = H.CLASS_CODE "
        "WHERE A.USE_YN = 'Y' AND ISNULL(A.BUY_DATE, '') <= ? ORDER BY B.FT_NAME, ")
        + fnMachineOrderSql(QStringLiteral("A.MACH_NAME"), QStringLiteral("A.MACH_CODE")) + QStringLiteral(", SC_DATE, G.SORT_SEQ, H.CLASS_CODE");
    const std::vector<db::Value> handParams{to.toStdString(), to.toStdString()};
    fnSideBySide(state, [&] { return fnSideQuery(db, sent, params); }, [&] { return fnSideQuery(db, byHand, handParams); });
}
BENCHMARK(BM_MaintenanceLatestSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// 40 changeovers of the latest order day, each moving a machine's fabric to the fabric of the
// machine after it, saved in one transaction with KNTI0301_2 applying them; undone between runs.
void BM_SaveFortyChangeovers(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = orderDay(db);
    platform::Clock::set(QDateTime(QDate::fromString(day, QStringLiteral("yyyy/MM/dd")), QTime(9, 0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<production::ScheduleRow> rows = fortyChangeovers(db, day);
        state.ResumeTiming();
        QString error;
        if (!saveRows(db, day, rows, &error)) state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        state.counters["rows"] = double(rows.size());
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_NEW_SCHEDULE WHERE SC_DATE = ? AND JOB_GUBUN = 'R'"), {day.toStdString()});
        state.ResumeTiming();
    }
    platform::Clock::reset();
}
BENCHMARK(BM_SaveFortyChangeovers)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace schedule_bench
