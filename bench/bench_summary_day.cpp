// The summary panel's daily order intake and fabric shipped on the volume: KNTQ08_ORDER_DAY of the
// busiest receiving day and KNTQ08_FABRIC_DAY "S" of the busiest shipping day, each beside a plain
// SELECT of the same rows written by hand (side_by_side.h, target 1.5), and
// KNTQ08C4_2_ALL_6 (the intake by order, every customer style by style) of that day and
// KNTQ08C4_7_6 (the fabric shipped, every customer style by style) of the busiest shipping day
// read, laid out and written as PDF (target 3 s each). KNT_BENCH_VOLUME_DB names the database,
// else a few days of the generators in a temporary file.
#include <benchmark/benchmark.h>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_summary_day", 3); }

QString busiest(const char* sql)
{
    db::DbSession& db = volume();
    QString out;
    if (db.OpenResult(QLatin1String(sql)) && !db.EOF()) out = db.GData(0);
    db.MClose();
    return out;
}
const QString& receivingDay()
{
    static const QString day = busiest("SELECT TOP 1 ORDER_DATE FROM MK_WS_STYLE GROUP BY ORDER_DATE ORDER BY COUNT(*) DESC, ORDER_DATE");
    return day;
}
const QString& shippingDay()
{
    static const QString day = busiest("SELECT TOP 1 CHULHA_DATE FROM MK_CHULHA_LOT GROUP BY CHULHA_DATE ORDER BY COUNT(*) DESC, CHULHA_DATE");
    return day;
}

