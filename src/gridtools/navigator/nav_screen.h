#pragma once
// The event handlers every navigator screen gives the navigator's controls, in one place: the
// step buttons with their repeat, the scroll bar, the count boxes and the go-to box, the grid's
// column-width and top-left changes, and the four tool buttons (Excel, find, graph, widths).
// The screen still exposes sbSS_MOVE_AUTO itself:
//     void sbSS_MOVE_AUTO() override { sbSSNav_Move(SSNav, controls::Tag(SSNav.sclSS_MOVE)); }
#include <QList>
#include <QString>
#include <functional>

class QWidget;

#include "gridtools/navigator/nav_info.h"

// What the handlers need of their screen.
struct GridNavHooks {
    // The screen's mode is "조회" (a query has run).
    std::function<bool()> queryMode;
    // The screen's sbSSNav_ColumnInit with its option text ("001": widths, layout, refresh).
    std::function<void(const QString& options)> columnInit;
    // The height (twips) of the panel that holds the grid, for sbSSNav_Layout.
    std::function<int()> panelHeight;
    // The screen's caption: the title of the export and of the graph.
    std::function<QString()> caption;
    // The graph pop-up's column ranges and the default graph choice ("[1]2,12").
    int graphX1 = 1, graphX2 = 1, graphY1 = 1, graphY2 = 1;
    QString graphDefault;
    // Not empty: of the value columns only these (the figures among text columns).
    QList<int> graphYs;
    // False on the one screen that gives its grid no top-left handler: neither the bar nor the
    // totals grid follows the grid's own scrolling (the totals grid still moves the grid).
    bool followSheet = true;
};

// Assigns the handlers to the bound controls of `nav`; the record must live as long as the
// controls. After sbSSNav_Reset the handlers do nothing.
void sbSSNav_Connect(GridNavInfo& nav, const GridNavHooks& hooks);

// The six step buttons' tooltips (" 최 상위로 이동 " ... " 최 하위로 이동 "), for the screens that give
// their step buttons tooltips; the strip's other controls get theirs when bound (sbSSNav_Bind).
void sbSSNav_StepTips(GridNavInfo& nav);

// The handlers of the tool buttons, also for screens that wire their own.
void sbSSNav_ExcelClick(GridNavInfo& nav, const GridNavHooks& hooks);
void sbSSNav_FindClick(GridNavInfo& nav, const GridNavHooks& hooks);
void sbSSNav_GraphClick(GridNavInfo& nav, const GridNavHooks& hooks);
void sbSSNav_WidthClick(GridNavInfo& nav, const GridNavHooks& hooks);

// The panels of a navigator screen with a condition panel over a grid panel: both 45 twips inside
// the screen's edges, the grid panel under the condition panel (as high as the screen leaves), the
// grid at (90, `gridTop`) in its panel, as wide as the strip leaves.
void sbSSNav_PlacePanels(GridNavInfo& nav, QWidget* screen, QWidget* conditions, QWidget* gridPanel, int gridTop);
// The same after the screen was resized, then the column widths again in the width mode that fits
// the sheet (`hooks.columnInit` with "001"), else the grid's layout and the navigator refreshed.
void sbSSNav_Resized(GridNavInfo& nav, const GridNavHooks& hooks, QWidget* screen, QWidget* conditions, QWidget* gridPanel,
                     int gridTop);

// The opening steps of a navigator screen's query. A query date that is not "YYYY/MM/DD" gets
// the box titled "조회일자 확인" and false; otherwise, when the screen holds queried rows, the
// question "다시 조회를 하시겠습니까?" decides. True when the query may go on. `leadPointer`: the
// date's box brings the mouse pointer onto its button, where the screen's box does so.
bool fnSSNav_QueryStart(const QString& date, bool queried, bool leadPointer = false);
