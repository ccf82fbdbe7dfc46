// Rights per user and screen, as toolbar buttons and keys.
#include <gtest/gtest.h>

#include "app/shell/error_box.h"
#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "app/rights.h"
#include "app/screen.h"
#include "app/shell_harness.h"
#include "controls/keycodes.h"
#include "controls/toolbar.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"
#include "pointer_at_boxes.h"

namespace {

// One right as SQL: "_" stands for an empty value (NULL reads as empty text).
QString right(QChar r) { return r == '_' ? QString("NULL") : QString("'%1'").arg(r); }

// Every test follows one path: put a rights row for kim01 and KNTI0207 into TCFPMS, or leave it
// out, run a check, then compare its result, the boxes recorded in dialogs and the buttons left
// on.
class RightsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs.setAnswerOkBoxes(true);
        // Overrides live in the settings rather than in the fixture, so TearDown has to clear them
        // or the next test would inherit this superuser.
        platform::Settings::setOverride("system/superuser", "ADMIN");
    }
    void TearDown() override { platform::Settings::clearOverrides(); }

    // The buttons left on, checked against their key flags.
    QList<int> buttonsOn() const
    {
        // Built from the key flags in ascending order, so expected lists must be ascending too. A
        // button that disagrees with its flag fails the test but does not stop the loop.
        QList<int> on;
        for (int i = 0; i < kToolButtonCount; ++i) {
            EXPECT_EQ(gfrmMain->MyToolBar1->BtnEnabled(i), gbBtnEnabled[std::size_t(i)]) << i;
            if (gbBtnEnabled[std::size_t(i)]) on << i;
        }
        return on;
    }
    // Counts over all boxes recorded so far, so callers compare the count before and after a
    // check. Title and text must both match, which keeps an error box out of the count.
    int refusals() const
    {
        int n = 0;
        for (const auto& d : dialogs.shown()) n += d.title == "사용권한" && d.text == QString::fromUtf8(kRefusalText);
        return n;
    }

    // Declared first so that it is built before the shell and destroyed after it; a box shown
    // while the shell starts or ends is still scripted.
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell{"kim01"};
    // Lower case with a trailing blank on purpose: the rows are stored under 'KNTI0207', so a
    // check that compared the name as it stands would find none.
    Screen screen{"knti0207 "};
};

TEST_F(RightsTest, RightsBecomeButtonSets)
{
    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The query right governs buttons 0 to 5, save 6 and 7, delete 8 and print 9, while 10 is the
    // exit. "1010" holds save and query, hence 0 to 7 and 10.
    const struct {
        const char* rights; // save, delete, query, print; nullptr: no row
        bool allowed;
        QList<int> on;
    } cases[] = {
        {"1111", true, all},
        {"1010", true, {0, 1, 2, 3, 4, 5, 6, 7, 10}},
        {"1101", true, {6, 7, 8, 9, 10}},
        {"0010", true, {0, 1, 2, 3, 4, 5, 10}},
        {"____", true, {10}}, // neither "0" nor "1" (empty): no refusal, but nothing granted
        {"2X1 ", true, {0, 1, 2, 3, 4, 5, 10}},
        {"0000", false, {10}}, // a refusal leaves on no button it switched on
        {nullptr, false, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights ? c.rights : "no row");
        ASSERT_TRUE(shell.exec("DELETE FROM TCFPMS"));
        if (c.rights) {
            QStringList values;
            for (const QChar r : QString::fromLatin1(c.rights)) values << right(r);
            ASSERT_TRUE(shell.exec("INSERT INTO TCFPMS VALUES ('kim01', 'KNTI0207', " + values.join(", ") + ")"));
        }
        // Button state carries over from the previous case; starting with only the exit on means
        // that any other button found on was switched on by this check.
        sbToolBar_SetEnabled(0, 10, false);
        sbToolBar_SetEnabled(BTN_EXIT, BTN_EXIT, true);
        const int before = refusals();
        EXPECT_EQ(fnForm_AuthInit(screen, 0), c.allowed);
        EXPECT_EQ(refusals() - before, c.allowed ? 0 : 1);
        EXPECT_EQ(buttonsOn(), c.on);
    }
}

TEST_F(RightsTest, QueryRightOffSilencesItsKeys)
{
    ASSERT_TRUE(shell.exec("INSERT INTO TCFPMS VALUES ('kim01', 'KNTI0207', '1', '1', '0', '1')"));
    ASSERT_TRUE(fnForm_AuthInit(screen, 0));
    // The second number is the shift state. Plain and shifted, these three keys reach the six
    // buttons of the query right.
    const int keys[][2] = {{vbKeyF2, 0}, {vbKeyF2, 1}, {vbKeyF11, 0}, {vbKeyF11, 1}, {vbKeyF12, 0}, {vbKeyF12, 1}};
    for (const auto& k : keys) EXPECT_EQ(fnKeyToButtonIndex(k[0], k[1]), kNoButton);
    EXPECT_EQ(fnKeyToButtonIndex(vbKeyF5, 0), BTN_SAVE);
}

