/*
 * Tests a text box under typing, program changes, focus moves and its find button, by counting or
 * logging the handlers that fire. Most tests share a fixture that puts two boxes in a shown,
 * active window, which focus and visibility depend on. gtest builds the fixture anew for each
 * test, so counters and texts start out empty. The last test needs no window and compares two box
 * types.
 */
#include "controls/focus.h"
#include "controls/keycodes.h"
#include "controls/boxes/text_box.h"
#include "data/qstring_print.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <gtest/gtest.h>

namespace {

// A shown, active window with a code box and a name box, as a screen's lookup pair.
class LookupPair : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Adding the boxes to this layout makes them children of the window, which deletes them.
        // Their order here is also their Tab order, code before name.
        auto* layout = new QVBoxLayout(&window);
        code = new cText;
        name = new cText;
        layout->addWidget(code);
        layout->addWidget(name);
        code->Change = [this] { ++codeChanges; };
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    cText* code = nullptr;
    cText* name = nullptr;
    int codeChanges = 0;
};

TEST_F(LookupPair, ChangeFiresForTypingAndForTheProgramButNotForTheSameText)
{
    QTest::keyClicks(code, "A1");
    EXPECT_EQ(codeChanges, 2);
    // Replacing the whole text is one Change, however many characters differ.
    code->setText("B2");
    EXPECT_EQ(codeChanges, 3);
    code->setText("B2");
    EXPECT_EQ(codeChanges, 3);
    code->setText("");
    EXPECT_EQ(codeChanges, 4);
}

TEST_F(LookupPair, MaxLengthStopsTypingOnlyAndLetsALongerTextBeShortened)
{
    code->setMaxLength(4);
    QTest::keyClicks(code, "ABCDEF");
    EXPECT_EQ(code->Text(), "ABCD");

    code->setText("LONGER NAME"); // a stored value is shown whole
    EXPECT_EQ(code->Text(), "LONGER NAME");
    // Puts the cursor at the end without selecting, so Backspace takes off one character. The ten
    // left are still over the limit of 4, so the X is refused.
    code->end(false);
    QTest::keyClick(code, Qt::Key_Backspace);
    EXPECT_EQ(code->Text(), "LONGER NAM");
    QTest::keyClick(code, Qt::Key_X);
    EXPECT_EQ(code->Text(), "LONGER NAM");
}

TEST_F(LookupPair, LockedBoxRefusesTypingButTheProgramMaySetIt)
{
    code->setLocked(true);
    QTest::keyClicks(code, "abc");
    EXPECT_EQ(code->Text(), "");
    code->setText("0001");
    EXPECT_EQ(code->Text(), "0001");
}

TEST_F(LookupPair, FindButtonRaisesFindRequestButF9OnlyReachesKeyDown)
{
    int finds = 0;
    int f9 = 0;
    name->FindRequest = [&finds] { ++finds; };
    // The comparison adds 1 for F9 and 0 for another key.
    name->KeyDown = [&f9](int& code, int) { f9 += code == vbKeyF9; };

    auto buttons = name->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_FALSE(buttons[0]->isVisible()); // no button until the screen asks for it
    name->setIsdicbtn(true);
    EXPECT_TRUE(name->isdicbtn());
    EXPECT_TRUE(buttons[0]->isVisible());
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(finds, 1);

    QTest::keyClick(name, Qt::Key_F9);
    EXPECT_EQ(finds, 1);
    EXPECT_EQ(f9, 1);
}

TEST_F(LookupPair, FocusEventsAndEnterAsTab)
{
    std::vector<std::string> log;
    code->GotFocus = [&log] { log.push_back("code in"); };
    code->LostFocus = [&log] { log.push_back("code out"); };
    name->GotFocus = [&log] { log.push_back("name in"); };
    code->KeyDown = [&log](int& key, int) {
        if (key == vbKeyReturn)
            log.push_back("code enter");
    };

    // The focus starts on the other box so that code really gains it below; the log is then
    // cleared of the events this caused.
    name->setFocus();
    log.clear();
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Return);
    controls::sendTab(); // what the screen's Enter handling does after the box saw the key
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(log, (std::vector<std::string>{"code in", "code enter", "code out", "name in"}));
}

TEST_F(LookupPair, SendTabPassesOverDisabledAndHiddenControls)
{
    auto* layout = static_cast<QVBoxLayout*>(window.layout());
    auto* hidden = new cText;
    auto* last = new cText;
    layout->addWidget(hidden);
    layout->addWidget(last);
    // Qt shows a widget added to a visible window's layout only when events are next processed.
    // This box therefore needs its own show(), and the one before it is still hidden when
    // sendTab() runs.
    last->show();
    name->setEnabled(false);
    code->setFocus();
    controls::sendTab(code);
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(last->hasFocus());
}

// The casts start from QWidget pointers, so they test the real types: neither class derives from
// the other. The class name comes from Qt's meta-object, which would report a base class if cText
// did not declare Q_OBJECT.
TEST(TextBoxKinds, PlainAndInHouseBoxesAreToldApart)
{
    TextBox plain;
    cText inHouse;
    QWidget* a = &plain;
    QWidget* b = &inHouse;
    EXPECT_EQ(dynamic_cast<cText*>(a), nullptr);
    EXPECT_EQ(dynamic_cast<TextBox*>(b), nullptr);
    EXPECT_STREQ(b->metaObject()->className(), "cText");
}

} // namespace
