#include "gridtools/navigator/nav_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/shell/error_box.h"
#include "controls/boxes/float_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "gridtools/excel_export.h"
#include "gridtools/find_box.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/navigator/nav_widths.h"
#include "gridtools/progress_box.h"

using controls::setTag;
using controls::Tag;

namespace {

// Enter in the go-to box belongs to the navigator: the screen would move the focus on with it,
// which closes the box even when Enter changed nothing. The filter is installed after the
// screens' own key handling and so sees the key first.
class GoBoxEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || watched->objectName() != QLatin1String("txtSS_MOVE_GO"))
            return false;
        auto* box = qobject_cast<cFloat*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!box || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        int code = vbKeyReturn;
        controls::fire(box->KeyDown, code, controls::vbShiftState(*key));
        return true;
    }
};

void installGoBoxEnter()
{
    static QPointer<GoBoxEnter> filter;
    if (!filter && qApp) {
        filter = new GoBoxEnter(qApp);
        qApp->installEventFilter(filter);
    }
}

bool inQuery(const GridNavHooks& hooks) { return hooks.queryMode && hooks.queryMode(); }

QString captionOf(const GridNavHooks& hooks) { return hooks.caption ? hooks.caption() : QString(); }

// sbSSNav_Reset empties the record while the handlers stay on the controls, and the window that
// closes afterwards still moves the focus through them: a handler of an emptied record does nothing.
template <class Handler>
auto whileBound(GridNavInfo& nav, Handler handler)
{
    return [&nav, handler](auto&&... args) {
        if (nav.SS)
            handler(std::forward<decltype(args)>(args)...);
    };
}

void connectStep(GridNavInfo& nav, NavButton* button)
{
    button->MouseDown = whileBound(nav, [&nav, button](int Button, int, int, int) {
        if (Button == vbLeftButton)
            sbSSNav_Move(nav, Tag(button));
    });
    button->MouseUp = whileBound(nav, [&nav](int, int, int, int) { sbSSNav_AutoStop(nav); });
}

void connectCountBox(GridNavInfo& nav, std::shared_ptr<const GridNavHooks> hooks, DblClickTextBox* box, int which)
{
    box->GotFocus = whileBound(nav, [&nav, hooks, which] {
        if (inQuery(*hooks))
            sbSSNav_CountBoxMove(nav, which, true);
    });
    box->LostFocus = whileBound(nav, [&nav, hooks, which] {
        if (inQuery(*hooks))
            sbSSNav_CountBoxMove(nav, which, false);
    });
}

} // namespace

void sbSSNav_ExcelClick(GridNavInfo& nav, const GridNavHooks& hooks)
{
    if (inQuery(hooks))
        fnSSExportExcel(nav, captionOf(hooks), true);
    nav.SS->setFocus();
}

void sbSSNav_FindClick(GridNavInfo& nav, const GridNavHooks& hooks)
{
    if (inQuery(hooks))
        FrmSSFind::instance().sbSet_SSFind_Init(nav.SS);
    else
        nav.SS->setFocus();
}

void sbSSNav_GraphClick(GridNavInfo& nav, const GridNavHooks& hooks)
{
    if (Tag(nav.cmdSS_MOVE_GRP).trimmed().isEmpty())
        setTag(nav.cmdSS_MOVE_GRP, hooks.graphDefault);
    const GraphChoice g = fnSSNav_GraphTag(Tag(nav.cmdSS_MOVE_GRP));
    if (inQuery(hooks))
        sbSSGraph_Show(nav.SS, g.x, g.y, captionOf(hooks), QString(), QString(), true);
    else
        nav.SS->setFocus();
}

void sbSSNav_WidthClick(GridNavInfo& nav, const GridNavHooks& hooks)
{
    {
        // Button and pointer come back however the screen's set-up ends (the wait object of the
        // data layer lies above this one).
        nav.cmdSS_MOVE_REF->setEnabled(false);
        sbMousePointer_Wait();
        const auto back = qScopeGuard([&nav] {
            nav.cmdSS_MOVE_REF->setEnabled(true);
            sbMousePointer_Default();
        });
        if (hooks.columnInit)
            hooks.columnInit(QStringLiteral("001"));
    }
    nav.SS->setFocus();
}