TEST_F(RightsTest, SuperuserPassesWithoutARowInAnyCase)
{
    // Differs from the configured "ADMIN" only in case, and the test inserts no row, so only the
    // superuser rule can let this user through.
    gsUserCode = "admin";
    sbToolBar_SetEnabled(0, 9, false);
    EXPECT_TRUE(fnForm_AuthInit(screen, 0));
    EXPECT_EQ(buttonsOn().size(), kToolButtonCount);
    EXPECT_TRUE(fnForm_AuthInit(screen, 1));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(RightsTest, PrintCheckRefusesOnlyAZeroOrAMissingRow)
{
    const struct {
        const char* print; // nullptr: no row
        bool allowed;
    } cases[] = {{"1", true}, {"_", true}, {"X", true}, {"0", false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.print ? c.print : "no row");
        ASSERT_TRUE(shell.exec("DELETE FROM TCFPMS"));
        if (c.print) {
            // The other three rights are '0', so a pass can come only from the print column.
            ASSERT_TRUE(shell.exec(QString("INSERT INTO TCFPMS VALUES ('kim01', 'KNTI0207', '0', '0', '0', %1)").arg(right(c.print[0]))));
        }
        // The exit goes off as well, so the empty list expected below shows that mode 1 switches
        // nothing on.
        sbToolBar_SetEnabled(0, 10, false);
        const int before = refusals();
        EXPECT_EQ(fnForm_AuthInit(screen, 1), c.allowed);
        EXPECT_EQ(refusals() - before, c.allowed ? 0 : 1);
        EXPECT_EQ(buttonsOn(), QList<int>()) << "the print check leaves the toolbar alone";
    }
}

// The gate of the work done (save, delete, print) holds a right as the toolbar grants it; the
// print screen's print as its print check does. A right not held shows the refusal box.
TEST_F(RightsTest, TheGateHoldsARightAsTheToolbarGrantsIt)
{
    // An empty print right tells the modes apart: "111_" is not held in mode 0, which needs a "1",
    // but is held in mode 1, which refuses only a "0" or a missing row.
    const struct {
        const char* rights; // save, delete, query, print; nullptr: no row
        ScreenRight right;
        int mode;
        bool held;
    } cases[] = {
        {"1111", ScreenRight::Save, 0, true},    {"0111", ScreenRight::Save, 0, false},
        {"_111", ScreenRight::Save, 0, false},   {"1011", ScreenRight::Delete, 0, false},
        {"1101", ScreenRight::Delete, 0, true},  {"1110", ScreenRight::Print, 0, false},
        {"111_", ScreenRight::Print, 0, false},  {"111_", ScreenRight::Print, 1, true},
        {"1110", ScreenRight::Print, 1, false},  {"0001", ScreenRight::Print, 0, true},
        {nullptr, ScreenRight::Save, 0, false},  {nullptr, ScreenRight::Print, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rights ? c.rights : "no row") + " right " + std::to_string(int(c.right)) + " mode "
                     + std::to_string(c.mode));
        ASSERT_TRUE(shell.exec("DELETE FROM TCFPMS"));
        if (c.rights) {
            QStringList values;
            for (const QChar r : QString::fromLatin1(c.rights)) values << right(r);
            ASSERT_TRUE(shell.exec("INSERT INTO TCFPMS VALUES ('kim01', 'KNTI0207', " + values.join(", ") + ")"));
        }
        const int before = refusals();
        // The silent question comes first, while the count still equals before; the gate then
        // gives the same answer and adds the box when the right is not held.
        EXPECT_EQ(fnHoldsRight(screen.Name(), c.right, c.mode), c.held);
        EXPECT_EQ(refusals(), before) << "asked without a box";
        EXPECT_EQ(fnRightGate(screen.Name(), c.right, c.mode), c.held);
        EXPECT_EQ(refusals() - before, c.held ? 0 : 1);
    }
    // The last case left the table without a row, so the gate passes here on the superuser rule
    // alone.
    gsUserCode = "admin";
    EXPECT_TRUE(fnRightGate(screen.Name(), ScreenRight::Delete));
}

TEST_F(RightsTest, QuotesInTheUserCodeAreDoubled)
{
    // Put into SQL as it stands, the quote would end the text after the O and break the statement.
    gsUserCode = "O'Kim";
    ASSERT_TRUE(shell.exec("INSERT INTO TCFPMS VALUES ('O''Kim', 'KNTI0207', '1', '1', '1', '1')"));
    EXPECT_TRUE(fnForm_AuthInit(screen, 0));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(RightsTest, AReadFailureShowsTheErrorThenRefuses)
{
    ASSERT_TRUE(shell.exec("DROP TABLE TCFPMS"));
    EXPECT_FALSE(fnForm_AuthInit(screen, 0));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].title, gsMsgTitle());
    EXPECT_EQ(dialogs.shown()[1].title, "사용권한");
}

// A menu entry loads its screen under the hourglass: the refusal of a user without the right, and
// the error of a rights read that fails before it, stand with the normal pointer.
TEST_F(RightsTest, TheRefusalBoxesStandWithoutTheMenusHourglass)
{
    // The drop must stay last, since a DELETE after it would fail for want of the table.
    const struct {
        const char* what;
        const char* change;
        int boxes;
    } cases[] = {
        {"no right to the screen", "DELETE FROM TCFPMS", 1},
        {"the rights cannot be read", "DROP TABLE TCFPMS", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(shell.exec(c.change));
        // Made anew for each case, so its list holds only the boxes of that case.
        pointertest::PointerAtBoxes front(dialogs);
        sbMousePointer_Wait();
        EXPECT_FALSE(fnMayOpenScreen(screen.Name(), 0));
        // Restored before the assertions, because a failing ASSERT leaves the test at once and
        // would leave the hourglass on.
        sbMousePointer_Default();
        ASSERT_EQ(front.boxes.size(), c.boxes) << front.boxes.join(", ").toStdString();
        for (const QString& box : front.boxes) EXPECT_TRUE(box.endsWith("|arrow")) << box.toStdString();
    }
}

} // namespace
