#include "app/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMdiSubWindow>
#include <optional>

#include "app/language.h"
#include "app/shell/error_box.h"
#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/shell/key_preview.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "app/rights.h"
#include "app/screen_registry.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/line_box.h"
#include "controls/focus.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/user_edit.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

// The grids keep Enter for themselves (it moves to the next cell).
bool inGrid(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->inherits("Spread")) return true;
    return false;
}

// A box or cell refused what the user typed: the screen's date message, or the refusal's own.
void showRefusal(QWidget* control, controls::Refusal what, const QString& typed, const QString& detail)
{
    if (what == controls::Refusal::Date) {
        if (Screen* screen = Screen::of(control)) {
            screen->sbShowDateMessage();
            return;
        }
    }
    platform::Dialogs::current().msgBox(controls::fnRefusalMessage(gsWorkGubn, what, typed, detail), platform::MB_EXCLAMATION,
                                        controls::fnRefusalTitle(gsWorkGubn, what));
}

// Every input control inside `w`, `w` included.
QList<QWidget*> inputControls(QWidget* w)
{
    QList<QWidget*> out;
    if (!w) return out;
    if (controls::isInputControl(w)) out << w;
    for (QWidget* child : w->findChildren<QWidget*>())
        if (controls::isInputControl(child)) out << child;
    return out;
}

} // namespace

Screen::Screen(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    for (int i = 0; i < kToolButtonCount; ++i) offered_ << i;
    installKeyPreview();
    controls::setRefusalHandler(showRefusal);
}

Screen* Screen::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* screen = qobject_cast<const Screen*>(w)) return const_cast<Screen*>(screen);
        if (w->isWindow()) return nullptr;
    }
    return nullptr;
}

void Screen::watchInput(QWidget* controlOrContainer)
{
    if (!controlOrContainer) return;
    for (QWidget* control : inputControls(controlOrContainer)) controls::trackUserEdits(control);
    for (const QPointer<QWidget>& w : watched_)
        if (w == controlOrContainer) return;
    watched_.emplace_back(controlOrContainer);
}

bool Screen::fnFormEdited() const
{
    for (const QPointer<QWidget>& w : watched_)
        for (QWidget* control : inputControls(w))
            if (controls::isUserEdited(control)) return true;
    return false;
}

void Screen::sbForm_MarkClean()
{
    for (const QPointer<QWidget>& w : watched_)
        for (QWidget* control : inputControls(w)) controls::setUserEdited(control, false);
}

void Screen::sbMarkSaved()
{
    sbForm_MarkClean();
    for (Spread* grid : findChildren<Spread*>()) grid->markEditsSaved();
}

bool Screen::fnHasUnsavedInput() const
{
    if (fnFormEdited()) return true;
    for (const QPointer<QWidget>& w : watched_)
        if (const auto* grid = qobject_cast<const Spread*>(w.data()); grid && grid->HasUserEdits()) return true;
    const QList<Spread*> grids = findChildren<Spread*>();
    return std::any_of(grids.cbegin(), grids.cend(), [](const Spread* g) { return g->HasUnsavedEdits(); });
}

bool Screen::fnCanSaveUnsaved() const { return offered_.contains(BTN_SAVE); }

bool Screen::fnConfirmDropListed(bool listed, const QString& question, const QString& title)
{
    if (!listed) return true;
    if (fnHasUnsavedInput()) return fnConfirmUnsaved();
    return platform::Dialogs::current().msgBox(question, platform::MB_YESNO | platform::MB_QUESTION, title)
        == platform::ID_YES;
}

bool Screen::fnListedUnder(const QString& listed, const QString& now, QWidget* box, const QString& caption)
{
    if (listed.isEmpty() || listed == now.trimmed()) return true;
    platform::Dialogs::current().msgBox(
        fnWorkText({"조회한 뒤 %1이(가) 바뀌었습니다. 다시 조회하여 주십시오.\n", "%1 đã thay đổi sau khi tra cứu. Vui lòng tra cứu lại.\n"})
                .arg(caption)
            + gsMsgNotSaved(),
        platform::MB_OK | platform::MB_EXCLAMATION, fnWorkText({"%1 확인", "Kiểm tra %1"}).arg(caption));
    if (box) box->setFocus();
    return false;
}

