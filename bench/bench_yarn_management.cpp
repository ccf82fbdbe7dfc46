// The materials panel's organisation-level yarn reports: KNTQ08C4_24_6 (the yarn input management
// style by style) and KNTQ08C4_8_6 (the warehouse yarn stock style by style) for every customer on
// the last day of yarn receipts, read, laid out and written as PDF (target 5 s each); and each of
// the three sources beside a hand-written SELECT of the same rows (target 1.5x): the need of the
// allocations, the moves to the day and the stock of the day, grouped by the same keys with the
// same names. On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume);
// without it on a few weeks of the same generators.
#include "db/db_session.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "volume_statement.h"
#include "widgets_main.h"
#include "yarn/stock/stock_as_of.h"

namespace yarn_management_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_yarn_management", 40); }

const QString& lastDay()
{
    static const QString day =
        fnBenchLastDay(volume(), QStringLiteral("SELECT MAX(IPHA_DATE) FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE LIKE '____/__/__'"));
    return day;
}

// The management buttons on the panel's defaults at "S/#세부" for every customer: the day, main
// work, the detail lines, per customer, team level "1", level "6" (the block's last values).
QStringList managementValues()
{
    QStringList v(24);
    v[0] = lastDay();
    v[2] = QStringLiteral("1");
    v[13] = QStringLiteral("1");
    v[14] = QStringLiteral("1");
    v[20] = QStringLiteral("6");
    return v;
}

// The warehouse button likewise: progress "3", the detail lines, per customer, level "6".
QStringList warehouseValues()
{
    QStringList v(18);
    v[0] = lastDay();
    v[2] = QStringLiteral("1");
    v[6] = QStringLiteral("3");
    v[8] = QStringLiteral("1");
    v[9] = QStringLiteral("1");
    v[14] = QStringLiteral("6");
    return v;
}

