// The two requirement-log procedures over the mill's day: their rows per condition (the order
// quantity as of the day, the yarn lines, the lots issued or received to the day, a yarn never
// issued, the day's movements and the balance), and the day figures they read: the ordered
// kilograms, the yarn issued and received to a day, the style's progress at a day.
#include "db/db_session.h"
#include "orders/day_figures.h"
#include "queries/status_lookups.h"
#include "queries/yarn/day_log_fixture.h"
#include "yarn/day_figures.h"

namespace requirement_procedures_test {

using queriestest::DayLogs;

QString quoted(const QString& v) { return "'" + QString(v).replace("'", "''") + "'"; }

// A number as a spreadsheet would show it, whatever the backend's decimal text.
QString num(const QString& v) { return QString::number(v.toDouble(), 'g', 12); }

// The rows of a statement, the fields given joined by "|", those in `numbers` as numbers.
QStringList rowsOf(const QString& sql, const std::vector<db::Value>& params, std::initializer_list<int> fields,
                   std::initializer_list<int> numbers)
{
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_TRUE(s.OpenResult(sql, params)) << s.ErrorText().toStdString() << "\n" << sql.toStdString();
    QStringList out;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList f;
        for (int i : fields) f << (std::find(numbers.begin(), numbers.end(), i) != numbers.end() ? num(s.GData(i)) : s.GData(i));
        out << f.join('|');
    }
    s.MClose();
    return out;
}

// The issue side as the screen calls it: fifteen quoted values and the worksheet as a number.
QStringList issueLog(QStringList values)
{
    while (values.size() < 16) values << QString();
    if (values[8].isNull()) values[8] = "1";
    QStringList v;
    for (int i = 0; i < 15; ++i) v << quoted(values[i]);
    v << (values[15].isEmpty() ? "0" : values[15]);
    // customer, buyer, style, fabric, delivery, combination name, order, line, yarn, share, need,
    // lot, brand, day out, day back, to date, balance, memo, team, day, PO, worksheet
    return rowsOf("EXEC KNTQ0107_10 " + v.join(", "), {}, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
                  {8, 9, 11, 12, 15, 16, 17, 18});
}

