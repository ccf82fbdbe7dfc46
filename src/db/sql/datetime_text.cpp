/*
 * Turns date text and numbers into calendar fields and back, on a day count in which 1900-01-01 is
 * 0. Units of fixed length are added through one signed count of milliseconds (totalMs, then
 * fromTotalMs), while months and years are added on the fields, because their length varies.
 * Parsing checks the ranges of what it reads; formatting and arithmetic take the fields as valid
 * and do not check them again. No state is kept between calls.
 */
#include "db/sql/datetime_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace db::sql {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// The order of the tests matters: daysInMonth indexes its table by month, so the month is checked
// before the day's upper bound.
bool validDate(int y, int m, int d) { return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m); }

// Rounds down where C++ division rounds toward zero: floorDiv(-1, 7) is -1, while -1 / 7 is 0.
// Dates before 1900 have negative day numbers and depend on this.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads exactly `n` digits.
bool digits(std::string_view s, std::size_t& i, int n, int& out)
{
    // i and out are written only after all n digits have been read, so a failed call leaves both
    // as they were.
    if (i + n > s.size()) return false;
    int v = 0;
    for (int k = 0; k < n; ++k) {
        char c = s[i + k];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    i += n;
    out = v;
    return true;
}

// One or two digits.
bool shortNumber(std::string_view s, std::size_t& i, int& out)
{
    if (!digits(s, i, 1, out)) return false;
    int next = 0;
    // A third digit is left unread, and the caller's check of the next character then refuses the
    // text.
    if (i < s.size() && s[i] >= '0' && s[i] <= '9' && digits(s, i, 1, next)) out = out * 10 + next;
    return true;
}

std::int64_t totalMs(const DateTime& t)
{
    return dayNumber(t.year, t.month, t.day) * kMsPerDay +
           ((t.hour * 60 + t.minute) * 60 + t.second) * std::int64_t{1000} + t.millisecond;
}

// Rounding down keeps the time of day from going negative: -1 ms becomes day -1 with 86'399'999
// ms, which is 1899-12-31 23:59:59.999.
DateTime fromTotalMs(std::int64_t ms) { return fromDayNumber(floorDiv(ms, kMsPerDay), ms - floorDiv(ms, kMsPerDay) * kMsPerDay); }

DateTime addMonths(DateTime t, std::int64_t n)
{
    // The month goes in zero-based so that division by 12 splits the sum again. 2024-01 plus one
    // month is 24288 + 0 + 1 = 24289, giving year 2024, remainder 1, so February.
    std::int64_t m = t.year * std::int64_t{12} + (t.month - 1) + n;
    t.year = static_cast<int>(floorDiv(m, 12));
    t.month = static_cast<int>(m - floorDiv(m, 12) * 12) + 1;
    // January 31 plus one month lands on the last day of February. A year outside 1 to 9999 is
    // returned with its day untouched.
    if (t.year >= 1 && t.year <= 9999) t.day = std::min(t.day, daysInMonth(t.year, t.month));
    return t;
}

// Sunday = 0 ... Saturday = 6 (1900-01-01 was a Monday).
int weekdayIndex(std::int64_t days) { return static_cast<int>(days + 1 - floorDiv(days + 1, 7) * 7); }

} // namespace

// The match is exact and case-sensitive: abbreviations and lower case give nullopt, so names must
// be made canonical beforehand.
std::optional<DatePartKind> datePartKind(std::string_view c)
{
    using K = DatePartKind;
    if (c == "YEAR") return K::Year;
    if (c == "QUARTER") return K::Quarter;
    if (c == "MONTH") return K::Month;
    if (c == "DAYOFYEAR") return K::DayOfYear;
    if (c == "DAY") return K::Day;
    if (c == "WEEK") return K::Week;
    if (c == "WEEKDAY") return K::Weekday;
    if (c == "HOUR") return K::Hour;
    if (c == "MINUTE") return K::Minute;
    if (c == "SECOND") return K::Second;
    if (c == "MILLISECOND") return K::Millisecond;
    return std::nullopt;
}

