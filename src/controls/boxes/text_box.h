#pragma once
#include "controls/boxes/line_box.h"

// The in-house text box. FindRequest fires when the user presses the box's find button, shown
// while isdicbtn is on. F9 is only reported through KeyDown: the screens open their finder from
// there themselves, so the key must not raise FindRequest as well.
class cText : public controls::LineBox {
    Q_OBJECT
public:
    // Input-method modes a screen asks for.
    static constexpr int kImeAlphanumeric = 8;
    static constexpr int kImeHangul = 10;

    explicit cText(QWidget* parent = nullptr);

    std::function<void()> FindRequest;

    bool isdicbtn() const;
    void setIsdicbtn(bool shown);

    // The input-method mode the box asks for. Input methods switch per user on this desktop,
    // so the mode is only kept for the screens that read it back.
    int ime() const { return ime_; }
    void setIme(int mode) { ime_ = mode; }

private:
    QAction* findAction_;
    int ime_ = kImeAlphanumeric;
};

// A standard text box, told apart from the in-house one by the shared form routines.
class TextBox : public controls::LineBox {
    Q_OBJECT
public:
    using controls::LineBox::LineBox;
};
