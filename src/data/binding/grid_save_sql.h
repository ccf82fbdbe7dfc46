#pragma once
// The statements of the grid save drivers, one per flagged grid row. fnGridRow* serve a grid
// whose rows belong to the record on the form (the form's key fields, and with allFields 1 all its
// writable fields, go into every row); fnGridOnly* a grid that is a table of its own. Text cells
// lose their leading blanks in the first family and their trailing blanks in the second; a blank
// number cell is written as 0, a blank text cell as null. Names keep their case in the insert and
// are lower case elsewhere.
#include <vector>

#include "data/binding/descriptors.h"
#include "data/binding/statement_parts.h"

QString fnGridRowInsertSql(const QString& table, const std::vector<FieldControlInfo>& fields,
                           const std::vector<GridColumnInfo>& columns, Spread& grid, int row, int allFields);
QString fnGridRowUpdateSql(const QString& table, const std::vector<FieldControlInfo>& fields,
                           const std::vector<GridColumnInfo>& columns, Spread& grid, int row, int allFields);
QString fnGridRowDeleteSql(const QString& table, const std::vector<FieldControlInfo>& fields,
                           const std::vector<GridColumnInfo>& columns, Spread& grid, int row);
QString fnGridRowClearSql(const QString& table, const std::vector<FieldControlInfo>& fields,
                          const std::vector<GridColumnInfo>& columns, Spread& grid, int row, int allFields);
// True when the table holds a row with the row's keys (read on a session of its own).
bool fnGridRowExists(const QString& table, const std::vector<FieldControlInfo>& fields,
                     const std::vector<GridColumnInfo>& columns, Spread& grid, int row);

QString fnGridOnlyInsertSql(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row);
QString fnGridOnlyUpdateSql(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row);
QString fnGridOnlyDeleteSql(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row);
QString fnGridOnlyClearSql(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row);
bool fnGridOnlyRowExists(const QString& table, const std::vector<GridColumnInfo>& columns, Spread& grid, int row);

namespace data {

enum class StatementKind { Insert, Update, Delete, Clear, Exists, InsertIfMissing };

// One row's statement with the columns it writes. `fields` is null for a grid of its own.
Statement fnGridRowStatement(StatementKind kind, const QString& table, const std::vector<FieldControlInfo>* fields,
                             const std::vector<GridColumnInfo>& columns, Spread& grid, int row, bool allFields);
// The key terms by which a row's delete finds its record.
std::vector<KeyTerm> fnGridRowKeys(const std::vector<FieldControlInfo>* fields,
                                   const std::vector<GridColumnInfo>& columns, Spread& grid, int row);

} // namespace data