void BM_InputManagementPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_24_6"), managementValues());
}
BENCHMARK(BM_InputManagementPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WarehouseStockPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_8_6"), warehouseValues());
}
BENCHMARK(BM_WarehouseStockPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The names every row carries, over the fact rows F.
const QString kNames = QStringLiteral(
    " INNER JOIN MK_JSTYLE J ON J.PO_NO = F.PO_NO AND J.COM_CODE = F.COM_CODE LEFT JOIN TSL15 CU ON CU.CODE = F.COM_CODE"
    " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = J.COM_CODE AND D1.DEPT_CODE = J.DEPT_CODE"
    " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = F.YARN_CODE");

// By hand, per style and yarn: the allocations of the main-work rounds ordered to the day whose
// combination is not cancelled at the day, times the share and the loss, the receipt lines and
// returns to the day.
QString receiptByHand(const QString& day)
{
    const QString d = QStringLiteral("'") + day + QStringLiteral("'");
    return QStringLiteral(
               "SELECT F.COM_CODE, CU.SNAME, D1.DEPT_NAME, F.PO_NO, J.STYLE_NO, F.YARN_CODE, Y.YARN_NAME, Y.YARN_GROUP_NAME, Y.THICK, "
               "SUM(F.NEED_KG), SUM(F.DAY_KG), SUM(F.GOT_KG) - SUM(F.BACK_KG), SUM(F.BACK_KG) FROM ("
               "SELECT S.COM_CODE, S.PO_NO, P.YARN_CODE, S.ALLOC_KG * P.YARN_CODE_RATE * 0.01 * (1 + ISNULL(L.LOSS_RATIO, 0) * 0.01) AS NEED_KG, "
               "0 AS DAY_KG, 0 AS GOT_KG, 0 AS BACK_KG FROM MK_WS_STYLE_SUB S INNER JOIN MK_WS_STYLE R ON R.PO_NO = S.PO_NO "
               "AND R.COM_CODE = S.COM_CODE AND R.WS_SERL = S.WS_SERL AND R.STEP = S.STEP INNER JOIN MK_WS_PATTERN_SUB P ON P.PO_NO = S.PO_NO "
               "AND P.COM_CODE = S.COM_CODE AND P.WS_SERL = S.WS_SERL AND P.NAME_NO = S.NAME_NO LEFT JOIN MK_YARN L ON L.PO_NO = S.PO_NO "
               "AND L.COM_CODE = S.COM_CODE AND L.WS_SERL = S.WS_SERL AND L.YARN_CODE = P.YARN_CODE WHERE R.ORDER_DATE <= %1 "
               "AND ISNULL(R.SMP_GUBN, '') = 'J' AND ISNULL(DBO.FN_STATUS_CHK1(S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.STEP, %1), '') <> 'C' "
               "UNION ALL SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, 0, CASE WHEN A.IPHA_DATE = %1 THEN B.YARN_KG ELSE 0 END, B.YARN_KG, 0 "
               "FROM MK_YARN_IPHA_MAIN A INNER JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE WHERE A.IPHA_DATE <= %1 "
               "UNION ALL SELECT A.COM_CODE, A.PO_NO, B.YARN_CODE, 0, 0, 0, B.YARN_KG FROM MK_BANSONG A INNER JOIN MK_BANSONG_SUB B "
               "ON B.PAPER_NO = A.PAPER_NO AND B.BANSONG_DATE = A.BANSONG_DATE WHERE A.BANSONG_DATE <= %1) F")
               .arg(d)
        + kNames
        + QStringLiteral(" GROUP BY F.COM_CODE, CU.SNAME, D1.DEPT_NAME, F.PO_NO, J.STYLE_NO, F.YARN_CODE, Y.YARN_NAME, Y.YARN_GROUP_NAME, Y.THICK "
                         "ORDER BY F.COM_CODE, F.PO_NO, F.YARN_CODE");
}

// By hand, per combination and yarn, over the combinations the order balance lists (an allocation
// of a main-work round ordered to the day, not cancelled at it in that round; each round's status
// read once) and the styles they belong to: the allocation changes to the day knitted in the mill
// of rounds not cancelled at the day times the share and the loss, the issue lines and the floor
// returns to the day of those styles. The same combinations as the source, so the same rows.
QString inputByHand(const QString& day)
{
    const QString d = QStringLiteral("'") + day + QStringLiteral("'");
    return QStringLiteral(
               "WITH L AS (SELECT DISTINCT S.PO_NO, S.COM_CODE, S.WS_SERL, S.NAME_NO FROM MK_WS_STYLE_SUB S INNER JOIN MK_WS_STYLE R "
               "ON R.PO_NO = S.PO_NO AND R.COM_CODE = S.COM_CODE AND R.WS_SERL = S.WS_SERL AND R.STEP = S.STEP "
               "WHERE R.ORDER_DATE <= %1 AND R.SMP_GUBN = 'J' "
               "AND ISNULL(DBO.FN_STATUS_CHK1(S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.STEP, %1), '') <> 'C') "
               "SELECT F.COM_CODE, CU.SNAME, D1.DEPT_NAME, F.PO_NO, J.STYLE_NO, F.WS_SERL, F.NAME_NO, F.YARN_CODE, Y.YARN_NAME, "
               "SUM(F.NEED_KG), SUM(F.DAY_KG), SUM(F.GOT_KG), SUM(F.BACK_KG) FROM ("
               "SELECT C.COM_CODE, C.PO_NO, CAST(C.WS_SERL AS VARCHAR(10)) AS WS_SERL, C.NAME_NO, P.YARN_CODE, "
               "C.DIFF_YARN * ISNULL(P.YARN_CODE_RATE, 100) * 0.01 * (ISNULL(M.LOSS_MAKE, 0) * 0.01 + 1) AS NEED_KG, 0 AS DAY_KG, "
               "0 AS GOT_KG, 0 AS BACK_KG FROM MK_WS_CHANGE_SUB C INNER JOIN L ON L.PO_NO = C.PO_NO AND L.COM_CODE = C.COM_CODE "
               "AND L.WS_SERL = C.WS_SERL AND L.NAME_NO = C.NAME_NO INNER JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE "
               "AND R.WS_SERL = C.WS_SERL AND R.STEP = C.STEP LEFT JOIN MK_WS_PATTERN_SUB P ON P.PO_NO = C.PO_NO "
               "AND P.COM_CODE = C.COM_CODE AND P.WS_SERL = C.WS_SERL AND P.NAME_NO = C.NAME_NO LEFT JOIN MK_YARN M ON M.PO_NO = P.PO_NO "
               "AND M.COM_CODE = P.COM_CODE AND M.WS_SERL = P.WS_SERL AND M.YARN_CODE = P.YARN_CODE "
               "WHERE C.CHANGE_DATE <= %1 AND (C.SUBCON_COM IS NULL OR C.SUBCON_COM = '0001') "
               "AND ISNULL(DBO.FN_STATUS_CHK1(C.COM_CODE, C.PO_NO, C.WS_SERL, C.NAME_NO, C.STEP, %1), '') <> 'C' "
               "UNION ALL SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, B.YARN_CODE, 0, CASE WHEN A.OUT_DATE = %1 THEN B.WEIGHT ELSE 0 END, "
               "B.WEIGHT, 0 FROM MK_INPUT_PAPER A INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
               "WHERE A.OUT_DATE <= %1 "
               "UNION ALL SELECT A.COM_CODE, A.PO_NO, CAST(A.WS_SERL AS VARCHAR(10)), A.NAME_NO, B.YARN_CODE, 0, 0, 0, B.YARN_KG FROM MK_JANSA A "
               "INNER JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE WHERE A.IPGO_DATE <= %1) F")
               .arg(d)
        + kNames
        + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM L WHERE L.PO_NO = F.PO_NO AND L.COM_CODE = F.COM_CODE)"
                         " GROUP BY F.COM_CODE, CU.SNAME, D1.DEPT_NAME, F.PO_NO, J.STYLE_NO, F.WS_SERL, F.NAME_NO, F.YARN_CODE, Y.YARN_NAME "
                         "ORDER BY F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO, F.YARN_CODE");
}

