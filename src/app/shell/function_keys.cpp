/*
 * Resolves a key to a toolbar index and runs that operation on the screen in front. A key passes
 * from sbForm_KeyDown through passesFilter and fnKeyToButtonIndex to sbToolBar_Execute, where
 * toolbar clicks on a screen arrive too. The lookup depends on gsFuncKey and gbBtnEnabled, so
 * sbFuncKey_Init must run first: until then the flags are off and no key resolves.
 */
#include "app/shell/function_keys.h"

#include "app/shell/error_box.h"
#include "app/shell/main_window.h"
#include "app/screen.h"
#include "controls/keycodes.h"
#include "controls/toolbar.h"

namespace {

// In ToolButton order; two entries with the same key are told apart by Shift.
constexpr std::array<int, kToolButtonCount> kKeys = {vbKeyF2, vbKeyF2,  vbKeyF11, vbKeyF11, vbKeyF12, vbKeyF12,
                                                     vbKeyF3, vbKeyF5,  vbKeyF4,  vbKeyF10, vbKeyX};

bool inRange(int index) { return index >= 0 && index < kToolButtonCount; }

// The keys each shift state lets through to the operations.
bool passesFilter(int KeyCode, int Shift)
{
    switch (Shift) {
    case vbShiftMask:
        return KeyCode == vbKeyF2 || KeyCode == vbKeyF11 || KeyCode == vbKeyF12;
    case vbAltMask:
        return KeyCode == vbKeyX;
    default:
        return (KeyCode >= vbKeyF1 && KeyCode <= vbKeyF8) || KeyCode == vbKeyF10 || KeyCode == vbKeyF11 ||
               KeyCode == vbKeyF12;
    }
}

} // namespace

void sbFuncKey_Init()
{
    for (int i = 0; i < kToolButtonCount; ++i) {
        gsFuncKey[std::size_t(i)] = QString::number(kKeys[std::size_t(i)]);
        gbBtnEnabled[std::size_t(i)] = true;
    }
}

void sbForm_KeyDown(int KeyCode, int Shift)
{
    if (Shift == vbCtrlMask) {
        if (KeyCode != vbKeyP) return;
        // With the keys of kKeys this call finds no entry for P, so printing runs once, through
        // F10 below.
        sbFuncKey_Execute(KeyCode, Shift);
        sbFuncKey_Execute(vbKeyF10, 0);
        return;
    }
    if (passesFilter(KeyCode, Shift)) sbFuncKey_Execute(KeyCode, Shift);
}

bool fnKeyRunsOperation(int KeyCode, int Shift)
{
    // Keep these tests in line with sbForm_KeyDown: the key preview asks here whether that call
    // will run an operation.
    if (Shift == vbCtrlMask) return KeyCode == vbKeyP;
    return passesFilter(KeyCode, Shift) && fnKeyToButtonIndex(KeyCode, Shift) != kNoButton;
}

void sbFuncKey_Execute(int KeyCode, int Shift)
{
    const int index = fnKeyToButtonIndex(KeyCode, Shift);
    if (index != kNoButton) sbToolBar_Execute(index);
}

int fnKeyToButtonIndex(int KeyCode, int Shift)
{
    const bool shift = Shift & vbShiftMask;
    const bool alt = Shift & vbAltMask;
    for (int i = 0; i < kToolButtonCount; ++i) {
        const std::size_t e = std::size_t(i);
        if (!gbBtnEnabled[e] || gsFuncKey[e].toInt() != KeyCode) continue;
        // Shift+F2 matches the key of entry 0 but fails its test for no Shift, so the search goes
        // on to entry 1, Find. X alone would fit exit here; passesFilter is what holds back the
        // typed letter.
        const bool fits = (i == BTN_FIND || i == BTN_TOP || i == BTN_BOTTOM) ? shift
                          : i == BTN_EXIT                                   ? alt || !shift
                                                                            : !shift;
        if (fits) return i;
    }
    return kNoButton;
}

void sbToolBar_Execute(int index)
{
    if (!inRange(index) || !gfrmMain) return;
    Screen* screen = gfrmMain->ActiveForm();
    if (!screen) return;
    fnTrapped([&] { screen->RunOperation(index); });
}

void sbToolBar_SetEnabled(int first, int last, bool enabled)
{
    // The range is clipped to the table, so -1 to 20 sets entries 0 to 10.
    for (int i = std::max(first, 0); i <= std::min(last, kToolButtonCount - 1); ++i) {
        if (gfrmMain) gfrmMain->MyToolBar1->setBtnEnabled(i, enabled);
        gbBtnEnabled[std::size_t(i)] = enabled;
    }
}

void sbToolBar_EnableAll() { sbToolBar_SetEnabled(0, 9, true); }
