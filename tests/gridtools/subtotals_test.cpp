// The subtotal rows: the engine's table of levels, measures and rates over small row sets, the
// rows it writes into a grid, and the three levels by day, customer and style of fnSubtotalRows
// (rows grouped by day, customer and style in, the same rows with "계" / "업체계" / "일계" rows
// after each group out, each level on or off).
#include <gtest/gtest.h>

#include "controls/grid/grid.h"
#include "gridtools/subtotals.h"

namespace {

std::vector<QStringList> input()
{
    return {
        {"2026/12/01", "A", "S1", "3", "60.00"},  {"2026/12/01", "A", "S1", "1", "20.50"},
        {"2026/12/01", "A", "S2", "2", "40.00"},  {"2026/12/01", "B", "S3", "1", "1,000.25"},
        {"2026/12/02", "A", "S1", "5", "100.00"},
    };
}

// Each output row as "level:fields".
QStringList flat(const gridtools::SubtotalResult& r)
{
    QStringList out;
    for (const auto& row : r.rows) out << QString::number(row.level) + ":" + row.fields.join("|");
    return out;
}

TEST(Subtotals, AddsTheLevelsThatAreOn)
{
    struct Case {
        const char* name;
        std::array<bool, 3> levels;
        QStringList rows;
    };
    const QString d1 = "0:2026/12/01|A|S1|3|60.00", d2 = "0:2026/12/01|A|S1|1|20.50", d3 = "0:2026/12/01|A|S2|2|40.00",
                  d4 = "0:2026/12/01|B|S3|1|1,000.25", d5 = "0:2026/12/02|A|S1|5|100.00";
    const std::vector<Case> cases = {
        {"all three",
         {true, true, true},
         {d1, d2, "1:2026/12/01|A|계|4|80.50", d3, "1:2026/12/01|A|계|2|40.00", "2:2026/12/01|업체계||6|120.50", d4,
          "1:2026/12/01|B|계|1|1000.25", "2:2026/12/01|업체계||1|1000.25", "3:일계|||7|1120.75", d5,
          "1:2026/12/02|A|계|5|100.00", "2:2026/12/02|업체계||5|100.00", "3:일계|||5|100.00"}},
        {"days only", {false, false, true}, {d1, d2, d3, d4, "3:일계|||7|1120.75", d5, "3:일계|||5|100.00"}},
        {"none", {false, false, false}, {d1, d2, d3, d4, d5}},
    };
    for (const Case& c : cases) {
        const auto r = gridtools::fnSubtotalRows(input(), 3, 4, c.levels);
        EXPECT_EQ(flat(r), c.rows) << c.name;
        EXPECT_EQ(r.grandCount, 12) << c.name;
        EXPECT_NEAR(r.grandKg, 1220.75, 1e-9) << c.name;
    }
}

TEST(Subtotals, NoRowsGiveNoTotals)
{
    const auto r = gridtools::fnSubtotalRows({}, 3, 4);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.grandCount, 0);
}

TEST(Subtotals, MoreRowsThanASixteenBitCounter)
{
    std::vector<QStringList> rows(40000, QStringList{"2026/12/01", "A", "S1", "1", "1.00"});
    const auto r = gridtools::fnSubtotalRows(rows, 3, 4);
    EXPECT_EQ(r.rows.size(), 40003u);
    EXPECT_EQ(r.grandCount, 40000);
}

// Each output row of the engine as "level:fields" (a row header's label before them as "[label]").
QStringList flat(const gridtools::SubtotalTable& t)
{
    QStringList out;
    for (const auto& row : t.rows)
        out << QString::number(row.level) + ":" + (row.header.isEmpty() ? QString() : "[" + row.header + "]") + row.fields.join("|");
    return out;
}

// Day, customer, style, boxes, kilograms: the screens' three levels, innermost first.
gridtools::SubtotalShape dayCustomerStyle(std::array<bool, 3> on = {true, true, true})
{
    gridtools::SubtotalShape shape;
    shape.levels = {
        {.keys = {2}, .on = on[0], .label = "계", .labelField = 2, .repeatFields = {0, 1}},
        {.keys = {1}, .on = on[1], .label = "업체계", .labelField = 1, .repeatFields = {0}},
        {.keys = {0}, .on = on[2], .label = "일계", .labelField = 0},
    };
    shape.measures = {{.field = 3, .whole = true}, {.field = 4}};
    return shape;
}