void sbSSNav_StepTips(GridNavInfo& nav)
{
    const std::vector<std::pair<NavButton*, QString>> named = fnSSNav_ButtonNames(nav);
    const NavButton* steps[] = {nav.cmdSS_MOVE_TOP, nav.cmdSS_MOVE_PUP, nav.cmdSS_MOVE_1UP,
                                nav.cmdSS_MOVE_1DN, nav.cmdSS_MOVE_PDN, nav.cmdSS_MOVE_END};
    for (const auto& [button, words] : named)
        if (std::find(std::begin(steps), std::end(steps), button) != std::end(steps)) button->setToolTip(words);
}

void sbSSNav_Connect(GridNavInfo& nav, const GridNavHooks& givenHooks)
{
    auto hooks = std::make_shared<const GridNavHooks>(givenHooks);
    installGoBoxEnter();
    for (NavButton* b : {nav.cmdSS_MOVE_TOP, nav.cmdSS_MOVE_PUP, nav.cmdSS_MOVE_1UP, nav.cmdSS_MOVE_1DN,
                         nav.cmdSS_MOVE_PDN, nav.cmdSS_MOVE_END})
        connectStep(nav, b);
    nav.sclSS_MOVE->Change = whileBound(nav, [&nav] { sbSSNav_SyncFromBar(nav); });
    nav.sclSS_MOVE->Scroll = whileBound(nav, [&nav] { sbSSNav_ScrollProportional(nav); });
    connectCountBox(nav, hooks, nav.txtSS_MOVE_NOW, 0);
    connectCountBox(nav, hooks, nav.txtSS_MOVE_MAX, 1);
    nav.txtSS_MOVE_NOW->DblClick = whileBound(nav, [&nav, hooks] {
        const bool closedByThisClick = nav.GoLeft.isValid() && nav.GoLeft.elapsed() <= QApplication::doubleClickInterval();
        nav.GoLeft.invalidate();
        if (inQuery(*hooks) && !closedByThisClick)
            sbSSNav_GoBoxShow(nav);
    });
    nav.txtSS_MOVE_GO->Change = whileBound(nav, [&nav] { sbSSNav_GoClamp(nav); });
    nav.txtSS_MOVE_GO->KeyDown = whileBound(nav, [&nav](int& KeyCode, int) { sbSSNav_GoToRow(nav, KeyCode); });
    nav.txtSS_MOVE_GO->LostFocus = whileBound(nav, [&nav] {
        if (!nav.picSS_MOVE_GO->isHidden())
            nav.GoLeft.start();
        sbSSNav_GoToRow(nav, vbKeyEscape);
    });

    nav.SS->ColWidthChange = whileBound(nav, [&nav, hooks](int col1, int col2) {
        sbSSNav_ColWidthChanged(nav, 1, col1, col2);
        sbSSNav_Layout(nav, hooks->panelHeight ? hooks->panelHeight() : 0);
        sbSSNav_Refresh(nav);
    });
    // The grids scroll sideways by pixels: the one that follows takes the other's pixel, so each
    // total stays under its column where a move stops within a column as well.
    if (hooks->followSheet) {
        nav.SS->TopLeftChange = whileBound(nav, [&nav](int, int oldTop, int, int newTop) {
            if (oldTop != newTop)
                sbSSNav_SyncFromSheet(nav);
        });
        nav.SS->SideScroll = whileBound(nav, [&nav] {
            if (nav.HasSum && nav.SS_SUM)
                nav.SS_SUM->setScrollLeft(nav.SS->ScrollLeft());
        });
    }
    if (nav.HasSum && nav.SS_SUM)
        // A total wider than its column widens it in the grid too (the grid's own widening, a
        // ColWidthChange of the grid, widens the totals grid above).
        nav.SS_SUM->ColWidthChange = whileBound(nav, [&nav](int col1, int col2) {
            for (int c = col1; c <= col2; ++c)
                if (nav.SS_SUM->ColWidth(c) > nav.SS->ColWidth(c)) nav.SS->setColWidth(c, nav.SS_SUM->ColWidth(c));
        });
    if (nav.HasSum && nav.SS_SUM)
        nav.SS_SUM->SideScroll = whileBound(nav, [&nav] { nav.SS->setScrollLeft(nav.SS_SUM->ScrollLeft()); });

    nav.cmdSS_MOVE_XLS->Click = whileBound(nav, [&nav, hooks] { sbSSNav_ExcelClick(nav, *hooks); });
    nav.cmdSS_MOVE_FND->Click = whileBound(nav, [&nav, hooks] { sbSSNav_FindClick(nav, *hooks); });
    nav.cmdSS_MOVE_GRP->Click = whileBound(nav, [&nav, hooks] { sbSSNav_GraphClick(nav, *hooks); });
    nav.cmdSS_MOVE_GRP->MouseDown = whileBound(nav, [&nav, hooks](int Button, int, int, int) {
        if (Button == vbRightButton
            && fnSSNav_GraphMenu(nav, hooks->graphX1, hooks->graphX2, hooks->graphY1, hooks->graphY2, {}, {}, hooks->graphYs))
            sbSSNav_GraphClick(nav, *hooks);
    });
    nav.cmdSS_MOVE_REF->Click = whileBound(nav, [&nav, hooks] { sbSSNav_WidthClick(nav, *hooks); });
    nav.cmdSS_MOVE_REF->MouseDown = whileBound(nav, [&nav, hooks](int Button, int, int, int) {
        if (Button == vbRightButton && fnSSNav_WidthMenu(nav, inQuery(*hooks)))
            sbSSNav_WidthClick(nav, *hooks);
    });
}

