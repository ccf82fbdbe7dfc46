// The daily report's procedures at the mill's volume: each written kind for the volume's last day,
// every customer, all styles, per customer and per fabric group, beside plain SQL written by hand
// for the same figures (side_by_side.h: medians of alternating rounds and their ratio; target 1.5,
// and under 3 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB; without it on a few
// weeks of the same generators in a temporary file.
#include <QDate>
#include <QStringList>

#include "db/db_session.h"
#include "data/settlement_period.h"
#include "fabric/shipped_kg.h"
#include "side_by_side.h"
#include "yarn/stock/stock_as_of.h"
#include "volume_session.h"

namespace daily_report_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_daily_report", 30); }

// The report day shared by the benchmarks below: the latest change date in the order log. It is
// text as yyyy/MM/dd, and the hand-written queries rely on that form: left(7) is the month,
// left(8) plus 01 its first day, and comparing two dates as text orders them by time. When the
// query cannot be opened or gives no row, the day stays empty.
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
    // Field -1 is the last one, so ending at -3 drops the last two: a|b|k1|k2 becomes a|b. This
    // relies on the procedure returning its two sort keys at the end of the row.
    for (QString& row : r.rows) row = row.section(QLatin1Char('|'), 0, -3);
    return r;
}

// RPT_ORD by hand: the log rows of the month up to the day, each marked first or not, summed per
// group and over all.
QString ordersByHand(const QString& day, bool perCustomer)
{
    // The log is read from the first of the day's month. Earlier months take part only in the test
    // for a round's first log further down.
    const QString first = day.left(8) + QStringLiteral("01");
    const QString d = QStringLiteral("'") + day + QStringLiteral("'");
    // The four cases exclude one another, so a log row lands in one column at most. With 300 from
    // earlier days of the month and, on the day, a first log of 100 and later ones of +20 and -5,
    // prev is 300, jak 100, add 20 and cut 5 (its sign turned). The day's net is then 115 and the
    // running figure 415.
    const QString jak = "CASE WHEN L.CHANGE_DATE = " + d + " AND L.FIRST_LOG = 1 THEN L.DIFF_YARN ELSE 0 END";
    const QString add = "CASE WHEN L.CHANGE_DATE = " + d + " AND L.FIRST_LOG = 0 AND L.DIFF_YARN > 0 THEN L.DIFF_YARN ELSE 0 END";
    const QString cut = "CASE WHEN L.CHANGE_DATE = " + d + " AND L.FIRST_LOG = 0 AND L.DIFF_YARN < 0 THEN -L.DIFF_YARN ELSE 0 END";
    const QString prev = "CASE WHEN L.CHANGE_DATE < " + d + " THEN L.DIFF_YARN ELSE 0 END";
    // The money is worked out per log row, since each row has its own price, and is rounded only
    // after the sum. The brackets keep the multiplication on the whole expression passed in.
    const auto amt = [](const QString& e) { return "(" + e + ") * L.PRICE"; };
    const auto r2 = [](const QString& e) { return "ROUND(SUM(" + e + "), 2)"; };
    const QString figures = r2(prev) + ", " + r2(jak) + ", " + r2(add) + ", " + r2(cut) + ", " + r2(jak + " + " + add + " - " + cut) + ", "
        + r2(prev + " + " + jak + " + " + add + " - " + cut) + ", " + r2(amt(prev)) + ", " + r2(amt(jak)) + ", " + r2(amt(add)) + ", "
        + r2(amt(cut)) + ", " + r2(amt(jak) + " + " + amt(add) + " - " + amt(cut)) + ", "
        + r2(amt(prev) + " + " + amt(jak) + " + " + amt(add) + " - " + amt(cut));
    // FIRST_LOG is 1 when no log of the same style, customer, worksheet and step has an earlier
    // INS_DATE. The inner search has no date limit: a round first logged last month has only later
    // changes this month, so they go to add or cut. Logs that tie on the earliest time all count
    // as first. A missing price counts as 0, and the inner join on the style leaves out logs
    // without one.
    const QString from = "FROM (SELECT X.COM_CODE, X.PO_NO, X.WS_SERL, X.CHANGE_DATE, X.DIFF_YARN, COALESCE(X.UNIT_PRICE, 0) AS PRICE, "
                         "CASE WHEN EXISTS (SELECT 1 FROM MK_WS_CHANGE E WHERE E.PO_NO = X.PO_NO AND E.COM_CODE = X.COM_CODE "
                         "AND E.WS_SERL = X.WS_SERL AND E.STEP = X.STEP AND E.INS_DATE < X.INS_DATE) THEN 0 ELSE 1 END AS FIRST_LOG "
                         "FROM MK_WS_CHANGE X WHERE X.CHANGE_DATE >= '"
        + first + "' AND X.CHANGE_DATE <= " + d + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO ";
    // Sums absolute amounts, so a group with +20 and -20 on the day keeps its row although its net
    // is 0. The test is on quantities, so logs without a price keep their group as well.
    const QString any = " HAVING SUM(ABS(" + jak + ") + ABS(" + add + ") + ABS(" + cut + ") + ABS(" + prev + ")) <> 0";
    // Customers are grouped by code, so two with the same short name stay two rows. The left joins
    // keep a customer missing from the partner table, and worksheets without a fabric group, under
    // an empty name.
    const QString groups = perCustomer ? "SELECT COALESCE(C.SNAME, ''), " + figures + " " + from
            + "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE GROUP BY L.COM_CODE, C.SNAME" + any
                                       : "SELECT COALESCE(TG.TG_NAME, ''), " + figures + " " + from
            + "LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = L.PO_NO AND WS.COM_CODE = L.COM_CODE AND WS.WS_SERL = L.WS_SERL "
              "LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = WS.TG_CODE GROUP BY COALESCE(WS.TG_CODE, ''), TG.TG_NAME"
            + any;
    // The total is taken from the log rows again and not from the rounded groups: two customers
    // with 0.004 each show 0.00, but the total shows 0.01. Having no GROUP BY, this part gives one
    // row even when nothing matched.
    return groups + " UNION ALL SELECT '합  계', " + figures + " " + from;
}

