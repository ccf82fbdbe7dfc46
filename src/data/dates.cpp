/*
 * Reads dates by character position and derives month ends, weekday names and shifted dates from
 * them. Most parts pass through number, whose -1 for unreadable text leads to an invalid QDate,
 * and the functions that return text turn that into an empty string.
 */
#include "data/dates.h"

namespace {

int number(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // toInt tolerates blanks around the digits, so the trimmed comparison turns " 5" into -1 as
    // well.
    return ok && !text.isEmpty() && text.trimmed() == text ? n : -1;
}

QDate monthStart(const QString& text)
{
    const int year = number(text.left(4)), month = number(text.mid(5, 2));
    return year >= 0 ? QDate(year, month, 1) : QDate();
}

QString lastDayOf(const QDate& first, const QString& format)
{
    // 2024/02 starts at 2024-02-01, moves to 2024-03-01 and steps back to 2024-02-29, so leap
    // years need no case.
    return first.isValid() ? first.addMonths(1).addDays(-1).toString(format) : QString();
}

} // namespace

namespace data {

QDate fnReadDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() < 10)
        return {};
    // Separators are not looked at, which lets fnDateAddText pass its hyphenated text.
    const int year = number(t.left(4)), month = number(t.mid(5, 2)), day = number(t.right(2));
    return year >= 0 && month >= 0 && day >= 0 ? QDate(year, month, day) : QDate();
}

bool fnIsStrictDate(const QString& text)
{
    if (text.size() != 10 || text[4] != QLatin1Char('/') || text[7] != QLatin1Char('/'))
        return false;
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    const QDate d(text.left(4).toInt(), text.mid(5, 2).toInt(), text.right(2).toInt());
    return d.isValid() && d.year() >= 1900;
}

QString fnDateText(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }

} // namespace data

QString fnMonthLastDay(const QString& dateOrMonth)
{
    return lastDayOf(monthStart(dateOrMonth), QStringLiteral("yyyy.MM.dd"));
}

QString fnMonthEndDate(const QString& monthOrDate)
{
    return lastDayOf(monthStart(QString(monthOrDate.left(7)).replace(QLatin1Char('.'), QLatin1Char('/'))),
                     QStringLiteral("yyyy/MM/dd"));
}

bool fnIsValidDay(const QString& date)
{
    const int month = number(date.mid(5, 2)), day = number(date.right(2)), year = number(date.left(4));
    if (month < 1 || month > 12 || day < 1 || date.right(2).size() != 2)
        return false;
    // A year that cannot be read counts as a common year, so February 29 is refused.
    if (month == 2)
        return day <= (year >= 0 && QDate::isLeapYear(year) ? 29 : 28);
    // Outside February the length does not depend on the year; 2001 only carries the month.
    return day <= QDate(2001, month, 1).daysInMonth();
}

QString fnWeekdayName(const QString& date)
{
    if (date.trimmed().size() != 10 || !fnIsValidDay(date.trimmed()))
        return {};
    static const char* names[] = {"월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"};
    const QDate d = data::fnReadDate(date);
    return d.isValid() ? QString::fromUtf8(names[d.dayOfWeek() - 1]) : QString();
}

QString fnDateAddText(const QString& interval, int number, QString& date)
{
    // The caller's text is rewritten with hyphens even when the result is empty; the returned text
    // has slashes.
    date = date.left(4) + QLatin1Char('-') + date.mid(5, 2) + QLatin1Char('-') + date.right(2);
    const QDate d = data::fnReadDate(date);
    if (!d.isValid())
        return {};
    const QString unit = interval.toLower();
    QDate shifted;
    if (unit == QLatin1String("d") || unit == QLatin1String("y") || unit == QLatin1String("w"))
        shifted = d.addDays(number);
    else if (unit == QLatin1String("ww"))
        shifted = d.addDays(qint64(number) * 7);
    else if (unit == QLatin1String("m"))
        shifted = d.addMonths(number);
    else if (unit == QLatin1String("q"))
        shifted = d.addMonths(number * 3);
    else if (unit == QLatin1String("yyyy"))
        shifted = d.addYears(number);
    // An unknown unit leaves shifted null and gives an empty text. addMonths clamps the day:
    // 2024/01/31 plus one month is 2024/02/29.
    return shifted.isValid() ? data::fnDateText(shifted) : QString();
}
