#include "controls/boxes/rich_text_box.h"

#include <QMimeData>

#include "controls/user_edit.h"

RichTextBox::RichTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    // The document also signals changes of format only; the screen cares for the text.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = toPlainText();
        if (text == lastText_)
            return;
        lastText_ = text;
        controls::fire(Change);
    });
}

void RichTextBox::setText(const QString& text)
{
    if (text == toPlainText())
        return;
    // The program's text is no edit of the user's (controls::trackUserEdits).
    setProperty("kntProgramSets", true);
    setPlainText(text);
    setProperty("kntProgramSets", false);
}

void RichTextBox::keyPressEvent(QKeyEvent* e)
{
    handleKeyPress(e, [this](QKeyEvent* k) { QPlainTextEdit::keyPressEvent(k); });
}

void RichTextBox::keyReleaseEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    handleKeyRelease(e);
}

void RichTextBox::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    handleFocusIn(e);
}

void RichTextBox::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    handleFocusOut(e);
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && controls::fnFindControlChar(source->text()) >= 0) {
        controls::refuseInput(this, controls::Refusal::ControlChar);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
