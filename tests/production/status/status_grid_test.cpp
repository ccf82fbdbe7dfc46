// The status grid of the knitting load plan: subtotal rows after each needle count and order kind,
// machines held once per group, exact sums, the operating ratio, and the recomputation of one
// column after an edit.
#include <gtest/gtest.h>

#include "data/qstring_print.h"
#include "production/status/status_grid.h"

namespace {

using production::StatusRowKind;

// A procedure row: order kind, needle count, machines held, machine count, ordered kg, DAY+1,
// work minutes; every other field empty or a word.
QStringList record(const QString& kind, const QString& needle, double held = 0, double machines = 25,
                   double ordered = 0, const QString& day1 = "0", double minutes = 0)
{
    QStringList f;
    for (int i = 0; i < production::kStatusFields; ++i) f << QString();
    f[0] = "30";
    f[1] = "30";
    f[2] = needle;
    f[3] = QString::number(machines);
    f[4] = QString::number(held);
    f[5] = kind;
    f[9] = "STYLE";
    f[12] = QString::number(ordered);
    f[21] = QString::number(minutes);
    f[26] = day1;
    return f;
}

QString kinds(const production::StatusGrid& g)
{
    QString out;
    for (const auto& r : g.rows)
        out += r.kind == StatusRowKind::Data ? 'D' : r.kind == StatusRowKind::NeedleTotal ? 'N' : 'O';
    return out;
}

TEST(StatusGrid, RowsAndCaptionsFollowTheGroups)
{
    const struct {
        const char* name;
        std::vector<QStringList> records;
        const char* kinds;
    } cases[] = {
        {"one row", {record("1", "28")}, "DNO"},
        {"kinds 1 1 2, needles 28 32 28", {record("1", "28"), record("1", "32"), record("2", "28")}, "DNDNODNO"},
        {"one needle count", {record("1", "28"), record("1", "28")}, "DDNO"},
        {"kind 3 and empty kind", {record("3", "28"), record("", "28")}, "DNODNO"},
    };
    for (const auto& c : cases) {
        const auto g = production::fnBuildStatusGrid(c.records, "싱글");
        EXPECT_EQ(kinds(g), QString(c.kinds)) << c.name;
    }
    const auto g = production::fnBuildStatusGrid({record("1", "28"), record("1", "32"), record("2", "28")}, "싱글");
    EXPECT_EQ(g.rows[1].cells[3], "28 침수계");
    EXPECT_EQ(g.rows[1].cells[6], "1");
    EXPECT_EQ(g.rows[4].cells[3], "싱글 (25대) 접수완료 오더 소계");
    EXPECT_EQ(g.rows[4].cells[6], "");
    EXPECT_EQ(g.rows[7].cells[3], "싱글 (25대) 예상 오더 소계");
    EXPECT_EQ(g.rows[7].cells[1], "30"); // columns 1 and 2 from the row above
    const auto odd = production::fnBuildStatusGrid({record("3", "28", 0, 12.5)}, "더블");
    EXPECT_EQ(odd.rows[2].cells[3], "더블 (12.5대) 예상 오더 소계");
    // 10 records in two needle counts of one kind: 13 lines.
    std::vector<QStringList> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(record("1", i < 4 ? "28" : "32"));
    const auto lines = production::fnBuildStatusGrid(ten, "싱글");
    EXPECT_EQ(lines.records, 10);
    EXPECT_EQ(lines.rows.size(), 13u);
    EXPECT_TRUE(production::fnBuildStatusGrid({}, "싱글").rows.empty());
}

TEST(StatusGrid, MachinesHeldCountOncePerGroup)
{
    const auto same = production::fnBuildStatusGrid({record("1", "28", 12), record("1", "28", 12), record("1", "28", 12)}, "T");
    EXPECT_EQ(same.rows[3].cells[5], "12");
    EXPECT_EQ(same.rows[4].cells[5], "12");
    EXPECT_EQ(same.total[5], "12");
    const auto twice = production::fnBuildStatusGrid({record("1", "28", 12), record("2", "28", 12)}, "T");
    EXPECT_EQ(twice.rows[1].cells[5], "12");
    EXPECT_EQ(twice.rows[2].cells[5], "12");
    EXPECT_EQ(twice.rows[5].cells[5], "12");
    EXPECT_EQ(twice.total[5], "24");
}

TEST(StatusGrid, SumsAreExactAndTheRatioFollowsTheMachines)
{
    const auto g = production::fnBuildStatusGrid({record("1", "28", 0, 25, 100, "1.5", 9000), record("1", "28", 0, 25, 50.25, "1.5", 9000)}, "T");
    EXPECT_EQ(g.rows[2].cells[27], "3");
    EXPECT_EQ(g.rows[3].cells[27], "3");
    EXPECT_EQ(g.total[27], "3");
    EXPECT_EQ(g.total[13], "150.25");
    EXPECT_EQ(g.total[22], "18000");
    EXPECT_EQ(g.total[4], "25");
    ASSERT_TRUE(g.ratio.has_value());
    EXPECT_DOUBLE_EQ(*g.ratio, 50.0);
    const auto none = production::fnBuildStatusGrid({record("1", "28", 0, 0, 0, "0", 900)}, "T");
    EXPECT_FALSE(none.ratio.has_value());
}

TEST(StatusGrid, RecalculationChangesOnlyTheEditedColumnsSubtotals)
{
    auto g = production::fnBuildStatusGrid({record("1", "28"), record("1", "32"), record("2", "28")}, "T");
    for (auto& r : g.rows)
        if (r.kind == StatusRowKind::Data) r.cells[20] = "10", r.cells[21] = "2";
    production::fnRecalcStatusColumn(g, 20);
    production::fnRecalcStatusColumn(g, 21);
    const QStringList before20 = [&] { QStringList l; for (auto& r : g.rows) l << r.cells[20]; return l << g.total[20]; }();
    g.rows[0].cells[20] = "15"; // +5 on the first data row
    production::fnRecalcStatusColumn(g, 20);
    // DNDNODNO: the first needle subtotal, the first order subtotal and the total move by 5.
    EXPECT_EQ(g.rows[1].cells[20], "15");
    EXPECT_EQ(g.rows[3].cells[20], before20[3]);
    EXPECT_EQ(g.rows[4].cells[20], "25");
    EXPECT_EQ(g.rows[6].cells[20], before20[6]);
    EXPECT_EQ(g.rows[7].cells[20], before20[7]);
    EXPECT_EQ(g.total[20], "35");
    EXPECT_EQ(g.rows[1].cells[21], "2"); // another column untouched
    // An emptied or non-numeric cell counts 0; a column that is not summed is left alone.
    g.rows[0].cells[20] = "";
    g.rows[2].cells[20] = "abc";
    production::fnRecalcStatusColumn(g, 20);
    EXPECT_EQ(g.total[20], "10");
    g.rows[1].cells[19] = "memo";
    production::fnRecalcStatusColumn(g, 19);
    EXPECT_EQ(g.rows[1].cells[19], "memo");
    // After an edit, the plan sums stay exact: 1.5 + 1.5 is 3.
    auto plan = production::fnBuildStatusGrid({record("1", "28", 0, 25, 0, "1.5"), record("1", "28", 0, 25, 0, "1")}, "T");
    plan.rows[1].cells[27] = "1.5";
    production::fnRecalcStatusColumn(plan, 27);
    EXPECT_EQ(plan.rows[2].cells[27], "3");
    EXPECT_EQ(plan.total[27], "3");
}

} // namespace
