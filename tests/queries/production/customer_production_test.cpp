// The fabric produced against the day orders and received from knitters, grouped by chosen levels,
// over the mill of grouped_fixture.h.
#include "db/db_session.h"
#include "queries/production/grouped_fixture.h"
#include "queries/production/customer_production.h"
#include "queries/production/subcontract_receipts.h"

namespace {

using namespace queries;

// Test base whose two helpers run the real statements against the test database and turn the
// results into text that can be compared with literals. rows() takes level choices through
// fnGroupedLevels, the statement and the row reader, in that order, while list() opens the value
// list of one choice. Both keep the order the database returns, so a test about sorting can rely
// on it and a test that doesn't care has to sort for itself. Each call opens its own session on
// the shared connection.
class CustomerProduction : public queriestest::GroupedProductionData {
protected:
    // The rows as "level|...|ordered|rolls|produced|defects|rate", numbers in two decimals.
    QStringList rows(CustomerProductionConditions c, GroupedChoices choices, const std::vector<GroupedFilter>& filters = {})
    {
        // The same pieces serve the statement and the reader: p.salesLevel tells the reader which
        // level column holds an amount, so it must come from the choices the statement was built
        // with.
        const GroupedPieces p = fnGroupedLevels(fnCustomerProductionCatalogue(), choices);
        db::DbSession s(gobjConnHolder->Connection());
        std::vector<QStringList> grid;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // method returns a list. After a failure the caller still compares whatever the grid
        // holds.
        EXPECT_TRUE(fnCustomerProductionRows(s, fnCustomerProductionStatement(c, p, filters), p.salesLevel, grid))
            << s.ErrorText().toStdString();
        QStringList out;
        for (const QStringList& r : grid) {
            QStringList f;
            // Eleven columns: 0 to 5 are the levels, 6 ordered, 7 rolls, 8 produced, 9 defects, 10
            // rate.
            for (int i = 0; i < 11; ++i) {
                // A level column counts as a number only where the sales amount sits: choice 13 at
                // level 3 gives salesLevel 2, so that cell reads "3500.00". An empty cell stays
                // empty instead of becoming "0.00", which keeps a group without sales distinct
                // from one with sales of zero.
                const bool number = i >= 6 || i == p.salesLevel;
                f << (number && !r[i].isEmpty() ? QString::number(r[i].toDouble(), 'f', i == 7 ? 0 : 2) : r[i]);
            }
            out << f.join('|');
        }
        return out;
    }
    // Returns the first column of the value list in the order the statement gives it, duplicates
    // included, so the tests check both the ordering and that each name comes once.
    std::vector<QString> list(const CustomerProductionConditions& c, int level, int choice)
    {
        const GroupedStatement st = fnCustomerProductionList(c, level, choice);
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(st.sql, st.params)) << choice << " " << s.ErrorText().toStdString();
        std::vector<QString> out;
        for (; !s.EOF(); s.MoveNext()) out.push_back(s.GData(0));
        return out;
    }
};

// The empty customer means no restriction. The last number is the scope: 0 main work, 1 samples, 2
// both.
const CustomerProductionConditions kJune{"2026/06/01", "2026/06/30", "", 2};

// Changes the customer and scope of a copy; the June dates stay.
CustomerProductionConditions with(QString customer, int scope = 2)
{
    CustomerProductionConditions c = kJune;
    c.customer = customer;
    c.scope = scope;
    return c;
}

