// The summary panel's daily order intake and fabric shipped on the volume: KNTQ08_ORDER_DAY of the
// busiest receiving day and KNTQ08_FABRIC_DAY "S" of the busiest shipping day, each beside a plain
// SELECT of the same rows written by hand (side_by_side.h, target 1.5), and
// KNTQ08C4_2_ALL_6 (the intake by order, every customer style by style) of that day and
// KNTQ08C4_7_6 (the fabric shipped, every customer style by style) of the busiest shipping day
// read, laid out and written as PDF (target 3 s each); KNTQ08_DEPOSIT_DAY of the busiest deposit day
// and KNTQ08_BILLING_DAY of the latest billed month's last day beside plain SQL (target 1.5), and
// KNTQ08C4_26_NEW_6 of that day as PDF (target 5 s); KNTQ08_FABRIC_DAY "D" of the month with the
// most inspections beside a plain SELECT, and the invoice panel's month reports of the fabric
// defects and returns (KNTQ08C5_ALL_NEW_1_MON) and shipments and returns (KNTQ08A2_ALL_NEW_1_MON)
// to PDF (target 3 s each); the invoice panel's yarn kinds and files (below). KNT_BENCH_VOLUME_DB
// names the database,
// else a few days of the generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/server_settings.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace summary_day_bench {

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
// The month to its last inspection of the month with the most inspections.
const std::pair<QString, QString>& inspectionMonth()
{
    static const std::pair<QString, QString> month = [] {
        const QString ym = busiest("SELECT TOP 1 SUBSTRING(CHECK_DATE, 1, 7) FROM MK_CHECK GROUP BY SUBSTRING(CHECK_DATE, 1, 7) ORDER BY COUNT(*) DESC");
        return std::pair{ym + QStringLiteral("/01"), ym + QStringLiteral("/31")};
    }();
    return month;
}
const QString& shippingDay()
{
    static const QString day = busiest("SELECT TOP 1 CHULHA_DATE FROM MK_CHULHA_LOT GROUP BY CHULHA_DATE ORDER BY COUNT(*) DESC, CHULHA_DATE");
    return day;
}

// The organisation, sales team and item class of rows X (COM_CODE, PO_NO, WS_SERL a number), as a
// plain statement joins them, and their columns.
const QString kByHandScopeJoins = QStringLiteral(
    " LEFT JOIN TSL15 CU ON CU.CODE = X.COM_CODE LEFT JOIN MK_JSTYLE J ON J.COM_CODE = X.COM_CODE AND J.PO_NO = X.PO_NO"
    " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = J.COM_CODE AND D1.DEPT_CODE = J.DEPT_CODE"
    " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = J.COM_CODE AND D2.DEPT_CODE = J.DEPT_CODE AND D2.PART_CODE = J.PART_CODE"
    " LEFT JOIN TSL157 D3 ON D3.CUST_CODE = J.COM_CODE AND D3.DEPT_CODE = J.DEPT_CODE AND D3.PART_CODE = J.PART_CODE AND D3.TEAM_CODE = J.TEAM_CODE"
    " LEFT JOIN MK_DIVISION W ON W.BUY_CODE = J.BUY_CODE AND W.DIV_CODE = J.DIV_CODE"
    " LEFT JOIN TCFUSER U ON U.EMP_CODE = COALESCE(J.EMP_CODE, W.EMP_CODE) LEFT JOIN THU02 TM ON TM.TEAM_CODE = U.TEAM_CODE"
    " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = X.PO_NO AND WS.COM_CODE = X.COM_CODE AND WS.WS_SERL = X.WS_SERL"
    " LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = WS.TG_CODE");
const QString kByHandScopeColumns = QStringLiteral(
    "ISNULL(CU.SNAME, '') AS SNAME, ISNULL(J.DEPT_CODE, '') AS DEPT_CODE, ISNULL(D1.DEPT_NAME, '') AS DEPT_NAME, ISNULL(J.PART_CODE, '') AS PART_CODE,"
    " ISNULL(D2.PART_NAME, '') AS PART_NAME, ISNULL(J.TEAM_CODE, '') AS TEAM_CODE, ISNULL(D3.TEAM_NAME, '') AS TEAM_NAME,"
    " ISNULL(U.TEAM_CODE, '') AS SALE_TEAM, ISNULL(TM.TEAM_NAME, '') AS SALE_TEAM_NAME, ISNULL(WS.TG_CODE, '') AS TG_CODE,"
    " ISNULL(TG.TG_NAME, '') AS TG_NAME, ISNULL(J.STYLE_NO, '') AS STYLE_NO");
const QString kByHandScopeGroup = QStringLiteral(
    "CU.SNAME, J.DEPT_CODE, D1.DEPT_NAME, J.PART_CODE, D2.PART_NAME, J.TEAM_CODE, D3.TEAM_NAME, U.TEAM_CODE, TM.TEAM_NAME, WS.TG_CODE, TG.TG_NAME,"
    " J.STYLE_NO");
const QStringList kScopeCompared = {"SNAME", "DEPT_NAME", "PART_NAME", "TEAM_NAME", "SALE_TEAM_NAME", "TG_NAME", "STYLE_NO"};

