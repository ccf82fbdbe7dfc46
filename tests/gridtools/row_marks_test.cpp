// The correction grids' row marks: what a row reads after typing, clicking its cancel box and
// "선택해제", over a grid of rolls, kilograms and a defect box with their queried copies.
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "gridtools/row_marks.h"
#include "grid_test_support.h"

namespace {

enum { kRolls = 1, kKg, kBad, kOldRolls, kOldKg, kOldBad, kCancel };
const RowMarkColumns kMarks{{{kRolls, kOldRolls, 0}, {kKg, kOldKg, 2}, {kBad, kOldBad, 0}}, kCancel};

// One queried row: 3 rolls, 40.00 kg, not defective.
struct Grid {
    Grid()
    {
        grid.setMaxCols(kCancel);
        grid.setMaxRows(1);
        sbSSCellCheckType(grid, kBad);
        sbSSCellCheckType(grid, kCancel);
        for (auto [c, t] : {std::pair{kRolls, "3"}, {kKg, "40.00"}, {kBad, "0"}, {kOldRolls, "3"}, {kOldKg, "40.00"},
                            {kOldBad, "0"}, {kCancel, "0"}})
            grid.SetText(c, 1, QString::fromLatin1(t));
        grid.SetText(0, 1, "1");
    }
    QString state() { return grid.GetText(0, 1) + (grid.GetText(kCancel, 1) == "1" ? "+" : ""); }
    fpSpread grid;
};

TEST(RowMarks, TypedValues)
{
    const struct {
        int col;
        const char* typed;
        const char* state;
    } cases[] = {
        {kKg, "41.5", "U"},     {kKg, "40", "1"},        {kKg, "40.004", "1"}, // two decimals are compared
        {kRolls, "", "U"},      {kRolls, "3", "1"},      {kBad, "1", "U"},
    };
    for (const auto& c : cases) {
        Grid g;
        g.grid.SetText(c.col, 1, QString::fromLatin1(c.typed));
        sbRowMark(g.grid, 1, kMarks);
        EXPECT_EQ(g.state(), QString::fromLatin1(c.state)) << c.col << " " << c.typed;
    }
    // An emptied cell counts 0: a row queried with 0 stays unchanged.
    Grid zero;
    zero.grid.SetText(kOldRolls, 1, "0");
    zero.grid.SetText(kRolls, 1, "");
    sbRowMark(zero.grid, 1, kMarks);
    EXPECT_EQ(zero.state(), "1");
}

TEST(RowMarks, CancelBoxAndDeselect)
{
    Grid g;
    bool cancel = false;
    // The click on the cancel box is the user's edit: the grid holds unsaved input.
    sbRowCancelToggle(g.grid, 1, kMarks);
    EXPECT_TRUE(g.grid.HasUnsavedEdits());
    sbRowCancelToggle(g.grid, 1, kMarks);
    g.grid.markEditsSaved();
    // A changed row ticked turns "D"; unticked it is "U" again.
    g.grid.SetText(kKg, 1, "45");
    sbRowMark(g.grid, 1, kMarks);
    sbRowCancelToggle(g.grid, 1, kMarks);
    EXPECT_EQ(g.state(), "D+");
    EXPECT_TRUE(fnRowMarked(g.grid, 1, kMarks, &cancel) && cancel);
    sbRowCancelToggle(g.grid, 1, kMarks);
    EXPECT_EQ(g.state(), "U");
    EXPECT_TRUE(fnRowMarked(g.grid, 1, kMarks, &cancel) && !cancel);

    // Editing a "D" row withdraws the cancellation.
    sbRowCancelToggle(g.grid, 1, kMarks);
    g.grid.SetText(kKg, 1, "40.00");
    sbRowMark(g.grid, 1, kMarks);
    EXPECT_EQ(g.state(), "1");
    EXPECT_FALSE(fnRowMarked(g.grid, 1, kMarks, &cancel));

    // "선택해제" gives an edited row its "U" back, an unedited one its number.
    g.grid.SetText(kRolls, 1, "4");
    sbRowMark(g.grid, 1, kMarks);
    sbRowCancelToggle(g.grid, 1, kMarks);
    sbRowMarksDeselect(g.grid, kMarks);
    EXPECT_EQ(g.state(), "U");
    g.grid.SetText(kRolls, 1, "3");
    sbRowMark(g.grid, 1, kMarks);
    sbRowCancelToggle(g.grid, 1, kMarks);
    sbRowMarksDeselect(g.grid, kMarks);
    EXPECT_EQ(g.state(), "1");
}

} // namespace

namespace {

// The one rule of the grids marked after every event: ticked "D", else changed "U", else the
// number; the tick itself is left alone. A text column is compared trimmed.
TEST(RowMarks, OneRuleOverTicksAndTexts)
{
    const RowMarkColumns note{{{kRolls, kOldRolls, RowMarkColumns::kCompareText}}, kCancel};
    const struct {
        const char* typed;
        const char* queried;
        bool ticked;
        const char* state;
    } cases[] = {
        {"first", "first", false, "1"},  {" first ", "first", false, "1"}, {"second", "first", false, "U"},
        {"second", "first", true, "D+"}, {"first", "first", true, "D+"},   {"", "", false, "1"},
        {"01", "1", false, "U"}, // texts, not numbers
    };
    for (const auto& c : cases) {
        Grid g;
        g.grid.SetText(kRolls, 1, QString::fromLatin1(c.typed));
        g.grid.SetText(kOldRolls, 1, QString::fromLatin1(c.queried));
        g.grid.SetText(kCancel, 1, c.ticked ? "1" : "0");
        sbRowMarkByRule(g.grid, 1, note);
        EXPECT_EQ(g.state(), QString::fromLatin1(c.state)) << c.typed << " / " << c.queried << " " << c.ticked;
        EXPECT_EQ(fnRowChanged(g.grid, 1, note), QString::fromLatin1(c.typed).trimmed() != QString::fromLatin1(c.queried));
    }
}

} // namespace