QStringList receiptLog(QStringList values)
{
    while (values.size() < 14) values << QString();
    QStringList v;
    for (const QString& x : values) v << quoted(x);
    // customer, buyer, style, delivery, order, kind, yarn code, yarn, loss, need, lot, brand, day in,
    // day back, to date, balance, memo, PO
    return rowsOf("EXEC KNTQ0107_7 " + v.join(", "), {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                  {5, 9, 10, 13, 14, 15, 16});
}

const QString D = "2031/03/14";
const QString kI1 = "AAA|NIKE|ST-A|JERSEY|2031/04/01|BODY|100|1|MEL 30/1|60|60|L1|BR|5|1|34|16|M-A|영업1팀|2031/03/14|P1|1";
const QString kI2 = "AAA|NIKE|ST-A|JERSEY|2031/04/01|BODY|100|1|MEL 30/1|60|60|L2|BR|0|0|10|16|M-A|영업1팀|2031/03/14|P1|1";
const QString kI3 = "AAA|NIKE|ST-A|JERSEY|2031/04/01|BODY|100|2|CTN 20/1|40|40|L3|BR|2|0|22|13|M-A|영업1팀|2031/03/14|P1|1";
const QString kI4 = "AAA|NIKE|ST-A|JERSEY|2031/04/01|BODY|100|2|CTN 20/1|40|40|L4|BR|0|0|5|13|M-A|영업1팀|2031/03/14|P1|1";
const QString kI5 = "AAA|NIKE|ST-A|RIB|2031/04/15|CUFF|45|1|MEL 30/1|70|31.5|L5|BR|0|0|20|11.5|M-A|영업1팀|2031/03/14|P1|2";
const QString kI6 = "AAA|NIKE|ST-A|RIB|2031/04/15|CUFF|45|2|PE 75D|30|13.5|||0|0|0|13.5|M-A|영업1팀|2031/03/14|P1|2";
const QString kI7 = "BBB|PUMA|ST-B|FLEECE|2031/04/20|MAIN|10|1|CTN 20/1|100|10|L6|BR|0|0|6|4|M-B|영업2팀|2031/03/14|P2|1";

TEST_F(DayLogs, IssueLogRowsPerCondition)
{
    const QStringList all{kI1, kI2, kI3, kI4, kI5, kI6, kI7};
    const QStringList p1{kI1, kI2, kI3, kI4, kI5, kI6};
    const struct {
        const char* what;
        int place; // 1-based; 0 for none
        QString value;
        QStringList rows;
    } cases[] = {
        {"no condition", 0, {}, all},
        {"customer", 2, "0003", {kI7}},
        {"grade", 3, "2", {kI3, kI4, kI7}},
        {"made", 4, "진행", p1},
        {"not made", 4, "미진행", {kI7}},
        {"PO", 5, "P2", {kI7}},
        {"yarn group", 6, "PE", {kI6}},
        {"thickness", 7, "20", {kI3, kI4, kI7}},
        {"colour with a quote", 8, "O'NAVY", {kI3, kI4, kI7}},
        {"team", 11, "2022", {kI7}},
        {"buyer", 12, "B1", p1},
        {"division", 13, "D2", {kI7}},
        {"melange", 14, "M-GREY", {kI1, kI2, kI5}},
        {"other name", 15, "E-1", {kI1, kI2, kI5}},
        {"worksheet", 16, "2", {kI5, kI6}},
        {"a colour no yarn has", 8, "RED", {}},
    };
    for (const auto& c : cases) {
        QStringList v{D};
        while (v.size() < 16) v << QString();
        if (c.place) v[c.place - 1] = c.value;
        EXPECT_EQ(issueLog(v), c.rows) << c.what;
    }
}

// The issue log of one customer looks up the status only of that customer's rows: its one
// allocation line as ordered and its one allocation change as needed, not every customer's.
TEST_F(DayLogs, IssueLogLooksUpTheStatusOfTheCustomersRowsOnly)
{
    QStringList v{D, "0003"};
    long calls = 0;
    QStringList rows;
    calls = queriestest::fnStatusLookups([&] { rows = issueLog(v); });
    EXPECT_EQ(rows, QStringList{kI7});
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 2);
}

TEST_F(DayLogs, IssueLogOrderAndDays)
{
    // Per sales team first: the second team's customer after the first's, whatever the codes.
    ASSERT_TRUE(exec("UPDATE THU02 SET TEAM_NAME = '가팀' WHERE TEAM_CODE = '2022'"));
    QStringList v{D, {}, {}, {}, {}, {}, {}, {}, ""};
    const QStringList rows = issueLog(v);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_TRUE(rows[0].startsWith("BBB|")) << rows[0].toStdString();
    v[8] = "1";
    // per customer under their sales team (the team option empty): by the team first as well
    EXPECT_TRUE(issueLog(v)[0].startsWith("BBB|"));
    v << "1";
    EXPECT_TRUE(issueLog(v)[0].startsWith("AAA|"));

    // The day before ST-C ended it is open and shows; on 2031/03/21 JERSEY counts its second round
    // (need and order 150), RIB loses the round cancelled on 03/20, the issue of 03/15 and the
    // floor return of 03/16 count, and ST-B has ended.
    // (ST-C's order to the mill is in the allocation log, so something is required of it)
    ASSERT_TRUE(exec("INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, DIFF_YARN, INS_DATE, "
                     "CHANGE_DATE) VALUES ('P3', '0002', 1, 1, 1, '0001', 30, '2031-02-01 09:00:00', '2031/02/01')"));
    const QStringList before = issueLog({"2031/03/09"});
    EXPECT_EQ(before.filter("|ST-C|").size(), 1) << before.join("\n").toStdString();
    const QStringList later = issueLog({"2031/03/21"});
    EXPECT_EQ(later,
              QStringList({"AAA|NIKE|ST-A|JERSEY|2031/05/01|BODY|150|1|MEL 30/1|60|90|L1|BR|0|0|134|-54|M-A|영업1팀|2031/03/21|P1|1",
                           "AAA|NIKE|ST-A|JERSEY|2031/05/01|BODY|150|1|MEL 30/1|60|90|L2|BR|0|0|10|-54|M-A|영업1팀|2031/03/21|P1|1",
                           "AAA|NIKE|ST-A|JERSEY|2031/05/01|BODY|150|2|CTN 20/1|40|60|L3|BR|0|0|22|36|M-A|영업1팀|2031/03/21|P1|1",
                           "AAA|NIKE|ST-A|JERSEY|2031/05/01|BODY|150|2|CTN 20/1|40|60|L4|BR|0|0|2|36|M-A|영업1팀|2031/03/21|P1|1",
                           "AAA|NIKE|ST-A|RIB|2031/04/15|CUFF|40|1|MEL 30/1|70|28|L5|BR|0|0|20|8|M-A|영업1팀|2031/03/21|P1|2",
                           "AAA|NIKE|ST-A|RIB|2031/04/15|CUFF|40|2|PE 75D|30|12|||0|0|0|12|M-A|영업1팀|2031/03/21|P1|2"}))
        << later.join("\n").toStdString();
}

