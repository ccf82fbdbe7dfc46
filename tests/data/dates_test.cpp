// The date helpers on date texts.
#include <gtest/gtest.h>

#include "qstring_print.h"

#include "data/dates.h"

namespace {

// Feeds date texts to the helper functions and compares the text or verdict they return, with no
// database or fixture behind them. The cases sit where such code tends to break: month lengths,
// leap years, wrong lengths and days that do not exist. Helpers that return text answer unusable
// input with an empty string. The two validity checks differ, since fnIsValidDay takes dots as
// separators while fnIsStrictDate accepts slashes alone.
TEST(DateHelpers, MonthEnds)
{
    // The separator of the answer belongs to the function, not to the input: this one answers with
    // dots and fnMonthEndDate with slashes. A day in the input is ignored.
    EXPECT_EQ(fnMonthLastDay("2024/02"), "2024.02.29");
    EXPECT_EQ(fnMonthLastDay("2024/02/10"), "2024.02.29");
    EXPECT_EQ(fnMonthLastDay("2023.12.01"), "2023.12.31");
    EXPECT_EQ(fnMonthEndDate("2023.02"), "2023/02/28");
    EXPECT_EQ(fnMonthEndDate("2024/04/15"), "2024/04/30");
    EXPECT_EQ(fnMonthEndDate("2024/13"), "") << "no such month";
    EXPECT_EQ(fnMonthLastDay("abcd/ef"), "");
}

TEST(DateHelpers, ValidDays)
{
    struct Case {
        const char* date;
        bool valid;
    };
    // 2000 divides by 400 and is a leap year; 1900 divides by 100 but not by 400 and is not.
    const Case cases[] = {{"2024/02/29", true}, {"2023/02/29", false}, {"2000/02/29", true}, {"1900/02/29", false},
                          {"2024/02/30", false}, {"2024/04/30", true}, {"2024/04/31", false}, {"2024/12/31", true},
                          {"2024/13/01", false}, {"2024/01/00", false}, {"2024/01/1a", false}, {"2024.06.15", true}};
    for (const Case& c : cases)
        EXPECT_EQ(fnIsValidDay(c.date), c.valid) << c.date;
}

TEST(DateHelpers, WeekdayNames)
{
    EXPECT_EQ(fnWeekdayName("2024/05/19"), "일요일");
    EXPECT_EQ(fnWeekdayName("2024/05/20"), "월요일");
    EXPECT_EQ(fnWeekdayName("2024/05/25"), "토요일");
    EXPECT_EQ(fnWeekdayName(" 2024/05/25 "), "토요일") << "blanks around do not count";
    for (const char* bad : {"2024/5/25", "2024/05/251", "2024/05/00", "2023/02/29"})
        EXPECT_EQ(fnWeekdayName(bad), "") << bad;
}

TEST(DateHelpers, DateArithmeticRewritesTheCallersDate)
{
    QString date = "2024/05/31";
    // Three months before May 31 would be February 31, so the day is cut to the month's last, the
    // 29th. The caller's own string is rewritten too, to the starting date with dashes and not to
    // the result.
    EXPECT_EQ(fnDateAddText("m", -3, date), "2024/02/29");
    EXPECT_EQ(date, "2024-05-31");
    date = "2024/12/30";
    EXPECT_EQ(fnDateAddText("d", 3, date), "2025/01/02");
    date = "2024/02/29";
    // The same cut applies to years: 2025 has no February 29.
    EXPECT_EQ(fnDateAddText("yyyy", 1, date), "2025/02/28");
    date = "2024/02/30";
    EXPECT_EQ(fnDateAddText("d", 1, date), "") << "no such day";
}

} // namespace

TEST(StrictDate, OnlyRealDaysInTheStoredShape)
{
    // 1899/12/31 is a real day in the right shape and still fails, so the check also has a lower
    // bound on the year. Blanks at the ends are not forgiven.
    const struct {
        const char* text;
        bool date;
    } cases[] = {{"2026/02/28", true},  {"2028/02/29", true},   {"2026/02/29", false}, {"2026/02/30", false},
                 {"2026/13/45", false}, {"2026/13/01", false},  {"0000/00/00", false}, {"1899/12/31", false},
                 {"2026-03-01", false}, {"2026/3/1", false},    {" 2026/03/01", false}, {"2026/03/01x", false},
                 {"2026/00/10", false}, {"2026/12/31", true},   {"", false}};
    for (const auto& c : cases) EXPECT_EQ(data::fnIsStrictDate(QString::fromUtf8(c.text)), c.date) << c.text;
}