bool Screen::fnConfirmUnsaved()
{
    if (!fnHasUnsavedInput()) return true;
    // Without the save right the input can only be let go or stayed with, as on a screen that
    // cannot save there.
    const bool canSave = fnCanSaveUnsaved() && fnHoldsRight(ScreenRight::Save);
    // A Yes that would save nothing is not offered: the input can only be let go, or stayed with.
    // The guide names the buttons by the captions they carry.
    const QString yes = platform::msgBoxButtonCaption(platform::ID_YES), no = platform::msgBoxButtonCaption(platform::ID_NO),
                  ok = platform::msgBoxButtonCaption(platform::ID_OK),
                  cancel = platform::msgBoxButtonCaption(platform::ID_CANCEL);
    const QString text = canSave
        ? fnWorkText({"저장하지 않은 입력 내용이 있습니다.\n저장하시겠습니까?\n\n%1: 저장  /  %2: 저장하지 않고 버림  /  %3: 화면으로 돌아감",
                      "Có dữ liệu đã nhập nhưng chưa lưu.\nBạn có muốn lưu không?\n\n%1: lưu  /  %2: bỏ, không lưu  /  %3: ở lại màn hình"})
              .arg(yes, no, cancel)
        : fnWorkText({"저장하지 않은 입력 내용이 있습니다.\n저장하지 않고 버리시겠습니까?\n\n%1: 저장하지 않고 버림  /  %2: 화면으로 돌아감",
                      "Có dữ liệu đã nhập nhưng chưa lưu.\nBạn có muốn bỏ dữ liệu này không?\n\n%1: bỏ, không lưu  /  %2: ở lại màn hình"})
              .arg(ok, cancel);
    const QString title = fnWorkText({"입력 내용 확인", "Dữ liệu chưa lưu"});
    const int answer = platform::Dialogs::current().msgBox(
        Caption().isEmpty() ? text : QStringLiteral("[") + Caption() + QStringLiteral("]\n") + text,
        (canSave ? platform::MB_YESNOCANCEL : platform::MB_OKCANCEL) | platform::MB_QUESTION, title);
    if (answer == (canSave ? platform::ID_NO : platform::ID_OK)) return true;
    if (!canSave || answer != platform::ID_YES) return false;
    if (!fnRightGate(ScreenRight::Save)) return false;
    fnTrapped([this] { sbSaveUnsaved(); });
    return !fnHasUnsavedInput();
}

bool Screen::fnConfirmUnsavedBesides(const std::vector<QWidget*>& keyBoxes)
{
    std::vector<QWidget*> typed;
    for (QWidget* k : keyBoxes)
        if (k && controls::isUserEdited(k)) typed.push_back(k);
    for (QWidget* k : typed) controls::setUserEdited(k, false);
    if (fnConfirmUnsaved()) return true;
    for (QWidget* k : typed) controls::setUserEdited(k, true);
    return false;
}

void Screen::setDateMessage(const QString& text, const QString& title, int icon)
{
    dateMessage_ = text;
    dateTitle_ = title;
    dateIcon_ = icon;
}

void Screen::sbShowDateMessage() const
{
    const QString text = !dateMessage_.isEmpty() ? dateMessage_ : controls::fnRefusalMessage(gsWorkGubn, controls::Refusal::Date, {});
    const QString title = !dateMessage_.isEmpty() ? dateTitle_ : controls::fnRefusalTitle(gsWorkGubn, controls::Refusal::Date);
    platform::Dialogs::current().msgBox(text, dateIcon_ >= 0 ? dateIcon_ : platform::MB_EXCLAMATION, title);
}

