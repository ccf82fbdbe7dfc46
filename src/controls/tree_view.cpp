#include "controls/tree_view.h"

#include <QKeyEvent>

namespace {

constexpr int kKeyRole = Qt::UserRole;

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
    setCurrentItem(item);
    return true;
}

void TreeView::mouseReleaseEvent(QMouseEvent* e)
{
    QTreeWidget::mouseReleaseEvent(e);
    if (Click)
        Click();
}

void TreeView::keyPressEvent(QKeyEvent* e)
{
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(e);
    if (currentItem() && currentItem() != before) {
        if (NodeClick)
            NodeClick(keyOf(currentItem()));
        if (Click)
            Click();
    }
}
