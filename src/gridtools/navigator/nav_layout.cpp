// Page size, layout of grid, totals grid and strip, count boxes and the refresh after a fill.
#include <algorithm>

#include "controls/grid/grid.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/number_text.h"

using namespace controls;

namespace {

// Whether the shown columns fit in the grid's width without a horizontal scroll bar.
bool columnsFit(const GridNavInfo& nav)
{
    fpSpread& ss = *nav.SS;
    double sum = 0;
    int shown = 0;
    for (int c = 1; c <= nav.ColCount; ++c) {
        ss.Col = c;
        if (ss.ColHidden())
            continue;
        sum += ss.ColWidth(c);
        ++shown;
    }
    const double rowHeader = ss.DisplayRowHeaders() ? ss.ColWidth(0) : 0;
    return sum + (shown + 1) * kNavUnitsPerPixel <= ss.Width() / 15.0 * kNavUnitsPerPixel - rowHeader;
}

void layoutTotals(GridNavInfo& nav, bool fit)
{
    fpSpread& sum = *nav.SS_SUM;
    const int rows = nav.SumRows;
    if (fit) {
        sum.setScrollBars(ss::ScrollBarsNone);
        if (rows == 1) {
            resizeTwips(&sum, twipsWidth(&sum), 330);
            sum.setRowHeight(1, 13.63);
        } else {
            resizeTwips(&sum, twipsWidth(&sum), rows * 270 + 15);
            for (int r = 1; r <= rows; ++r)
                sum.setRowHeight(r, 11.59);
        }
    } else {
        resizeTwips(&sum, twipsWidth(&sum), rows * 270 + 330);
        for (int r = 1; r <= rows; ++r)
            sum.setRowHeight(r, 11.59);
        sum.setScrollBars(ss::ScrollBarsHorizontal);
    }
    if (rows > 1)
        sum.AddCellSpan(0, 1, 1, rows);
}

void setCountText(DblClickTextBox* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(int(text.size()));
}

} // namespace

int fnSSNav_PageRows(Spread* grid, int headerRows)
{
    const long long rows = fnNearest(twipsHeight(grid) / 15.0 * 0.637 / kNavRowHeight);
    return int(rows) - (headerRows == 1 ? 2 : headerRows);
}

int fnSSNav_FitHeight(Spread* grid, int containerHeight, int belowHeight)
{
    const long long rows =
        fnNearest((containerHeight - belowHeight - twipsTop(grid) - 195) / 15.0 * 0.637 / kNavRowHeight);
    return int(fnNearest(15 / 0.637 * double(rows) * kNavRowHeight));
}

void sbSSNav_Layout(GridNavInfo& nav, int containerHeight)
{
    fpSpread& ss = *nav.SS;
    const bool fit = columnsFit(nav);
    if (nav.HasSum) {
        ss.setScrollBars(ss::ScrollBarsNone);
        layoutTotals(nav, fit);
    } else {
        ss.setScrollBars(fit ? ss::ScrollBarsNone : ss::ScrollBarsHorizontal);
    }
    const int below = nav.HasSum ? twipsHeight(nav.SS_SUM) : 0;
    const int height = fnSSNav_FitHeight(&ss, containerHeight, below);
    if (twipsHeight(&ss) != height)
        resizeTwips(&ss, twipsWidth(&ss), height);
    if (nav.HasSum)
        setTwips(nav.SS_SUM, twipsLeft(&ss), twipsTop(&ss) + twipsHeight(&ss) - 15, twipsWidth(&ss),
                 twipsHeight(nav.SS_SUM));
    PictureBox* strip = nav.picSS_BACK;
    setTwips(strip, twipsLeft(&ss) + twipsWidth(&ss) - 15, twipsTop(&ss), twipsWidth(strip),
             twipsHeight(&ss) + (nav.HasSum ? twipsHeight(nav.SS_SUM) - 15 : 0));
    const int h = strip->ScaleHeight();
    resizeTwips(nav.sclSS_MOVE, twipsWidth(nav.sclSS_MOVE),
                h - twipsTop(nav.sclSS_MOVE) - twipsHeight(nav.fmeSS_MOVE) + 270);
    moveTwips(nav.fmeSS_MOVE, twipsLeft(nav.fmeSS_MOVE), h - twipsHeight(nav.fmeSS_MOVE) + 15);
    sbSSNav_CountBoxMove(nav, 0, false);
    sbSSNav_CountBoxMove(nav, 1, false);
}

