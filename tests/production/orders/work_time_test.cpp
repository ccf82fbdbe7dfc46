// The one work-time rule behind CALC_WORK_TIME_ORDER, CALC_WORK_TIME_ROLL and CALC_WORK_TIME_DAY_FT.
#include "production/orders/work_time.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

// Runs the three work-time procedures on order lines and stops, reads the recomputed columns back,
// and calls the C++ functions for sharing and targets directly. A shift has 660 minutes by day and
// 780 by night; its stops are taken off, the rest is shared among its lines, and a line's targets
// follow from its share if its inputs are complete. orderRow() and stop() write the input, line()
// returns the four results joined with '|'.
class WorkTime : public ProductionTest {
public:
    // A stop is a schedule row with JOB_GUBUN 'J' that holds its shift in PO_NO1. The helper
    // returns void because ASSERT_TRUE can only leave a void function.
    void stop(const QString& machine, const QString& shift, int minutes, int serial = 1)
    {
        ASSERT_TRUE(exec(QString("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME) "
                                 "VALUES ('2026/12/14', '%1', %2, 'J', '%3', %4)")
                             .arg(machine)
                             .arg(serial)
                             .arg(shift)
                             .arg(minutes)));
    }
    QString line(const QString& machine, const QString& shift, int serial)
    {
        // The date is not in the condition, so a row with a dashed date is read too; a test must
        // keep machine, shift and serial unique across dates.
        return one(QString("SELECT WORK_TIME, THIS_COUNT, ROLL_CNT, ORDER_KG FROM MK_DAY_ORDER WHERE MACH_CODE = '%1' "
                           "AND DAY_GUBUN = '%2' AND ORD_SERL = %3")
                       .arg(machine, shift)
                       .arg(serial));
    }
};

TEST_F(WorkTime, ShiftMinutesLessStopsGiveTheTargets)
{
    struct Case {
        const char* what;
        QString shift, inputs; // TGT_RPM, CHG_RATE, UNITCOUNT, ROLL_KG, WORK_TIME
        int stopped;
        QString expected;
    };
    // In the night case 25 x 780 x 0.85 = 16575, / 1100 = 15.068, stored as 15.07, x 20 = 301.36
    // from the unrounded rolls (15.07 would give 301.4). With 800 minutes stopped out of 660 the
    // work time ends at 0, not at -140.
    const Case cases[] = {
        {"day shift", "D", "25.0, 90, 1000, 22.40, NULL", 0, "660|14850|14.85|332.64"},
        {"a 60-minute stop", "D", "25.0, 90, 1000, 22.40, 660", 60, "600|13500|13.5|302.4"},
        {"night shift", "N", "25.0, 85, 1100, 20.00, NULL", 0, "780|16575|15.07|301.36"},
        {"stopped longer than the shift", "D", "25.0, 90, 1000, 22.40, 660", 800, "0|0|0|0"},
        {"a line lacking its counter per roll keeps its targets", "D", "25.0, 90, NULL, 22.40, 660", 30, "630|1|2|3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER"));
        ASSERT_TRUE(exec("DELETE FROM MK_NEW_SCHEDULE"));
        ASSERT_TRUE(orderRow("2026/12/14", "0001", c.shift, 1, c.inputs));
        // Marker values: the line without UNITCOUNT must still show 1|2|3 afterwards, though its
        // work time drops to 660 - 30 = 630.
        ASSERT_TRUE(exec("UPDATE MK_DAY_ORDER SET THIS_COUNT = 1, ROLL_CNT = 2, ORDER_KG = 3"));
        if (c.stopped) stop("0001", c.shift, c.stopped);
        ASSERT_TRUE(exec("EXEC CALC_WORK_TIME_ORDER '2026/12/14', '0001', '" + c.shift + "'"));
        EXPECT_EQ(line("0001", c.shift, 1), c.expected);
    }
}

