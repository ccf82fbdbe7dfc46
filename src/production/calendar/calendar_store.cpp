/*
 * Builds a year's day-off flags in memory and moves them to and from TPD16, one row per day.
 * Reading and the demo calendar both start from the Sunday preset and then set single days over
 * it. A save checks the year, deletes its rows and inserts every day again, so it relies on the
 * caller's transaction to bring the old rows back when an insert fails.
 */
#include "production/calendar/calendar_store.h"

#include "db/db_session.h"

namespace production {

CalendarYear fnSundayPreset(int year)
{
    CalendarYear c;
    c.year = year;
    // A new CalendarYear holds zero bytes, not the character '0'; the fill also covers cells
    // without a date, such as 30 February.
    for (auto& month : c.flags) month.fill('0');
    for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) c.set(d, d.dayOfWeek() == Qt::Sunday);
    return c;
}

bool fnReadCalendarYear(db::DbSession& db, int year, CalendarYear* calendar, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT JAKUP_DATE, HUIL_GU FROM TPD16 WHERE JAKUP_DATE >= ? AND JAKUP_DATE <= ? "
                                      "ORDER BY JAKUP_DATE"),
                       {QStringLiteral("%1/01/01").arg(year).toStdString(), QStringLiteral("%1/12/31").arg(year).toStdString()})) {
        if (error) *error = db.ErrorText();
        return false;
    }
    // With no rows, both `calendar` and `error` stay untouched, so an unset `error` tells an empty
    // year from a failed read.
    if (db.EOF()) return false;
    *calendar = fnSundayPreset(year);
    for (; !db.EOF(); db.MoveNext()) {
        const QDate d = QDate::fromString(db.GData(0).trimmed(), QStringLiteral("yyyy/MM/dd"));
        // A day without a row keeps its preset, so a missing Sunday stays off. Any value but "0",
        // even a blank one, reads as a day off.
        if (d.isValid() && d.year() == year) calendar->set(d, db.GData(1).trimmed() != QLatin1String("0"));
    }
    db.MClose();
    return true;
}

bool fnDeleteCalendarYear(db::DbSession& db, int year, QString* error)
{
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM TPD16 WHERE JAKUP_DATE >= ? AND JAKUP_DATE <= ?"),
                       {QStringLiteral("%1/01/01").arg(year).toStdString(), QStringLiteral("%1/12/31").arg(year).toStdString()})) {
        if (error) *error = db.ErrorText();
        return false;
    }
    return true;
}

std::vector<data::ImageQuery> fnCalendarYearImage(int year)
{
    // With the user and insert time included, the image can differ even when another save wrote
    // the same flags.
    return {{QStringLiteral("SELECT JAKUP_DATE, HUIL_GU, INS_SCODE, INS_DATE FROM TPD16 WHERE JAKUP_DATE >= ? AND JAKUP_DATE <= ? "
                            "ORDER BY JAKUP_DATE"),
             {QStringLiteral("%1/01/01").arg(year).toStdString(), QStringLiteral("%1/12/31").arg(year).toStdString()}}};
}

bool fnSaveCalendarYear(db::DbSession& db, const CalendarYear& calendar, const QString& user,
                        const std::function<void(const QString&)>& progress, QString* error)
{
    // Checked before the delete, so a refused year, such as the default 0, loses no rows.
    if (calendar.year < 1000 || calendar.year > 9999) {
        if (error) *error = QStringLiteral("작업년도를 정확히 입력해 주세요");
        return false;
    }
    if (!fnDeleteCalendarYear(db, calendar.year, error)) return false;
    const std::string who = user.trimmed().left(8).toStdString();
    for (QDate d(calendar.year, 1, 1); d.year() == calendar.year; d = d.addDays(1)) {
        const QString date = d.toString(QStringLiteral("yyyy/MM/dd"));
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO TPD16 (JAKUP_DATE, HUIL_GU, INS_SCODE, INS_DATE) VALUES (?, ?, ?, GETDATE())"),
                           {date.toStdString(), std::string(1, calendar.holiday(d) ? '1' : '0'), who})) {
            if (error) *error = date + QStringLiteral(": ") + db.ErrorText();
            // The progress frame, left standing after a failure, names the day the save stopped at.
            if (progress) progress(date);
            return false;
        }
        if (progress) progress(date);
    }
    return true;
}

CalendarYear fnDemoCalendar(int year)
{
    // The first day of the lunar year.
    static const struct {
        int year, month, day;
    } kTet[] = {{2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1}, {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17},
                {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13}, {2030, 2, 3}, {2031, 1, 23}, {2032, 2, 11}, {2033, 1, 31}};
    CalendarYear c = fnSundayPreset(year);
    for (const QDate& d : {QDate(year, 1, 1), QDate(year, 4, 30), QDate(year, 5, 1), QDate(year, 9, 2)}) c.set(d, true);
    // For 2025 the first day is 29 January, so 28 January to 2 February are set. Years outside
    // 2020 to 2033 match no entry and get no Tết days.
    for (const auto& t : kTet)
        if (t.year == year)
            for (QDate d = QDate(year, t.month, t.day).addDays(-1); d <= QDate(year, t.month, t.day).addDays(4); d = d.addDays(1))
                if (d.year() == year) c.set(d, true);
    return c;
}

} // namespace production