TEST_F(CustomerProduction, RowsPerLevelsAndConditions)
{
    const QString total = QString::fromUtf8("합  계");
    // The rate is defects as a percentage of produced: 12.50 of 1000.00 is 1.25. The total's rate
    // is worked out from the total figures, not added up: 15.50 of 1110.00 gives 1.40, though its
    // groups show 1.25, 0.00 and 10.00. Sales are produced kilograms times the unit price: 1000 x
    // 3.50 = 3500.00 and 80 x 4.00 = 320.00, together 3820.00.
    const struct {
        const char* what;
        CustomerProductionConditions c;
        GroupedChoices choices;
        QStringList rows;
    } cases[] = {
        {"every level a placeholder: one period row", kJune, {0, 0, 0, 0, 0, 0},
         {"||||||1160.00|22|1110.00|15.50|1.40", total + "||||||1160.00|22|1110.00|15.50|1.40"}},
        {"by style of one customer: the zero-kilogram group's rate is 0", with("0002"), {3, 0, 0, 0, 0, 0},
         {"||||||10.00|1|0.00|0.00|0.00", "ST-1||||||1050.00|16|1000.00|12.50|1.25",
          total + "||||||1060.00|17|1000.00|12.50|1.25"}},
        {"the same choice at levels 2 and 4: level 4 empty", with("0005"), {0, 1, 0, 1, 0, 0},
         {"|O'NEIL|||||100.00|2|80.00|0.00|0.00", total + "||||||100.00|2|80.00|0.00|0.00"}},
        {"sales team drops the day orders without a style; a sample finds its team through the sample", kJune,
         {9, 0, 0, 0, 0, 0},
         {QString::fromUtf8("영업1팀||||||1150.00|18|1080.00|12.50|1.16"), total + "||||||1150.00|18|1080.00|12.50|1.16"}},
        {"the buyer drops the day orders without a style even under everything", kJune, {10, 0, 0, 0, 0, 0},
         {"NIKE(MEN)||||||1150.00|18|1080.00|12.50|1.16", total + "||||||1150.00|18|1080.00|12.50|1.16"}},
        {"the person in charge too: the style's contact, the sample's own", kJune, {11, 0, 0, 0, 0, 0},
         {"KIM||||||1050.00|16|1000.00|12.50|1.25", "LEE||||||100.00|2|80.00|0.00|0.00",
          total + "||||||1150.00|18|1080.00|12.50|1.16"}},
        {"main work drops the sample, the pair without an order and the order without a style", with("", 0),
         {1, 0, 0, 0, 0, 0}, {"AAA||||||1050.00|16|1000.00|12.50|1.25", total + "||||||1050.00|16|1000.00|12.50|1.25"}},
        {"samples only", with("", 1), {7, 0, 0, 0, 0, 0},
         {"2026/06/10||||||100.00|2|80.00|0.00|0.00", total + "||||||100.00|2|80.00|0.00|0.00"}},
        {"rolls but none of the customer: the total row of zeros", with("0009"), {1, 0, 0, 0, 0, 0},
         {total + "||||||0.00|0|0.00|0.00|0.00"}},
        {"sales at level 3 priced at the to date", with("", 2), {1, 0, 13, 0, 0, 0},
         {"AAA||3500.00||||1060.00|17|1000.00|12.50|1.25", "O'NEIL||320.00||||100.00|2|80.00|0.00|0.00",
          "||||||0.00|3|30.00|3.00|10.00", total + "||3820.00||||1160.00|22|1110.00|15.50|1.40"}},
    };
    for (const auto& c : cases) {
        QStringList got = rows(c.c, c.choices);
        // NULL groups sort first on one backend and last on the other: compare as sets, the total last.
        QStringList want = c.rows;
        EXPECT_EQ(got.size(), want.size()) << c.what;
        // takeLast() needs a non-empty list; the size check above has already recorded the
        // failure.
        if (got.isEmpty()) continue;
        // Both totals are taken off before the sort, so the total's place at the end is itself
        // checked and sorting can't hide a misplaced one.
        EXPECT_EQ(got.takeLast(), want.takeLast()) << c.what;
        got.sort();
        want.sort();
        EXPECT_EQ(got, want) << c.what;
    }
}

TEST_F(CustomerProduction, ValueFiltersCombineAndBindQuotes)
{
    const QString total = QString::fromUtf8("합  계");
    // Choice 1 at level 1 is the customer, choice 20 at level 2 the month.
    const GroupedChoices byCustomerAndMonth{1, 20, 0, 0, 0, 0};
    const auto& cat = fnCustomerProductionCatalogue();
    // The second argument is the zero-based level at which the dimension was chosen, so it has to
    // follow byCustomerAndMonth: 0 for the customer, 1 for the month. Moving a choice to another
    // level means changing it here too.
    const QString customer = fnGroupedText(cat[1].filter, 0), month = fnGroupedText(cat[20].filter, 1);
    // The month filter also narrows the ordered figure: AAA has 1060.00 ordered over June's
    // conditions but 1010.00 under "2026/06", with the same 17 rolls. "A%" finds nothing although
    // AAA exists, which shows that a filter value is compared as a whole and not as a pattern.
    const struct {
        const char* what;
        std::vector<GroupedFilter> filters;
        QStringList rows;
    } cases[] = {
        {"a customer with a quote", {{customer, "O'NEIL"}},
         {"O'NEIL|2026/06|||||100.00|2|80.00|0.00|0.00", total + "||||||100.00|2|80.00|0.00|0.00"}},
        {"two filters", {{customer, "AAA"}, {month, "2026/06"}},
         {"AAA|2026/06|||||1010.00|17|1000.00|12.50|1.25", total + "||||||1010.00|17|1000.00|12.50|1.25"}},
        {"a value that none has: the total row only", {{customer, "A%"}}, {total + "||||||0.00|0|0.00|0.00|0.00"}},
    };
    // No sorting is needed here, since no case expects more than one row before the total.
    for (const auto& c : cases) EXPECT_EQ(rows(kJune, byCustomerAndMonth, c.filters), c.rows) << c.what;
}

