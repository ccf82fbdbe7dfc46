#pragma once
#include "controls/control_events.h"

#include <QPlainTextEdit>

// A multi-line text box holding plain text. Tab moves the focus out of it. A pasted text with a
// control character (other than tab and line breaks) is refused (controls::refuseInput). Change fires when the
// text changes, typed or set by the program; the key and focus events on user action only.
class RichTextBox : public QPlainTextEdit, public controls::ControlEvents {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    std::function<void()> Change;

    QString Text() const { return toPlainText(); }
    void setText(const QString& text);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString lastText_;
};
