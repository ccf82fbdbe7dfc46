// Order rounds of the demo worksheets: one to three rounds per worksheet, three weeks apart from
// the style's month, up to today; each combination's kilograms to the mill or a subcontractor,
// now and then shipped to the customer; the receipt serials numbered in receipt order; a
// quantity log row per round (and a second one where a round was raised later); a status history
// per combination: notified on receipt, then on hold, completed, closed or cancelled as the round
// ages. Written as a few set statements over the demo's worksheets, with the days they move by
// looked up in a temporary calendar (numbered days) rather than computed row by row, so it loads in
// moments on either database.
#include <QDate>

#include "app/demo_data.h"
#include "masters/demo_sql.h"
#include "orders/orders.h"
#include "platform/clock.h"

namespace {

// A number of the style (its serial within the month) that spreads the demo's choices.
const char* const kSeed = "CAST(SUBSTRING(%1.PO_NO, 7, 4) AS INT)";

QString seed(const char* alias) { return QString::fromLatin1(kSeed).arg(QLatin1String(alias)); }

QString serial(const QString& digits, const QString& partition)
{
    return QStringLiteral("RIGHT('0000' + CAST(ROW_NUMBER() OVER (PARTITION BY %1 ORDER BY D.ORDER_DATE, D.PO_NO, "
                          "D.WS_SERL, D.STEP) AS VARCHAR(10)), %2)")
        .arg(partition, digits);
}

} // namespace

