// Lists drawn in colours of their own keep them from the moment they open: every column-header
// cell, in each header row and over the row-header column, the row headers of the rows, the totals row under the list, the
// read-only columns; the grid's grey or the shared yellow shows on none of them.
#include <gtest/gtest.h>

#include <QColor>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "controls/grid/spread.h"
#include "demo_screens_fixture.h"

namespace {

using GridColours = DemoScreensTest;

TEST_F(GridColours, TheListsOwnColoursWhenTheyOpen)
{
    const QColor violet(234, 221, 255), sumBack(254, 240, 197), paleYellow(252, 255, 196);
    constexpr int head = ss::SpreadHeader, last = -1; // last: the grid's last column
    constexpr int rowHeads = -2;                       // as a row: the row-header cells of every row
    const struct {
        const char* screen;
        const char* grid;
        int col, row;
        QColor colour;
    } cases[] = {
        // the pre-order list: both header rows
        {"KNTQ0108", "SS", 0, head, violet},
        {"KNTQ0108", "SS", 18, head + 1, violet},
        {"KNTQ0108", "SS", last, head + 1, violet},
        {"KNTQ0108", "SS", 0, rowHeads, violet},
        // the subcontract yarn shipments: the header, the totals row below
        {"KNTQ0218", "SS", 0, head, violet},
        {"KNTQ0218", "SS", 1, head, violet},
        {"KNTQ0218", "SS", last, head, violet},
        {"KNTQ0218", "SS", 0, rowHeads, violet},
        {"KNTQ0218", "SS_SUM", 1, 1, sumBack},
        {"KNTQ0218", "SS_SUM", last, 1, sumBack},
        // the settlement statements: the use grid's lower header row was left grey
        {"KNTI0701", "SS", 1, head, violet},
        {"KNTI0701", "SS2", 0, head, violet},
        {"KNTI0701", "SS2", 4, head + 1, violet},
        {"KNTI0701", "SS2", last, head + 1, violet},
        {"KNTI0701", "SS", 0, rowHeads, violet},
        {"KNTI0707", "SS1", 1, head, violet},
        {"KNTI0707", "SS2", 2, head + 1, violet},
        {"KNTI0707", "SS2", last, head + 1, violet},
        {"KNTI0707", "SS1", 0, rowHeads, violet},
        // the internal conversion list: read-only columns and the tick column in their pale shade
        {"KNTI0214_1", "SS", 8, 1, paleYellow},
        {"KNTI0214_1", "SS", 17, 1, paleYellow},
        {"KNTI0214_1", "SS", 22, 1, paleYellow},
        // the yarn issue's stock summary: shaded but for the chosen boxes and kilograms
        {"KNTI0211", "SS3", 2, 1, paleYellow},
        {"KNTI0211", "SS3", 14, 1, paleYellow},
        {"KNTI0211", "SS3", 15, 1, QColor(Qt::white)},
        {"KNTI0211", "SS3", 16, 1, QColor(Qt::white)},
        {"KNTI0211", "SS3", 18, 1, paleYellow},
        // the yarn issue correction: the cancel mark in the shade of the columns read, the box
        // count white
        {"KNTI0221", "SS", 22, 1, QColor(255, 255, 202)},
        {"KNTI0221", "SS", 14, 1, QColor(Qt::white)},
    };
    // the cases come screen by screen: each screen is opened once, for its run of cases
    Screen* screen = nullptr;
    QString open;
    for (const auto& c : cases) {
        const QString id = QLatin1String(c.screen);
        SCOPED_TRACE(id.toStdString() + " " + c.grid + " " + std::to_string(c.col) + "/" + std::to_string(c.row));
        if (id != open) {
            if (screen) screen->close();
            settle();
            open = id;
            ASSERT_TRUE(shell->grant(id));
            screen = fnScreenLoad(id);
            ASSERT_NE(screen, nullptr);
            settle();
        }
        auto* grid = screen->findChild<Spread*>(QLatin1String(c.grid));
        ASSERT_NE(grid, nullptr);
        if (c.row == rowHeads) {
            EXPECT_EQ(grid->RowHeaderBackColor(), c.colour);
            continue;
        }
        grid->BlockMode = false;
        grid->Col = c.col == last ? grid->MaxCols() : c.col;
        grid->Row = c.row;
        EXPECT_EQ(grid->BackColor(), c.colour);
    }
    if (screen) screen->close();
    settle();
}

} // namespace
