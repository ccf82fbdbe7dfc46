#pragma once
// The record a navigator screen keeps per grid for its lifetime and hands to every navigator
// routine: the bound controls, the page and row-height settings, the column definitions and the
// seven tooltips of the strip.
#include <QElapsedTimer>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "gridtools/tooltip.h"

class cFloat;
class fpSpread;
class Label;
class NavButton;
class NavScrollBar;
class DblClickTextBox;
class PictureBox;

// The standard data-row and single header-row heights, in the grid's row units.
inline constexpr double kNavRowHeight = 10.22;
inline constexpr double kNavHeaderHeight = 21.077;
// The width of a column unit relative to a pixel of grid line.
inline constexpr double kNavUnitsPerPixel = 0.124999;

struct GridNavInfo {
    fpSpread* SS = nullptr;
    bool HasSum = false; // the screen has the totals grid SS_SUM
    int SumRows = 0;
    fpSpread* SS_SUM = nullptr;
    PictureBox* picSS_BACK = nullptr;
    PictureBox* fmeSS_MOVE = nullptr;
    NavScrollBar* sclSS_MOVE = nullptr;
    bool BarBusy = false;   // the next Change of the scroll bar is ignored
    bool SheetBusy = false; // the next top-row change of the grid is ignored
    DblClickTextBox* txtSS_MOVE_NOW = nullptr;
    PictureBox* picSS_MOVE_NOW = nullptr;
    DblClickTextBox* txtSS_MOVE_MAX = nullptr;
    PictureBox* picSS_MOVE_MAX = nullptr;
    NavButton* cmdSS_MOVE_XLS = nullptr;
    NavButton* cmdSS_MOVE_GRP = nullptr;
    NavButton* cmdSS_MOVE_FND = nullptr;
    NavButton* cmdSS_MOVE_REF = nullptr;
    NavButton* cmdSS_MOVE_TOP = nullptr;
    NavButton* cmdSS_MOVE_PUP = nullptr;
    NavButton* cmdSS_MOVE_1UP = nullptr;
    NavButton* cmdSS_MOVE_1DN = nullptr;
    NavButton* cmdSS_MOVE_PDN = nullptr;
    NavButton* cmdSS_MOVE_END = nullptr;
    PictureBox* picSS_MOVE_GO = nullptr;
    Label* lblSS_MOVE_GO = nullptr;
    cFloat* txtSS_MOVE_GO = nullptr;
    // Since leaving closed the go-to box: a double-click on the current-row box whose first press
    // took the focus from it (and so closed it) is the double-click that closes it.
    QElapsedTimer GoLeft;

    int PageRows = 0;      // the page size in force, set by sbSSNav_Refresh
    int FixedPageRows = 0; // the page size when RowHeightMode is 2 or -1
    double RowHeight = kNavRowHeight;
    int HeaderRows = 1;
    int ColCount = 0;      // data columns 1..ColCount; column 0 is the row header
    bool LockColor = false;
    // 1: every data row RowHeight high; 2: every data row as high as its text; other values
    // leave the rows alone. 2 and -1 take the page size from FixedPageRows.
    int RowHeightMode = 0;

    // Column definitions, indexed 0..ColCount (DefHeader[col][header row]).
    std::vector<int> DefKind;
    std::vector<double> DefWidth;
    std::vector<QStringList> DefHeader;
    std::vector<int> DefVAlign;
    std::vector<int> DefHAlign;
    std::vector<int> DefMerge;
    std::vector<bool> DefHidden;
    std::vector<bool> DefLock;
    std::vector<bool> DefBorder;
    std::vector<bool> DefWrap;

    // 0 the totals grid's query information, 1 and 2 the count boxes, 3 to 6 the tool buttons.
    std::array<std::unique_ptr<ToolTip>, 7> Tips;
};
