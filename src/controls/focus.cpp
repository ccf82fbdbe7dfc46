#include "controls/focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace controls {

void sendTab(QWidget* from)
{
    QWidget* target = from ? from : QApplication::focusWidget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

} // namespace controls