// Arguments: the grouping, 1 per customer, 2 per fabric group.
void BM_DailyOrdersSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    const bool perCustomer = state.range(0) == 1;
    // The grouping is the procedure's fourth argument and must agree with perCustomer, or the two
    // sides would return different rows.
    const QString exec = QStringLiteral("EXEC RPT_ORD '%1', '1',  '3', '%2', ''").arg(day, perCustomer ? "1" : "2");
    fnSideBySide(
        state, [&] { return withoutSortKeys(fnSideQuery(db, exec)); }, [&] { return fnSideQuery(db, ordersByHand(day, perCustomer)); },
        false);
}
// The time reported is the one set by hand inside the run, not the length of the loop. A single
// iteration is enough because the alternating rounds are run within it.
BENCHMARK(BM_DailyOrdersSideBySide)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// RPT_MISU_2 by hand, per customer: the receivables' lines (the knitting fees and advances with
// their deposits and claims, the transport fees with their payments, the stock money with its
// deposits) and the dollar ledger's with the deposits on its rounds at their day's rate, summed.
QString receivablesByHand(const QString& day, const QString& before)
{
    // md and mb are the months of the day and of the day before, d and b the days themselves, each
    // already quoted for SQL. On the 1st of April md is April and mb is March; on any later day of
    // the month both are April, so a condition on mb then takes in the current month's billings
    // too.
    const QString md = "'" + day.left(7) + "'", mb = "'" + before.left(7) + "'", d = "'" + day + "'", b = "'" + before + "'";
    // Gives the amount when its date is at or before the limit, else 0. A NULL date fails the
    // comparison and gives 0, but an empty string sorts before every date and would count as paid.
    // That is why the transport fees without a payment date have a branch of their own further
    // down, with their payments written as 0.
    const auto upTo = [](const QString& date, const QString& at, const QString& e) { return "CASE WHEN " + date + " <= " + at + " THEN " + e + " ELSE 0 END"; };
    // Chooses which MAKE_GUBN of deposit belongs to the style: 2 when its note is 대납, else 1. A
    // NULL note falls to the ELSE and takes 1.
    const QString kind = "CASE WHEN J.NOTE = '대납' THEN '2' ELSE '1' END";
    // Only the first SELECT names the columns, so every branch must keep the same fourteen in the
    // same order. Deposits are matched to their billing with EXISTS and not a join, so several
    // billing rows cannot multiply one deposit; a deposit without a billing is left out. For the
    // dollar ledger, money and tax are divided by the rate and rounded separately: 2,500,000 at
    // 25,000 gives 100.00. The inner join on the rate table leaves out a deposit whose day has no
    // rate row.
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
    // Pairs of dong and dollars: opening balance, net billed in the month, tax billed, the day's
    // net deposits, the day's tax deposits, closing balance. The order matters, because the loop
    // below takes the decimals from the position. A dong deposit of the day is the amount paid to
    // the day less that paid to the day before. The second part is subtracted only for months
    // inside the opening balance, so on the 1st a line of the new month brings its whole deposit
    // into the day's column.
    const QStringList terms = {"CASE WHEN L.M <= " + mb + " THEN L.BN + L.BT - L.PNB - L.PTB ELSE 0 END",
                               "CASE WHEN L.M <= " + mb + " THEN L.UB + L.UT ELSE 0 END - CASE WHEN L.UDATE <> '' AND L.UDATE <= " + b + " THEN L.UD + L.UX ELSE 0 END",
                               "CASE WHEN L.M = " + md + " THEN L.BN ELSE 0 END", "CASE WHEN L.M = " + md + " THEN L.UB ELSE 0 END",
                               "CASE WHEN L.M = " + md + " THEN L.BT ELSE 0 END", "CASE WHEN L.M = " + md + " THEN L.UT ELSE 0 END",
                               "L.PND - CASE WHEN L.M <= " + mb + " THEN L.PNB ELSE 0 END", "CASE WHEN L.UDATE = " + d + " THEN L.UD ELSE 0 END",
                               "L.PTD - CASE WHEN L.M <= " + mb + " THEN L.PTB ELSE 0 END", "CASE WHEN L.UDATE = " + d + " THEN L.UX ELSE 0 END",
                               "L.BN + L.BT - L.PND - L.PTD", "L.UB + L.UT - L.UD - L.UX"};
    QStringList shown, nonZero;
    // Even positions are dong and get no decimals, odd ones are dollars and get two. The keep test
    // uses four decimals, so it is finer than what is shown: a sum of 0.3 dong prints as 0 but
    // still keeps the customer.
    for (qsizetype i = 0; i < terms.size(); ++i) {
        shown << sum(terms[i], i % 2 == 0 ? 0 : 2);
        nonZero << sum(terms[i], 4) + " <> 0";
    }
    const QString figures = shown.join(", ");
    // Lines whose customer and style have no row in MK_JSTYLE drop out here. The groups and the
    // total share this text, so both lose the same lines.
    const QString from = " FROM (" + lines + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO ";
    // The report keeps a customer with a figure other than 0 (the procedures' frame), not one
    // whose items all balance out: a customer billed and paid in full long ago has lines but no
    // figure.
    const QString any = " HAVING " + nonZero.join(" OR ");
    // The HAVING belongs to the customer rows only. The total sums every line, including those of
    // customers not listed; their figures are 0 to four decimals.
    return "SELECT COALESCE(C.SNAME, ''), " + figures + from + "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE GROUP BY L.COM_CODE, C.SNAME" + any
        + " UNION ALL SELECT '합  계', " + figures + from;
}

void BM_DailyReceivablesSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    // Goes through QDate so that the step back crosses months and years: from the 1st of March it
    // gives the last day of February. The result has the same text form as the day, as the
    // comparisons need.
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
    // jan is a month (year and 01) compared with the billing month, while first is a full date
    // compared with the shipping date.
    const QString jan = "'" + day.left(4) + "/01'", first = "'" + day.left(8) + "01'";
    // The latest rate above 0 on or before the day, looked up for each column on its own: if VND_2
    // is 0 on the day and 25,000 the day before, 25,000 is used, while another column may still
    // take the day's own rate. Both arguments are replaced in one call, which fills the column
    // name in at both its places. If no such row exists, the subquery is NULL.
    const auto rate = [&](const char* col) {
        return QStringLiteral("(SELECT TOP 1 X.%1 FROM EX_RATE X WHERE X.STD_DATE <= %2 AND X.%1 > 0 ORDER BY X.STD_DATE DESC)").arg(QLatin1String(col), d);
    };
    // The customer's code 5 to 9 picks VND_1 to VND_5. Any other code, and a customer without a
    // TSL151 row, gets the plain VND rate.
    const QString basisRate = "CASE T.EX_RATE WHEN '5' THEN " + rate("VND_1") + " WHEN '6' THEN " + rate("VND_2") + " WHEN '7' THEN " + rate("VND_3")
        + " WHEN '8' THEN " + rate("VND_4") + " WHEN '9' THEN " + rate("VND_5") + " ELSE " + rate("VND") + " END";
    // The signed weight of a lot line comes from the shared fabric helper, so this query follows
    // the same sign rule as its other users. The alias given must be the one MK_CHULHA_LOT has in
    // the query. A line's dong value uses the round's dong price when above 0, else the unit price
    // times the basis rate: 100 kg at 2.5 and 25,000 gives 6,250,000 dong, beside 250 dollars.
    const QString kg = fabric::fnSignedLineKg("L");
    const QString kind = "CASE WHEN J.NOTE = '대납' THEN '2' ELSE '1' END";
    // Here the deposit columns hold money, claim and tax in one amount, so PVD and PVB are
    // compared with the billed money and tax together.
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
    // Openings of a CASE; each use has to close it with its own ELSE 0 END. The lines go no
    // further than the report month, so fromJan means January up to that month.
    const QString inM = "CASE WHEN L.M = " + md + " THEN ", fromJan = "CASE WHEN L.M >= " + jan + " THEN ", upToB = "CASE WHEN L.M <= " + mb + " THEN ";
    // Thirteen figures in the procedure's order: the month's shipped kg, dong and dollars; billed
    // kg, dong and dollars for the month and again for the year; the opening balance in dong and
    // dollars; the day's deposits in dong and dollars. The billed columns are without tax, while
    // the opening balances include it. Dong are rounded to 0 decimals, the rest to 2.
    const QString figures = sum("L.SK", 2) + ", " + sum("L.SV", 0) + ", " + sum("L.SU", 2) + ", " + sum(inM + "L.BK ELSE 0 END", 2) + ", "
        + sum(inM + "L.BV ELSE 0 END", 0) + ", " + sum(inM + "L.UB ELSE 0 END", 2) + ", " + sum(fromJan + "L.BK ELSE 0 END", 2) + ", "
        + sum(fromJan + "L.BV ELSE 0 END", 0) + ", " + sum(fromJan + "L.UB ELSE 0 END", 2) + ", " + sum(upToB + "L.BV + L.BT - L.PVB ELSE 0 END", 0) + ", "
        + sum(upToB + "L.UB + L.UT ELSE 0 END - CASE WHEN L.UDATE <> '' AND L.UDATE <= " + b + " THEN L.UD ELSE 0 END", 2) + ", "
        + sum("L.PVD - " + upToB + "L.PVB ELSE 0 END", 0) + ", " + sum("CASE WHEN L.UDATE = " + d + " THEN L.UD ELSE 0 END", 2);
    const QString from = " FROM (" + lines + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO ";
    // Unlike the receivables, this keeps a customer with any line other than 0, even if billing
    // and deposits cancel out. PVB needs no place in the sum: what was paid by the day before is
    // already in PVD.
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


