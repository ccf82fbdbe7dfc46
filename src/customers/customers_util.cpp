/*
 * Grid and numbering helpers for the customers area. The two grid functions select a block of
 * cells and change it in one go, and fnProposedCode derives a next code from the highest stored
 * one.
 */
#include "customers/customers_util.h"

#include "app/shell/error_box.h"
#include "data/numbering.h"
#include "data/sql_text.h"
#include "db/db_session.h"

#include "controls/grid/grid.h"

namespace customers {

void sbStaticColumns(Spread& grid, int first, int last)
{
    // With no rows the block would run from row 1 to row 0.
    if (grid.MaxRows() < 1) return;
    grid.Col = first;
    grid.Col2 = last;
    grid.Row = 1;
    grid.Row2 = grid.MaxRows();
    // The corners are set first; from here to the reset, property writes apply to the whole block.
    // Left on, the mode would spread later writes too.
    grid.BlockMode = true;
    grid.setCellType(ss::CellTypeStaticText);
    grid.setTypeHAlign(ss::HAlignCenter);
    grid.setLock(true);
    grid.BlockMode = false;
}

void sbLockCells(Spread& grid, int first, int last, int row, bool locked)
{
    grid.Col = first;
    grid.Col2 = last;
    grid.Row = row;
    grid.Row2 = row;
    grid.BlockMode = true;
    grid.setLock(locked);
    // Locking leaves the colour as it is.
    if (!locked) grid.setBackColor(QColor(Qt::white));
    grid.BlockMode = false;
}

QString fnProposedCode(db::DbSession& db, const QString& table, const QString& column, const QString& customer,
                       int width)
{
    if (!db.OpenResult(QStringLiteral("SELECT MAX(") + column + QStringLiteral(") FROM ") + table
                       + QStringLiteral(" WHERE CUST_CODE = ") + fnSqlStr(customer))) {
        // The clerk is told why no number is proposed; the save gives one out all the same.
        sbErrorBox(db.ErrorText());
        return {};
    }
    const QString highest = db.GData(0).trimmed();
    db.MClose();
    return fnNextCode(highest, width);
}

} // namespace customers