void sbSSNav_CountBoxMove(GridNavInfo& nav, int box, bool hasFocus)
{
    PictureBox* strip = nav.picSS_BACK;
    PictureBox* pic = box == 0 ? nav.picSS_MOVE_NOW : nav.picSS_MOVE_MAX;
    DblClickTextBox* text = box == 0 ? nav.txtSS_MOVE_NOW : nav.txtSS_MOVE_MAX;
    const int top = box == 0 ? twipsTop(strip) + 945 : twipsTop(strip) + twipsHeight(strip) - 600;
    if (!hasFocus) {
        setTwips(pic, twipsLeft(strip), top, 345, 285);
        setTwips(text, 30, 45, 255, 195);
        text->setCursorPosition(int(text->text().size()));
        return;
    }
    if (fnNumberValue(text->text()) < 1000)
        return;
    const int width = 90 * int(text->text().size()) + 90;
    setTwips(pic, twipsLeft(strip) + twipsWidth(strip) - width, top, width, 285);
    setTwips(text, 30, 45, width - 90, 195);
}

void sbSSNav_Refresh(GridNavInfo& nav)
{
    fpSpread& ss = *nav.SS;
    nav.BarBusy = true;
    nav.PageRows = nav.RowHeightMode == 2 || nav.RowHeightMode == -1 ? nav.FixedPageRows
                                                                      : fnSSNav_PageRows(&ss, nav.HeaderRows);
    const int maxRows = ss.MaxRows();
    const int pageRows = nav.PageRows;
    if (pageRows < maxRows) {
        const int step = pageRows < maxRows - pageRows
            ? std::max(1, int(fnNearest(pageRows / ((maxRows - pageRows + 1) / 10000.0))))
            : 10000;
        nav.sclSS_MOVE->setLargeChange(step);
    }
    const bool scrolls = pageRows < maxRows;
    for (QWidget* w : std::initializer_list<QWidget*>{nav.sclSS_MOVE, nav.cmdSS_MOVE_TOP, nav.cmdSS_MOVE_PUP,
                                                      nav.cmdSS_MOVE_1UP, nav.cmdSS_MOVE_1DN, nav.cmdSS_MOVE_PDN,
                                                      nav.cmdSS_MOVE_END})
        w->setEnabled(scrolls);

    // the value of the top row as it was, before a top row past the last one is pulled back
    const int value = fnSSNav_BarValue(nav, ss.TopRow());
    if (ss.TopRow() != 1 && ss.TopRow() > fnSSNav_LastTop(nav))
        ss.setTopRow(fnSSNav_LastTop(nav));
    nav.sclSS_MOVE->setValue(value);
    setCountText(nav.txtSS_MOVE_NOW, maxRows == 0 ? QStringLiteral("1") : fnNumberText(ss.TopRow(), 0));
    setCountText(nav.txtSS_MOVE_MAX, fnNumberText(maxRows, 0));
    nav.BarBusy = false;
}

void sbSSNav_Resized(GridNavInfo& nav, int containerHeight, const std::function<void()>& fitColumns)
{
    if (Tag(nav.cmdSS_MOVE_REF) == QLatin1String("1")) {
        fitColumns();
        return;
    }
    sbSSNav_Layout(nav, containerHeight);
    sbSSNav_Refresh(nav);
}