TEST_F(DayLogs, IssueLogLinesOfTheFloor)
{
    // ST-A's worksheet 3 is ordered from a subcontract knitter alone: nothing is required of the
    // floor and nothing was issued. Worksheet 4 has no order, yet its yarn went to the floor on D.
    for (const char* sql : {
             "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('P1', '0002', 3, 'TERRY'), ('P1', '0002', 4, 'WAFFLE')",
             "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0002', 3, 1, 'HOOD'), "
             "('P1', '0002', 4, 1, 'SIDE')",
             "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
             "('P1', '0002', 3, 1, '10001', 100), ('P1', '0002', 4, 1, '10002', 100)",
             "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, STATUS) VALUES "
             "('P1', '0002', 3, 1, '2031/03/01', '2031/04/30', 'N')",
             "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES "
             "('P1', '0002', 3, 1, 1, '0005', 20)",
             "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, DIFF_YARN, INS_DATE, CHANGE_DATE) "
             "VALUES ('P1', '0002', 3, 1, 1, '0005', 20, '2031-03-01 09:00:00', '2031/03/01')",
             "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
             "('I6', '2031/03/14', 'P1', '0002', '4', 1, 'M03')",
             "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, BRAND, WEIGHT, CG_CODE, "
             "BL_CODE) VALUES ('I6', '2031/03/14', 'P1', '0002', 'M03', '10002', 'L7', 'BR', 7, '01', 'A-01')",
         })
        ASSERT_TRUE(exec(sql)) << sql;
    const QString waffle = "AAA|NIKE|ST-A|WAFFLE||SIDE|0|1|CTN 20/1|100|0|L7|BR|7|0|7|-7|M-A|영업1팀|2031/03/14|P1|4";
    const struct {
        const char* what;
        int place;
        QString value;
        QStringList rows;
    } cases[] = {
        {"every line", 0, {}, {kI1, kI2, kI3, kI4, kI5, kI6, waffle, kI7}},
        {"the subcontracted worksheet", 16, "3", {}},
        {"the worksheet without an order", 16, "4", {waffle}},
        {"its style", 5, "P1", {kI1, kI2, kI3, kI4, kI5, kI6, waffle}},
        {"another customer", 2, "0003", {kI7}},
        {"a style not yet made", 4, "미진행", {kI7}},
    };
    for (const auto& c : cases) {
        QStringList v{D};
        while (v.size() < 16) v << QString();
        if (c.place) v[c.place - 1] = c.value;
        EXPECT_EQ(issueLog(v), c.rows) << c.what;
    }
}

