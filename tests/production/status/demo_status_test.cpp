// The demo's weekly load plan snapshots, on the status fixture.
#include "db/db_session.h"
#include "platform/clock.h"
#include "production/status/demo_status.h"
#include "production/status/status_fixture.h"

namespace productiontest {
namespace {

// Every seventh day of the year up to 2026/12/13: the type with machines held (C1, 30 inches)
// stores a snapshot of the default customer on the days its plan has lines (from the round's
// receipt on 12/01); the type without machines held (C2) stores none.
TEST_F(StatusTest, TheDemoSavesAWeeklySnapshotPerMachineType)
{
    platform::Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    QString error;
    ASSERT_TRUE(production::fnDemoStatusSnapshots(db(), "TESTER", &error)) << error;
    platform::Clock::reset();
    EXPECT_EQ(rows("SELECT STD_DATE, TG_CODE1, INCH, COM_CODE, COUNT(*), SUM(ORD_KG) FROM MK_ORD_STATUS"
                   " GROUP BY STD_DATE, TG_CODE1, INCH, COM_CODE ORDER BY STD_DATE"),
              QStringList({"2026/12/06|C1|30|0002|2|800", "2026/12/13|C1|30|0002|2|800"}));
    EXPECT_EQ(rows("SELECT STYLE_NO, MAKE_TOT, DAY1, WEEK1 FROM MK_ORD_STATUS WHERE STD_DATE = '2026/12/13' ORDER BY ORD_GUBN"),
              QStringList({"ST-P1|200|0|0", "PRE-1|0|0|0"}));
}

} // namespace
} // namespace productiontest
