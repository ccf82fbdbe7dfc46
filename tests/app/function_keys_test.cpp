// Key resolution: which toolbar index a key with its shift state runs.
#include <gtest/gtest.h>

#include "app/shell/function_keys.h"
#include "controls/keycodes.h"

namespace {

// Checks how a key code and shift state become a toolbar index through two global tables,
// gsFuncKey with a key code as text for each button and gbBtnEnabled with its on or off state.
// Both outlive a test, so SetUp refills them with sbFuncKey_Init, which also turns every button
// on.
class FunctionKeyTest : public ::testing::Test {
protected:
    void SetUp() override { sbFuncKey_Init(); }
};

TEST_F(FunctionKeyTest, TableFilledAtStart)
{
    // Neighbours 0 and 1, 2 and 3, 4 and 5 share a key code; only Shift tells them apart.
    const char* expected[] = {"113", "113", "122", "122", "123", "123", "114", "116", "115", "121", "88"};
    for (int i = 0; i < kToolButtonCount; ++i) {
        EXPECT_EQ(gsFuncKey[std::size_t(i)], expected[i]) << i;
        EXPECT_TRUE(gbBtnEnabled[std::size_t(i)]) << i;
    }
}

TEST_F(FunctionKeyTest, EveryKeyAndShiftStateResolves)
{
    const int S = vbShiftMask, C = vbCtrlMask, A = vbAltMask;
    // Ctrl and Alt do not change the choice within a pair. Shift picks the second of F2 and F12
    // but the first of F11. On a key without a pair Shift finds nothing, except X, which Alt lets
    // through even with Shift.
    const struct {
        int key, shift, index;
    } cases[] = {
        {vbKeyF2, 0, 0},          {vbKeyF2, S, 1},         {vbKeyF2, C, 0},         {vbKeyF2, S | C, 1},
        {vbKeyF2, C | A, 0},      {vbKeyF2, S | C | A, 1}, {vbKeyF11, S, 2},        {vbKeyF11, 0, 3},
        {vbKeyF12, 0, 4},         {vbKeyF12, S, 5},        {vbKeyF3, 0, 6},         {vbKeyF5, 0, 7},
        {vbKeyF4, 0, 8},          {vbKeyF10, 0, 9},        {vbKeyF10, C, 9},        {vbKeyX, A, 10},
        {vbKeyX, A | C, 10},      {vbKeyX, S | A, 10},     {vbKeyX, 0, 10},         {vbKeyX, S, kNoButton},
        {vbKeyF3, S, kNoButton},  {vbKeyF1, 0, kNoButton}, {vbKeyF9, 0, kNoButton}, {vbKeyP, C, kNoButton},
        {vbKeyReturn, 0, kNoButton},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnKeyToButtonIndex(c.key, c.shift), c.index) << "key " << c.key << " shift " << c.shift;
}

TEST_F(FunctionKeyTest, ADisabledEntryIsSkippedWithoutFallingBack)
{
    const struct {
        int disabled, key, shift, index;
    } cases[] = {
        {BTN_FIND, vbKeyF2, vbShiftMask, kNoButton},
        {BTN_QUERY, vbKeyF2, 0, kNoButton},
        {BTN_QUERY, vbKeyF2, vbShiftMask, BTN_FIND},
        {BTN_TOP, vbKeyF11, vbShiftMask, kNoButton},
        {BTN_NEXT, vbKeyF12, 0, kNoButton},
        {BTN_EXIT, vbKeyX, vbAltMask, kNoButton},
    };
    for (const auto& c : cases) {
        // Turns the previous case's entry on again, so just one is off.
        sbFuncKey_Init();
        sbToolBar_SetEnabled(c.disabled, c.disabled, false);
        EXPECT_EQ(fnKeyToButtonIndex(c.key, c.shift), c.index) << "entry " << c.disabled << " off";
    }
}

TEST_F(FunctionKeyTest, SetEnabledClampsItsRange)
{
    // -3 to 2 becomes 0 to 2 and 9 to 40 becomes 9 to 10, leaving 3 to 8 on. Exit is therefore
    // already off when sbToolBar_EnableAll runs.
    sbToolBar_SetEnabled(-3, 2, false);
    sbToolBar_SetEnabled(9, 40, false);
    for (int i = 0; i < kToolButtonCount; ++i) EXPECT_EQ(gbBtnEnabled[std::size_t(i)], i > 2 && i < 9) << i;
    sbToolBar_EnableAll();
    for (int i = 0; i < kToolButtonCount; ++i) EXPECT_EQ(gbBtnEnabled[std::size_t(i)], i != 10) << "exit is left as it is";
}

} // namespace
