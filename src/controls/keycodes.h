#pragma once
// Key codes and shift masks as the screens' key handlers compare them (the Windows virtual-key
// numbers), and the translation of Qt key events into them. Every control's KeyDown/KeyUp handler
// receives (int& KeyCode, int Shift) in these terms; setting KeyCode to 0 swallows the key.

class QKeyEvent;

inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

inline constexpr int vbKeyCancel = 3;
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyClear = 12;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18; // Alt
inline constexpr int vbKeyPause = 19;
inline constexpr int vbKeyCapital = 20;
inline constexpr int vbKeyHangul = 21;
inline constexpr int vbKeyHanja = 25;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyPrint = 42;
inline constexpr int vbKeySnapshot = 44;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyHelp = 47;

inline constexpr int vbKey0 = 48;
inline constexpr int vbKey1 = 49;
inline constexpr int vbKey2 = 50;
inline constexpr int vbKey3 = 51;
inline constexpr int vbKey4 = 52;
inline constexpr int vbKey5 = 53;
inline constexpr int vbKey6 = 54;
inline constexpr int vbKey7 = 55;
inline constexpr int vbKey8 = 56;
inline constexpr int vbKey9 = 57;

inline constexpr int vbKeyA = 65;
inline constexpr int vbKeyB = 66;
inline constexpr int vbKeyC = 67;
inline constexpr int vbKeyD = 68;
inline constexpr int vbKeyE = 69;
inline constexpr int vbKeyF = 70;
inline constexpr int vbKeyG = 71;
inline constexpr int vbKeyH = 72;
inline constexpr int vbKeyI = 73;
inline constexpr int vbKeyJ = 74;
inline constexpr int vbKeyK = 75;
inline constexpr int vbKeyL = 76;
inline constexpr int vbKeyM = 77;
inline constexpr int vbKeyN = 78;
inline constexpr int vbKeyO = 79;
inline constexpr int vbKeyP = 80;
inline constexpr int vbKeyQ = 81;
inline constexpr int vbKeyR = 82;
inline constexpr int vbKeyS = 83;
inline constexpr int vbKeyT = 84;
inline constexpr int vbKeyU = 85;
inline constexpr int vbKeyV = 86;
inline constexpr int vbKeyW = 87;
inline constexpr int vbKeyX = 88;
inline constexpr int vbKeyY = 89;
inline constexpr int vbKeyZ = 90;

inline constexpr int vbKeyNumpad0 = 96; // ... vbKeyNumpad0 + 9
inline constexpr int vbKeyMultiply = 106;
inline constexpr int vbKeyAdd = 107;
inline constexpr int vbKeySeparator = 108;
inline constexpr int vbKeySubtract = 109;
inline constexpr int vbKeyDecimal = 110;
inline constexpr int vbKeyDivide = 111;

inline constexpr int vbKeyF1 = 112;
inline constexpr int vbKeyF2 = 113;
inline constexpr int vbKeyF3 = 114;
inline constexpr int vbKeyF4 = 115;
inline constexpr int vbKeyF5 = 116;
inline constexpr int vbKeyF6 = 117;
inline constexpr int vbKeyF7 = 118;
inline constexpr int vbKeyF8 = 119;
inline constexpr int vbKeyF9 = 120;
inline constexpr int vbKeyF10 = 121;
inline constexpr int vbKeyF11 = 122;
inline constexpr int vbKeyF12 = 123;

inline constexpr int vbKeyNumlock = 144;
inline constexpr int vbKeyScrollLock = 145;

namespace controls {

// The key code of a Qt key event (0 for a key that has none); keypad digits and operators get
// their own numbers, shifted punctuation the number of its unshifted key.
int vbKeyCode(const QKeyEvent& e);
// The Shift argument: Shift 1 + Ctrl 2 + Alt 4.
int vbShiftState(const QKeyEvent& e);
// A key that moves the current row of a list (up, down, a page, the first or last row): a list
// that shows the row it stands on in boxes follows only these, never the Tab that brought the
// focus in nor a key the clerk meant for another control.
inline constexpr bool fnMovesTheRow(int key)
{
    return key == vbKeyUp || key == vbKeyDown || key == vbKeyPageUp || key == vbKeyPageDown || key == vbKeyHome
        || key == vbKeyEnd;
}

} // namespace controls
