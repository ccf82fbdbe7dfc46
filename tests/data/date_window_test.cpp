// The entry date window around the server's date, its working-day widening from the factory
// calendar, the exemptions, and the month closing check.
#include "data_fixture.h"

#include "data/date_window.h"

namespace {

using platform::ID_NO;
using platform::ID_YES;

// Pins the server's clock and seeds the factory calendar, then calls the window check with a date,
// a limit ahead, a limit back and an action word. Verdicts come from the return value, while the
// wording comes from the message boxes the fixture records, read through lastBox() or counted
// through boxes(). SetUp has to finish first, because the working-day widening reads the TPD16
// rows it inserts. Tests that need another server day set the clock again, and those about
// unreadable data drop a table once their normal cases are done. The working-day span and month
// closing functions are also called directly.
class DateWindow : public datatest::DataTest {
public:
    void SetUp() override
    {
        DataTest::SetUp();
        // The server's day is Friday 2024/05/17; the weekend is off.
        platform::Clock::set(QDateTime(QDate(2024, 5, 17), QTime(10, 0)));
        // The calendar holds 2024/05/01 to 2024/06/30 and nothing after. The test that runs off
        // its end depends on that: with July rows added, the limit would find a working day to
        // reach.
        for (QDate d(2024, 5, 1); d <= QDate(2024, 6, 30); d = d.addDays(1)) {
            // Qt counts Monday as 1 and Sunday as 7, so 2024/05/18 gives 6 and is stored as off
            // with '1'.
            const bool off = d.dayOfWeek() >= 6;
            // A fatal failure here keeps the test body from running, so no test goes on with half
            // a calendar.
            ASSERT_TRUE(exec(QString("INSERT INTO TPD16 (JAKUP_DATE, HUIL_GU) VALUES ('%1', '%2')")
                                 .arg(d.toString("yyyy/MM/dd"), off ? "1" : "0")));
        }
    }
    // With no box shown this gives an empty string, so a comparison fails plainly instead of
    // calling last() on an empty list. The text is title, bar, message, and trailing blanks count
    // in the comparison.
    QString lastBox() const { return boxes().isEmpty() ? QString() : boxes().last(); }
};

TEST_F(DateWindow, OnlyTheServersDayPassesWithoutLimits)
{
    EXPECT_TRUE(fnCheckDateWindow("2024/05/17", 0, 0, "저장"));
    EXPECT_FALSE(fnCheckDateWindow("2024/05/16", 0, 0, "삭제"));
    EXPECT_EQ(lastBox(), "날자 오류|과거 데이터는 삭제할 수 없습니다.     ");
    // The action word goes in with blanks around it, yet the expected message joins it without
    // them.
    EXPECT_FALSE(fnCheckDateWindow("2024/05/18", 0, 0, " 저장 "));
    EXPECT_EQ(lastBox(), "날자 오류|미래 데이터는 저장할 수 없습니다.     ");
    const int shown = boxes().size();
    EXPECT_FALSE(fnCheckDateWindow("2024/05/18", 0, 0, "저장", 1));
    EXPECT_EQ(boxes().size(), shown) << "quiet: no message";
}

TEST_F(DateWindow, LimitsReachOnToAWorkingDay)
{
    // One day ahead of a Friday is Saturday, off: the limit reaches on to Monday.
    EXPECT_TRUE(fnCheckDateWindow("2024/05/20", 1, 0, "저장"));
    // Saturday 05/18 widens to Monday 05/20 and no further, so Tuesday is the first day refused.
    EXPECT_FALSE(fnCheckDateWindow("2024/05/21", 1, 0, "저장"));
    EXPECT_TRUE(fnCheckDateWindow("2024/05/16", 0, 1, "저장"));
    // One day back is Thursday 05/16, a working day, so this side is not widened and Wednesday
    // falls outside.
    EXPECT_FALSE(fnCheckDateWindow("2024/05/15", 0, 1, "저장"));

    platform::Clock::set(QDateTime(QDate(2024, 5, 20), QTime(9, 0))); // a Monday
    EXPECT_TRUE(fnCheckDateWindow("2024/05/17", 0, 1, "저장")) << "one day back from Monday reaches Friday";
    EXPECT_TRUE(fnCheckDateWindow("2024/05/24", 7, 1, "저장"));
    // Seven days ahead of Monday 05/20 is Monday 05/27, itself a working day, so the limit stays
    // there and 05/28 is one day past it.
    EXPECT_FALSE(fnCheckDateWindow("2024/05/28", 7, 1, "저장"));
}

TEST_F(DateWindow, NoWorkingDayBeyondTheCalendarShrinksThatSide)
{
    // Five days ahead of Friday 06/28 is 07/03, past the calendar's end, and 06/29 and 06/30 are a
    // weekend. The side ahead finds no working day and shrinks, so even Monday 07/01 is refused
    // while the server's own day still passes.
    platform::Clock::set(QDateTime(QDate(2024, 6, 28), QTime(9, 0)));
    EXPECT_TRUE(fnCheckDateWindow("2024/06/28", 5, 0, "저장"));
    EXPECT_FALSE(fnCheckDateWindow("2024/07/01", 5, 0, "저장"));
    EXPECT_EQ(lastBox(), "날자 오류|미래 데이터는 저장할 수 없습니다.     ");
}

TEST_F(DateWindow, ExemptionsAndWildDates)
{
    platform::Settings::setOverride("system/superuser", "tester");
    EXPECT_TRUE(fnCheckDateWindow("2034/05/17", 0, 0, "저장")) << "the superuser, compared in capitals";
    // This date is one character short and would be refused for another user, so the exemption is
    // decided before the length is checked.
    EXPECT_TRUE(fnCheckDateWindow("2034/5/17", 0, 0, "저장"));
    EXPECT_TRUE(boxes().isEmpty());
    // The refusals below need the user held again, so the override has to go first.
    platform::Settings::clearOverrides();

    EXPECT_FALSE(fnCheckDateWindow("2020/05/17", 0, 0, "저장"));
    EXPECT_EQ(lastBox(), "날자 오류|과거 데이터는 저장할 수 없습니다.     ") << "four years away: no question";
    dialogs.answerMessage(ID_NO, "5년이상");
    // 2019 is five years from 2024, which brings up the question. After No the question itself is
    // still the last box: the day check was not reached.
    EXPECT_FALSE(fnCheckDateWindow("2019/05/17", 0, 0, "저장"));
    EXPECT_EQ(lastBox(), "날자 확인|입력된 날자의 년도가 5년이상 차이가 납니다.     \r\n계속 하시겠습니까?     ");
    dialogs.answerMessage(ID_YES);
    EXPECT_FALSE(fnCheckDateWindow("2019/05/17", 0, 0, "저장")) << "Yes goes on to the day check";
    EXPECT_EQ(lastBox(), "날자 오류|과거 데이터는 저장할 수 없습니다.     ");
    // A date a century back ends with the words for a wrong date, not with those for past data.
    EXPECT_FALSE(fnCheckDateWindow("1924/05/17", 0, 0, "저장"));
    EXPECT_EQ(lastBox(), "날자 오류|날자 입력이 잘못되었습니다.     ");
}

// An administrator lists the users the window does not hold; a list that cannot be read lets
// nobody through.
TEST_F(DateWindow, UsersListedAsExemptPassAndAFailedListHoldsEveryone)
{
    // The refusal before any row is inserted shows that the later pass comes from the listing
    // alone.
    EXPECT_FALSE(fnCheckDateWindow("2024/04/17", 0, 0, "저장"));
    ASSERT_TRUE(exec("INSERT INTO TCF_DATE_EXEMPT (EMP_CODE, NOTE) VALUES ('tester', '결산 정리')"));
    EXPECT_TRUE(fnCheckDateWindow("2024/04/17", 0, 0, "저장")) << "listed, compared without case";
    ASSERT_TRUE(exec("DELETE FROM TCF_DATE_EXEMPT"));
    // The table is not empty here but names somebody else, so a row exempts just the user it
    // names.
    ASSERT_TRUE(exec("INSERT INTO TCF_DATE_EXEMPT (EMP_CODE) VALUES ('OTHER')"));
    EXPECT_FALSE(fnCheckDateWindow("2024/04/17", 0, 0, "저장"));

    ASSERT_TRUE(exec("DROP TABLE TCF_DATE_EXEMPT"));
    const int shown = boxes().size();
    EXPECT_FALSE(fnCheckDateWindow("2024/05/17", 0, 0, "저장")) << "even today's date: the check could not run";
    EXPECT_EQ(boxes().size(), shown + 1);
    // the window's words, and the reason under them: a busy database is no fault of the date
    EXPECT_TRUE(lastBox().startsWith("날자 오류|서버의 날자를 획득하지 못하였습니다.     \n")) << lastBox();
    // The reason comes from the database, so the test asks that something stands after the first
    // line break without fixing its words.
    EXPECT_FALSE(lastBox().section('\n', 1).trimmed().isEmpty()) << lastBox();
}

// A server date that cannot be read as a day is the server's fault, not the clerk's: he is told
// the server's date could not be had, with what it gave under it.
TEST_F(DateWindow, AServerDateThatIsNoDayIsToldAsTheServers)
{
    // The registry is shared by the whole process. The destructor puts the real procedures back
    // even when an ASSERT leaves the test early; otherwise later tests would get the false server
    // date.
    struct Restore {
        ~Restore() { data::registerSharedProcedures(db::Registry::instance()); }
    } restore;
    // The first answer has the right shape but names no real day, and the second names a day in
    // another shape. Both have to be refused.
    for (const char* answer : {"2024/02/30", "17.05.2024"}) {
        db::Registry::instance().addProcedure("GET_SERVER_DATE", [answer](db::ProcedureContext& ctx) {
            db::ResultSet rs({"SERVER_DATE", "EXEMPT"});
            rs.appendRow({db::Value(std::string(answer)), db::Value(std::string("0"))});
            ctx.addResult(std::move(rs));
        });
        const int shown = boxes().size();
        EXPECT_FALSE(fnCheckDateWindow("2024/05/17", 0, 0, "저장")) << answer;
        ASSERT_EQ(boxes().size(), shown + 1) << answer;
        EXPECT_EQ(lastBox(), QString("날자 오류|서버의 날자를 획득하지 못하였습니다.     \n") + answer);
    }
}

TEST_F(DateWindow, BadArgumentsAreRefused)
{
    const int shown = boxes().size();
    // These are 9, 11, 0 and 16 characters long, against the 10 of yyyy/MM/dd.
    for (const char* date : {"2024/5/17", "2024/05/177", "", "2024/05/17 10:00"})
        EXPECT_FALSE(fnCheckDateWindow(date, 0, 0, "저장")) << date;
    EXPECT_EQ(boxes().size(), shown) << "a date of another length is refused without a message";

    EXPECT_FALSE(fnCheckDateWindow("2024/05/17", -1, 0, "저장"));
    EXPECT_EQ(lastBox(), "날자 오류|해당 자료의 날자를 기준으로 날자계산을 할 수 없습니다.     ");
    // Every negative limit on either side is told, whatever its size.
    const struct { int ahead, back; } negatives[] = {{-2, 0}, {0, -2}, {-30, 0}, {0, -1}, {3, -2}};
    for (const auto& n : negatives) {
        // The same message is expected each round, so the count is taken anew; otherwise the box
        // of an earlier round could satisfy the comparison.
        const int before = boxes().size();
        EXPECT_FALSE(fnCheckDateWindow("2024/05/17", n.ahead, n.back, "저장")) << n.ahead << "," << n.back;
        ASSERT_EQ(boxes().size(), before + 1) << n.ahead << "," << n.back;
        EXPECT_EQ(lastBox(), "날자 오류|해당 자료의 날자를 기준으로 날자계산을 할 수 없습니다.     ");
    }
    // Ten characters pass the length check, so this reaches the calendar check and, unlike a wrong
    // length, is told in a box.
    EXPECT_FALSE(fnCheckDateWindow("2024/02/30", 0, 0, "저장"));
    EXPECT_EQ(lastBox(), "날자 오류|날자 입력이 잘못되었습니다.     ");
}

TEST_F(DateWindow, WorkDaySpanRewritesTheLimit)
{
    QString limit = "2024.05.18";
    // Direction 1 looks ahead. Saturday 05/18 is off, the next working day is Monday 05/20, and
    // from 05/17 that is 3 days. The caller's limit changes from dots to slashes but keeps its
    // day.
    EXPECT_EQ(fnWorkDaySpan(1, "2024/05/17", limit), 3);
    EXPECT_EQ(limit, "2024/05/18");
    limit = "2024/05/19";
    // Direction 2 looks back: Sunday 05/19 falls back to Friday 05/17, 4 days before 05/21.
    EXPECT_EQ(fnWorkDaySpan(2, "2024/05/21", limit), 4) << "back to Friday";
}

TEST_F(DateWindow, MonthClosingPerCustomer)
{
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/04', '0001', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/04', '0002', NULL)"));
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/04', '0004', 'y ')"));
    EXPECT_TRUE(fnIsMonthClosed("0001", "2024/04/30"));
    EXPECT_FALSE(fnIsMonthClosed("0001", "2024/05/01"));
    EXPECT_FALSE(fnIsMonthClosed("0002", "2024/04/15")) << "a null flag is open";
    EXPECT_FALSE(fnIsMonthClosed("0003", "2024/04/15")) << "no row is open";
    EXPECT_TRUE(fnIsMonthClosed("0004", "2024/04/15")) << "a lock typed in lower case, padded with a blank, closes too";
    // A failed read counts as closed, as the dropped table below shows, so false here also proves
    // that the statement with the quote in it ran.
    EXPECT_FALSE(fnIsMonthClosed("0'1", "2024/04/15")) << "a quote reaches SQL as a literal";
    ASSERT_TRUE(exec("DROP TABLE MK_MAGAM_JUNG"));
    // Customer 0003 was open above for the same date, so the failed read alone turns the answer.
    // The drop has to come last because it spoils later reads.
    EXPECT_TRUE(fnIsMonthClosed("0003", "2024/04/15")) << "a month whose closing cannot be read is not taken as open";
}

// The working days that cannot be read: their reason is told, not the window's word blaming the date.
TEST_F(DateWindow, WorkDaysThatCannotBeReadAreToldByTheirReason)
{
    ASSERT_TRUE(exec("DROP TABLE TPD16"));
    QString limit = "2024/05/18";
    const int shown = boxes().size();
    EXPECT_EQ(fnWorkDaySpan(1, "2024/05/17", limit), kWorkDaysUnread);
    ASSERT_EQ(boxes().size(), shown + 1);
    // Both sides ask for working days, yet the first failure ends the check, so one box appears
    // and not two.
    EXPECT_FALSE(fnCheckDateWindow("2024/05/16", 3, 3, "저장"));
    ASSERT_EQ(boxes().size(), shown + 2) << "one box, the reason's";
    EXPECT_NE(lastBox(), "날자 오류|해당 자료의 날자를 기준으로 날자계산을 할 수 없습니다.     ");
}

} // namespace
