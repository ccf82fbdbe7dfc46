// The entry screens that fill a new document's date with today (at load and on Insert) take the database's today, not the
// workstation's: a workstation whose clock is a month off (on a server database) would otherwise
// offer a date the date window refuses, or date a movement in another month than the closing.
#include <gtest/gtest.h>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/date_box.h"
#include "data/database_clock.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

TEST(NewDocumentToday, DateBoxesFilledWithTheDatabasesToday)
{
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    ShellHarness shell;
    struct MonthAhead {
        MonthAhead() { platform::Clock::shiftDays(35); }
        ~MonthAhead() { platform::Clock::shiftDays(0); }
    } workstationClock;
    const struct {
        const char* screen;
        const char* box;
    } cases[] = {
        {"KNTI0214_1", "txtChg_Date"}, {"KNTI0214", "datNOW_DATE"}, {"KNTI0216", "datNOW_DATE"},
        {"KNTI0211", "DATOUT_DATE"},   {"KNTI0208", "DATBANSONG_DATE"},
    };
    for (const auto& c : cases) {
        const QString id = QLatin1String(c.screen);
        SCOPED_TRACE(id.toStdString());
        if (!fnScreenInstance(id)) {
            ASSERT_TRUE(shell.grant(id));
        }
        Screen* screen = fnScreenInstance(id) ? fnScreenInstance(id) : fnScreenLoad(id);
        ASSERT_TRUE(screen);
        screen->Data_Insert(); // a new document, as the clerk's Insert begins one
        auto* box = screen->findChild<dDate*>(QLatin1String(c.box));
        ASSERT_TRUE(box);
        // read after the screen: a test run across midnight sees the day the screen saw or the next
        const QString today = data::fnDatabaseTodayText();
        EXPECT_TRUE(box->Text() == today || box->Text() == data::fnDatabaseToday().addDays(-1).toString(QStringLiteral("yyyy/MM/dd")))
            << box->Text().toStdString() << " " << today.toStdString();
    }
}

} // namespace
