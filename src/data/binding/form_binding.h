#pragma once
// The operations on a screen's bound controls and grid columns: clearing for a new record,
// filling from a result row, enabling the key fields, locking grid columns by their flags, the
// required-field check, the grid row classification of the saves, and Enter as Tab.
#include <optional>
#include <vector>

#include "data/binding/descriptors.h"

namespace db {
class DbSession;
}
namespace controls {
class LineBox;
}
class OptionButton;

// Empties every bound control (a combo chooses nothing, a check box and a number box go to 0)
// and enables the key fields: a new record.
void sbForm_Clear(std::vector<FieldControlInfo>& fields);

// Field i of the current row into control i, then disables the key fields: a queried record.
// A result without rows changes nothing.
void sbForm_FillFromResult(db::DbSession& result, std::vector<FieldControlInfo>& fields);

// Enables or disables the key fields (and their linked controls); other fields are untouched.
void sbForm_EnableByFlag(std::vector<FieldControlInfo>& fields, bool enable);

// Locks key and locked columns over the data rows (pale yellow), unlocks writable columns
// (white) and leaves display columns as they are. A combo column is judged by the descriptor of
// the column after it, which is passed over. A grid without descriptors (one that shows its
// result by position) is left as it is; one with fewer descriptors than columns throws
// std::out_of_range.
void sbSS_ColLockByFlag(Spread& grid, const std::vector<GridColumnInfo>& columns);

// The index of the first key field (not a check box) whose text is exactly "", or -1.
int fnCheckRequired(const std::vector<FieldControlInfo>& fields);

// How a grid save treats a row: 0 every key cell filled (save it by its letter), 1 an empty row
// (pass over it), 2 some keys missing (refuse it).
int fnGridRowState(Spread& grid, const std::vector<GridColumnInfo>& columns, int row);

// Makes the grid row whose cells match the form's fields the active cell.
void sbSS_RowToForm(const std::vector<RowMatchKey>& keys, const std::vector<FieldControlInfo>& fields, Spread& grid);

// An option-button group standing for one column through a text box: with an index the text box
// takes that button's Tag; without one the button whose Tag is the text box's text is chosen
// (the first button when none is).
void sbControl_SetByTag(const std::vector<OptionButton*>& options, controls::LineBox& textBox,
                        std::optional<int> index = std::nullopt);

// Enter outside the grids moves to the next control: the key is swallowed and a Tab sent.
void sbEnterToTab(int& keyAscii, QWidget* form);
