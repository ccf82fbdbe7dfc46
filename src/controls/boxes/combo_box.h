#pragma once
#include "controls/control_events.h"

#include <QComboBox>

// A combo box. By default a drop-down list (the user only picks); setEditable(true) lets the
// user type into it as well, and the text typed stays as typed: the toolkit's own completion from
// the items is left off (see controls::keepTypedText).
//
// Click fires when the user picks an item and when the program changes ListIndex (also through
// setText on a list); setting the index it has fires nothing. Change fires when the user types
// into an editable combo and when the program sets its text. Clear, AddItem and RemoveItem fire
// nothing. KeyDown/KeyPress/KeyUp/GotFocus/LostFocus on user action only.
class ComboBox : public QComboBox, public controls::ControlEvents {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    void setEditable(bool editable);

    std::function<void()> Click;
    std::function<void()> Change;

    // The chosen item, -1 for none.
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    void setList(int index, const QString& text) { setItemText(index, text); }

    // Inserts at `index`, or appends when it is -1; the choice stays as it was.
    void AddItem(const QString& text, int index = -1);
    // Removing the chosen item leaves none chosen.
    void RemoveItem(int index);
    // Also forgets a fill on demand not yet run.
    void Clear();
    // A list too long to read before it is needed: `fill` adds its items the first time the user
    // reaches the box (it takes the focus, a key, the wheel or the list opens) or the program
    // chooses an item past those it holds; it runs once.
    void setFillOnDemand(std::function<void()> fill) { pendingFill_ = std::move(fill); }
    bool fillPending() const { return bool(pendingFill_); }
    // The index of the item added last.
    int NewIndex() const { return newIndex_; }
    long ItemData(int index) const;
    void setItemData(int index, long data);

    // The chosen item's text ("" for none), or the typed text of an editable combo.
    QString Text() const { return currentText(); }
    // An editable combo takes any text; a list chooses the item with exactly that text and keeps
    // its choice when there is none.
    void setText(const QString& text);

    // The list opens at least as wide as its widest item, however narrow the box.
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void fillNow();
    std::function<void()> pendingFill_;
    // Runs a typing event on the editable text and reports a change of it that is not a new choice.
    void typeInto(const std::function<void()>& edit);

    int newIndex_ = -1;
};

namespace controls {
// Makes the pop-up list of `box` at least as wide as its widest item at the list's font, so that
// a box narrower than its items does not cut them in the list ("샘…실"); for every combo of the
// program before its list opens.
void fitPopupToItems(QComboBox& box);

// An editable combo keeps what the user types as typed. The toolkit gives every editable combo
// (again at each setEditable(true)) a completer that writes the rest of the first item beginning
// with the typed text behind it: "CO" stood as "COMBED" and Enter or leaving the box then took
// the item, never the text typed. Every screen decides itself what Enter or leaving the box does
// with the text; no box of the program completes it. Call after each setEditable(true).
void keepTypedText(QComboBox& box);
} // namespace controls
