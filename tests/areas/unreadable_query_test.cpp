// A query whose table cannot be read (here renamed away under the screen, as a damaged file or a
// server mid-upgrade would leave it) tells the clerk why in the standard error box and leaves the
// screen open with what it holds: a screen that vanished says nothing, and takes the typed
// conditions with it.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/messages.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "db/db_session.h"
#include "demo_screens_fixture.h"

namespace {

using UnreadableQuery = DemoScreensTest;

TEST_F(UnreadableQuery, TellsWhyAndKeepsTheScreen)
{
    const struct {
        const char* screen;
        const char* table; // the table the query reads, renamed away for the case
    } cases[] = {
        {"KNTQ0102", "TSL15"},       // a list read straight into the grid
        {"KNTQ0307", "MK_DAYMAKE"},  // one whose box came first, and then the close
        {"KNTI0222", "MK_IPGO_LOG"}, // a list read through its area's reader
        {"KNTI0003", "MK_CHANGGO"},  // the master screens' grid query
        {"KNTQ0112", "SMP_MAIN"},    // a list by procedure
        {"KNTQ0111", "MK_JSTYLE"},
    };
    for (const auto& c : cases) {
        const QString id = QLatin1String(c.screen), table = QLatin1String(c.table);
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(shell->grant(id));
        Screen* screen = fnScreenLoad(id);
        ASSERT_NE(screen, nullptr);
        settle();
        const qsizetype before = dialogs.shown().size();
        const auto rename = [&](const QString& from, const QString& to) {
            shell->session().connection()->execNative(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to).toStdString());
        };
        rename(table, table + QLatin1String("_GONE"));
        screen->Data_Query();
        settle();
        rename(table + QLatin1String("_GONE"), table);
        QStringList boxes;
        for (qsizetype i = before; i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].kind == platform::DialogKind::MessageBox)
                boxes << dialogs.shown()[i].title + QLatin1String(": ") + dialogs.shown()[i].text;
        EXPECT_EQ(boxes.size(), 1) << boxes.join(QLatin1String(" / ")).toStdString();
        if (!boxes.isEmpty()) {
            EXPECT_TRUE(boxes.first().startsWith(gsMsgTitle() + QLatin1String(": "))) << boxes.first().toStdString();
            EXPECT_GT(boxes.first().size(), gsMsgTitle().size() + 2) << "the reason is given";
        }
        if (fnScreenInstance(id) != screen) {
            ADD_FAILURE() << "the screen closed";
            continue;
        }
        screen->close();
        settle();
    }
}

} // namespace
