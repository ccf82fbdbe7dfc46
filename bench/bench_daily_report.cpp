// The daily report's procedures at the mill's volume: each written kind for the volume's last day,
// every customer, all styles, per customer and per fabric group, beside plain SQL written by hand
// for the same figures (side_by_side.h: medians of alternating rounds and their ratio; target 1.5,
// and under 3 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB; without it on a few
// weeks of the same generators in a temporary file.
#include <QDate>
#include <QStringList>

#include "db/db_session.h"
#include "fabric/shipped_kg.h"
#include "side_by_side.h"
#include "volume_session.h"

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_daily_report", 30); }

QString lastDay()
{
    db::DbSession& db = volume();
    QString day;
    if (db.OpenResult(QStringLiteral("SELECT MAX(CHANGE_DATE) FROM MK_WS_CHANGE")) && !db.EOF()) day = db.GData(0);
    db.MClose();
    return day;
}

// The rows without the two sort keys (the hand-written rows come as a set).
SideRound withoutSortKeys(SideRound r)
{
    for (QString& row : r.rows) row = row.section(QLatin1Char('|'), 0, -3);
    return r;
}

// RPT_ORD by hand: the log rows of the month up to the day, each marked first or not, summed per
// group and over all.
QString ordersByHand(const QString& day, bool perCustomer)
{
    const QString first = day.left(8) + QStringLiteral("01");
    const QString d = QStringLiteral("'") + day + QStringLiteral("'");
    const QString jak = "CASE WHEN L.CHANGE_DATE = " + d + " AND L.FIRST_LOG = 1 THEN L.DIFF_YARN ELSE 0 END";
    const QString add = "CASE WHEN L.CHANGE_DATE = " + d + " AND L.FIRST_LOG = 0 AND L.DIFF_YARN > 0 THEN L.DIFF_YARN ELSE 0 END";
    const QString cut = "CASE WHEN L.CHANGE_DATE = " + d + " AND L.FIRST_LOG = 0 AND L.DIFF_YARN < 0 THEN -L.DIFF_YARN ELSE 0 END";
    const QString prev = "CASE WHEN L.CHANGE_DATE < " + d + " THEN L.DIFF_YARN ELSE 0 END";
    const auto amt = [](const QString& e) { return "(" + e + ") * L.PRICE"; };
    const auto r2 = [](const QString& e) { return "ROUND(SUM(" + e + "), 2)"; };
    const QString figures = r2(prev) + ", " + r2(jak) + ", " + r2(add) + ", " + r2(cut) + ", " + r2(jak + " + " + add + " - " + cut) + ", "
        + r2(prev + " + " + jak + " + " + add + " - " + cut) + ", " + r2(amt(prev)) + ", " + r2(amt(jak)) + ", " + r2(amt(add)) + ", "
        + r2(amt(cut)) + ", " + r2(amt(jak) + " + " + amt(add) + " - " + amt(cut)) + ", "
        + r2(amt(prev) + " + " + amt(jak) + " + " + amt(add) + " - " + amt(cut));
    const QString from = "FROM (SELECT X.COM_CODE, X.PO_NO, X.WS_SERL, X.CHANGE_DATE, X.DIFF_YARN, COALESCE(X.UNIT_PRICE, 0) AS PRICE, "
                         "CASE WHEN EXISTS (SELECT 1 FROM MK_WS_CHANGE E WHERE E.PO_NO = X.PO_NO AND E.COM_CODE = X.COM_CODE "
                         "AND E.WS_SERL = X.WS_SERL AND E.STEP = X.STEP AND E.INS_DATE < X.INS_DATE) THEN 0 ELSE 1 END AS FIRST_LOG "
                         "FROM MK_WS_CHANGE X WHERE X.CHANGE_DATE >= '"
        + first + "' AND X.CHANGE_DATE <= " + d + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO ";
    const QString any = " HAVING SUM(ABS(" + jak + ") + ABS(" + add + ") + ABS(" + cut + ") + ABS(" + prev + ")) <> 0";
    const QString groups = perCustomer ? "SELECT COALESCE(C.SNAME, ''), " + figures + " " + from
            + "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE GROUP BY L.COM_CODE, C.SNAME" + any
                                       : "SELECT COALESCE(TG.TG_NAME, ''), " + figures + " " + from
            + "LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = L.PO_NO AND WS.COM_CODE = L.COM_CODE AND WS.WS_SERL = L.WS_SERL "
              "LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = WS.TG_CODE GROUP BY COALESCE(WS.TG_CODE, ''), TG.TG_NAME"
            + any;
    return groups + " UNION ALL SELECT '합  계', " + figures + " " + from;
}

