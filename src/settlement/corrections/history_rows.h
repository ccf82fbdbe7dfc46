#pragma once
// The rows the correction history queries show: the procedure's rows (ten columns, ordered by the
// first two) with a "계" row after each group of equal columns 1 and 2, a "소계" row after each
// group of equal column 1 and the "합계" row at the end, built by gridtools::fnSubtotalRows. An
// empty result shows one blank row and the three rows at 0.
#include <vector>

#include <QStringList>

namespace settlement {

enum class HistoryRowKind { Data, Blank, Group, Subtotal, Total };

struct HistoryRow {
    HistoryRowKind kind = HistoryRowKind::Data;
    QStringList cells; // grid columns 1 to 10
};

std::vector<HistoryRow> fnHistoryRows(const std::vector<QStringList>& rows);

} // namespace settlement