TEST_F(CustomerProduction, ValueListsPerDimension)
{
    // A value list need not match the groups of the rows: under the same June conditions the rows
    // also show O'NEIL and LEE, while the lists hold AAA and KIM alone. Don't derive new
    // expectations here from the rows test.
    const struct {
        int choice;
        CustomerProductionConditions c;
        std::vector<QString> values;
    } cases[] = {
        {1, kJune, {"AAA"}},
        {8, kJune, {QString::fromUtf8("1과")}},
        {8, with("0005"), {}},
        {20, with("0002"), {"2026/06"}},
        {12, kJune, {"M-01"}},
        {11, kJune, {"KIM"}},
    };
    for (const auto& c : cases) EXPECT_EQ(list(c.c, 2, c.choice), c.values) << c.choice << c.c.customer.toStdString();
}

TEST_F(CustomerProduction, MachinesInTheirNumberOrder)
{
    // June's rolls (and so their production lines) on machines whose names are numbers, stored
    // neither by code nor by name
    for (const char* sql : {"INSERT INTO MK_MACHINE (MACH_CODE, FT_CODE, MACH_NAME) VALUES ('M4', 'F1', '10'), ('M5', 'F1', '2'), "
                            "('M6', 'F2', '1'), ('M7', 'F2', '2')",
                            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM) VALUES "
                            "('2026/06/11', 'M4', 1, '1', 'R4'), ('2026/06/11', 'M5', 1, '1', 'R5'), ('2026/06/12', 'M6', 1, '1', 'R6'), "
                            "('2026/06/12', 'M7', 1, '1', 'R7'), ('2026/06/13', 'M4', 1, '1', 'R8')"})
        ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    // the value list: each name once, though two machines are named "2" and one made two rolls
    EXPECT_EQ(list(kJune, 2, 12), (std::vector<QString>{"1", "2", "10", "M-01"}));
    // the rows grouped by machine, the total row last
    QStringList machines;
    // Keeps the first level of each row, in the order of the statement.
    for (const QString& r : rows(kJune, {12, 0, 0, 0, 0, 0})) machines << r.section('|', 0, 0);
    machines.removeLast();
    // Sorted as text, 10 would come before 2. Names that are numbers come first by value, the
    // others after them, and the two machines named "2" fall into one group.
    EXPECT_EQ(machines.join(','), "1,2,10,M-01,M-02,M-03");
}

TEST_F(CustomerProduction, EveryPairOfChoicesRuns)
{
    const int n = int(fnCustomerProductionCatalogue().size());
    // The first level offers fewer choices than the later ones, hence the two different bounds.
    // Index 0 is the placeholder, so both loops start at 1.
    for (int first = 1; first < kCustomerProductionFirstLevelCount; ++first)
        for (int second = 1; second < n; ++second) {
            // A choice repeated at a later level is left empty there, so such a pair would add no
            // new join.
            if (second == first) continue;
            const GroupedPieces p = fnGroupedLevels(fnCustomerProductionCatalogue(), {first, 0, second, 0, 0, 0});
            db::DbSession s(gobjConnHolder->Connection());
            const GroupedStatement st = fnCustomerProductionStatement(kJune, p, {});
            // Opening the statement is the whole check: it shows that the joins and groupings of
            // the two dimensions can stand together in one query. The figures are not read.
            ASSERT_TRUE(s.OpenResult(st.sql, st.params)) << first << "," << second << " " << s.ErrorText().toStdString();
        }
    // Choice 13 is the sales amount, a figure and not a dimension to pick values from, so no list
    // is asked for it.
    for (int choice = 1; choice < n; ++choice)
        if (choice != 13) list(with("0002"), 3, choice);
}

