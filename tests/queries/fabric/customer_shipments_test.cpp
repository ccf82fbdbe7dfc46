// The fabric shipped to customers grouped by chosen levels, over the shipments of shipment_fixture.h.
#include <QRegularExpression>

#include "app/globals.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "db/sql/translator.h"
#include "queries/fabric/customer_shipments.h"
#include "queries/fabric/shipment_fixture.h"

namespace {

using namespace queries;

// Runs the statements built for fabric shipped to customers against the fixture's shipments and
// compares what comes back with rows worked out by hand. The chosen levels are first turned into
// statement pieces, the pieces together with the conditions and filters make the statement, and a
// session on the shared connection reads it. The helpers flatten each result into strings, so a
// case is one table entry of input and expected text. The cases go from single levels to
// combinations, value lists, filters and the line count, then to the server's plan and the chooser
// captions.
class CustomerShipments : public queriestest::ShipmentData {
protected:
    // The rows as "level|...|rolls|kilograms|cuts", rolls whole, kilograms in one decimal, the
    // sales column in two.
    QStringList rows(const ShipmentConditions& c, GroupedChoices choices, const std::vector<GroupedFilter>& filters = {})
    {
        // The pieces are needed twice: they go into the statement, and their sales level tells
        // both the reader and the formatting below which column holds money.
        const GroupedPieces p = fnShipmentLevels(choices);
        db::DbSession s(gobjConnHolder->Connection());
        std::vector<QStringList> grid;
        // A failed read does not stop the helper: it reports the database's error here, and the
        // caller then compares whatever was read, so one failure can show up twice.
        EXPECT_TRUE(fnShipmentRows(s, fnShipmentStatement(c, p, filters), p.salesLevel, grid)) << s.ErrorText().toStdString();
        QStringList out;
        for (const QStringList& r : grid) {
            QStringList f;
            for (int i = 0; i < kShipmentFields; ++i) {
                // Fields 0 to 4 are the level columns, 5 the rolls, 6 the kilograms and 7 the
                // cuts. With sales in the third column the sales level is 2, so that field prints
                // as 1088.30, while rolls print as 15 and kilograms as 330.7. The value -1 leaves
                // a field as it came.
                const int decimals = i == 5 ? 0 : i == 6 ? 1 : i == p.salesLevel ? 2 : -1;
                // An empty field stays empty instead of turning into 0.00, so the cases can tell a
                // column without a value from a sum of zero.
                f << (decimals >= 0 && !r[i].isEmpty() ? QString::number(r[i].toDouble(), 'f', decimals) : r[i]);
            }
            out << f.join('|');
        }
        return out;
    }
    QStringList list(const ShipmentConditions& c, int level, int choice)
    {
        // The choice must be one that has a list: for the heading (0) and the sales (13) the
        // statement comes back empty, and there would be nothing to open.
        const GroupedStatement st = fnShipmentList(c, level, choice);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(st.sql, st.params)) << choice << " " << s.ErrorText().toStdString();
        QStringList out;
        // The values are kept in the order the statement returns them, duplicates included, so the
        // comparisons check sorting and distinctness as well as content.
        for (; !s.EOF(); s.MoveNext()) out << s.GData(0);
        return out;
    }
    int count(const ShipmentConditions& c)
    {
        const GroupedStatement st = fnShipmentCountStatement(c);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(st.sql, st.params)) << s.ErrorText().toStdString();
        // Reads the first row without an end test, relying on the count statement to return a row
        // even for a period with no lines, where 0 is expected.
        return s.GData(0).toInt();
    }
};

// The fields are first day, last day, customer code and work kind. An empty code means every
// customer; kind 0 is main work, 1 samples and 2 both. For June that is 15 rolls and 330.7 kg of
// main work plus 2 rolls and 30.0 kg of samples, together 17 and 360.7.
const ShipmentConditions kJune{"2026/06/01", "2026/06/30", "", 2};
const QString kTotal = QString::fromUtf8("합  계");

