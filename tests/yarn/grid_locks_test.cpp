// The yarn screens' grids: what a clerk may type into and what is only shown (locked), as each
// screen lays its grid out; a shaded column is locked, not only coloured.
#include <map>
#include <vector>

#include "controls/grid/spread.h"
#include "masters/masters_fixture.h"
#include "yarn/floor_returns/KNTI0218.h"
#include "yarn/floor_returns/KNTI0234.h"
#include "yarn/issues/KNTI0221.h"
#include "yarn/processing/KNTI0014.h"
#include "yarn/processing/KNTI0230.h"
#include "yarn/processing/KNTI0237.h"
#include "yarn/returns/KNTI0208.h"
#include "yarn/returns/KNTI0235.h"
#include "yarn/stock/KNTI0236.h"

namespace {

class GridLocks : public masterstest::MastersTest {};

TEST_F(GridLocks, ShownColumnsAreLockedAndTheUsersOpen)
{
    const struct {
        const char* screen;
        const char* grid;
        std::vector<int> locked, open;
    } cases[] = {
        {"KNTI0218", "SS", {KNTI0218::kPaper, KNTI0218::kOutDate, KNTI0218::kLot, KNTI0218::kTuip, KNTI0218::kKgSum, KNTI0218::kBlName},
         {KNTI0218::kResidual}},
        {"KNTI0218", "SS1", {KNTI0218::kPaper, KNTI0218::kLot, KNTI0218::kCg, KNTI0218::kBl},
         {KNTI0218::kBlName, KNTI0218::kBox, KNTI0218::kKg}},
        {"KNTI0234", "SS", {KNTI0234::kPaper, KNTI0234::kBoxKg, KNTI0234::kNewKg}, {KNTI0234::kNewCnt, KNTI0234::kCancel}},
        {"KNTI0221", "SS", {KNTI0221::kPaper, KNTI0221::kMach, KNTI0221::kKg, KNTI0221::kDate}, {KNTI0221::kBox, KNTI0221::kCancel}},
        {"KNTI0230", "SS", {KNTI0230::kLot, KNTI0230::kBoxKg, KNTI0230::kStock, KNTI0230::kKg}, {KNTI0230::kOut}},
        {"KNTI0014", "SS", {KNTI0014::kDate, KNTI0014::kPaper, KNTI0014::kAmount, KNTI0014::kCancel}, {KNTI0014::kKg, KNTI0014::kVat}},
        {"KNTI0237", "SS", {KNTI0237::kDate, KNTI0237::kLot, KNTI0237::kBoxKg, KNTI0237::kCancel}, {KNTI0237::kCount}},
        {"KNTI0235", "SS", {KNTI0235::kPaperNo, KNTI0235::kBoxKg, KNTI0235::kNewKg}, {KNTI0235::kNewCnt}},
        {"KNTI0208", "SS", {KNTI0208::kLot, KNTI0208::kBoxKg, KNTI0208::kStock, KNTI0208::kKg}, {KNTI0208::kReturn}},
        {"KNTI0236", "SS", {KNTI0236::kComCode, KNTI0236::kFabric, KNTI0236::kLot}, {KNTI0236::kBrand, KNTI0236::kBox, KNTI0236::kKg}},
    };
    std::map<std::string, Screen*> opened; // a screen of two grids opened once
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.grid);
        Screen*& s = opened[c.screen];
        if (!s) s = open<Screen>(c.screen);
        ASSERT_NE(s, nullptr);
        auto* grid = s->findChild<Spread*>(QString::fromLatin1(c.grid));
        ASSERT_NE(grid, nullptr);
        if (grid->MaxRows() < 1) grid->setMaxRows(1);
        for (int col : c.locked) EXPECT_TRUE(locked(*grid, col, 1)) << "column " << col;
        for (int col : c.open) EXPECT_FALSE(locked(*grid, col, 1)) << "column " << col;
    }
}

// A click on the issue grid narrows the return lines to the clicked row's, wherever the clerk
// clicks: on the header row no issue line is picked, so every filled return line goes out of
// sight and one empty line is offered; a click on an issue line shows its own lines again.
TEST_F(GridLocks, FloorReturnIssueClickNarrowsTheReturnLinesFromAnyRow)
{
    auto* s = open<KNTI0218>("KNTI0218");
    ASSERT_NE(s, nullptr);
    s->SS->setMaxRows(1);
    s->SS1->setMaxRows(1);
    for (int c = 1; c <= KNTI0218::kLot; ++c) {
        s->SS->SetText(c, 1, QString::number(c));
        s->SS1->SetText(c, 1, QString::number(c));
    }
    const struct {
        int row;
        int returnLines;      // rows of the return grid afterwards
        bool firstLineHidden; // the issue line's own return line
    } cases[] = {{0, 2, true}, {1, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        s->SS->Click(1, c.row);
        EXPECT_EQ(s->SS1->MaxRows(), c.returnLines);
        s->SS1->Row = 1;
        EXPECT_EQ(s->SS1->RowHidden(), c.firstLineHidden);
    }
}

} // namespace
