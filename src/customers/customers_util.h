#pragma once
// What the customers area's grid screens share.
class Spread;

namespace customers {

// Columns first..last of every row shown as fixed, centred text: what a row carries from the
// record it belongs to.
void sbStaticColumns(Spread& grid, int first, int last);
// Locks (or unlocks and whitens) columns first..last of one row.
void sbLockCells(Spread& grid, int first, int last, int row, bool locked);

} // namespace customers
