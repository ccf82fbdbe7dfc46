// The fabric produced and received grouped by chosen levels at the mill's volume: KNTQ0308_1's
// statement by customer and month over the last whole month and over the year, with and without
// the production sales (at level 3), and KNTQ0308_2's over the year, each as the screen sends it
// (values bound) beside SQL written by hand for the same rows with the values written in
// (side_by_side.h: medians of alternating rounds, their ratio; target 1.5, the year about twelve
// times the month, the receipts under 1 s). On the bench-volume database named by
// KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few weeks of the same generators.
#include <QDate>
#include <QStringList>

#include "db/db_session.h"
#include "queries/production/customer_production.h"
#include "queries/production/subcontract_receipts.h"
#include "side_by_side.h"
#include "volume_periods.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace grouped_production_bench {

namespace {

using namespace queries;

db::DbSession& volume() { return fnBenchVolumeSession("bench_grouped_production", 40); }

// The periods measured: the last whole month before the month of the last rolls, and the year up to them.
const BenchPeriods& periods()
{
    static const BenchPeriods p = fnBenchPeriods(volume(), QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE_MAIN"));
    return p;
}

GroupedStatement production(const QString& from, const QString& to, bool sales)
{
    const GroupedPieces p = fnGroupedLevels(fnCustomerProductionCatalogue(), {1, 20, sales ? 13 : 0, 0, 0, 0});
    return fnCustomerProductionStatement({from, to, QString(), 2}, p);
}

// The same rows by hand: the period's production per order line fully joined to the day orders,
// those of the period kept, summed per customer and month; the sales priced by the same rule written as subqueries.
QString productionByHand(const QString& from, const QString& to, bool sales)
{
    const QString price = QStringLiteral(
        "CASE WHEN ISNULL(O.SMP_NO, '') <> '' THEN (SELECT R.UNIT_PRICE FROM SMP_REQ R WHERE R.SMP_NO = O.SMP_NO "
        "AND R.BODY_GUBUN = O.BODY_GUBUN AND R.SERL = O.WS_SERL) ELSE ISNULL((SELECT TOP 1 S.UNIT_PRICE FROM MK_WS_STYLE S "
        "WHERE S.COM_CODE = O.COM_CODE AND S.PO_NO = O.PO_NO AND S.WS_SERL = O.WS_SERL AND S.ORDER_DATE <= '%1' "
        "ORDER BY S.ORDER_DATE DESC, S.STEP DESC), (SELECT TOP 1 S.UNIT_PRICE FROM MK_WS_STYLE S WHERE S.COM_CODE = O.COM_CODE "
        "AND S.PO_NO = O.PO_NO AND S.WS_SERL = O.WS_SERL ORDER BY S.STEP)) END").arg(to);
    return QStringLiteral(
               "SELECT C.SNAME, LEFT(P.JOB_DATE, 7), %3, '', '', '', ISNULL(SUM(O.ORDER_KG), 0), ISNULL(SUM(P.ROLL_CNT), 0), "
               "ISNULL(SUM(P.WEIGHT), 0), ISNULL(SUM(P.BAD_KG), 0), ISNULL(SUM(P.BAD_KG) * 100.0 / NULLIF(SUM(P.WEIGHT), 0), 0) "
               "FROM (SELECT JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, SUM(ROLL_CNT) AS ROLL_CNT, SUM(WEIGHT) AS WEIGHT, "
               "SUM(BAD_KG) AS BAD_KG FROM MK_DAYMAKE_MAIN WHERE JOB_DATE BETWEEN '%1' AND '%2' "
               "GROUP BY JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN) P "
               "FULL OUTER JOIN MK_DAY_ORDER O "
               "ON O.ORDER_DATE = P.JOB_DATE AND O.MACH_CODE = P.MACH_CODE AND O.ORD_SERL = P.ORD_SERL AND O.DAY_GUBUN = P.DAY_GUBUN "
               "LEFT OUTER JOIN TSL15 C ON C.CODE = O.COM_CODE WHERE P.JOB_DATE IS NOT NULL OR O.ORDER_DATE BETWEEN '%1' AND '%2' "
               "GROUP BY C.SNAME, LEFT(P.JOB_DATE, 7) ORDER BY C.SNAME, LEFT(P.JOB_DATE, 7)")
        .arg(from, to, sales ? QStringLiteral("SUM(P.WEIGHT * ") + price + QStringLiteral(")") : QStringLiteral("''"));
}

QString receiptsByHand(const QString& from, const QString& to)
{
    return QStringLiteral("SELECT C.SNAME, LEFT(A.IPHA_DATE, 7), '', '', '', '', SUM(A.TOT_ROLLS), SUM(A.TOT_KG) FROM MK_PROD_IPHA A "
                          "LEFT OUTER JOIN TSL15 C ON C.CODE = A.COM_CODE WHERE A.IPHA_DATE BETWEEN '%1' AND '%2' "
                          "GROUP BY C.SNAME, LEFT(A.IPHA_DATE, 7) ORDER BY C.SNAME, LEFT(A.IPHA_DATE, 7)")
        .arg(from, to);
}

// Arguments: 0 the month, 1 the year; 0 without sales, 1 with them.
void BM_CustomerProductionSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const BenchPeriods& p = periods();
    const bool year = state.range(0) == 1, sales = state.range(1) == 1;
    const QString from = year ? p.yearFrom : p.monthFrom, to = year ? p.yearTo : p.monthTo;
    const GroupedStatement st = production(from, to, sales);
    fnSideBySide(
        state, [&] { return fnSideQuery(db, st.sql, st.params); }, [&] { return fnSideQuery(db, productionByHand(from, to, sales)); });
}
BENCHMARK(BM_CustomerProductionSideBySide)
    ->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SubcontractReceiptsYearSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const BenchPeriods& p = periods();
    const GroupedPieces pieces = fnGroupedLevels(fnSubcontractReceiptCatalogue(), {1, 13, 0, 0, 0, 0});
    const GroupedStatement st = fnSubcontractReceiptStatement({p.yearFrom, p.yearTo, 2}, pieces);
    fnSideBySide(
        state, [&] { return fnSideQuery(db, st.sql, st.params); }, [&] { return fnSideQuery(db, receiptsByHand(p.yearFrom, p.yearTo)); });
}
BENCHMARK(BM_SubcontractReceiptsYearSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace grouped_production_bench
