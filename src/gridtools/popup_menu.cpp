#include "gridtools/popup_menu.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

namespace {

PopupMenu::Chooser& chooser()
{
    static PopupMenu::Chooser c;
    return c;
}

// The title line reads like an entry but is not one: in the entries' own font and colour, never
// highlighted; its brackets tell it from the choices.
QWidgetAction* titleAction(QMenu& menu, const QString& title)
{
    auto* action = new QWidgetAction(&menu);
    auto* label = new QLabel(title);
    label->setFont(menu.font());
    label->setContentsMargins(8, 4, 8, 4);
    // not selectable, yet not greyed: the disabled label keeps the normal text colour
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
    label->setPalette(palette);
    action->setDefaultWidget(label);
    action->setEnabled(false);
    action->setObjectName(QStringLiteral("title"));
    return action;
}

} // namespace

void PopupMenu::setChooser(Chooser c) { chooser() = std::move(c); }

long PopupMenu::CreatPopup(const QStringList& items, const QList<bool>& enabled, const QList<bool>& ticks,
                           const QString& title, int x, int y)
{
    QPoint at(x, y);
    if (x == -1 || y == -1)
        at = QCursor::pos();
    QMenu menu(QApplication::activeWindow());
    if (!title.trimmed().isEmpty()) {
        menu.addAction(titleAction(menu, title));
        menu.addSeparator();
    }
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].trimmed() == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(items[i]);
        action->setData(i + 1);
        action->setEnabled(i < enabled.size() && enabled[i]);
        if (i < ticks.size() && ticks[i]) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    QAction* chosen = chooser() ? chooser()(menu) : menu.exec(at);
    if (!chosen || !chosen->isEnabled() || !chosen->data().isValid())
        return 0;
    return chosen->data().toInt();
}
