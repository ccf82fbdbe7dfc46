#pragma once
#include <QBasicTimer>
#include <QItemSelectionModel>
#include <QTableView>

class Spread;

namespace controls {

class GridModel;
class SpreadDelegate;
class SpreadHeader;

// Every change of the current cell passes here; a change the user makes is first offered to the
// grid, which raises LeaveCell and LeaveRow and may refuse it.
class GridSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    GridSelectionModel(GridModel* model, Spread* spread);
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

private:
    Spread* spread_;
};

// The cells of the grid. The grid has one, and a second one laid over its left edge for the
// frozen columns; both share the model and the selection.
class SpreadView : public QTableView {
    Q_OBJECT
public:
    SpreadView(Spread* spread, GridModel* model, bool frozen, QWidget* parent);

    SpreadDelegate* delegate() const { return delegate_; }
    SpreadHeader* columnHeader() const { return header_; }
    bool isFrozenView() const { return frozen_; }

    // Whether cells (col, row) and (col, row - 1) are drawn as one by the column's merge mode.
    bool mergedWithAbove(int col, int row) const;

    // Opens an editor on the cell as F2 does; false when the cell cannot be edited.
    bool startEditing(const QModelIndex& index);
    // The user leaves an editor with a movement key: the move that key makes in the grid.
    void moveFromEditor(int qtKey, Qt::KeyboardModifiers modifiers);
    // Tab (forward) or Shift+Tab out of a cell's editor on a grid that leaves Tab to the screen:
    // on to the next (previous) cell the user can type into, along the row and then the rows
    // after (before) it; past the last one the focus goes on to the screen's next control. The
    // value typed next never lands in the cell just left.
    void moveToEditableFromEditor(bool forward);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    // Scrolls so that the row at this place among the shown rows stands at the top.
    void showTopIndex(int index);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyboardSearch(const QString&) override {} // typing edits; it never jumps to a row
    void timerEvent(QTimerEvent* e) override;

private:
    QModelIndex navigationTarget(int qtKey, Qt::KeyboardModifiers modifiers);
    static bool focusInEditor(const QWidget* editor);
    void paintMergedTexts(QPainter& p, const QRect& dirty);
    void reportMouse(const std::function<void(int, int, int, int)>& handler, QMouseEvent* e);
    void reachTopIndex(int index);
    void alignTopIndex();

    Spread* spread_;
    GridModel* model_;
    bool frozen_;
    SpreadDelegate* delegate_;
    SpreadHeader* header_;
    QPersistentModelIndex pressed_;
    bool dragged_ = false;
    bool forwarding_ = false; // a key is being passed on to the open editor
    // A click on the cell already current opens its editor once no double-click can follow; a key
    // typed meanwhile opens the editor with that key instead (Qt's own delayed edit swallowed it);
    // the focus going elsewhere meanwhile drops it.
    bool pressedCurrent_ = false;
    QBasicTimer clickEdit_;
    QPersistentModelIndex clickEditIndex_;
    // The end of the vertical bar's range as Qt sets it, with the last row at the bottom.
    int fullPagesEnd_ = 0;
};

} // namespace controls
