#pragma once
// The grid save drivers: every row flagged "I", "U" or "D" in column 0 becomes one statement on
// the caller's session, inside the caller's transaction. They stop at the first row that cannot
// be saved and report it on the status line as "...(N라인)"; the caller then rolls back.
#include <vector>

#include "data/binding/descriptors.h"

namespace db {
class DbSession;
}

// What a new row does whose keys are stored: a row typed into the grid (not filled from the
// table, nor left by this screen's save) or one whose key cells were typed over. Updated writes
// over the stored row as any flagged row does; Refused refuses the save before its question,
// naming the row's code and line, and inserts such a row only (a stored key met then is refused
// too): on a code screen a new row is a new code, and the stored one another workstation's (or
// another line's) record.
enum class NewRowKey { Updated, Refused };

// A grid whose rows belong to the record on the form. mode 1 asks to save, 2 asks to delete,
// anything else asks nothing. clearOption 1 clears "D" rows (a null update) instead of deleting
// them. allFields 1 writes every writable form field into every row, 0 only the key fields.
// "I" and "U" rows are updated when their keys exist in the table, else inserted. A row with
// some keys blank fails the save. True when not every flagged row was written (refused,
// cancelled or failed, an update or delete that touched no row included); False when all were.
bool fnGridSave(const QString& table, const std::vector<FieldControlInfo>& fields,
                const std::vector<GridColumnInfo>& columns, Spread& grid, db::DbSession& db, int mode,
                int clearOption = 0, int allFields = 0, NewRowKey newRowKey = NewRowKey::Updated);

// A grid that is a table of its own: "I" rows are inserted and "U" rows updated without looking
// (with clearOption 1 both as fnGridSave does); a half-filled row fails the save only when it is
// flagged.
bool fnGridOnlySave(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, db::DbSession& db,
                    int mode, int clearOption = 0);
