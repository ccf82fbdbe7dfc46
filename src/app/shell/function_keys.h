#pragma once
// The eleven screen operations by toolbar index, their function keys, and the enabling of a
// toolbar button together with its key: a button that is off never acts through its key either.
#include <QString>
#include <array>

inline constexpr int kToolButtonCount = 11;
inline constexpr int kNoButton = 9999;

// Toolbar indexes of the operations.
enum ToolButton {
    BTN_QUERY = 0,    // Data_Query, F2
    BTN_FIND = 1,     // Data_Find, Shift+F2
    BTN_TOP = 2,      // Data_Top, Shift+F11
    BTN_PREVIOUS = 3, // Data_Previous, F11
    BTN_NEXT = 4,     // Data_Next, F12
    BTN_BOTTOM = 5,   // Data_Bottom, Shift+F12
    BTN_INSERT = 6,   // Data_Insert, F3
    BTN_SAVE = 7,     // Data_Save, F5
    BTN_DELETE = 8,   // Data_del, F4
    BTN_PRINT = 9,    // Data_Print, F10 and Ctrl+P
    BTN_EXIT = 10,    // Data_Exit, Alt+X
};

// The key code of each entry, as decimal text, and whether its key may act.
inline std::array<QString, kToolButtonCount> gsFuncKey;
inline std::array<bool, kToolButtonCount> gbBtnEnabled{};

// Fills the key table and switches every flag on.
void sbFuncKey_Init();

// The key filter of every screen: passes the keys that can run an operation on to
// sbFuncKey_Execute (Ctrl+P as F10). It never consumes a key.
void sbForm_KeyDown(int KeyCode, int Shift);
// Whether sbForm_KeyDown runs an operation for the key (an enabled button's key, Ctrl+P).
bool fnKeyRunsOperation(int KeyCode, int Shift);
// Runs the operation the key resolves to, if any.
void sbFuncKey_Execute(int KeyCode, int Shift);
// The toolbar index of the first enabled entry the key fits, or kNoButton. Find, Top and Bottom
// need Shift; exit fits with Alt; the others (and exit) fit without Shift. Ctrl plays no part.
int fnKeyToButtonIndex(int KeyCode, int Shift);

// Runs the operation of that index on the screen in front; any other index does nothing.
void sbToolBar_Execute(int index);
// Sets toolbar buttons first..last (inclusive) and their key flags.
void sbToolBar_SetEnabled(int first, int last, bool enabled);
// Buttons 0 to 9 and their flags on; exit is left as it is.
void sbToolBar_EnableAll();
