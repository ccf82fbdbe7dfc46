#include "controls/control_events.h"

#include "controls/keycodes.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace controls {

namespace {

bool isTab(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
}

bool reportsFocus(const QFocusEvent* e)
{
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

} // namespace

void ControlEvents::handleKeyPress(QKeyEvent* e, const std::function<void(QKeyEvent*)>& base) const
{
    if (isTab(e)) {
        base(e);
        return;
    }
    int keyCode = vbKeyCode(*e);
    if (KeyDown && keyCode != 0) {
        KeyDown(keyCode, vbShiftState(*e));
        if (keyCode == 0) {
            e->accept();
            return;
        }
    }
    const QString text = e->text();
    if (!KeyPress || text.isEmpty() || e->key() == Qt::Key_Delete) {
        base(e);
        return;
    }
    const int typed = text.at(0).unicode();
    int keyAscii = typed;
    KeyPress(keyAscii);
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
    if (isTab(e) || !KeyUp)
        return;
    int keyCode = vbKeyCode(*e);
    if (keyCode != 0)
        KeyUp(keyCode, vbShiftState(*e));
}

void ControlEvents::handleFocusIn(const QFocusEvent* e) const
{
    if (reportsFocus(e))
        fire(GotFocus);
}

void ControlEvents::handleFocusOut(const QFocusEvent* e) const
{
    if (reportsFocus(e))
        fire(LostFocus);
}

} // namespace controls