// Counts in years that begin on March 1, so a leap day is the last day of its year and does not
// shift the months after it.
std::int64_t dayNumber(int year, int month, int day)
{
    // Days from civil (proleptic Gregorian), shifted so that 1900-01-01 is 0.
    std::int64_t y = year - (month <= 2);
    std::int64_t era = floorDiv(y, 400);
    std::int64_t yoe = y - era * 400;
    // March counts as month 0 and January as month 10. For January 1 this gives (153 * 10 + 2) / 5
    // = 306, the days from March 1.
    std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1900-01-01, era is 4 and doe is 109513, so 584388 + 109513 - 719468 + 25567 is 0. The
    // constants must stay equal to those in fromDayNumber.
    return era * 146097 + doe - 719468 + 25567;
}

// The inverse of dayNumber. msOfDay must lie within one day, since a larger value would give an
// hour above 23 instead of moving the date.
DateTime fromDayNumber(std::int64_t days, std::int64_t msOfDay)
{
    std::int64_t z = days - 25567 + 719468;
    std::int64_t era = floorDiv(z, 146097);
    std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. On the last day of an era,
    // doe 146096, they give 145999 / 365 = 399; without the last term it would be year 400.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March, so 10 and 11 are January and February, which belong to the next
    // calendar year; the line below adds that year.
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(msOfDay / 3'600'000);
    t.minute = static_cast<int>(msOfDay / 60'000 % 60);
    t.second = static_cast<int>(msOfDay / 1000 % 60);
    t.millisecond = static_cast<int>(msOfDay % 1000);
    return t;
}

std::optional<DateTime> dateTimeFromNumber(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    // 20240315 reads as 2024-03-15. An eight-digit number that is no valid date, such as 20241399,
    // falls through to the day count and is refused there as too large.
    if (value == std::floor(value) && value >= 10000101 && value <= 99991231) {
        auto v = static_cast<std::int64_t>(value);
        int y = static_cast<int>(v / 10000), m = static_cast<int>(v / 100 % 100), d = static_cast<int>(v % 100);
        if (validDate(y, m, d)) return DateTime{y, m, d};
    }
    // Beyond year 9999 in days (2958463), so never a valid date.
    if (std::fabs(value) > 2958463) return std::nullopt;
    // Rounding down leaves a fraction of 0 or more for negative values too: -0.25 is day -1 plus
    // 0.75, or 1899-12-31 18:00.
    double whole = std::floor(value);
    // The product can round up to a full day; being added to the total, it then carries into the
    // next midnight.
    auto ms = static_cast<std::int64_t>(std::llround((value - whole) * kMsPerDay));
    DateTime t = fromTotalMs(static_cast<std::int64_t>(whole) * kMsPerDay + ms);
    // The limit above works on the magnitude, so it still admits day counts before year 1, which
    // are dropped here.
    if (t.year < 1 || t.year > 9999) return std::nullopt;
    return t;
}

std::optional<DateTime> parseDateTime(std::string_view s, bool compact)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    DateTime t;
    // Text of blanks alone also ends here, because the trimming came first.
    if (s.empty()) return t;
    std::size_t i = 0;
    if (!digits(s, i, 4, t.year)) return std::nullopt;
    if (i < s.size() && (s[i] == '-' || s[i] == '/' || s[i] == '.')) {
        char sep = s[i++];
        // The second separator must equal the first: 2024-1-5 is read, 2024-1/5 is refused.
        if (!shortNumber(s, i, t.month) || i >= s.size() || s[i] != sep) return std::nullopt;
        ++i;
        if (!shortNumber(s, i, t.day)) return std::nullopt;
    } else {
        if (!compact || !digits(s, i, 2, t.month) || !digits(s, i, 2, t.day)) return std::nullopt;
    }
    // Done before any time is read, so that a date alone can return on the next line with the time
    // left at midnight.
    if (!validDate(t.year, t.month, t.day)) return std::nullopt;
    if (i == s.size()) return t;
    if (s[i] != ' ' && s[i] != 'T') return std::nullopt;
    while (i < s.size() && (s[i] == ' ' || s[i] == 'T')) ++i;
    // A time needs at least hour and minute. The hour may have one digit, as in 7:05, but minutes
    // and seconds need two.
    if (!shortNumber(s, i, t.hour) || i >= s.size() || s[i] != ':') return std::nullopt;
    ++i;
    if (!digits(s, i, 2, t.minute)) return std::nullopt;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (!digits(s, i, 2, t.second)) return std::nullopt;
        if (i < s.size() && s[i] == '.') {
            ++i;
            // Fractions: the first three digits are milliseconds.
            int scale = 100, n = 0;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
                // Weights run 100, 10, 1 and then 0, so .5 is 500 ms and .1239 is cut to 123
                // rather than rounded.
                if (scale > 0) t.millisecond += (s[i] - '0') * scale;
                scale /= 10;
                ++i;
                ++n;
            }
            if (n == 0) return std::nullopt;
        }
    }
    // Anything left over, such as a zone suffix, refuses the whole text.
    if (i != s.size() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

// Zero-padded with the largest unit first, so for years 1 to 9999 these texts sort in time order.
std::string canonicalText(const DateTime& t)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond);
    return buf;
}

