// The billing panel's day rows at the mill's volume: KNTQ0960_BILLING_DAY of the year's last day
// for every customer, every scope, work kind and item (all empty), beside plain SQL written by
// hand for the same rows (side_by_side.h: medians of alternating rounds and their ratio; target
// 1.5, and under 3 s). The rows are compared as sets first. On the bench-volume database named by
// KNT_BENCH_VOLUME_DB; without it on a few weeks of the same generators in a temporary file.
#include <QStringList>

#include <map>

#include "db/db_session.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "volume_statement.h"

namespace billing_day_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_billing_day", 40); }

// The last day of the year of the volume's last shipment.
const QString& yearEnd()
{
    static const QString day =
        fnBenchLastDay(volume(), QStringLiteral("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT WHERE CHULHA_DATE LIKE '____/__/__'")).left(4)
        + QStringLiteral("/12/31");
    return day;
}

QString lit(const QString& v) { return QLatin1Char('\'') + v + QLatin1Char('\''); }

// One round's figures in the order ORDER_KG, SHIP_MONTH_KG, SHIP_KG, CARRIED_KG, ASK_KG, ASK_MONEY,
// ASK_TAX, ASK_US, the four of the year, HELD_KG, HELD_US; `set` names the ones given (index: expr).
QString roundRow(const QString& from, const QString& alias, const std::map<int, QString>& set)
{
    QStringList f;
    for (int i = 0; i < 14; ++i) f << (set.count(i) ? set.at(i) : QStringLiteral("0")) + QStringLiteral(" AS F%1").arg(i);
    return "SELECT " + alias + ".COM_CODE, " + alias + ".PO_NO, CAST(COALESCE(" + alias + ".WS_SERL, 0) AS INT) AS WS_SERL, CAST(COALESCE(" + alias
        + ".STEP, 0) AS INT) AS STEP, " + f.join(", ") + " FROM " + from;
}