namespace {

// The pieces the production and shipment kinds share by hand: a day as a literal, a worksheet's
// price (its latest round with an allocation counting at the day, else its latest round), and the
// fabric stock of the day per worksheet.
QString lit(const QString& v) { return "'" + v + "'"; }

// A condition for an allocation row under the alias `a`; `d` must come already quoted. The round
// has to be ordered on or before the day and its status at that day must not be C; a NULL status
// counts as valid. The round is tested with EXISTS, so the condition never multiplies the caller's
// rows.
QString countingAlloc(const QString& a, const QString& d)
{
    return "EXISTS (SELECT 1 FROM MK_WS_STYLE R9 WHERE R9.PO_NO = " + a + ".PO_NO AND R9.COM_CODE = " + a + ".COM_CODE AND R9.WS_SERL = " + a
        + ".WS_SERL AND R9.STEP = " + a + ".STEP AND R9.ORDER_DATE <= " + d + ") AND COALESCE(DBO.FN_STATUS_CHK1(" + a + ".COM_CODE, " + a + ".PO_NO, "
        + a + ".WS_SERL, " + a + ".NAME_NO, " + a + ".STEP, " + d + "), '') <> 'C'";
}

QString sheetPrice(const QString& w, const QString& d)
{
    const QString same = "R.PO_NO = " + w + ".PO_NO AND R.COM_CODE = " + w + ".COM_CODE AND R.WS_SERL = " + w + ".WS_SERL";
    const QString sameA = "A.PO_NO = " + w + ".PO_NO AND A.COM_CODE = " + w + ".COM_CODE AND A.WS_SERL = " + w + ".WS_SERL";
    // The first lookup takes the price of the highest step with a counting allocation. If none
    // counts, MAX is NULL, nothing equals it, and the second lookup takes the highest step of all.
    // With steps 1 to 3 and step 3 ordered after the day, step 2 sets the price; with no step
    // counting, step 3 does. A counting round without a price gives 0 and does not fall through to
    // the second lookup. Both lookups need one MK_WS_STYLE row per step.
    return "COALESCE((SELECT COALESCE(R.UNIT_PRICE, 0) FROM MK_WS_STYLE R WHERE " + same + " AND R.STEP = (SELECT MAX(A.STEP) FROM MK_WS_STYLE_SUB A WHERE "
        + sameA + " AND " + countingAlloc("A", d) + ")), (SELECT COALESCE(R.UNIT_PRICE, 0) FROM MK_WS_STYLE R WHERE " + same
        + " AND R.STEP = (SELECT MAX(R2.STEP) FROM MK_WS_STYLE R2 WHERE R2.PO_NO = " + w + ".PO_NO AND R2.COM_CODE = " + w + ".COM_CODE AND R2.WS_SERL = "
        + w + ".WS_SERL)), 0)";
}

// COM_CODE, PO_NO, WS_SERL, BK (before), IK (in), RK (returned), PK (processed), SK (shipped).
QString stockByHand(const QString& d)
{
    // Each movement is carried twice, as the day's amount (ending in D) and as the amount up to
    // the day (ending in A). Incoming fabric is the rolls made plus receipts from partners other
    // than 0001. Lots under book R1 are returns and are made positive; other lots are shipments,
    // and MK_FAB_SALE_DET fills the processed pair. Samples are excluded by their SMP_NO in the
    // sources that are tested for it. Order dates may be written with dashes, so they are turned
    // into slashes before they are matched with the roll dates.
    const QString moves =
        "SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, CASE WHEN M.JOB_DATE = " + lit(d) + " THEN M.WEIGHT ELSE 0 END AS ID, M.WEIGHT AS IA, 0 AS RD, 0 AS RA, "
        "0 AS PD, 0 AS PA, 0 AS SD, 0 AS SA FROM MK_DAY_ORDER O JOIN MK_DAYMAKE_MAIN M ON M.JOB_DATE = REPLACE(O.ORDER_DATE, '-', '/') AND M.MACH_CODE = O.MACH_CODE "
        "AND M.ORD_SERL = O.ORD_SERL AND M.DAY_GUBUN = O.DAY_GUBUN WHERE M.JOB_DATE <= " + lit(d) + " AND COALESCE(O.SMP_NO, '') = '' AND O.PO_NO IS NOT NULL"
        " UNION ALL SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, CASE WHEN A.IPHA_DATE = " + lit(d) + " THEN A.TOT_KG ELSE 0 END, A.TOT_KG, 0, 0, 0, 0, 0, 0 "
        "FROM MK_PROD_IPHA A WHERE A.IPHA_DATE <= " + lit(d) + " AND A.SMP_NO = '' AND A.SUB_COM <> '0001'"
        " UNION ALL SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, 0, 0, CASE WHEN RTRIM(L.BOOK_NO) = 'R1' AND L.CHULHA_DATE = " + lit(d) + " THEN ABS(COALESCE(L.TOT_KG, 0)) ELSE 0 END, "
        "CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN ABS(COALESCE(L.TOT_KG, 0)) ELSE 0 END, 0, 0, "
        "CASE WHEN RTRIM(L.BOOK_NO) <> 'R1' AND L.CHULHA_DATE = " + lit(d) + " THEN COALESCE(L.TOT_KG, 0) ELSE 0 END, "
        "CASE WHEN RTRIM(L.BOOK_NO) <> 'R1' THEN COALESCE(L.TOT_KG, 0) ELSE 0 END FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE <= " + lit(d)
        + " AND COALESCE(L.SMP_NO, '') = ''"
        " UNION ALL SELECT S.COM_CODE, S.PO_NO, S.WS_SERL, 0, 0, 0, 0, CASE WHEN S.SALE_DATE = " + lit(d) + " THEN S.TOT_KG ELSE 0 END, S.TOT_KG, 0, 0 "
        "FROM MK_FAB_SALE_DET S WHERE S.SALE_DATE <= " + lit(d);
    // The stock before the day is each to-date amount less the day's own, with outgoing amounts
    // subtracted. With 500 in to date, 80 of it on the day, and 300 shipped to date, 50 of it on
    // the day, BK is 420 - 250 = 170. Adding 80 and taking off 50 gives the closing 200, which is
    // also 500 - 300.
    return "SELECT X.COM_CODE, X.PO_NO, X.WS_SERL, SUM(X.IA - X.ID + X.RA - X.RD - X.PA + X.PD - X.SA + X.SD) AS BK, SUM(X.ID) AS IK, SUM(X.RD) AS RK, "
           "SUM(X.PD) AS PK, SUM(X.SD) AS SK FROM (" + moves + ") X GROUP BY X.COM_CODE, X.PO_NO, X.WS_SERL";
}

// The per-customer rows and the total of `lines` (COM_CODE, PO_NO and the figures F0..; `columns`
// each "expression|decimals").
QString perCustomer(const QString& lines, const QStringList& columns)
{
    // Each column is split at its bar, so an expression must not contain one itself. The small
    // factor below lifts a half that is stored slightly low: 2.675 held as 2.67499... comes out as
    // 2.68 and not 2.67, while the change is far too small to affect other amounts at two
    // decimals.
    QStringList figures, any;
    // Half away from zero, as the money rule rounds: an exact half in doubles may lie a little below.
    for (const QString& c : columns) figures << "ROUND((" + c.section('|', 0, 0) + ") * 1.000000000001, " + c.section('|', 1, 1) + ")";
    // Finds which figures the lines define by searching for their aliases. The comma or space
    // after the number keeps F1 from matching F10. A caller must therefore name its figures in
    // this exact form, number them below 40 and leave a space after the last alias; a figure not
    // found here would not help to keep its customer.
    for (int i = 0; i < 40; ++i)
        if (lines.contains(QStringLiteral(" AS F%1,").arg(i)) || lines.contains(QStringLiteral(" AS F%1 ").arg(i))) any << QStringLiteral("ABS(L.F%1)").arg(i);
    const QString from = " FROM (" + lines + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO ";
    // A customer is kept when any line figure is not 0, taken in absolute terms, so amounts that
    // cancel each other still show. The total sums the lines once more, without that condition.
    return "SELECT COALESCE(C.SNAME, ''), " + figures.join(", ") + from + "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE GROUP BY L.COM_CODE, C.SNAME HAVING SUM("
        + any.join(" + ") + ") <> 0 UNION ALL SELECT '합  계', " + figures.join(", ") + from;
}

// RPT_CHUL by hand, per customer: the rounds with a balance or a lot line in the month, at their
// prices (dong at the round's, else at the customer's basis rate), and the stock per worksheet at
// its price.
QString shipmentsByHand(const QString& day)
{
    // Both values are quoted here. Of the helpers called below, countingAlloc and sheetPrice take
    // the quoted day, while stockByHand takes the bare one and quotes it itself.
    const QString d = lit(day), first = lit(day.left(8) + "01");
    const auto rate = [&](const char* col) {
        return QStringLiteral("(SELECT TOP 1 X.%1 FROM EX_RATE X WHERE X.STD_DATE <= %2 AND X.%1 > 0 ORDER BY X.STD_DATE DESC)").arg(QLatin1String(col), d);
    };
    const QString basisRate = "CASE T.EX_RATE WHEN '5' THEN " + rate("VND_1") + " WHEN '6' THEN " + rate("VND_2") + " WHEN '7' THEN " + rate("VND_3")
        + " WHEN '8' THEN " + rate("VND_4") + " WHEN '9' THEN " + rate("VND_5") + " ELSE " + rate("VND") + " END";
    const QString kg = fabric::fnSignedLineKg("L");
    // Allocations and lot lines are stacked and then summed per round, so neither multiplies the
    // other. NM counts the month's lot lines instead of adding their weight, so a shipment and an
    // equal return still keep the round. A round of 1,000 kg fully shipped last month has balance
    // 0 and no line this month, so it drops out together with its ordered amount; if its last lot
    // left this month, it stays with balance 0.
    const QString rounds =
        "SELECT U.COM_CODE, U.PO_NO, U.WS_SERL, U.STEP, SUM(U.OK) AS OK, SUM(U.SK) AS SK, SUM(U.DK) AS DK, SUM(U.NM) AS NM FROM ("
        "SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, COALESCE(A.ALLOC_KG, 0) AS OK, 0 AS SK, 0 AS DK, 0 AS NM FROM MK_WS_STYLE_SUB A WHERE "
        + countingAlloc("A", d) + " UNION ALL SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, L.STEP, 0, " + kg + ", CASE WHEN L.CHULHA_DATE = " + d + " THEN " + kg
        + " ELSE 0 END, CASE WHEN L.CHULHA_DATE >= " + first + " THEN 1 ELSE 0 END FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE <= " + d
        + ") U GROUP BY U.COM_CODE, U.PO_NO, U.WS_SERL, U.STEP HAVING SUM(U.OK) - SUM(U.SK) > 0 OR SUM(U.NM) > 0";
    // Round lines leave the eight stock slots F7 to F14 at 0. The space at the end separates the
    // FROM that follows and lets perCustomer find the last alias.
    const QString z10 = "0 AS F7, 0 AS F8, 0 AS F9, 0 AS F10, 0 AS F11, 0 AS F12, 0 AS F13, 0 AS F14 ";
    // Round rows fill F0 to F6 (ordered kg and dollars, the day's kg, dong and dollars, the
    // balance's kg and dollars) and worksheet rows fill F7 to F14, quantities before values. A
    // round that shipped nothing on the day gets 0 dong without looking at a rate, so a missing
    // rate cannot turn its value into NULL. Incoming stock and returns share a slot.
    const QString lines =
        "SELECT Q.COM_CODE, Q.PO_NO, Q.OK AS F0, Q.OK * COALESCE(R.UNIT_PRICE, 0) AS F1, Q.DK AS F2, CASE WHEN Q.DK = 0 THEN 0 ELSE Q.DK * CASE WHEN COALESCE(R.VND_PRICE, 0) > 0 "
        "THEN R.VND_PRICE ELSE COALESCE(R.UNIT_PRICE, 0) * " + basisRate + " END END AS F3, Q.DK * COALESCE(R.UNIT_PRICE, 0) AS F4, Q.OK - Q.SK AS F5, "
        "(Q.OK - Q.SK) * COALESCE(R.UNIT_PRICE, 0) AS F6, " + z10 + "FROM (" + rounds + ") Q LEFT JOIN MK_WS_STYLE R ON R.PO_NO = Q.PO_NO AND R.COM_CODE = Q.COM_CODE "
        "AND R.WS_SERL = Q.WS_SERL AND R.STEP = Q.STEP LEFT JOIN TSL151 T ON T.CUST_CODE = Q.COM_CODE"
        " UNION ALL SELECT W.COM_CODE, W.PO_NO, 0, 0, 0, 0, 0, 0, 0, W.BK, W.IK + W.RK, W.PK, W.SK, W.BK * W.P, (W.IK + W.RK) * W.P, W.PK * W.P, W.SK * W.P FROM ("
        "SELECT S.*, " + sheetPrice("S", d) + " AS P FROM (" + stockByHand(day) + ") S) W";
    // The closing stock is computed from its four parts inside the sum, for kg and for value
    // alike, so it is rounded once and may differ in the last decimal from adding up the rounded
    // columns.
    return perCustomer(lines, {"SUM(L.F0)|2", "SUM(L.F1)|2", "SUM(L.F2)|2", "SUM(L.F3)|0", "SUM(L.F4)|2", "SUM(L.F5)|2", "SUM(L.F6)|2", "SUM(L.F7)|2",
                               "SUM(L.F8)|2", "SUM(L.F9)|2", "SUM(L.F10)|2", "SUM(L.F7 + L.F8 - L.F9 - L.F10)|2", "SUM(L.F11)|2", "SUM(L.F12)|2",
                               "SUM(L.F13)|2", "SUM(L.F14)|2", "SUM(L.F11 + L.F12 - L.F13 - L.F14)|2"});
}

void BM_DailyShipmentsSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    const QString exec = QStringLiteral("EXEC RPT_CHUL '%1', '1',  '3', '1', ''").arg(day);
    fnSideBySide(
        state, [&] { return withoutSortKeys(fnSideQuery(db, exec)); }, [&] { return fnSideQuery(db, shipmentsByHand(day)); }, false);
}
BENCHMARK(BM_DailyShipmentsSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

namespace {

// RPT_MAKE by hand, per customer: machines of the day once per customer, the day's targets and
// rolls, the rounds ordered of the worksheets knitted on the day with their share-weighted make
// loss, those worksheets' day orders up to the day and what is left to produce, the stock.
QString productionByHand(const QString& day)
{
    // dd is the same day with dashes. MK_DAY_ORDER is compared with both spellings, while the roll
    // and receipt dates use the slash form only.
    const QString d = lit(day), dd = lit(day.left(4) + "-" + day.mid(5, 2) + "-" + day.mid(8, 2));
    const QString onDay = "(O.ORDER_DATE = " + d + " OR O.ORDER_DATE = " + dd + ") AND COALESCE(O.SMP_NO, '') = '' AND O.PO_NO IS NOT NULL";
    // The lambda is called at once with %1 as the alias, so `knitted` is a text template and not a
    // function. The later knitted.arg("A") puts the real alias in at each place.
    const QString knitted = [&](const QString& a) {
        return "EXISTS (SELECT 1 FROM MK_DAY_ORDER K WHERE (K.ORDER_DATE = " + d + " OR K.ORDER_DATE = " + dd + ") AND COALESCE(K.SMP_NO, '') = '' AND K.COM_CODE = "
            + a + ".COM_CODE AND K.PO_NO = " + a + ".PO_NO AND K.WS_SERL = " + a + ".WS_SERL)";
    }(QStringLiteral("%1"));
    // Fills slots by position: an empty string, or a list that ends early, gives 0. Every branch
    // of the union thus has the same twenty columns, and each one names them as perCustomer's
    // search expects.
    const auto line = [&](const QStringList& f) { // F0..F19, missing ones 0
        QStringList out;
        for (int i = 0; i < 20; ++i) out << (i < f.size() && !f[i].isEmpty() ? f[i] : "0") + QStringLiteral(" AS F%1").arg(i);
        return out.join(", ");
    };
    // What was produced for worksheet W up to the day, from the same two sources as the stock's
    // incoming side. Two separate subqueries are added, since joining rolls and receipts would
    // multiply each by the rows of the other. Both parts fall back to 0, so a worksheet with only
    // one kind still has a sum.
    const QString produced = "COALESCE((SELECT SUM(M.WEIGHT) FROM MK_DAY_ORDER O2 JOIN MK_DAYMAKE_MAIN M ON M.JOB_DATE = REPLACE(O2.ORDER_DATE, '-', '/') "
                             "AND M.MACH_CODE = O2.MACH_CODE AND M.ORD_SERL = O2.ORD_SERL AND M.DAY_GUBUN = O2.DAY_GUBUN WHERE O2.COM_CODE = W.COM_CODE "
                             "AND O2.PO_NO = W.PO_NO AND O2.WS_SERL = W.WS_SERL AND M.JOB_DATE <= " + d + " AND COALESCE(O2.SMP_NO, '') = ''), 0) + "
                             "COALESCE((SELECT SUM(A.TOT_KG) FROM MK_PROD_IPHA A WHERE A.COM_CODE = W.COM_CODE AND A.PO_NO = W.PO_NO AND A.WS_SERL = W.WS_SERL "
                             "AND A.IPHA_DATE <= " + d + " AND A.SMP_NO = '' AND A.SUB_COM <> '0001'), 0)";
    const QString ordered = "COALESCE((SELECT SUM(COALESCE(A.ALLOC_KG, 0)) FROM MK_WS_STYLE_SUB A WHERE A.COM_CODE = W.COM_CODE AND A.PO_NO = W.PO_NO "
                            "AND A.WS_SERL = W.WS_SERL AND " + countingAlloc("A", d) + "), 0)";
    // the worksheets knitted on the day with their prices
    const QString priced = "(SELECT W.COM_CODE, W.PO_NO, W.WS_SERL, " + sheetPrice("W", d) + " AS P FROM (SELECT DISTINCT O.COM_CODE, O.PO_NO, O.WS_SERL "
                           "FROM MK_DAY_ORDER O WHERE " + onDay + ") W) PR";
    // An inner join, so it also selects: only day orders whose worksheet was knitted on the day
    // get through. The branch with day orders up to the day depends on this, having no such
    // condition of its own.
    const QString byPrice = " JOIN " + priced + " ON PR.COM_CODE = O.COM_CODE AND PR.PO_NO = O.PO_NO AND PR.WS_SERL = O.WS_SERL";
    // The machine branch gives one row per customer and machine, so two orders on one machine
    // count once; MIN picks a style only so that the later style join finds one. A machine that
    // knitted for two customers counts for both. What is left to produce is cut at 0 per
    // worksheet, before any sum, so overproduction on one does not hide a shortage on another: 50
    // left and 30 too much give 50, not 20.
    const QString lines =
        // machines
        "SELECT O.COM_CODE, MIN(O.PO_NO) AS PO_NO, " + line({"1"}) + " FROM MK_DAY_ORDER O WHERE " + onDay + " GROUP BY O.COM_CODE, O.MACH_CODE"
        // targets
        " UNION ALL SELECT O.COM_CODE, O.PO_NO, " + line({"", "", "", "", "", "", "", "", "", "", "", "COALESCE(O.ORDER_KG, 0)", "",
                                                         "COALESCE(O.ORDER_KG, 0) * PR.P"})
        + " FROM MK_DAY_ORDER O" + byPrice + " WHERE " + onDay
        // rounds ordered, their loss
        + " UNION ALL SELECT A.COM_CODE, A.PO_NO, " + line({"", "COALESCE(A.ALLOC_KG, 0)", "COALESCE(A.ALLOC_KG, 0) * COALESCE(R.UNIT_PRICE, 0)",
                                                          "COALESCE(A.ALLOC_KG, 0) * COALESCE(Y.RL, 0)", "COALESCE(A.ALLOC_KG, 0) * COALESCE(Y.RT, 0)"})
        + " FROM MK_WS_STYLE_SUB A JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP "
          "LEFT JOIN (SELECT P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO, SUM(COALESCE(P.YARN_CODE_RATE, 0) * COALESCE(Y.LOSS_MAKE, 0)) AS RL, "
          "SUM(COALESCE(P.YARN_CODE_RATE, 0)) AS RT FROM MK_WS_PATTERN_SUB P LEFT JOIN MK_YARN Y ON Y.PO_NO = P.PO_NO AND Y.COM_CODE = P.COM_CODE "
          "AND Y.WS_SERL = P.WS_SERL AND Y.YARN_CODE = P.YARN_CODE GROUP BY P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO) Y ON Y.COM_CODE = A.COM_CODE "
          "AND Y.PO_NO = A.PO_NO AND Y.WS_SERL = A.WS_SERL AND Y.NAME_NO = A.NAME_NO WHERE "
        + knitted.arg("A") + " AND " + countingAlloc("A", d)
        // their day orders up to the day
        + " UNION ALL SELECT O.COM_CODE, O.PO_NO, " + line({"", "", "", "", "", "COALESCE(O.ORDER_KG, 0)", "COALESCE(O.ORDER_KG, 0) * PR.P"})
        + " FROM MK_DAY_ORDER O" + byPrice + " WHERE (O.ORDER_DATE BETWEEN '0001/01/01' AND " + d + " OR O.ORDER_DATE BETWEEN '0001-01-01' AND "
        + dd + ") AND COALESCE(O.SMP_NO, '') = ''"
        // left to produce
        + " UNION ALL SELECT W.COM_CODE, W.PO_NO, " + line({"", "", "", "", "", "", "", "W.LEFT_KG", "W.LEFT_KG * W.P"}) + " FROM (SELECT V.*, CASE WHEN V.OK - V.MADE > 0 "
          "THEN V.OK - V.MADE ELSE 0 END AS LEFT_KG FROM (SELECT W.COM_CODE, W.PO_NO, W.WS_SERL, " + ordered + " AS OK, " + produced + " AS MADE, "
        + sheetPrice("W", d) + " AS P FROM (SELECT DISTINCT O.COM_CODE, O.PO_NO, O.WS_SERL FROM MK_DAY_ORDER O WHERE " + onDay + ") W) V) W"
        // the day's rolls
        + " UNION ALL SELECT O.COM_CODE, O.PO_NO, " + line({"", "", "", "", "", "", "", "", "", "M.BAD_KG", "M.BAD_KG * PR.P", "", "M.WEIGHT", "", "M.WEIGHT * PR.P"})
        + " FROM MK_DAY_ORDER O" + byPrice + " JOIN MK_DAYMAKE_MAIN M ON M.JOB_DATE = " + d + " AND M.MACH_CODE = O.MACH_CODE AND M.ORD_SERL = O.ORD_SERL "
          "AND M.DAY_GUBUN = O.DAY_GUBUN WHERE " + onDay
        // the stock
        + " UNION ALL SELECT S.COM_CODE, S.PO_NO, " + line({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "S.BK", "S.IK", "S.RK", "S.PK", "S.SK"})
        + " FROM (" + stockByHand(day) + ") S";
    // The make loss is weighted by kg and yarn share. Yarns at 60 with loss 2 and 40 with loss 3
    // give 240 over 100, or 2.4. With 300 kg of that and 100 kg at loss 4, the result is (72,000 +
    // 40,000) / 40,000 = 2.8. The CASE avoids dividing by 0, and the factor 1.0 keeps the division
    // from being done in integers.
    QStringList columns{"SUM(L.F0)|0", "SUM(L.F1)|2", "SUM(L.F2)|2", "CASE WHEN SUM(L.F4) = 0 THEN 0 ELSE 1.0 * SUM(L.F3) / SUM(L.F4) END|2"};
    for (int i = 5; i <= 10; ++i) columns << QStringLiteral("SUM(L.F%1)|2").arg(i);
    // The pairs are target, rolls made and their difference, first in kg and then in value, which
    // is why F11 and F12 come before F13 and F14.
    columns << "SUM(L.F11)|2" << "SUM(L.F12)|2" << "SUM(L.F11 - L.F12)|2" << "SUM(L.F13)|2" << "SUM(L.F14)|2" << "SUM(L.F13 - L.F14)|2";
    for (int i = 15; i <= 19; ++i) columns << QStringLiteral("SUM(L.F%1)|2").arg(i);
    columns << "SUM(L.F15 + L.F16 + L.F17 - L.F18 - L.F19)|2";
    return perCustomer(lines, columns);
}

void BM_DailyProductionSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    const QString exec = QStringLiteral("EXEC RPT_MAKE '%1', '1',  '3', '1', ''").arg(day);
    fnSideBySide(
        state, [&] { return withoutSortKeys(fnSideQuery(db, exec)); }, [&] { return fnSideQuery(db, productionByHand(day)); }, false);
}
BENCHMARK(BM_DailyProductionSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// RPT_SUBUL by hand, per customer: each customer's settlement month of the day by its closing
// terms (the periods of the terms the volume holds written out as constants; the month before
// carried on to the day while it is not settled), the month before's month-end, the moves of the period to the day before and of the day, and the shipped fabric's
// yarn per order round and yarn rounded as the month run rounds it, to the day less to the day
// before.
QString yarnBalancesByHand(const QString& day)
{
    const QDate d = QDate::fromString(day, QStringLiteral("yyyy/MM/dd"));
    const auto text = [](const QDate& x) { return "'" + x.toString(QStringLiteral("yyyy/MM/dd")) + "'"; };
    // PF, PT, M (the month), PM (the month before), the months of PF and D; for a customer whose
    // month before the day's is not settled yet and the one before that is, that month carried on
    // to the day (`back` 1)
    const auto period = [&](const data::ClosingTerms& t, int back) {
        // `back` moves the closing date by whole months and the period is then worked out again
        // for that month, so a period's length follows the terms and is not copied from the
        // current one.
        const QDate closing = data::fnSettlementClosingDate(d, t).addMonths(-back);
        const data::SettlementPeriod p = data::fnSettlementPeriod(closing.year(), closing.month(), t);
        return QStringList{text(p.from), text(p.to), "'" + closing.toString("yyyy/MM") + "'", "'" + closing.addMonths(-1).toString("yyyy/MM") + "'",
                           "'" + p.from.toString("yyyy/MM") + "'", "'" + d.toString("yyyy/MM") + "'"};
    };
    // A month counts as settled for a customer once MK_MONTH_YARN holds any row of it. The text
    // refers to C.CODE, so it works only inside the query that builds P.
    const auto settled = [](const QString& month) {
        return "EXISTS (SELECT 1 FROM MK_MONTH_YARN Z WHERE Z.COM_CODE = C.CODE AND Z.YYYYMM = " + month + ")";
    };
    // For a day in the March settlement month, now[3] is February and before[3] is January. If
    // February has no month-end but January has, February's period is taken with January's
    // month-end as the opening. In every other case, also when neither is settled, the March
    // period is used. The test is the same for each of the six values, so they all come from one
    // period.
    const auto pick = [&](const data::ClosingTerms& t, int i) {
        const QStringList now = period(t, 0), before = period(t, 1);
        return "CASE WHEN NOT " + settled(now[3]) + " AND " + settled(before[3]) + " THEN " + before[i] + " ELSE " + now[i] + " END";
    };
    const QStringList names{"PF", "PT", "M", "PM", "PFM", "PTM"};
    QStringList cols;
    for (int i = 0; i < names.size(); ++i) {
        QString c = "CASE";
        // The closing day of 1 to 31 picks a constant worked out here, so the SQL itself does no
        // calendar arithmetic. The ELSE serves customers with MAGAM_FGU 1, and also those without
        // terms or with a day outside 1 to 31.
        for (int fd = 1; fd <= 31; ++fd)
            c += QStringLiteral(" WHEN COALESCE(T.MAGAM_FGU, '0') <> '1' AND T.MAGAM_FD = %1 THEN %2").arg(fd).arg(pick({"0", fd}, i));
        cols << c + " ELSE " + pick({"1", 1}, i) + " END AS " + names[i];
    }
    // the earliest first day of them all, so that the dates' indexes narrow the reads
    QDate earliest = d;
    // Zero stands for the MAGAM_FGU 1 terms. Going one month back covers the carried-on periods,
    // which start earlier than the current ones. The bound only narrows the reads; each customer's
    // own start P.PF is still tested afterwards.
    for (int fd = 0; fd <= 31; ++fd) {
        const data::ClosingTerms t{fd == 0 ? "1" : "0", std::max(fd, 1)};
        const QDate closing = data::fnSettlementClosingDate(d, t).addMonths(-1);
        earliest = std::min(earliest, data::fnSettlementPeriod(closing.year(), closing.month(), t).from);
    }
    const QString lo = text(earliest);
    // A derived table with its alias P included, pasted into each source that needs a period. It
    // has one row per partner as long as TSL151 holds one per customer; a second would double that
    // customer's moves.
    const QString p = "(SELECT C.CODE AS COM_CODE, " + cols.join(", ") + " FROM TSL15 C LEFT JOIN TSL151 T ON T.CUST_CODE = C.CODE) P";
    const QString dd = text(d), db = text(d.addDays(-1));
    // U: the moves, each as it changes the balance (E) and as the day's column shows it (K the column)
    const QString moves =
        "SELECT M.COM_CODE, M.PO_NO, M.IPHA_DATE AS DT, D.YARN_KG AS E, D.YARN_KG AS V, 1 AS K FROM MK_YARN_IPHA D JOIN MK_YARN_IPHA_MAIN M "
        "ON M.IPHA_NO = D.IPHA_NO AND M.IPHA_DATE = D.IPHA_DATE WHERE M.IPHA_DATE >= " + lo + " AND M.IPHA_DATE <= " + dd
        + " UNION ALL SELECT M.COM_CODE, M.PO_NO, M.BANSONG_DATE, -ABS(D.YARN_KG), ABS(D.YARN_KG), 2 FROM MK_BANSONG_SUB D JOIN MK_BANSONG M "
        "ON M.PAPER_NO = D.PAPER_NO AND M.BANSONG_DATE = D.BANSONG_DATE WHERE M.BANSONG_DATE >= " + lo + " AND M.BANSONG_DATE <= " + dd
        + " UNION ALL SELECT COM_CODE, PO_NO, IPHA_DATE, -ABS(SHORTAGE_KG), ABS(SHORTAGE_KG), 2 FROM MK_YARN_SHORT WHERE IPHA_DATE >= " + lo
        + " AND IPHA_DATE <= " + dd
        + " UNION ALL SELECT S.COM_CODE, S.PO_NO, H.CHULHA_DATE, -S.YARN_KG, S.YARN_KG, 4 FROM MK_SMP_JUNG S JOIN MK_CHULHA_MAIN H "
        "ON H.CHUL_YYMM = S.CHUL_YYMM AND H.BOOK_NO = S.BOOK_NO AND H.PAPER_NO = S.PAPER_NO JOIN " + p
        + " ON P.COM_CODE = S.COM_CODE WHERE S.CHUL_YYMM >= P.PFM AND S.CHUL_YYMM <= P.PTM AND H.CHULHA_DATE >= " + lo
        + " UNION ALL SELECT COM_CODE, PO_NO, STD_DATE, -YARN_KG, YARN_KG, 5 FROM MK_HS_YARN_SUB WHERE STD_DATE >= " + lo + " AND STD_DATE <= " + dd
        + " UNION ALL SELECT W.COM_CODE, W.PO_NO, P.PT, -W.LOSS_KG, W.LOSS_KG, 5 FROM MK_MONTH_CONSUME W JOIN " + p
        + " ON P.COM_CODE = W.COM_CODE WHERE W.YYYYMM = P.M AND W.WS_SERL = 0 AND W.STEP = 0";
    // In the moves above, E is signed for the balance and V is the positive figure for the day's
    // column. The month's loss is dated at the period's end P.PT, so it enters only once the day
    // has reached that date, and for a period carried on it lies before the day and belongs to the
    // opening.
    const auto when = [](const QString& c, const QString& e) { return "CASE WHEN " + c + " THEN " + e + " ELSE 0 END"; };
    const QString kg = fabric::fnSignedLineKg("L");
    // U1 is the yarn in the fabric shipped from the period's start to the day, U0 the same to the
    // day before. Pattern rows are summed per yarn before the join, so a yarn used in two places
    // of one pattern does not double the lot's weight. Each amount is rounded per round and yarn,
    // before the loss is applied.
    const QString rounds =
        "SELECT L.COM_CODE, L.PO_NO, ROUND(SUM(" + when("L.CHULHA_DATE <= " + dd, kg + " * S.RATE * 0.01") + "), 2) AS U1, ROUND(SUM("
        + when("L.CHULHA_DATE <= " + db, kg + " * S.RATE * 0.01") + "), 2) AS U0, COALESCE(MAX(Y.LOSS_RATIO), 0) AS R FROM MK_CHULHA_LOT L JOIN " + p
        + " ON P.COM_CODE = L.COM_CODE JOIN (SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, SUM(YARN_CODE_RATE) AS RATE FROM MK_WS_PATTERN_SUB "
          "GROUP BY PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) S ON S.PO_NO = L.PO_NO AND S.COM_CODE = L.COM_CODE "
          "AND S.WS_SERL = COALESCE(L.WS_SERL, 0) AND S.NAME_NO = COALESCE(L.NAME_NO, 0) LEFT JOIN MK_YARN Y ON Y.PO_NO = S.PO_NO "
          "AND Y.COM_CODE = S.COM_CODE AND Y.WS_SERL = S.WS_SERL AND Y.YARN_CODE = S.YARN_CODE WHERE L.CHULHA_DATE >= " + lo + " AND L.CHULHA_DATE >= P.PF AND L.CHULHA_DATE <= "
        + dd + " GROUP BY L.COM_CODE, L.PO_NO, COALESCE(L.WS_SERL, 0), COALESCE(L.STEP, 0), S.YARN_CODE";
    // The loss is taken from the already rounded yarn and rounded again, and the day's loss is the
    // difference of the two. At a ratio of 1.5, U1 of 10.33 gives 0.15 and U0 of 5.17 gives 0.08,
    // so the day shows 0.07; 1.5 percent of the day's own 5.16 would have rounded to 0.08. This
    // way the daily figures add up to the period's.
    const QString l1 = "ROUND(R.U1 * R.R * 0.01, 2)", l0 = "ROUND(R.U0 * R.R * 0.01, 2)";
    // rows of F0 전일 .. F7 재고
    const QString lines =
        "SELECT Y.COM_CODE, Y.PO_NO, Y.WOLMAL_KG AS F0, 0 AS F1, 0 AS F2, 0 AS F3, 0 AS F4, 0 AS F5, 0 AS F6, Y.WOLMAL_KG AS F7 FROM MK_MONTH_YARN Y JOIN "
        + p + " ON P.COM_CODE = Y.COM_CODE WHERE Y.YYYYMM = P.PM"
        " UNION ALL SELECT U.COM_CODE, U.PO_NO, " + when("U.DT <= " + db, "U.E") + ", " + when("U.DT = " + dd + " AND U.K = 1", "U.V") + ", "
        + when("U.DT = " + dd + " AND U.K = 2", "U.V") + ", 0, " + when("U.DT = " + dd + " AND U.K = 4", "U.V") + ", "
        + when("U.DT = " + dd + " AND U.K = 5", "U.V") + ", 0, U.E FROM (" + moves + ") U JOIN " + p
        + " ON P.COM_CODE = U.COM_CODE WHERE U.DT >= P.PF AND U.DT <= " + dd
        + " UNION ALL SELECT R.COM_CODE, R.PO_NO, -R.U0 - " + l0 + ", 0, 0, " + l1 + " - " + l0 + ", 0, 0, R.U1 - R.U0, -R.U1 - " + l1 + " FROM ("
        + rounds + ") R";
    QStringList sums, any;
    // Before rounding, F7 equals F0 plus F1 less F2 to F6, as each source puts its amount into the
    // balance and into one column with matching signs. A change to a sign or slot above has to
    // keep this. The customer test again uses four decimals where two are shown.
    for (int i = 0; i < 8; ++i) {
        sums << QStringLiteral("ROUND(SUM(L.F%1), 2)").arg(i);
        any << QStringLiteral("ROUND(SUM(L.F%1), 4) <> 0").arg(i);
    }
    const QString from = " FROM (" + lines + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO ";
    return "SELECT COALESCE(C.SNAME, ''), " + sums.join(", ") + from + "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE GROUP BY L.COM_CODE, C.SNAME HAVING "
        + any.join(" OR ") + " UNION ALL SELECT '합  계', " + sums.join(", ") + from;
}

void BM_DailyYarnBalancesSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    const QString exec = QStringLiteral("EXEC RPT_SUBUL '%1', '1',  '3', '1', ''").arg(day);
    fnSideBySide(
        state, [&] { return withoutSortKeys(fnSideQuery(db, exec)); }, [&] { return fnSideQuery(db, yarnBalancesByHand(day)); }, false);
}
BENCHMARK(BM_DailyYarnBalancesSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// RPT_YARN by hand, per customer: per style and yarn the rounds' allocations at the day times the
// yarn's share (and its loss ratio), the receipts less the supplier returns, the allocation log
// times the share and LOSS_MAKE, the issues less the floor returns, and the book stock of the day
// before and of the day (the yarn area's statement of a past date, its plain driver: no shorter
// way to a past box stock exists); the missing yarn not below 0 per style and yarn.
QString materialsByHand(const QString& day, const QString& before)
{
    const QString d = "'" + day + "'", b = "'" + before + "'";
    const auto when = [](const QString& c, const QString& e) { return "CASE WHEN " + c + " THEN " + e + " ELSE 0 END"; };
    // one source's row: its figures at their slots, 0 at the others
    const auto row = [&](const QString& keys, const std::map<int, QString>& at) {
        // Builds the eleven columns B0 to B10 in fixed order from a map, so a source names just
        // the slots it fills and the branches of the union stay aligned.
        QString out = "SELECT " + keys;
        for (int i = 0; i <= 10; ++i) out += ", " + (at.count(i) ? at.at(i) : QStringLiteral("0")) + QStringLiteral(" AS B%1").arg(i);
        return out;
    };
    // The status half of countingAlloc, fixed to alias A. It is evaluated at the report day, so a
    // round cancelled later still counts. The order date is tested separately by the allocation
    // branch.
    const QString notCancelled = "COALESCE(DBO.FN_STATUS_CHK1(A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, " + d + "), '') <> 'C'";
    // An allocation of 1,000 kg with a share of 60 and a loss ratio of 5 puts 600 into B0 and 630
    // into B1. Receipts and supplier returns both go to B2 with opposite signs, and their day's
    // amounts separately to B7 and B8; issues and floor returns are netted in B5 and B9. In the
    // log branch the pattern is a left join, and a missing share counts as 100. B6 and B10 are the
    // book stock of the day before and of the day.
    const QString lines =
        row("A.COM_CODE, A.PO_NO, P.YARN_CODE",
            {{0, "COALESCE(A.ALLOC_KG, 0) * COALESCE(P.YARN_CODE_RATE, 0) * 0.01"},
             {1, "COALESCE(A.ALLOC_KG, 0) * COALESCE(P.YARN_CODE_RATE, 0) * 0.01 * (1 + COALESCE(Y.LOSS_RATIO, 0) * 0.01)"}})
        + " FROM MK_WS_STYLE_SUB A JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP "
          "JOIN MK_WS_PATTERN_SUB P ON P.PO_NO = A.PO_NO AND P.COM_CODE = A.COM_CODE AND P.WS_SERL = A.WS_SERL AND P.NAME_NO = A.NAME_NO "
          "LEFT JOIN MK_YARN Y ON Y.PO_NO = A.PO_NO AND Y.COM_CODE = A.COM_CODE AND Y.WS_SERL = A.WS_SERL AND Y.YARN_CODE = P.YARN_CODE "
          "WHERE R.ORDER_DATE <= " + d + " AND " + notCancelled
        + " UNION ALL " + row("M.COM_CODE, M.PO_NO, L.YARN_CODE", {{2, "L.YARN_KG"}, {7, when("M.IPHA_DATE = " + d, "L.YARN_KG")}})
        + " FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO AND M.IPHA_DATE = L.IPHA_DATE WHERE M.IPHA_DATE <= " + d
        + " UNION ALL " + row("M.COM_CODE, M.PO_NO, L.YARN_CODE", {{2, "-L.YARN_KG"}, {8, when("M.BANSONG_DATE = " + d, "L.YARN_KG")}})
        + " FROM MK_BANSONG_SUB L JOIN MK_BANSONG M ON M.PAPER_NO = L.PAPER_NO AND M.BANSONG_DATE = L.BANSONG_DATE WHERE M.BANSONG_DATE <= " + d
        + " UNION ALL "
        + row("A.COM_CODE, A.PO_NO, P.YARN_CODE",
              {{4, "A.DIFF_YARN * COALESCE(P.YARN_CODE_RATE, 100) * 0.01 * (COALESCE(Y.LOSS_MAKE, 0) * 0.01 + 1)"}})
        + " FROM MK_WS_CHANGE_SUB A LEFT JOIN MK_WS_PATTERN_SUB P ON P.COM_CODE = A.COM_CODE AND P.PO_NO = A.PO_NO AND P.WS_SERL = A.WS_SERL "
          "AND P.NAME_NO = A.NAME_NO LEFT JOIN MK_YARN Y ON Y.COM_CODE = P.COM_CODE AND Y.PO_NO = P.PO_NO AND Y.WS_SERL = P.WS_SERL "
          "AND Y.YARN_CODE = P.YARN_CODE JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL "
          "AND R.STEP = A.STEP WHERE COALESCE(A.SUBCON_COM, '0001') = '0001' AND A.CHANGE_DATE <= " + d + " AND " + notCancelled
        + " UNION ALL " + row("A.COM_CODE, A.PO_NO, L.YARN_CODE", {{5, "COALESCE(L.WEIGHT, 0)"}, {9, when("A.OUT_DATE = " + d, "COALESCE(L.WEIGHT, 0)")}})
        + " FROM MK_YI_CONTENT L JOIN MK_INPUT_PAPER A ON A.PAPER_NO = L.PAPER_NO AND A.OUT_DATE = L.OUT_DATE WHERE A.OUT_DATE <= " + d
        + " UNION ALL " + row("A.COM_CODE, A.PO_NO, L.YARN_CODE", {{5, "-COALESCE(L.YARN_KG, 0)"}, {9, when("A.IPGO_DATE = " + d, "-COALESCE(L.YARN_KG, 0)")}})
        + " FROM MK_JANSA_CONTENT L JOIN MK_JANSA A ON A.PAPER_NO = L.PAPER_NO AND A.IPGO_DATE = L.IPGO_DATE WHERE A.IPGO_DATE <= " + d
        + " UNION ALL " + row("K.COM_CODE, K.PO_NO, K.YARN_CODE", {{6, "K.YARN_KG"}}) + " FROM ("
        + yarn::fnStockAsOfSql(before, yarn::StockDriver::Balances) + ") K"
        + " UNION ALL " + row("K.COM_CODE, K.PO_NO, K.YARN_CODE", {{10, "K.YARN_KG"}}) + " FROM (" + yarn::fnStockAsOfSql(day, yarn::StockDriver::Balances)
        + ") K";
    // B3, the missing yarn, is set here because it has to be cut at 0 per style and yarn, before
    // customers are summed. If one yarn needs 630 and has 700, and another needs 420 and has 400,
    // 20 is missing; on the customer's sums, 1,050 against 1,100, nothing would seem to be.
    QString perYarn = "SELECT S.COM_CODE, S.PO_NO";
    for (int i = 0; i <= 10; ++i)
        perYarn += i == 3 ? QStringLiteral(", CASE WHEN SUM(S.B1) - SUM(S.B2) > 0 THEN SUM(S.B1) - SUM(S.B2) ELSE 0 END AS B3")
                          : QStringLiteral(", SUM(S.B%1) AS B%1").arg(i);
    perYarn += " FROM (" + lines + ") S GROUP BY S.COM_CODE, S.PO_NO, S.YARN_CODE";
    // the groups' sums to four decimals, as the report sums them, and their total
    QString sums;
    QStringList any;
    // Every slot takes part in the test, so a customer is dropped only when all eleven sums round
    // to 0 at four decimals.
    for (int i = 0; i <= 10; ++i) {
        sums += QStringLiteral(", ROUND(SUM(L.B%1), 4) AS B%1").arg(i);
        any << QStringLiteral("ROUND(SUM(L.B%1), 4) <> 0").arg(i);
    }
    const QString groups = "SELECT L.COM_CODE" + sums + " FROM (" + perYarn
        + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO GROUP BY L.COM_CODE HAVING " + any.join(" OR ");
    // The same list serves both kinds of row: plain columns of G for a customer, sums over G for
    // the total. Here the total therefore adds the customers' four-decimal sums and does not
    // return to the lines, as the other hand-written queries do.
    const auto figures = [](bool total) {
        const auto v = [&](int i) { return (total ? QStringLiteral("SUM(G.B%1)") : QStringLiteral("G.B%1")).arg(i); };
        const auto r2 = [](const QString& e) { return "ROUND(" + e + ", 2)"; };
        // The loss in percent of the net need B0: 630 against 600 gives 5.00. For the total it is
        // worked out from the summed figures and not by adding percentages: 630 for 600 and 440
        // for 400 give 7.00. Without a need it is 0, which also avoids the division.
        const auto pct = [&](int of) { return "CASE WHEN " + v(0) + " = 0 THEN 0 ELSE ROUND((" + v(of) + " - " + v(0) + ") * 100 / " + v(0) + ", 2) END"; };
        // The long term near the end is the opening stock plus receipts, less returns, issues and
        // the closing stock. It is 0 when these moves explain the change: 500 + 100 - 20 - 80 -
        // 490 leaves 10 unexplained.
        return r2(v(0)) + ", " + pct(1) + ", " + r2(v(1)) + ", " + r2(v(2)) + ", " + r2(v(3)) + ", " + pct(4) + ", " + r2(v(4)) + ", " + r2(v(5))
            + ", " + r2(v(4) + " - " + v(5)) + ", " + r2(v(6)) + ", " + r2(v(7)) + ", " + r2(v(8)) + ", "
            + r2(v(6) + " + " + v(7) + " - " + v(8) + " - " + v(9) + " - " + v(10)) + ", " + r2(v(9)) + ", " + r2(v(10));
    };
    // G is read by both halves, so the customer rows and the total come from the same sums. The
    // names are joined after the grouping, and a customer without a partner row shows an empty
    // one.
    return "WITH G AS (" + groups + ") SELECT COALESCE(C.SNAME, ''), " + figures(false) + " FROM G LEFT JOIN TSL15 C ON C.CODE = G.COM_CODE"
        + " UNION ALL SELECT '합  계', " + figures(true) + " FROM G";
}

void BM_DailyMaterialsSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    // The day before is needed for the opening book stock; the hand-written query takes it as an
    // argument, while the procedure is given the day alone.
    const QString before = QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
    const QString exec = QStringLiteral("EXEC RPT_YARN '%1', '1',  '3', '1', ''").arg(day);
    fnSideBySide(
        state, [&] { return withoutSortKeys(fnSideQuery(db, exec)); }, [&] { return fnSideQuery(db, materialsByHand(day, before)); }, false);
}
BENCHMARK(BM_DailyMaterialsSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace daily_report_bench
