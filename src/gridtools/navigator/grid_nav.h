#pragma once
// The grid navigator panel: a strip at the right edge of a query grid with buttons for the first
// page, page up, row up, row down, page down and the last page (the four middle ones repeat while
// held), a scroll bar mapped proportionally onto the rows, boxes with the top row and the row
// count, a go-to-row panel and the tool buttons (Excel, graph, find, column widths). Under the
// grid a one-row totals grid keeps the grid's column widths and carries the horizontal scroll bar.
//
// A screen creates the named controls (sbSSNav_CreateControls, or its own with the same names),
// keeps one GridNavInfo per grid and drives it as the screen contract says: sbSSNav_Bind and
// sbSSNav_InitButtons at load, the column definitions (grid/nav_columns.h), sbSSNav_Layout and
// sbSSNav_Refresh after every fill and resize, and the event handlers of sbSSNav_Connect
// (grid/nav_screen.h). Geometry is in twips. Nothing here traps errors: a missing control throws
// std::runtime_error to the screen's procedure.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "gridtools/navigator/nav_info.h"

class QWidget;
class Spread;

// Step tags of the step buttons.
inline constexpr const char* kStepTop = "TOP";
inline constexpr const char* kStepPageUp = "PUP";
inline constexpr const char* kStepRowUp = "1UP";
inline constexpr const char* kStepRowDown = "1DN";
inline constexpr const char* kStepPageDown = "PDN";
inline constexpr const char* kStepEnd = "END";

// Puts the navigator's controls, named as the binding looks them up, into `panel`: SS, SS_SUM
// (with `hasSum`), the strip and the three floating boxes. The screen places the grid itself.
void sbSSNav_CreateControls(QWidget* panel, bool hasSum);

// Binds the controls of `form` named as the navigator's, of control index `index` (the
// "Index" property, 0 when absent), and creates the seven tooltips.
void sbSSNav_Bind(QWidget* form, GridNavInfo& nav, int index);
// The bound buttons of the strip with what each does: the six step buttons with their tooltips'
// words (" 최 상위로 이동 " ... " 최 하위로 이동 ", blanks kept), then the four tool buttons with their
// tooltips' titles. sbSSNav_Bind names every one so (trimmed) for the accessibility bus.
std::vector<std::pair<NavButton*, QString>> fnSSNav_ButtonNames(const GridNavInfo& nav);
// Sets up the grid(s) and the strip and sizes the definition lists to 0..ColCount.
void sbSSNav_InitButtons(GridNavInfo& nav);
// Releases every control reference, definition list and tooltip.
void sbSSNav_Reset(GridNavInfo& nav);
// Places the controls inside the strip.
void sbSSNav_ArrangeStrip(GridNavInfo& nav);
// Places the grid 60 twips inside `panel`, as wide as the panel leaves beside the strip (its height
// is the layout's), and arranges the strip.
void sbSSNav_PlaceInPanel(GridNavInfo& nav, QWidget* panel);
// Sizes the grid to whole rows inside a container `containerHeight` twips high and places the
// totals grid and the strip.
void sbSSNav_Layout(GridNavInfo& nav, int containerHeight);
// After the screen was resized: with the columns fitted to the width (the width button's tag "1")
// the screen's own column set-up lays them out again; otherwise the grid follows its container.
void sbSSNav_Resized(GridNavInfo& nav, int containerHeight, const std::function<void()>& fitColumns);
// Places and sizes one count box (0 the top row, 1 the row count), wide while focused.
void sbSSNav_CountBoxMove(GridNavInfo& nav, int box, bool hasFocus);
// Page size, scroll bar, enabled state and count boxes after a fill, resize or width change.
void sbSSNav_Refresh(GridNavInfo& nav);
// Empties the grid to `rows` rows and clears the totals grid.
void sbSSNav_ClearRows(GridNavInfo& nav, int rows);
// The navigator of a cleared grid: step buttons and bar off, count boxes "1" or empty.
void sbSSNav_Disable(GridNavInfo& nav);

// One step by tag; the repeating steps start the main window's repeat timer.
void sbSSNav_Move(GridNavInfo& nav, const QString& tag);
// A step button was released: the repeat ends and the grid takes the focus.
void sbSSNav_AutoStop(GridNavInfo& nav);
// The bar's Change: one page toward the new thumb position.
void sbSSNav_SyncFromBar(GridNavInfo& nav);
// The bar's Scroll (thumb dragged): the top row follows proportionally.
void sbSSNav_ScrollProportional(GridNavInfo& nav);
// The grid's top row changed: the bar and the top-row box follow.
void sbSSNav_SyncFromSheet(GridNavInfo& nav);

// Go-to-row panel: shown (sliding out of the strip) or hidden; the typed value kept in range;
// Enter (13) moves there, Esc (27) hides the panel.
void sbSSNav_GoBoxShow(GridNavInfo& nav);
void sbSSNav_GoClamp(GridNavInfo& nav);
void sbSSNav_GoToRow(GridNavInfo& nav, int keyCode);

// The number of data rows that fit in the grid's height.
int fnSSNav_PageRows(Spread* grid, int headerRows);
// The grid height (twips) that shows whole rows in a container `containerHeight` high with
// `belowHeight` twips under the grid.
int fnSSNav_FitHeight(Spread* grid, int containerHeight, int belowHeight);

// The bar value (1..10000) of a top row and the top row of a bar value.
int fnSSNav_BarValue(const GridNavInfo& nav, int topRow);
int fnSSNav_BarTopRow(const GridNavInfo& nav, int value);
// The last top row: MaxRows - PageRows + 1.
int fnSSNav_LastTop(const GridNavInfo& nav);

// The one flag of the grid tools that every screen with a foldable condition panel reads and
// sets: true when the condition frame stands centred in its panel. False at program start.
inline bool gbCondFrameCenter = false;