TEST(SubtotalEngine, LevelsMeasuresAndRates)
{
    struct Case {
        const char* name;
        gridtools::SubtotalShape shape;
        std::vector<QStringList> rows;
        QStringList out;
        QStringList grand;
    };
    gridtools::SubtotalShape dayOnlyOn = dayCustomerStyle({false, false, true});
    gridtools::SubtotalShape customerOnly = dayCustomerStyle({false, true, false});
    // Kilograms at a rate in per cent: the level's rate is its kilograms at the rates over its
    // kilograms, not an average of the rates.
    gridtools::SubtotalShape rated;
    rated.levels = {{.keys = {0}, .label = "계", .labelField = 0}};
    rated.measures = {{.field = 1}, {.field = 1, .byField = 2, .outField = -1}};
    rated.rates = {{.outField = 2, .numerator = 1, .denominator = 0, .scale = 1}};
    // An order's quantity on each of its lot rows counts once per order (fields 0 and 1 tell the
    // orders apart); the lot kilograms on every row.
    gridtools::SubtotalShape once;
    once.levels = {{.keys = {0}, .label = "계", .labelField = 0}};
    once.measures = {{.field = 2, .decimals = 0, .onceKeys = {0, 1}}, {.field = 3}};
    // An average in parentheses over a zero base stays empty; the grand total as a last row.
    gridtools::SubtotalShape averaged;
    averaged.levels = {{.keys = {0}, .label = "계", .labelField = 0}};
    averaged.measures = {{.field = 1, .whole = true}, {.field = 3}};
    averaged.rates = {{.outField = 2, .numerator = 1, .denominator = 0, .emptyOverZero = true, .prefix = "(", .suffix = ")"}};
    averaged.grandRow = gridtools::SubtotalLevel{.label = "합계", .labelField = -1};
    // A figure per cut: over a group that cut nothing, its plain sum; shown by a pattern.
    gridtools::SubtotalShape perCut;
    perCut.levels = {{.keys = {0}, .label = "합계", .labelField = 0}};
    perCut.measures = {{.field = 1, .whole = true, .outField = -1}, {.field = 2, .whole = true}};
    perCut.rates = {{.outField = 1, .numerator = 0, .denominator = 1, .decimals = 0, .oneOverZero = true, .pattern = "#,###"}};

    const std::vector<Case> cases = {
        {"an outer key closes the inner levels first",
         dayCustomerStyle(),
         {{"D1", "A", "S1", "1", "1.00"}, {"D2", "A", "S1", "2", "2.00"}},
         {"0:D1|A|S1|1|1.00", "1:D1|A|계|1|1.00", "2:D1|업체계||1|1.00", "3:일계|||1|1.00", "0:D2|A|S1|2|2.00", "1:D2|A|계|2|2.00",
          "2:D2|업체계||2|2.00", "3:일계|||2|2.00"},
         {"", "", "", "3", "3.00"}},
        {"a level off still restarts its sums",
         dayOnlyOn,
         {{"D1", "A", "S1", "1", "1.00"}, {"D1", "B", "S1", "2", "2.00"}, {"D2", "B", "S1", "4", "4.00"}},
         {"0:D1|A|S1|1|1.00", "0:D1|B|S1|2|2.00", "3:일계|||3|3.00", "0:D2|B|S1|4|4.00", "3:일계|||4|4.00"},
         {"", "", "", "7", "7.00"}},
        {"two styles under one customer and day, the customer level alone",
         customerOnly,
         {{"D1", "A", "S1", "1", "1.234"}, {"D1", "A", "S2", "1", "2.5"}},
         {"0:D1|A|S1|1|1.234", "0:D1|A|S2|1|2.5", "2:D1|업체계||2|3.73"},
         {"", "", "", "2", "3.73"}},
        {"styles A, B, A are three groups",
         dayCustomerStyle({true, false, false}),
         {{"D1", "C", "A", "1", "1"}, {"D1", "C", "B", "1", "1"}, {"D1", "C", "A", "1", "1"}},
         {"0:D1|C|A|1|1", "1:D1|C|계|1|1.00", "0:D1|C|B|1|1", "1:D1|C|계|1|1.00", "0:D1|C|A|1|1", "1:D1|C|계|1|1.00"},
         {"", "", "", "3", "3.00"}},
        {"box counts are whole numbers, halves to the even one",
         dayCustomerStyle({false, false, true}),
         {{"D1", "A", "S1", "2.5", "0"}, {"D2", "A", "S1", "3.5", "0"}, {"D3", "A", "S1", "1,001", "0"}},
         {"0:D1|A|S1|2.5|0", "3:일계|||2|0.00", "0:D2|A|S1|3.5|0", "3:일계|||4|0.00", "0:D3|A|S1|1,001|0", "3:일계|||1001|0.00"},
         {"", "", "", "1007", "0.00"}},
        {"a rate recomputed from the sums, 0 over a zero base",
         rated,
         {{"X", "100", "3"}, {"X", "300", "5"}, {"Y", "0", "7"}},
         {"0:X|100|3", "0:X|300|5", "1:계|400.00|4.50", "0:Y|0|7", "1:계|0.00|0.00"},
         {"", "400.00", "4.50"}},
        {"a figure repeated on a group's rows counted once per key",
         once,
         {{"C1", "P1", "500", "10"}, {"C1", "P1", "500", "20"}, {"C1", "P2", "300", "5"}, {"C2", "P2", "300", "1"}},
         {"0:C1|P1|500|10", "0:C1|P1|500|20", "0:C1|P2|300|5", "1:계||800|35.00", "0:C2|P2|300|1", "1:계||300|1.00"},
         {"", "", "1100", "36.00"}},
        {"an average over no boxes is empty; the grand total as a row of its own",
         averaged,
         {{"W1", "2", "", "36.5"}, {"W2", "0", "", "0"}},
         {"0:W1|2||36.5", "1:계|2|(18.25)|36.50", "0:W2|0||0", "1:계|0||0.00", "2:[합계]|2|(18.25)|36.50"},
         {"", "2", "(18.25)", "36.50"}},
        {"a figure per cut, the plain sum where nothing was cut",
         perCut,
         {{"M1", "3000", "2"}, {"M1", "1500", "1"}, {"M2", "2500", "0"}, {"M3", "0", "0"}},
         {"0:M1|3000|2", "0:M1|1500|1", "1:합계|1,500|3", "0:M2|2500|0", "1:합계|2,500|0", "0:M3|0|0", "1:합계||0"},
         {"", "2,333", "3"}},
    };
    for (const Case& c : cases) {
        const gridtools::SubtotalTable t = gridtools::fnSubtotalTable(c.rows, c.shape);
        EXPECT_EQ(flat(t), c.out) << c.name;
        EXPECT_EQ(t.grand, c.grand) << c.name;
        EXPECT_EQ(t.records, qsizetype(c.rows.size())) << c.name;
        EXPECT_EQ(t.notNumbers, 0) << c.name;
    }
}

