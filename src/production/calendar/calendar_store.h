#pragma once
// The factory calendar (TPD16): one row per day of a stored year, "1" a day off, "0" a working
// day, the only form the date-window check counts working days in. A year is stored whole: its
// save deletes the year's rows and inserts every day of it (365 or 366 rows).
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "data/row_image.h"

namespace db {
class DbSession;
}

namespace production {

struct CalendarYear {
    int year = 0;
    // flags[month - 1][day - 1]: '1' a day off, '0' a working day; days past a month's end unused.
    std::array<std::array<char, 31>, 12> flags{};

    bool holiday(const QDate& d) const { return flags[d.month() - 1][d.day() - 1] == '1'; }
    void set(const QDate& d, bool off) { flags[d.month() - 1][d.day() - 1] = off ? '1' : '0'; }
};

// A year not stored yet: every Sunday a day off, every other day (Saturdays too) a working day.
CalendarYear fnSundayPreset(int year);

// The stored flags of `year` into `calendar`; false when none is stored or the read fails
// (`error` set only for a failure).
bool fnReadCalendarYear(db::DbSession& db, int year, CalendarYear* calendar, QString* error);

// Replaces the stored year by `calendar`, inside the caller's transaction on `db`: the year's rows
// deleted, then one bound insert per day with the user and the server's time; `progress` (may be
// empty) hears each date written, and the date that failed. False with `error` on the first
// failure: the caller rolls back.
bool fnSaveCalendarYear(db::DbSession& db, const CalendarYear& calendar, const QString& user,
                        const std::function<void(const QString&)>& progress, QString* error);
// Deletes the stored year, inside the caller's transaction.
bool fnDeleteCalendarYear(db::DbSession& db, int year, QString* error);
// The stored rows of `year` as one image (none stored: the empty image), for a screen that saves
// or deletes the year only as it read it.
std::vector<data::ImageQuery> fnCalendarYearImage(int year);

// The calendar the demo stores: Sundays, Tết (the eve to the fourth day), 30 April, 1 May and
// 2 September off.
CalendarYear fnDemoCalendar(int year);

} // namespace production
