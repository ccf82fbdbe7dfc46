// The day's counter and weight per cut (KNTQ0930_COUNTER) of the volume's last day of rolls, every
// structure line by line: its source beside a plain SELECT of the same rows written by hand
// (side_by_side.h, target 1.5), and KNTQ0305_NEW_3 of that day read, laid out and written as PDF
// (target 5 s), every class at once as the largest the report prints. Main work ("1") is told by
// the line's style as every report tells it (orders/work_kind.h), not by the line's sample number. KNT_BENCH_VOLUME_DB names
// the database, else a few days of the generators in a temporary file.
#include <benchmark/benchmark.h>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace counter_reports_bench {

namespace {

// Both benchmarks and lastDay() take their session here, so the day is looked up in the same
// database that is then measured.
db::DbSession& volume() { return fnBenchVolumeSession("bench_counter_reports", 3); }

// The newest JOB_DATE among the rolls, asked for on the first call and kept in the static for the
// rest of the run, so both benchmarks measure one day.
const QString& lastDay()
{
    static const QString day = [] {
        db::DbSession& db = volume();
        QString out;
        // EOF is asked only after the open succeeded; when the open fails or gives no row the day
        // stays empty, and the static keeps that without asking again.
        if (db.OpenResult(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE")) && !db.EOF()) out = db.GData(0);
        db.MClose();
        return out;
    }();
    return day;
}

void BM_CounterSourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    // %1 is summed over the sum of %2 and rounded to %3 decimals. Dividing the sums weighs each
    // reading alike: readings adding to 40 over 2 rolls and 10 over 1 give 50 / 3 = 16.7, where
    // the mean of the two means would be 15. The 1.0 keeps whole numbers from dividing as
    // integers, and a zero divisor gives NULL instead of an error.
    const QString ratio = QStringLiteral("CASE WHEN SUM(%2) = 0 THEN NULL ELSE ROUND(SUM(%1) * 1.0 / SUM(%2), %3) END");
    // The rolls are summed in R to one row per day, machine, shift, order serial and lot before
    // the join. Joined roll by roll, a line of 60 kg with 3 rolls would count as 180 kg.
    // COUNT(RPM) and COUNT(THIS_COUNT) pass over empty readings, so those do not pull the means
    // down. The order is an inner join, so a line without one drops out; the names are left joins,
    // and a line whose style is not found stays, its empty style number differing from the
    // sample's.
    const QString byHand =
        QStringLiteral("SELECT M.MACH_CODE, ISNULL(MC.MACH_NAME, M.MACH_CODE), M.DAY_GUBUN,"
                       " CASE M.DAY_GUBUN WHEN 'D' THEN N'주간' WHEN 'N' THEN N'야간' ELSE '' END, ISNULL(O.COM_CODE, ''),"
                       " ISNULL(C.SNAME, ''), ISNULL(O.PO_NO, ''), ISNULL(J.STYLE_NO, ''), ISNULL(O.WS_SERL, 0), ISNULL(O.NAME_NO, 0),"
                       " ISNULL(W.WS_NAME, ''), ISNULL(W.TG_CODE, ''), ISNULL(G.TG_NAME, ''), ISNULL(G.TG_NAME1, ''), ISNULL(W.TF_CODE, ''),"
                       " ISNULL(TF.TF_NAME, ''), ISNULL(W.TFS_CODE, ''), ISNULL(TS.TFS_NAME, ''),"
                       " ISNULL(W.TG_CODE, '') + '/' + ISNULL(W.TF_CODE, '') + '/' + ISNULL(W.TFS_CODE, ''), ISNULL(W.YARN_GUBUN, ''),"
                       " ISNULL(W.CHIM_CNT, 0), ROUND(AVG(ISNULL(O.RPM, 0)), 1), ROUND(AVG(ISNULL(O.UNITCOUNT, 0)), 0),"
                       " ROUND(AVG(ISNULL(O.ROLL_KG, 0)), 2), ")
        + ratio.arg("ISNULL(R.RPM_SUM, 0)", "ISNULL(R.RPM_N, 0)", "1") + QStringLiteral(", ")
        + ratio.arg("ISNULL(R.CNT_SUM, 0)", "ISNULL(R.CNT_N, 0)", "0") + QStringLiteral(", ") + ratio.arg("M.WEIGHT", "M.ROLL_CNT", "2")
        + QStringLiteral(", SUM(M.ROLL_CNT), SUM(ISNULL(R.CUTS, 0)), ROUND(SUM(M.WEIGHT), 2), ") + ratio.arg("M.WEIGHT", "ISNULL(R.CUTS, 0)", "2")
        + QStringLiteral(
              " FROM MK_DAYMAKE_MAIN M JOIN MK_DAY_ORDER O ON O.ORDER_DATE IN (?, ?) AND O.MACH_CODE = M.MACH_CODE"
              " AND O.DAY_GUBUN = M.DAY_GUBUN AND O.ORD_SERL = M.ORD_SERL"
              " LEFT JOIN (SELECT JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, ISNULL(LOT_NO, '') AS LOT_NO, SUM(RPM) AS RPM_SUM,"
              " COUNT(RPM) AS RPM_N, SUM(THIS_COUNT) AS CNT_SUM, COUNT(THIS_COUNT) AS CNT_N, SUM(ISNULL(CUT_CNT, 0)) AS CUTS"
              " FROM MK_DAYMAKE WHERE JOB_DATE = ? GROUP BY JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, ISNULL(LOT_NO, '')) R"
              " ON R.JOB_DATE = M.JOB_DATE AND R.MACH_CODE = M.MACH_CODE AND R.DAY_GUBUN = M.DAY_GUBUN AND R.ORD_SERL = M.ORD_SERL"
              " AND R.LOT_NO = M.LOT_NO"
              " LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = M.MACH_CODE LEFT JOIN TSL15 C ON C.CODE = O.COM_CODE"
              " LEFT JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO"
              " LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL"
              " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE"
              " LEFT JOIN MK_FORMATION TF ON TF.TG_CODE = W.TG_CODE AND TF.TF_CODE = W.TF_CODE"
              " LEFT JOIN MK_TEXTILE_FORMATION TS ON TS.TG_CODE = W.TG_CODE AND TS.TF_CODE = W.TF_CODE AND TS.TFS_CODE = W.TFS_CODE"
              " WHERE M.JOB_DATE = ? AND ISNULL(J.STYLE_NO, '') <> N'샘플'"
              " GROUP BY M.MACH_CODE, ISNULL(MC.MACH_NAME, M.MACH_CODE), M.DAY_GUBUN, O.COM_CODE, C.SNAME, O.PO_NO, J.STYLE_NO,"
              " O.WS_SERL, O.NAME_NO, W.WS_NAME, W.TG_CODE, G.TG_NAME, G.TG_NAME1, W.TF_CODE, TF.TF_NAME, W.TFS_CODE, TS.TFS_NAME,"
              " W.YARN_GUBUN, W.CHIM_CNT, G.SORT_SEQ"
              " ORDER BY ISNULL(G.SORT_SEQ, 0), ISNULL(W.TG_CODE, ''), ISNULL(W.TF_CODE, ''), ISNULL(W.TFS_CODE, ''),"
              " ISNULL(W.YARN_GUBUN, ''), ISNULL(W.CHIM_CNT, 0), ISNULL(O.COM_CODE, ''), ISNULL(O.PO_NO, ''), ISNULL(O.WS_SERL, 0),"
              " ISNULL(O.NAME_NO, 0), ISNULL(MC.MACH_NAME, M.MACH_CODE), M.DAY_GUBUN");
    // Bound in the order of the question marks: the order's date in two spellings, such as
    // 2000/01/31 and 2000-01-31, then the rolls' day in R, then the lines' day. The replace works
    // on a copy because it changes the string in place and day is const.
    const std::vector<db::Value> params{day.toStdString(), QString(day).replace('/', '-').toStdString(), day.toStdString(), day.toStdString()};
    fnSideBySide(state,
                 [&] {
                     // The day goes into the text as a literal through fnSqlStr, while the hand
                     // SQL binds it. The other values must keep choosing the rows the hand SQL
                     // selects, main work included, or the two sides no longer answer the same
                     // question.
                     return fnSideQuery(db, QStringLiteral("EXEC KNTQ0930_COUNTER %1, '', '', '1', '', '', '', '', '', '', '2', '1'").arg(fnSqlStr(day)));
                 },
                 [&] { return fnSideQuery(db, byHand, params); });
}
// One iteration is enough because fnSideBySide runs its own alternating rounds; manual time makes
// the library report the time handed to it, not the whole call with both sides in it.
BENCHMARK(BM_CounterSourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_CounterPerClassToPdf(benchmark::State& state)
{
    // lastDay() is evaluated before the call is entered, so its lookup stays outside what
    // fnBenchReportToPdf times, even when this benchmark runs alone.
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0305_NEW_3"), {lastDay(), "", "", "1", "", "", "", "", "", "", "3", "0"});
}
BENCHMARK(BM_CounterPerClassToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

} // namespace counter_reports_bench
