// The procedure KNTI0115: which lines it lists, their quantities, machines and plan.
#include "db/connection.h"
#include "db/db_session.h"
#include "production/calendar/calendar_store.h"
#include "production/status/load_plan.h"
#include "production/status/status_fixture.h"

namespace productiontest {
namespace {

// Checks the load plan on two levels: the day by day arithmetic of fnPlanFigures alone, without a
// database, and then the lines the procedure returns for the fixture's worksheet and pre-order.
// Those lines come back as text joined by "|", and the tests pick columns out of them by position,
// so a column added or moved in the procedure shifts the indexes used here. Tests that need other
// data insert it before they ask for the plan.
QString fields(const QString& row, std::initializer_list<int> which)
{
    const QStringList f = row.split('|');
    QStringList out;
    // Going through double drops trailing zeros, so "30.00" and "30" compare equal. Text that is
    // no number becomes 0, and a position past the end becomes "?", which no expected list
    // contains.
    for (int i : which) out << (i < f.size() ? QString::number(f[i].toDouble(), 'g', 10) : QStringLiteral("?"));
    return out.join(',');
}

// The figures are seven days, their total, then seven further weeks. With 500 left at 30 a day the
// first week takes 210, the next 210 and the one after it the last 80.
TEST(LoadPlanFigures, TheRemainingRunsOutDayByDay)
{
    const QDate base(2026, 12, 14);
    const auto none = [](const QDate&) { return false; };
    // The day two after the base shows up as the second figure, so the plan starts on the day
    // after the base date. The day off takes 0 and the rest moves back one day: 30, 0, 30, 30, 10.
    const auto second = [&](const QDate& d) { return d == base.addDays(2); };
    const struct {
        double remaining, perDay;
        std::function<bool(const QDate&)> off;
        production::PlanFigures expected;
    } cases[] = {
        {100, 30, none, {30, 30, 30, 10, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0}},
        {100, 30, second, {30, 0, 30, 30, 10, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0}},
        {500, 30, none, {30, 30, 30, 30, 30, 30, 30, 210, 210, 80, 0, 0, 0, 0, 0}},
        {100, 0, none, {}},
        {0, 30, none, {}},
        {-5, 30, none, {}},
        // Fractions that a running double subtraction would leave as 0.14999999999998 and the like.
        {1845.15, 200.1, none, {200.1, 200.1, 200.1, 200.1, 200.1, 200.1, 200.1, 1400.7, 444.45, 0, 0, 0, 0, 0, 0}},
        {0.3, 0.1, none, {0.1, 0.1, 0.1, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Nothing remaining, a negative remainder or no daily output all give empty figures; a rate of
    // 0 must not lead to a division or an endless run.
    for (const auto& c : cases)
        EXPECT_EQ(production::fnPlanFigures(c.remaining, c.perDay, base, c.off), c.expected) << c.remaining << " at " << c.perDay;
}

TEST_F(StatusTest, ListsTheOpenWorksheetAndTheOpenPreOrder)
{
    const QStringList r = plan("0002", "C1", "", "30", "0");
    // Ends the test when a line is missing, since r[0] and r[1] are indexed below without a
    // further check.
    ASSERT_EQ(r.size(), 2) << r.join('\n').toStdString();
    const QStringList first = r[0].split('|');
    ASSERT_EQ(first.size(), 41);
    EXPECT_EQ(first[5], "1");
    EXPECT_EQ(first[7], "나이키");
    EXPECT_EQ(first[9], "ST-P1");
    EXPECT_EQ(first[10], "2027/01/20");
    // inch, needle count, machines, held; ordered, knitted, remaining; a day, machines, minutes
    EXPECT_EQ(fields(r[0], {0, 2, 3, 4}), "30,28,2,12");
    // 300 ordered less 200 knitted leaves 100, which the plan figures below spread as 30, 30, 30
    // and 10.
    EXPECT_EQ(fields(r[0], {12, 13, 14}), "300,200,100");
    EXPECT_EQ(fields(r[0], {19, 20, 21}), "30,1,600");
    EXPECT_EQ(fields(r[0], {26, 27, 28, 29, 30, 31, 32, 33, 34}), "30,30,30,10,0,0,0,100,0");
    EXPECT_EQ(first[22], "T1");
    // Column 5 tells the two kinds apart, 1 for the worksheet and 2 for the pre-order. The
    // pre-order has its full 500 remaining but a daily quantity of 0.
    EXPECT_EQ(fields(r[1], {5, 12, 13, 14, 19}), "2,500,0,500,0");
    EXPECT_EQ(r[1].split('|')[9], "PRE-1");
}

TEST_F(StatusTest, ConditionsNarrowTheLines)
{
    // An empty text or a "0" leaves that condition open, so the second case, with all five open,
    // still lists both lines. The cases that expect 0 change one value to one that matches
    // nothing.
    const struct {
        const char *com, *type, *buyer, *inch, *needle;
        int lines;
    } cases[] = {
        {"", "C1", "", "30", "0", 2},   {"", "", "", "0", "0", 2},       {"0002", "C1", "B1", "30", "28", 2},
        {"0002", "C2", "", "30", "0", 0}, {"0002", "C1", "", "28", "0", 0}, {"0002", "C1", "", "30", "32", 0},
        {"0002", "C1", "B9", "30", "0", 0}, {"0003", "C1", "", "30", "0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plan(c.com, c.type, c.buyer, c.inch, c.needle).size(), c.lines)
            << c.com << "/" << c.type << "/" << c.buyer << "/" << c.inch << "/" << c.needle;
    // Before the round was received nothing of it is listed; a closed round never is.
    EXPECT_EQ(plan("0002", "C1", "", "30", "0", "2026/11/30").size(), 0);
}

// A worksheet of several rounds: only the open rounds received by the date count, its delivery
// the earliest of them; its rolls count under an order line stored with either date form.
TEST_F(StatusTest, OnlyTheOpenRoundsOfAWorksheetCount)
{
    // Added to the fixture's own round of 300. Rounds 3 and 4 deliver earlier than the open ones,
    // so counting either by mistake would change the delivery date as well as the quantity.
    const struct {
        int step;
        const char *received, *delivery, *status;
        int kg;
    } rounds[] = {
        {2, "2026/12/05", "2027/01/05", "N", 100}, // open: counts, and delivers first
        {3, "2026/12/05", "2026/12/20", "Y", 70},  // closed
        {4, "2026/12/20", "2026/12/22", "N", 40},  // received after the date
    };
    // A round is stored in two tables tied by STEP: the dates and status in one, the allocated
    // weight in the other.
    for (const auto& r : rounds) {
        exec(QString("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, STATUS)"
                     " VALUES ('P1', '0002', 1, %1, '%2', '%3', '%4')").arg(r.step).arg(r.received, r.delivery, r.status));
        exec(QString("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG)"
                     " VALUES ('P1', '0002', 1, 1, %1, '0001', %2)").arg(r.step).arg(r.kg));
    }
    // The line is dated with dashes and its roll with slashes, so the two do not match until the
    // upgrade below has run.
    exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO)"
         " VALUES ('2026-12-11', '0002', 'N', 1, '0002', 'P1', 1, 1)");
    exec("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, WEIGHT, REAL_KG)"
         " VALUES ('2026/12/11', '0002', 1, 'N', 'K00226121101', 25.5, 25.5)");
    upgradeFromDashedDates(); // the order line of an older writer
    const QStringList r = plan("", "C1", "", "30", "0");
    ASSERT_EQ(r.size(), 2) << r.join('\n').toStdString();
    EXPECT_EQ(r[0].split('|')[10], "2027/01/05");
    // Ordered 300 + 100 = 400, knitted 200 + 25.5 = 225.5, remaining 174.5.
    EXPECT_EQ(fields(r[0], {12, 13, 14}), "400,225.5,174.5");
}

TEST_F(StatusTest, ACalendarDayOffTakesNothing)
{
    production::CalendarYear cal{2026, {}};
    // All days of the year are first set as working days, so weekends count too and 16 December is
    // the one day off.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= QDate(2026, m, 1).daysInMonth(); ++d) cal.set(QDate(2026, m, d), false);
    cal.set(QDate(2026, 12, 16), true);
    QString error;
    // The save is enclosed in a transaction opened and committed here, before the plan is read.
    ASSERT_TRUE(db().BeginTrans());
    ASSERT_TRUE(production::fnSaveCalendarYear(db(), cal, "TESTER", {}, &error)) << error;
    ASSERT_TRUE(db().CommitTrans());
    const QStringList r = plan("0002", "C1", "", "30", "0");
    ASSERT_FALSE(r.isEmpty());
    // 16 December is the second figure and takes 0. The total stays 100 because the last 10 moves
    // to the fifth day.
    EXPECT_EQ(fields(r[0], {26, 27, 28, 29, 30, 31, 32, 33}), "30,0,30,30,10,0,0,100");
}

TEST_F(StatusTest, ABaseDateThatIsNoDateIsRefused)
{
    // 30 February does not exist even in the leap year 2024, 2024-02-01 is a real day in the wrong
    // form, and the last is empty.
    for (const char* date : {"2024/02/30", "2024-02-01", ""}) {
        // A new session for each date, so an error text left by one cannot satisfy the check of
        // the next.
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_FALSE(s.OpenResult(QString("EXEC KNTI0115 '%1', '', 'C1', '', 30, 0, 'TESTER'").arg(date))) << date;
        EXPECT_TRUE(s.ErrorText().contains(production::kBaseDateMessage)) << s.ErrorText().toStdString();
    }
}

TEST_F(StatusTest, TheLatestSnapshotGivesLoopLengthAndNote)
{
    // The three snapshots share all their codes and differ in date, loop length and note, so the
    // date alone decides which one is used.
    exec("INSERT INTO MK_ORD_STATUS (STD_DATE, INCH, CHIM_CNT, ORD_GUBN, COM_CODE, STYLE_NO, TG_CODE1, TG_CODE, TF_CODE,"
         " TFS_CODE, YARN_GUBUN, LL, NOTE) VALUES ('2026/12/07', 30, 28, '1', '0002', 'ST-P1', 'C1', 'T1', '01', '', 'CM30', '2.8', 'old')");
    exec("INSERT INTO MK_ORD_STATUS (STD_DATE, INCH, CHIM_CNT, ORD_GUBN, COM_CODE, STYLE_NO, TG_CODE1, TG_CODE, TF_CODE,"
         " TFS_CODE, YARN_GUBUN, LL, NOTE) VALUES ('2026/12/13', 30, 28, '1', '0002', 'ST-P1', 'C1', 'T1', '01', '', 'CM30', '2.9', 'it''s new')");
    exec("INSERT INTO MK_ORD_STATUS (STD_DATE, INCH, CHIM_CNT, ORD_GUBN, COM_CODE, STYLE_NO, TG_CODE1, TG_CODE, TF_CODE,"
         " TFS_CODE, YARN_GUBUN, LL, NOTE) VALUES ('2026/12/15', 30, 28, '1', '0002', 'ST-P1', 'C1', 'T1', '01', '', 'CM30', '3.0', 'later')");
    const QStringList r = plan("0002", "C1", "", "30", "0");
    ASSERT_FALSE(r.isEmpty());
    // The snapshot of 13 December wins over the older one, and the one of 15 December is passed
    // over although it is the newest, because it lies after the plan's date. The doubled quote in
    // the SQL is stored as a single one.
    EXPECT_EQ(r[0].split('|')[17], "2.9");
    EXPECT_EQ(r[0].split('|')[18], "it's new");
}

} // namespace
} // namespace productiontest