bool fnSSNav_QueryStart(const QString& date, bool queried, bool leadPointer)
{
    if (!fnIsValidDate(date.trimmed())) {
        fnProgressBox(kBoxOpen, kBoxOk, kBoxInformation, QStringLiteral("조회일자 확인"),
                      fnBadDayText(QString()), 0, leadPointer ? 1 : 0);
        return false;
    }
    // Only No keeps the rows listed: the box closed without an answer queries again, as the reset
    // and the query of everything go on over it (Esc on the box is its No).
    return !queried
        || fnProgressBox(kBoxOpen, kBoxYesNo, kBoxQuestion, QStringLiteral("조회 확인"),
                         QStringLiteral("조회된 데이타가 있습니다.\r\n다시 조회를 하시겠습니까?"))
               != kAnswerNo;
}

void sbSSNav_PlacePanels(GridNavInfo& nav, QWidget* screen, QWidget* conditions, QWidget* gridPanel, int gridTop)
{
    if (!nav.SS) return;
    const int w = std::max(6000, controls::twipsWidth(screen)), h = std::max(4000, controls::twipsHeight(screen));
    const int top = controls::twipsHeight(conditions) + 90;
    controls::setTwips(conditions, 45, 45, w - 90, controls::twipsHeight(conditions));
    controls::setTwips(gridPanel, 45, top, w - 90, h - top - 45);
    controls::setTwips(nav.SS, 90, gridTop, controls::twipsWidth(gridPanel) - 510, 3000);
    sbSSNav_ArrangeStrip(nav);
}

void sbSSNav_Resized(GridNavInfo& nav, const GridNavHooks& hooks, QWidget* screen, QWidget* conditions, QWidget* gridPanel, int gridTop)
{
    if (!nav.SS) return;
    sbSSNav_PlacePanels(nav, screen, conditions, gridPanel, gridTop);
    if (Tag(nav.cmdSS_MOVE_REF) == QLatin1String("1") && hooks.columnInit) {
        hooks.columnInit(QStringLiteral("001"));
    } else {
        sbSSNav_Layout(nav, controls::twipsHeight(gridPanel));
        sbSSNav_Refresh(nav);
    }
}
