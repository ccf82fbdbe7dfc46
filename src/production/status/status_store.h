#pragma once
// The saved load plan (MK_ORD_STATUS): the entry screen KNTI0115 replaces the snapshot of its
// conditions with the data rows of its grid, as the user adjusted them.
//
// - A snapshot is the rows of the base date, inch, customer and machine type, and of the needle
//   count and buyer when they are given; a save deletes it and inserts one row per data row, in
//   one transaction, or writes nothing.
// - Refused, with nothing written: a grid that holds no query's rows; a base date that is no real
//   date; an inch or needle count that is no number; a row whose kg a day, machines knitting or
//   plan value is no number (read strictly, at most 2, 1 and 4 decimals), negative or beyond its
//   column, or whose loop length or note is longer than its column.
//   The refusal names the grid row.
// - Plan values and machines held are stored as whole numbers, halves to the even neighbour
//   (2.5 -> 2, 3.5 -> 4); an empty cell is 0.
// - Another workstation's snapshot is never overwritten: the screen reads the stored snapshot's
//   stamp (its row count and newest INS_DATE) with its query, and the save, inside its
//   transaction, refuses when the stored snapshot is no longer the one read. A save that commits
//   gives the grid the stamp of what it stored, so saving again from the same grid goes through.
#include <QString>
#include <vector>

#include "production/status/status_grid.h"

namespace db {
class DbSession;
}

namespace production {

struct StatusConditions {
    QString date, customer, type, buyer, inch, needle;
};

// The first refusal of saving `grid` under `c` ("" when it may be saved).
QString fnSnapshotRefusal(const StatusConditions& c, const StatusGrid& grid);

// The stamp of the snapshot stored under `c` ("0|" when there is none); false with `error` set
// when it cannot be read. The conditions must have passed the base date and number checks.
bool fnSnapshotStamp(db::DbSession& db, const StatusConditions& c, QString* stamp, QString* error);

// Saves the snapshot in its own transaction. The number of rows stored, or -1 with `error` set
// (the stored snapshot unchanged); `insertFailed`, when given, tells whether it was the insert of a
// row that failed (its own message) rather than a refusal or the read, delete or commit.
// `grid.stamp` must be what fnSnapshotStamp read with the query; after the commit it is the stamp
// of the rows stored.
int fnSaveStatusSnapshot(db::DbSession& db, const StatusConditions& c, StatusGrid& grid, const QString& user,
                         QString* error, bool* insertFailed = nullptr);

} // namespace production