TEST_F(CustomerShipments, EachLevelAloneGroupsItsColumn)
{
    // Each grouping must divide the same 17 rolls and 360.7 kg. By day that is 10 + 2 + 4 + 1
    // rolls and 250.5 + 30.0 + 100.2 - 20.0 kg: the return of 2026/06/25 counts as a roll but
    // takes its kilograms off. Cuts are left and right sums joined by a dash, and stay empty when
    // both are zero. Choices 13 and 16 do not keep these totals or columns and are tried in the
    // next test.
    const struct {
        int choice;
        int level;
        QStringList rows;  // without the total row, which is the period's every time
    } cases[] = {
        {1, 0, {"AAA|||||15|330.7|10-0", "O'NEIL|||||2|30.0|0-2"}},
        {2, 0, {"AAA|||||7|110.2|0-2", "O'NEIL|||||10|250.5|10-0"}},
        {3, 0, {"JERSEY|||||15|330.7|10-0", "RIB|||||2|30.0|0-2"}},
        {4, 0, {"ST-1|||||15|330.7|10-0", "샘플|||||2|30.0|0-2"}},
        {5, 0, {"CTN|||||15|330.7|10-0", "PE|||||2|30.0|0-2"}},
        {6, 0, {"SMP-WS|||||2|30.0|0-2", "WS-A|||||15|330.7|10-0"}},
        {7, 0, {"BLUE|||||2|30.0|0-2", "RED|||||15|330.7|10-0"}},
        {8, 0, {"L1|||||11|230.5|10-0", "L2|||||4|100.2|", "L3|||||2|30.0|0-2"}},
        {9, 0, {"2026/06/10|||||10|250.5|10-0", "2026/06/15|||||2|30.0|0-2", "2026/06/20|||||4|100.2|", "2026/06/25|||||1|-20.0|"}},
        {10, 0, {"A실|||||12|280.5|10-2", "B실|||||5|80.2|"}},
        {11, 0, {"영업1팀|||||17|360.7|10-2"}},
        {12, 0, {"NIKE(MEN)|||||17|360.7|10-2"}},
        {14, 0, {"KIM|||||15|330.7|10-0", "LEE|||||2|30.0|0-2"}},
        {15, 0, {"01-0001|||||14|350.7|10-0", "01-0002|||||2|30.0|0-2", "R1-0003|||||1|-20.0|"}},
        {17, 1, {"|||||15|330.7|10-0", "|F-001||||2|30.0|0-2"}},
        {18, 1, {"|||||15|330.7|10-0", "|BODY||||2|30.0|0-2"}},
    };
    for (const auto& t : cases) {
        GroupedChoices choices{0, 0, 0, 0, 0, 0};
        // Choices 17 and 18 are put in the second column because the first chooser does not offer
        // them; the group value then moves one field to the right.
        choices[t.level] = t.choice;
        QStringList want = t.rows;
        // The total row leaves its cuts empty even where the single group above it shows 10-2.
        want << kTotal + "|||||17|360.7|";
        EXPECT_EQ(rows(kJune, choices), want) << t.choice;
    }
}