// By hand: the stock of the day grouped per customer, style, yarn and warehouse with the names.
QString stockByHand(db::DbSession& db, const QString& day)
{
    return QStringLiteral("SELECT F.COM_CODE, CU.SNAME, D1.DEPT_NAME, F.PO_NO, J.STYLE_NO, F.YARN_CODE, Y.YARN_NAME, F.CG_CODE, CG.CG_NAME, "
                          "COUNT(*), SUM(F.YARN_KG) FROM (")
        + yarn::fnStockAsOfSql(db, day) + QStringLiteral(") F") + kNames
        + QStringLiteral(" LEFT JOIN MK_CHANGGO CG ON CG.CG_CODE = F.CG_CODE GROUP BY F.COM_CODE, CU.SNAME, D1.DEPT_NAME, F.PO_NO, J.STYLE_NO, "
                         "F.YARN_CODE, Y.YARN_NAME, F.CG_CODE, CG.CG_NAME ORDER BY F.COM_CODE, F.PO_NO, F.YARN_CODE, F.CG_CODE");
}

// Argument: 0/1 the receipt source / by hand, 2/3 the input, 4/5 the warehouse stock.
void BM_Source(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    QString sql;
    switch (state.range(0)) {
    case 0: sql = fnBenchExec(QStringLiteral("KNTQ0920_RECEIPT"), managementValues()); break;
    case 1: sql = receiptByHand(day); break;
    case 2: sql = fnBenchExec(QStringLiteral("KNTQ0920_INPUT"), managementValues()); break;
    case 3: sql = inputByHand(day); break;
    case 4: sql = fnBenchExec(QStringLiteral("KNTQ0920_CG_STOCK"), warehouseValues()); break;
    default: sql = stockByHand(db, day); break;
    }
    fnBenchStatement(state, db, sql);
}
BENCHMARK(BM_Source)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace yarn_management_bench
