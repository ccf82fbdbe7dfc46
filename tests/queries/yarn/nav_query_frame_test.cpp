// The navigator query frame on a screen of its own and on the two requirement logs: the reset
// (asked only after a query), the opener's Tag, the toolbar, folding and unfolding the
// conditions, the centred placement shared by the screens, the strip's buttons before a query,
// the information balloon, a statement that cannot run, refused rights, Enter in the grid, a
// window shrunk below its panels and the width menu's mode in use.
#include <QMdiSubWindow>
#include <functional>
#include <QToolButton>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "gridtools/find_box.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/input_helpers.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_columns.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/popup_menu.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/production/KNTQ0107_2.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/requirement_logs/requirement_log_fixture.h"

#include <QMenu>

namespace {

using queries::NavQueryFrame;

// A screen of the frame with one condition box and three plain columns; its statement is the
// test's.
constexpr queries::NavColumn kPlain[] = {
    {"NO", 4, kNavKindStatic, 2, 0, false, true, false},
    {"A", 8, kNavKindStatic, 0, 0, false, true, false},
    {"B", 8, kNavKindStatic, 0, 0, false, true, false},
    {"C", 8, 132, 1, 0, false, true, false},
};
// PlainNavScreen hands this text to the frame at each query, so a test changes what the next
// Data_Query finds by assigning it first. SetUp puts the two-row statement back, so an assignment
// lasts for one test only.
QString gStatement;

// The smallest screen that works with the frame: it supplies the settings, the condition boxes,
// the statement and the filling of the grid, and leaves the rest to NavQueryFrame. Tests on it
// therefore show the frame's own behaviour, apart from what the requirement logs add.
class PlainNavScreen : public NavQueryFrame {
public:
    // The settings go to the base constructor before any member of this class exists, which is why
    // plainSettings() is static and touches no member.
    PlainNavScreen() : NavQueryFrame(QStringLiteral("TESTNAV"), QStringLiteral("시험 화면"), plainSettings())
    {
        NOWDate = new dDate(fmeTOP_BACK);
        // The object name matters: NavFrame::date() finds the box with findChild, by the name in
        // settings().dateBox. Under another name the search would return null and the tests that
        // loop over the screens would dereference it.
        NOWDate->setObjectName(QStringLiteral("NOWDate"));
        controls::setTwips(NOWDate, 1260, 0, 1560, 300);
        TXTA = new cText(fmeTOP_BACK);
        TXTA->setObjectName(QStringLiteral("TXTA"));
        controls::setTwips(TXTA, 4230, 0, 1560, 300);
    }
    static queries::NavQuerySettings plainSettings()
    {
        queries::NavQuerySettings s;
        // Heights are in twips. The folding test expects this 1185 back as the height of xPanel1
        // after unfolding, with the results starting 90 lower, at 1275.
        s.panelHeight = 1185;
        s.frameHeight = 750;
        s.columns = kPlain;
        s.fillColumn = 2;
        s.graphX1 = 1;
        s.graphX2 = 2;
        s.graphY1 = 3;
        s.graphY2 = 3;
        // The strip test expects exactly this text as the Tag of cmdSS_MOVE_GRP, so the two have
        // to be changed together.
        s.graphDefault = QStringLiteral("[1]1,3");
        s.buttons = {BTN_QUERY, BTN_INSERT, BTN_EXIT};
        s.queryTag = QStringLiteral("OPENER");
        return s;
    }
    dDate* NOWDate;
    cText* TXTA;