TEST_F(WorkTime, StoppedMinutesAreSharedByTheLinesWorkTimes)
{
    ASSERT_TRUE(orderRow("2026/12/14", "0001", "D", 1, "25.0, 90, 1000, 22.40, 300"));
    ASSERT_TRUE(orderRow("2026-12-14", "0001", "D", 2, "25.0, 90, 1000, 22.40, 360")); // an older row's date form
    ASSERT_TRUE(orderRow("2026/12/14", "0001", "N", 1, "25.0, 90, 1000, 22.40, 300"));
    stop("0001", "D", 40, 1);
    stop("0001", "D", 20, 2);
    stop("0001", "N", 100, 3);
    ASSERT_TRUE(exec("EXEC CALC_WORK_TIME_ROLL '2026/12/14', '0001', 'D'"));
    // 660 less 40 and 20 leaves 600, shared as 300 to 360: 600 x 300 / 660 = 272.7 is cut to 272,
    // and the last line takes 600 - 272 = 328, so the shares add up to 600.
    EXPECT_EQ(line("0001", "D", 1).section('|', 0, 0), "272");
    EXPECT_EQ(line("0001", "D", 2).section('|', 0, 0), "328") << "the rest goes to the highest serial";
    EXPECT_EQ(line("0001", "N", 1).section('|', 0, 0), "300") << "the other shift is not touched";

    // Lines without work times share equally.
    EXPECT_EQ(production::fnShareMinutes(600, {0, 0, 0}), (std::vector<int>{200, 200, 200}));
    EXPECT_EQ(production::fnShareMinutes(601, {0, 0}), (std::vector<int>{300, 301}));
}

TEST_F(WorkTime, DepartmentResetTouchesItsDepartmentOnly)
{
    ASSERT_TRUE(orderRow("2026/12/14", "0001", "D", 1, "25.0, 90, 1000, 22.40, 100"));
    ASSERT_TRUE(orderRow("2026/12/14", "0002", "N", 1, "25.0, 90, 1000, 22.40, 100"));
    ASSERT_TRUE(orderRow("2026/12/14", "0003", "D", 1, "25.0, 90, 1000, 22.40, 100"));
    ASSERT_TRUE(exec("EXEC CALC_WORK_TIME_DAY_FT '2026/12/14', '', '01'"));
    EXPECT_EQ(line("0001", "D", 1), "660|14850|14.85|332.64");
    EXPECT_EQ(line("0002", "N", 1).section('|', 0, 0), "780");
    EXPECT_EQ(line("0003", "D", 1).section('|', 0, 0), "100") << "department 02";
}

TEST_F(WorkTime, TheScreensTargetRoutine)
{
    const auto t = production::fnOrderTargets(25.0, 660, 90, 1000, 22.40);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->count, 14850);
    EXPECT_DOUBLE_EQ(t->rolls, 14.85);
    EXPECT_DOUBLE_EQ(t->kilograms, 332.64);
    // A zero efficiency or counter gives no result at all, so a caller must test for one before
    // reading it.
    EXPECT_FALSE(production::fnOrderTargets(25.0, 660, 0, 1000, 22.40)) << "no efficiency";
    EXPECT_FALSE(production::fnOrderTargets(25.0, 660, 90, 0, 22.40)) << "never divides by a zero counter";
    EXPECT_EQ(production::fnOrderTargets(0, 660, 90, 1000, 22.40)->count, 0) << "a zero target RPM gives zero targets";
}

TEST_F(WorkTime, AFailingRecomputationFailsItsStatement)
{
    // With the stops unreadable, the statement has to report failure and not compute as if there
    // were none.
    ASSERT_TRUE(exec("DROP TABLE MK_NEW_SCHEDULE"));
    db::DbSession s(gobjConnHolder->Connection());
    EXPECT_FALSE(s.ExecuteSql("EXEC CALC_WORK_TIME_ORDER '2026/12/14', '0001', 'D'"));
}

} // namespace
} // namespace productiontest
