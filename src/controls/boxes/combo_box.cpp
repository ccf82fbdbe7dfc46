/*
 * Adds Click and Change events, a list filled on demand and a pop-up as wide as its items to the
 * toolkit's combo box. User input comes through the event handlers, which run a pending fill where
 * items are needed and pass typing through typeInto. Program changes go through setListIndex and
 * setText, which fire the same events.
 */
#include "controls/boxes/combo_box.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QScrollBar>

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    // The toolkit emits activated for a user's pick only, not for setCurrentIndex, so setListIndex
    // fires Click itself.
    connect(this, &QComboBox::activated, this, [this] { controls::fire(Click); });
}

void ComboBox::setEditable(bool editable)
{
    QComboBox::setEditable(editable);
    controls::keepTypedText(*this);
}

namespace controls {

void keepTypedText(QComboBox& box)
{
    if (box.lineEdit() && box.completer())
        box.setCompleter(nullptr);
}

void fitPopupToItems(QComboBox& box)
{
    QAbstractItemView* list = box.view();
    if (!list || box.count() == 0)
        return;
    list->ensurePolished();
    int widest = list->sizeHintForColumn(0);
    for (int i = 0; i < box.count(); ++i) // the items as the list's font sets them, beside the delegate's own
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(box.itemText(i)) + 2 * list->fontMetrics().averageCharWidth());
    int extra = 2 * list->frameWidth();
    if (box.count() > box.maxVisibleItems())
        extra += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(widest + extra);
}

} // namespace controls

void ComboBox::fillNow()
{
    if (!pendingFill_) return;
    // Taken out of the field before it runs, so a fill that reaches fillNow again, say through
    // setListIndex, does not start twice.
    const std::function<void()> fill = std::move(pendingFill_);
    pendingFill_ = {};
    fill();
}

void ComboBox::showPopup()
{
    fillNow();
    controls::fitPopupToItems(*this);
    QComboBox::showPopup();
}

void ComboBox::setListIndex(int index)
{
    if (index >= count()) fillNow();
    // -1 passes, to choose nothing; an index below it, or past the end even after the fill, is
    // ignored.
    if (index < -1 || index >= count() || index == currentIndex())
        return;
    setCurrentIndex(index);
    controls::fire(Click);
}

void ComboBox::AddItem(const QString& text, int index)
{
    // The list must not choose its first item by itself.
    const int chosen = currentIndex();
    // Kept because setCurrentIndex(-1) below blanks the edit line of an editable box.
    const QString typed = currentText();
    newIndex_ = index < 0 || index > count() ? count() : index;
    insertItem(newIndex_, text);
    if (chosen < 0) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(typed);
    }
}

void ComboBox::RemoveItem(int index)
{
    // Asked before the removal, since the toolkit then moves the choice to a neighbouring item.
    const bool chosen = index == currentIndex();
    removeItem(index);
    if (chosen)
        setCurrentIndex(-1);
}

void ComboBox::Clear()
{
    pendingFill_ = {};
    clear();
    newIndex_ = -1;
}

long ComboBox::ItemData(int index) const
{
    return long(itemData(index).toLongLong());
}

void ComboBox::setItemData(int index, long data)
{
    QComboBox::setItemData(index, QVariant::fromValue(qlonglong(data)));
}

void ComboBox::setText(const QString& text)
{
    if (isEditable()) {
        if (text == currentText())
            return;
        setEditText(text);
        controls::fire(Change);
        return;
    }
    const int index = findText(text, Qt::MatchExactly);
    if (index >= 0)
        setListIndex(index);
}

void ComboBox::typeInto(const std::function<void()>& edit)
{
    const QString before = currentText();
    const int chosen = currentIndex();
    // made editable through the toolkit's own setEditable, the box has its completer again
    controls::keepTypedText(*this);
    edit();
    // A key that moves to another item makes a choice, so a changed index keeps Change silent;
    // "CO" becoming "COM" at the same index fires it.
    if (isEditable() && currentIndex() == chosen && currentText() != before)
        controls::fire(Change);
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    fillNow();
    handleKeyPress(e, [this](QKeyEvent* k) { typeInto([this, k] { QComboBox::keyPressEvent(k); }); });
}

void ComboBox::inputMethodEvent(QInputMethodEvent* e)
{
    // Composed text such as Hangul arrives here and not as plain key presses, so it needs the same
    // check for Change.
    typeInto([this, e] { QComboBox::inputMethodEvent(e); });
}

void ComboBox::keyReleaseEvent(QKeyEvent* e)
{
    QComboBox::keyReleaseEvent(e);
    handleKeyRelease(e);
}

void ComboBox::focusInEvent(QFocusEvent* e)
{
    fillNow();
    QComboBox::focusInEvent(e);
    handleFocusIn(e);
}

void ComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    handleFocusOut(e);
}

void ComboBox::wheelEvent(QWheelEvent* e)
{
    fillNow();
    QComboBox::wheelEvent(e);
}
