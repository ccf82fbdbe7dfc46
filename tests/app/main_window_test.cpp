// The main window: company header, clock, navigator repeat timer, window arrangement and the end.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLocale>
#include <functional>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/company_info.h"
#include "app/shell/main_window.h"
#include "app/shell_harness.h"
#include "app/shell_test_screen.h"
#include "app/shell/status_bar.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellLog().clear();
        platform::Settings::setOverride("system/superuser", "ADMIN");
    }
    void TearDown() override
    {
        platform::Settings::clearOverrides();
        platform::Clock::reset();
        // The end asks the application to leave its event loop; with none running here the
        // request stays with the thread and would end the next test's first modal loop (a real
        // message box) at once. A loop of the application's own that ends clears it.
        if (gfrmMain && gfrmMain->isEnded()) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell{"ADMIN"};
};

TEST_F(MainWindowTest, CompanyHeaderFromTheLastRow)
{
    sbCompanyInfo_Load();
    EXPECT_EQ(gsSaupNo, "");
    EXPECT_EQ(gsSName, "");

    ASSERT_TRUE(shell.exec("INSERT INTO TCF03 VALUES ('111-11-11111', N'첫 회사', N'첫', '1', '2', 'a@b')"));
    ASSERT_TRUE(shell.exec("INSERT INTO TCF03 (SAUP_NO, SAUP_NAME, TEL_NO) VALUES (' 222-22-22222 ', N'베트남 해솔섬유', '028-123')"));
    sbCompanyInfo_Load();
    EXPECT_EQ(gsSaupNo, "222-22-22222");
    EXPECT_EQ(gsSaupName, "베트남 해솔섬유");
    EXPECT_EQ(gsSName, "해솔섬유") << "a missing short name";
    EXPECT_EQ(gsTelNo, "028-123");
    EXPECT_EQ(gsFaxNo, "");
    EXPECT_EQ(gsMail, "");

    ASSERT_TRUE(shell.exec("DROP TABLE TCF03"));
    sbCompanyInfo_Load();
    EXPECT_EQ(gsSaupName, "") << "an unreadable header leaves the values empty";
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MainWindowTest, ClockShowsTwelveHoursAndTheDesignator)
{
    const QLocale locale = QLocale::system();
    const struct {
        QDateTime at;
        QString text;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 5), QTime(14, 7, 3)), "2026/03/05  02:07:03  " + locale.pmText()},
        {QDateTime(QDate(2026, 12, 31), QTime(0, 15, 0)), "2026/12/31  12:15:00  " + locale.amText()},
        {QDateTime(QDate(2027, 1, 1), QTime(12, 0, 59)), "2027/01/01  12:00:59  " + locale.pmText()},
        {QDateTime(QDate(2027, 1, 1), QTime(9, 30, 0)), "2027/01/01  09:30:00  " + locale.amText()},
    };
    for (const auto& c : cases) {
        platform::Clock::set(c.at);
        gfrmMain->Timer1_Timer();
        EXPECT_EQ(gfrmMain->StsBar->PanelText(5), c.text);
    }
    EXPECT_TRUE(gfrmMain->Timer1->isActive());
    EXPECT_EQ(gfrmMain->Timer1->interval(), 500);
}

TEST_F(MainWindowTest, RepeatTimerStepsTheScreenInFront)
{
    EXPECT_FALSE(gfrmMain->timSS_MOVE->isActive());
    EXPECT_EQ(gfrmMain->timSS_MOVE->interval(), 450);
    gfrmMain->timSS_MOVE_Timer();
    EXPECT_EQ(gfrmMain->timSS_MOVE->interval(), 60);
    EXPECT_TRUE(shellLog().isEmpty()) << "no screen open";

    ScopedTestScreen screen("KNTQ0213");
    screen.open();
    // The real clock: a step of the screen at each tick, however many the machine's pace allowed.
    QSignalSpy ticks(gfrmMain->timSS_MOVE, &QTimer::timeout);
    gfrmMain->timSS_MOVE->setInterval(450);
    gfrmMain->timSS_MOVE->start();
    EXPECT_TRUE(shellLog().filter("sbSS_MOVE_AUTO").isEmpty()) << "no step before the first tick";
    // A bound for a hang only: three ticks take some 0.6 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 30000));
    gfrmMain->timSS_MOVE->stop();
    EXPECT_EQ(shellLog().filter("sbSS_MOVE_AUTO").size(), ticks.count()) << "one step of the screen in front a tick";
    EXPECT_EQ(gfrmMain->timSS_MOVE->interval(), 60) << "after the first tick, the short one";
}