TEST_F(CustomerShipments, ChoicesTogether)
{
    // With no level chosen, or the sales alone, nothing is grouped, and SQL then returns one row
    // of sums even over no lines. The empty cases make sure that row is dropped and only the total
    // of zeros remains. The customer code " 0005 " must match despite its blanks. Choosing rolls
    // leaves out those whose number is not 13 characters long, so that total is 125.5 + 105.0 =
    // 230.5 kg and not the period's 360.7.
    const struct {
        const char* what;
        ShipmentConditions c;
        GroupedChoices choices;
        QStringList rows;
    } cases[] = {
        {"every level none: one row of the period", kJune, {0, 0, 0, 0, 0, 0}, {"|||||17|360.7|10-2", kTotal + "|||||17|360.7|"}},
        {"every level none, no line of the work kind: the total row alone", {"2026/06/15", "2026/06/15", "", 0},
         {0, 0, 0, 0, 0, 0}, {kTotal + "|||||0|0.0|"}},
        {"every level none, a period without lines", {"2026/01/01", "2026/01/31", "", 2}, {0, 0, 0, 0, 0, 0},
         {kTotal + "|||||0|0.0|"}},
        {"the sales alone, no line of the work kind", {"2026/06/15", "2026/06/15", "", 0}, {0, 0, 0, 13, 0, 0},
         {kTotal + "|||0.00||0|0.0|"}},
        {"a level twice: the second column empty", kJune, {1, 1, 0, 0, 0, 0},
         {"AAA|||||15|330.7|10-0", "O'NEIL|||||2|30.0|0-2", kTotal + "|||||17|360.7|"}},
        {"customer and ship-to", kJune, {1, 0, 2, 0, 0, 0},
         {"AAA||AAA|||5|80.2|", "AAA||O'NEIL|||10|250.5|10-0", "O'NEIL||AAA|||2|30.0|0-2", kTotal + "|||||17|360.7|"}},
        {"sales in the third column: the sample lot has no round", kJune, {1, 0, 13, 0, 0, 0},
         {"AAA||1088.30|||15|330.7|10-0", "O'NEIL||0.00|||2|30.0|0-2", kTotal + "||1088.30|||17|360.7|"}},
        {"sales alone in the fourth column: no grouping", kJune, {0, 0, 0, 13, 0, 0},
         {"|||1088.30||17|360.7|10-2", kTotal + "|||1088.30||17|360.7|"}},
        {"sales team and person in charge share their joins", kJune, {11, 14, 0, 0, 0, 0},
         {"영업1팀|KIM||||15|330.7|10-0", "영업1팀|LEE||||2|30.0|0-2", kTotal + "|||||17|360.7|"}},
        {"rolls of 13 characters, one a row, a roll's return minus", kJune, {16, 0, 0, 0, 0, 0},
         {"2606100000001|||||1|125.5|10-0", "2606100000002|||||1|105.0|10-0", kTotal + "|||||2|230.5|"}},
        {"main work", {"2026/06/01", "2026/06/30", "", 0}, {0, 0, 0, 0, 0, 0}, {"|||||15|330.7|10-0", kTotal + "|||||15|330.7|"}},
        {"samples", {"2026/06/01", "2026/06/30", "", 1}, {0, 0, 0, 0, 0, 0}, {"|||||2|30.0|0-2", kTotal + "|||||2|30.0|"}},
        {"one customer", {"2026/06/01", "2026/06/30", " 0005 ", 2}, {1, 0, 0, 0, 0, 0},
         {"O'NEIL|||||2|30.0|0-2", kTotal + "|||||2|30.0|"}},
    };
    for (const auto& t : cases) EXPECT_EQ(rows(t.c, t.choices), t.rows) << t.what;
}

TEST_F(CustomerShipments, PiecesJoinEachTableOnce)
{
    // A joined table's alias ends in the zero-based level that needs it, so ship-to in the third
    // column reads A2. A choice repeated in a second column must not join again, hence no A1, and
    // two levels that need the same tables share one join. The blank closing some fragments keeps
    // them from matching a longer alias.
    const struct {
        GroupedChoices choices;
        const char* fragment;
        int times;
    } cases[] = {
        {{1, 1, 0, 0, 0, 0}, "TSL15 AS A0", 1},
        {{1, 1, 0, 0, 0, 0}, "TSL15 AS A1", 0},
        {{1, 0, 2, 0, 0, 0}, "TSL15 AS A2", 1},
        {{11, 14, 0, 0, 0, 0}, "MK_JSTYLE L ", 1},
        {{11, 14, 0, 0, 0, 0}, "SMP_MAIN M ", 1},
        {{0, 0, 0, 0, 0, 0}, "JOIN", 0},
    };
    for (const auto& t : cases) {
        const GroupedPieces p = fnShipmentLevels(t.choices);
        EXPECT_EQ(p.join.count(QLatin1String(t.fragment)), t.times) << t.fragment;
    }
    const GroupedPieces none = fnShipmentLevels({0, 0, 0, 0, 0, 0});
    // The choices have six places but the grid has five level columns; a sixth empty literal would
    // push rolls, kilograms and cuts one field along.
    EXPECT_EQ(none.select, QStringLiteral("'', '', '', '', '', "));  // five columns, not six
    EXPECT_TRUE(none.group.isEmpty());
    // Both levels are zero-based column positions: rolls in the first column give 0, sales in the
    // third give 2.
    EXPECT_EQ(fnShipmentLevels({16, 0, 0, 0, 0, 0}).rollLevel, 0);
    EXPECT_EQ(fnShipmentLevels({0, 0, 13, 0, 0, 0}).salesLevel, 2);
}

