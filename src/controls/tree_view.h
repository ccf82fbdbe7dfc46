#pragma once
#include <QTreeWidget>

#include <functional>

// A tree of nodes, each with a unique key and a text. NodeClick(Key) fires when the user clicks a
// node or moves to one with the keys, then Click; a click beside the nodes fires Click alone.
// Selecting a node from the program fires nothing. The nodes hang on dotted lines, a node with
// nodes under it carrying a plus or minus box, as the old screens' trees showed them.
class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

    std::function<void(const QString& Key)> NodeClick;
    std::function<void()> Click;

    // Adds a node under the node `parentKey` ("" for the top level), opening the parent. Refused
    // (false) for a key already used or an unknown parent.
    bool AddNode(const QString& parentKey, const QString& key, const QString& text);
    int NodeCount() const { return int(items_.size()); }
    void Clear();
    bool HasNode(const QString& key) const { return items_.contains(key); }
    QString NodeText(const QString& key) const;
    QString ParentKey(const QString& key) const;
    // The key of the selected node, "" when none is selected.
    QString SelectedKey() const;
    bool SelectNode(const QString& key);

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QHash<QString, QTreeWidgetItem*> items_;
};
