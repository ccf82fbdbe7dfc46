#pragma once
// Result rows into combo boxes and grids.
#include <vector>

#include <QString>

#include "data/binding/descriptors.h"
#include "db/value.h"

namespace db {
class DbSession;
}
class ComboBox;

// Refills the box: `first` (even "") and then field 0 of every row; nothing chosen.
void sbCombo_Fill(ComboBox& box, const QString& sql, const QString& first);
// The same with the statement's values bound to its `?`s in order.
void sbCombo_Fill(ComboBox& box, const QString& sql, const std::vector<db::Value>& params, const QString& first);
// Refills both boxes in step: codes (field 0) and names (field 1); nothing chosen.
void sbCombo_FillPair(ComboBox& codeBox, ComboBox& nameBox, const QString& sql);
// Appends the six grouping levels of the report panels and chooses the sixth ("S/#세부").
void sbCombo_FillGubun(ComboBox& box);
// Chooses the first item whose trimmed text equals `text`, trying each in turn; none: -1.
void sbCombo_SelectText(ComboBox& box, const QString& text);

// Gives grid column `col` its drop-down list. With a session, `listOrSql` is a query whose field 0
// makes the list, and receives the list built (each item followed by a tab).
void sbSSComboList(Spread& grid, int col, QString& listOrSql, db::DbSession* db = nullptr);
// The same for column `col` (field 0) and column `col` + 1 (field 1).
void sbSSComboList2(Spread& grid, int col, QString& list1OrSql, QString& list2, db::DbSession* db = nullptr);

// The rows of the open result, from the current one on, into the grid: field i into column i + 1,
// the row-state letters empty. The in-house grid fills itself and gets its columns locked by
// their descriptors; on the spreadsheet grid a combo column takes the choice of the column after
// it. The result stays open at its end.
void sbSS_FillFromResult(db::DbSession& result, Spread& grid, const std::vector<GridColumnInfo>& columns);
// As sbSS_FillFromResult, except that a combo cell of the spreadsheet grid shows the list item in
// which its field's value occurs.
void sbSS_FillFromResult2(db::DbSession& result, Spread& grid, const std::vector<GridColumnInfo>& columns);
// The current row into grid row `row`: field i into the column of record i, trimmed.
void sbSS_RowFromResult(db::DbSession& result, Spread& grid, int row, const std::vector<LookupResultColumn>& columns);
