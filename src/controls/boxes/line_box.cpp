#include "controls/boxes/line_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "controls/user_edit.h"

namespace controls {

namespace {

class LineBoxValidator : public QValidator {
public:
    explicit LineBoxValidator(LineBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int& pos) const override
    {
        if (fnFindControlChar(input) >= 0) {
            // Told once the edit is over: the box is still in the middle of it.
            QTimer::singleShot(0, box_, [box = QPointer<LineBox>(box_)] {
                if (box) refuseInput(box, Refusal::ControlChar);
            });
            return Invalid;
        }
        return box_->validateInput(input, pos);
    }

private:
    LineBox* box_;
};

} // namespace

LineBox::LineBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new LineBoxValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        lastText_ = text;
        fire(Change);
    });
}

QValidator::State LineBox::validateInput(QString& input, int&) const
{
    // A text the program made longer than the limit may still be shortened.
    if (maxLength_ > 0 && input.size() > maxLength_ && input.size() > lastText_.size())
        return QValidator::Invalid;
    return QValidator::Acceptable;
}

void LineBox::stepOverSeparator(QKeyEvent* e, QChar separator)
{
    if (hasSelectedText())
        return;
    const QString t = text();
    const int pos = cursorPosition();
    if (e->key() == Qt::Key_Backspace && pos > 0 && t.at(pos - 1) == separator)
        setCursorPosition(pos - 1);
    else if (e->key() == Qt::Key_Delete && pos < t.size() && t.at(pos) == separator)
        setCursorPosition(pos + 1);
}

std::optional<RefusalReason> LineBox::keyRefusal(const QString& after, const QString& key) const
{
    if (fnFindControlChar(key) >= 0)
        return std::nullopt; // told by the validator, as a paste of one is
    if (maxLength_ > 0 && after.size() > maxLength_)
        return RefusalReason{Refusal::TooLong, QString::number(maxLength_)};
    return RefusalReason{Refusal::Key, key};
}

void LineBox::keyPressEvent(QKeyEvent* e)
{
    handleKeyPress(e, [this](QKeyEvent* k) {
        sbDeliverTypedKey(*this, k, this, [this](QKeyEvent* key) { editKey(key); },
                          [this](const QString& after, const QString& key) { return keyRefusal(after, key); });
    });
}

void LineBox::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    handleKeyRelease(e);
}

void LineBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    handleFocusIn(e);
}

void LineBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    const Qt::FocusReason reason = fnFocusOutReason(this, *e);
    if (reason != Qt::PopupFocusReason && !finishEditing(reason))
        return;
    handleFocusOut(e);
}

} // namespace controls
