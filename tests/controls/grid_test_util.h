#pragma once
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/grid/grid.h"
#include "controls/grid/grid_types.h"

// Driving a grid as the user does: the cell view, its cells' positions, clicks and keys.
namespace gridtest {

inline QAbstractItemView* viewOf(Spread& grid) { return qobject_cast<QAbstractItemView*>(grid.cellView()); }

inline QPoint cellCenter(Spread& grid, int col, int row)
{
    return viewOf(grid)->visualRect(grid.modelIndex(col, row)).center();
}

inline void clickCell(Spread& grid, int col, int row, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseClick(viewOf(grid)->viewport(), Qt::LeftButton, mods, cellCenter(grid, col, row));
}

// Keys go to whatever has the focus in the grid: the cells, or an open editor.
inline QWidget* keyTarget(Spread& grid)
{
    QWidget* f = QApplication::focusWidget();
    return f && grid.isAncestorOf(f) ? f : viewOf(grid);
}

// Press and release each go to where the focus is at that moment, as the keyboard's do.
inline void key(Spread& grid, Qt::Key k, Qt::KeyboardModifiers mods = {})
{
    QTest::keyPress(keyTarget(grid), k, mods);
    QTest::keyRelease(keyTarget(grid), k, mods);
}

inline void type(Spread& grid, const QString& text)
{
    for (QChar c : text) {
        QTest::keyPress(keyTarget(grid), c.toLatin1());
        QTest::keyRelease(keyTarget(grid), c.toLatin1());
    }
}

// A screen shown and active, the focus in its grid on one cell: where a clerk starts typing.
inline void focusCell(QWidget& screen, Spread& grid, int col, int row)
{
    screen.show();
    QApplication::setActiveWindow(screen.window());
    grid.setFocus();
    grid.SetActiveCell(col, row);
}

inline void showGrid(QWidget& grid)
{
    grid.resize(640, 360);
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    QCoreApplication::processEvents();
}

// The shown columns of a grid fill the room its cells give them (the row heads' column aside):
// more than nine tenths of it, and no more than all of it.
inline void expectColumnsFillWidth(Spread& grid)
{
    int shown = 0;
    for (int col = 1; col <= grid.MaxCols(); ++col) {
        grid.Col = col;
        if (!grid.ColHidden()) shown += controls::colUnitsToPixels(grid.ColWidth(col));
    }
    const int room = grid.cellView()->width() - controls::colUnitsToPixels(grid.ColWidth(0));
    EXPECT_GT(shown, room * 9 / 10) << shown << " of " << room << " pixels";
    EXPECT_LE(shown, room) << "and no wider than the grid";
}

// A record of the events a grid raised, in order, as readable lines.
struct EventLog {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    void clear() { lines.clear(); }

    void attach(Spread& g)
    {
        g.Click = [this](int c, int r) { add("Click " + std::to_string(c) + "," + std::to_string(r)); };
        g.DblClick = [this](int c, int r) { add("DblClick " + std::to_string(c) + "," + std::to_string(r)); };
        g.Change = [this](int c, int r) { add("Change " + std::to_string(c) + "," + std::to_string(r)); };
        g.ButtonClicked = [this](int c, int r, int down) {
            add("ButtonClicked " + std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(down));
        };
        g.LeaveCell = [this](int c, int r, int nc, int nr, bool&) {
            add("LeaveCell " + std::to_string(c) + "," + std::to_string(r) + ">" + std::to_string(nc) + ","
                + std::to_string(nr));
        };
        g.LeaveRow = [this](int r, bool, bool changed, bool, int nr, bool, bool&) {
            add("LeaveRow " + std::to_string(r) + ">" + std::to_string(nr) + (changed ? " changed" : ""));
        };
        g.BlockSelected = [this](int c, int r, int c2, int r2) {
            add("BlockSelected " + std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(c2) + ","
                + std::to_string(r2));
        };
        g.ComboCloseUp = [this](int c, int r, int changed) {
            add("ComboCloseUp " + std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(changed));
        };
    }

    bool has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
};

} // namespace gridtest
