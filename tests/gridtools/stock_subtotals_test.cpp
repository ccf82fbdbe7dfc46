// The two-key subtotals of the stock lists: lot / customer / grand ("소계", "합계") and grade /
// kind / grand ("S.TOTAL", "G.TOTAL", "합계").
#include <gtest/gtest.h>

#include "data/qstring_print.h"
#include "gridtools/stock_subtotals.h"

namespace {

using gridtools::StockTotalRow;

// customer, lot, boxes, kilograms as a 12-field stock row
QStringList stock(const QString& customer, const QString& lot, const QString& boxes, const QString& kg)
{
    // Fields 0, 3, 7 and 9 are the ones that vary; the rest is the same in every row, so a
    // difference in the output comes from the key or the figures passed in.
    return {customer, "ST", "CM 30/1", lot, "효성", "B", "A-01", boxes, "20", kg, "정규", "2026/12/01"};
}
// level, field 0, field 3, field 7, field 9
QStringList shape(const std::vector<StockTotalRow>& rows)
{
    // value() gives an empty text for a field past the end, so a row that is too short shows up as
    // a mismatch and not as an assertion inside Qt.
    QStringList out;
    for (const StockTotalRow& r : rows)
        out << QStringList{QString::number(r.level), r.fields.value(0), r.fields.value(3), r.fields.value(7), r.fields.value(9)}.join('|');
    return out;
}

// Level 0 is the input row untouched ("40.5" stays "40.5"), level 1 closes a lot, level 2 a
// customer, level 3 the list. Field 3 holds the lot's name on level 1, but the number of lots on
// levels 2 and 3.
TEST(LotSubtotalRows, LotsWithinCustomersAndTheGrandTotal)
{
    // The blanks inside the labels are compared too. Levels 1 and 2 share one label, so only the
    // level number in front tells them apart.
    const QString sub = "소            계", all = "합            계";
    struct Case {
        std::vector<QStringList> rows;
        QStringList expected;
    };
    // Third case traced: L1 is 1+2 = 3 boxes and 20+40 = 60.00 kg; with L2's 3 boxes and 60 kg
    // customer A has 2 lots, 6 boxes, 120.00; B's one lot of 4 boxes and 80.25 makes the grand
    // total 3 lots, 10 boxes, 200.25.
    const std::vector<Case> cases = {
        {{}, {}},
        {{stock("A", "L1", "2", "40.5")}, {"0|A|L1|2|40.5", "1|" + sub + "|L1|2|40.50", "2|" + sub + "|1|2|40.50", "3|" + all + "|1|2|40.50"}},
        {{stock("A", "L1", "1", "20"), stock("A", "L1", "2", "40"), stock("A", "L2", "3", "60"), stock("B", "L3", "4", "80.25")},
         {"0|A|L1|1|20", "0|A|L1|2|40", "1|" + sub + "|L1|3|60.00", "0|A|L2|3|60", "1|" + sub + "|L2|3|60.00",
          "2|" + sub + "|2|6|120.00", "0|B|L3|4|80.25", "1|" + sub + "|L3|4|80.25", "2|" + sub + "|1|4|80.25",
          "3|" + all + "|3|10|200.25"}},
        // One lot under two customers is two lots.
        {{stock("A", "L1", "1", "20"), stock("B", "L1", "1", "20")},
         {"0|A|L1|1|20", "1|" + sub + "|L1|1|20.00", "2|" + sub + "|1|1|20.00", "0|B|L1|1|20", "1|" + sub + "|L1|1|20.00",
          "2|" + sub + "|1|1|20.00", "3|" + all + "|2|2|40.00"}},
        // A value that is no number counts 0.
        {{stock("A", "L1", "x", "")}, {"0|A|L1|x|", "1|" + sub + "|L1|0|0.00", "2|" + sub + "|1|0|0.00", "3|" + all + "|1|0|0.00"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(shape(gridtools::fnLotSubtotalRows(cases[i].rows)), cases[i].expected) << "case " << i;
    // The grand total comes last and is as wide as a stock row, which the four fields picked by
    // shape() would not show.
    EXPECT_EQ(gridtools::fnLotSubtotalRows({stock("A", "L1", "1", "2")}).back().fields.size(), 12);
}

// The quantity goes into field 8 of 10; kind is the outer key and grade the inner one.
QStringList partner(const QString& kind, const QString& grade, const QString& qty)
{
    return {kind, grade, "2026/11/02", "VN", "B", "L", "100", "10", qty, "kim"};
}
// level, field 0, field 1, field 2, field 8
QStringList gradeShape(const std::vector<StockTotalRow>& rows)
{
    QStringList out;
    for (const StockTotalRow& r : rows)
        out << QStringList{QString::number(r.level), r.fields.value(0), r.fields.value(1), r.fields.value(2), r.fields.value(8)}.join('|');
    return out;
}

// A grade's "S.TOTAL" stands in field 2 beside its copied keys, a kind's "G.TOTAL" in field 0 with
// the keys left empty, and the level 3 row has none of these three fields filled.
TEST(GradeSubtotalRows, GradesWithinKindsAndTheGrandTotal)
{
    // Starts at a value no sum here gives, so the 0 expected below proves that the total is
    // written even when there are no rows.
    double grand = -1;
    EXPECT_TRUE(gridtools::fnGradeSubtotalRows({}, &grand).empty());
    EXPECT_EQ(grand, 0);
    EXPECT_EQ(gradeShape(gridtools::fnGradeSubtotalRows({partner("CM", "A", "12.5")}, &grand)),
              QStringList({"0|CM|A|2026/11/02|12.5", "1|CM|A|S.TOTAL|12.50", "2|G.TOTAL|||12.50", "3||||12.50"}));
    EXPECT_EQ(grand, 12.5);
    // Grade A occurs under both kinds and is summed apart: CM gives 1+2 = 3.00 and 3.00, together
    // 6.00; in TC "bad" adds nothing, so 4.25 remains, and the grand total is 10.25.
    EXPECT_EQ(gradeShape(gridtools::fnGradeSubtotalRows(
                  {partner("CM", "A", "1"), partner("CM", "A", "2"), partner("CM", "B", "3"), partner("TC", "A", "bad"),
                   partner("TC", "A", "4.25")},
                  &grand)),
              QStringList({"0|CM|A|2026/11/02|1", "0|CM|A|2026/11/02|2", "1|CM|A|S.TOTAL|3.00", "0|CM|B|2026/11/02|3",
                           "1|CM|B|S.TOTAL|3.00", "2|G.TOTAL|||6.00", "0|TC|A|2026/11/02|bad", "0|TC|A|2026/11/02|4.25",
                           "1|TC|A|S.TOTAL|4.25", "2|G.TOTAL|||4.25", "3||||10.25"}));
    EXPECT_EQ(grand, 10.25);
}

// Field 3 of a style's total counts lot runs, not distinct lots: L1, L2, L1 gives 3. Its kilograms
// are 20+21.5+22 = 63.50. An empty style is a group like any other, and its "x" sums to 0.00.
TEST(StyleSubtotalRows, LotRunsBoxesAndKilogramsPerStyle)
{
    const auto box = [](const QString& style, const QString& lot, const QString& kg) {
        // Field 5 is the constant "B" on a box's row, while the style's total puts the number of
        // boxes there.
        return QStringList{"AAA", style, "CM", lot, "SUP", "B", kg, "N", "정규", "N", "2026/12/01"};
    };
    // level, field 0, field 3, field 5, field 6
    const auto flat = [](const std::vector<StockTotalRow>& rows) {
        QStringList out;
        for (const StockTotalRow& r : rows)
            out << QStringList{QString::number(r.level), r.fields.value(0), r.fields.value(3), r.fields.value(5), r.fields.value(6)}.join('|');
        return out;
    };
    EXPECT_TRUE(gridtools::fnStyleSubtotalRows({}).empty());
    // Three lot runs (L1, L2, L1 again) of one style, then a style of one box.
    EXPECT_EQ(flat(gridtools::fnStyleSubtotalRows({box("S1", "L1", "20"), box("S1", "L2", "21.5"), box("S1", "L1", "22"),
                                                   box("", "L1", "x")})),
              QStringList({"0|AAA|L1|B|20", "0|AAA|L2|B|21.5", "0|AAA|L1|B|22", "1|소  계|3|3|63.50", "0|AAA|L1|B|x",
                           "1|소  계|1|1|0.00"}));
}

} // namespace
