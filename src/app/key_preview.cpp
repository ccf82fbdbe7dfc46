#include "app/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "app/screen.h"
#include "controls/keycodes.h"

namespace {

// The screen a widget belongs to; a pop-up window of its own (a finder, a box) belongs to none.
Screen* screenOf(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* screen = qobject_cast<Screen*>(w)) return screen;
        if (w->isWindow()) return nullptr;
    }
    return nullptr;
}

// A key press is taken out of normal delivery once, shown to the screen, then handed to its
// receiver again (with the filter stepping aside), so that the screen sees it exactly once even
// though Qt offers an unhandled key to every parent in turn.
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
        ++delivering_;
        QApplication::sendEvent(receiver, event);
        --delivering_;
        const QString text = key->text();
        if (screen && !screen->isUnloading() && text.size() == 1) {
            int ascii = text.at(0).unicode();
            screen->Form_KeyPress(ascii);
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