    QString fnStatement() const override { return gStatement; }

protected:
    // Records and their fields count from 0, grid rows and columns from 1, so field f of record r
    // lands in cell (f + 1, r + 1). The row count is set first, so that the cells exist before
    // they are written.
    void sbShowRecords(const std::vector<QStringList>& records) override
    {
        fpSpread& ss = *SSNav.SS;
        ss.setMaxRows(int(records.size()));
        for (std::size_t r = 0; r < records.size(); ++r)
            for (int f = 0; f < records[r].size(); ++f) ss.SetText(f + 1, int(r) + 1, records[r][f]);
        // A fixed mark in the total row. The reset test expects every total cell to be empty
        // afterwards; without a value here that check would prove nothing for this screen.
        SSNav.SS_SUM->SetText(3, 1, "9");
    }
};

// Adds the test screen to the requirement log fixture, so that one test can run the same steps
// over a bare screen and two real ones. Answers to message boxes are scripted with answerBox
// before the call that opens the box: in these tests 3 is Yes, 4 is No and 0 closes the box
// without a button.
class NavFrame : public queriestest::RequirementLogs {
public:
    void SetUp() override
    {
        RequirementLogs::SetUp();
        ASSERT_EQ(dialogs.shown().size(), 0);
        registerScreen("TESTNAV", [] { return new PlainNavScreen; });
        gStatement = "SELECT 'a', 'b', '1' UNION ALL SELECT 'c', 'd', '2'";
        gfrmMain->resize(1440, 900);
        gfrmMain->show();
        rows(issueRows());
    }
    void TearDown() override
    {
        sbCleanUp();
        RequirementLogs::TearDown();
    }
    // Kept apart from TearDown so that NavFrameFailing can use it without the base class's
    // TearDown. The centred placement is a global that outlives the screens, so it is cleared here
    // even when a test stops halfway with it switched on.
    void sbCleanUp()
    {
        unregisterScreen("TESTNAV");
        gbCondFrameCenter = false;
    }
    // The three screens of the frame, opened.
    std::vector<NavQueryFrame*> screens()
    {
        // The elements of a braced list are evaluated from left to right, so the screens open in
        // this order and KNTQ0107_1 is the last one opened.
        return {open<NavQueryFrame>("TESTNAV"), open<NavQueryFrame>("KNTQ0107_3"), open<NavQueryFrame>("KNTQ0107_1")};
    }
    // The date box of a screen of the frame.
    static dDate* date(NavQueryFrame* s) { return s->findChild<dDate*>(s->settings().dateBox); }
    // The text of the information balloon: the day and time of the query while rows are listed,
    // "없음" when there is no result.
    static QString tip(NavQueryFrame* s) { return s->SSNav.Tips[0]->TipText(); }
    // The screen's focus is in its result grid (or the grid's own view).
    static bool inGrid(NavQueryFrame* s)
    {
        // Asks the screen, not the application, for its focus widget. Qt remembers the last child
        // given the focus even while the window is not active, so the answer does not depend on
        // the desktop.
        QWidget* f = s->focusWidget();
        return f && (f == s->SSNav.SS || s->SSNav.SS->isAncestorOf(f));
    }
    // Filled by answerBox when it is given this vector's address. Tests clear it before the step
    // they look at, so that its size is the number of boxes that step showed.
    std::vector<BoxSeen> boxes;
};

// The reset question closed without a button (the window's close button) is no Yes: the rows,
// the mode and the conditions stay, as after No.
TEST_F(NavFrame, ResetQuestionClosedWithoutAnAnswerKeepsEverything)
{
    for (NavQueryFrame* s : screens()) {
        SCOPED_TRACE(s->Name().toStdString());
        fpSpread& ss = *s->SSNav.SS;
        // A day other than the default 2031/03/14; otherwise a reset that wrongly went through
        // would leave the same date and pass unnoticed.
        date(s)->setText("2031/03/13");
        answerBox(dialogs, 3); // every data: yes
        s->Data_Query();
        ASSERT_EQ(s->mode, "조회");
        const int listed = ss.MaxRows();
        // A reset leaves one blank row, so more than one listed row is needed to tell kept rows
        // from a reset grid.
        ASSERT_GT(listed, 1);

        boxes.clear();
        answerBox(dialogs, 0, &boxes);
        s->Data_Insert();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "초기화를 확인합니다.");
        EXPECT_EQ(ss.MaxRows(), listed);
        EXPECT_EQ(s->mode, "조회");
        EXPECT_EQ(date(s)->Text(), "2031/03/13");
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

TEST_F(NavFrame, ResetAsksOnlyAfterAQueryAndRestoresTheDefaults)
{
    for (NavQueryFrame* s : screens()) {
        SCOPED_TRACE(s->Name().toStdString());
        fpSpread& ss = *s->SSNav.SS;
        // right after opening: no question
        date(s)->setText("2031/03/01");
        // Counts the dialogs so far, because opening and querying the earlier screens has already
        // added to the list. An unchanged count after Data_Insert means that no question was
        // asked.
        const auto seen = dialogs.shown().size();
        s->Data_Insert();
        EXPECT_EQ(date(s)->Text(), "2031/03/14");
        EXPECT_EQ(dialogs.shown().size(), seen);

        date(s)->setText("2031/03/13");
        answerBox(dialogs, 3); // every data: yes
        s->Data_Query();
        ASSERT_EQ(s->mode, "조회");
        const int listed = ss.MaxRows();
        ASSERT_GT(listed, 1);
        EXPECT_TRUE(tip(s).startsWith("기준일자 : 2031/03/13\r\n조회일시 : 2031/03/14 10:20:30")) << tip(s).toStdString();

        boxes.clear();
        answerBox(dialogs, 4, &boxes);
        s->Data_Insert();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "초기화를 확인합니다.");
        EXPECT_EQ(boxes[0].lines.mid(0, 3), (QStringList{"입력된 조회조건 및 조회된 데이타를 모두", "초기화 하시겠습니까?",
                                                          "초기화를 원하시면 예 버튼을 누르십시오."}));
        EXPECT_EQ(ss.MaxRows(), listed) << "No keeps everything";
        EXPECT_EQ(s->mode, "조회");
        EXPECT_EQ(date(s)->Text(), "2031/03/13");

        answerBox(dialogs, 3);
        s->Data_Insert();
        EXPECT_EQ(s->mode, "추가");
        // The reset grid keeps one blank row, not none; a statement that fails leaves 0 rows
        // instead.
        EXPECT_EQ(ss.MaxRows(), 1);
        for (int c = 1; c <= s->settings().lastColumn(); ++c) {
            EXPECT_EQ(ss.GetText(c, 1), "") << c;
            EXPECT_EQ(s->SSNav.SS_SUM->GetText(c, 1), "") << c;
        }
        // Column 0 holds the label of the total row. The reset empties the cells from column 1 on,
        // and the label has to be there afterwards.
        EXPECT_EQ(s->SSNav.SS_SUM->GetText(0, 1), "합계");
        EXPECT_EQ(date(s)->Text(), "2031/03/14");
        // -1 is no choice at all, which differs from index 0: on the receipt side item 0 is "전체"
        // and counts as a condition for the all-data question.
        for (ComboBox* combo : s->findChildren<ComboBox*>()) EXPECT_EQ(combo->ListIndex(), -1) << combo->objectName().toStdString();
        EXPECT_FALSE(s->SSNav.sclSS_MOVE->isEnabled());
        EXPECT_FALSE(s->SSNav.cmdSS_MOVE_END->isEnabled());
        EXPECT_EQ(tip(s), "없음");
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

TEST_F(NavFrame, TheOpenersTagQueriesOnceAndAnyTagIsCleared)
{
    auto* issue = open<KNTQ0107_3>("KNTQ0107_3");
    auto* receipt = open<KNTQ0107_1>("KNTQ0107_1");
    ASSERT_TRUE(issue && receipt);
    struct Case {
        const char* what;
        queries::RequirementLog* screen;
        QString tag;
        int queries;
        QString tagAfter;
    } cases[] = {
        {"the daily production log opens the issue side", issue, "KNTQ0107_2", 1, ""},
        {"another opener's Tag is only cleared", issue, "KNTQ0107_1", 0, ""},
        {"the name is compared exactly", issue, "kntq0107_2", 0, ""},
        {"the receipt side never looks at its Tag", receipt, "KNTQ0107_2", 0, "KNTQ0107_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // calls() returns a reference to the counter, so it is set to zero here and afterwards
        // shows only the queries this case caused.
        calls() = 0;
        c.screen->Tag = c.tag;
        c.screen->TxtCust_CODE->setText("0002"); // a condition: no all-data question
        // The first case leaves its screen in query mode. Without this line a later query on the
        // same screen would first ask whether to query again.
        c.screen->mode = "추가";
        // The two screens are different classes, and the conditional operator needs a common type;
        // casting one side to the base lets the other convert to it.
        queries::RequirementLog* other = c.screen == issue ? static_cast<queries::RequirementLog*>(receipt) : issue;
        // The Tag is looked at when the screen gets the focus. Moving to the other screen first
        // makes the next SetFocus a real change, even if the tested screen already had the focus.
        other->SetFocus();
        c.screen->SetFocus();
        EXPECT_EQ(calls(), c.queries);
        EXPECT_EQ(c.screen->Tag, c.tagAfter);
        // away and back again: no second query
        other->SetFocus();
        c.screen->SetFocus();
        EXPECT_EQ(calls(), c.queries);
        // The receipt side leaves its Tag alone, so the test removes it itself before the next
        // case.
        c.screen->Tag.clear();
    }
    EXPECT_TRUE(issue->TxtCust_CODE->Text() == "0002");
}

TEST_F(NavFrame, TheLogsOfferQueryResetSavePrintAndExit)
{
    for (const char* id : {"KNTQ0107_3", "KNTQ0107_1", "KNTQ0107_2"}) {
        auto* s = open<NavQueryFrame>(id);
        ASSERT_NE(s, nullptr);
        QList<int> on;
        // gbBtnEnabled is one global array for the toolbar, so it has to be read right after a
        // screen is opened, before the next one sets it.
        for (int i = 0; i < kToolButtonCount; ++i)
            if (gbBtnEnabled[std::size_t(i)]) on << i;
        EXPECT_EQ(on, (QList<int>{0, 6, 7, 9, 10})) << id;
    }
}

TEST_F(NavFrame, FoldingMovesTheResultsUpAndUnfoldingBringsBackTheStartHeight)
{
    const struct {
        const char* id;
        // The result panel starts 90 twips below the condition panel: 2025 gives 2115. The steps
        // agree with (height - 300) / 10, halves rounded to the even number: 2025 gives 172.5 and
        // so 172, 1995 gives 169.5 and so 170, 1185 gives 88 and 1575 gives 128.
        int height, resultTop, step;
    } cases[] = {{"KNTQ0107_3", 2025, 2115, 172}, {"KNTQ0107_1", 1995, 2085, 170}, {"TESTNAV", 1185, 1275, 88},
                 // unfolded to its conditions' designed height, the Kg/$ choice inside it
                 {"KNTQ0107_2", 1575, 1665, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<NavQueryFrame>(c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(controls::twipsHeight(s->xPanel1), c.height);
        EXPECT_EQ(controls::twipsTop(s->xPanel2), c.resultTop);
        EXPECT_EQ(s->fnPanelStep(), c.step);
        EXPECT_FALSE(s->optTOP_UpDown[0]->isEnabled());
        s->optTOP_UpDown[1]->click();
        EXPECT_TRUE(s->xPanel1->isHidden());
        EXPECT_EQ(controls::twipsTop(s->xPanel2), 45);
        EXPECT_TRUE(s->optTOP_UpDown[0]->isEnabled());
        EXPECT_FALSE(s->optTOP_UpDown[1]->isEnabled());
        // While the conditions are folded away there is nothing to place, so both placement
        // ribbons are off; unfolding enables them again.
        EXPECT_FALSE(s->optTOP_UpDown1[0]->isEnabled());
        EXPECT_FALSE(s->optTOP_UpDown1[1]->isEnabled());
        EXPECT_FALSE(s->optTOP_UpDown[0]->isHidden()) << "the unfold ribbon stays reachable";
        // the reset keeps the fold
        s->Data_Insert();
        EXPECT_EQ(controls::twipsTop(s->xPanel2), 45);
        s->optTOP_UpDown[0]->click();
        EXPECT_FALSE(s->xPanel1->isHidden());
        EXPECT_FALSE(s->fmeTOP_BACK->isHidden());
        EXPECT_EQ(controls::twipsHeight(s->xPanel1), c.height);
        EXPECT_EQ(controls::twipsTop(s->xPanel2), c.resultTop);
        EXPECT_FALSE(s->optTOP_UpDown[0]->isEnabled());
        EXPECT_TRUE(s->optTOP_UpDown1[0]->isEnabled());
        // the lowest condition row lies inside the unfolded panel
        int bottom = 0;
        // Only the direct children are measured, each by its lower edge mapped into the panel's
        // coordinates. Both sides of the comparison are then pixels from the panel's top, however
        // deep the condition frame lies.
        for (QWidget* w : s->fmeTOP_BACK->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) bottom = std::max(bottom, w->mapTo(s->xPanel1, QPoint(0, w->height())).y());
        EXPECT_LE(bottom, s->xPanel1->height());
    }
}

TEST_F(NavFrame, TheCentredPlacementHoldsForTheOtherScreens)
{
    ASSERT_FALSE(gbCondFrameCenter);
    auto* issue = open<NavQueryFrame>("KNTQ0107_3");
    auto* plain = open<NavQueryFrame>("TESTNAV");
    ASSERT_TRUE(issue && plain);
    EXPECT_EQ(controls::twipsLeft(issue->fmeTOP_BACK), 135);
    issue->SetFocus();
    issue->optTOP_UpDown1[0]->click();
    EXPECT_TRUE(gbCondFrameCenter);
    EXPECT_TRUE(issue->optTOP_UpDown1[0]->isHidden());
    EXPECT_FALSE(issue->optTOP_UpDown1[1]->isHidden()) << "the ribbon shown offers the other placement";
    // The left edge that centres a width of 14880 twips: a panel 20000 wide would give (20000 -
    // 14880) / 2 = 2560. Without centring the left edge is 135 whatever the width.
    EXPECT_EQ(controls::twipsLeft(issue->fmeTOP_BACK), (controls::twipsWidth(issue->xPanel1) - 14880) / 2);
    // the other screens take it the next time they lay themselves out
    auto* production = open<NavQueryFrame>("KNTQ0107_2");
    ASSERT_NE(production, nullptr);
    for (NavQueryFrame* other : {plain, production}) {
        SCOPED_TRACE(other->objectName().toStdString());
        other->SetFocus();
        // The placement is taken up during layout, so a change of width by 30 pixels forces one.
        other->resize(other->width() - 30, other->height());
        // Positions are whole pixels, and a pixel is 15 twips at 96 dpi, so the halved remainder
        // may be off by that much.
        EXPECT_NEAR(controls::twipsLeft(other->fmeTOP_BACK), (controls::twipsWidth(other->xPanel1) - 14880) / 2, 15);
    }
    // Switched on from the issue screen and off from this one: the placement belongs to the
    // application, not to the screen that set it.
    plain->SetFocus();
    plain->optTOP_UpDown1[1]->click();
    EXPECT_FALSE(gbCondFrameCenter);
    EXPECT_EQ(controls::twipsLeft(plain->fmeTOP_BACK), 135);
}

TEST_F(NavFrame, TheStripsButtonsBeforeAQueryOnlyFocusTheGrid)
{
    const struct {
        const char* id;
        const char* graph;
    } cases[] = {{"KNTQ0107_3", "[1]2,16"}, {"KNTQ0107_1", "[1]2,14"}, {"TESTNAV", "[1]1,3"}, {"KNTQ0107_2", "[1]2,11"},
                   {"KNTQ0107_4", "[1]2,11"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* s = open<NavQueryFrame>(c.id);
        ASSERT_NE(s, nullptr);
        const auto seen = dialogs.shown().size();
        for (NavButton* b : {s->SSNav.cmdSS_MOVE_XLS, s->SSNav.cmdSS_MOVE_FND, s->SSNav.cmdSS_MOVE_GRP}) {
            // The focus is put outside the grid before each click; otherwise it could still be
            // there from the button before.
            date(s)->setFocus();
            b->Click();
            EXPECT_TRUE(inGrid(s)) << b->objectName().toStdString();
        }
        // no save dialog, no find box, no graph window: the scripted dialogs saw nothing
        EXPECT_EQ(dialogs.shown().size(), seen);
        EXPECT_FALSE(FrmSSFind::instance().isVisible());
        EXPECT_EQ(controls::Tag(s->SSNav.cmdSS_MOVE_GRP), c.graph);
        // the row boxes ignore a double-click
        s->SSNav.txtSS_MOVE_NOW->DblClick();
        EXPECT_TRUE(s->SSNav.picSS_MOVE_GO->isHidden());
    }
}

class NavFrameFailing : public NavFrame {
protected:
    // The failure's box is this test's point; the real procedures go back as after any other test.
    void TearDown() override
    {
        sbCleanUp();
        queries::registerRequirementLogProcedures(db::Registry::instance());
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
};

TEST_F(NavFrameFailing, AStatementThatCannotRunShowsTheDatabasesText)
{
    auto* s = open<PlainNavScreen>("TESTNAV");
    ASSERT_NE(s, nullptr);
    // Any condition will do. It keeps the all-data question away, so the first query runs without
    // a box and the only answer to script is the one for the second.
    s->TXTA->setText("x");
    s->Data_Query();
    ASSERT_EQ(s->mode, "조회");
    gStatement = "SELECT NO_SUCH_COLUMN FROM NO_SUCH_TABLE";
    answerBox(dialogs, 3); // query again: yes
    s->Data_Query();
    bool shown = false;
    // The error box is one of several dialogs by now, so it is found by its title; if more than
    // one carries that title, the last decides.
    for (const platform::ShownDialog& d : dialogs.shown())
        if (d.title == gsMsgTitle()) shown = d.text.contains("NO_SUCH", Qt::CaseInsensitive);
    EXPECT_TRUE(shown) << "the error box carries the database's text";
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 0);
    EXPECT_EQ(s->mode, "추가");
    // The busy flag has to be released on the failing path too, not only after rows were shown.
    EXPECT_FALSE(gbQueryBusy);
}

TEST_F(NavFrame, NoRowsBoxAndTheDateRefused)
{
    auto* s = open<PlainNavScreen>("TESTNAV");
    ASSERT_NE(s, nullptr);
    s->TXTA->setText("x");
    struct Case {
        const char* what;
        // The statement of the two date cases would return a row, so their box can only come from
        // the date check. "2031/02/30" has the right form but is no day of the calendar.
        QString date, statement, title;
        int calls;
    } cases[] = {
        {"an empty date", "", "SELECT 1, 2, 3", "조회일자 확인"},
        {"the 30th of February", "2031/02/30", "SELECT 1, 2, 3", "조회일자 확인"},
        {"nothing found", "2031/03/14", "SELECT 'a', 'b', '1' WHERE 1 = 0", "조회된 데이타가 없습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->NOWDate->setText(c.date);
        gStatement = c.statement;
        boxes.clear();
        answerBox(dialogs, 1, &boxes);
        s->Data_Query();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, c.title);
        // Back in this mode, the next case meets no question about querying again, which is why
        // each case can expect exactly one box.
        EXPECT_EQ(s->mode, "추가");
        EXPECT_EQ(tip(s), "없음");
        EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    }
}

TEST_F(NavFrame, OnlyNoToTheRequeryQuestionKeepsTheListedRows)
{
    auto* s = open<PlainNavScreen>("TESTNAV");
    ASSERT_NE(s, nullptr);
    s->TXTA->setText("x");
    s->NOWDate->setText("2031/03/14");
    struct Case {
        const char* what;
        // Closing this question without a button queries again, the opposite of the reset
        // question, where closing it keeps everything.
        long press;
        bool queried;
    } cases[] = {
        {"yes", 3, true},
        {"closed without an answer", 0, true},
        {"no", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gStatement = "SELECT 'a', 'b', '1' UNION ALL SELECT 'c', 'd', '2'";
        // From the second case on, the screen still lists the rows of the case before, so this
        // first query asks as well and needs its own Yes. In the first case there is no question,
        // and no answer may be left waiting.
        if (s->mode == "조회") answerBox(dialogs, 3);
        s->Data_Query();
        ASSERT_EQ(s->mode, "조회");
        ASSERT_EQ(s->SSNav.SS->MaxRows(), 2);
        gStatement = "SELECT 'e', 'f', '3'";
        boxes.clear();
        answerBox(dialogs, c.press, &boxes);
        s->Data_Query();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "조회 확인");
        EXPECT_EQ(s->SSNav.SS->MaxRows(), c.queried ? 1 : 2);
        EXPECT_EQ(s->SSNav.SS->GetText(1, 1), c.queried ? "e" : "a");
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    }
}

TEST_F(NavFrame, TheAllDataQuestionCountsEveryConditionButTheDay)
{
    auto* issue = open<KNTQ0107_3>("KNTQ0107_3");
    auto* receipt = open<KNTQ0107_1>("KNTQ0107_1");
    ASSERT_TRUE(issue && receipt);
    struct Case {
        const char* what;
        queries::RequirementLog* screen;
        // Sets the one condition of the case, after the reset has emptied the others.
        std::function<void(queries::RequirementLog*)> set;
        bool asked;
    } cases[] = {
        {"only the day", issue, [](queries::RequirementLog*) {}, true},
        {"the navigator's boxes are no condition", receipt, [](queries::RequirementLog* s) { s->SSNav.txtSS_MOVE_NOW->setText("5"); }, true},
        {"a hidden code counts without its name", issue, [](queries::RequirementLog* s) { s->TxtCust_CODE->setText("0002"); }, false},
        {"the issue side's empty grade item is none", issue, [](queries::RequirementLog* s) { s->CBOYNAME->setListIndex(0); }, true},
        {"the receipt side's 전체 is one", receipt, [](queries::RequirementLog* s) { s->CBOYNAME->setListIndex(0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.screen->SetFocus();
        // Asks nothing here: a case answered with No never ran a query, and a case that did query
        // ends with a confirmed reset.
        c.screen->Data_Insert();
        c.set(c.screen);
        calls() = 0;
        boxes.clear();
        if (c.asked) answerBox(dialogs, 4, &boxes);
        c.screen->Data_Query();
        if (c.asked) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "조회 확인");
            EXPECT_EQ(boxes[0].lines.mid(0, 2), (QStringList{"입력된 조회조건이 없습니다.", "모든 데이타를 조회 하시겠습니까?"}));
        }
        EXPECT_EQ(calls(), c.asked ? 0 : 1) << "No queries nothing";
        // a query with rows asks again before the next one
        if (!c.asked) {
            EXPECT_EQ(c.screen->mode, "조회");
            answerBox(dialogs, 4, &boxes);
            c.screen->Data_Query();
            EXPECT_EQ(boxes.back().title, "조회 확인");
            // Still 1: the second query was answered with No and did not reach the procedure.
            EXPECT_EQ(calls(), 1);
            answerBox(dialogs, 3);
            c.screen->Data_Insert();
        }
    }
}

TEST_F(NavFrame, RefusedRightsKeepTheScreenFromOpening)
{
    for (const char* id : {"KNTQ0107_3", "KNTQ0107_1", "TESTNAV"}) {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO TCFPMS VALUES ('%1', '%2', '0', '0', '0', '0')").arg(gsUserCode, id)));
        const int shown = dialogs.shown().size();
        EXPECT_EQ(fnScreenLoad(id), nullptr) << id;
        // A refused screen must not stay behind as an open instance either, or a later look-up
        // would find it.
        EXPECT_EQ(fnScreenInstance(id), nullptr) << id;
        ASSERT_EQ(dialogs.shown().size(), shown + 1) << id;
        EXPECT_EQ(dialogs.shown().back().title, "사용권한") << id;
    }
}

TEST_F(NavFrame, EnterInTheGridStaysInTheGrid)
{
    auto* s = open<KNTQ0107_3>("KNTQ0107_3");
    ASSERT_NE(s, nullptr);
    s->SSNav.SS->setFocus();
    // Both handlers take the key by reference and set it to 0 to swallow it. A value still equal
    // to vbKeyReturn means that the key was left for the grid.
    int key = vbKeyReturn;
    s->Form_KeyDown(key, 0);
    EXPECT_EQ(key, vbKeyReturn) << "Enter never reaches the function-key filter";
    int ascii = vbKeyReturn;
    s->Form_KeyPress(ascii);
    EXPECT_EQ(ascii, vbKeyReturn);
    EXPECT_TRUE(inGrid(s));
    // in a condition box Enter moves on
    s->NOWDate->setFocus();
    ascii = vbKeyReturn;
    s->Form_KeyPress(ascii);
    EXPECT_EQ(ascii, 0);
}

TEST_F(NavFrame, AWindowShrunkBelowItsPanelsShowsNoError)
{
    for (NavQueryFrame* s : screens()) {
        // Inside the MDI area the subwindow is what a user drags, so that is resized; a screen
        // without one is resized itself.
        QWidget* window = s->subWindow() ? qobject_cast<QWidget*>(s->subWindow()) : static_cast<QWidget*>(s);
        // Far smaller than the panels, so a height worked out by subtraction would fall below
        // zero. The last resize checks that the layout recovers.
        window->resize(60, 40);
        window->resize(300, 120);
        window->resize(1200, 700);
        EXPECT_EQ(controls::twipsWidth(s->xPanel1), controls::twipsWidth(s) - 90) << s->Name().toStdString();
    }
    // TearDown finds no error box
}

TEST_F(NavFrame, TheWidthModeInUseDoesNotLayTheGridOutAgain)
{
    auto* s = open<NavQueryFrame>("KNTQ0107_3");
    ASSERT_NE(s, nullptr);
    fpSpread& ss = *s->SSNav.SS;
    const auto pick = [](const QString& entry) {
        // Stands in for the user at the popup menu: it picks the action with this text, or nothing
        // if there is none. The text is captured by value because the chooser is called after
        // pick() has returned.
        PopupMenu::setChooser([entry](QMenu& menu) -> QAction* {
            for (QAction* a : menu.actions())
                if (a->text() == entry) return a;
            return nullptr;
        });
    };
    // 40 is a width that the layout would not produce, so it shows whether the columns were laid
    // out again: it survives the mode in use and becomes 15 under the other one.
    ss.setColWidth(5, 40);
    pick("시트 크기에 맞게 정렬");
    s->SSNav.cmdSS_MOVE_REF->MouseDown(vbRightButton, 0, 0, 0);
    EXPECT_EQ(ss.ColWidth(5), 40) << "the mode in use changes nothing";
    pick("기준 크기로 정렬");
    s->SSNav.cmdSS_MOVE_REF->MouseDown(vbRightButton, 0, 0, 0);
    EXPECT_EQ(controls::Tag(s->SSNav.cmdSS_MOVE_REF), "3");
    EXPECT_EQ(ss.ColWidth(5), 15) << "another mode lays the columns out at once";
    // The chooser is static and would go on answering the menus of later tests.
    PopupMenu::setChooser({});
}

} // namespace
