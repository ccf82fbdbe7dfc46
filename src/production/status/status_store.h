#pragma once
// The saved load plan (MK_ORD_STATUS): the entry screen KNTI0115 replaces the snapshot of its
// conditions with the data rows of its grid, as the user adjusted them.
//
// - A snapshot is the rows of the base date, inch, customer and machine type, and of the needle
//   count and buyer when they are given; a save deletes it and inserts one row per data row, in
//   one transaction, or writes nothing.
// - Refused, with nothing written: a grid that holds no query's rows; a base date that is no real
//   date; an inch or needle count that is no number; a row whose kg a day, machines knitting or
//   plan value is no number or negative, or whose loop length or note is longer than its column.
//   The refusal names the grid row.
// - Plan values and machines held are stored as whole numbers, halves to the even neighbour
//   (2.5 -> 2, 3.5 -> 4); an empty cell is 0.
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

// Saves the snapshot in its own transaction. The number of rows stored, or -1 with `error` set
// (the stored snapshot unchanged).
int fnSaveStatusSnapshot(db::DbSession& db, const StatusConditions& c, const StatusGrid& grid, const QString& user,
                         QString* error);

} // namespace production
