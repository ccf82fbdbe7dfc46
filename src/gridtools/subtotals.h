#pragma once
// The three-level subtotals of the query screens that list rows grouped by day, customer and
// style: after each style a "계" row, after each customer an "업체계" row, after each day an "일계"
// row, each level on or off, and the grand totals. Pure: rows in, rows out.
#include <array>
#include <vector>

#include <QString>
#include <QStringList>

namespace gridtools {

struct SubtotalRow {
    int level = 0; // 0 a data row; 1 "계" (style), 2 "업체계" (customer), 3 "일계" (day)
    QStringList fields;
};

struct SubtotalResult {
    std::vector<SubtotalRow> rows;
    long long grandCount = 0;
    double grandKg = 0;
};

// `rows` come grouped by fields 0 (day), 1 (customer) and 2 (style); `countField` and `kgField`
// are summed. `levels` switches the style, customer and day rows on. A subtotal row repeats the
// keys above its level, holds its label in its own key field and its sums in the two summed fields.
SubtotalResult fnSubtotalRows(const std::vector<QStringList>& rows, int countField, int kgField,
                              std::array<bool, 3> levels = {true, true, true});

} // namespace gridtools
