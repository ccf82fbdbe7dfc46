#pragma once
// Production's part of the mill's volume year (areas/mill_volume.h): the factory calendar, the
// day orders of every machine in use and their rolls, and the month-end floor counts, each
// through production's own writers.
#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class DbSession;
}

namespace production {

// The factory calendar of every year from `first`'s to the one after `last`'s.
bool fnVolumeCalendar(db::DbSession& db, const QDate& first, const QDate& last, QString* error);
// The order lines of every working day from `first` to `last` (fnVolumeDayOrders).
bool fnVolumeOrders(db::DbSession& db, const QDate& first, const QDate& last, int machines, QString* error);
// The rolls of those lines, a day's file at a time through the roll import.
bool fnVolumeRolls(db::DbSession& db, const QDate& first, const QDate& last, int rollsPerLine, QString* error);
// Each section issued yarn and each subcontractor sent yarn counted at each month's end.
bool fnVolumeFloorCounts(db::DbSession& db, QString* error);

// The order lines of one working day for `machines` machines in use, both shifts, saved through
// the order writer in one transaction; and the rolls of that day's lines, imported (`rollsPerLine`
// a line). Used by the generator and by the day's import benchmark.
bool fnVolumeDayOrders(db::DbSession& db, const QDate& day, int machines, QString* error);
QStringList fnVolumeDayRolls(db::DbSession& db, const QDate& day, int rollsPerLine);

} // namespace production