QStringList fnDemoRoundStatements()
{
    using masters::demo::q;
    const QString user = q(kDemoSuperuser);
    const QDate today = platform::Clock::today();
    const QString now = q(today.toString(QStringLiteral("yyyy/MM/dd")));
    const QString h = seed("H");
    QStringList sql;
    sql << QStringLiteral("CREATE TABLE #DEMO_DAYS (D VARCHAR(10) NOT NULL PRIMARY KEY, N INT NOT NULL UNIQUE)");
    QStringList days;
    for (int n = -800; n <= 200; ++n)
        days << masters::demo::row({q(today.addDays(n).toString(QStringLiteral("yyyy/MM/dd"))), QString::number(n)});
    masters::demo::insertRows(sql, QStringLiteral("INSERT INTO #DEMO_DAYS (D, N)"), days);
    // The day `shift` days after the date `from` (a column holding "YYYY/MM/DD").
    auto after = [](const QString& from, const QString& shift) {
        return QStringLiteral("(SELECT X.D FROM #DEMO_DAYS B JOIN #DEMO_DAYS X ON X.N = B.N + %1 WHERE B.D = %2)")
            .arg(shift, from);
    };
    sql << QStringLiteral(
               "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, UNIT_PRICE, VND_PRICE, "
               "STATUS, SMP_GUBN, TOT_SERL, M_SERL, CUST_SERL, M_CUST_SERL, STAT_DATE, INS_SCODE, INS_DATE) "
               "SELECT D.PO_NO, D.COM_CODE, D.WS_SERL, D.STEP, D.ORDER_DATE, L.D, D.PRICE, D.PRICE * 25000, 'N', 'J', %1, %2, %3, "
               "%4, D.ORDER_DATE, %5, REPLACE(D.ORDER_DATE, '/', '-') + ' 09:00:00.000' FROM ("
               "SELECT W.PO_NO, W.COM_CODE, W.WS_SERL, S.STEP, 2.5 + (%6 %% 20) * 0.1 AS PRICE, O.D AS ORDER_DATE, O.N "
               "FROM MK_WORKSHEET W JOIN MK_JSTYLE J ON J.COM_CODE = W.COM_CODE AND J.PO_NO = W.PO_NO "
               "CROSS JOIN (SELECT 1 AS STEP UNION ALL SELECT 2 UNION ALL SELECT 3) S "
               "JOIN #DEMO_DAYS B ON B.D = REPLACE(SUBSTRING(J.INS_DATE, 1, 10), '-', '/') "
               "JOIN #DEMO_DAYS O ON O.N = B.N + (S.STEP - 1) * 21 + W.WS_SERL "
               "WHERE S.STEP <= 1 + %6 %% 3) D JOIN #DEMO_DAYS L ON L.N = D.N + 45 WHERE D.ORDER_DATE <= %7")
               .arg(serial(QStringLiteral("4"), QStringLiteral("SUBSTRING(D.ORDER_DATE, 1, 4)")),
                    serial(QStringLiteral("3"), QStringLiteral("SUBSTRING(D.ORDER_DATE, 1, 7)")),
                    serial(QStringLiteral("3"), QStringLiteral("SUBSTRING(D.ORDER_DATE, 1, 4), D.COM_CODE")),
                    serial(QStringLiteral("3"), QStringLiteral("SUBSTRING(D.ORDER_DATE, 1, 7), D.COM_CODE")), user,
                    seed("W"), now)
               .replace(QStringLiteral("%%"), QStringLiteral("%"));
    // Every fourth allocation goes to a subcontractor (the style's knitter, one of the first four
    // knitters by code in turn by the style's number), every third is shipped to the customer.
    // The knitters to choose from, numbered once: picking them inside the statement below would
    // count the customer table again for every allocation (tens of seconds on the server).
    sql << QStringLiteral("CREATE TABLE #DEMO_SUBCON (N INT NOT NULL PRIMARY KEY, CODE VARCHAR(10) NOT NULL)");
    sql << QStringLiteral(
        "INSERT INTO #DEMO_SUBCON (N, CODE) SELECT K.N, K.CODE FROM (SELECT T.CODE, (SELECT COUNT(*) FROM TSL15 U "
        "WHERE U.SUB_COM = 'Y' AND U.CODE <> '0001' AND U.CODE < T.CODE) AS N FROM TSL15 T WHERE T.SUB_COM = 'Y' "
        "AND T.CODE <> '0001') K WHERE K.N < 4");
    sql << QStringLiteral(
               "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG, "
               "CUT_CNT, INS_SCODE, INS_DATE) "
               "SELECT H.PO_NO, H.COM_CODE, H.WS_SERL, P.NAME_NO, H.STEP, "
               "CASE WHEN (%1 + P.NAME_NO) %% 4 = 0 THEN ISNULL((SELECT T.CODE FROM #DEMO_SUBCON T WHERE T.N = "
               "%1 / 4 %% (SELECT COUNT(*) FROM #DEMO_SUBCON V)), '0001') ELSE '0001' END, "
               "CASE WHEN (%1 + H.STEP) %% 3 = 0 THEN H.COM_CODE ELSE NULL END, "
               "300 + ((%1 * 7 + P.NAME_NO * 13 + H.STEP * 5) %% 30) * 50, "
               "(300 + ((%1 * 7 + P.NAME_NO * 13 + H.STEP * 5) %% 30) * 50) / 25, %2, H.INS_DATE "
               "FROM MK_WS_STYLE H JOIN MK_WS_PATTERN P ON P.PO_NO = H.PO_NO AND P.COM_CODE = H.COM_CODE AND "
               "P.WS_SERL = H.WS_SERL WHERE (%1 + P.NAME_NO + H.STEP) %% 7 <> 0")
               .arg(h, user)
               .replace(QStringLiteral("%%"), QStringLiteral("%"));
    const QString sums = QStringLiteral(
        "ORDER_QTY = (SELECT SUM(S.ALLOC_KG) FROM MK_WS_STYLE_SUB S WHERE S.PO_NO = MK_WS_STYLE.PO_NO AND "
        "S.COM_CODE = MK_WS_STYLE.COM_CODE AND S.WS_SERL = MK_WS_STYLE.WS_SERL AND S.STEP = MK_WS_STYLE.STEP), "
        "CUT_SUM = (SELECT SUM(S.CUT_CNT) FROM MK_WS_STYLE_SUB S WHERE S.PO_NO = MK_WS_STYLE.PO_NO AND "
        "S.COM_CODE = MK_WS_STYLE.COM_CODE AND S.WS_SERL = MK_WS_STYLE.WS_SERL AND S.STEP = MK_WS_STYLE.STEP)");
    // The round's quantity as received: the log's first row, stamped on the receipt day.
    sql << QStringLiteral("UPDATE MK_WS_STYLE SET %1, UP_SCODE = %2, UP_DATE = REPLACE(ORDER_DATE, '/', '-') + "
                          "' 10:00:00.000'")
               .arg(sums, user);
    // Every fifth style raised its first round's first combination two weeks later.
    const QString raised = QStringLiteral("STEP = 1 AND %1 %% 5 = 0 AND ORDER_DATE <= %2")
                               .arg(QString::fromLatin1(kSeed).arg(QStringLiteral("MK_WS_STYLE")),
                                    q(today.addDays(-14).toString(QStringLiteral("yyyy/MM/dd"))))
                               .replace(QStringLiteral("%%"), QStringLiteral("%"));
    sql << QStringLiteral("UPDATE MK_WS_STYLE_SUB SET ALLOC_KG = ALLOC_KG + 200, UP_SCODE = %1 WHERE NAME_NO = 1 AND "
                          "EXISTS (SELECT 1 FROM MK_WS_STYLE WHERE MK_WS_STYLE.PO_NO = MK_WS_STYLE_SUB.PO_NO AND "
                          "MK_WS_STYLE.COM_CODE = MK_WS_STYLE_SUB.COM_CODE AND MK_WS_STYLE.WS_SERL = "
                          "MK_WS_STYLE_SUB.WS_SERL AND MK_WS_STYLE.STEP = MK_WS_STYLE_SUB.STEP AND %2)")
               .arg(user, raised);
    sql << QStringLiteral("UPDATE MK_WS_STYLE SET %1, UP_SCODE = %2, UP_DATE = REPLACE(%3, '/', '-') + ' 15:30:00.250' "
                          "WHERE %4")
               .arg(sums, user, after(QStringLiteral("MK_WS_STYLE.ORDER_DATE"), QStringLiteral("14")), raised);
    // The history: notified on receipt; older rounds moved on.
    sql << QStringLiteral("INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS, "
                          "INS_DATE, INS_SCODE) SELECT H.PO_NO, H.COM_CODE, H.WS_SERL, H.STEP, P.NAME_NO, H.ORDER_DATE, "
                          "'N', H.INS_DATE, %1 FROM MK_WS_STYLE H JOIN MK_WS_PATTERN P ON P.PO_NO = H.PO_NO AND "
                          "P.COM_CODE = H.COM_CODE AND P.WS_SERL = H.WS_SERL")
               .arg(user);
    const struct {
        int days;
        const char* letter;
        const char* which; // over the seed and the combination
    } moves[] = {{10, "H", "(%1 + P.NAME_NO) %% 11 = 3"},
                 {5, "C", "(%1 + P.NAME_NO) %% 13 = 5"},
                 {40, "M", "(%1 + P.NAME_NO) %% 13 <> 5"},
                 {75, "Y", "(%1 + P.NAME_NO) %% 13 <> 5 AND (%1 + H.STEP) %% 4 <> 0"}};
    for (const auto& m : moves) {
        sql << QStringLiteral("INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS, "
                              "INS_DATE, INS_SCODE) SELECT H.PO_NO, H.COM_CODE, H.WS_SERL, H.STEP, P.NAME_NO, X.D, '%1', "
                              "REPLACE(X.D, '/', '-') + ' 08:00:00.000', %2 FROM MK_WS_STYLE H JOIN MK_WS_PATTERN P ON "
                              "P.PO_NO = H.PO_NO AND P.COM_CODE = H.COM_CODE AND P.WS_SERL = H.WS_SERL JOIN #DEMO_DAYS B "
                              "ON B.D = H.ORDER_DATE JOIN #DEMO_DAYS X ON X.N = B.N + %3 WHERE X.D <= %4 AND %5")
                   .arg(QLatin1String(m.letter), user, QString::number(m.days), now,
                        QString::fromLatin1(m.which).arg(h).replace(QStringLiteral("%%"), QStringLiteral("%")));
    }
    // The round keeps the status of its first combination.
    sql << QStringLiteral("UPDATE MK_WS_STYLE SET STATUS = (SELECT TOP 1 S.STATUS FROM MK_WS_STYLE_STAT S WHERE "
                          "S.PO_NO = MK_WS_STYLE.PO_NO AND S.COM_CODE = MK_WS_STYLE.COM_CODE AND S.WS_SERL = "
                          "MK_WS_STYLE.WS_SERL AND S.STEP = MK_WS_STYLE.STEP AND S.NAME_NO = 1 ORDER BY S.STAT_DATE DESC), "
                          "STAT_DATE = (SELECT MAX(S.STAT_DATE) FROM MK_WS_STYLE_STAT S WHERE S.PO_NO = MK_WS_STYLE.PO_NO "
                          "AND S.COM_CODE = MK_WS_STYLE.COM_CODE AND S.WS_SERL = MK_WS_STYLE.WS_SERL AND "
                          "S.STEP = MK_WS_STYLE.STEP AND S.NAME_NO = 1)");
    sql << QStringLiteral("DROP TABLE #DEMO_DAYS");
    sql << QStringLiteral("DROP TABLE #DEMO_SUBCON");
    return sql;
}
