#include "controls/control_events.h"

#include "controls/keycodes.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace controls {

namespace {

bool isTab(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
}

bool reportsFocus(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The child window of the main window (a screen's) that holds `w`; none for a window of its own.
const QWidget* fnOwnSubWindow(const QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (w->windowType() == Qt::SubWindow) return w;
    return nullptr;
}

struct FormKeyPressOffer {
    QPointer<const QObject> receiver;
    KeyAsciiHandler handler;
};
FormKeyPressOffer gOffer;

bool handles(const QObject* self, const QObject* receiver)
{
    if (!self || !receiver) return false;
    if (self == receiver) return true;
    const auto* w = qobject_cast<const QWidget*>(self);
    const auto* r = qobject_cast<const QWidget*>(receiver);
    return w && r && w->isAncestorOf(r);
}

} // namespace

Qt::FocusReason fnFocusOutReason(const QWidget* box, const QFocusEvent& e)
{
    const QWidget* mine = fnOwnSubWindow(box);
    if (!mine) return e.reason();
    // A screen going to the back takes the focus from its box before the one in front gives it to
    // a box of its own; a focus going straight to another screen's box is the same move.
    const QWidget* theirs = fnOwnSubWindow(QApplication::focusWidget());
    return !(mine->windowState() & Qt::WindowActive) || (theirs && theirs != mine) ? Qt::ActiveWindowFocusReason : e.reason();
}

void offerFormKeyPress(const QObject* receiver, KeyAsciiHandler handler)
{
    gOffer.receiver = receiver;
    gOffer.handler = std::move(handler);
}

bool takeFormKeyPress(const QObject* self, int& keyAscii)
{
    if (!gOffer.handler || !handles(self, gOffer.receiver)) return false;
    KeyAsciiHandler handler = std::move(gOffer.handler);
    gOffer = {};
    handler(keyAscii);
    return true;
}

void dropFormKeyPress(const QObject* self)
{
    if (gOffer.handler && handles(self, gOffer.receiver))
        gOffer = {};
}

bool withdrawFormKeyPress()
{
    const bool open = bool(gOffer.handler);
    gOffer = {};
    return open;
}

void ControlEvents::handleKeyPress(QKeyEvent* e, const std::function<void(QKeyEvent*)>& base) const
{
    const platform::KeyDelivery key;
    if (isTab(e)) {
        base(e);
        return;
    }
    int keyCode = vbKeyCode(*e);
    if (KeyDown && keyCode != 0) {
        // Enter on a name its lookup found nowhere: the finder closed without a choice, the box
        // emptied and the focus back in it. The clerk is to type there again; the screen's Enter
        // must not move on past it, whichever screen's handler did the lookup.
        const auto* box = keyCode == vbKeyReturn ? dynamic_cast<const QLineEdit*>(this) : nullptr;
        const bool typed = box && !box->text().trimmed().isEmpty();
        const int finders = platform::Dialogs::findersShown();
        KeyDown(keyCode, vbShiftState(*e));
        if (keyCode != 0 && typed && platform::Dialogs::findersShown() != finders && box->text().trimmed().isEmpty()
            && box->hasFocus())
            keyCode = 0;
        if (keyCode == 0) {
            if (auto* self = dynamic_cast<const QObject*>(this))
                dropFormKeyPress(self);
            e->accept();
            return;
        }
    }
    const QString text = e->text();
    if (text.isEmpty() || e->key() == Qt::Key_Delete) {
        base(e);
        return;
    }
    const int typed = text.at(0).unicode();
    int keyAscii = typed;
    if (auto* self = dynamic_cast<const QObject*>(this))
        takeFormKeyPress(self, keyAscii);
    if (keyAscii != 0 && KeyPress) KeyPress(keyAscii);
    if (keyAscii == 0) {
        e->accept();
    } else if (keyAscii == typed) {
        base(e);
    } else {
        QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(QChar(char16_t(keyAscii))));
        base(&replaced);
        e->setAccepted(replaced.isAccepted());
    }
}

void ControlEvents::handleKeyRelease(QKeyEvent* e) const
{
    const platform::KeyDelivery key;
    if (isTab(e) || !KeyUp)
        return;
    int keyCode = vbKeyCode(*e);
    if (keyCode != 0)
        KeyUp(keyCode, vbShiftState(*e));
}

void ControlEvents::handleFocusIn(const QFocusEvent* e) const
{
    if (reportsFocus(e->reason()))
        fire(GotFocus);
}

namespace {
const QWidget* gLeaving = nullptr;
} // namespace

const QWidget* fnLeavingBox() { return gLeaving; }

void ControlEvents::handleFocusOut(const QFocusEvent* e) const
{
    const auto* self = dynamic_cast<const QWidget*>(this);
    if (!reportsFocus(fnFocusOutReason(self, *e))) return;
    const QWidget* outer = std::exchange(gLeaving, self);
    fire(LostFocus);
    gLeaving = outer;
}

} // namespace controls
