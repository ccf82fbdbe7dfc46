#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/qstring_print.h"

#include <QKeyEvent>
#include <QtTest>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
    int shift;
};

TEST(KeyCodes, QtKeysMapToTheScreensNumbers)
{
    const KeyCase cases[] = {
        {Qt::Key_Return, Qt::NoModifier, vbKeyReturn, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, vbKeyReturn, 0},
        {Qt::Key_F1, Qt::NoModifier, vbKeyF1, 0},
        {Qt::Key_F2, Qt::ShiftModifier, vbKeyF2, vbShiftMask},
        {Qt::Key_F9, Qt::NoModifier, 120, 0},
        {Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier, vbKeyF12, vbShiftMask | vbCtrlMask},
        {Qt::Key_X, Qt::AltModifier, vbKeyX, vbAltMask},
        {Qt::Key_P, Qt::ControlModifier, vbKeyP, vbCtrlMask},
        {Qt::Key_Escape, Qt::NoModifier, vbKeyEscape, 0},
        {Qt::Key_Delete, Qt::NoModifier, vbKeyDelete, 0},
        {Qt::Key_Up, Qt::NoModifier, vbKeyUp, 0},
        {Qt::Key_Down, Qt::NoModifier, vbKeyDown, 0},
        {Qt::Key_PageDown, Qt::NoModifier, vbKeyPageDown, 0},
        {Qt::Key_7, Qt::NoModifier, vbKey7, 0},
        {Qt::Key_7, Qt::KeypadModifier, vbKeyNumpad0 + 7, 0},
        {Qt::Key_Minus, Qt::KeypadModifier, vbKeySubtract, 0},
        {Qt::Key_Exclam, Qt::ShiftModifier, vbKey1, vbShiftMask},
        {Qt::Key_Comma, Qt::NoModifier, 188, 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(controls::vbKeyCode(e), c.code) << "Qt key " << c.key;
        EXPECT_EQ(controls::vbShiftState(e), c.shift) << "Qt key " << c.key;
    }
}

struct KeyLog {
    std::vector<std::pair<int, int>> downs, ups;
    std::vector<int> presses;
};

void record(cText& box, KeyLog& log)
{
    box.KeyDown = [&log](int& code, int shift) { log.downs.emplace_back(code, shift); };
    box.KeyUp = [&log](int& code, int shift) { log.ups.emplace_back(code, shift); };
    box.KeyPress = [&log](int& ascii) { log.presses.push_back(ascii); };
}

TEST(KeyEvents, BoxReportsDownPressAndUpInOrder)
{
    cText box;
    KeyLog log;
    record(box, log);
    QTest::keyClick(&box, 'A', Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_F9);
    QTest::keyClick(&box, Qt::Key_Return);

    // The Shift key itself is reported too, as the user presses it first and lets go of it last.
    EXPECT_EQ(log.downs, (std::vector<std::pair<int, int>>{
                             {vbKeyShift, vbShiftMask}, {vbKeyA, vbShiftMask}, {vbKeyF9, 0}, {vbKeyReturn, 0}}));
    EXPECT_EQ(log.ups, (std::vector<std::pair<int, int>>{
                           {vbKeyA, vbShiftMask}, {vbKeyShift, 0}, {vbKeyF9, 0}, {vbKeyReturn, 0}}));
    EXPECT_EQ(log.presses, (std::vector<int>{'A', 13})); // function keys type no character
    EXPECT_EQ(box.Text(), "A");
}

TEST(KeyEvents, TabMovesOnWithoutBeingReported)
{
    cText box;
    KeyLog log;
    record(box, log);
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_TRUE(log.downs.empty());
    EXPECT_TRUE(log.presses.empty());
    EXPECT_TRUE(log.ups.empty());
}

TEST(KeyEvents, HandlerSwallowsKeyBySettingItsCodeToZero)
{
    cText box;
    box.KeyDown = [](int& code, int) {
        if (code == vbKeyB)
            code = 0;
    };
    int pressed = 0;
    box.KeyPress = [&pressed](int&) { ++pressed; };
    QTest::keyClicks(&box, "abc");
    EXPECT_EQ(box.Text(), "ac");
    EXPECT_EQ(pressed, 2); // a swallowed key types nothing, so no KeyPress either
}

TEST(KeyEvents, KeyPressMayReplaceOrDropTheCharacter)
{
    cText box;
    box.KeyPress = [](int& ascii) {
        if (ascii == '-')
            ascii = 0;
        else
            ascii = QChar(ascii).toUpper().unicode();
    };
    QTest::keyClicks(&box, "ab-c");
    EXPECT_EQ(box.Text(), "ABC");
}

} // namespace