TEST_F(CustomerProduction, RollCountOfThePeriod)
{
    // This count is a figure of its own, not the rolls column: June gives 1 here while the June
    // rows total 22 rolls. Moving the start to the 11th leaves 0.
    const struct {
        const char* from;
        const char* to;
        const char* count;
    } cases[] = {{"2026/06/01", "2026/06/30", "1"}, {"2026/06/11", "2026/06/30", "0"}};
    for (const auto& c : cases) {
        const GroupedStatement st = fnRollCountStatement(c.from, c.to);
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.OpenResult(st.sql, st.params)) << s.ErrorText().toStdString();
        EXPECT_EQ(s.GData(0), c.count) << c.from;
    }
}

TEST_F(CustomerProduction, UnitPricePerLineAndDate)
{
    // A round's price holds from its own date on: 3.20 on 05/31, 3.50 on 06/01. NULL sample
    // arguments behave like empty ones, and a line that doesn't exist gives an empty result.
    const struct {
        const char* args;
        const char* price;
    } cases[] = {
        {"'0002', 'P1', 1, '', '', '2026/02/01'", "3.20"}, // before every round: the first
        {"'0002', 'P1', 1, '', '', '2026/05/31'", "3.20"},
        {"'0002', 'P1', 1, '', '', '2026/06/01'", "3.50"},
        {"'0005', 'PS', 1, 'S1', '01', '2026/06/01'", "4.00"},
        {"'0002', 'P9', 1, '', '', '2026/06/01'", ""},
        {"'0002', 'P1', 1, NULL, NULL, '2026/07/01'", "3.50"},
    };
    for (const auto& c : cases) {
        db::DbSession s(gobjConnHolder->Connection());
        // The arguments go into the text of the query as literals, which lets a case pass NULL as
        // well as ''.
        ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT DBO.FN_UNIT_PRICE1_ALL(%1)").arg(c.args)))
            << s.ErrorText().toStdString();
        const QString v = s.GData(0);
        EXPECT_EQ(v.isEmpty() ? v : QString::number(v.toDouble(), 'f', 2), c.price) << c.args;
    }
    // A round repriced after a price was asked: the next question reads the new one.
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET UNIT_PRICE = 3.75 WHERE PO_NO = 'P1' AND STEP = 2"));
    // Has to come after the loop: the same arguments were answered with 3.50 there, so an answer
    // kept from that call would show up here.
    EXPECT_EQ(QString::number(one("SELECT DBO.FN_UNIT_PRICE1_ALL('0002', 'P1', 1, '', '', '2026/06/01')").toDouble(), 'f', 2),
              "3.75");
}

// A plain TEST, since the catalogue, the captions and the pieces are built without a database.
TEST(GroupedLevels, PiecesAndCaptions)
{
    const auto& cat = fnCustomerProductionCatalogue();
    EXPECT_EQ(cat.size(), 23u);
    // The second argument is the zero-based level, the third picks the other caption language.
    // Level 1 stops at 21 captions, placeholder included; the later levels also offer the last two
    // dimensions, 21 and 22.
    const QStringList first = fnGroupedCaptions(cat, 0, false, kCustomerProductionFirstLevelCount);
    const QStringList other = fnGroupedCaptions(cat, 4, false, kCustomerProductionFirstLevelCount);
    EXPECT_EQ(first.size(), 21);
    EXPECT_EQ(first.last(), QString::fromUtf8("월별"));
    EXPECT_EQ(other.size(), 23);
    EXPECT_EQ(other.mid(21), QStringList({QString::fromUtf8("샘플FILE_NO"), QString::fromUtf8("샘플부위")}));
    EXPECT_EQ(fnGroupedCaptions(cat, 2, true, 21).first(), "3phan theo dot");
    EXPECT_EQ(fnGroupedCaptions(cat, 2, false, 21).first(), QString::fromUtf8("3차 분류"));

    const GroupedPieces none = fnGroupedLevels(cat, {0, 0, 0, 0, 0, 0});
    // Six empty literals keep the column count fixed whatever is chosen, so the figures stay at
    // column 6 onwards. The trailing comma is there for the figures that follow.
    EXPECT_EQ(none.select, "'', '', '', '', '', '', ");
    EXPECT_TRUE(none.join.isEmpty() && none.group.isEmpty());
    const GroupedPieces twice = fnGroupedLevels(cat, {0, 22, 0, 22, 18, 13});
    // -1 marks a level shown empty, either a placeholder or a repeat: 22 is kept at level 2 and
    // dropped at level 4.
    EXPECT_EQ(twice.shown, (std::array<int, 6>{-1, 22, -1, -1, 18, 13}));
    EXPECT_EQ(twice.salesLevel, 5);
    // Both joins read the same table, so they need different aliases. The digit is the zero-based
    // level: level 2 gives A1.
    EXPECT_EQ(twice.join.count("TCF011 AS A1"), 1); // the body part on its level's own alias
    EXPECT_EQ(twice.join.count("TCF011 G"), 1);     // the washing class beside it
}

