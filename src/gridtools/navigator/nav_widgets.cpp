/*
 * Turns Qt's mouse, focus and slider events into the callbacks of the small navigator controls,
 * with buttons and shift state recoded and positions given in twips. The button and text box
 * classes override Qt's handlers and fire before or after the base class's own handling; the
 * scroll bar listens to its own signals and picks the callback by whether the thumb is held.
 */
#include "gridtools/navigator/nav_widgets.h"

#include <QMouseEvent>

#include "controls/control_events.h"
#include "controls/twips.h"

using controls::fire;
using controls::pixelsToTwips;

int vbMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

int vbMouseShift(Qt::KeyboardModifiers modifiers)
{
    // The flags add up: Shift with Alt gives 1 | 4 = 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

NavButton::NavButton(QWidget* parent) : CommandButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void NavButton::mousePressEvent(QMouseEvent* e)
{
    // The button looks pressed before the handler runs, which may keep it busy for a while.
    CommandButton::mousePressEvent(e);
    if (isEnabled())
        fire(MouseDown, vbMouseButton(e->button()), vbMouseShift(e->modifiers()),
             pixelsToTwips(int(e->position().x())), pixelsToTwips(int(e->position().y())));
}

void NavButton::mouseReleaseEvent(QMouseEvent* e)
{
    // MouseUp goes out before the base class handles the release, so a handler that ends a repeat
    // has run by the time Click fires.
    fire(MouseUp, vbMouseButton(e->button()), vbMouseShift(e->modifiers()), pixelsToTwips(int(e->position().x())),
         pixelsToTwips(int(e->position().y())));
    CommandButton::mouseReleaseEvent(e);
}

void NavButton::focusOutEvent(QFocusEvent* e)
{
    CommandButton::focusOutEvent(e);
    fire(LostFocus);
}

NavScrollBar::NavScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown())
            fire(Scroll);
        else
            fire(Change);
    });
    connect(this, &QScrollBar::sliderPressed, this, [this] { valueAtPress_ = value(); });
    // The moves of a drag fire Scroll, so the release adds one Change, and none when the thumb is
    // back at the value it was pressed at.
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (value() != valueAtPress_)
            fire(Change);
    });
}

void DblClickTextBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    TextBox::mouseDoubleClickEvent(e);
    fire(DblClick);
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {}

int PictureBox::ScaleWidth() const { return pixelsToTwips(contentsRect().width()); }

int PictureBox::ScaleHeight() const { return pixelsToTwips(contentsRect().height()); }
