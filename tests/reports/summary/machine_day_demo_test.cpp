// The machines' day on the demo's last day: a working mill, most machines running, some stopped by
// their line's state, some by a stoppage of the work schedule, some without work.
#include <gtest/gtest.h>

#include <map>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/shell_harness.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

TEST(MachineDayDemo, TheLastDayShowsAWorkingMill)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    platform::ScopedScriptedDialogs dialogs;
    ShellHarness shell(kDemoUser);
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(shell.session(), &error)) << error.toStdString();
    db::DbSession& s = shell.session();
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));

    ASSERT_TRUE(s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_MACHINE WHERE USE_YN = 'Y'")));
    const int inUse = s.GData(0).toInt();
    s.MClose();
    ASSERT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ08_MACHINE_DAY ") + fnSqlStr(today) + QStringLiteral(", '', '', '1', ''")))
        << s.ErrorText().toStdString();
    int run = -1, why = -1;
    for (int f = 0; f < s.FieldCount(); ++f) {
        if (s.FieldName(f).compare(QLatin1String("RUN_YN"), Qt::CaseInsensitive) == 0) run = f;
        if (s.FieldName(f).compare(QLatin1String("STOP_REASON"), Qt::CaseInsensitive) == 0) why = f;
    }
    ASSERT_TRUE(run >= 0 && why >= 0);
    // running / stopped by the line's state / by a stoppage of the day / without work
    std::map<QString, int> kinds;
    int rows = 0;
    for (; !s.EOF(); s.MoveNext(), ++rows) {
        const QString reason = s.GData(why).trimmed();
        if (s.GData(run).trimmed() == QLatin1String("Y")) ++kinds["running"];
        else if (reason == QStringLiteral("정지") || reason == QStringLiteral("수리중")) ++kinds["state"];
        else if (reason == QStringLiteral("작업없음")) ++kinds["idle"];
        else ++kinds["stoppage"];
    }
    s.MClose();
    EXPECT_EQ(rows, inUse) << "a line per machine in use";
    EXPECT_GT(kinds["running"], inUse / 2) << "most machines run";
    for (const char* kind : {"state", "stoppage", "idle"}) EXPECT_GE(kinds[kind], 5) << kind;
}

} // namespace
