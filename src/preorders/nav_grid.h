#pragma once
// The result grid of a pre-order query screen with the grid navigator beside it: columns described
// once (a header "group|detail" fills the two header rows, a group spanning its columns; a header
// without "|" spans both rows), laid out again whenever the columns change.
#include <functional>
#include <vector>

#include <QString>

#include "gridtools/navigator/nav_info.h"
#include "gridtools/navigator/nav_screen.h"

class QWidget;
class fpSpread;

namespace preorders {

struct NavColumn {
    QString header;
    double width = 8;
    int kind = 5;    // navigator kinds: 5 text, 13 whole number, 132 two decimals
    int hAlign = 2;  // 0 left, 1 right, 2 centre
    bool hidden = false;
};

class NavGrid {
public:
    // Creates the grid and the navigator's controls in `panel`. The panel, and with it the
    // controls whose handlers use this record, must be deleted before the record.
    explicit NavGrid(QWidget* panel);
    ~NavGrid();
    NavGrid(const NavGrid&) = delete;
    NavGrid& operator=(const NavGrid&) = delete;

    // Binds the controls and gives them their handlers; once, when the screen loads.
    void sbBind(std::function<bool()> queryMode, std::function<QString()> caption);
    // Replaces the columns (and their headers) and leaves one empty row.
    void sbColumns(const std::vector<NavColumn>& columns);
    // Places the grid and the strip in the panel, after a resize.
    void sbPlace();
    // Page, bar and counts after a fill.
    void sbRefresh();
    // Empties the grid to one blank row.
    void sbClear();

    fpSpread& SS() const { return *nav.SS; }
    int ColCount() const { return nav.ColCount; }

    GridNavInfo nav;

private:
    void sbApply(const QString& options);
    QWidget* panel_;
    GridNavHooks hooks_;
    std::vector<NavColumn> columns_;
};

} // namespace preorders