QWidget* Screen::fnNextFocusable(bool next) const
{
    // The screen's own focus child: the window around it need not be the active one.
    QWidget* current = focusWidget();
    QWidget* w = current && isAncestorOf(current) ? current : const_cast<Screen*>(this);
    QWidget* const start = w;
    for (int guard = 0; guard < 10000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start) break;
        if (!isAncestorOf(w) || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled()
            || !w->isVisibleTo(this))
            continue;
        return w;
    }
    return nullptr;
}

bool Screen::focusNextPrevChild(bool next)
{
    if (QWidget* w = fnNextFocusable(next)) {
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Screen::sbFocusFirstControl()
{
    // Never out of the screen: a screen without an enabled box leaves the focus where it is.
    if (focusWidget()) return;
    if (QWidget* w = fnNextFocusable(true)) w->setFocus(Qt::OtherFocusReason);
}

Screen::~Screen() = default;

void Screen::RunOperation(int index)
{
    // The toolbar's state is not what keeps a save, a delete or a print from a user without its
    // right: the rights may have changed since the screen came to the front.
    const std::optional<ScreenRight> right = index == BTN_SAVE ? std::optional(ScreenRight::Save)
        : index == BTN_DELETE                                  ? std::optional(ScreenRight::Delete)
        : index == BTN_PRINT                                   ? std::optional(ScreenRight::Print)
                                                               : std::nullopt;
    if (right && !fnRightGate(*right)) return;
    // A cell still being edited belongs to what the operation works on (a key pressed in a grid
    // in edit mode, a toolbar click beside it), and so does a box still being typed in: a number
    // typed that the cell or box does not take stops the operation as leaving them would. New and
    // exit read nothing: such a cell's text is dropped.
    const bool reads = index != BTN_INSERT && index != BTN_EXIT;
    for (Spread* grid : findChildren<Spread*>()) {
        if (!reads)
            grid->commitEditors();
        else if (!grid->commitTyped())
            return;
    }
    if (auto* box = qobject_cast<controls::LineBox*>(QApplication::focusWidget()); reads && box && isAncestorOf(box) && !box->settleTyped())
        return;
    switch (index) {
    case BTN_QUERY: Data_Query(); break;
    case BTN_FIND: Data_Find(); break;
    case BTN_TOP: Data_Top(); break;
    case BTN_PREVIOUS: Data_Previous(); break;
    case BTN_NEXT: Data_Next(); break;
    case BTN_BOTTOM: Data_Bottom(); break;
    case BTN_INSERT: Data_Insert(); break;
    case BTN_SAVE: Data_Save(); break;
    case BTN_DELETE: Data_del(); break;
    case BTN_PRINT: Data_Print(); break;
    case BTN_EXIT: Data_Exit(); break;
    default: break;
    }
}

void Screen::Data_Exit()
{
    // The close may be refused (the user stays with unsaved input); the sessions go when it
    // happens, where the unload runs this again.
    if (!unloading_ && loaded_) {
        Unload();
        return;
    }
    sessions_.clear();
    if (gfrmMain) gfrmMain->StsBar->setPanelText(1, QString());
}

void Screen::Form_Activate()
{
    if (!sbForm_Activate()) return;
    fnDrillDownQuery();
}

void Screen::fnDrillDownQuery()
{
    if (!Tag.isEmpty() && openers_.contains(Tag)) {
        Data_Query();
        Tag.clear();
    }
}

void Screen::Form_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyReturn) return;
    // A screen shown in a window of its own over the screen in front (the code list's print
    // dialog) offers none of the toolbar's operations, and the screen behind it waits: its keys
    // reach nothing there. Handed on, F5 ran that screen's save under the dialog and F10 opened
    // the dialog again over itself.
    if (qobject_cast<QDialog*>(window())) return;
    sbForm_KeyDown(KeyCode, Shift);
}