void BM_OrderDaySourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const std::string day = receivingDay().toStdString();
    const QString combos = QStringLiteral(" JOIN MK_WS_STYLE_SUB A ON A.PO_NO = S.PO_NO AND A.COM_CODE = S.COM_CODE AND A.WS_SERL = S.WS_SERL"
                                          " AND A.STEP = S.STEP AND A.NAME_NO = S.NAME_NO");
    const QString log = QStringLiteral(" FROM MK_WS_CHANGE C JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE"
                                       " AND R.WS_SERL = C.WS_SERL AND R.STEP = C.STEP WHERE C.CHANGE_DATE = ?");
    const QString byHand =
        QStringLiteral("SELECT X.KIND, X.MOVE_DATE, X.COM_CODE, ISNULL(CU.SNAME, ''), X.PO_NO, ISNULL(J.STYLE_NO, ''), X.WS_SERL, X.NAME_NO,"
                       " X.STEP, SUM(X.KG) AS ORDER_KG, ISNULL(P.UNIT_PRICE, 0), ISNULL(P.VND_PRICE, 0) FROM ("
                       "SELECT '1' AS KIND, R.ORDER_DATE AS MOVE_DATE, A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ISNULL(A.ALLOC_KG, 0) AS KG"
                       " FROM MK_WS_STYLE R JOIN MK_WS_STYLE_SUB A ON A.PO_NO = R.PO_NO AND A.COM_CODE = R.COM_CODE AND A.WS_SERL = R.WS_SERL"
                       " AND A.STEP = R.STEP WHERE R.ORDER_DATE = ?"
                       " UNION ALL SELECT '2', S.STAT_DATE, A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ISNULL(A.ALLOC_KG, 0)"
                       " FROM MK_WS_STYLE_STAT S")
        + combos + QStringLiteral(" WHERE S.STATUS = 'N' AND S.STAT_DATE = ?")
        + QStringLiteral(" UNION ALL SELECT '3', C.CHANGE_DATE, C.COM_CODE, C.PO_NO, C.WS_SERL, 0, C.STEP, C.DIFF_YARN") + log
        + QStringLiteral(" AND C.DIFF_YARN > 0 AND R.ORDER_DATE < C.CHANGE_DATE"
                         " UNION ALL SELECT '4', S.STAT_DATE, A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ISNULL(A.ALLOC_KG, 0)"
                         " FROM MK_WS_STYLE_STAT S")
        + combos + QStringLiteral(" WHERE S.STATUS = 'C' AND S.STAT_DATE = ?")
        + QStringLiteral(" UNION ALL SELECT '4', C.CHANGE_DATE, C.COM_CODE, C.PO_NO, C.WS_SERL, 0, C.STEP, -C.DIFF_YARN") + log
        + QStringLiteral(" AND C.DIFF_YARN < 0) X LEFT JOIN TSL15 CU ON CU.CODE = X.COM_CODE"
                         " LEFT JOIN MK_JSTYLE J ON J.COM_CODE = X.COM_CODE AND J.PO_NO = X.PO_NO"
                         " LEFT JOIN MK_WS_STYLE P ON P.PO_NO = X.PO_NO AND P.COM_CODE = X.COM_CODE AND P.WS_SERL = X.WS_SERL AND P.STEP = X.STEP"
                         " GROUP BY X.KIND, X.MOVE_DATE, X.COM_CODE, CU.SNAME, X.PO_NO, J.STYLE_NO, X.WS_SERL, X.NAME_NO, X.STEP, P.UNIT_PRICE,"
                         " P.VND_PRICE ORDER BY X.MOVE_DATE, X.KIND, X.COM_CODE, X.PO_NO, X.WS_SERL, X.STEP, X.NAME_NO");
    const QStringList compared = {"KIND", "MOVE_DATE", "COM_CODE", "PO_NO", "WS_SERL", "NAME_NO", "STEP", "ORDER_KG"};
    const QString exec = QStringLiteral("EXEC KNTQ08_ORDER_DAY %1, %1, '', '', '', '', '', '', '', '', '', '', '', ''").arg(fnSqlStr(receivingDay()));
    fnSideBySide(state, [&] { return fnSideQuery(db, exec, {}, compared); },
                 [&] { return fnSideQuery(db, byHand, {day, day, day, day, day}, compared); });
}
BENCHMARK(BM_OrderDaySourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_FabricShippedSourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const std::string day = shippingDay().toStdString();
    const QString signedRolls = QStringLiteral("CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(ISNULL(L.TOT_ROLLS, 0)) ELSE ISNULL(L.TOT_ROLLS, 0) END");
    const QString signedKg = QStringLiteral("CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(ISNULL(L.TOT_KG, 0)) ELSE ISNULL(L.TOT_KG, 0) END");
    const QString knitter = QStringLiteral("ISNULL(NULLIF(RTRIM(L.SUB_COM), ''), '0001')");
    const QString byHand =
        QStringLiteral("SELECT L.CHULHA_DATE AS MOVE_DATE, L.COM_CODE, ISNULL(CU.SNAME, ''), L.PO_NO, ISNULL(J.STYLE_NO, ''), ISNULL(L.WS_SERL, 0) AS WS_SERL,"
                       " ISNULL(L.STEP, 0) AS STEP, ")
        + knitter + QStringLiteral(" AS SUB_COM, ISNULL(RTRIM(L.IPT_CODE), '') AS IPT_CODE, ISNULL(RTRIM(L.CHULHA_COM), '') AS CHULHA_COM, SUM(")
        + signedRolls + QStringLiteral(") AS ROLL_CNT, SUM(") + signedKg
        + QStringLiteral(") AS FAB_KG, ISNULL(MAX(P.UNIT_PRICE), 0), ISNULL(MAX(P.VND_PRICE), 0) FROM MK_CHULHA_LOT L"
                         " LEFT JOIN TSL15 CU ON CU.CODE = L.COM_CODE LEFT JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO"
                         " LEFT JOIN MK_WS_STYLE P ON P.PO_NO = L.PO_NO AND P.COM_CODE = L.COM_CODE AND P.WS_SERL = L.WS_SERL AND P.STEP = L.STEP"
                         " WHERE L.CHULHA_DATE = ? GROUP BY L.CHULHA_DATE, L.COM_CODE, CU.SNAME, L.PO_NO, J.STYLE_NO, ISNULL(L.WS_SERL, 0),"
                         " ISNULL(L.STEP, 0), ")
        + knitter + QStringLiteral(", ISNULL(RTRIM(L.IPT_CODE), ''), ISNULL(RTRIM(L.CHULHA_COM), '')");
    const QStringList compared = {"MOVE_DATE", "COM_CODE", "PO_NO", "WS_SERL", "STEP", "SUB_COM", "IPT_CODE", "CHULHA_COM", "ROLL_CNT", "FAB_KG"};
    const QString exec = QStringLiteral("EXEC KNTQ08_FABRIC_DAY 'S', %1, %1, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''")
                             .arg(fnSqlStr(shippingDay()));
    fnSideBySide(state, [&] { return fnSideQuery(db, exec, {}, compared); }, [&] { return fnSideQuery(db, byHand, {day}, compared); }, false);
}
BENCHMARK(BM_FabricShippedSourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Every customer style by style: the seventeen positions of the panel at "S/#세부" by company.
void BM_OrderIntakeByOrderToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_2_ALL_6"),
                       {receivingDay(), "3", "", "", "", "", "", "", "1", "1", "", "", "", "6", "", "", ""});
}
BENCHMARK(BM_OrderIntakeByOrderToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FabricShippedToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_7_6"),
                       {shippingDay(), "3", "", "", "", "", "", "", "1", "1", "", "", "", "", "1", "6", "", "", ""});
}
BENCHMARK(BM_FabricShippedToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
