/*
 * Keeps a result grid and its navigator strip laid out from one stored list of column
 * descriptions. Binding comes first, because the other methods work through the nav record it ties
 * to the panel's controls. Setting new columns replaces the list, and later layout passes, whether
 * started by a panel resize or by the navigator's own hook, replay that list through sbApply.
 */
#include "preorders/nav_grid.h"

#include <algorithm>

#include <QEvent>

#include "controls/resize_watch.h"
#include "controls/grid/grid.h"
#include "controls/twips.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widths.h"

namespace preorders {

NavGrid::NavGrid(QWidget* panel) : panel_(panel)
{
    sbSSNav_CreateControls(panel, false);
    new ResizeWatch(panel, [this] { sbPlace(); });
}

NavGrid::~NavGrid() { sbSSNav_Reset(nav); }

void NavGrid::sbBind(std::function<bool()> queryMode, std::function<QString()> caption)
{
    nav.HasSum = false;
    nav.HeaderRows = 2;
    nav.ColCount = 1;
    nav.LockColor = false;
    sbSSNav_Bind(panel_, nav, 0);
    sbSSNav_InitButtons(nav);
    hooks_.queryMode = std::move(queryMode);
    hooks_.caption = std::move(caption);
    hooks_.columnInit = [this](const QString& options) { sbApply(options); };
    hooks_.panelHeight = [this] { return controls::twipsHeight(panel_); };
    sbSSNav_Connect(nav, hooks_);
}

void NavGrid::sbColumns(const std::vector<NavColumn>& columns)
{
    // MaxCols still has the old count here, so the loop also reaches the spans of columns that are
    // about to disappear.
    fpSpread& ss = *nav.SS;
    // The spans of the headers before: the new columns make their own.
    for (int c = 0; c <= ss.MaxCols(); ++c)
        for (int r = 0; r < nav.HeaderRows; ++r)
            ss.RemoveCellSpan(c, ss::SpreadHeader + r);
    columns_ = columns;
    nav.ColCount = int(columns.size());
    sbSSNav_InitButtons(nav);
    ss.setMaxCols(nav.ColCount);
    sbSSNav_ClearRows(nav, 1);
    sbApply(QStringLiteral("111"));
}

// Each character of options switches one stage, in the order columns, headers, widths: "111" does
// all three, "001" only refits the widths. The string needs at least three characters. The
// descriptions are handed to the navigator again whatever the flags say.
void NavGrid::sbApply(const QString& options)
{
    sbSSNav_SetColumn(nav, 0, QStringLiteral("NO"), 4, 5, 2, 2, 0, false, true, false, false);
    for (int c = 1; c <= nav.ColCount; ++c) {
        // Column 0 is the "NO" column set above, so grid column 1 takes description 0.
        const NavColumn& d = columns_[std::size_t(c - 1)];
        sbSSNav_SetColumn(nav, c, d.header, d.width, d.kind, d.hAlign, 2, 0, d.hidden, true, false, false);
    }
    if (options.at(0) == QLatin1Char('1'))
        sbSSNav_ApplyColumns(nav);
    if (options.at(1) == QLatin1Char('1'))
        sbSSNav_ApplyHeaders(nav);
    if (options.at(2) == QLatin1Char('1'))
        sbSSNav_ApplyWidths(nav, 3, controls::twipsHeight(panel_));
}

void NavGrid::sbPlace()
{
    // The constructor installs the resize watch, so a resize can come before nav has a grid.
    if (!nav.SS)
        return;
    sbSSNav_PlaceInPanel(nav, panel_);
    // The widths follow the grid's new width (in the mode that fits the columns to it).
    sbApply(QStringLiteral("001"));
}

void NavGrid::sbRefresh()
{
    sbSSNav_Layout(nav, controls::twipsHeight(panel_));
    sbSSNav_Refresh(nav);
}

void NavGrid::sbClear()
{
    sbSSNav_ClearRows(nav, 1);
    sbSSNav_Disable(nav);
}

} // namespace preorders
