// The navigator driven as the user drives it: steps with their repeat, the scroll bar, the grid's
// own scrolling, the go-to box, the count boxes and the cleared states.
#include "nav_fixture.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include "platform/scripted_dialogs.h"

using controls::Tag;
using controls::twipsLeft;
using controls::twipsWidth;

namespace {

QList<QWidget*> stepControls(GridNavInfo& n)
{
    return {n.sclSS_MOVE, n.cmdSS_MOVE_TOP, n.cmdSS_MOVE_PUP, n.cmdSS_MOVE_1UP,
            n.cmdSS_MOVE_1DN, n.cmdSS_MOVE_PDN, n.cmdSS_MOVE_END};
}

bool allEnabled(GridNavInfo& n, bool enabled)
{
    for (QWidget* w : stepControls(n))
        if (w->isEnabled() != enabled)
            return false;
    return true;
}

void press(NavButton* b) { QTest::mousePress(b, Qt::LeftButton); }
void release(NavButton* b) { QTest::mouseRelease(b, Qt::LeftButton); }

} // namespace

using NavMove = NavSuite;

TEST_F(NavMove, PageSizeComesFromTheFittedGridHeight)
{
    screen->fill(200);
    const int expectedHeight = fnSSNav_FitHeight(nav().SS, screen->panelHeight, controls::twipsHeight(nav().SS_SUM));
    EXPECT_EQ(controls::twipsHeight(nav().SS), expectedHeight);
    EXPECT_EQ(nav().PageRows, fnSSNav_PageRows(nav().SS, 1));
    EXPECT_GT(nav().PageRows, 5);
    // the totals grid lies under the grid, one pixel over it, and the strip covers both
    EXPECT_EQ(controls::twipsTop(nav().SS_SUM), controls::twipsTop(nav().SS) + expectedHeight - 15);
    EXPECT_EQ(controls::twipsHeight(nav().picSS_BACK), expectedHeight + controls::twipsHeight(nav().SS_SUM) - 15);
    EXPECT_EQ(nav().txtSS_MOVE_MAX->text(), "200");
    EXPECT_TRUE(allEnabled(nav(), true));
}

TEST_F(NavMove, ClearedGridsDisableTheNavigator)
{
    screen->fill(200);
    sbSSNav_ClearRows(nav(), 0);
    sbSSNav_Disable(nav());
    EXPECT_EQ(nav().txtSS_MOVE_NOW->text(), "");
    EXPECT_EQ(nav().txtSS_MOVE_MAX->text(), "");
    EXPECT_TRUE(allEnabled(nav(), false));
    EXPECT_EQ(nav().SS_SUM->GetText(4, 1), ""); // the totals are cleared too
    EXPECT_EQ(nav().SS_SUM->GetText(0, 1), "합계"); // the label the screens give the totals row once

    sbSSNav_ClearRows(nav(), 1);
    sbSSNav_Disable(nav());
    EXPECT_EQ(nav().txtSS_MOVE_NOW->text(), "1");
    EXPECT_EQ(nav().txtSS_MOVE_MAX->text(), "1");
    nav().txtSS_MOVE_NOW->DblClick();
    EXPECT_TRUE(nav().picSS_MOVE_GO->isHidden());
}

TEST_F(NavMove, RowsThatFitOnePageLeaveTheBarOff)
{
    screen->fill(1);
    const int page = nav().PageRows;
    screen->fill(page);
    EXPECT_TRUE(allEnabled(nav(), false));
    nav().txtSS_MOVE_NOW->DblClick();
    EXPECT_TRUE(nav().picSS_MOVE_GO->isHidden());
    screen->fill(page + 1);
    EXPECT_TRUE(allEnabled(nav(), true));
}

TEST_F(NavMove, EveryStepMovesTheTopRowAndTheBoxes)
{
    screen->fill(300);
    const int page = nav().PageRows, last = 300 - page + 1;
    struct Case {
        const char* tag;
        int from;
        int expected;
    };
    const Case cases[] = {
        {kStepTop, 100, 1},          {kStepPageUp, 100, 100 - page + 1}, {kStepPageUp, 3, 1},
        {kStepRowUp, 100, 99},       {kStepRowUp, 1, 1},                 {kStepRowDown, 100, 101},
        {kStepPageDown, 100, 100 + page - 1}, {kStepPageDown, last - 2, last}, {kStepEnd, 5, last},
        {"", 100, 1}, // an unknown step goes to the first row
    };
    for (const Case& c : cases)
        expectStep(c.tag, c.from, c.expected);
}

