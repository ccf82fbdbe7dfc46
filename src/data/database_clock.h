#pragma once
// "Now" and "today" of the database the program works on, for what a save writes, numbers or
// checks by the date and for a new document's date: on a server the server's own (a workstation
// whose clock or time zone is off writes and numbers by the server's calendar, as every other
// does), on an SQLite file this workstation's. A clock the tests fixed stands for both.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace db {
class DbSession;
}

namespace data {

// On the shared connection; this workstation's clock when there is none yet or it cannot answer
// (a lost link: the save that follows says so in its own words).
QDateTime fnDatabaseNow();
QDate fnDatabaseToday();
// fnDatabaseToday() as "yyyy/MM/dd", the form every date box and date column holds.
QString fnDatabaseTodayText();
// The same on `db`'s connection (a writer's, inside its transaction: the time it began).
QDateTime fnDatabaseNow(db::DbSession& db);
QDate fnDatabaseToday(db::DbSession& db);

} // namespace data