TEST_F(MainWindowTest, ArrangingTheChildWindows)
{
    ScopedTestScreen a("KNTI9901"), b("KNTI9902");
    QMdiSubWindow* first = a.open()->subWindow();
    QMdiSubWindow* second = b.open()->subWindow();
    gfrmMain->resize(1000, 700);
    gfrmMain->show();
    const QRect area = gfrmMain->mdiArea->viewport()->rect();

    gfrmMain->MnuWinSub_Click(0);
    EXPECT_EQ(first->geometry().width(), area.width());
    EXPECT_EQ(second->geometry().width(), area.width());
    EXPECT_NE(first->geometry().top(), second->geometry().top()) << "one above the other";

    gfrmMain->MnuWinSub_Click(1);
    EXPECT_EQ(first->geometry().height(), area.height());
    EXPECT_NE(first->geometry().left(), second->geometry().left()) << "side by side";

    gfrmMain->MnuWinSub_Click(2);
    EXPECT_NE(first->geometry().topLeft(), second->geometry().topLeft());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, ClosingTheMainWindowClosesTheScreenInFrontAndEnds)
{
    ScopedTestScreen screen("KNTI9901");
    screen.open();
    gfrmMain->close();
    EXPECT_TRUE(gfrmMain->isEnded());
    EXPECT_TRUE(shellLog().contains("KNTI9901:Form_Unload"));
    EXPECT_EQ(screen.instance(), nullptr);
}

// While a screen's modal box waits for its answer, neither the menu's end nor the close box (both
// reachable through the accessibility bus) closes the screen or ends the program: the code that
// asked would resume in a screen gone. Once the box is answered, the end goes on as ever.
TEST_F(MainWindowTest, NoEndWhileABoxWaitsForItsAnswer)
{
    const struct {
        const char* way;
        std::function<void()> end;
    } cases[] = {
        {"menu", [] { gfrmMain->MnuEnd_Click(); }},
        {"close box", [] { gfrmMain->close(); }},
    };
    for (const auto& c : cases) {
        ScopedTestScreen screen("KNTI9901");
        screen.open();
        QDialog box;
        bool endedWhileOpen = true, screenWhileOpen = false;
        QTimer::singleShot(0, &box, [&] {
            c.end();
            endedWhileOpen = gfrmMain->isEnded();
            screenWhileOpen = screen.instance() != nullptr;
            box.accept();
        });
        box.exec();
        EXPECT_FALSE(endedWhileOpen) << c.way;
        EXPECT_TRUE(screenWhileOpen) << c.way;
        EXPECT_NE(screen.instance(), nullptr) << c.way << ": the screen that asked is still there";
        if (screen.instance()) screen.instance()->Unload();
    }
    gfrmMain->MnuEnd_Click();
    EXPECT_TRUE(gfrmMain->isEnded()) << "with no box open";
}

// A screen closed while a box waits for its answer would leave the code that asked resuming on a
// screen gone; every way of closing it waits for the answer, and works again once it is given.
TEST_F(MainWindowTest, NoScreenClosesWhileABoxWaitsForItsAnswer)
{
    const struct {
        const char* way;
        std::function<void(Screen&)> close;
    } cases[] = {
        {"its exit", [](Screen& s) { s.Data_Exit(); }},
        {"unload", [](Screen& s) { s.Unload(); }},
        {"window close box", [](Screen& s) { s.subWindow()->close(); }},
        {"close", [](Screen& s) { s.close(); }},
    };
    for (const auto& c : cases) {
        ScopedTestScreen screen("KNTI9901");
        ASSERT_NE(screen.open(), nullptr);
        ASSERT_NE(screen.instance()->subWindow(), nullptr);
        QDialog box;
        bool closedWhileOpen = true;
        QTimer::singleShot(0, &box, [&] {
            c.close(*screen.instance());
            closedWhileOpen = !screen.instance() || !screen.instance()->isLoaded();
            box.accept();
        });
        box.exec();
        EXPECT_FALSE(closedWhileOpen) << c.way;
        ASSERT_NE(screen.instance(), nullptr) << c.way;
        c.close(*screen.instance());
        EXPECT_TRUE(!screen.instance() || !screen.instance()->isLoaded()) << c.way << ": closes with no box open";
    }
}

TEST_F(MainWindowTest, EndWithNoScreenOpen)
{
    gfrmMain->MnuEnd_Click();
    EXPECT_TRUE(gfrmMain->isEnded());
    EXPECT_FALSE(gfrmMain->isVisible());
}

} // namespace
