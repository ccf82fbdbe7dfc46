/*
 * Turns the rows into display lines in a single pass, adding a subtotal whenever the consultant
 * changes and closing with the last subtotal and the grand total. Rows are not reordered, so a
 * consultant found in two separate runs gets two subtotals.
 */
#include "preorders/subtotals.h"

#include "gridtools/number_text.h"
#include "orders/worksheet_rules.h"

namespace preorders {

namespace {

QString groupKey(const QString& name)
{
    QString key = name;
    while (!key.isEmpty() && key.back().isSpace())
        key.chop(1);
    return key.toCaseFolded();
}

} // namespace

ListLines fnConsultantLines(const std::vector<QStringList>& rows)
{
    ListLines out;
    std::array<double, 3> group{}, grand{};
    QString key;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        const QString rowKey = groupKey(row.value(kConsultantField));
        // The first row has no predecessor, so it must not close a group.
        if (i > 0 && rowKey != key) {
            out.lines.push_back({ListLine::Subtotal, {}, group});
            group = {};
        }
        key = rowKey;
        out.lines.push_back({ListLine::Data, row, {}});
        for (int q = 0; q < 3; ++q) {
            const QString text = row.value(kFirstQuantityField + q).trimmed();
            if (text.isEmpty())
                continue; // no quantity given
            bool isNumber = false;
            const double n = fnNumberValue(text, &isNumber);
            if (!isNumber) {
                // The row itself stays in the list; only this quantity is counted as unreadable
                // and left out of the sums.
                ++out.notNumbers;
                continue;
            }
            group[std::size_t(q)] += n;
            grand[std::size_t(q)] += n;
        }
    }
    // An empty list stays empty and gets no total line.
    if (!rows.empty()) {
        out.lines.push_back({ListLine::Subtotal, {}, group});
        out.lines.push_back({ListLine::Total, {}, grand});
    }
    return out;
}

} // namespace preorders
