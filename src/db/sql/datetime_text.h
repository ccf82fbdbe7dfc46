#pragma once
// Date and time values as this system stores them: text, "YYYY-MM-DD HH:MM:SS.mmm" for a
// point in time and "YYYY/MM/DD" for most plain dates. Parsing, the styles of CONVERT and the
// calendar arithmetic of DATEADD / DATEDIFF / DATEPART.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace db::sql {

struct DateTime {
    int year = 1900, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

enum class DatePartKind { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond };
std::optional<DatePartKind> datePartKind(std::string_view canonical);

// "YYYY-MM-DD", "YYYY/MM/DD", "YYYY.MM.DD" or (when `compact`) "YYYYMMDD", optionally followed
// by " " or "T" and "HH:MM[:SS[.fff]]"; surrounding blanks allowed. The empty text is
// 1900-01-01, as in the source database.
std::optional<DateTime> parseDateTime(std::string_view text, bool compact = true);

// Days since 1900-01-01 (the source database's day 0), and back.
std::int64_t dayNumber(int year, int month, int day);
DateTime fromDayNumber(std::int64_t days, std::int64_t millisecondOfDay = 0);
// A number as a date: YYYYMMDD when it reads as one, else days since 1900-01-01 with a fraction.
std::optional<DateTime> dateTimeFromNumber(double value);

std::string canonicalText(const DateTime& t);            // YYYY-MM-DD HH:MM:SS.mmm
std::optional<std::string> formatStyle(const DateTime& t, int style); // nullopt: unknown style
bool isDateStyle(int style);

DateTime addToDate(const DateTime& t, DatePartKind part, std::int64_t n);
std::int64_t dateDiff(const DateTime& a, const DateTime& b, DatePartKind part);
std::int64_t datePart(const DateTime& t, DatePartKind part);

} // namespace db::sql
