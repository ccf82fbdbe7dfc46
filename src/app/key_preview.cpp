#include "app/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "app/globals.h"
#include "app/main_window.h"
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

// A key press is taken out of normal delivery once, shown to the screen, then handed to its
// receiver again (with the filter stepping aside), so that the screen sees it exactly once even
// though Qt offers an unhandled key to every parent in turn. The screen's look at the character
// goes with the key: the control takes it after its own KeyDown and before it handles the
// character; when no control takes it (a button, a check box) it runs after delivery.
class KeyPreview : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || delivering_ > 0 || !watched->isWidgetType()) return false;
        auto* target = static_cast<QWidget*>(watched);
        QPointer<Screen> screen = screenOf(target);
        if (!screen || !screen->isLoaded() || screen->isUnloading()) return false;

        auto* key = static_cast<QKeyEvent*>(event);
        QPointer<QWidget> receiver = target;
        int code = controls::vbKeyCode(*key);
        if (code != 0) {
            screen->Form_KeyDown(code, controls::vbShiftState(*key));
            if (code == 0 || !receiver || !screen || screen->isUnloading()) {
                event->accept();
                return true;
            }
        }
        const QString text = key->text();
        auto keyPress = [screen](int& ascii) {
            if (screen && !screen->isUnloading()) screen->Form_KeyPress(ascii);
        };
        if (text.size() == 1) controls::offerFormKeyPress(receiver, keyPress);
        ++delivering_;
        QApplication::sendEvent(receiver, event);
        --delivering_;
        if (controls::withdrawFormKeyPress()) {
            int ascii = text.at(0).unicode();
            keyPress(ascii);
        }
        event->accept();
        return true;
    }

private:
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
