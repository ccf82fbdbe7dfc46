// The reset (Insert) of a query screen puts the condition boxes back and leaves the choices the
// clerk made among the options as they were: a kind chosen for the next listing is not taken away
// by clearing the boxes beside it.
#include <gtest/gtest.h>

#include "app/screen.h"
#include "app/screen_registry.h"
#include "controls/buttons.h"
#include "demo_screens_fixture.h"

namespace {

using ResetKeeps = DemoScreensTest;

TEST_F(ResetKeeps, TheOptionTheClerkChose)
{
    const struct {
        const char* screen;
        const char* option; // an option other than the one the screen opens on
    } cases[] = {
        {"KNTQ0708_3", "OPT1"}, // the payment kind: freight in place of the knitting fee
    };
    for (const auto& c : cases) {
        const QString id = QLatin1String(c.screen);
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(shell->grant(id));
        Screen* screen = fnScreenLoad(id);
        ASSERT_NE(screen, nullptr);
        settle();
        auto* option = screen->findChild<OptionButton*>(QLatin1String(c.option));
        ASSERT_NE(option, nullptr);
        ASSERT_FALSE(option->Value()) << "the case needs an option the screen does not open on";
        option->setValue(true);
        screen->Data_Insert();
        settle();
        EXPECT_TRUE(option->Value()) << "the reset took the choice away";
        screen->close();
        settle();
    }
}

} // namespace