// The receipt rows as "level|...|rolls|kilograms", the total last and the others sorted (a NULL
// group sorts first on one backend and last on the other).
QStringList receiptRows(SubcontractReceiptConditions c, GroupedChoices choices, const std::vector<GroupedFilter>& filters = {})
{
    const GroupedPieces p = fnGroupedLevels(fnSubcontractReceiptCatalogue(), choices);
    db::DbSession s(gobjConnHolder->Connection());
    std::vector<QStringList> grid;
    EXPECT_TRUE(fnSubcontractReceiptRows(s, fnSubcontractReceiptStatement(c, p, filters), grid)) << s.ErrorText().toStdString();
    QStringList out;
    // Taken by value because two of its cells are rewritten. Columns 0 to 5 are the levels, 6 the
    // rolls, 7 the kilograms.
    for (QStringList r : grid) {
        r[6] = QString::number(r[6].toDouble(), 'f', 0);
        r[7] = QString::number(r[7].toDouble(), 'f', 1);
        out << r.join('|');
    }
    // With an empty grid the result is a single empty string, so the comparison fails cleanly
    // instead of taking from an empty list.
    const QString total = out.isEmpty() ? QString() : out.takeLast();
    out.sort();
    return out << total;
}

TEST_F(CustomerProduction, ReceiptsPerLevelsAndScope)
{
    const QString total = QString::fromUtf8("합  계");
    const SubcontractReceiptConditions main{"2026/06/01", "2026/07/31", 0}, samples{"2026/06/01", "2026/07/31", 1},
        both{"2026/06/01", "2026/07/31", 2};
    // The scopes add up: main work 14 rolls and 350.7, samples 2 and 30.0, the receipt without a
    // style 1 and 20.0, together 17 and 400.7.
    const struct {
        const char* what;
        SubcontractReceiptConditions c;
        GroupedChoices choices;
        QStringList rows;
    } cases[] = {
        {"placeholders only: one row and the total", both, {0, 0, 0, 0, 0, 0}, {"||||||17|400.7", total + "||||||17|400.7"}},
        {"main work drops the sample and the receipt without a style", main, {0, 0, 0, 0, 0, 0},
         {"||||||14|350.7", total + "||||||14|350.7"}},
        {"samples", samples, {0, 0, 0, 0, 0, 0}, {"||||||2|30.0", total + "||||||2|30.0"}},
        {"the buyer drops the receipt without a style from the totals", both, {10, 0, 0, 0, 0, 0},
         {"NIKE(MEN)||||||16|380.7", total + "||||||16|380.7"}},
        {"a dimension at levels 1 and 3 joined once", both, {1, 0, 1, 0, 0, 0},
         {"AAA||||||15|370.7", "O'NEIL||||||2|30.0", total + "||||||17|400.7"}},
        {"the body part beside the target weight", both, {11, 14, 0, 0, 0, 0},
         {QString::fromUtf8("180(A/W 워싱)||||||14|350.7"), "|BODY|||||2|30.0", "||||||1|20.0",
          total + "||||||17|400.7"}},
        {"only a sample received in the period, main work, by customer: the total row only",
         {"2026/06/06", "2026/06/06", 0}, {1, 0, 0, 0, 0, 0}, {total + "||||||0|0.0"}},
        {"by month and knitter", both, {13, 9, 0, 0, 0, 0},
         {"2026/06|KNIT ONE|||||12|280.5", "2026/06|KNIT'S|||||1|20.0", "2026/07|KNIT'S|||||4|100.2",
          total + "||||||17|400.7"}},
    };
    // Only the received rows are sorted, so expected rows must be written in string order with the
    // total last. '|' sorts after digits and letters: "180(...", then "|BODY", then
    // "||||||1|20.0".
    for (const auto& c : cases) EXPECT_EQ(receiptRows(c.c, c.choices), c.rows) << c.what;

    const GroupedChoices byKnitter{9, 8, 0, 0, 0, 0};
    // These filters are used as the catalogue holds them, without the level that fnGroupedText
    // adds for the production ones.
    const auto& cat = fnSubcontractReceiptCatalogue();
    const struct {
        const char* what;
        std::vector<GroupedFilter> filters;
        QStringList rows;
    } filtered[] = {
        {"a knitter with a quote", {{cat[9].filter, "KNIT'S"}},
         {"KNIT'S|2026/06/07|||||1|20.0", "KNIT'S|2026/07/02|||||4|100.2", total + "||||||5|120.2"}},
        {"two filters", {{cat[9].filter, "KNIT'S"}, {cat[8].filter, "2026/07/02"}},
         {"KNIT'S|2026/07/02|||||4|100.2", total + "||||||4|100.2"}},
    };
    for (const auto& c : filtered) EXPECT_EQ(receiptRows(both, byKnitter, c.filters), c.rows) << c.what;
}

