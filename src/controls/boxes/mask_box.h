#pragma once
#include "controls/boxes/line_box.h"

// A masked edit box. Mask uses the usual placeholders: "#" and "9" a digit, "A" and "a" a letter
// or digit, "?" a letter, "&" and "C" any character, ">" and "<" upper and lower case for what
// follows, "\" takes the next character literally; any other character is a literal shown as it
// stands. Text is what the box shows, literals and prompt characters ("_" where nothing is typed)
// included; ClipText only the typed characters. Text set with a mask fills its places in order,
// passing over literals that match. Without a mask the box is a plain text box.
//
// Change fires on every change of the text, typed or set by the program.
class MaskEdBox : public controls::LineBox {
    Q_OBJECT
public:
    static constexpr QChar kPromptChar = u'_';

    explicit MaskEdBox(QWidget* parent = nullptr);

    QString Mask() const { return mask_; }
    // Setting a mask fits the present text into it.
    void setMask(const QString& mask);

    QString Text() const override;
    QString ClipText() const;

protected:
    // An empty box takes the cursor at its first place, wherever the click or the focus left it:
    // the clerk types from the start, not behind the mask where no character fits.
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void sbCursorToFirstPlace();

    QString mask_;
    std::vector<bool> literal_; // per shown position: whether the mask puts a literal there
};
