// A navigator released before its screen closes (screens that call sbSSNav_Setup(False) in
// Data_Exit): the handlers that stay on the controls must leave the emptied record alone.
#include "nav_fixture.h"

namespace {

// Looks the control up by object name under the panel instead of through SSNav, so it still works
// after the record is emptied. The result is null if no child has both that name and type.
template <class T>
T* control(NavTestScreen& s, const char* name)
{
    return s.panel->findChild<T*>(QString::fromLatin1(name));
}

class NavResetFocus : public NavSuite, public ::testing::WithParamInterface<const char*> {};

TEST_P(NavResetFocus, ClosingMovesTheFocusOutOfTheBoxHarmlessly)
{
    // 500 rows exceed a page, without which the double-click below would not open the go panel.
    screen->fill(500);
    screen->resetOnExit = true;
    nav().SS->setTopRow(40);
    // A hidden box cannot take the focus, so the panel must be open first.
    if (QByteArray(GetParam()) == "txtSS_MOVE_GO")
        nav().txtSS_MOVE_NOW->DblClick(); // the go panel slides out
    auto* box = control<QWidget>(*screen, GetParam());
    QApplication::setActiveWindow(gfrmMain);
    box->setFocus();
    QApplication::processEvents();
    // Without the focus in the box, closing would send it no focus change and the test would prove
    // nothing.
    ASSERT_TRUE(box->hasFocus());

    screen->Unload();
    QApplication::processEvents();
    // processEvents() does not deliver deferred deletes, so they are sent here before the pointer
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
}

INSTANTIATE_TEST_SUITE_P(Boxes, NavResetFocus, ::testing::Values("txtSS_MOVE_NOW", "txtSS_MOVE_MAX", "txtSS_MOVE_GO"));

using NavReset = NavSuite;

TEST_F(NavReset, EveryHandlerOfAReleasedNavigatorDoesNothing)
{
    screen->fill(500);
    sbSSNav_Reset(nav());
    NavTestScreen& s = *screen;
    auto* ss = control<fpSpread>(s, "SS");
    auto* sum = control<fpSpread>(s, "SS_SUM");
    auto* bar = control<NavScrollBar>(s, "sclSS_MOVE");
    auto* now = control<DblClickTextBox>(s, "txtSS_MOVE_NOW");
    auto* go = control<cFloat>(s, "txtSS_MOVE_GO");
    // Drops the runs recorded by the load and by fill(), so that the last check sees only later
    // ones.
    s.columnInits.clear();

    ss->setTopRow(100);
    for (fpSpread* grid : {ss, sum})
        grid->setColWidth(3, 80); // room to scroll sideways
    ss->setLeftCol(2);
    ss->ColWidthChange(1, 1);
    sum->setLeftCol(3);
    // Shows that the totals grid really scrolled; otherwise the next check would pass for no
    // reason.
    ASSERT_EQ(sum->LeftCol(), 3);
    EXPECT_EQ(ss->LeftCol(), 2); // the totals grid no longer moves the grid
    bar->setValue(5000);
    bar->Scroll();
    for (const char* name : {"txtSS_MOVE_NOW", "txtSS_MOVE_MAX"}) {
        auto* box = control<DblClickTextBox>(s, name);
        box->GotFocus();
        box->LostFocus();
    }
    now->DblClick();
    go->setText("321");
    int enter = vbKeyReturn;
    go->KeyDown(enter, 0);
    go->LostFocus();
    for (const char* name : {"cmdSS_MOVE_TOP", "cmdSS_MOVE_PDN", "cmdSS_MOVE_END"}) {
        auto* b = control<NavButton>(s, name);
        // The handlers are called directly, so they run whether or not the buttons are enabled.
        b->MouseDown(vbLeftButton, 0, 0, 0);
        b->MouseUp(vbLeftButton, 0, 0, 0);
    }
    for (const char* name : {"cmdSS_MOVE_GRP", "cmdSS_MOVE_REF"})
        control<NavButton>(s, name)->MouseDown(vbRightButton, 0, 0, 0);
    for (const char* name : {"cmdSS_MOVE_XLS", "cmdSS_MOVE_FND", "cmdSS_MOVE_GRP", "cmdSS_MOVE_REF"})
        control<NavButton>(s, name)->Click();

    // Still the row set at the start: the bar at 5000, the 321 in the go-to box and the step
    // buttons moved nothing.
    EXPECT_EQ(ss->TopRow(), 100);
    EXPECT_FALSE(gfrmMain->timSS_MOVE->isActive());
    EXPECT_TRUE(s.columnInits.isEmpty()); // the width button ran no column set-up
}

} // namespace