TEST_F(DayLogs, TheTwoSidesInTurnOnOneConnection)
{
    // The two sides keep work tables of the same names with other columns, on the caller's
    // connection: each run finds none left by the one before and leaves none behind.
    const QStringList issue = issueLog({D});
    const QStringList receipt = receiptLog({D});
    ASSERT_EQ(issue.size(), 7);
    ASSERT_EQ(receipt.size(), 6);
    EXPECT_EQ(issueLog({D}), issue);
    EXPECT_EQ(receiptLog({D}), receipt);
    db::DbSession s(gobjConnHolder->Connection());
    for (const char* table : {"#KNT_RL_COMBO", "#KNT_RL_NEED", "#KNT_RL_LOT", "#KNT_RL_STYLE", "#KNT_RL_YARN"})
        EXPECT_FALSE(s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))) << table;
}

const QString kR1 = "AAA|NIKE|ST-A|2031/04/15|145|R/W|10001|MEL 30/1|20|103.8|L1|BR|0|2|48|45.8|M-A|P1";
const QString kR2 = "AAA|NIKE|ST-A|2031/04/15|145|R/W|10001|MEL 30/1|20|103.8|L2|BR|10|0|10|45.8|M-A|P1";
const QString kR3 = "AAA|NIKE|ST-A|2031/04/15|145|선염|10002|CTN 20/1|0|40|L3|BR|0|0|30|10|M-A|P1";
const QString kR4 = "AAA|NIKE|ST-A|2031/04/15|145|R/W|10003|PE 75D|0|13.5|R5|BR|8|0|8|1.5|M-A|P1";
const QString kR5 = "AAA|NIKE|ST-A|2031/04/15|145|R/W|10003|PE 75D|0|13.5|R6|BR|4|0|4|1.5|M-A|P1";
const QString kR6 = "BBB|PUMA|ST-B|2031/04/20|10|선염|10002|CTN 20/1|0|10|L6|BR|0|0|12|-2|M-B|P2";

TEST_F(DayLogs, ReceiptLogRowsPerCondition)
{
    const QStringList all{kR1, kR2, kR3, kR4, kR5, kR6};
    const QStringList p1{kR1, kR2, kR3, kR4, kR5};
    const struct {
        const char* what;
        int place;
        QString value;
        QStringList rows;
    } cases[] = {
        {"no condition", 0, {}, all},
        {"customer", 2, "0003", {kR6}},
        {"made", 3, "진행", p1},
        {"not made", 3, "미진행", {kR6}},
        {"PO", 4, "P1", p1},
        {"grade", 5, "2", {kR3, kR6}},
        {"yarn group", 6, "PE", {kR4, kR5}},
        {"thickness", 7, "30", {kR1, kR2}},
        {"colour with a quote", 8, "O'NAVY", {kR3, kR6}},
        {"buyer", 9, "B2", {kR6}},
        {"division", 10, "D1", p1},
        {"team", 11, "2021", p1},
        {"melange", 12, "M-GREY", {kR1, kR2}},
        {"other name", 13, "E-1", {kR1, kR2}},
        {"contact", 14, "MS LEE", {kR6}},
        {"a contact no style has", 14, "NOBODY", {}},
    };
    for (const auto& c : cases) {
        QStringList v{D};
        while (v.size() < 14) v << QString();
        if (c.place) v[c.place - 1] = c.value;
        EXPECT_EQ(receiptLog(v), c.rows) << c.what;
    }
}

TEST_F(DayLogs, OrderedKilogramsAsOfADay)
{
    // per combination "worksheet|kg" of ST-A: the round ordered 03/20 counts from that day; the
    // round cancelled on 03/10 counts before it, the one cancelled on 03/20 until the day before
    const struct {
        const char* day;
        QStringList rows;
    } cases[] = {
        {"2031/02/28", {}},
        {"2031/03/01", {"1|100", "2|40"}},
        {"2031/03/09", {"1|100", "2|55"}},
        {"2031/03/14", {"1|100", "2|45"}},
        {"2031/03/20", {"1|150", "2|40"}},
    };
    const QString sql = "SELECT O.WS_SERL, O.ORDER_KG FROM (" + orders::fnOrderedKgSql(" AND A.PO_NO = 'P1'")
        + ") O ORDER BY O.WS_SERL";
    for (const auto& c : cases) {
        const std::string day = c.day;
        EXPECT_EQ(rowsOf(sql, {day, day}, {0, 1}, {0, 1}), c.rows) << c.day;
    }
}

