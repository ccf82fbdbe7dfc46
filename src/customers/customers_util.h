#pragma once
// What the customers area's grid screens share.
#include <QString>

class Spread;
namespace db {
class DbSession;
}

namespace customers {

// Columns first..last of every row shown as fixed, centred text: what a row carries from the
// record it belongs to.
void sbStaticColumns(Spread& grid, int first, int last);
// Locks (or unlocks and whitens) columns first..last of one row.
void sbLockCells(Spread& grid, int first, int last, int row, bool locked);

// The code proposed for a customer's next row of `table`: the highest `column` of the customer
// plus one, `width` digits ("" when the range is used up, or when it cannot be read: the
// database's reason is then shown in the standard error box). Only a proposal for the screen;
// the save gives the code out again inside its transaction.
QString fnProposedCode(db::DbSession& db, const QString& table, const QString& column, const QString& customer,
                       int width);

} // namespace customers