TEST_F(CustomerShipments, FilterListsHoldThePeriodsValues)
{
    // The level only decides the aliases in the list's statement, so the values are the same
    // wherever a choice stands. The rolls' list is wider than the rolls' rows: it also holds the
    // empty value and R-SHORT, which the 13-character rule keeps out of the grid.
    const struct {
        int choice;
        int level;
        QStringList values;
    } cases[] = {
        {1, 0, {"AAA", "O'NEIL"}},
        {2, 2, {"AAA", "O'NEIL"}},
        {3, 0, {"JERSEY", "RIB"}},
        {4, 0, {"ST-1", "샘플"}},
        {5, 0, {"CTN", "PE"}},
        {6, 0, {"SMP-WS", "WS-A"}},
        {7, 0, {"BLUE", "RED"}},
        {8, 0, {"L1", "L2", "L3"}},
        {9, 0, {"2026/06/10", "2026/06/15", "2026/06/20", "2026/06/25"}},
        {10, 0, {"A실", "B실"}},
        {11, 0, {"영업1팀"}},
        {12, 0, {"NIKE(MEN)"}},
        {14, 0, {"KIM", "LEE"}},
        {15, 0, {"01-0001", "01-0002", "R1-0003"}},
        {16, 0, {"", "2606100000001", "2606100000002", "R-SHORT"}},
        {17, 1, {"", "F-001"}},
        {18, 3, {"", "BODY"}},
    };
    for (const auto& t : cases) EXPECT_EQ(list(kJune, t.level, t.choice), t.values) << t.choice;
    // The list follows the conditions too: customer 0005 leaves one name, and a period without
    // lines leaves none.
    EXPECT_EQ(list({"2026/06/01", "2026/06/30", "0005", 2}, 0, 1), QStringList{"O'NEIL"});
    EXPECT_TRUE(list({"2026/01/01", "2026/01/31", "", 2}, 0, 1).isEmpty());
    EXPECT_TRUE(fnShipmentList(kJune, 0, 13).sql.isEmpty());  // the sales list has only its heading
    EXPECT_TRUE(fnShipmentList(kJune, 0, 0).sql.isEmpty());
    const auto& cat = fnShipmentCatalogue();
    EXPECT_EQ(cat[16].firstItem, QString::fromUtf8("출고단번"));
    // The catalogue's filter text is a pattern that takes the level number, here 2 giving A2, so a
    // filter names the same alias as the join of its column.
    EXPECT_EQ(fnGroupedText(cat[5].filter, 2), QString::fromUtf8("CASE WHEN Z.STYLE_NO = '샘플' THEN B.YARN_GUBUN ELSE A2.YARN_GUBUN END"));
}

TEST_F(CustomerShipments, ValuesChosenInTheListsNarrowTheRows)
{
    const auto& cat = fnShipmentCatalogue();
    // The level passed must be the column where the choice stands in the query; with another one
    // the filter could name an alias that the statement never joins.
    auto at = [&](int choice, int level, const char* value) {
        return GroupedFilter{fnGroupedText(cat[choice].filter, level), QString::fromUtf8(value)};
    };
    const GroupedChoices choices{1, 8, 0, 0, 0, 0};
    // Filters are combined with AND and narrow the total row as well: customer AAA with lot L1
    // leaves 11 of the 17 rolls.
    EXPECT_EQ(rows(kJune, choices, {at(1, 0, "AAA"), at(8, 1, "L1")}),
              (QStringList{"AAA|L1||||11|230.5|10-0", kTotal + "|||||11|230.5|"}));
    // The quote in the name has to reach the database as part of the value, not end the literal.
    EXPECT_EQ(rows(kJune, choices, {at(1, 0, "O'NEIL")}), (QStringList{"O'NEIL|L3||||2|30.0|0-2", kTotal + "|||||2|30.0|"}));
    // Two values that each exist but never on the same line give no group row, only the total of
    // zeros.
    EXPECT_EQ(rows(kJune, choices, {at(1, 0, "O'NEIL"), at(8, 1, "L1")}), QStringList{kTotal + "|||||0|0.0|"});
    EXPECT_EQ(rows(kJune, choices), (QStringList{"AAA|L1||||11|230.5|10-0", "AAA|L2||||4|100.2|", "O'NEIL|L3||||2|30.0|0-2",
                                                kTotal + "|||||17|360.7|"}));  // every heading again: the whole result
}

