#pragma once
// A grid filled from a query, and the row helpers of the grids a screen edits.
#include <vector>

#include <QString>

#include "data/binding/descriptors.h"

class Spread;
namespace db {
class DbSession;
}

namespace data {

// How a grid query ended.
enum class GridRows { Failed, None, Found };
// Runs `sql` on `db` and shows its rows in `grid`, drawn once when all are in; a query that finds
// none leaves one cleared row. The result is closed unless it could not be opened.
GridRows fnGridRows(db::DbSession& db, Spread& grid, const std::vector<GridColumnInfo>& columns, const QString& sql);
// fnGridRows for a list of the screen: a query that fails shows the database's words in the
// standard error box and leaves the screen as it was (conditions, rows, mode), else `mode` becomes
// "조회" when rows were found, else "추가".
GridRows fnShowGridRows(QString& mode, db::DbSession& db, Spread& grid, const std::vector<GridColumnInfo>& columns,
                        const QString& sql);

// The active row of a grid, or 0 when the grid has no rows.
int fnActiveRow(Spread& grid);
// A new row's first input: the cell made active and the grid given the focus, so that what is
// typed next goes into the new row. The grid's own add button does not take the focus, and
// without this the keys went on into the box or grid the user was in before the click.
void sbNewRowCursor(Spread& grid, int col, int row);
// Whether `row` carries a row-state letter ("I", "U" or "D"), and whether any row of the grid does.
bool fnRowHasLetter(Spread& grid, int row);
bool fnGridHasLetters(Spread& grid);
// Unlocks and whitens a key column where the row holds no stored record (a row added since the
// query, or an empty one); the codes read from the table stay locked, as keys never change.
void sbSSColUnlockNew(Spread& grid, int col);

} // namespace data
