#include "app/shell/key_preview.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

#include "app/globals.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/screen.h"
#include "controls/control_events.h"
#include "controls/keycodes.h"

namespace {

// The screen a key typed into `w` belongs to: the screen around the control, or, for a key the
// main window itself receives (a screen just opened with nothing focused in it, the toolbar,
// the window frame), the screen in front. A pop-up window of its own (a finder, a box) belongs
// to none.
Screen* screenOf(QWidget* w)
{
    if (Screen* screen = Screen::of(w)) return screen;
    if (w && gfrmMain && w->window() == gfrmMain) return gfrmMain->ActiveForm();
    return nullptr;
}

// The list box whose dropped-open list `w` is part of (the list is a window of its own above the
// screen), or nullptr.
QComboBox* openListOf(QWidget* w)
{
    if (!w || !w->window() || qobject_cast<QComboBox*>(w)) return nullptr;
    for (QWidget* p = w->window()->parentWidget(); p; p = p->parentWidget())
        if (auto* list = qobject_cast<QComboBox*>(p)) return list;
    return nullptr;
}

// The list box a key typed into `w` goes to (the box itself or the edit line of a typed-into one).
bool listBoxOf(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || (w && qobject_cast<const QComboBox*>(w->parentWidget()));
}

// The in-house boxes and the grids report a key through their KeyDown first; they take the
// screen's look at the character from there.
bool reportsKeys(const QWidget* w)
{
    if (dynamic_cast<const controls::ControlEvents*>(w)) return true;
    for (; w; w = w->parentWidget())
        if (w->inherits("Spread")) return true;
    return false;
}

// A key press is taken out of normal delivery once, shown to the screen, then handed to its
// receiver again (with the filter stepping aside), so that the screen sees it exactly once even
// though Qt offers an unhandled key to every parent in turn. The screen's look at the character
// goes with the key: the control takes it after its own KeyDown and before it handles the
// character; a control without a KeyDown of its own (a plain box, a button) gets the character
// only after the screen had it. An offer a control did not take runs after delivery, unless the
// control swallowed the key in its KeyDown (it drops the offer then).
class KeyPreview : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || delivering_ > 0 || !watched->isWidgetType()) return false;
        auto* target = static_cast<QWidget*>(watched);
        QPointer<Screen> screen = screenOf(target);
        if (!screen) return openListKey(target, static_cast<QKeyEvent*>(event));
        if (!screen->isLoaded() || screen->isUnloading()) return false;

        auto* key = static_cast<QKeyEvent*>(event);
        QPointer<QWidget> receiver = target;
        int code = controls::vbKeyCode(*key);
        if (code != 0) {
            const int shift = controls::vbShiftState(*key);
            // F4 is the delete key of every screen, and a list box drops its list open on it too:
            // over the delete's box first, then open with the focus, taking the function keys the
            // clerk presses next. A list box gives F4 to the delete alone where the delete runs.
            const bool deleteKeyInList = code == vbKeyF4 && listBoxOf(target) && fnKeyRunsOperation(code, shift);
            // A letter held with Alt or Ctrl that runs an operation (Alt+X, Ctrl+P) was that
            // operation and nothing else: where the close was refused (the unsaved-input question
            // answered Cancel) the box in front would otherwise take the letter as typed.
            const bool operationLetter = (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
                                         && fnKeyRunsOperation(code, shift);
            screen->Form_KeyDown(code, shift);
            if (code == 0 || deleteKeyInList || operationLetter || !receiver || !screen || screen->isUnloading()) {
                event->accept();
                return true;
            }
        }
        const QString text = key->text();
        auto keyPress = [screen, receiver](int& ascii) {
            if (!screen || screen->isUnloading()) return;
            screen->setKeyReceiver(receiver);
            screen->Form_KeyPress(ascii);
            if (screen) screen->setKeyReceiver(nullptr);
        };
        if (text.size() == 1 && !reportsKeys(receiver)) {
            // No KeyDown of its own to come first: the screen looks at the character before it.
            int ascii = text.at(0).unicode();
            keyPress(ascii);
            if (ascii == 0 || !receiver || !screen || screen->isUnloading()) {
                event->accept();
                return true;
            }
            if (ascii != text.at(0).unicode()) {
                QKeyEvent replaced(key->type(), key->key(), key->modifiers(), QString(QChar(char16_t(ascii))));
                deliver(receiver, &replaced);
                event->accept();
                return true;
            }
        } else if (text.size() == 1) {
            controls::offerFormKeyPress(receiver, keyPress);
        }
        deliver(receiver, event);
        if (controls::withdrawFormKeyPress()) {
            int ascii = text.at(0).unicode();
            keyPress(ascii);
        }
        event->accept();
        return true;
    }

private:
    // A key typed into a list box's dropped-open list: the screen sees it as it sees the box's.
    // One that runs an operation closes the list first and runs it, in place of the list's own
    // handling; every other key (moving in the list, choosing) stays the list's.
    bool openListKey(QWidget* target, QKeyEvent* key)
    {
        QComboBox* list = openListOf(target);
        QPointer<Screen> screen = list ? Screen::of(list) : nullptr;
        if (!screen || !screen->isLoaded() || screen->isUnloading()) return false;
        int code = controls::vbKeyCode(*key);
        const int shift = controls::vbShiftState(*key);
        if (code == 0 || !fnKeyRunsOperation(code, shift)) return false;
        list->hidePopup();
        screen->Form_KeyDown(code, shift);
        key->accept();
        return true;
    }

    void deliver(QWidget* receiver, QEvent* event)
    {
        ++delivering_;
        QApplication::sendEvent(receiver, event);
        --delivering_;
    }

    int delivering_ = 0;
};

} // namespace

void installKeyPreview()
{
    static KeyPreview* filter = nullptr;
    if (filter || !qApp) return;
    filter = new KeyPreview(qApp);
    qApp->installEventFilter(filter);
}
