// The scratch list of a save: the date's keys while the save writes, its own rows removed before
// the commit, another save's rows left alone.
#include "production/schedule/schedule_count.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

TEST_F(ProductionTest, TheScratchListHoldsTheDatesKeysDuringTheSaveOnly)
{
    ASSERT_TRUE(orderRow("2026/12/14", "0001", "D", 1));
    ASSERT_TRUE(orderRow("2026-12-14", "0002", "N", 3));
    ASSERT_TRUE(orderRow("2026/12/15", "0001", "D", 1));
    ASSERT_TRUE(exec("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN) VALUES ('2026/12/14', '0003', 2, 'J')"));
    ASSERT_TRUE(exec("INSERT INTO MK_SCHEDULE_CNT (SC_DATE, MACH_CODE, NEW_SERL, SAVE_TAG) VALUES ('2026/12/14', '0009', 1, 'other')"));
    QStringList during;
    QString error;
    ASSERT_TRUE(db().BeginTrans());
    EXPECT_TRUE(production::fnWithScheduleCount(
        db(), "2026/12/14",
        [&] {
            during = rows("SELECT MACH_CODE, ISNULL(DAY_GUBUN, '-'), NEW_SERL FROM MK_SCHEDULE_CNT WHERE SAVE_TAG <> 'other' "
                          "ORDER BY MACH_CODE");
            return true;
        },
        &error))
        << error;
    ASSERT_TRUE(db().CommitTrans());
    EXPECT_EQ(during, (QStringList{"0001|D|1", "0002|N|3", "0003|-|2"}));
    EXPECT_EQ(rows("SELECT SAVE_TAG FROM MK_SCHEDULE_CNT"), QStringList{"other"}) << "only its own rows go";

    ASSERT_TRUE(db().BeginTrans());
    EXPECT_FALSE(production::fnWithScheduleCount(db(), "2026/12/14", [] { return false; }, &error));
    db().RollbackTrans();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCHEDULE_CNT"), "1") << "a failed save leaves nothing";
}

} // namespace
} // namespace productiontest
