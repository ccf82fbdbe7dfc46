#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "controls/grid_test_util.h"
#include "platform/scripted_dialogs.h"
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

// A box with only OK asked by a screen's handler while a key is delivered to a box, a grid or a
// cell editor is shown once the key is over, never inside it: a modal box there lets the cell
// editor go while Qt still hands it the key (the program crashed on KNTI0225's weight cells).
// Questions are asked at once: the handler needs the answer.
TEST(KeyEvents, AnOkBoxAskedInsideAKeyIsShownAfterTheKey)
{
    platform::ScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    platform::Dialogs* before = platform::Dialogs::install(&dialogs);
    Spread grid;
    grid.setMaxCols(2);
    grid.setMaxRows(3);
    grid.resize(400, 200);
    grid.show();
    grid.activateWindow();
    cText box;
    box.show();
    int shownInside = -1;
    const auto ask = [&](int& code, int) {
        if (code != vbKeyA) return;
        platform::Dialogs::current().msgBox("inside", platform::MB_OK, "title");
        shownInside = int(dialogs.shown().size());
    };
    box.KeyDown = ask;
    grid.KeyUp = ask;
    const struct {
        const char* where;
        std::function<void()> typeA;
    } cases[] = {
        {"box KeyDown", [&] { QTest::keyClick(&box, Qt::Key_A); }},
        {"grid cells KeyUp", [&] {
             grid.SetActiveCell(1, 1);
             gridtest::viewOf(grid)->setFocus();
             QTest::keyRelease(gridtest::viewOf(grid), Qt::Key_A);
         }},
        {"cell editor KeyUp", [&] {
             grid.SetActiveCell(1, 2);
             grid.setFocus();
             gridtest::type(grid, "a"); // the key opens the editor; its release comes from it
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const qsizetype start = dialogs.shown().size();
        shownInside = -1;
        c.typeA();
        EXPECT_EQ(shownInside, int(start)) << "no box inside the key";
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.shown().size(), start + 1) << "the box comes after it";
        EXPECT_EQ(dialogs.shown().last().text, "inside");
    }
    // A question is asked at once.
    box.KeyDown = [&](int& code, int) {
        if (code == vbKeyA) shownInside = platform::Dialogs::current().msgBox("ask?", platform::MB_YESNO, "t");
    };
    dialogs.answerMessage(platform::ID_YES, "ask?");
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(shownInside, platform::ID_YES);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    platform::Dialogs::install(before);
}
