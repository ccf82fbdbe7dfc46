#pragma once
// The subtotals of the two stock lists that group their rows by two keys. Pure: rows in, rows out.
#include <vector>

#include <QString>
#include <QStringList>

namespace gridtools {

struct StockTotalRow {
    int level = 0; // 0 a data row; 1 the inner group's total, 2 the outer group's, 3 the grand total
    QStringList fields;
};

// Rows grouped by customer (field 0) and, within a customer, by lot (field 3); boxes in field 7
// and total kilograms in field 9 are summed (a value that is no number counts 0). After each lot
// a "소            계" row with the lot in field 3, after each customer one with its number of lots
// in field 3, and at the end "합            계" with the number of lots of the whole list; each
// with its sums in fields 7 and 9 and as many fields as the data rows. The same lot under two
// customers is two lots. No rows give no rows.
std::vector<StockTotalRow> fnLotSubtotalRows(const std::vector<QStringList>& rows);

// Rows grouped by yarn kind (field 0) and, within a kind, by grade (field 1); the quantity in field
// 8 is summed (a value that is no number is listed and left out). After each grade an "S.TOTAL" row
// (kind and grade in fields 0 and 1, the label in field 2), after each kind a "G.TOTAL" row (the
// label in field 0), at the end a grand-total row "합계" (the label is the row header, not a field);
// each with its sum in field 8 to two decimals and ten fields. `grandTotal` gets the grand sum.
std::vector<StockTotalRow> fnGradeSubtotalRows(const std::vector<QStringList>& rows, double* grandTotal = nullptr);

// Box rows grouped by style (field 1): after each style a "소  계" row (level 1) with the number of
// lot runs of the style in field 3, its number of boxes in field 5 and its kilograms (field 6 of
// the rows, a value that is no number counting 0) in field 6, as many fields as the rows.
std::vector<StockTotalRow> fnStyleSubtotalRows(const std::vector<QStringList>& rows);

} // namespace gridtools
