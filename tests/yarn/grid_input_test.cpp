// The yarn grids' buttons that tick boxes or take whole stock are the user's input: what they set
// is unsaved until saved, and taking the stock back leaves nothing unsaved.
#include <gtest/gtest.h>

#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "yarn/conversions/conv_lookups.h"
#include "yarn/take_all.h"

namespace {

TEST(YarnGridInput, TicksAndTakeAllAreUnsavedInput)
{
    enum { kKey = 1, kBoxKg, kStock, kOut, kKg, kTick };
    fpSpread grid;
    grid.setMaxCols(kTick);
    grid.setMaxRows(2);
    for (int r = 1; r <= 2; ++r)
        for (auto [c, t] : {std::pair{kKey, "B"}, {kBoxKg, "20.5"}, {kStock, "3"}, {kTick, "0"}}) grid.SetText(c, r, QString::fromLatin1(t));

    yarn::sbTickRows(grid, kTick, kKey, 1, 2, false);
    EXPECT_FALSE(grid.HasUserEdits()) << "unticking nothing is no input";
    yarn::sbTickRows(grid, kTick, kKey, 1, 2, true);
    EXPECT_TRUE(grid.HasUserEdits());
    grid.markEditsSaved();

    btnButton all;
    all.setCaption(QStringLiteral("전체넘기기"));
    yarn::sbTakeAll(grid, all, {kKey, kBoxKg, kStock, kOut, kKg});
    EXPECT_EQ(grid.GetText(kOut, 2) + " " + grid.GetText(kKg, 2), "3 61.50");
    EXPECT_TRUE(grid.HasUserEdits());
    yarn::sbTakeAll(grid, all, {kKey, kBoxKg, kStock, kOut, kKg});
    EXPECT_EQ(grid.GetText(kOut, 2), "0");
    EXPECT_FALSE(grid.HasUserEdits()) << "taken back: nothing left to save";
}

} // namespace
