#include "gridtools/subtotals.h"

#include <algorithm>

namespace gridtools {

SubtotalResult fnSubtotalRows(const std::vector<QStringList>& rows, int countField, int kgField, std::array<bool, 3> levels)
{
    static const char* const labels[] = {"계", "업체계", "일계"};
    SubtotalResult out;
    std::array<long long, 3> counts{};
    std::array<double, 3> kgs{};
    const int width = std::max({3, countField + 1, kgField + 1});
    QStringList last;

    // Closes levels 0..upTo (style, customer, day) in that order.
    auto close = [&](int upTo) {
        for (int level = 0; level <= upTo; ++level) {
            if (levels[std::size_t(level)]) {
                QStringList f;
                for (int i = 0; i < width; ++i) f << QString();
                // keys above the level come from the row before it (a data row or the subtotal just added)
                for (int k = 2; k > level; --k) f[2 - k] = last.value(2 - k);
                f[2 - level] = QString::fromUtf8(labels[level]);
                f[countField] = QString::number(counts[std::size_t(level)]);
                f[kgField] = QString::number(kgs[std::size_t(level)], 'f', 2);
                out.rows.push_back({level + 1, f});
            }
            counts[std::size_t(level)] = 0;
            kgs[std::size_t(level)] = 0;
        }
    };

    for (const QStringList& r : rows) {
        if (!last.isEmpty()) {
            if (r.value(0) != last.value(0)) close(2);
            else if (r.value(1) != last.value(1)) close(1);
            else if (r.value(2) != last.value(2)) close(0);
        }
        out.rows.push_back({0, r});
        last = r;
        const long long n = r.value(countField).remove(QLatin1Char(',')).trimmed().toDouble();
        const double kg = r.value(kgField).remove(QLatin1Char(',')).trimmed().toDouble();
        for (std::size_t l = 0; l < 3; ++l) {
            counts[l] += n;
            kgs[l] += kg;
        }
        out.grandCount += n;
        out.grandKg += kg;
    }
    if (!last.isEmpty()) close(2);
    return out;
}

} // namespace gridtools
