// Stepping, the auto-repeat, and keeping the scroll bar, the grid and the top-row box in step.
#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "controls/grid/grid.h"
#include "controls/widget_props.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/number_text.h"

namespace {

constexpr int kMoveRepeatFirst = 450;

// The main window's repeat timer; none outside the program's main window.
QTimer* repeatTimer() { return gfrmMain ? gfrmMain->timSS_MOVE : nullptr; }

void stopRepeat()
{
    if (QTimer* t = repeatTimer())
        t->stop();
}

bool isRepeating(const QString& tag)
{
    return tag == QLatin1String(kStepPageUp) || tag == QLatin1String(kStepRowUp)
        || tag == QLatin1String(kStepRowDown) || tag == QLatin1String(kStepPageDown);
}

// The top-row box follows the top row when it shows another number.
void showTopRow(GridNavInfo& nav, int top)
{
    if (fnNumberValue(nav.txtSS_MOVE_NOW->text()) == top)
        return;
    const QString text = fnNumberText(top, 0);
    nav.txtSS_MOVE_NOW->setText(text);
    nav.txtSS_MOVE_NOW->setCursorPosition(int(text.size()));
}

// Moves the grid's top row, with the bar following and neither echo answered.
void setTopQuietly(GridNavInfo& nav, int top)
{
    nav.SS->setTopRow(top);
    nav.BarBusy = true;
    nav.sclSS_MOVE->setValue(fnSSNav_BarValue(nav, top));
    nav.BarBusy = false;
}

} // namespace

int fnSSNav_LastTop(const GridNavInfo& nav) { return nav.SS->MaxRows() - nav.PageRows + 1; }

int fnSSNav_BarValue(const GridNavInfo& nav, int topRow)
{
    const int last = fnSSNav_LastTop(nav);
    if (topRow == 1 || last <= 0)
        return 1;
    return int(std::clamp<long long>(fnNearest(topRow / (last / 10000.0)), 1, 10000));
}

int fnSSNav_BarTopRow(const GridNavInfo& nav, int value)
{
    if (value == 1)
        return 1;
    return int(fnNearest(fnSSNav_LastTop(nav) / 10000.0 * value));
}

void sbSSNav_Move(GridNavInfo& nav, const QString& tag)
{
    nav.BarBusy = true;
    nav.SheetBusy = true;
    fpSpread& ss = *nav.SS;
    const QString step = tag.trimmed();
    const int top = ss.TopRow();
    int n = 0;
    if (step == QLatin1String(kStepTop))
        n = 1;
    else if (step == QLatin1String(kStepPageUp))
        n = top - nav.PageRows + 1;
    else if (step == QLatin1String(kStepRowUp))
        n = top - 1;
    else if (step == QLatin1String(kStepRowDown))
        n = top + 1;
    else if (step == QLatin1String(kStepPageDown))
        n = top + nav.PageRows - 1;
    else if (step == QLatin1String(kStepEnd))
        n = fnSSNav_LastTop(nav);

    // Reaching either end ends a repeat; the repeat's interval and step stay as they were.
    bool atEnd = false;
    if (n <= 0) {
        n = 1;
        atEnd = true;
    } else if (n > fnSSNav_LastTop(nav)) {
        n = fnSSNav_LastTop(nav);
        atEnd = true;
    }
    if (atEnd)
        stopRepeat();
    if (ss.TopRow() != n) {
        ss.setTopRow(n);
        nav.BarBusy = true;
        nav.sclSS_MOVE->setValue(fnSSNav_BarValue(nav, n));
    }
    showTopRow(nav, n);
    QTimer* timer = repeatTimer();
    if (!atEnd && isRepeating(step) && timer && !timer->isActive()) {
        timer->setInterval(kMoveRepeatFirst);
        timer->start();
        controls::setTag(nav.sclSS_MOVE, tag);
    }
    nav.BarBusy = false;
    nav.SheetBusy = false;
}

void sbSSNav_AutoStop(GridNavInfo& nav)
{
    if (QTimer* t = repeatTimer()) {
        t->stop();
        t->setInterval(kMoveRepeatFirst);
    }
    if (isRepeating(controls::Tag(nav.sclSS_MOVE).trimmed()))
        controls::setTag(nav.sclSS_MOVE, QString());
    nav.SS->setFocus();
}

void sbSSNav_SyncFromBar(GridNavInfo& nav)
{
    if (nav.BarBusy) {
        nav.BarBusy = false;
        return;
    }
    fpSpread& ss = *nav.SS;
    nav.SheetBusy = true;
    const int top = ss.TopRow();
    int n = nav.sclSS_MOVE->Value() > fnSSNav_BarValue(nav, top) ? top + nav.PageRows - 1 : top - nav.PageRows + 1;
    n = std::max(1, std::min(n, fnSSNav_LastTop(nav)));
    if (ss.TopRow() != n)
        setTopQuietly(nav, n);
    showTopRow(nav, n);
    // The grid answered at once if it moved; a flag left over would swallow the user's next scroll.
    nav.SheetBusy = false;
}

void sbSSNav_ScrollProportional(GridNavInfo& nav)
{
    // Both flags stay set: the Change at the end of the drag and the grid's echo are not answered.
    nav.BarBusy = true;
    nav.SheetBusy = true;
    const int n = std::max(1, std::min(fnSSNav_BarTopRow(nav, nav.sclSS_MOVE->Value()), fnSSNav_LastTop(nav)));
    if (nav.SS->TopRow() != n)
        nav.SS->setTopRow(n);
    showTopRow(nav, n);
}

void sbSSNav_SyncFromSheet(GridNavInfo& nav)
{
    if (nav.SheetBusy) {
        nav.SheetBusy = false;
        return;
    }
    const int top = nav.SS->TopRow();
    nav.BarBusy = true;
    nav.sclSS_MOVE->setValue(fnSSNav_BarValue(nav, top));
    nav.BarBusy = false;
    showTopRow(nav, top);
}

void sbSSNav_ClearRows(GridNavInfo& nav, int rows)
{
    nav.SS->setMaxRows(0);
    if (rows > 0)
        nav.SS->setMaxRows(rows);
    if (nav.HasSum)
        nav.SS_SUM->ClearRange(1, 1, -1, -1, false);
}

void sbSSNav_Disable(GridNavInfo& nav)
{
    const QString count = nav.SS->MaxRows() > 0 ? QStringLiteral("1") : QString();
    nav.txtSS_MOVE_NOW->setText(count);
    nav.txtSS_MOVE_MAX->setText(count);
    for (QWidget* w : std::initializer_list<QWidget*>{nav.sclSS_MOVE, nav.cmdSS_MOVE_TOP, nav.cmdSS_MOVE_PUP,
                                                      nav.cmdSS_MOVE_1UP, nav.cmdSS_MOVE_1DN, nav.cmdSS_MOVE_PDN,
                                                      nav.cmdSS_MOVE_END})
        w->setEnabled(false);
    if (!nav.picSS_MOVE_GO->isHidden())
        nav.picSS_MOVE_GO->hide();
    QApplication::processEvents();
}