TEST_F(NavMove, HoldingAStepButtonRepeatsUntilReleased)
{
    screen->fill(300);
    QTimer* timer = gfrmMain->timSS_MOVE;
    const int page = nav().PageRows;
    press(nav().cmdSS_MOVE_PDN);
    EXPECT_EQ(top(), page);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 450);
    EXPECT_EQ(Tag(nav().sclSS_MOVE), "PDN");

    gfrmMain->timSS_MOVE_Timer(); // 450 ms later
    EXPECT_EQ(timer->interval(), 60);
    EXPECT_EQ(top(), 2 * page - 1);
    gfrmMain->timSS_MOVE_Timer(); // then every 60 ms
    EXPECT_EQ(top(), 3 * page - 2);

    release(nav().cmdSS_MOVE_PDN);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 450);
    EXPECT_EQ(Tag(nav().sclSS_MOVE), "");
}

TEST_F(NavMove, TheRepeatStopsAtTheLastPage)
{
    screen->fill(100);
    const int last = 100 - nav().PageRows + 1;
    nav().SS->setTopRow(last - 3);
    press(nav().cmdSS_MOVE_1DN);
    gfrmMain->timSS_MOVE_Timer();
    gfrmMain->timSS_MOVE_Timer();
    EXPECT_EQ(top(), last);
    EXPECT_TRUE(gfrmMain->timSS_MOVE->isActive());
    gfrmMain->timSS_MOVE_Timer(); // the step past the last page ends the repeat
    EXPECT_EQ(top(), last);
    EXPECT_FALSE(gfrmMain->timSS_MOVE->isActive());
    EXPECT_EQ(gfrmMain->timSS_MOVE->interval(), 60); // left as it was
    release(nav().cmdSS_MOVE_1DN);
    EXPECT_EQ(gfrmMain->timSS_MOVE->interval(), 450);
}

TEST_F(NavMove, FirstAndLastPageDoNotRepeat)
{
    screen->fill(100);
    for (NavButton* b : {nav().cmdSS_MOVE_END, nav().cmdSS_MOVE_TOP}) {
        press(b);
        EXPECT_FALSE(gfrmMain->timSS_MOVE->isActive());
        release(b);
    }
    EXPECT_EQ(top(), 1);
}

// The real clock drives the repeat: a held button steps a row at each of its ticks, however many
// the machine's pace allowed, and none after the release.
TEST_F(NavMove, HeldButtonStepsInRealTime)
{
    screen->fill(2000);
    QTimer* timer = gfrmMain->timSS_MOVE;
    QSignalSpy ticks(timer, &QTimer::timeout);
    press(nav().cmdSS_MOVE_1DN);
    EXPECT_EQ(top(), 2) << "the press steps once";
    EXPECT_EQ(timer->interval(), 450) << "the repeat waits longer first";
    // A bound for a hang only: three ticks take some 0.6 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 30000)) << "the held button repeats";
    EXPECT_EQ(timer->interval(), 60);
    release(nav().cmdSS_MOVE_1DN);
    EXPECT_FALSE(timer->isActive()) << "the release stops the repeat";
    const int after = top();
    EXPECT_EQ(after, 2 + ticks.count()) << "a row at each tick";
    QCoreApplication::processEvents();
    EXPECT_EQ(top(), after);
}

class NavMoveSmallPage : public NavSuite {
protected:
    // a grid showing 13 rows: a page of 11
    void configure(NavTestScreen& s) override { s.panelHeight = 3743; }
};

TEST_F(NavMoveSmallPage, BarMapsProportionallyAndDragsToTheEnd)
{
    screen->fill(25000);
    ASSERT_EQ(nav().PageRows, 11);
    EXPECT_EQ(fnSSNav_BarValue(nav(), 12495), 5000);
    EXPECT_EQ(fnSSNav_BarValue(nav(), 1), 1);
    EXPECT_EQ(fnSSNav_BarTopRow(nav(), 10000), 24990);
    EXPECT_EQ(fnSSNav_BarTopRow(nav(), 1), 1);

    NavScrollBar* bar = nav().sclSS_MOVE;
    bar->setSliderDown(true);
    bar->setValue(5000);
    EXPECT_EQ(top(), fnSSNav_BarTopRow(nav(), 5000));
    bar->setValue(10000);
    bar->setSliderDown(false); // the drag's final Change pages no further
    EXPECT_EQ(top(), 24990);
    EXPECT_EQ(nav().txtSS_MOVE_NOW->text(), "24,990");
    EXPECT_EQ(bar->Value(), 10000);
}

