/*
 * Turns the levels marked by gridtools::fnSubtotalRows into the row kinds of the history grid.
 * Each total row is rebuilt from blank cells, so just its label, count (cell 8) and kilograms
 * (cell 9) survive.
 */
#include "settlement/corrections/history_rows.h"

#include "gridtools/subtotals.h"

namespace settlement {

namespace {
constexpr int kCols = 10;
}

std::vector<HistoryRow> fnHistoryRows(const std::vector<QStringList>& rows)
{
    std::vector<HistoryRow> out;
    auto totals = [](const QString& first, const QString& second, const QString& count, const QString& kg) {
        QStringList cells;
        for (int i = 0; i < kCols; ++i) cells << QString();
        cells[0] = first;
        cells[1] = second;
        cells[8] = count;
        cells[9] = kg;
        return cells;
    };
    // The placeholder rows keep the order that real data gives: group, subtotal, total.
    if (rows.empty()) {
        const QString zero = QStringLiteral("0"), zeroKg = QStringLiteral("0.00");
        out.push_back({HistoryRowKind::Blank, totals({}, {}, {}, {})});
        out.push_back({HistoryRowKind::Group, totals({}, QStringLiteral("계"), zero, zeroKg)});
        out.push_back({HistoryRowKind::Subtotal, totals(QStringLiteral("소계"), {}, zero, zeroKg)});
        out.push_back({HistoryRowKind::Total, totals({}, {}, zero, zeroKg)});
        return out;
    }
    // Field 0 is the outer group (the day level of the shared routine), field 1 the inner one.
    const gridtools::SubtotalResult r = gridtools::fnSubtotalRows(rows, 8, 9, {false, true, true});
    for (const gridtools::SubtotalRow& row : r.rows) {
        // mid() cuts a longer row to ten cells and the loop pads a shorter one, so cells[0],
        // cells[8] and cells[9] exist below.
        QStringList cells = row.fields.mid(0, kCols);
        while (cells.size() < kCols) cells << QString();
        if (row.level == 0) {
            out.push_back({HistoryRowKind::Data, cells});
        } else if (row.level == 2) {
            // Level 2 closes an inner group: cell 0 keeps the outer group's value and the label
            // goes into cell 1.
            out.push_back({HistoryRowKind::Group, totals(cells[0], QStringLiteral("계"), cells[8], cells[9])});
        } else {
            out.push_back({HistoryRowKind::Subtotal, totals(QStringLiteral("소계"), {}, cells[8], cells[9])});
        }
    }
    // The closing row comes from the result's grand totals, not from one of its rows.
    out.push_back({HistoryRowKind::Total, totals({}, {}, QString::number(r.grandCount), QString::number(r.grandKg, 'f', 2))});
    return out;
}

} // namespace settlement