TEST_F(CustomerShipments, CountOfThePeriodsLotLines)
{
    // June has four lot lines, one for each shipping day. Customer 0005 counts 1 under main work
    // although its only line is a sample. A period whose end lies before its start, or a code with
    // a quote in it, counts 0 without an error.
    const struct {
        ShipmentConditions c;
        int lines;
    } cases[] = {
        {kJune, 4},
        {{"2026/06/01", "2026/06/30", "0005", 0}, 1},  // neither the work kind nor the rolls narrow the count
        {{"2026/01/01", "2026/01/31", "", 2}, 0},
        {{"2026/06/30", "2026/06/01", "", 2}, 0},
        {{"2026/06/01", "2026/06/30", "O'X", 2}, 0},
    };
    for (const auto& t : cases) EXPECT_EQ(count(t.c), t.lines) << t.c.from.toStdString() << t.c.customer.toStdString();
}

// The lines are summed per the codes the levels read before the names are joined: two customer
// codes of one name still make one row, a line whose order has no style none, and the scope and a
// value chosen narrow the sums as they narrow the lines.
TEST_F(CustomerShipments, CodesOfOneNameMakeOneRow)
{
    // The line of order P7 adds 3 rolls, 45.5 kg and cuts 1-1 under a second code named AAA, so
    // AAA grows from 15 rolls, 330.7 kg and 10-0 to 18, 376.2 and 11-1. Order PX gets no style
    // row, so its 5 rolls and 99 kg must not appear in any sum.
    for (const char* sql : {
             "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0009', 'AAA', 'Y', 'Y')",
             "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0009', 'P7', 'ST-1')",
             "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, "
             "TG_CODE, IPT_CODE, CHULHA_COM, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG, CUT_LEFT, CUT_RIGHT) VALUES "
             "('2026/06', '01', '0005', 1, 'P7', '0009', 1, 1, 1, 'T1', '01', '0009', '2026/06/12', 'L7', 3, 45.5, 1, 1), "
             "('2026/06', '01', '0006', 1, 'PX', '0009', 1, 1, 1, 'T1', '01', '0009', '2026/06/12', 'L8', 5, 99, 0, 0)",
         })
        ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    const auto& cat = fnShipmentCatalogue();
    // The filter compares the name and not the code, which is why one value takes the lines of
    // both customers.
    const GroupedFilter aaa{fnGroupedText(cat[1].filter, 0), QStringLiteral("AAA")};
    // The period's total becomes 17 + 3 = 20 rolls and 406.2 kg. Sales stay at 1088.30, as the
    // added line brings none. Asking for code 0009 alone shows its 3 rolls under the shared name,
    // so the condition still works on the code.
    const struct {
        const char* what;
        ShipmentConditions c;
        GroupedChoices choices;
        std::vector<GroupedFilter> filters;
        QStringList rows;
    } cases[] = {
        {"customer, style and fabric group", kJune, {1, 4, 3, 0, 0, 0}, {},
         {"AAA|ST-1|JERSEY|||18|376.2|11-1", "O'NEIL|샘플|RIB|||2|30.0|0-2", kTotal + "|||||20|406.2|"}},
        {"customer alone", kJune, {1, 0, 0, 0, 0, 0}, {}, {"AAA|||||18|376.2|11-1", "O'NEIL|||||2|30.0|0-2", kTotal + "|||||20|406.2|"}},
        {"the name chosen takes both codes", kJune, {1, 4, 3, 0, 0, 0}, {aaa}, {"AAA|ST-1|JERSEY|||18|376.2|11-1", kTotal + "|||||18|376.2|"}},
        {"main work", {"2026/06/01", "2026/06/30", "", 0}, {3, 0, 0, 0, 0, 0}, {}, {"JERSEY|||||18|376.2|11-1", kTotal + "|||||18|376.2|"}},
        {"one of the codes", {"2026/06/01", "2026/06/30", "0009", 2}, {1, 9, 0, 0, 0, 0}, {},
         {"AAA|2026/06/12||||3|45.5|1-1", kTotal + "|||||3|45.5|"}},
        {"the sales of both codes' lines", kJune, {1, 13, 0, 0, 0, 0}, {},
         {"AAA|1088.30||||18|376.2|11-1", "O'NEIL|0.00||||2|30.0|0-2", kTotal + "|1088.30||||20|406.2|"}},
    };
    for (const auto& t : cases) EXPECT_EQ(rows(t.c, t.choices, t.filters), QStringList(t.rows)) << t.what;
}

