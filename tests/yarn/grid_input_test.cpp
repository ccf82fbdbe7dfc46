// The yarn grids' buttons that tick boxes or take whole stock are the user's input: what they set
// is unsaved until saved, and taking the stock back leaves nothing unsaved.
#include <gtest/gtest.h>

#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "yarn/conversions/conv_lookups.h"
#include "yarn/take_all.h"

namespace {

// One grid carries its state through all the steps, so their order matters: each check of unsaved
// input depends on what the earlier calls left behind.
TEST(YarnGridInput, TicksAndTakeAllAreUnsavedInput)
{
    // Columns count from 1, so the last name, kTick = 6, is also the grid's column count.
    enum { kKey = 1, kBoxKg, kStock, kOut, kKg, kTick };
    fpSpread grid;
    grid.setMaxCols(kTick);
    grid.setMaxRows(2);
    for (int r = 1; r <= 2; ++r)
        for (auto [c, t] : {std::pair{kKey, "B"}, {kBoxKg, "20.5"}, {kStock, "3"}, {kTick, "0"}}) grid.SetText(c, r, QString::fromLatin1(t));

    // Both ticks already hold "0", so this call changes no cell.
    yarn::sbTickRows(grid, kTick, kKey, 1, 2, false);
    EXPECT_FALSE(grid.HasUserEdits()) << "unticking nothing is no input";
    yarn::sbTickRows(grid, kTick, kKey, 1, 2, true);
    EXPECT_TRUE(grid.HasUserEdits());
    // Without this the ticks above would still count as unsaved, and the last check could not tell
    // whether the stock was taken back.
    grid.markEditsSaved();

    btnButton all;
    all.setCaption(QStringLiteral("전체넘기기"));
    yarn::sbTakeAll(grid, all, {kKey, kBoxKg, kStock, kOut, kKg});
    // 3 boxes in stock at 20.5 each give 3 * 20.5 = 61.50, shown with two decimals.
    EXPECT_EQ(grid.GetText(kOut, 2) + " " + grid.GetText(kKg, 2), "3 61.50");
    EXPECT_TRUE(grid.HasUserEdits());
    // The same call with the same button now reverses the first; kOut ends as "0", not as the
    // empty cell it began as.
    yarn::sbTakeAll(grid, all, {kKey, kBoxKg, kStock, kOut, kKg});
    EXPECT_EQ(grid.GetText(kOut, 2), "0");
    EXPECT_FALSE(grid.HasUserEdits()) << "taken back: nothing left to save";
}

TEST(YarnGridInput, TickingAllOverRowsWithoutABoxIsNoInput)
{
    enum { kKey = 1, kTick };
    struct Case {
        const char* what;
        std::vector<const char*> keys;
        bool input;
    };
    // A key of one space counts as blank, just like an empty one.
    const std::vector<Case> cases = {
        {"the blank row of a grid not listed yet", {""}, false},
        {"blank rows only", {"", " "}, false},
        {"one box among blank rows", {"", "B"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new grid for each case, so that no edit carries over from the one before.
        fpSpread grid;
        grid.setMaxCols(kTick);
        grid.setMaxRows(int(c.keys.size()));
        // Filling cells by SetText must not itself count as input, or the blank cases would fail.
        for (int r = 1; r <= grid.MaxRows(); ++r) grid.SetText(kKey, r, QString::fromLatin1(c.keys[r - 1]));
        yarn::sbTickRows(grid, kTick, kKey, 1, grid.MaxRows(), true);
        EXPECT_EQ(grid.HasUserEdits(), c.input);
    }
}

} // namespace