// The list must match the cases of formatStyle; a style added to one has to be added to the other.
bool isDateStyle(int style)
{
    switch (style) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 8: case 10: case 11: case 12: case 14: case 20: case 21:
    case 23: case 25: case 100: case 101: case 102: case 103: case 104: case 105: case 108: case 110: case 111:
    case 112: case 114: case 120: case 121: case 126: case 127: return true;
    default: return false;
    }
}

std::optional<std::string> formatStyle(const DateTime& t, int style)
{
    char buf[48];
    // Most styles below 100 print yy, and the same style plus 100 prints the full year: 24 in
    // style 1, 2024 in style 101.
    int y = t.year, yy = t.year % 100, m = t.month, d = t.day;
    switch (style) {
    case 0:
    case 100: {
        static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        // Hours 0 and 12 both print as 12, and 13 as 1, so 2024-03-05 13:07 becomes "Mar  5 2024
        // 1:07PM".
        int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
        std::snprintf(buf, sizeof buf, "%s %2d %04d %2d:%02d%s", months[m - 1], d, y, h12, t.minute, t.hour < 12 ? "AM" : "PM");
        break;
    }
    case 1: std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", m, d, yy); break;
    case 101: std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", m, d, y); break;
    case 2: std::snprintf(buf, sizeof buf, "%02d.%02d.%02d", yy, m, d); break;
    case 102: std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", y, m, d); break;
    case 3: std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", d, m, yy); break;
    case 103: std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y); break;
    case 4: std::snprintf(buf, sizeof buf, "%02d.%02d.%02d", d, m, yy); break;
    case 104: std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d, m, y); break;
    case 5: std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", d, m, yy); break;
    case 105: std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d, m, y); break;
    case 8:
    case 108: std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second); break;
    case 10: std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", m, d, yy); break;
    case 110: std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", m, d, y); break;
    case 11: std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", yy, m, d); break;
    case 111: std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, m, d); break;
    case 12: std::snprintf(buf, sizeof buf, "%02d%02d%02d", yy, m, d); break;
    case 112: std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, d); break;
    case 14:
    case 114: std::snprintf(buf, sizeof buf, "%02d:%02d:%02d:%03d", t.hour, t.minute, t.second, t.millisecond); break;
    case 20:
    case 120: std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, t.hour, t.minute, t.second); break;
    case 21:
    case 25:
    case 121: return canonicalText(t);
    case 23: std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d); break;
    case 126:
    case 127:
        // The fraction is left out when it is zero.
        if (t.millisecond)
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", y, m, d, t.hour, t.minute, t.second, t.millisecond);
        else
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, t.hour, t.minute, t.second);
        break;
    default: return std::nullopt;
    }
    return std::string(buf);
}

