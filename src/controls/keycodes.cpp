/*
 * Turns a Qt key event into the numeric key code and shift mask that key handlers compare against.
 * vbKeyCode tries the keypad table first, then the ranges that can be computed (letters, digits,
 * function keys), then a switch of named keys, and last the punctuation table, whose 0 means no
 * code. vbShiftState is independent of that path and reads the modifiers alone. Nothing is kept
 * between calls.
 */
#include "controls/keycodes.h"

#include <QKeyEvent>

namespace controls {

namespace {

// Returns -1 rather than 0 for a key it does not list, so that vbKeyCode goes on to its other
// tables.
int keypadCode(int key)
{
    // Relies on the digits being consecutive on both sides: keypad 7 gives 96 + 7 = 103.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return vbKeyNumpad0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return vbKeyMultiply;
    case Qt::Key_Plus: return vbKeyAdd;
    case Qt::Key_Minus: return vbKeySubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma: return vbKeyDecimal;
    case Qt::Key_Slash: return vbKeyDivide;
    case Qt::Key_Enter:
    case Qt::Key_Return: return vbKeyReturn;
    default: return -1; // navigation keys on the keypad map like the main ones
    }
}

// Punctuation carries the number of its key on a US keyboard, shifted or not.
int punctuationCode(int key)
{
    switch (key) {
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    // Only the main-row plus arrives here as 187; a plus with the keypad modifier has already
    // become 107.
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    // From here on, the shifted digit row in US order: Shift+9 arrives as a left parenthesis and
    // gives 57, the code of the plain 9.
    case Qt::Key_ParenRight: return vbKey0;
    case Qt::Key_Exclam: return vbKey1;
    case Qt::Key_At: return vbKey2;
    case Qt::Key_NumberSign: return vbKey3;
    case Qt::Key_Dollar: return vbKey4;
    case Qt::Key_Percent: return vbKey5;
    case Qt::Key_AsciiCircum: return vbKey6;
    case Qt::Key_Ampersand: return vbKey7;
    case Qt::Key_Asterisk: return vbKey8;
    case Qt::Key_ParenLeft: return vbKey9;
    default: return 0;
    }
}

} // namespace

int vbKeyCode(const QKeyEvent& e)
{
    const int key = e.key();
    // Has to come before the digit test below, because Qt reports the same key for both places and
    // only the modifier differs: a keypad 5 is 101, a main-row 5 is 53.
    if (e.modifiers() & Qt::KeypadModifier) {
        if (const int code = keypadCode(key); code >= 0)
            return code;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // Qt uses the same numbers for letters and digits
    // F5 gives 112 + 4 = 116; F13 to F24 run on as 124 to 135, without constants of their own.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; both give the Tab code, and the handler tells them apart by
    // the shift mask.
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Clear: return vbKeyClear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return vbKeyPause;
    case Qt::Key_CapsLock: return vbKeyCapital;
    case Qt::Key_Hangul: return vbKeyHangul;
    case Qt::Key_Hangul_Hanja: return vbKeyHanja;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Print: return vbKeySnapshot;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Help: return vbKeyHelp;
    case Qt::Key_NumLock: return vbKeyNumlock;
    case Qt::Key_ScrollLock: return vbKeyScrollLock;
    default: return punctuationCode(key);
    }
}

int vbShiftState(const QKeyEvent& e)
{
    const auto m = e.modifiers();
    // The bits add up, so Ctrl+Shift gives 3; other modifiers, such as Meta or the keypad flag,
    // leave no trace.
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0)
         | (m & Qt::AltModifier ? vbAltMask : 0);
}

} // namespace controls
