#pragma once
#include <QComboBox>
#include <QFont>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include "controls/grid/grid_types.h"
#include "controls/user_edit.h"

#include <optional>

class Spread;

namespace controls {

class GridModel;
class SpreadView;

// How a data cell looks: its settings resolved.
struct CellLook {
    const CellTypeSettings* type = nullptr;
    QColor back;
    QColor fore;
    int hAlign = ss::HAlignLeft;
    int vAlign = ss::VAlignCenter;
    QFont font;
    std::uint32_t border = 0;
};

CellLook cellLook(const GridModel& m, int col, int row, const QFont& base);
int textFlags(const CellLook& look);
// The cell's text drawn inside its rectangle, clipped, with the cell's margins.
// The text a cell of this width shows: whole when it fits, else cut with "…" on the side it runs
// out (the left of a right-aligned number). Wrapped texts are left to the wrap.
QString cellTextShown(const QString& text, const QFont& font, int width, int flags);
void drawCellText(QPainter& p, const QRect& r, const QString& text, const CellLook& look);

// A list cell's editor; tells when its list closes, whether or not an item was chosen.
class SpreadCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    void hidePopup() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
signals:
    void popupClosed();
};

// Draws the cells (types, colours, grid lines, merged runs) and edits them. Edits go to the
// grid, not to the model: the grid checks them against the cell's type and raises the events.
class SpreadDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SpreadDelegate(Spread* spread, SpreadView* view);

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Codes and numbers (a roll label from a scanner) are typed past the input method, so a Hangul
    // keyboard layout still gives the letters printed on the label: the cell's editor, and the grid
    // itself while such a cell is current (the key that opens the editor reaches the grid first).
    static bool typedPastInputMethod(const CellTypeSettings& type);

    // The open editor and its cell, if any.
    QWidget* editor() const { return editor_; }
    QModelIndex editorIndex() const { return editorIndex_; }
    bool isEditing(int col, int row) const;
    QString editorText() const;
    // Shows a cell's stored value in the open editor (the program wrote the cell).
    void showStored(const QString& stored);
    void commitAndClose();
    // Ends the edit as the user leaves the cell: false, with the editor kept open and the focus
    // given back to it, when what was typed is no value the cell takes: a number that is none
    // ("20,5") or not one of the cell's (0.001 where one decimal is kept, past the range), a date
    // the calendar does not have (2027/02/30); the refusal is told with its reason. commitAndClose
    // ends any edit.
    bool commitTyped();
    void cancelEdit();
    // The view closed the editor on its own (the focus left it).
    void editorClosed(QWidget* editor);
    // The next editor opens empty (the user started typing into the cell).
    void setStartEmpty(bool on) { startEmpty_ = on; }
    // The next editor opens because its cell was reached, not because the user asked for it: a
    // list cell then keeps its list closed, else the list would take the Tab that leaves the cell.
    void setOpenedByReach(bool on) { openedByReach_ = on; }

    // An editor closed while a key typed in it is still being handled (the screen's KeyDown opened
    // a finder, whose window took the focus) lives on, hidden, until that key is done: Qt is
    // still delivering the key to it.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Why the open editor's text is refused as the cell is left: a number the cell does not take,
    // a date it cannot hold.
    std::optional<RefusalReason> editorRefusal() const;
    bool editorRefuses() const;
    void refuseTyped();
    void comboChosen(SpreadCombo* combo);
    void comboClosed(SpreadCombo* combo);

    Spread* spread_;
    SpreadView* view_;
    mutable QPointer<QWidget> editor_;
    mutable QPersistentModelIndex editorIndex_;
    mutable QString editorStart_;
    mutable bool editorFilled_ = false; // the open editor has had its cell's text
    mutable bool editorTyped_ = false; // the open editor's text was typed in (EditChange raised)
    bool startEmpty_ = false;
    bool openedByReach_ = false;
    int keyDepth_ = 0; // keys typed in an editor being handled
    mutable QList<QPointer<QWidget>> closedDuringKey_;
};

} // namespace controls
