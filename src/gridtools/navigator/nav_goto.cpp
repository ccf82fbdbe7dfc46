// The go-to-row panel that slides out of the navigator strip.
#include <QApplication>
#include <QElapsedTimer>

#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/number_text.h"

using namespace controls;

namespace {

constexpr int kSlideSteps = 5;
constexpr int kSlideStep = 282;
constexpr int kSlideDelayMs = 10;

void waitSliding(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, ms);
}

bool rowsFitPage(const GridNavInfo& nav) { return nav.PageRows >= nav.SS->MaxRows(); }

int clampToRows(const GridNavInfo& nav, int row) { return std::max(1, std::min(row, fnSSNav_LastTop(nav))); }

} // namespace

void sbSSNav_GoBoxShow(GridNavInfo& nav)
{
    if (rowsFitPage(nav))
        return;
    PictureBox* go = nav.picSS_MOVE_GO;
    if (!go->isHidden()) {
        go->hide();
        return;
    }
    nav.lblSS_MOVE_GO->setCaption(QStringLiteral("(1 ~ ") + fnNumberText(fnSSNav_LastTop(nav), 0) + QLatin1Char(')'));
    nav.txtSS_MOVE_GO->setText(QString::number(fnNumberValue(nav.txtSS_MOVE_NOW->text()), 'f', 0));
    const int left = twipsLeft(nav.picSS_BACK), top = twipsTop(nav.picSS_BACK);
    setTwips(go, left, top, 15, twipsHeight(go));
    go->show();
    go->raise();
    for (int i = 1; i <= kSlideSteps; ++i) {
        waitSliding(kSlideDelayMs);
        setTwips(go, left - kSlideStep * i, top, kSlideStep * i, twipsHeight(go));
    }
    setTwips(go, left - 1395, top, 1410, twipsHeight(go));
    nav.txtSS_MOVE_GO->setFocus();
    nav.txtSS_MOVE_GO->selectAll();
}

void sbSSNav_GoClamp(GridNavInfo& nav)
{
    cFloat* box = nav.txtSS_MOVE_GO;
    // an emptied box waits for the number being typed, and one begun with a minus keeps it until
    // Enter takes it for the first row: a 1 put there at once would stand before the digits that
    // follow ("-250" read as row 150)
    const QString typed = box->text().trimmed();
    if (rowsFitPage(nav) || typed.isEmpty() || typed.startsWith(QLatin1Char('-')))
        return;
    const double v = box->Value();
    if (v > fnSSNav_LastTop(nav))
        box->setValue(fnSSNav_LastTop(nav));
    else if (v <= 0)
        box->setValue(1);
}

void sbSSNav_GoToRow(GridNavInfo& nav, int keyCode)
{
    if (keyCode == vbKeyReturn) {
        const int value = int(nav.txtSS_MOVE_GO->Value());
        if (value == nav.SS->TopRow() || rowsFitPage(nav))
            return;
        const int n = clampToRows(nav, value);
        nav.SheetBusy = true;
        nav.BarBusy = true;
        nav.SS->setTopRow(n);
        nav.sclSS_MOVE->setValue(fnSSNav_BarValue(nav, n));
        const QString text = fnNumberText(n, 0);
        if (fnNumberValue(nav.txtSS_MOVE_NOW->text()) != n) {
            nav.txtSS_MOVE_NOW->setText(text);
            nav.txtSS_MOVE_NOW->setCursorPosition(int(text.size()));
        }
        nav.SheetBusy = false;
        nav.BarBusy = false;
        // The panel goes with the move, as leaving the box would take it: gone before the grid
        // takes the focus, its loss of the focus is not taken for a press on the current-row box
        // closing an open panel, and a double-click there right after opens it again.
        nav.picSS_MOVE_GO->hide();
        nav.SS->setFocus();
    } else if (keyCode == vbKeyEscape && !nav.picSS_MOVE_GO->isHidden()) {
        nav.picSS_MOVE_GO->hide();
        nav.SS->setFocus();
    }
}
