#include "controls/focus.h"

#include <algorithm>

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

std::vector<QWidget*> fnTabStops(QWidget* w)
{
    if (!w) return {};
    if (w->focusPolicy() & Qt::TabFocus) return {w};
    // The children in the window's focus chain, which holds hidden and disabled ones too: a row
    // button shown later keeps its place. A stop's own inner parts (a cell's editor) are its own.
    std::vector<QWidget*> stops;
    for (QWidget* x = w->nextInFocusChain(); x && x != w; x = x->nextInFocusChain()) {
        if (!w->isAncestorOf(x) || !(x->focusPolicy() & Qt::TabFocus) || x->focusProxy()) continue;
        if (std::none_of(stops.begin(), stops.end(), [x](QWidget* s) { return s->isAncestorOf(x); })) stops.push_back(x);
    }
    return stops;
}

void fnTabChain(const std::vector<QWidget*>& chain)
{
    QWidget* before = nullptr;
    for (QWidget* w : chain)
        for (QWidget* stop : fnTabStops(w)) {
            if (before) QWidget::setTabOrder(before, stop);
            before = stop;
        }
}

} // namespace controls