// The dollar rates of the six bases on or before the day, read once as a program would before
// its statement: VND, VND_1 .. VND_5.
const QStringList kRateColumns = {"VND", "VND_1", "VND_2", "VND_3", "VND_4", "VND_5"};
std::vector<db::Value> basisRates(db::DbSession& db, const std::string& day)
{
    QString sql;
    for (const QString& c : kRateColumns)
        sql += (sql.isEmpty() ? QStringLiteral("SELECT ") : QStringLiteral(", "))
            + QStringLiteral("(SELECT TOP 1 %1 FROM EX_RATE WHERE STD_DATE <= ? AND %1 > 0 ORDER BY STD_DATE DESC) AS %1").arg(c);
    std::vector<db::Value> out(kRateColumns.size());
    if (db.OpenResult(sql, std::vector<db::Value>(kRateColumns.size(), day)) && !db.EOF())
        for (int i = 0; i < kRateColumns.size(); ++i)
            if (!db.GData(i).isEmpty()) out[i] = db.GData(i).toDouble();
    db.MClose();
    return out;
}

// Rows Q (kilograms `kg`, UNIT_PRICE, VND_PRICE, COM_CODE) with their dollars and dong as plain SQL
// forms them: the dollars rounded to cents, the dong by the dong price or the dollars at the rate of
// the customer's basis (the six rates bound after the rows' own values).
QString byHandWithAmounts(const QString& rows, const QString& kg, const QString& orderBy)
{
    QString rate = QStringLiteral("CASE RTRIM(B.EX_RATE)");
    for (int i = 1; i < kRateColumns.size(); ++i) rate += QStringLiteral(" WHEN '%1' THEN RT.%2").arg(i + 4).arg(kRateColumns[i]);
    rate += QStringLiteral(" ELSE RT.VND END");
    QString rates;
    for (const QString& c : kRateColumns) rates += (rates.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("CAST(? AS FLOAT) AS ") + c;
    const QString usd = QStringLiteral("ROUND(Q.%1 * Q.UNIT_PRICE, 2)").arg(kg);
    return QStringLiteral("SELECT Q.*, CASE WHEN Q.UNIT_PRICE > 0 OR Q.VND_PRICE > 0 THEN ") + usd
        + QStringLiteral(" ELSE 0 END AS USD_AMT, CASE WHEN Q.VND_PRICE > 0 THEN ROUND(Q.%1 * Q.VND_PRICE, 0) WHEN Q.UNIT_PRICE > 0 THEN ROUND(").arg(kg)
        + usd + QStringLiteral(" * ") + rate + QStringLiteral(", 0) ELSE 0 END AS VND_AMT FROM (") + rows
        + QStringLiteral(") Q LEFT JOIN TSL151 B ON B.CUST_CODE = Q.COM_CODE CROSS JOIN (SELECT ") + rates + QStringLiteral(") RT") + orderBy;
}

// The plain way: the rates read, then the statement with them, timed together.
SideRound byHandPricedRows(db::DbSession& db, const QString& sql, std::vector<db::Value> params, const std::string& day,
                           const QStringList& compared)
{
    QElapsedTimer t;
    t.start();
    const std::vector<db::Value> rates = basisRates(db, day);
    const double ratesMs = double(t.nsecsElapsed()) / 1e6;
    params.insert(params.end(), rates.begin(), rates.end());
    SideRound out = fnSideQuery(db, sql, params, compared);
    out.ms += ratesMs;
    return out;
}

void BM_OrderDaySourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const std::string day = receivingDay().toStdString();
    const QString combos = QStringLiteral(" JOIN MK_WS_STYLE_SUB A ON A.PO_NO = S.PO_NO AND A.COM_CODE = S.COM_CODE AND A.WS_SERL = S.WS_SERL"
                                          " AND A.STEP = S.STEP AND A.NAME_NO = S.NAME_NO");
    const QString log = QStringLiteral(" FROM MK_WS_CHANGE C JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE"
                                       " AND R.WS_SERL = C.WS_SERL AND R.STEP = C.STEP WHERE C.CHANGE_DATE >= ? AND C.CHANGE_DATE <= ?");
    const QString byHand =
        QStringLiteral("SELECT X.KIND, X.MOVE_DATE, X.COM_CODE, X.PO_NO, X.WS_SERL, X.NAME_NO, X.STEP, SUM(X.KG) AS ORDER_KG, ")
        + kByHandScopeColumns + QStringLiteral(", ISNULL(P.UNIT_PRICE, 0) AS UNIT_PRICE, ISNULL(P.VND_PRICE, 0) AS VND_PRICE, ISNULL(P.DELI_DATE, '') AS DELI_DATE FROM ("
                       "SELECT '1' AS KIND, R.ORDER_DATE AS MOVE_DATE, A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ISNULL(A.ALLOC_KG, 0) AS KG"
                       " FROM MK_WS_STYLE R JOIN MK_WS_STYLE_SUB A ON A.PO_NO = R.PO_NO AND A.COM_CODE = R.COM_CODE AND A.WS_SERL = R.WS_SERL"
                       " AND A.STEP = R.STEP WHERE R.ORDER_DATE >= ? AND R.ORDER_DATE <= ?"
                       " UNION ALL SELECT '2', S.STAT_DATE, A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ISNULL(A.ALLOC_KG, 0)"
                       " FROM MK_WS_STYLE_STAT S")
        + combos + QStringLiteral(" WHERE S.STATUS = 'N' AND S.STAT_DATE >= ? AND S.STAT_DATE <= ?")
        + QStringLiteral(" UNION ALL SELECT '3', C.CHANGE_DATE, C.COM_CODE, C.PO_NO, C.WS_SERL, 0, C.STEP, C.DIFF_YARN") + log
        + QStringLiteral(" AND C.DIFF_YARN > 0 AND R.ORDER_DATE < C.CHANGE_DATE"
                         " UNION ALL SELECT '4', S.STAT_DATE, A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ISNULL(A.ALLOC_KG, 0)"
                         " FROM MK_WS_STYLE_STAT S")
        + combos + QStringLiteral(" WHERE S.STATUS = 'C' AND S.STAT_DATE >= ? AND S.STAT_DATE <= ?")
        + QStringLiteral(" UNION ALL SELECT '4', C.CHANGE_DATE, C.COM_CODE, C.PO_NO, C.WS_SERL, 0, C.STEP, -C.DIFF_YARN") + log
        + QStringLiteral(" AND C.DIFF_YARN < 0) X") + kByHandScopeJoins
        + QStringLiteral(" LEFT JOIN MK_WS_STYLE P ON P.PO_NO = X.PO_NO AND P.COM_CODE = X.COM_CODE AND P.WS_SERL = X.WS_SERL AND P.STEP = X.STEP"
                         " GROUP BY X.KIND, X.MOVE_DATE, X.COM_CODE, X.PO_NO, X.WS_SERL, X.NAME_NO, X.STEP, ")
        + kByHandScopeGroup
        + QStringLiteral(", P.UNIT_PRICE, P.VND_PRICE, P.DELI_DATE");
    const QString byHandPriced = byHandWithAmounts(byHand, QStringLiteral("ORDER_KG"),
                                                   QStringLiteral(" ORDER BY Q.MOVE_DATE, Q.KIND, Q.COM_CODE, Q.PO_NO, Q.WS_SERL, Q.STEP, Q.NAME_NO"));
    const QStringList compared =
        QStringList{"KIND", "MOVE_DATE", "COM_CODE", "PO_NO", "WS_SERL", "NAME_NO", "STEP", "ORDER_KG", "USD_AMT", "VND_AMT"} + kScopeCompared;
    const QString exec = QStringLiteral("EXEC KNTQ08_ORDER_DAY %1, %1, '', '', '', '', '', '', '', '', '', '', '', ''").arg(fnSqlStr(receivingDay()));
    fnSideBySide(state, [&] { return fnSideQuery(db, exec, {}, compared); },
                 [&] { return byHandPricedRows(db, byHandPriced, std::vector<db::Value>(10, day), day, compared); });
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
        QStringLiteral("SELECT X.MOVE_DATE, X.COM_CODE, X.PO_NO, X.WS_SERL, X.STEP, X.SUB_COM, X.IPT_CODE, X.CHULHA_COM, X.ROLL_CNT, X.FAB_KG, ")
        + kByHandScopeColumns
        + QStringLiteral(", ISNULL(P.UNIT_PRICE, 0) AS UNIT_PRICE, ISNULL(P.VND_PRICE, 0) AS VND_PRICE FROM (SELECT L.CHULHA_DATE AS MOVE_DATE, L.COM_CODE, L.PO_NO,"
                         " ISNULL(L.WS_SERL, 0) AS WS_SERL, ISNULL(L.STEP, 0) AS STEP, ")
        + knitter + QStringLiteral(" AS SUB_COM, ISNULL(RTRIM(L.IPT_CODE), '') AS IPT_CODE, ISNULL(RTRIM(L.CHULHA_COM), '') AS CHULHA_COM, SUM(")
        + signedRolls + QStringLiteral(") AS ROLL_CNT, SUM(") + signedKg
        + QStringLiteral(") AS FAB_KG FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE >= ? AND L.CHULHA_DATE <= ? GROUP BY L.CHULHA_DATE, L.COM_CODE, L.PO_NO, ISNULL(L.WS_SERL, 0),"
                         " ISNULL(L.STEP, 0), ")
        + knitter + QStringLiteral(", ISNULL(RTRIM(L.IPT_CODE), ''), ISNULL(RTRIM(L.CHULHA_COM), '')) X") + kByHandScopeJoins
        + QStringLiteral(" LEFT JOIN MK_WS_STYLE P ON P.PO_NO = X.PO_NO AND P.COM_CODE = X.COM_CODE AND P.WS_SERL = X.WS_SERL AND P.STEP = X.STEP");
    const QStringList compared =
        QStringList{"MOVE_DATE", "COM_CODE", "PO_NO", "WS_SERL", "STEP", "SUB_COM", "IPT_CODE", "CHULHA_COM", "ROLL_CNT", "FAB_KG", "USD_AMT", "VND_AMT"}
        + kScopeCompared;
    const QString byHandPriced = byHandWithAmounts(byHand, QStringLiteral("FAB_KG"), QString());
    const QString exec = QStringLiteral("EXEC KNTQ08_FABRIC_DAY 'S', %1, %1, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''")
                             .arg(fnSqlStr(shippingDay()));
    fnSideBySide(state, [&] { return fnSideQuery(db, exec, {}, compared); }, [&] { return byHandPricedRows(db, byHandPriced, {day, day}, day, compared); }, false);
}
BENCHMARK(BM_FabricShippedSourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

const QString& depositDay()
{
    static const QString day = busiest("SELECT TOP 1 INCOME_DATE FROM MK_INCOME_WS GROUP BY INCOME_DATE ORDER BY COUNT(*) DESC, INCOME_DATE");
    return day;
}
// The last day of the latest billed month.
const QString& billedDay()
{
    static const QString day = [] {
        const QString month = busiest("SELECT MAX(YYYYMM) FROM MK_MONTH_ASK");
        const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
        return first.isValid() ? first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy/MM/dd")) : QString();
    }();
    return day;
}

// The deposits of every kind in dong from `from` to `to`, without VAT, one row per deposit with the
// scope columns: the three ledgers by hand (six values: `from` and `to` for each ledger).
QString depositsByHand()
{
    return QStringLiteral("SELECT X.INCOME_DATE, X.YYYYMM, X.COM_CODE, X.PO_NO, X.ITEM_KIND, X.AMT AS INCOME_AMT, X.VAT AS INCOME_VAT, X.CLAIM AS CLAIM_AMT, ")
        + kByHandScopeColumns
        + QStringLiteral(" FROM (SELECT I.INCOME_DATE, I.YYYYMM, I.COM_CODE, I.PO_NO, I.WS_SERL, I.STEP, '1' AS ITEM_KIND, I.INCOME_MONEY AS AMT, "
                         "I.INCOME_TAX AS VAT, I.CLAIM_MONEY AS CLAIM FROM MK_INCOME_WS I WHERE I.INCOME_DATE >= ? AND I.INCOME_DATE <= ?"
                         " UNION ALL SELECT J.INCOME_DATE, J.YYYYMM, J.COM_CODE, J.PO_NO, J.WS_SERL, 0, '4', J.INCOME_MONEY, J.INCOME_TAX, 0"
                         " FROM MK_INCOME_JAEGO J WHERE J.INCOME_DATE >= ? AND J.INCOME_DATE <= ?"
                         " UNION ALL SELECT T.PAY_DATE, T.YYYYMM, T.COM_CODE, T.PO_NO, 0, 0, '3', ISNULL(T.PAY_AMT, 0), ISNULL(T.PAY_VAT, 0), 0"
                         " FROM MK_TRUCK_ASK T WHERE T.PAY_DATE >= ? AND T.PAY_DATE <= ? AND (ISNULL(T.PAY_AMT, 0) <> 0 OR ISNULL(T.PAY_VAT, 0) <> 0)) X")
        + kByHandScopeJoins;
}

// The day's deposits of every kind in dong, without VAT: the three ledgers by hand.
void BM_DepositDaySourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const std::string day = depositDay().toStdString();
    const QString byHand = depositsByHand() + QStringLiteral(" ORDER BY X.INCOME_DATE, X.COM_CODE, X.PO_NO, X.ITEM_KIND, X.YYYYMM, X.WS_SERL, X.STEP");
    const QStringList compared =
        QStringList{"INCOME_DATE", "YYYYMM", "COM_CODE", "PO_NO", "ITEM_KIND", "INCOME_AMT", "INCOME_VAT", "CLAIM_AMT"} + kScopeCompared;
    const QString exec = QStringLiteral("EXEC KNTQ08_DEPOSIT_DAY %1, %1, '', '', '1', '3', '', '', '', '', '', '', '', '', '', '', ''")
                             .arg(fnSqlStr(depositDay()));
    fnSideBySide(state, [&] { return fnSideQuery(db, exec, {}, compared); },
                 [&] { return fnSideQuery(db, byHand, std::vector<db::Value>(6, day), compared); });
}
BENCHMARK(BM_DepositDaySourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The billed items of `day`'s month in dong as of the day, one row per customer, style, item class
// and item with the scope columns: billed, the day's and the month's deposits, deposited and
// outstanding to the day, every ledger by hand (every deposit against a round counted: the volume
// holds knitting fees alone, no advance, which the receivables would match by the style's note).
QString billedByHand()
{
    const QString paid = QStringLiteral(
        "(SELECT ISNULL(SUM(I.%1), 0) FROM MK_INCOME_WS I WHERE I.YYYYMM = A.YYYYMM AND I.COM_CODE = A.COM_CODE AND I.PO_NO = A.PO_NO"
        " AND I.WS_SERL = A.WS_SERL AND I.STEP = A.STEP AND I.INCOME_DATE %2)");
    return
        QStringLiteral("SELECT X.COM_CODE, X.PO_NO, X.ITEM_KIND, SUM(X.ASK_KG) AS ASK_KG, SUM(X.ASK_MONEY) AS ASK_AMT, SUM(X.ASK_TAX) AS ASK_VAT, "
                       "SUM(X.DEP_DAY) AS DEP_DAY, SUM(X.DEP_MONTH) AS DEP_MONTH, SUM(X.DEP_TODATE) AS DEP_TODATE, "
                       "SUM(X.ASK_MONEY - X.DEP_TODATE - X.CLAIMED) AS OUTSTANDING, ")
        + kByHandScopeColumns + QStringLiteral(" FROM (SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, '1' AS ITEM_KIND, A.ASK_KG, A.ASK_MONEY, A.ASK_TAX, ")
        + paid.arg(QStringLiteral("INCOME_MONEY"), QStringLiteral("= ?")) + QStringLiteral(" AS DEP_DAY, ")
        + paid.arg(QStringLiteral("INCOME_MONEY"), QStringLiteral("BETWEEN ? AND ?")) + QStringLiteral(" AS DEP_MONTH, ")
        + paid.arg(QStringLiteral("INCOME_MONEY"), QStringLiteral("<= ?")) + QStringLiteral(" AS DEP_TODATE, ")
        + paid.arg(QStringLiteral("CLAIM_MONEY"), QStringLiteral("<= ?"))
        + QStringLiteral(" AS CLAIMED FROM MK_MONTH_ASK A WHERE A.YYYYMM = ?"
                         " UNION ALL SELECT T.COM_CODE, T.PO_NO, 0, '3', 0, T.ASK_AMT, T.ASK_VAT,"
                         " CASE WHEN T.PAY_DATE = ? THEN ISNULL(T.PAY_AMT, 0) ELSE 0 END,"
                         " CASE WHEN T.PAY_DATE BETWEEN ? AND ? THEN ISNULL(T.PAY_AMT, 0) ELSE 0 END,"
                         " CASE WHEN T.PAY_DATE <= ? THEN ISNULL(T.PAY_AMT, 0) ELSE 0 END, 0 FROM MK_TRUCK_ASK T WHERE T.YYYYMM = ?"
                         " UNION ALL SELECT K.COM_CODE, K.PO_NO, K.WS_SERL, '4', K.ASK_KG, K.ASK_MONEY, K.ASK_TAX,"
                         " (SELECT ISNULL(SUM(J.INCOME_MONEY), 0) FROM MK_INCOME_JAEGO J WHERE J.YYYYMM = K.YYYYMM AND J.COM_CODE = K.COM_CODE"
                         " AND J.PO_NO = K.PO_NO AND J.WS_SERL = K.WS_SERL AND J.INCOME_DATE = ?),"
                         " (SELECT ISNULL(SUM(J.INCOME_MONEY), 0) FROM MK_INCOME_JAEGO J WHERE J.YYYYMM = K.YYYYMM AND J.COM_CODE = K.COM_CODE"
                         " AND J.PO_NO = K.PO_NO AND J.WS_SERL = K.WS_SERL AND J.INCOME_DATE BETWEEN ? AND ?),"
                         " (SELECT ISNULL(SUM(J.INCOME_MONEY), 0) FROM MK_INCOME_JAEGO J WHERE J.YYYYMM = K.YYYYMM AND J.COM_CODE = K.COM_CODE"
                         " AND J.PO_NO = K.PO_NO AND J.WS_SERL = K.WS_SERL AND J.INCOME_DATE <= ?), 0 FROM MK_JAEGO_ASK K WHERE K.YYYYMM = ?) X")
        + kByHandScopeJoins + QStringLiteral(" GROUP BY X.COM_CODE, X.PO_NO, X.ITEM_KIND, ") + kByHandScopeGroup;
}
std::vector<db::Value> billedByHandValues(const std::string& day)
{
    const std::string month = day.substr(0, 7), first = month + "/01";
    return {day, first, day, day, day, month, day, first, day, day, month, day, first, day, day, month};
}

// The billed items of the latest billed month at its last day in dong, by hand.
void BM_BillingDaySourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString byHand = billedByHand() + QStringLiteral(" ORDER BY X.COM_CODE, X.PO_NO, TG_CODE, X.ITEM_KIND");
    const std::vector<db::Value> values = billedByHandValues(billedDay().toStdString());
    const QStringList compared = QStringList{"COM_CODE", "PO_NO", "ITEM_KIND", "ASK_KG", "ASK_AMT", "ASK_VAT", "DEP_DAY", "DEP_MONTH",
                                             "DEP_TODATE", "OUTSTANDING"}
        + kScopeCompared;
    const QString exec = QStringLiteral("EXEC KNTQ08_BILLING_DAY %1, '1', '3', '', '', '', '', '', '', '', '', '', '', ''").arg(fnSqlStr(billedDay()));
    fnSideBySide(state, [&] { return fnSideQuery(db, exec, {}, compared); }, [&] { return fnSideQuery(db, byHand, values, compared); }, false);
}
BENCHMARK(BM_BillingDaySourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Every customer style by style, in dong: the eighteen positions of the billing button as the panel opens.
void BM_BillingDayToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_26_NEW_6"),
                       {billedDay(), "3", "", "", "", "", "", "1", "1", "1", "", "", "", "1", "6", "", "", ""});
}
BENCHMARK(BM_BillingDayToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The invoice panel's deposit reports over the busiest deposit month to its last deposit day: the
// lines of KNTQ08H8_2_DAY (the billing against its deposits) and KNTQ08H8_DAY (the deposits paid
// in, from the month's first day) beside the same lines by hand over the per-item rows above,
// every customer by customer (the month files at level 1) and with the box (the styles under each
// customer under each sales team); and the two month files to PDF (target 5 s each).
const QString& depositMonthEnd()
{
    static const QString day =
        busiest("SELECT TOP 1 MAX(INCOME_DATE) FROM MK_INCOME_WS GROUP BY SUBSTRING(INCOME_DATE, 1, 7) ORDER BY COUNT(*) DESC, MAX(INCOME_DATE)");
    return day;
}

// The lines over rows D (the scope columns and `figures`, sums of D's): by customer, or with
// `team` the styles under each customer under each sales team; the columns as the sources name them.
QString byHandLines(const QString& rows, const QString& figures, bool team)
{
    const QString lines = team ? QStringLiteral("D.SALE_TEAM_NAME AS SALE_GROUP, D.COM_CODE AS GROUP_CODE, D.SNAME AS GROUP_NAME, D.PO_NO AS LINE_CODE, "
                                                "D.STYLE_NO AS LINE_NAME")
                               : QStringLiteral("'' AS SALE_GROUP, '' AS GROUP_CODE, '' AS GROUP_NAME, D.COM_CODE AS LINE_CODE, D.SNAME AS LINE_NAME");
    const QString keys = team ? QStringLiteral("D.SALE_TEAM_NAME, D.COM_CODE, D.SNAME, D.PO_NO, D.STYLE_NO") : QStringLiteral("D.COM_CODE, D.SNAME");
    return QStringLiteral("SELECT ") + lines + QStringLiteral(", '' AS ORDER_LINE, ") + figures + QStringLiteral(" FROM (") + rows
        + QStringLiteral(") D GROUP BY ") + keys;
}
const QStringList kLineCompared = {"SALE_GROUP", "GROUP_CODE", "GROUP_NAME", "LINE_CODE", "LINE_NAME", "ORDER_LINE"};

// The fifteen positions of 일일 입금 청구 현황 (sixteen of 일일 입금 결제 현황, 16 "1" the month to
// the day): every customer by customer (8 "1", 9 "1", 13 "1"), or with the box (9 "").
QString invoiceDepositCall(const char* procedure, bool team, bool payment)
{
    QStringList v = {depositMonthEnd(), "3", "", "", "", "", "", "1", team ? "" : "1", "", "", "", "1", "", ""};
    if (payment) v << QStringLiteral("1");
    QStringList quoted;
    for (const QString& x : v) quoted << fnSqlStr(x);
    return QStringLiteral("EXEC ") + QLatin1String(procedure) + QLatin1Char(' ') + quoted.join(QStringLiteral(", "));
}

// A source's lines beside those by hand over `rows` (bound `values`), their figures `figures` (the
// sums of D's columns, named `names`).
void invoiceLinesBesideByHand(benchmark::State& state, const char* procedure, bool team, bool payment, const QString& rows,
                              const std::vector<db::Value>& values, const QString& figures, const QStringList& names)
{
    db::DbSession& db = volume();
    const QString byHand = byHandLines(rows, figures, team);
    const QStringList compared = kLineCompared + names;
    const QString exec = invoiceDepositCall(procedure, team, payment);
    fnSideBySide(state, [&] { return fnSideQuery(db, exec, {}, compared); }, [&] { return fnSideQuery(db, byHand, values, compared); }, false);
}

void invoiceBillingBesideByHand(benchmark::State& state, bool team)
{
    const QStringList names = {"ASK_AMT", "ASK_VAT", "DEP_DAY", "DEP_MONTH", "DEP_TODATE", "OUTSTANDING"};
    QStringList sums;
    for (const QString& n : names) sums << QStringLiteral("SUM(D.%1) AS %1").arg(n);
    invoiceLinesBesideByHand(state, "KNTQ08H8_2_DAY", team, false, billedByHand(), billedByHandValues(depositMonthEnd().toStdString()),
                             sums.join(QStringLiteral(", ")), names);
}
void BM_InvoiceBillingByCustomerBesideByHand(benchmark::State& state) { invoiceBillingBesideByHand(state, false); }
BENCHMARK(BM_InvoiceBillingByCustomerBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
void BM_InvoiceBillingByTeamBesideByHand(benchmark::State& state) { invoiceBillingBesideByHand(state, true); }
BENCHMARK(BM_InvoiceBillingByTeamBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The deposits by kind: knitting fees and advances "1", other (the stock money) "4", transport "3".
void invoicePaymentBesideByHand(benchmark::State& state, bool team)
{
    const QString kind = QStringLiteral("SUM(CASE WHEN D.ITEM_KIND = '%1' THEN D.INCOME_AMT ELSE 0 END) AS %2");
    const QString sums = kind.arg(QStringLiteral("1"), QStringLiteral("KNIT_AMT")) + QStringLiteral(", ") + kind.arg(QStringLiteral("4"), QStringLiteral("OTHER_AMT"))
        + QStringLiteral(", ") + kind.arg(QStringLiteral("3"), QStringLiteral("TRUCK_AMT"))
        + QStringLiteral(", SUM(D.INCOME_AMT) AS TOTAL_AMT, SUM(D.INCOME_VAT) AS INCOME_VAT, SUM(D.CLAIM_AMT) AS CLAIM_AMT");
    const std::string to = depositMonthEnd().toStdString(), from = to.substr(0, 8) + "01";
    invoiceLinesBesideByHand(state, "KNTQ08H8_DAY", team, true, depositsByHand(), {from, to, from, to, from, to}, sums,
                             {"KNIT_AMT", "OTHER_AMT", "TRUCK_AMT", "TOTAL_AMT", "INCOME_VAT", "CLAIM_AMT"});
}
void BM_InvoicePaymentByCustomerBesideByHand(benchmark::State& state) { invoicePaymentBesideByHand(state, false); }
BENCHMARK(BM_InvoicePaymentByCustomerBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
void BM_InvoicePaymentByTeamBesideByHand(benchmark::State& state) { invoicePaymentBesideByHand(state, true); }
BENCHMARK(BM_InvoicePaymentByTeamBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_InvoiceBillingMonthToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08H8_2_NEW_1_MON"),
                       {depositMonthEnd(), "3", "", "", "", "", "", "1", "1", "", "", "", "1", "", ""});
}
BENCHMARK(BM_InvoiceBillingMonthToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_InvoicePaymentMonthToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08H8_NEW_1_MON"),
                       {depositMonthEnd(), "3", "", "", "", "", "", "1", "1", "", "", "", "1", "", "", "1"});
}
BENCHMARK(BM_InvoicePaymentMonthToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
// The inspections of the busiest month ("D": per check day, order line, machine and room, the
// rolls' weights and the defects) beside the same rows by hand.
void BM_FabricDefectSourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const auto& [from, to] = inspectionMonth();
    // SQLite probes the rolls' key per inspection; a server hashes the rolls met by their keys'
    // bytes among those last inspected from the month on (an inspection's roll is one of them),
    // an inspection meeting none looking its roll up case-blind
    const bool server = db.connection()->isServer();
    const QString rollJoin = server ? QStringLiteral("LEFT JOIN MK_DAYMAKE D ON (D.ROLL_NUM COLLATE BINARY) = (K.ROLL_NUM COLLATE BINARY) AND D.LAST_CHK_DATE >= ?")
                                    : QStringLiteral("LEFT JOIN MK_DAYMAKE D ON D.ROLL_NUM = K.ROLL_NUM");
    const QString weight = server ? QStringLiteral("ISNULL(D.WEIGHT, ISNULL((SELECT R.WEIGHT FROM MK_DAYMAKE R WHERE R.ROLL_NUM = K.ROLL_NUM), 0))")
                                  : QStringLiteral("ISNULL(D.WEIGHT, 0)");
    std::vector<db::Value> params = {from.toStdString(), to.toStdString()};
    if (server) params.insert(params.begin(), from.toStdString());
    const QString byHand =
        QStringLiteral("SELECT X.MOVE_DATE, X.COM_CODE, X.PO_NO, X.WS_SERL, X.MACH_CODE, X.IPT_CODE, X.FT_CODE, X.PROD_DEPT, X.DAY_GUBUN, X.ROLL_CNT, "
                       "X.FAB_KG, X.BAD_KG, ")
        + kByHandScopeColumns
        + QStringLiteral(" FROM (SELECT K.CHECK_DATE AS MOVE_DATE, O.COM_CODE, O.PO_NO, ISNULL(O.WS_SERL, 0) AS WS_SERL, K.MACH_CODE, "
                         "ISNULL(K.IPT_CODE, '') AS IPT_CODE, ISNULL(MC.FT_CODE, '') AS FT_CODE, ISNULL(FT.DEPT_CODE, '') AS PROD_DEPT, O.DAY_GUBUN, "
                         "COUNT(*) AS ROLL_CNT, SUM(") + weight + QStringLiteral(") AS FAB_KG, SUM(ISNULL(K.BAD_TOT, 0)) AS BAD_KG FROM MK_CHECK K "
                         "JOIN MK_DAY_ORDER O ON O.ORDER_DATE = K.JOB_DATE AND O.MACH_CODE = K.MACH_CODE AND O.ORD_SERL = K.ORD_SERL "
                         "AND O.DAY_GUBUN = K.DAY_GUBUN ") + rollJoin + QStringLiteral(" "
                         "LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = K.MACH_CODE LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = MC.FT_CODE "
                         "WHERE K.CHECK_DATE >= ? AND K.CHECK_DATE <= ? GROUP BY K.CHECK_DATE, O.COM_CODE, O.PO_NO, ISNULL(O.WS_SERL, 0), K.MACH_CODE, "
                         "ISNULL(K.IPT_CODE, ''), ISNULL(MC.FT_CODE, ''), ISNULL(FT.DEPT_CODE, ''), O.DAY_GUBUN) X")
        + kByHandScopeJoins;
    const QStringList compared =
        QStringList{"MOVE_DATE", "COM_CODE", "PO_NO", "WS_SERL", "MACH_CODE", "IPT_CODE", "FT_CODE", "PROD_DEPT", "DAY_GUBUN", "ROLL_CNT", "FAB_KG", "BAD_KG"}
        + kScopeCompared;
    const QString exec = QStringLiteral("EXEC KNTQ08_FABRIC_DAY 'D', %1, %2, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', ''")
                             .arg(fnSqlStr(from), fnSqlStr(to));
    fnSideBySide(state, [&] { return fnSideQuery(db, exec, {}, compared); },
                 [&] {
                     // as the program reads it: no statement compiler, the sort memory for the month
                     const db::ServerSettings read(*db.connection(), {{"jit", "off"}, {"work_mem", "64MB"}});
                     return fnSideQuery(db, byHand, params, compared);
                 }, false);
}
BENCHMARK(BM_FabricDefectSourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The invoice panel's month reports of every customer: the defects and returns of the busiest
// inspection month, the shipments and returns of the busiest shipping day's month.
void BM_FabricDefectMonthToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C5_ALL_NEW_1_MON"),
                       {inspectionMonth().second, "3", "", "", "", "", "", "1", "1", "", "", "", "", "", "1", "", "", "", "1"});
}
BENCHMARK(BM_FabricDefectMonthToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FabricShipmentMonthToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08A2_ALL_NEW_1_MON"),
                       {shippingDay().left(8) + QStringLiteral("31"), "3", "", "", "", "", "", "1", "1", "", "", "", "", "1", "", "", "", "1"});
}
BENCHMARK(BM_FabricShipmentMonthToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The yarn day rows of the invoice panel's new kinds on the busiest receiving month, each beside
// plain SQL of the same rows: "B" the supplier returns (negative), "F" the floor's returns, "S" the
// boxes back from the subcontractors; and the two families' busiest files to PDF (target 3 s).
const QString& yarnMonthEnd()
{
    static const QString day = busiest("SELECT TOP 1 MAX(IPHA_DATE) FROM MK_YARN_IPHA GROUP BY SUBSTRING(IPHA_DATE, 1, 7) ORDER BY COUNT(*) DESC, MAX(IPHA_DATE)");
    return day;
}
const QString& yarnBackDay()
{
    static const QString day = busiest("SELECT TOP 1 IPGO_DATE FROM MK_JANSA_CONTENT GROUP BY IPGO_DATE ORDER BY COUNT(*) DESC, IPGO_DATE");
    return day;
}

void yarnKindBesideByHand(benchmark::State& state, const char* kind, const QString& rows)
{
    db::DbSession& db = volume();
    const std::string to = yarnMonthEnd().toStdString(), from = to.substr(0, 8) + "01";
    const QString byHand = QStringLiteral("SELECT X.KIND, X.MOVE_DATE, X.COM_CODE, X.PO_NO, X.WS_SERL, X.YARN_CODE, X.LOT_NO, X.IPGO_COM, X.CG_CODE, X.PLACE, ")
        + kByHandScopeColumns
        + QStringLiteral(", ISNULL(Y.YARN_NAME, '') AS YARN_NAME, ISNULL(SU.SNAME, '') AS IPGO_NAME, ISNULL(MC.FT_CODE, '') AS FT_CODE,"
                         " ISNULL(RTRIM(FT.FT_NAME), '') AS FT_NAME, SUM(X.BOX_CNT) AS BOX_CNT, SUM(X.YARN_KG) AS YARN_KG FROM (")
        + rows + QStringLiteral(") X") + kByHandScopeJoins
        + QStringLiteral(" LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = X.YARN_CODE LEFT JOIN TSL15 SU ON SU.CODE = X.IPGO_COM"
                         " LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = X.PLACE LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = MC.FT_CODE"
                         " GROUP BY X.KIND, X.MOVE_DATE, X.COM_CODE, X.PO_NO, X.WS_SERL, X.YARN_CODE, X.LOT_NO, X.IPGO_COM, X.CG_CODE, X.PLACE, ")
        + kByHandScopeGroup + QStringLiteral(", Y.YARN_NAME, SU.SNAME, MC.FT_CODE, FT.FT_NAME");
    const QStringList compared = QStringList{"KIND", "MOVE_DATE", "COM_CODE", "PO_NO", "WS_SERL", "YARN_CODE", "YARN_NAME", "LOT_NO", "IPGO_COM", "IPGO_NAME",
                                             "CG_CODE", "PLACE", "FT_CODE", "FT_NAME", "BOX_CNT", "YARN_KG"}
        + kScopeCompared;
    const QString exec = QStringLiteral("EXEC KNTQ08_YARN_DAY '%1', %2, %3, '', '', '', '', '', '', '', '', '', '', '', '', '', ''")
                             .arg(QLatin1String(kind), fnSqlStr(QString::fromStdString(from)), fnSqlStr(yarnMonthEnd()));
    fnSideBySide(state, [&] { return fnSideQuery(db, exec, {}, compared); }, [&] { return fnSideQuery(db, byHand, {from, to}, compared); }, false);
}

void BM_YarnSupplierReturnsBesideByHand(benchmark::State& state)
{
    yarnKindBesideByHand(state, "B",
                         QStringLiteral("SELECT 'B' AS KIND, A.BANSONG_DATE AS MOVE_DATE, A.COM_CODE, A.PO_NO, B.WS_SERL, B.YARN_CODE, B.LOT_NO,"
                                        " ISNULL(B.IPGO_COM, '') AS IPGO_COM, B.CG_CODE, '' AS PLACE, 0 - ISNULL(B.BOX_CNT, 0) AS BOX_CNT,"
                                        " 0 - ISNULL(B.YARN_KG, 0) AS YARN_KG FROM MK_BANSONG A JOIN MK_BANSONG_SUB B ON B.PAPER_NO = A.PAPER_NO"
                                        " AND B.BANSONG_DATE = A.BANSONG_DATE WHERE A.BANSONG_DATE >= ? AND A.BANSONG_DATE <= ?"));
}
BENCHMARK(BM_YarnSupplierReturnsBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_YarnFloorReturnsBesideByHand(benchmark::State& state)
{
    yarnKindBesideByHand(state, "F",
                         QStringLiteral("SELECT 'F' AS KIND, A.IPGO_DATE AS MOVE_DATE, A.COM_CODE, A.PO_NO, A.WS_SERL, B.YARN_CODE, B.LOT_NO,"
                                        " ISNULL(B.IPGO_COM, '') AS IPGO_COM, B.CG_CODE, ISNULL(B.MACH_CODE, '') AS PLACE, 1 AS BOX_CNT,"
                                        " ISNULL(B.YARN_KG, 0) AS YARN_KG FROM MK_JANSA A JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO"
                                        " AND B.IPGO_DATE = A.IPGO_DATE WHERE A.IPGO_DATE >= ? AND A.IPGO_DATE <= ?"));
}
BENCHMARK(BM_YarnFloorReturnsBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_YarnRereceiptsBesideByHand(benchmark::State& state)
{
    yarnKindBesideByHand(state, "S",
                         QStringLiteral("SELECT 'S' AS KIND, L.CHULGO_DATE AS MOVE_DATE, L.COM_CODE, L.PO_NO, L.WS_SERL, L.YARN_CODE, L.LOT_NO,"
                                        " ISNULL(M.SUB_COM, '') AS IPGO_COM, L.CG_CODE, '' AS PLACE, 1 AS BOX_CNT, ISNULL(L.BOX_KG, 0) AS YARN_KG"
                                        " FROM MK_CHULGO_LOG L LEFT JOIN (SELECT PAPER_NO, MAX(SUB_COM) AS SUB_COM FROM MK_F2MOVE GROUP BY PAPER_NO) M"
                                        " ON M.PAPER_NO = L.PAPER_NO WHERE L.OUT_GUBUN = '5' AND L.CHULGO_DATE >= ? AND L.CHULGO_DATE <= ?"));
}
BENCHMARK(BM_YarnRereceiptsBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Every customer's yarn received and returned over the busiest month to its last receiving day.
void BM_YarnReceiptsMonthToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08A11_ALL_NEW_1_MON"),
                       {yarnMonthEnd(), "3", "", "", "", "", "1", "1", "", "", "", "1", "", "", "", "1", yarnMonthEnd()});
}
BENCHMARK(BM_YarnReceiptsMonthToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The yarn back of the busiest floor-return day by warehouse, by customer under the sales team.
void BM_YarnBackDayToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08A77_ALL_NEW"),
                       {yarnBackDay(), "3", "", "", "", "", "", "1", "3", "", "", "", "6", "", "", "", "0"});
}
BENCHMARK(BM_YarnBackDayToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace summary_day_bench