// The day's rows by hand: the rounds' order balance (allocations of rounds ordered by the day,
// combinations not cancelled at the day), the signed lot kilograms shipped, the unbilled items of
// the customer's latest cut-off before the month and on or before the day (free ones not), and the
// three ledgers' billing of the month and of the year (the knitting's dollars from its own).
QString byHand(const QString& day)
{
    const QString d = lit(day), month = lit(day.left(7)), monthFirst = lit(day.left(7) + "/01"), yearFirst = lit(day.left(4) + "/01");
    const QString kg = "CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(COALESCE(L.TOT_KG, 0)) ELSE COALESCE(L.TOT_KG, 0) END";
    const auto noAsk = [&](const QString& cut) {
        return "MK_NO_ASK N JOIN (SELECT COM_CODE, MAX(STD_DATE) AS STD_DATE FROM MK_NO_ASK WHERE STD_DATE " + cut
            + " GROUP BY COM_CODE) M ON M.COM_CODE = N.COM_CODE AND M.STD_DATE = N.STD_DATE WHERE COALESCE(N.ASK_GUBN, '') <> '1'";
    };
    const auto inMonth = [&](const QString& e) { return "CASE WHEN B.YYYYMM = " + month + " THEN " + e + " ELSE 0 END"; };
    const QString year = " WHERE B.YYYYMM BETWEEN " + yearFirst + " AND " + month;
    QStringList parts;
    parts << roundRow("(SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, SUM(COALESCE(A.ALLOC_KG, 0)) AS KG FROM MK_WS_STYLE_SUB A"
                      " JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP"
                      " JOIN MK_JSTYLE J ON J.PO_NO = A.PO_NO AND J.COM_CODE = A.COM_CODE WHERE R.ORDER_DATE <= "
                          + d + " GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, A.NAME_NO"
                                " HAVING COALESCE(DBO.FN_STATUS_CHK1(A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, "
                          + d + "), '') <> 'C') O",
                      "O", {{0, "O.KG"}})
          << roundRow("MK_CHULHA_LOT L WHERE L.CHULHA_DATE >= '2000/01/01' AND L.CHULHA_DATE <= " + d, "L",
                      {{1, "CASE WHEN L.CHULHA_DATE >= " + monthFirst + " THEN " + kg + " ELSE 0 END"}, {2, kg}})
          << roundRow(noAsk("< " + monthFirst), "N", {{3, "N.NOASK_KG"}})
          << roundRow(noAsk("<= " + d), "N", {{12, "N.NOASK_KG"}, {13, "N.NO_ASK_MONEY"}})
          << roundRow("MK_MONTH_ASK B" + year, "B",
                      {{4, inMonth("B.ASK_KG")}, {5, inMonth("B.ASK_MONEY")}, {6, inMonth("B.ASK_TAX")}, {8, "B.ASK_KG"}, {9, "B.ASK_MONEY"}, {10, "B.ASK_TAX"}})
          << roundRow("MK_MONTH_ASK_US B" + year, "B", {{7, inMonth("B.ASK_MONEY")}, {11, "B.ASK_MONEY"}})
          << roundRow("(SELECT B.COM_CODE, B.PO_NO, 0 AS WS_SERL, 0 AS STEP, B.YYYYMM, B.ASK_AMT, B.ASK_VAT FROM MK_TRUCK_ASK B" + year + ") B", "B",
                      {{5, inMonth("B.ASK_AMT")}, {6, inMonth("B.ASK_VAT")}, {9, "B.ASK_AMT"}, {10, "B.ASK_VAT"}})
          << roundRow("(SELECT B.COM_CODE, B.PO_NO, B.WS_SERL, 0 AS STEP, B.YYYYMM, B.ASK_KG, B.ASK_MONEY, B.ASK_TAX FROM MK_JAEGO_ASK B" + year + ") B",
                      "B", {{4, inMonth("B.ASK_KG")}, {5, inMonth("B.ASK_MONEY")}, {6, inMonth("B.ASK_TAX")}, {8, "B.ASK_KG"}, {9, "B.ASK_MONEY"}, {10, "B.ASK_TAX"}});
    QStringList sums;
    for (int i = 0; i < 14; ++i) sums << QStringLiteral("SUM(U.F%1) AS F%1").arg(i);
    return "SELECT F.COM_CODE, COALESCE(CU.SNAME, ''), COALESCE(J.DEPT_CODE, ''), COALESCE(D1.DEPT_NAME, ''), COALESCE(J.PART_CODE, ''), "
           "COALESCE(D2.PART_NAME, ''), COALESCE(J.TEAM_CODE, ''), COALESCE(D3.TEAM_NAME, ''), COALESCE(X.TEAM_CODE, ''), COALESCE(TM.TEAM_NAME, ''), "
           "COALESCE(WS.TG_CODE, ''), COALESCE(TG.TG_NAME, ''), F.PO_NO, COALESCE(J.STYLE_NO, ''), F.WS_SERL, F.STEP, "
           "F.F0, F.F1, F.F2, F.F3, F.F4, F.F5, F.F6, F.F7, F.F8, F.F9, F.F10, F.F11, F.F12, F.F13, F.F3 + F.F1 FROM (SELECT U.COM_CODE, U.PO_NO, "
           "U.WS_SERL, U.STEP, "
        + sums.join(", ") + " FROM (" + parts.join(" UNION ALL ")
        + ") U GROUP BY U.COM_CODE, U.PO_NO, U.WS_SERL, U.STEP) F"
          " LEFT JOIN MK_JSTYLE J ON J.PO_NO = F.PO_NO AND J.COM_CODE = F.COM_CODE"
          " LEFT JOIN TSL15 CU ON CU.CODE = F.COM_CODE"
          " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = J.COM_CODE AND D1.DEPT_CODE = J.DEPT_CODE"
          " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = J.COM_CODE AND D2.DEPT_CODE = J.DEPT_CODE AND D2.PART_CODE = J.PART_CODE"
          " LEFT JOIN TSL157 D3 ON D3.CUST_CODE = J.COM_CODE AND D3.DEPT_CODE = J.DEPT_CODE AND D3.PART_CODE = J.PART_CODE AND D3.TEAM_CODE = J.TEAM_CODE"
          " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = F.PO_NO AND WS.COM_CODE = F.COM_CODE AND WS.WS_SERL = F.WS_SERL"
          " LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = WS.TG_CODE"
          " LEFT JOIN MK_DIVISION W ON W.BUY_CODE = J.BUY_CODE AND W.DIV_CODE = J.DIV_CODE"
          " LEFT JOIN TCFUSER X ON X.EMP_CODE = COALESCE(J.EMP_CODE, W.EMP_CODE)"
          " LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE";
}

void BM_BillingDaySideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    QStringList values(14);
    values[0] = yearEnd();
    const QString exec = fnBenchExec(QStringLiteral("KNTQ0960_BILLING_DAY"), values);
    const QString hand = byHand(yearEnd());
    std::fprintf(stderr, "bench_billing_day: the day %s\n", qPrintable(yearEnd()));
    fnSideBySide(
        state, [&] { return fnSideQuery(db, exec); }, [&] { return fnSideQuery(db, hand); }, false);
}
BENCHMARK(BM_BillingDaySideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace billing_day_bench
