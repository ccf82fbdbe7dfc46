#pragma once
#include "controls/control_events.h"

#include <QLineEdit>
#include <QValidator>
#include <optional>

#include "controls/user_edit.h"

namespace controls {

// The one-line box under the text, number, date and masked boxes.
//
// Change fires on every change of the text, typed or set by the program (setting the text it
// already holds fires nothing). KeyDown, KeyPress, KeyUp, GotFocus and LostFocus fire on user
// action only. Enabled, Visible and SetFocus are QWidget's setEnabled/isEnabled,
// setVisible/isHidden and setFocus.
class LineBox : public QLineEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit LineBox(QWidget* parent = nullptr);

    std::function<void()> Change;

    virtual QString Text() const { return text(); }
    // The program may set any text, longer than MaxLength too; only typing is checked.
    virtual void setText(const QString& text) { QLineEdit::setText(text); }

    // The most characters the user may type; 0 means no limit.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = qMax(0, length); }

    // A locked box shows its text and takes the focus but refuses typing.
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    // Called for every edit the user makes: may tidy `input` (and move `pos`) and answers whether
    // the edit is kept. The default keeps any edit within MaxLength.
    virtual QValidator::State validateInput(QString& input, int& pos) const;

    // What the user typed, checked as an operation of the screen is about to read the box with
    // the focus still in it: false when the box refuses it, as leaving the box would (the box
    // tells so and keeps the focus). The default takes any text and runs Settle.
    virtual bool settleTyped() { return !Settle || Settle(); }
    // What a lookup wired to the box does with a text typed and not yet looked up, as an
    // operation of the screen is about to read the box: false stops the operation.
    std::function<bool()> Settle;

    // Why a key the box refused (its text, cursor and selection as they were) is refused, as told
    // after the key; `after` is the text the key would have made, `key` the key's text. nullopt
    // for a key refused without a word (it changes nothing the box shows: a separator the box puts
    // in itself). The default: past the box's MaxLength, else a character it takes none of.
    virtual std::optional<RefusalReason> keyRefusal(const QString& after, const QString& key) const;

protected:
    // The box's own handling of a key that no handler swallowed.
    virtual void editKey(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }
    // Settles what the user typed when the focus leaves the box (for `reason`), before LostFocus
    // fires. False when the box refused it and takes the focus back: LostFocus does not fire.
    virtual bool finishEditing(Qt::FocusReason reason)
    {
        Q_UNUSED(reason);
        return true;
    }
    // The text before the edit being validated (during validateInput, text() already holds the
    // edit).
    const QString& textBeforeEdit() const { return lastText_; }
    // Backspace and Delete step over a separator the box puts in itself, so that they remove
    // the digit beside it instead of doing nothing.
    void stepOverSeparator(QKeyEvent* e, QChar separator);

    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int maxLength_ = 0;
    QString lastText_; // the text before the edit being validated
};

} // namespace controls
