// The three-level subtotals: rows grouped by day, customer and style in, the same rows with
// "계" / "업체계" / "일계" rows after each group out, each level on or off.
#include <gtest/gtest.h>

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

} // namespace
