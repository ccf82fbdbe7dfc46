#pragma once
#include <functional>

#include <Qt>

class QFocusEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace controls {

// Why `box` lost the focus, as the box is to take it: the focus going to another screen (brought
// to the front by the menu, a button or a click into it) is, like another window of the desktop
// coming to the front, no leaving of the box (Qt::ActiveWindowFocusReason). The box keeps what it
// holds and runs no leave handler; the clerk comes back to it as it was.
Qt::FocusReason fnFocusOutReason(const QWidget* box, const QFocusEvent& e);
// The box whose LostFocus runs now (nullptr outside one): what its handler does happens after the
// clerk's own move out of it, which a finder's choice does not repeat.
const QWidget* fnLeavingBox();

// A screen handler for KeyDown and KeyUp: the key code of keycodes.h and the Shift state
// (1 Shift, 2 Ctrl, 4 Alt). Setting KeyCode to 0 in KeyDown swallows the key.
using KeyHandler = std::function<void(int& KeyCode, int Shift)>;
// A screen handler for KeyPress: the character typed (13 Enter, 8 Backspace, 27 Escape). Setting
// it to 0 swallows the character; setting another character types that one instead.
using KeyAsciiHandler = std::function<void(int& KeyAscii)>;

// The screen's look at a typed character comes between the control's KeyDown and its own
// KeyPress, so that the screen may swallow or replace the character before the control takes it
// (Enter moving on instead of reaching a multi-line box). The key preview offers it for the key
// it delivers to `receiver`; the control that handles that key (the receiver or a grid around
// it) takes it and runs it once. An offer nobody took is withdrawn after delivery; a key that the
// control's KeyDown swallowed (KeyCode 0) takes the offer with it (dropFormKeyPress), so that the
// screen's Enter does not move the focus on from a box whose handler kept it there.
void offerFormKeyPress(const QObject* receiver, KeyAsciiHandler handler);
// Runs the offered handler when `self` handles the receiver's key; false when there was none.
bool takeFormKeyPress(const QObject* self, int& keyAscii);
// The key `self` handles was swallowed in its KeyDown: the offer goes unrun.
void dropFormKeyPress(const QObject* self);
// Withdraws the offer; true when it was still open (nobody took it).
bool withdrawFormKeyPress();
// The key is spent where it was pressed (KeyCode 0) and the screen's look at its character
// withdrawn: an Enter whose handler kept the focus (a finder closed without a choice, a question
// answered Cancel) neither moves on nor reaches the screen.
inline void spendKey(int& key)
{
    key = 0;
    withdrawFormKeyPress();
}

template <class Handler, class... Args>
void fire(const Handler& handler, Args&&... args)
{
    if (handler)
        handler(std::forward<Args>(args)...);
}

// The keyboard and focus events a box or list reports to its screen, in the order the screen
// expects: KeyDown, then the screen's look at the character (offerFormKeyPress), then KeyPress
// for a key that types a character, then the control's own handling of the key; KeyUp on release. Tab moves the focus and is not reported.
struct ControlEvents {
    virtual ~ControlEvents() = default; // so that the control's QObject can be found from here
    KeyHandler KeyDown;
    KeyAsciiHandler KeyPress;
    KeyHandler KeyUp;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // Runs the handlers for a key press and passes the key (or the character a KeyPress handler
    // chose instead) on to `base`, the control's own handling, unless a handler swallowed it.
    void handleKeyPress(QKeyEvent* e, const std::function<void(QKeyEvent*)>& base) const;
    void handleKeyRelease(QKeyEvent* e) const;
    // Focus moves between the program's windows and to pop-ups are not the control's business.
    void handleFocusIn(const QFocusEvent* e) const;
    void handleFocusOut(const QFocusEvent* e) const;
};

} // namespace controls