TEST_F(CustomerProduction, ReceiptListsCountAndEveryPair)
{
    const SubcontractReceiptConditions june{"2026/06/01", "2026/06/30", 0};
    const struct {
        int choice;
        std::vector<QString> values;
    } lists[] = {{9, {"KNIT ONE", "KNIT'S"}}, {13, {"2026/06"}}, {14, {"BODY"}}};
    for (const auto& c : lists) {
        const GroupedStatement st = fnSubcontractReceiptList(june, 1, c.choice);
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.OpenResult(st.sql, st.params)) << s.ErrorText().toStdString();
        std::vector<QString> got;
        // Blank values are skipped, so the expected lists name only real ones.
        for (; !s.EOF(); s.MoveNext())
            if (!s.GData(0).isEmpty()) got.push_back(s.GData(0));
        EXPECT_EQ(got, c.values) << c.choice;
    }
    const int n = int(fnSubcontractReceiptCatalogue().size());
    EXPECT_EQ(n, 15);
    // Fourteen of the fifteen entries at level 1: choice 14, the body part, is offered from level
    // 2 on.
    EXPECT_EQ(fnGroupedCaptions(fnSubcontractReceiptCatalogue(), 0, true, kSubcontractReceiptFirstLevelCount).size(), 14);
    for (int first = 1; first < kSubcontractReceiptFirstLevelCount; ++first)
        for (int second = 1; second < n; ++second) {
            // Unlike the production loop, this one also runs a choice paired with itself.
            const GroupedPieces p = fnGroupedLevels(fnSubcontractReceiptCatalogue(), {first, second, 0, 0, 0, 0});
            const GroupedStatement st = fnSubcontractReceiptStatement(june, p);
            db::DbSession s(gobjConnHolder->Connection());
            ASSERT_TRUE(s.OpenResult(st.sql, st.params)) << first << "," << second << " " << s.ErrorText().toStdString();
        }
    const struct {
        const char* from;
        const char* count;
    } counts[] = {{"2026/06/01", "4"}, {"2026/07/03", "0"}};
    for (const auto& c : counts) {
        const GroupedStatement st = fnReceiptCountStatement(c.from, "2026/07/31");
        db::DbSession s(gobjConnHolder->Connection());
        ASSERT_TRUE(s.OpenResult(st.sql, st.params)) << s.ErrorText().toStdString();
        EXPECT_EQ(s.GData(0), c.count) << c.from;
    }
}

} // namespace

