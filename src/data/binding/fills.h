#pragma once
// Result rows into combo boxes and grids.
#include <utility>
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

// A code list and its name list moving in step, with the code and name a stored record holds.
struct StoredCodeChoice {
    ComboBox* codes;
    ComboBox* names;
    QString code;
    QString name; // as the record's join gives it: empty for a code that names nothing
};
// The pairs a stored code was added to, to be taken back out.
using StoredCodesAdded = std::vector<std::pair<ComboBox*, ComboBox*>>;
// Chooses each pair's stored code. A record may hold a code its list no longer offers (taken off
// its group, or never in it): that code is added as the last item of both lists and chosen, and
// the pair noted in `added`, so that a save of other boxes writes the code back unchanged instead
// of the empty text of a list with nothing chosen.
void sbCombo_ShowStoredCodes(const std::vector<StoredCodeChoice>& choices, StoredCodesAdded& added);
// Takes the items sbCombo_ShowStoredCodes added back out of their lists (before the next record,
// a new one among them, is shown) and forgets them.
void sbCombo_DropStoredCodes(StoredCodesAdded& added);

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