// Arguments: the grouping, 1 per customer, 2 per fabric group.
void BM_DailyOrdersSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    const bool perCustomer = state.range(0) == 1;
    const QString exec = QStringLiteral("EXEC RPT_ORD '%1', '1',  '3', '%2', ''").arg(day, perCustomer ? "1" : "2");
    fnSideBySide(
        state, [&] { return withoutSortKeys(fnSideQuery(db, exec)); }, [&] { return fnSideQuery(db, ordersByHand(day, perCustomer)); },
        false);
}
BENCHMARK(BM_DailyOrdersSideBySide)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// RPT_MISU_2 by hand, per customer: the receivables' lines (the knitting fees and advances with
// their deposits and claims, the transport fees with their payments, the stock money with its
// deposits) and the dollar ledger's with the deposits on its rounds at their day's rate, summed.
QString receivablesByHand(const QString& day, const QString& before)
{
    const QString md = "'" + day.left(7) + "'", mb = "'" + before.left(7) + "'", d = "'" + day + "'", b = "'" + before + "'";
    const auto upTo = [](const QString& date, const QString& at, const QString& e) { return "CASE WHEN " + date + " <= " + at + " THEN " + e + " ELSE 0 END"; };
    const QString kind = "CASE WHEN J.NOTE = '대납' THEN '2' ELSE '1' END";
    const QString lines =
        // L: COM_CODE, PO_NO, M, BN, BT, PND, PTD, PNB, PTB, UB (dollars billed), UT, UD (converted money), UX (converted tax), UDATE
        "SELECT A.COM_CODE, A.PO_NO, A.YYYYMM AS M, A.ASK_MONEY AS BN, A.ASK_TAX AS BT, 0 AS PND, 0 AS PTD, 0 AS PNB, 0 AS PTB, "
        "0 AS UB, 0 AS UT, 0 AS UD, 0 AS UX, '' AS UDATE FROM MK_MONTH_ASK A WHERE A.YYYYMM <= " + md +
        " UNION ALL SELECT P.COM_CODE, P.PO_NO, P.YYYYMM, 0, 0, " + upTo("P.INCOME_DATE", d, "COALESCE(P.INCOME_MONEY, 0) + COALESCE(P.CLAIM_MONEY, 0)") + ", "
        + upTo("P.INCOME_DATE", d, "COALESCE(P.INCOME_TAX, 0) + COALESCE(P.CLAIM_TAX, 0)") + ", "
        + upTo("P.INCOME_DATE", b, "COALESCE(P.INCOME_MONEY, 0) + COALESCE(P.CLAIM_MONEY, 0)") + ", "
        + upTo("P.INCOME_DATE", b, "COALESCE(P.INCOME_TAX, 0) + COALESCE(P.CLAIM_TAX, 0)") +
        ", 0, 0, 0, 0, '' FROM MK_INCOME_WS P JOIN MK_JSTYLE J ON J.COM_CODE = P.COM_CODE AND J.PO_NO = P.PO_NO WHERE P.YYYYMM <= " + md +
        " AND P.MAKE_GUBN = " + kind + " AND EXISTS (SELECT 1 FROM MK_MONTH_ASK A WHERE A.YYYYMM = P.YYYYMM AND A.COM_CODE = P.COM_CODE "
        "AND A.PO_NO = P.PO_NO AND A.WS_SERL = P.WS_SERL AND A.STEP = P.STEP)"
        " UNION ALL SELECT T.COM_CODE, T.PO_NO, T.YYYYMM, T.ASK_AMT, T.ASK_VAT, "
        + upTo("COALESCE(T.PAY_DATE, '9999')", d, "COALESCE(T.PAY_AMT, 0)") + ", " + upTo("COALESCE(T.PAY_DATE, '9999')", d, "COALESCE(T.PAY_VAT, 0)") + ", "
        + upTo("COALESCE(T.PAY_DATE, '9999')", b, "COALESCE(T.PAY_AMT, 0)") + ", " + upTo("COALESCE(T.PAY_DATE, '9999')", b, "COALESCE(T.PAY_VAT, 0)") +
        ", 0, 0, 0, 0, '' FROM MK_TRUCK_ASK T WHERE T.YYYYMM <= " + md +
        " AND COALESCE(T.PAY_DATE, '') <> ''"
        " UNION ALL SELECT T.COM_CODE, T.PO_NO, T.YYYYMM, T.ASK_AMT, T.ASK_VAT, 0, 0, 0, 0, 0, 0, 0, 0, '' FROM MK_TRUCK_ASK T WHERE T.YYYYMM <= " + md +
        " AND COALESCE(T.PAY_DATE, '') = ''"
        " UNION ALL SELECT K.COM_CODE, K.PO_NO, K.YYYYMM, K.ASK_MONEY, K.ASK_TAX, 0, 0, 0, 0, 0, 0, 0, 0, '' FROM MK_JAEGO_ASK K WHERE K.YYYYMM <= " + md +
        " UNION ALL SELECT I.COM_CODE, I.PO_NO, I.YYYYMM, 0, 0, " + upTo("I.INCOME_DATE", d, "COALESCE(I.INCOME_MONEY, 0)") + ", "
        + upTo("I.INCOME_DATE", d, "COALESCE(I.INCOME_TAX, 0)") + ", " + upTo("I.INCOME_DATE", b, "COALESCE(I.INCOME_MONEY, 0)") + ", "
        + upTo("I.INCOME_DATE", b, "COALESCE(I.INCOME_TAX, 0)") +
        ", 0, 0, 0, 0, '' FROM MK_INCOME_JAEGO I WHERE I.YYYYMM <= " + md + " AND EXISTS (SELECT 1 FROM MK_JAEGO_ASK K WHERE K.YYYYMM = I.YYYYMM "
        "AND K.COM_CODE = I.COM_CODE AND K.PO_NO = I.PO_NO AND K.WS_SERL = I.WS_SERL)"
        " UNION ALL SELECT U.COM_CODE, U.PO_NO, U.YYYYMM, 0, 0, 0, 0, 0, 0, U.ASK_MONEY, U.ASK_TAX, 0, 0, '' FROM MK_MONTH_ASK_US U WHERE U.YYYYMM <= " + md +
        " UNION ALL SELECT P.COM_CODE, P.PO_NO, P.YYYYMM, 0, 0, 0, 0, 0, 0, 0, 0, "
        "ROUND((COALESCE(P.INCOME_MONEY, 0) + COALESCE(P.CLAIM_MONEY, 0)) / R.VND_2, 2), ROUND((COALESCE(P.INCOME_TAX, 0) + COALESCE(P.CLAIM_TAX, 0)) / R.VND_2, 2), "
        "P.INCOME_DATE FROM MK_INCOME_WS P JOIN EX_RATE R ON R.STD_DATE = P.INCOME_DATE WHERE P.YYYYMM <= " + md + " AND P.INCOME_DATE <= " + d +
        " AND EXISTS (SELECT 1 FROM MK_MONTH_ASK_US U WHERE U.YYYYMM = P.YYYYMM AND U.COM_CODE = P.COM_CODE AND U.PO_NO = P.PO_NO "
        "AND U.WS_SERL = P.WS_SERL AND U.STEP = P.STEP)";
    const auto sum = [](const QString& e, int decimals) { return "ROUND(SUM(" + e + "), " + QString::number(decimals) + ")"; };
    const QString figures =
        sum("CASE WHEN L.M <= " + mb + " THEN L.BN + L.BT - L.PNB - L.PTB ELSE 0 END", 0) + ", "
        + sum("CASE WHEN L.M <= " + mb + " THEN L.UB + L.UT ELSE 0 END - CASE WHEN L.UDATE <> '' AND L.UDATE <= " + b + " THEN L.UD + L.UX ELSE 0 END", 2) + ", "
        + sum("CASE WHEN L.M = " + md + " THEN L.BN ELSE 0 END", 0) + ", " + sum("CASE WHEN L.M = " + md + " THEN L.UB ELSE 0 END", 2) + ", "
        + sum("CASE WHEN L.M = " + md + " THEN L.BT ELSE 0 END", 0) + ", " + sum("CASE WHEN L.M = " + md + " THEN L.UT ELSE 0 END", 2) + ", "
        + sum("L.PND - CASE WHEN L.M <= " + mb + " THEN L.PNB ELSE 0 END", 0) + ", " + sum("CASE WHEN L.UDATE = " + d + " THEN L.UD ELSE 0 END", 2) + ", "
        + sum("L.PTD - CASE WHEN L.M <= " + mb + " THEN L.PTB ELSE 0 END", 0) + ", " + sum("CASE WHEN L.UDATE = " + d + " THEN L.UX ELSE 0 END", 2) + ", "
        + sum("L.BN + L.BT - L.PND - L.PTD", 0) + ", " + sum("L.UB + L.UT - L.UD - L.UX", 2);
    const QString from = " FROM (" + lines + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO ";
    const QString any = " HAVING SUM(ABS(L.BN) + ABS(L.BT) + ABS(L.PND) + ABS(L.PTD) + ABS(L.UB) + ABS(L.UT) + ABS(L.UD) + ABS(L.UX)) <> 0";
    return "SELECT COALESCE(C.SNAME, ''), " + figures + from + "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE GROUP BY L.COM_CODE, C.SNAME" + any
        + " UNION ALL SELECT '합  계', " + figures + from;
}

