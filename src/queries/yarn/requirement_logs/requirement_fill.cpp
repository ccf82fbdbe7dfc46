#include "queries/yarn/requirement_logs/requirement_fill.h"

#include <algorithm>
#include <array>

#include "queries/yarn/requirement_logs/requirement_log.h"

namespace queries {

namespace {

gridtools::SubtotalLevel level(std::vector<int> keys, const char* label, int labelField)
{
    gridtools::SubtotalLevel l;
    l.keys = std::move(keys);
    l.label = QString::fromUtf8(label);
    l.labelField = labelField;
    return l;
}

gridtools::SubtotalMeasure measure(int field, std::vector<int> onceKeys = {})
{
    gridtools::SubtotalMeasure m;
    m.field = field;
    m.decimals = 6;
    m.onceKeys = std::move(onceKeys);
    return m;
}

double number(const QStringList& fields, int field) { return fields.value(field).toDouble(); }

} // namespace

gridtools::SubtotalShape fnRequirementLogShape(const LogColumns& c)
{
    // The engine's fields are the grid's columns less one.
    const auto fields = [](const std::vector<int>& cols) {
        std::vector<int> out;
        for (int col : cols) out.push_back(col - 1);
        std::sort(out.begin(), out.end());
        return out;
    };
    gridtools::SubtotalShape shape;
    std::vector<int> outer, all; // the keys of every level but the innermost, and of all of them
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
        const LogLevel& l = c.levels[i];
        shape.levels.push_back(level(fields(l.keys), l.label, l.labelCol - 1));
        all.insert(all.end(), l.keys.begin(), l.keys.end());
        if (i > 0) outer.insert(outer.end(), l.keys.begin(), l.keys.end());
    }
    // the order quantity once per group of the second level (a combination, a style), the
    // required quantity and the balance once per group of the first, the day's and the
    // cumulative quantities on every row
    shape.measures = {measure(c.order - 1, fields(outer)), measure(c.required - 1, fields(all)), measure(c.day1 - 1),
                     measure(c.day2 - 1),                 measure(c.toDate - 1),                measure(c.balance - 1, fields(all))};
    // a record holds every column before the memo as read, which the fill writes from the memo
    shape.width = c.memoRead - 1;
    return shape;
}

void sbFillRequirementLog(RequirementLog& log, const std::vector<QStringList>& records)
{
    const LogColumns& c = log.logColumns();
    const bool issue = c.comboLabel > 0;
    const gridtools::SubtotalShape shape = fnRequirementLogShape(c);
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(records, shape);
    // the six figures of a level row, in the order sbSS_SumRows takes them
    const auto sums = [&](const QStringList& f, const auto& write) {
        std::array<double, 6> v{};
        for (std::size_t m = 0; m < 6; ++m) v[m] = number(f, shape.measures[m].field);
        write(v);
    };
    // K the data rows of the open yarn line (issue) or yarn code (receipt), S the grid rows of the
    // open style; 32-bit, so a long group is no overflow
    int k = 0, s = 0;
    const auto joinYarn = [&](bool lossRate) {
        if (k > 1) {
            if (lossRate) log.sbSS_SpanRows(c.lossRate, k);
            log.sbSS_SpanRows(c.required, k);
        }
        k = 0;
    };
    const auto joinMemo = [&] {
        if (s > 0) log.sbSS_SpanRows(c.memo, s);
        s = 0;
    };
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const gridtools::SubtotalTableRow& r = table.rows[i];
        if (r.level == 0) {
            log.sbWriteRecord(r.fields);
            ++k;
            ++s;
            continue;
        }
        const std::size_t li = std::size_t(r.level - 1);
        const QString label = shape.levels[li].label;
        if (li == 0) {
            // the receipt side joins the loss rate only when the yarn code alone changed: the
            // style's "소계" does not follow
            const bool styleCloses = i + 1 < table.rows.size() && table.rows[i + 1].level >= 2;
            joinYarn(!issue && !styleCloses && i + 1 < table.rows.size());
        } else if ((issue && li == 2) || (!issue && li == 1)) {
            joinMemo();
        }
        sums(r.fields, [&](const std::array<double, 6>& v) { log.sbSS_SumRows(label, v[0], v[1], v[2], v[3], v[4], v[5]); });
        if ((issue && li <= 1) || (!issue && li == 0)) ++s;
    }
    sums(table.grand, [&](const std::array<double, 6>& v) { log.sbSS_SumRows(QStringLiteral("합계"), v[0], v[1], v[2], v[3], v[4], v[5]); });
}

} // namespace queries