TEST(SubtotalEngine, FiguresThatAreNoNumbersAreCountedAndLeftOut)
{
    const gridtools::SubtotalTable t =
        gridtools::fnSubtotalTable({{"D1", "A", "S1", "x", "1.5"}, {"D1", "A", "S1", "2", "kg"}, {"D1", "A", "S1", "", ""}},
                                   dayCustomerStyle({false, false, true}));
    EXPECT_EQ(t.notNumbers, 2);
    EXPECT_EQ(t.grand.mid(3), (QStringList{"2", "1.50"}));
}

TEST(SubtotalEngine, NoRowsGiveNoLevelRowsAndZeroTotals)
{
    gridtools::SubtotalShape shape = dayCustomerStyle();
    shape.grandRow = gridtools::SubtotalLevel{.label = "합계", .labelField = -1};
    const gridtools::SubtotalTable t = gridtools::fnSubtotalTable({}, shape);
    EXPECT_TRUE(t.rows.empty());
    EXPECT_EQ(t.grand, (QStringList{"", "", "", "0", "0.00"}));
}

// The fill: the level's colours from the label's column to the last, the cells before it in the
// grid's own, centred up to the label; another level's text colour; the row header's label.
TEST(SubtotalEngine, FillPaintsEachLevelFromItsLabelOn)
{
    fpSpread ss;
    ss.setMaxCols(6);
    gridtools::SubtotalShape shape = dayCustomerStyle();
    shape.levels[0].back = QColor(240, 240, 240);
    shape.levels[1].back = QColor(220, 220, 220);
    shape.levels[1].fore = QColor(200, 0, 0);
    shape.levels[2].back = QColor(210, 210, 210);
    shape.grandRow = gridtools::SubtotalLevel{.label = "합계", .labelField = -1, .back = QColor(200, 200, 200)};
    ss.setMaxRows(9);
    ss.SetText(1, 9, "a row of the last query");
    ss.Row = ss.Row2 = 1;
    ss.Col = 1;
    ss.Col2 = 6;
    ss.BlockMode = true;
    ss.setBackColor(QColor(1, 2, 3)); // a level row of the last query
    ss.BlockMode = false;
    const gridtools::SubtotalTable t = gridtools::fnSubtotalTable({{"D1", "A", "S1", "3", "60.00"}}, shape);
    gridtools::sbSubtotalFill(ss, shape, t);
    ASSERT_EQ(ss.MaxRows(), 5); // the row, three levels, the grand total
    const auto cell = [&ss](int col, int row) {
        ss.Col = col;
        ss.Row = row;
        return std::tuple{ss.BackColor(), ss.ForeColor(), ss.TypeHAlign() == ss::HAlignCenter};
    };
    const QColor blue(0, 0, 250), white = std::get<0>(cell(1, 1)), black = std::get<1>(cell(1, 1));
    EXPECT_EQ(ss.GetText(3, 2), "계");
    EXPECT_EQ(ss.GetText(1, 2), "D1");
    EXPECT_EQ(cell(2, 2), std::tuple(white, black, true)) << "a copied key keeps the grid's colours";
    EXPECT_EQ(cell(3, 2), std::tuple(QColor(240, 240, 240), blue, true));
    EXPECT_EQ(cell(6, 2), std::tuple(QColor(240, 240, 240), blue, false));
    EXPECT_EQ(cell(2, 3), std::tuple(QColor(220, 220, 220), QColor(200, 0, 0), true));
    EXPECT_EQ(cell(1, 4), std::tuple(QColor(210, 210, 210), blue, true));
    EXPECT_EQ(ss.RowLabel(5), "합계");
    EXPECT_EQ(cell(1, 5), std::tuple(QColor(200, 200, 200), blue, true));
    EXPECT_EQ(cell(2, 5), std::tuple(QColor(200, 200, 200), blue, false));

    // A level coloured from a field before its label's: the copied key beside it too.
    shape.levels[1].colourFrom = 0;
    gridtools::sbSubtotalFill(ss, shape, t);
    EXPECT_EQ(cell(1, 3), std::tuple(QColor(220, 220, 220), QColor(200, 0, 0), true));
    EXPECT_EQ(cell(1, 2), std::tuple(white, black, true)) << "the other levels as before";

    gridtools::sbSubtotalFill(ss, shape, gridtools::fnSubtotalTable({}, shape));
    EXPECT_EQ(ss.MaxRows(), 1);
    EXPECT_EQ(ss.GetText(1, 1), "");
    EXPECT_EQ(std::get<0>(cell(1, 1)), white) << "the last query's colours are gone";
}