// On a server the rolls of 13 characters are counted from the statistics of their expression, not
// guessed at one in two hundred: the year's half million rolls were planned as a hundred.
TEST_F(CustomerShipments, TheServerExpectsTheRollsOfThirteenCharacters)
{
    db::Connection& connection = *gobjConnHolder->Connection();
    if (!connection.isServer()) GTEST_SKIP() << "SQLite plans the rolls' join without a guess of their count";
    QString values;
    // The first 360 numbers are 2605 and nine digits, such as 2605000000007, which makes 13
    // characters; the last 40, such as S-360, are shorter. The running number keeps each row
    // distinct within the one invoice line.
    for (int i = 0; i < 400; ++i)
        values += QStringLiteral("%1('2026/05', '01', '0100', 1, %2, '%3', 1)")
                      .arg(values.isEmpty() ? "" : ", ")
                      .arg(i + 1)
                      .arg(i < 360 ? QStringLiteral("2605%1").arg(i, 9, 10, QLatin1Char('0')) : QStringLiteral("S-%1").arg(i));
    // rolls of no production: the invoice rows' own checks are no part of this
    connection.execNative("ALTER TABLE mk_chulha_sub DISABLE TRIGGER USER");
    // The result is kept and asserted only after the triggers are on again, because a failed
    // assertion leaves the test at once and would leave them disabled.
    const bool written = exec("INSERT INTO MK_CHULHA_SUB (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG) VALUES " + values);
    connection.execNative("ALTER TABLE mk_chulha_sub ENABLE TRIGGER USER");
    ASSERT_TRUE(written);
    // The planner estimates from stored statistics, so they are gathered anew after the insert;
    // otherwise it would not know the 400 new rolls.
    connection.execNative("ANALYZE mk_chulha_sub");
    // PostgreSQL uses the statistics of an expression only where the query contains that same
    // expression, so the condition goes through the program's own translator and is not written by
    // hand in the server's dialect.
    const std::string sql = db::sql::translate("SELECT A0.ROLL_NUM FROM MK_CHULHA_SUB A0 WHERE LEN(RTRIM(A0.ROLL_NUM)) = 13",
                                               {db::sql::Dialect::Postgres})
                                .steps.at(0)
                                .sql;
    std::vector<db::ResultSet> plan;
    // EXPLAIN plans the query without running it; the first line of its answer carries the
    // estimate for the whole query as rows=N.
    connection.server()->query("EXPLAIN " + sql, &plan);
    ASSERT_EQ(plan.size(), 1u);
    const QRegularExpressionMatch rows = QRegularExpression(QStringLiteral("rows=(\\d+)")).match(plan[0].text(0, 0));
    ASSERT_TRUE(rows.hasMatch()) << plan[0].text(0, 0).toStdString();
    const int expected = rows.captured(1).toInt();  // 363 of the 404 rolls, with the fixture's three
    // A guess of one in two hundred would give about 2 of the 404 rolls and fail here; the band
    // leaves the estimate some room around 363.
    EXPECT_GT(expected, 300) << plan[0].text(0, 0).toStdString();
    EXPECT_LT(expected, 420) << plan[0].text(0, 0).toStdString();
}

TEST_F(CustomerShipments, ChoosersInEitherLanguage)
{
    const auto& cat = fnShipmentCatalogue();
    for (int level = 0; level < kShipmentLevelCount; ++level) {
        const QStringList vi = fnGroupedCaptions(cat, level, true, kShipmentFirstLevelCount);
        const QStringList ko = fnGroupedCaptions(cat, level, false, kShipmentFirstLevelCount);
        // The heading counts as an item: the first chooser has it and 16 choices, the others 18
        // choices, as the two sample levels are not offered first.
        EXPECT_EQ(vi.size(), level == 0 ? 17 : 19);
        EXPECT_EQ(vi.front(), QString::number(level + 1) + "phan theo dot");
        EXPECT_EQ(ko.front(), QString::number(level + 1) + QString::fromUtf8("차 분류"));
    }
    const QStringList vi = fnGroupedCaptions(cat, 1, true, kShipmentFirstLevelCount);
    // Because the heading takes place 0, a caption's position equals its choice number in the
    // catalogue: 16 is the roll and 18 the last sample level.
    EXPECT_EQ(vi[16], "Cuon so");
    EXPECT_EQ(vi[18], "loai mau");
    EXPECT_EQ(cat[1].firstItem, QString::fromUtf8("거래처"));  // the list headings stay Korean
}

} // namespace