void BM_DailyReceivablesSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    const QString before = QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
    const QString exec = QStringLiteral("EXEC RPT_MISU_2 '%1', '1',  '3', '1', ''").arg(day);
    fnSideBySide(
        state, [&] { return withoutSortKeys(fnSideQuery(db, exec)); }, [&] { return fnSideQuery(db, receivablesByHand(day, before)); }, false);
}
BENCHMARK(BM_DailyReceivablesSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// RPT_MISU_1 by hand, per customer: the month's lot lines at their prices (the customer's basis
// rate of the latest rate day with one), the billing of the month and of the year, the knitting
// fees' outstanding and deposits, the dollar ledger's.
QString feesByHand(const QString& day, const QString& before)
{
    const QString md = "'" + day.left(7) + "'", mb = "'" + before.left(7) + "'", d = "'" + day + "'", b = "'" + before + "'";
    const QString jan = "'" + day.left(4) + "/01'", first = "'" + day.left(8) + "01'";
    const auto rate = [&](const char* col) {
        return QStringLiteral("(SELECT TOP 1 X.%1 FROM EX_RATE X WHERE X.STD_DATE <= %2 AND X.%1 > 0 ORDER BY X.STD_DATE DESC)").arg(QLatin1String(col), d);
    };
    const QString basisRate = "CASE T.EX_RATE WHEN '5' THEN " + rate("VND_1") + " WHEN '6' THEN " + rate("VND_2") + " WHEN '7' THEN " + rate("VND_3")
        + " WHEN '8' THEN " + rate("VND_4") + " WHEN '9' THEN " + rate("VND_5") + " ELSE " + rate("VND") + " END";
    const QString kg = fabric::fnSignedLineKg("L");
    const QString kind = "CASE WHEN J.NOTE = '대납' THEN '2' ELSE '1' END";
    const auto upTo = [](const QString& date, const QString& at, const QString& e) { return "CASE WHEN " + date + " <= " + at + " THEN " + e + " ELSE 0 END"; };
    // L: COM_CODE, PO_NO, M, SK, SV, SU, BK, BV, BT, PVD, PVB, UB, UT, UD (converted deposit), UDATE
    const QString lines =
        "SELECT L.COM_CODE, L.PO_NO, " + md + " AS M, " + kg + " AS SK, " + kg + " * CASE WHEN COALESCE(R.VND_PRICE, 0) > 0 THEN R.VND_PRICE ELSE "
        "COALESCE(R.UNIT_PRICE, 0) * " + basisRate + " END AS SV, " + kg + " * COALESCE(R.UNIT_PRICE, 0) AS SU, 0 AS BK, 0 AS BV, 0 AS BT, 0 AS PVD, "
        "0 AS PVB, 0 AS UB, 0 AS UT, 0 AS UD, '' AS UDATE FROM MK_CHULHA_LOT L LEFT JOIN MK_WS_STYLE R ON R.PO_NO = L.PO_NO AND R.COM_CODE = L.COM_CODE "
        "AND R.WS_SERL = L.WS_SERL AND R.STEP = L.STEP LEFT JOIN TSL151 T ON T.CUST_CODE = L.COM_CODE WHERE L.CHULHA_DATE >= " + first
        + " AND L.CHULHA_DATE <= " + d +
        " UNION ALL SELECT A.COM_CODE, A.PO_NO, A.YYYYMM, 0, 0, 0, A.ASK_KG, A.ASK_MONEY, A.ASK_TAX, 0, 0, 0, 0, 0, '' FROM MK_MONTH_ASK A WHERE A.YYYYMM <= " + md +
        " UNION ALL SELECT P.COM_CODE, P.PO_NO, P.YYYYMM, 0, 0, 0, 0, 0, 0, "
        + upTo("P.INCOME_DATE", d, "COALESCE(P.INCOME_MONEY, 0) + COALESCE(P.CLAIM_MONEY, 0) + COALESCE(P.INCOME_TAX, 0) + COALESCE(P.CLAIM_TAX, 0)") + ", "
        + upTo("P.INCOME_DATE", b, "COALESCE(P.INCOME_MONEY, 0) + COALESCE(P.CLAIM_MONEY, 0) + COALESCE(P.INCOME_TAX, 0) + COALESCE(P.CLAIM_TAX, 0)") +
        ", 0, 0, 0, '' FROM MK_INCOME_WS P JOIN MK_JSTYLE J ON J.COM_CODE = P.COM_CODE AND J.PO_NO = P.PO_NO WHERE P.YYYYMM <= " + md +
        " AND P.MAKE_GUBN = " + kind + " AND EXISTS (SELECT 1 FROM MK_MONTH_ASK A WHERE A.YYYYMM = P.YYYYMM AND A.COM_CODE = P.COM_CODE "
        "AND A.PO_NO = P.PO_NO AND A.WS_SERL = P.WS_SERL AND A.STEP = P.STEP)"
        " UNION ALL SELECT U.COM_CODE, U.PO_NO, U.YYYYMM, 0, 0, 0, 0, 0, 0, 0, 0, U.ASK_MONEY, U.ASK_TAX, 0, '' FROM MK_MONTH_ASK_US U WHERE U.YYYYMM <= " + md +
        " UNION ALL SELECT P.COM_CODE, P.PO_NO, P.YYYYMM, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
        "ROUND((COALESCE(P.INCOME_MONEY, 0) + COALESCE(P.CLAIM_MONEY, 0)) / R.VND_2, 2) + ROUND((COALESCE(P.INCOME_TAX, 0) + COALESCE(P.CLAIM_TAX, 0)) / R.VND_2, 2), "
        "P.INCOME_DATE FROM MK_INCOME_WS P JOIN EX_RATE R ON R.STD_DATE = P.INCOME_DATE WHERE P.YYYYMM <= " + md + " AND P.INCOME_DATE <= " + d +
        " AND EXISTS (SELECT 1 FROM MK_MONTH_ASK_US U WHERE U.YYYYMM = P.YYYYMM AND U.COM_CODE = P.COM_CODE AND U.PO_NO = P.PO_NO "
        "AND U.WS_SERL = P.WS_SERL AND U.STEP = P.STEP)";
    const auto sum = [](const QString& e, int decimals) { return "ROUND(SUM(" + e + "), " + QString::number(decimals) + ")"; };
    const QString inM = "CASE WHEN L.M = " + md + " THEN ", fromJan = "CASE WHEN L.M >= " + jan + " THEN ", upToB = "CASE WHEN L.M <= " + mb + " THEN ";
    const QString figures = sum("L.SK", 2) + ", " + sum("L.SV", 0) + ", " + sum("L.SU", 2) + ", " + sum(inM + "L.BK ELSE 0 END", 2) + ", "
        + sum(inM + "L.BV ELSE 0 END", 0) + ", " + sum(inM + "L.UB ELSE 0 END", 2) + ", " + sum(fromJan + "L.BK ELSE 0 END", 2) + ", "
        + sum(fromJan + "L.BV ELSE 0 END", 0) + ", " + sum(fromJan + "L.UB ELSE 0 END", 2) + ", " + sum(upToB + "L.BV + L.BT - L.PVB ELSE 0 END", 0) + ", "
        + sum(upToB + "L.UB + L.UT ELSE 0 END - CASE WHEN L.UDATE <> '' AND L.UDATE <= " + b + " THEN L.UD ELSE 0 END", 2) + ", "
        + sum("L.PVD - " + upToB + "L.PVB ELSE 0 END", 0) + ", " + sum("CASE WHEN L.UDATE = " + d + " THEN L.UD ELSE 0 END", 2);
    const QString from = " FROM (" + lines + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO ";
    const QString any = " HAVING SUM(ABS(L.SK) + ABS(L.BK) + ABS(L.BV) + ABS(L.BT) + ABS(L.PVD) + ABS(L.UB) + ABS(L.UT) + ABS(L.UD)) <> 0";
    return "SELECT COALESCE(C.SNAME, ''), " + figures + from + "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE GROUP BY L.COM_CODE, C.SNAME" + any
        + " UNION ALL SELECT '합  계', " + figures + from;
}

void BM_DailyFeesSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    const QString before = QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
    const QString exec = QStringLiteral("EXEC RPT_MISU_1 '%1', '1',  '3', '1', ''").arg(day);
    fnSideBySide(
        state, [&] { return withoutSortKeys(fnSideQuery(db, exec)); }, [&] { return fnSideQuery(db, feesByHand(day, before)); }, false);
}
BENCHMARK(BM_DailyFeesSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
