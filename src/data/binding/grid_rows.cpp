/*
 * Turns a query's outcome into what a grid shows and which mode the screen is in. The fill reports
 * Failed, None or Found, and the screen-level call maps the last two to insert or query mode. The
 * other helpers work on rows already in the grid, reading the state letter from column 0.
 */
#include "data/binding/grid_rows.h"

#include <algorithm>

#include <QColor>

#include "app/shell/error_box.h"
#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid.h"
#include "data/binding/fills.h"
#include "data/binding/form_save.h"
#include "db/db_session.h"

namespace data {

GridRows fnGridRows(db::DbSession& db, Spread& grid, const std::vector<GridColumnInfo>& columns, const QString& sql)
{
    if (!db.OpenResult(sql, 1, 3)) return GridRows::Failed;
    // Taken before the fill and kept, since the result is closed before the return.
    const bool found = !db.EOF();
    if (found) {
        grid.setReDraw(false);
        sbSS_FillFromResult(db, grid, columns);
        grid.setReDraw(true);
    } else {
        sbSSClear(grid, 1, grid.MaxRows(), 1);
    }
    db.MClose();
    return found ? GridRows::Found : GridRows::None;
}

GridRows fnShowGridRows(QString& mode, db::DbSession& db, Spread& grid, const std::vector<GridColumnInfo>& columns,
                        const QString& sql)
{
    const GridRows rows = fnGridRows(db, grid, columns, sql);
    // A failed open returns before MClose, so ErrorText is read with no other call on db in
    // between.
    if (rows == GridRows::Failed)
        sbErrorBox(db.ErrorText());
    else
        mode = rows == GridRows::Found ? gsModeQuery : gsModeInsert;
    return rows;
}

int fnActiveRow(Spread& grid)
{
    if (grid.MaxRows() < 1) return 0;
    // With 5 rows, an active row of 0 gives 1 and 9 gives 5; the check above keeps the upper bound
    // from falling below 1.
    return std::clamp(grid.ActiveRow(), 1, grid.MaxRows());
}

void sbNewRowCursor(Spread& grid, int col, int row)
{
    grid.SetActiveCell(col, row);
    grid.setFocus(Qt::OtherFocusReason);
}

bool fnRowHasLetter(Spread& grid, int row)
{
    const QString letter = grid.GetText(0, row).trimmed();
    // The match is exact after trimming: " U " counts, "u" does not.
    return letter == QLatin1String("I") || letter == QLatin1String("U") || letter == QLatin1String("D");
}

bool fnGridHasLetters(Spread& grid)
{
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (fnRowHasLetter(grid, r)) return true;
    return false;
}

void sbSSColUnlockNew(Spread& grid, int col)
{
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        // "U" with key "A01" is skipped; "I" with "A01", or any row with a blank key, is opened.
        if (grid.GetText(0, r).trimmed() != QLatin1String("I") && !grid.GetText(col, r).trimmed().isEmpty())
            continue;
        grid.BlockMode = false;
        grid.Col = col;
        grid.Row = r;
        grid.setLock(false);
        grid.setBackColor(QColor(255, 255, 255));
    }
}

} // namespace data