namespace {

TEST_F(CustomerProduction, TotalsAreExactSums)
{
    // The sum is rounded once, at the end, and halves go away from zero: 1.05 + 0.1 = 1.15 gives
    // 1.2, and -20.15 + 0.1 = -20.05 gives -20.1. A sum that rounds to zero loses its minus, so
    // -0.04 shows 0.0.
    const struct {
        const char* sql;
        int decimals;
        const char* total;
    } cases[] = {
        {"SELECT 'a', 1234567.89 UNION ALL SELECT 'b', 0.01", 2, "1234567.90"},  // a single-precision sum shows .88
        {"SELECT 'a', 9999999.99 UNION ALL SELECT 'b', 9999999.99 UNION ALL SELECT 'c', 0.02", 2, "20000000.00"},
        {"SELECT 'a', 0.5 WHERE 1 = 0", 2, "0.00"},
        // a sum ending in half the last place rounds up, as the lines' figures do (through a
        // double 4641.95 is 4641.9499... and showed 4641.9); a return's minus rounds away from zero
        {"SELECT 'a', 4600.90 UNION ALL SELECT 'b', 41.05", 1, "4642.0"},
        {"SELECT 'a', 1.05 UNION ALL SELECT 'b', 0.1", 1, "1.2"},
        {"SELECT 'a', -20.15 UNION ALL SELECT 'b', 0.1", 1, "-20.1"},
        {"SELECT 'a', -0.04", 1, "0.0"},
        {"SELECT 'a', 20.5", 0, "21"},
    };
    for (const auto& c : cases) {
        db::DbSession s(gobjConnHolder->Connection());
        std::vector<QStringList> rows;
        // Two columns in all; column 1 is summed and shown with the decimals of the case.
        ASSERT_TRUE(fnGroupedRows(s, {c.sql, {}}, 2, {{1, c.decimals}}, rows)) << s.ErrorText().toStdString();
        // back() has a row even for the statement that returns none, because the total is added
        // regardless.
        EXPECT_EQ(rows.back()[1], c.total) << c.sql;
        EXPECT_EQ(rows.back()[0], QString::fromUtf8("합  계"));
    }
}

// The screens fill their grids from the reader row by row: each row as the statement gives it,
// then the total row (with what the reading adds from the exact sums) once, then nothing; a
// statement that fails gives no row at all and leaves the session's reason.
TEST_F(CustomerProduction, TheReaderHandsOnRowsThenTheTotalOnce)
{
    // Three columns: column 1 is totalled to one decimal, column 2 to none.
    GroupedReading reading{3, {{1, 1}, {2, 0}}, {}};
    // Runs once the total's cells are formatted, with the unrounded sums as integers in
    // ten-thousandths: 1.25 - 0.5 = 0.75 arrives as 7500 while its cell already reads 0.8. exact
    // is indexed by totalled column, so exact[0] belongs to column 1.
    reading.finishTotal = [](std::vector<QString>& total, const std::vector<std::int64_t>& exact) {
        total[2] += "/" + QString::number(exact[0]);
    };
    const struct {
        const char* sql;
        QStringList rows;
    } cases[] = {
        {"SELECT 'a', 1.25, 3 UNION ALL SELECT 'b', -0.5, 4 ORDER BY 1",
         {"a|1.25|3", "b|-0.5|4", QString::fromUtf8("합  계|0.8|7/7500")}},
        {"SELECT 'a', 1.25, 3 WHERE 1 = 0", {QString::fromUtf8("합  계|0.0|0/0")}},
    };
    for (const auto& c : cases) {
        db::DbSession s(gobjConnHolder->Connection());
        GroupedRowReader reader(reading);
        ASSERT_TRUE(reader.open(s, {c.sql, {}})) << s.ErrorText().toStdString();
        // Known before the first next(), and the total row is not counted.
        EXPECT_EQ(reader.rowCount(), c.rows.size() - 1) << c.sql;
        QStringList got;
        // Starts with four stale cells for a three-column row: the joined text matches only if
        // next() replaces the contents and the size.
        std::vector<QString> fields{"left over", "from", "the last row", "and one more"};
        while (reader.next(fields)) {
            got << QStringList(fields.begin(), fields.end()).join('|');
        }
        EXPECT_EQ(got, c.rows) << c.sql;
        EXPECT_FALSE(reader.next(fields)) << c.sql;
        std::vector<QStringList> whole;
        // Reading everything at once must give the same number of rows, total included.
        ASSERT_TRUE(fnGroupedRows(s, {c.sql, {}}, reading, whole));
        EXPECT_EQ(int(whole.size()), int(c.rows.size())) << c.sql;
    }
    db::DbSession s(gobjConnHolder->Connection());
    GroupedRowReader reader(reading);
    EXPECT_FALSE(reader.open(s, {"SELECT NO_SUCH_COLUMN FROM MK_DAYMAKE", {}}));
    EXPECT_FALSE(s.ErrorText().isEmpty());
    std::vector<QString> fields;
    // After a failed open not even a total row may come, or a screen would show zeros for a query
    // that never ran.
    EXPECT_FALSE(reader.next(fields));
}

} // namespace