TEST_F(DayLogs, YarnIssuedAndReceivedToADay)
{
    // "yarn|lot|day out|day back|to date" of JERSEY: the issue on D and the floor return on D apart,
    // the issue of 03/15 and the return of 03/16 only from their days
    const QString issued = "SELECT T.YARN_CODE, T.LOT_NO, T.DAY_OUT, T.DAY_BACK, T.TO_DATE FROM (" + yarn::fnIssuedToDateSql()
        + ") T WHERE T.PO_NO = 'P1' AND T.WS_SERL = '1' ORDER BY T.YARN_CODE, T.LOT_NO";
    const struct {
        const char* day;
        QStringList rows;
    } issues[] = {
        {"2031/03/09", {}},
        {"2031/03/14", {"10001|L1|5|1|34", "10001|L2|0|0|10", "10002|L3|2|0|22", "10002|L4|0|0|5"}},
        {"2031/03/16", {"10001|L1|0|0|134", "10001|L2|0|0|10", "10002|L3|0|0|22", "10002|L4|0|3|2"}},
    };
    for (const auto& c : issues) {
        const std::string day = c.day;
        EXPECT_EQ(rowsOf(issued, {day, day, day, day}, {0, 1, 2, 3, 4}, {2, 3, 4}), c.rows) << c.day;
    }
    // "yarn|lot|day in|day back|to date" of ST-A: the supplier return on D apart from the receipts
    const QString received = "SELECT T.YARN_CODE, T.LOT_NO, T.DAY_IN, T.DAY_BACK, T.TO_DATE FROM (" + yarn::fnReceivedToDateSql()
        + ") T WHERE T.PO_NO = 'P1' ORDER BY T.YARN_CODE, T.LOT_NO";
    const struct {
        const char* day;
        QStringList rows;
    } receipts[] = {
        {"2031/03/13", {"10001|L1|0|0|50", "10002|L3|0|0|30"}},
        {"2031/03/14", {"10001|L1|0|2|48", "10001|L2|10|0|10", "10002|L3|0|0|30", "10003|R5|8|0|8", "10003|R6|4|0|4"}},
        {"2031/03/15", {"10001|L1|99|0|147", "10001|L2|0|0|10", "10002|L3|0|0|30", "10003|R5|0|0|8", "10003|R6|0|0|4"}},
    };
    for (const auto& c : receipts) {
        const std::string day = c.day;
        EXPECT_EQ(rowsOf(received, {day, day, day, day}, {0, 1, 2, 3, 4}, {2, 3, 4}), c.rows) << c.day;
    }
}

TEST_F(DayLogs, StyleProgressAtADay)
{
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_MAKE, MAKE_DATE) VALUES "
                     "('0003', 'Q1', 'MADE-NODAY', 'Y', NULL), ('0003', 'Q2', 'MADE-LATER', 'Y', '2024/06/01'), "
                     "('0003', 'Q3', 'MADE-EARLY', 'Y', '2024/05/31'), ('0003', 'Q4', 'NOT-MARKED', 'N', NULL), "
                     "('0003', 'Q5', 'NO-MARK', NULL, NULL)"));
    const struct {
        const char* progress;
        QStringList styles;
    } cases[] = {
        {"진행", {"MADE-EARLY", "MADE-NODAY"}},
        {"미진행", {"MADE-LATER", "NO-MARK", "NOT-MARKED"}},
    };
    for (const auto& c : cases) {
        const QString sql = "SELECT J.STYLE_NO FROM MK_JSTYLE J WHERE J.PO_NO LIKE 'Q%' AND "
            + orders::fnStyleProgressAt("J", QString::fromUtf8(c.progress)) + " ORDER BY J.STYLE_NO";
        EXPECT_EQ(rowsOf(sql, {std::string("2024/05/31")}, {0}, {}), c.styles) << c.progress;
    }
    EXPECT_TRUE(orders::fnStyleProgressAt("J", "").isEmpty());
}

} // namespace requirement_procedures_test
