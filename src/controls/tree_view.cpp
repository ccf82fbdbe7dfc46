/*
 * Finds nodes by key through a map kept beside the widget's own items, while each item carries its
 * key as data for the way back. AddNode and Clear change both sides together, and the lookups rely
 * on the two agreeing. A mouse click reaches the callbacks by two routes, itemClicked for
 * NodeClick and mouseReleaseEvent for Click, whereas keyPressEvent calls both itself. drawBranches
 * paints the lines and boxes from the model alone, without the map.
 */
#include "controls/tree_view.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int kKeyRole = Qt::UserRole;

// A null item gives the empty string, which lets ParentKey pass the null parent of a top-level
// node straight in.
QString keyOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kKeyRole).toString() : QString();
}

} // namespace

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (NodeClick)
            NodeClick(keyOf(item));
    });
}

bool TreeView::AddNode(const QString& parentKey, const QString& key, const QString& text)
{
    // Both checks come before the item is created, so a refused call leaves the tree and the map
    // untouched.
    if (items_.contains(key) || (!parentKey.isEmpty() && !items_.contains(parentKey)))
        return false;
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kKeyRole, key);
    if (parentKey.isEmpty()) {
        addTopLevelItem(item);
    } else {
        QTreeWidgetItem* parent = items_.value(parentKey);
        parent->addChild(item);
        parent->setExpanded(true);
    }
    items_.insert(key, item);
    return true;
}

void TreeView::Clear()
{
    // The base class deletes the items here, so the map must be emptied with them or later lookups
    // would follow dangling pointers.
    clear();
    items_.clear();
}

QString TreeView::NodeText(const QString& key) const
{
    const QTreeWidgetItem* item = items_.value(key);
    return item ? item->text(0) : QString();
}

QString TreeView::ParentKey(const QString& key) const
{
    const QTreeWidgetItem* item = items_.value(key);
    // An empty result means either a top-level node or an unknown key; HasNode tells them apart.
    return item ? keyOf(item->parent()) : QString();
}

QString TreeView::SelectedKey() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? QString() : keyOf(selected.first());
}

bool TreeView::SelectNode(const QString& key)
{
    QTreeWidgetItem* item = items_.value(key);
    if (!item)
        return false;
    // Neither callback is tied to a change of the current item, so this stays silent.
    setCurrentItem(item);
    return true;
}

void TreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // One column of the indentation per level, the node's own on the right: there a line comes
    // down from the node above (none over the first node of the top level), goes right to the
    // node and on down when a sibling follows; in an ancestor's column the line runs on while that
    // ancestor has a sibling below it.
    const int indent = indentation();
    // Also keeps the division by the indentation below away from zero.
    if (indent <= 0 || rect.width() < indent) return;
    QList<QModelIndex> chain;
    // Ends up with the outermost ancestor first and the node itself last.
    for (QModelIndex i = index; i.isValid(); i = i.parent()) chain.prepend(i);
    const int columns = rect.width() / indent;
    const auto hasNext = [this](const QModelIndex& i) { return model()->index(i.row() + 1, 0, i.parent()).isValid(); };
    painter->save();
    QPen dotted(QColor(128, 128, 128), 1, Qt::DotLine);
    for (int c = 0; c < columns && c < chain.size(); ++c) {
        const QModelIndex node = chain[chain.size() - 1 - c];
        // c counts outwards from the node: with an indentation of 20 and a rect 60 wide from 0, c
        // = 0 is the cell at 40, its parent's is at 20 and the top level's at 0.
        const QRect cell(rect.left() + (columns - 1 - c) * indent, rect.top(), indent, rect.height());
        const int x = cell.left() + indent / 2, y = cell.top() + cell.height() / 2;
        painter->setPen(dotted);
        if (c > 0) {
            if (hasNext(node)) painter->drawLine(x, cell.top(), x, cell.bottom());
            continue;
        }
        if (node.parent().isValid() || node.row() > 0) painter->drawLine(x, cell.top(), x, y);
        if (hasNext(node)) painter->drawLine(x, y, x, cell.bottom());
        painter->drawLine(x, y, cell.right(), y);
        if (!model()->hasChildren(node)) continue;
        // Painted after the lines so that the white fill covers their crossing.
        const QRect box(x - 4, y - 4, 8, 8);
        painter->setPen(QPen(QColor(128, 128, 128), 1));
        painter->setBrush(Qt::white);
        painter->drawRect(box);
        painter->setPen(QPen(Qt::black, 1));
        painter->drawLine(x - 2, y, x + 2, y);
        // The minus is already there; the upright stroke makes it a plus while the node is closed.
        if (!isExpanded(node)) painter->drawLine(x, y - 2, x, y + 2);
    }
    painter->restore();
}

void TreeView::mouseReleaseEvent(QMouseEvent* e)
{
    // The base class emits itemClicked from here, so NodeClick runs before Click.
    QTreeWidget::mouseReleaseEvent(e);
    if (Click)
        Click();
}

void TreeView::keyPressEvent(QKeyEvent* e)
{
    // Kept only to compare addresses; a key that leaves the current item where it was reports
    // nothing.
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(e);
    if (currentItem() && currentItem() != before) {
        if (NodeClick)
            NodeClick(keyOf(currentItem()));
        if (Click)
            Click();
    }
}