// Colours that start before or after the label and end before the last column, the cells left as
// aligned; sums shown by a number pattern (a zero count as nothing, a zero weight as ".00"), the
// exact sum rounded once.
TEST(SubtotalEngine, PaintRangeAndPatternsOfALevel)
{
    fpSpread ss;
    ss.setMaxCols(6);
    gridtools::SubtotalShape shape;
    shape.levels = {{.keys = {0}, .label = "소계", .labelField = 3, .back = QColor(230, 230, 230), .colourFrom = 1, .paintTo = 4,
                    .centre = false}};
    shape.measures = {{.field = 4, .decimals = 0, .pattern = "#,###"}, {.field = 5, .decimals = 2, .pattern = "#,###.00"}};
    const gridtools::SubtotalTable t = gridtools::fnSubtotalTable(
        {{"A", "x", "", "", "1500.4", "0.25"}, {"A", "y", "", "", "0.2", "1000"}, {"B", "z", "", "", "", ""}}, shape);
    const auto flat = [&t] {
        QStringList out;
        for (const auto& r : t.rows) out << r.fields.join("|");
        return out;
    };
    EXPECT_EQ(flat(), (QStringList{"A|x|||1500.4|0.25", "A|y|||0.2|1000", "|||소계|1,501|1,000.25", "B|z||||", "|||소계||.00"}));
    gridtools::sbSubtotalFill(ss, shape, t);
    const auto cell = [&ss](int col, int row) {
        ss.Col = col;
        ss.Row = row;
        return std::pair{ss.BackColor(), ss.TypeHAlign() == ss::HAlignCenter};
    };
    const QColor white = cell(1, 1).first, grey(230, 230, 230);
    EXPECT_EQ(cell(1, 3), std::pair(white, false));
    EXPECT_EQ(cell(2, 3), std::pair(grey, false));
    EXPECT_EQ(cell(5, 3), std::pair(grey, false));
    EXPECT_EQ(cell(6, 3).first, white);
}

} // namespace
