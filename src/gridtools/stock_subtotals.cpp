/*
 * Inserts total rows into lists that are expected to come sorted by their keys, in one pass each.
 * A group ends where a key differs from that of the row before, so its totals are written ahead of
 * the new row, and once more after the loop for the last group. Quantities are summed in whole
 * hundredths through cents and become text only at the end. Keys are compared untrimmed, and equal
 * keys that are not adjacent form separate groups.
 */
#include "gridtools/stock_subtotals.h"

#include <cmath>

namespace gridtools {
namespace {

// Hundredths, so that long sums carry no binary fractions.
long long cents(const QString& text, bool* ok = nullptr)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool good = false;
    const double v = t.toDouble(&good);
    if (ok) *ok = good && std::isfinite(v);
    return good && std::isfinite(v) ? std::llround(v * 100.0) : 0;
}
QString kg(long long c) { return QString::number(double(c) / 100.0, 'f', 2); }
// The box sum is in hundredths too: 300 reads "3", 250 reads "2.50".
QString count(long long c) { return c % 100 == 0 ? QString::number(c / 100) : kg(c); }

} // namespace

std::vector<StockTotalRow> fnLotSubtotalRows(const std::vector<QStringList>& rows)
{
    std::vector<StockTotalRow> out;
    if (rows.empty()) return out;
    const QString subtotal = QStringLiteral("소            계"), total = QStringLiteral("합            계");
    // At least 12 fields keeps the writes to fields 7 and 9 below in range even when the rows are
    // shorter.
    qsizetype width = 12;
    for (const QStringList& r : rows) width = std::max(width, r.size());
    struct Sums {
        long long boxes = 0, kg = 0;
    } lot, customer, grand;
    int customerLots = 1, allLots = 1;
    auto append = [&](int level, const QString& label, const QString& third, const Sums& s) {
        QStringList f;
        for (qsizetype i = 0; i < width; ++i) f << QString();
        f[0] = label;
        f[3] = third;
        f[7] = count(s.boxes);
        f[9] = kg(s.kg);
        out.push_back({level, f});
    };
    QString currentCustomer = rows.front().value(0), currentLot = rows.front().value(3);
    for (const QStringList& r : rows) {
        const QString c = r.value(0), l = r.value(3);
        // The customer is tested first, since a new customer ends the lot even when the lot's
        // number stays the same. Rows A/L1, A/L2, B/L2 give the customers 2 lots and 1 lot, and
        // the list 3.
        if (c != currentCustomer) {
            append(1, subtotal, currentLot, lot);
            append(2, subtotal, QString::number(customerLots), customer);
            currentCustomer = c;
            currentLot = l;
            customerLots = 1;
            ++allLots;
            lot = customer = {};
        } else if (l != currentLot) {
            append(1, subtotal, currentLot, lot);
            currentLot = l;
            ++customerLots;
            ++allLots;
            lot = {};
        }
        out.push_back({0, r});
        const long long b = cents(r.value(7)), k = cents(r.value(9));
        for (Sums* s : {&lot, &customer, &grand}) {
            s->boxes += b;
            s->kg += k;
        }
    }
    append(1, subtotal, currentLot, lot);
    append(2, subtotal, QString::number(customerLots), customer);
    append(3, total, QString::number(allLots), grand);
    return out;
}

std::vector<StockTotalRow> fnGradeSubtotalRows(const std::vector<QStringList>& rows, double* grandTotal)
{
    std::vector<StockTotalRow> out;
    long long grade = 0, kind = 0, grand = 0;
    auto append = [&](int level, long long sum) {
        QStringList f;
        for (int i = 0; i < 10; ++i) f << QString();
        if (level == 1) {
            // The kind and grade of the group's last data row.
            for (auto it = out.rbegin(); it != out.rend(); ++it)
                if (it->level == 0) {
                    f[0] = it->fields.value(0).trimmed();
                    f[1] = it->fields.value(1).trimmed();
                    break;
                }
            f[2] = QStringLiteral("S.TOTAL");
        } else if (level == 2) {
            f[0] = QStringLiteral("G.TOTAL");
        }
        f[8] = kg(sum);
        out.push_back({level, f});
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        if (i > 0) {
            const QStringList& before = rows[i - 1];
            // The totals must be appended before the new row is: append takes kind and grade from
            // the last data row in `out`, which at this point still belongs to the closing group.
            if (r.value(0) != before.value(0)) {
                append(1, grade);
                append(2, kind);
                grade = kind = 0;
            } else if (r.value(1) != before.value(1)) {
                append(1, grade);
                grade = 0;
            }
        }
        out.push_back({0, r});
        bool ok = false;
        const long long q = cents(r.value(8), &ok);
        if (!ok) continue;
        grade += q;
        kind += q;
        grand += q;
    }
    if (!rows.empty()) {
        append(1, grade);
        append(2, kind);
        append(3, grand);
    }
    // Set for an empty list as well, where it is 0.
    if (grandTotal) *grandTotal = double(grand) / 100.0;
    return out;
}

std::vector<StockTotalRow> fnStyleSubtotalRows(const std::vector<QStringList>& rows)
{
    std::vector<StockTotalRow> out;
    if (rows.empty()) return out;
    qsizetype width = 11;
    for (const QStringList& r : rows) width = std::max(width, r.size());
    QString style = rows.front().value(1), lot = rows.front().value(3);
    // `boxes` counts rows, one each, while `weight` holds hundredths of a kilogram. A lot that
    // comes back within a style counts again: L1, L2, L1 makes 3.
    long long lots = 1, boxes = 0, weight = 0;
    auto append = [&] {
        QStringList f;
        for (qsizetype i = 0; i < width; ++i) f << QString();
        f[0] = QStringLiteral("소  계");
        f[3] = QString::number(lots);
        f[5] = QString::number(boxes);
        f[6] = kg(weight);
        out.push_back({1, f});
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        if (i > 0 && r.value(1) != style) {
            // append reads the running values by reference, so it has to come before they are
            // reset.
            append();
            style = r.value(1);
            lot = r.value(3);
            lots = 1;
            boxes = weight = 0;
        } else if (r.value(3) != lot) {
            ++lots;
            lot = r.value(3);
        }
        out.push_back({0, r});
        ++boxes;
        weight += cents(r.value(6));
    }
    append();
    return out;
}

} // namespace gridtools
