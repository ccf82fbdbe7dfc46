#pragma once
// The style in/out history screen's rules that need no widgets: the statements it sends (the
// order list and the four details), the keys a click on the order list takes by its column, and
// the order list's grid rows with their style, buyer, contact and customer subtotals and total.
#include <QString>
#include <QStringList>
#include <vector>

#include "gridtools/subtotals.h"

namespace queries {

// The conditions as the boxes hold them at the time of a statement.
struct StyleHistoryConditions {
    QString from, to;       // the date boxes
    QString comCode;        // TxtCust_CODE
    QString styleNo;        // TXTSTYLE_NO
    QString repPoNo;        // TXTSTYLE_NO901, the representative style's PO number
    bool representative = false; // CHK_UNION
    QString buyCode, divCode, team, tgCode;
};

// The keys of the order row last clicked, and the period of the last order query.
struct StyleHistoryKeysShown {
    QString from, to;
    QString comCode, poNo, wsSerl, div, buyCode;
};

// One column of the style history's grids: its caption and width (0: hidden, a key the clicks and
// the detail statements read), the pattern its figures are written in (none: a text; one without
// a point: whole numbers, the rolls), whether the totals sum it, and whether the totals' "계"
// stands in it.
struct StyleHistoryColumn {
    const char* caption;
    double width;
    const char* pattern = nullptr;
    bool summed = false;
    bool label = false;
};
inline constexpr const char* kStyleHistoryFigure = "#,##0.00";
inline constexpr const char* kStyleHistoryRolls = "#,##0";

// The columns of grid 1 (the order list) to 5, in their order: the one declaration the screen's
// heads and number columns, the figures' patterns, the totals' measures and widths are read from.
// Column c of a grid holds field c - 1 of its rows.
const std::vector<StyleHistoryColumn>& fnStyleHistoryGrid(int grid);

// The keys that a click on a row of the order list (its 22 column texts, 1-based column
// `activeCol`) sends: the customer always, the contact from column 6, the buyer code from 7, the
// PO from 8, the worksheet serial from 9.
void sbStyleHistoryClickKeys(StyleHistoryKeysShown& keys, const QStringList& columns, int activeCol);

// "EXEC KNTQ0118 ..." of the conditions shown; every value trimmed, its quotes doubled.
QString fnStyleHistoryOrderCall(const StyleHistoryConditions& c);
// The detail statements. `col` is the column clicked on the order list (the depth of the buyer,
// contact and PO values of the first and third); `yarnCode` the yarn of the second; `fabric` and
// `combination` the names of the fourth; the second and fourth add the date boxes as they stand.
QString fnStyleHistoryYarnCall(const StyleHistoryConditions& c, const StyleHistoryKeysShown& k, int col);
QString fnStyleHistoryReceiptCall(const StyleHistoryConditions& c, const StyleHistoryKeysShown& k, const QString& yarnCode);
QString fnStyleHistoryFabricCall(const StyleHistoryConditions& c, const StyleHistoryKeysShown& k, int col);
QString fnStyleHistoryLotCall(const StyleHistoryConditions& c, const StyleHistoryKeysShown& k, const QString& fabric,
                              const QString& combination);

// The order list: a record's 22 fields in the grid's column order (field 14, the order quantity,
// goes to column 18 after the three yarn figures).
QStringList fnStyleHistoryColumns(const QStringList& fields);
// The subtotal levels of the order list, over rows in column order: "STYLE 계", "바이어 계",
// "담당자 계", "거래처 계" and the total "오더 계". A level closes when its key or any outer key
// changes, so a new customer that repeats the last customer's style, buyer or contact texts still
// closes every group; an empty figure counts 0.
gridtools::SubtotalShape fnStyleHistorySubtotalShape();

// The detail grids' totals, over a detail procedure's rows (field k in column k + 1): one "계" row
// in grid 2 (yarns, caption in column 5, the loss rate left empty), 3 (receipts, column 2), 4
// (fabrics, column 6) or 5 (shipment lots, column 2), each summed column in its pattern
// ("#,##0.00", the rolls "#,##0"), the whole row in RGB(240, 240, 240) with text RGB(0, 0, 150).
gridtools::SubtotalShape fnStyleHistoryDetailShape(int grid);
// Whether a row of the yarn or the fabric grid (row 0 the header) asks for the grid below: only a
// row the procedure gave, not the header, the "계" row or an empty row, which leave the grid
// below one empty row.
bool fnStyleHistoryDetailRowAsks(int row, const QStringList& columns);

} // namespace queries