TEST_F(NavMoveSmallPage, ClickInTheTrackMovesOnePage)
{
    screen->fill(500);
    nav().SS->setTopRow(100);
    NavScrollBar* bar = nav().sclSS_MOVE;
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(top(), 100 + nav().PageRows - 1);
    EXPECT_EQ(bar->Value(), fnSSNav_BarValue(nav(), top()));
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(top(), 100);
}

TEST_F(NavMove, TheBarFollowsTheGridsOwnScrolling)
{
    screen->fill(500);
    nav().SS->setTopRow(250); // keyboard or wheel
    EXPECT_EQ(nav().sclSS_MOVE->Value(), fnSSNav_BarValue(nav(), 250));
    EXPECT_EQ(nav().txtSS_MOVE_NOW->text(), "250");
}

TEST_F(NavMove, GoBoxSlidesOutClampsAndMoves)
{
    screen->fill(500);
    const int last = 500 - nav().PageRows + 1;
    nav().SS->setTopRow(40);
    nav().txtSS_MOVE_NOW->DblClick();
    PictureBox* go = nav().picSS_MOVE_GO;
    ASSERT_FALSE(go->isHidden());
    EXPECT_EQ(nav().lblSS_MOVE_GO->text(), QString("(1 ~ %1)").arg(last));
    EXPECT_EQ(twipsWidth(go), 1410);
    EXPECT_EQ(twipsLeft(go), twipsLeft(nav().picSS_BACK) - 1395);
    cFloat* box = nav().txtSS_MOVE_GO;
    EXPECT_EQ(box->Value(), 40);

    box->setText("0");
    EXPECT_EQ(box->Value(), 1);
    box->setText("99999");
    EXPECT_EQ(box->Value(), last);

    box->setText("40"); // Enter on the current row leaves the panel open
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(go->isHidden());
    EXPECT_EQ(top(), 40);

    box->setText("321");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(top(), 321);
    EXPECT_EQ(nav().txtSS_MOVE_NOW->text(), "321");
    EXPECT_EQ(nav().sclSS_MOVE->Value(), fnSSNav_BarValue(nav(), 321));

    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(go->isHidden());
}

// The clerk types the row key by key: a number past the last top row becomes the last as it is
// typed, with no word of a key refused, and the one Enter that follows goes there, whether the
// box was typed past the last by one digit or by several.
TEST_F(NavMove, TypedPastTheLastRowOneEnterGoesToTheLast)
{
    platform::ScopedScriptedDialogs dialogs;
    for (const char* typed : {"9999", "99999", "321"}) {
        screen->fill(500);
        const int last = 500 - nav().PageRows + 1;
        const int expected = std::min(QByteArray(typed).toInt(), last);
        nav().SS->setTopRow(40);
        nav().GoLeft.invalidate(); // the last case's Enter left the box a moment ago
        nav().txtSS_MOVE_NOW->DblClick();
        cFloat* box = nav().txtSS_MOVE_GO;
        ASSERT_FALSE(nav().picSS_MOVE_GO->isHidden()) << typed;
        box->selectAll();
        QTest::keyClicks(box, typed);
        EXPECT_EQ(box->Value(), expected) << typed;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(top(), expected) << typed;
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << typed << ": " << dialogs.shown().value(0).text.toStdString();
    }
}

// A minus typed first begins a number below the first row: Enter goes to the first row, not to a
// row of the typed digits behind a 1.
TEST_F(NavMove, TypedBelowTheFirstRowOneEnterGoesToTheFirst)
{
    platform::ScopedScriptedDialogs dialogs;
    for (const char* typed : {"-7", "-250", "0"}) {
        screen->fill(500);
        nav().SS->setTopRow(40);
        nav().GoLeft.invalidate();
        nav().txtSS_MOVE_NOW->DblClick();
        cFloat* box = nav().txtSS_MOVE_GO;
        ASSERT_FALSE(nav().picSS_MOVE_GO->isHidden()) << typed;
        box->selectAll();
        QTest::keyClicks(box, typed);
        EXPECT_LE(box->Value(), 1) << typed;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(top(), 1) << typed;
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << typed << ": " << dialogs.shown().value(0).text.toStdString();
    }
}

TEST_F(NavMove, GoBoxOnlyInQueryModeAndASecondDoubleClickHidesIt)
{
    screen->fill(500);
    screen->mode = QStringLiteral("추가");
    nav().txtSS_MOVE_NOW->DblClick();
    EXPECT_TRUE(nav().picSS_MOVE_GO->isHidden());
    screen->mode = QStringLiteral("조회");
    nav().txtSS_MOVE_NOW->DblClick();
    EXPECT_FALSE(nav().picSS_MOVE_GO->isHidden());
    nav().txtSS_MOVE_NOW->DblClick();
    EXPECT_TRUE(nav().picSS_MOVE_GO->isHidden());
    nav().txtSS_MOVE_NOW->DblClick();
    nav().txtSS_MOVE_GO->LostFocus(); // leaving the box acts as Esc
    EXPECT_TRUE(nav().picSS_MOVE_GO->isHidden());
}

