#pragma once
// A context menu built from lists, which returns the entry the user chose.
#include <QList>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

class PopupMenu {
public:
    // Shows `items` at screen position (x, y) in pixels (-1 in either: at the mouse pointer) and
    // blocks until the menu closes. An item "-" (trimmed) is a separator; an item whose `enabled`
    // element is not true is greyed; a `ticks` element true puts a check mark on it. A non-blank
    // title stands above the items, not selectable, followed by a separator. The result is the
    // 1-based number of the chosen item, 0 when the menu was dismissed.
    long CreatPopup(const QStringList& items, const QList<bool>& enabled, const QList<bool>& ticks,
                    const QString& title, int x = -1, int y = -1);

    // Tests choose in place of the user: the chooser gets the built menu and returns the action
    // chosen (nullptr: dismissed). Pass an empty function to show real menus again.
    using Chooser = std::function<QAction*(QMenu&)>;
    static void setChooser(Chooser chooser);
};
