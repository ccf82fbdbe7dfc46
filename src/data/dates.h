#pragma once
// Date texts as the screens keep them: "YYYY/MM/DD" (any separators), months "YYYY/MM" or
// "YYYY.MM". The year is read from characters 1-4, the month from 6-7, the day from the last two.
// A text that is no real date gives an empty result.
#include <QDate>
#include <QString>

// The last day of the month as "yyyy.mm.dd".
QString fnMonthLastDay(const QString& dateOrMonth);
// The last day of the month as "yyyy/mm/dd".
QString fnMonthEndDate(const QString& monthOrDate);
// True when the day exists in its month; 29 February only in leap years.
bool fnIsValidDay(const QString& date);
// "일요일" ... "토요일" for a valid date of exactly ten characters, else "".
QString fnWeekdayName(const QString& date);
// The date shifted by `number` intervals ("d" days, "m" months, "ww" weeks, "q" quarters,
// "yyyy" years) as "yyyy/mm/dd". Rewrites the caller's `date` as "yyyy-mm-dd" first.
QString fnDateAddText(const QString& interval, int number, QString& date);

namespace data {
// True for a stored date: exactly "YYYY/MM/DD" of a day that exists (29 February in leap years
// only), year 1900 or later. Every writer checks its dates with it: 2026/02/30, 2026/13/45 and
// 0000/00/00 are no dates.
bool fnIsStrictDate(const QString& text);
// The date a text stands for (year 1-4, month 6-7, day from the last two characters); invalid when none.
QDate fnReadDate(const QString& text);
QString fnDateText(const QDate& date); // "yyyy/MM/dd"
} // namespace data
