#pragma once
// The checks the document screens run before they write: the entry date window around the
// server's date, widened to working days of the factory calendar, and the month closing.
#include <QString>

// True when a document dated `date` ("YYYY/MM/DD") may be written now: the superuser and users
// the server exempts always may; otherwise the date must lie between `daysBack` days before and
// `daysAhead` days after the server's date, each limit above 0 reaching on to a working day of
// the calendar. A refusal shows "과거 (미래) 데이터는 <word>할 수 없습니다." unless `quiet` is not 0;
// a date text of any length other than 10 is refused without a message.
bool fnCheckDateWindow(const QString& date, int daysAhead, int daysBack, const QString& word, int quiet = 0);

// What a writer that runs the check quietly refuses with, in the work language: "과거/미래 데이터는
// 저장할 수 없습니다." for a save, "과거/미래 데이터는 삭제할 수 없습니다." for a delete.
enum class DateWindowAction { Save, Delete };
QString fnDateWindowRefusal(DateWindowAction action);

// Days from `serverDate` to the first working day on or after `limit` (mode 1) or to the last one
// on or before it (other modes); 0 when the calendar holds no such day, kWorkDaysUnread after the
// error box when it cannot be read. Rewrites the caller's `limit` as "YYYY/MM/DD".
constexpr int kWorkDaysUnread = -2;
int fnWorkDaySpan(int mode, const QString& serverDate, QString& limit);

// True when the settlement month of `date` is closed for the customer, and when that cannot be read.
bool fnIsMonthClosed(const QString& customer, const QString& date);