void Screen::Form_KeyPress(int& KeyAscii)
{
    if (KeyAscii != vbKeyReturn) return;
    QWidget* control = focusWidget();
    if (!control || inGrid(control)) return;
    KeyAscii = 0;
    // The box the Enter was typed into was disabled by what it ran (a record query locks its key
    // box): the focus went on to the next control then, and a Tab from there would pass one by.
    if (keyReceiver_ && keyReceiver_ != control && !keyReceiver_->isEnabled()) return;
    controls::sendTab(control);
}

void Screen::Form_Unload(int&) {}

void Screen::Load()
{
    if (loaded_) return;
    loaded_ = true;
    unloading_ = false;
    sbForm_OpenCount();
    fnTrapped([&] { Form_Load(); });
}

void Screen::SetFocus()
{
    if (gfrmMain)
        gfrmMain->activateScreen(this);
    else
        fnTrapped([&] { Form_Activate(); });
}

void Screen::Unload()
{
    if (unloading_ || !loaded_) return;
    if (QMdiSubWindow* sub = subWindow())
        sub->close();
    else
        close();
}

QMdiSubWindow* Screen::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

db::DbSession* Screen::NewSession()
{
    auto session = std::make_unique<db::DbSession>();
    if (gobjConnHolder) session->SetConnection(gobjConnHolder->Connection());
    sessions_.push_back(std::move(session));
    return sessions_.back().get();
}

bool Screen::fnRightGate(ScreenRight right) const { return ::fnRightGate(Name(), right, authMode_); }

bool Screen::fnHoldsRight(ScreenRight right) const
{
    bool held = false;
    fnTrapped([&] { held = ::fnHoldsRight(Name(), right, authMode_); });
    return held;
}

bool Screen::fnMayOpen() const { return fnMayOpenScreen(Name(), authMode_); }

bool Screen::fnForm_CheckAuth()
{
    if (!fnForm_AuthInit(*this, authMode_, authGrids_)) return true;
    for (int i = 0; i < BTN_EXIT; ++i)
        if (!offered_.contains(i)) sbToolBar_SetEnabled(i, i, false);
    return false;
}

bool Screen::sbForm_Activate()
{
    if (fnForm_CheckAuth()) {
        Unload();
        return false;
    }
    sbForm_TitleShow(Caption(), Name(), titleFontSize_);
    sbMousePointer_Default();
    return true;
}

void Screen::setOfferedButtons(const QList<int>& indexes) { offered_ = indexes; }

void Screen::closeEvent(QCloseEvent* event)
{
    if (unloading_ || !loaded_) {
        event->accept();
        return;
    }
    // A box waits for its answer (a question or message of this screen or another, a finder): the
    // code that asked resumes once it is given, and would resume on a screen closed meanwhile. The
    // toolbar and the close boxes are out of reach then, but not for the accessibility bus. The
    // screen's own window (a screen shown modally) is no such box.
    if (QWidget* box = QApplication::activeModalWidget(); box && box != window()) {
        event->ignore();
        return;
    }
    // A cell still being edited is input too (the window's close box leaves its editor open).
    for (Spread* grid : findChildren<Spread*>()) grid->commitEditors();
    if (!fnConfirmUnsaved()) {
        event->ignore();
        return;
    }
    unloading_ = true;
    int cancel = 0;
    fnTrapped([&] { Form_Unload(cancel); });
    if (cancel) {
        unloading_ = false;
        event->ignore();
        return;
    }
    loaded_ = false;
    fnScreenUnloaded(this);
    fnTrapped([] { sbForm_TitleClose(); });
    fnTrapped([&] { Data_Exit(); });
    // Its sessions are gone: until the window is deleted, no box of it may take the focus and run
    // a handler (a screen refused as it came to the front is shown once more while it closes).
    // Disabling takes the focus from the box that held it; that box's leave handler (a name typed
    // and not yet looked up) must not run on the closed sessions, so the focus leaves silently.
    struct SilentFocusOut : QObject {
        bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::FocusOut; }
    } silent;
    qApp->installEventFilter(&silent);
    setEnabled(false);
    qApp->removeEventFilter(&silent);
    event->accept();
}