// A double-click on the current-row box while the go-to box is open: its first press takes the
// focus from the go-to box, which closes it as leaving does, and the double-click that follows
// must not open it again. One later opens it as ever.
TEST_F(NavMove, ADoubleClickOnTheRowBoxClosesTheOpenGoBox)
{
    screen->fill(500);
    PictureBox* go = nav().picSS_MOVE_GO;
    nav().txtSS_MOVE_NOW->DblClick();
    ASSERT_FALSE(go->isHidden());
    nav().txtSS_MOVE_GO->LostFocus();
    nav().txtSS_MOVE_NOW->DblClick();
    EXPECT_TRUE(go->isHidden());
    nav().txtSS_MOVE_NOW->DblClick();
    EXPECT_FALSE(go->isHidden());
}

// Enter in the go-to box moves to the row and takes the box away itself: the focus the grid then
// takes is no press on the current-row box, so a double-click there right after it opens the box
// again, as after Esc, and is not taken for the press that closed an open box.
TEST_F(NavMove, TheGoBoxOpensAgainAtOnceAfterEnterOrEsc)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        screen->fill(500);
        nav().SS->setTopRow(40);
        nav().GoLeft.invalidate();
        nav().txtSS_MOVE_NOW->DblClick();
        cFloat* box = nav().txtSS_MOVE_GO;
        ASSERT_FALSE(nav().picSS_MOVE_GO->isHidden()) << key;
        box->setText("321");
        QTest::keyClick(box, key);
        QCoreApplication::processEvents();
        EXPECT_TRUE(nav().picSS_MOVE_GO->isHidden()) << key;
        nav().txtSS_MOVE_NOW->DblClick();
        EXPECT_FALSE(nav().picSS_MOVE_GO->isHidden()) << key;
        QTest::keyClick(box, Qt::Key_Escape);
    }
}

TEST_F(NavMove, CountBoxWidensWhileFocusedOnLargeNumbers)
{
    screen->fill(13000);
    for (auto [row, width] : {std::pair{999, 345}, {12345, 630}}) {
        nav().SS->setTopRow(row);
        sbSSNav_CountBoxMove(nav(), 0, false);
        nav().txtSS_MOVE_NOW->GotFocus();
        EXPECT_EQ(twipsWidth(nav().picSS_MOVE_NOW), width) << row;
        EXPECT_EQ(twipsLeft(nav().picSS_MOVE_NOW) + width, twipsLeft(nav().picSS_BACK) + twipsWidth(nav().picSS_BACK));
        nav().txtSS_MOVE_NOW->LostFocus();
        EXPECT_EQ(twipsWidth(nav().picSS_MOVE_NOW), 345);
    }
}

TEST_F(NavMove, TotalsGridFollowsWidthsAndHorizontalScrolling)
{
    screen->fill(50);
    nav().SS->setColWidth(3, 80);
    nav().SS->ColWidthChange(3, 3); // the user widened a column
    EXPECT_DOUBLE_EQ(nav().SS_SUM->ColWidth(3), 80);
    EXPECT_EQ(nav().SS_SUM->ScrollBars(), ss::ScrollBarsHorizontal); // the columns no longer fit
    nav().SS_SUM->setLeftCol(3);
    EXPECT_EQ(nav().SS->LeftCol(), 3);
    nav().SS->setLeftCol(2);
    EXPECT_EQ(nav().SS_SUM->LeftCol(), 2);
}

// The totals grid's bar moves by pixels, through a part of a column as well as over a whole one:
// the grid stands on the same pixel, so each total stays under its column wherever the bar stops.
TEST_F(NavMove, TheTotalsStayUnderTheirColumnsWhereverTheBarStops)
{
    screen->fill(50);
    nav().SS->setColWidth(3, 80);
    nav().SS->ColWidthChange(3, 3);
    auto* bar = qobject_cast<QAbstractScrollArea*>(nav().SS_SUM->cellView())->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const int half = nav().SS_SUM->ColumnRect(3).width() / 2;
    // a pixel on, a few more, half the wide column, then back a little, the end and back to the start
    for (int move : {1, 4, half, -3, bar->maximum(), -bar->maximum()}) {
        bar->setValue(bar->value() + move);
        for (int col : {3, 4, 5})
            EXPECT_EQ(nav().SS->ColumnRect(col).left(), nav().SS_SUM->ColumnRect(col).left())
                << "bar at " << bar->value() << ", column " << col;
    }
}