DateTime addToDate(const DateTime& t, DatePartKind part, std::int64_t n)
{
    using K = DatePartKind;
    switch (part) {
    // Years and quarters go through months to share the clamping of the day: 2024-02-29 plus one
    // year is 2025-02-28.
    case K::Year: return addMonths(t, n * 12);
    case K::Quarter: return addMonths(t, n * 3);
    case K::Month: return addMonths(t, n);
    case K::DayOfYear:
    case K::Day:
    // These three parts all mean whole days here; they differ only in datePart.
    case K::Weekday: return fromTotalMs(totalMs(t) + n * kMsPerDay);
    case K::Week: return fromTotalMs(totalMs(t) + n * 7 * kMsPerDay);
    case K::Hour: return fromTotalMs(totalMs(t) + n * 3'600'000);
    case K::Minute: return fromTotalMs(totalMs(t) + n * 60'000);
    case K::Second: return fromTotalMs(totalMs(t) + n * 1000);
    case K::Millisecond: return fromTotalMs(totalMs(t) + n);
    }
    return t;
}

// The number of part boundaries crossed from a to b, as the source database counts them.
std::int64_t dateDiff(const DateTime& a, const DateTime& b, DatePartKind part)
{
    using K = DatePartKind;
    std::int64_t da = dayNumber(a.year, a.month, a.day), db = dayNumber(b.year, b.month, b.day);
    switch (part) {
    // Smaller fields are ignored, so 2023-12-31 to 2024-01-01 counts as one year although it is
    // one day.
    case K::Year: return b.year - a.year;
    case K::Quarter: return (b.year * 4 + (b.month - 1) / 3) - (a.year * 4 + (a.month - 1) / 3);
    case K::Month: return (b.year * 12 + b.month) - (a.year * 12 + a.month);
    case K::DayOfYear:
    case K::Day:
    case K::Weekday: return db - da;
    // Day 0 is a Monday, so adding 1 puts Sundays on multiples of 7: Saturday, day 5, gives 6 / 7
    // = 0 and Sunday, day 6, gives 1.
    case K::Week: return floorDiv(db + 1, 7) - floorDiv(da + 1, 7); // weeks begin on Sunday
    case K::Hour: return (db * 24 + b.hour) - (da * 24 + a.hour);
    case K::Minute: return ((db * 24 + b.hour) * 60 + b.minute) - ((da * 24 + a.hour) * 60 + a.minute);
    // Each side is cut to whole seconds before subtracting, so 10.999 to 11.000 is one second.
    case K::Second: return floorDiv(totalMs(b), 1000) - floorDiv(totalMs(a), 1000);
    case K::Millisecond: return totalMs(b) - totalMs(a);
    }
    return 0;
}

std::int64_t datePart(const DateTime& t, DatePartKind part)
{
    using K = DatePartKind;
    std::int64_t days = dayNumber(t.year, t.month, t.day);
    std::int64_t jan1 = dayNumber(t.year, 1, 1);
    switch (part) {
    case K::Year: return t.year;
    case K::Quarter: return (t.month - 1) / 3 + 1;
    case K::Month: return t.month;
    case K::DayOfYear: return days - jan1 + 1;
    case K::Day: return t.day;
    // Week 1 starts on January 1 and a new week on each Sunday. In 2024, which began on a Monday,
    // January 6 gives (5 + 1) / 7 + 1 = 1 and January 7 gives 2.
    case K::Week: return (days - jan1 + weekdayIndex(jan1)) / 7 + 1;
    case K::Weekday: return weekdayIndex(days) + 1;
    case K::Hour: return t.hour;
    case K::Minute: return t.minute;
    case K::Second: return t.second;
    case K::Millisecond: return t.millisecond;
    }
    return 0;
}

} // namespace db::sql
