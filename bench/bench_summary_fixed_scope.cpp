// The summary panel's fixed-scope reports on the bench-volume year, on its busiest order day (the
// most order lines): the order balance of every customer style (KNTI0115_3_5) to PDF (target 3 s),
// and the machines' day (KNTQ08_MACHINE_DAY, every item class by needle count, running and
// stopped) beside plain SQL written by hand for the same rows (side_by_side.h, target 1.5).
// KNT_BENCH_VOLUME_DB names the database (an SQLite file or a PostgreSQL URI), else a few days of
// the generators in a temporary file.
#include <benchmark/benchmark.h>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace summary_fixed_scope_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_summary_fixed_scope", 3); }

const QString& busiestDay()
{
    static const QString day = [] {
        db::DbSession& db = volume();
        db.OpenResult(QStringLiteral("SELECT TOP 1 ORDER_DATE FROM MK_DAY_ORDER GROUP BY ORDER_DATE ORDER BY COUNT(*) DESC, ORDER_DATE DESC"));
        const QString d = db.GData(0).trimmed();
        db.MClose();
        std::fprintf(stderr, "bench_summary_fixed_scope: the busiest order day %s\n", qPrintable(d));
        return d;
    }();
    return day;
}

void BM_OrderBalanceOfEveryStyleToPdf(benchmark::State& state)
{
    // the button's seven positions: the day, no item class, by customer style
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTI0115_3_5"), {busiestDay(), "", "", "", "0", "0", "3"});
}
BENCHMARK(BM_OrderBalanceOfEveryStyleToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MachineDayBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = busiestDay();
    // each machine in use: running when a line of the day runs (no state or "01"); the structure of
    // its first running line, else of its first line; a stopped one's reason the day's first
    // stoppage, else its first stopped line's state, else no work
    const QString runs = QStringLiteral("ISNULL(O.MACH_STATUS, '') IN ('', '01')");
    const QString byHand = QStringLiteral(
        "SELECT X.MACH_CODE, X.TG_CODE, X.CHIM_SU, ISNULL(X.TF_CODE, '') AS TF_CODE, X.RUN_YN,"
        " CASE WHEN X.RUN_YN = 'Y' THEN '' ELSE COALESCE(X.J_REASON, X.L_REASON, '작업없음') END AS STOP_REASON"
        " FROM (SELECT M.MACH_CODE, M.TG_CODE, M.CHIM_SU,"
        " (SELECT TOP 1 W.TF_CODE FROM MK_DAY_ORDER O LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO"
        " AND W.WS_SERL = O.WS_SERL WHERE O.ORDER_DATE = %1 AND O.MACH_CODE = M.MACH_CODE"
        " ORDER BY CASE WHEN %2 THEN 0 ELSE 1 END, O.DAY_GUBUN, O.ORD_SERL) AS TF_CODE,"
        " CASE WHEN EXISTS (SELECT 1 FROM MK_DAY_ORDER O WHERE O.ORDER_DATE = %1 AND O.MACH_CODE = M.MACH_CODE AND %2)"
        " THEN 'Y' ELSE 'N' END AS RUN_YN,"
        " (SELECT TOP 1 CASE WHEN ISNULL(R.CLASS_NAME, '') = '' THEN CASE WHEN ISNULL(S.NOTE3, '') = '' THEN '정지' ELSE S.NOTE3 END"
        " WHEN ISNULL(S.NOTE3, '') = '' THEN R.CLASS_NAME ELSE R.CLASS_NAME + ' ' + S.NOTE3 END"
        " FROM MK_NEW_SCHEDULE S LEFT JOIN TCF011 R ON R.UPMUGU_CODE = '30' AND R.BULRU_CODE = '30' AND R.CLASS_CODE = S.STOP_CODE"
        " WHERE S.SC_DATE = %1 AND S.JOB_GUBUN = 'J' AND S.MACH_CODE = M.MACH_CODE ORDER BY S.SERL) AS J_REASON,"
        " (SELECT TOP 1 CASE WHEN ISNULL(C.CLASS_NAME, '') = '' THEN O.MACH_STATUS ELSE C.CLASS_NAME END FROM MK_DAY_ORDER O"
        " LEFT JOIN TCF011 C ON C.UPMUGU_CODE = '30' AND C.BULRU_CODE = '23' AND C.CLASS_CODE = O.MACH_STATUS"
        " WHERE O.ORDER_DATE = %1 AND O.MACH_CODE = M.MACH_CODE AND NOT (%2) ORDER BY O.DAY_GUBUN, O.ORD_SERL) AS L_REASON"
        " FROM MK_MACHINE M WHERE M.USE_YN = 'Y') X"
        " ORDER BY X.TG_CODE, X.CHIM_SU, X.MACH_CODE")
                               .arg(fnSqlStr(day), runs);
    const QString sent = QStringLiteral("EXEC KNTQ08_MACHINE_DAY %1, '', '', '1', ''").arg(fnSqlStr(day));
    const QStringList columns{"MACH_CODE", "TG_CODE", "CHIM_SU", "TF_CODE", "RUN_YN", "STOP_REASON"};
    fnSideBySide(state, [&] { return fnSideQuery(db, sent, {}, columns); }, [&] { return fnSideQuery(db, byHand); });
}
BENCHMARK(BM_MachineDayBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

} // namespace summary_fixed_scope_bench