class NavMoveFixedPage : public NavSuite {
protected:
    void configure(NavTestScreen& s) override
    {
        s.rowHeightMode = -1;
        s.fixedPageRows = 7;
    }
};

TEST_F(NavMoveFixedPage, FixedPageRowsGiveThePageSize)
{
    screen->fill(100);
    EXPECT_EQ(nav().PageRows, 7);
    nav().SS->setTopRow(20);
    sbSSNav_Move(nav(), QString::fromLatin1(kStepPageDown));
    EXPECT_EQ(top(), 26);
}

TEST_F(NavMoveFixedPage, AStepPutsItsRowAtTheTopPastTheLastFullScreen)
{
    screen->fill(100);
    ASSERT_GT(fnSSNav_PageRows(nav().SS, 1), 12); // the grid shows many more rows than a page
    struct Case {
        const char* tag;
        int from;
        int expected;
    };
    const Case cases[] = {
        {kStepEnd, 5, 94},     {kStepPageDown, 80, 86}, {kStepPageDown, 86, 92}, {kStepRowDown, 93, 94},
        {kStepRowUp, 94, 93},  {kStepPageUp, 94, 88},
    };
    for (const Case& c : cases)
        expectStep(c.tag, c.from, c.expected);

    nav().SS->setTopRow(80); // each step goes on from the row the last one put at the top
    sbSSNav_Move(nav(), QString::fromLatin1(kStepPageDown));
    sbSSNav_Move(nav(), QString::fromLatin1(kStepPageDown));
    EXPECT_EQ(top(), 92);
    gfrmMain->timSS_MOVE->stop();

    sbSSNav_Move(nav(), QString::fromLatin1(kStepEnd));
    screen->sbSSNav_ColumnInit(QStringLiteral("001")); // a resize or the width button
    EXPECT_EQ(top(), 94);
    EXPECT_EQ(nav().txtSS_MOVE_NOW->text(), "94");
}

class NavMoveWithoutSheetHandler : public NavSuite {
protected:
    void configure(NavTestScreen& s) override { s.followSheet = false; }
};

TEST_F(NavMoveWithoutSheetHandler, NeitherTheBarNorTheTotalsFollowTheGrid)
{
    screen->fill(500);
    EXPECT_FALSE(nav().SS->TopLeftChange);
    nav().SS->setTopRow(250);
    EXPECT_EQ(nav().sclSS_MOVE->Value(), 1);
    EXPECT_EQ(nav().txtSS_MOVE_NOW->text(), "1");
    nav().SS->setColWidth(3, 80);
    nav().SS->ColWidthChange(3, 3);
    nav().SS->setLeftCol(2);
    EXPECT_EQ(nav().SS_SUM->LeftCol(), 1);
    nav().SS_SUM->setLeftCol(3); // the totals grid's scroll bar still moves the grid
    EXPECT_EQ(nav().SS->LeftCol(), 3);
}

// The strip's buttons show pictures only: each is named on the accessibility bus by what it does,
// on every navigator screen, whether or not the screen gives its step buttons tooltips.
TEST_F(NavMove, EveryButtonIsNamedByWhatItDoes)
{
    GridNavInfo& n = nav();
    const std::pair<NavButton*, const char*> names[] = {
        {n.cmdSS_MOVE_TOP, "최 상위로 이동"},   {n.cmdSS_MOVE_PUP, "1 페이지 위로 이동"},
        {n.cmdSS_MOVE_1UP, "1 라인 위로 이동"}, {n.cmdSS_MOVE_1DN, "1 라인 아래로 이동"},
        {n.cmdSS_MOVE_PDN, "1 페이지 아래로 이동"}, {n.cmdSS_MOVE_END, "최 하위로 이동"},
        {n.cmdSS_MOVE_XLS, "내보내기"},         {n.cmdSS_MOVE_GRP, "그래프 보기"},
        {n.cmdSS_MOVE_FND, "찾기"},             {n.cmdSS_MOVE_REF, "새로고침"},
    };
    for (const auto& [button, name] : names) EXPECT_EQ(button->accessibleName(), QString::fromUtf8(name)) << name;
    for (NavButton* b : n.picSS_BACK->findChildren<NavButton*>())
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
    EXPECT_TRUE(n.cmdSS_MOVE_TOP->toolTip().isEmpty()) << "the step tooltips stay the screens' choice";
    sbSSNav_StepTips(n);
    EXPECT_EQ(n.cmdSS_MOVE_END->toolTip(), " 최 하위로 이동 ");
}
