#pragma once
// The small controls the grid tools are built from, with the events the screens hand on to the
// navigator: buttons that report the mouse going down and up (the navigator steps on the press and
// repeats until the release), a scroll bar that tells a drag of its thumb from its other changes,
// a text box that reports a double click, and a plain container measured in twips.
#include <QFrame>
#include <QScrollBar>

#include "controls/buttons.h"
#include "controls/boxes/text_box.h"

// Mouse buttons as the handlers receive them.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// A command button that also reports MouseDown and MouseUp (button, shift, x and y in twips);
// Click still fires on the release of the left button over it.
class NavButton : public CommandButton {
    Q_OBJECT
public:
    explicit NavButton(QWidget* parent = nullptr);

    std::function<void(int Button, int Shift, int X, int Y)> MouseDown;
    std::function<void(int Button, int Shift, int X, int Y)> MouseUp;
    std::function<void()> LostFocus;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A scroll bar. Change fires when the value changes by a click on an arrow or in the track, when
// the program sets a new value, and once at the end of a drag of the thumb whose value moved;
// Scroll fires for every move of the thumb while it is dragged.
class NavScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit NavScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    explicit NavScrollBar(QWidget* parent) : NavScrollBar(Qt::Vertical, parent) {}

    std::function<void()> Change;
    std::function<void()> Scroll;

    int Value() const { return value(); }
    void setValue(int v) { QScrollBar::setValue(v); }
    int LargeChange() const { return pageStep(); }
    void setLargeChange(int step) { setPageStep(step); }

private:
    int valueAtPress_ = 0;
};

// A text box that also reports a double click.
class DblClickTextBox : public TextBox {
    Q_OBJECT
public:
    using TextBox::TextBox;
    std::function<void()> DblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A container whose inner size the layout code reads in twips.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    int ScaleWidth() const;
    int ScaleHeight() const;
};

// Mouse button and shift state of a Qt mouse event in the handlers' terms.
int vbMouseButton(Qt::MouseButton button);
int vbMouseShift(Qt::KeyboardModifiers modifiers);
