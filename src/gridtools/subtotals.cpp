/*
 * Builds a list of data and total rows from a SubtotalShape and shows it in a grid.
 * fnSubtotalTable walks the rows once, adds each row's figures straight into every level and the
 * grand total, and closes levels when a key changes; figures turns the sums into text.
 * sbSubtotalFill writes the table to the grid and then calls sbSubtotalPaint, which colours the
 * totals and stores the marks that fnSubtotalRepeats looks up. fnSubtotalRows is a fixed
 * three-level use of the same pass. Levels are indexed from the innermost, and rows must arrive
 * grouped by their keys.
 */
#include "gridtools/subtotals.h"

#include <algorithm>

#include <set>

#include "controls/grid/grid.h"
#include "gridtools/number_text.h"

namespace gridtools {

namespace {

// The running sums of one level (or of the grand total), one per measure.
struct Sums {
    std::vector<DecimalSum> decimal;
    std::vector<long long> whole;
    void clear()
    {
        std::fill(decimal.begin(), decimal.end(), DecimalSum());
        std::fill(whole.begin(), whole.end(), 0);
    }
};

// -2 puts the sum in the column it was read from; another negative number leaves it out of the
// row, though rates can still use the sum.
int outFieldOf(const SubtotalMeasure& m) { return m.outField == -2 ? m.field : m.outField; }

bool differs(const QStringList& a, const QStringList& b, const std::vector<int>& fields)
{
    for (int f : fields)
        if (a.value(f) != b.value(f)) return true;
    return false;
}

int widthOf(const SubtotalShape& shape)
{
    // The total rows are written by index without a check, so the width has to cover every label,
    // repeated, measure and rate column; negative fields add nothing.
    int width = shape.width;
    const auto need = [&width](int field) { width = std::max(width, field + 1); };
    const auto levelNeeds = [&](const SubtotalLevel& l) {
        need(l.labelField);
        for (int f : l.repeatFields) need(f);
    };
    for (const SubtotalLevel& l : shape.levels) levelNeeds(l);
    if (shape.grandRow) levelNeeds(*shape.grandRow);
    for (const SubtotalMeasure& m : shape.measures) need(outFieldOf(m));
    for (const SubtotalRate& r : shape.rates) need(r.outField);
    return width;
}

// The figures of `sums` in a row of `width` fields.
QStringList figures(const SubtotalShape& shape, const Sums& sums, int width)
{
    QStringList f;
    f.reserve(width);
    for (int i = 0; i < width; ++i) f << QString();
    for (std::size_t m = 0; m < shape.measures.size(); ++m) {
        const SubtotalMeasure& measure = shape.measures[m];
        const int out = outFieldOf(measure);
        if (out < 0) continue;
        f[out] = measure.whole ? QString::number(sums.whole[m]) : sums.decimal[m].text(measure.decimals);
        if (!measure.pattern.isEmpty()) f[out] = fnFormatPattern(f[out].toDouble(), measure.pattern);
    }
    // A rate works on the sums themselves and not on the printed figures, so their rounding and
    // patterns do not carry into it; a whole measure is first turned into a DecimalSum.
    const auto exact = [&](int m) {
        if (!shape.measures[std::size_t(m)].whole) return sums.decimal[std::size_t(m)];
        DecimalSum d;
        d.add(QString::number(sums.whole[std::size_t(m)]));
        return d;
    };
    for (const SubtotalRate& r : shape.rates) {
        if (r.outField < 0 || r.numerator < 0 || r.denominator < 0 || r.numerator >= int(shape.measures.size())
            || r.denominator >= int(shape.measures.size()))
            continue;
        DecimalSum base = exact(r.denominator);
        if (r.oneOverZero && base.isZero()) {
            base = DecimalSum();
            base.add(QStringLiteral("1"));
        }
        QString v = exact(r.numerator).ratio(base, r.scale, r.decimals);
        // An empty ratio becomes a zero with r.decimals places unless the rate asks for a blank; a
        // blank gets neither prefix nor suffix.
        if (v.isEmpty() && !r.emptyOverZero) v = DecimalSum().text(r.decimals);
        if (!v.isEmpty() && !r.pattern.isEmpty()) v = fnFormatPattern(v.toDouble(), r.pattern);
        f[r.outField] = v.isEmpty() ? v : r.prefix + v + r.suffix;
    }
    return f;
}

} // namespace

SubtotalTable fnSubtotalTable(const std::vector<QStringList>& rows, const SubtotalShape& shape)
{
    SubtotalTable out;
    const int width = widthOf(shape);
    const std::size_t nLevels = shape.levels.size(), nMeasures = shape.measures.size();
    // levels[0..n-1], then the grand total
    std::vector<Sums> sums(nLevels + 1);
    for (Sums& s : sums) {
        s.decimal.resize(nMeasures);
        s.whole.resize(nMeasures);
    }
    out.rows.reserve(rows.size() + rows.size() / 4 + 2);

    const auto levelRow = [&](int level, const SubtotalLevel& def, const Sums& s) {
        SubtotalTableRow row{level, figures(shape, s, width), {}};
        if (!out.rows.empty()) {
            // For an outer level the row above is the inner total just written, if that level is
            // shown, and not a data row. A field then reaches the outer total only if the inner
            // one repeated it.
            const QStringList& above = out.rows.back().fields;
            for (int f : def.repeatFields) row.fields[f] = above.value(f).trimmed();
        }
        if (def.labelField >= 0) row.fields[def.labelField] = def.label;
        else row.header = def.label;
        out.rows.push_back(std::move(row));
    };
    // Closes levels 0..upTo, innermost first.
    const auto close = [&](std::size_t upTo) {
        for (std::size_t l = 0; l <= upTo; ++l) {
            if (shape.levels[l].on) levelRow(int(l) + 1, shape.levels[l], sums[l]);
            // A level switched off writes no row, but its sums must still be emptied or they would
            // run on into the next group.
            sums[l].clear();
        }
    };

    // The key sets already counted, per measure counted once anywhere.
    std::vector<std::set<QString>> counted(nMeasures);
    const auto keyOf = [](const QStringList& r, const std::vector<int>& fields) {
        QString k;
        // The separator keeps neighbouring fields apart: without it "1", "23" and "12", "3" would
        // make the same key.
        for (int f : fields) k += r.value(f) + QChar(0x1f);
        return k;
    };
    std::vector<DecimalSum> rowDecimal(nMeasures);
    std::vector<long long> rowWhole(nMeasures);
    const QStringList* previous = nullptr;
    for (const QStringList& r : rows) {
        if (previous && nLevels > 0) {
            // The outermost changed level decides, and close then ends every level inside it too.
            // With the keys {2}, {1}, {0}, a change in field 1 alone closes levels 0 and 1 and
            // leaves level 2 running.
            for (std::size_t l = nLevels; l-- > 0;)
                if (differs(r, *previous, shape.levels[l].keys)) {
                    close(l);
                    break;
                }
        }
        // The row's figures, read once and added to every level.
        std::vector<int> repeats;
        for (std::size_t m = 0; m < nMeasures; ++m) {
            const SubtotalMeasure& measure = shape.measures[m];
            // Zeroed for every row because a repeated figure skips the reading below, and the
            // previous row's value would otherwise be added again.
            rowDecimal[m] = DecimalSum();
            rowWhole[m] = 0;
            if (measure.onceAnywhere && !measure.onceKeys.empty()) {
                // The set is not emptied when a level closes, so the figure counts in the group
                // that meets the key first and nowhere later.
                if (!counted[m].insert(keyOf(r, measure.onceKeys)).second) {
                    repeats.push_back(measure.field);
                    continue;
                }
            } else if (!measure.onceKeys.empty() && previous && !differs(r, *previous, measure.onceKeys)) {
                // Compared only with the row directly above, whatever group that row is in: the
                // same keys after an interruption count again, and a group that opens on repeated
                // keys does not get the figure.
                repeats.push_back(measure.field);
                continue;
            }
            const QString text = r.value(measure.field);
            const QString by = measure.byField >= 0 ? r.value(measure.byField) : QString();
            if (measure.whole) {
                bool ok = true, okBy = true;
                const double v = text.trimmed().isEmpty() ? 0.0 : fnNumberValue(text, &ok);
                const double b = measure.byField < 0 ? 1.0 : by.trimmed().isEmpty() ? 0.0 : fnNumberValue(by, &okBy);
                if (ok && okBy) rowWhole[m] = fnNearest(v * b);
                else ++out.notNumbers;
            } else {
                const bool ok = measure.byField >= 0 ? rowDecimal[m].addProduct(text, by) : rowDecimal[m].add(text);
                if (!ok) ++out.notNumbers;
            }
        }
        for (Sums& s : sums)
            for (std::size_t m = 0; m < nMeasures; ++m) {
                s.decimal[m] += rowDecimal[m];
                s.whole[m] += rowWhole[m];
            }
        out.rows.push_back({0, r, {}, std::move(repeats)});
        ++out.records;
        previous = &r;
    }
    // nLevels is unsigned, so without the second test nLevels - 1 would wrap for a shape with no
    // levels. close leaves the grand sums alone, which the next lines still need.
    if (previous && nLevels > 0) close(nLevels - 1);
    if (previous && shape.grandRow) levelRow(int(nLevels) + 1, *shape.grandRow, sums[nLevels]);
    // Filled even without rows or a grand row, so a caller can read the total from here.
    out.grand = figures(shape, sums[nLevels], width);
    return out;
}

namespace {

// The repeated figures of a grid, by cell, with the text each showed when it was marked, so that
// a grid filled again some other way does not keep marks of cells that show something else now.
const char* const kRepeatsProperty = "kntSubtotalRepeats";

QString repeatKey(int col, int row) { return QString::number(col) + QLatin1Char(',') + QString::number(row); }

} // namespace

bool fnSubtotalRepeats(const Spread& ss, int col, int row)
{
    const QVariantMap marks = ss.property(kRepeatsProperty).toMap();
    const auto found = marks.constFind(repeatKey(col, row));
    return found != marks.constEnd() && found->toString() == ss.GetText(col, row);
}

void sbSubtotalPaint(fpSpread& ss, const SubtotalShape& shape, const SubtotalTable& table, int firstRow)
{
    const int lastCol = ss.MaxCols();
    const std::size_t nLevels = shape.levels.size();
    // A block painted further down adds to the marks already stored; one that starts at row 1
    // begins afresh.
    QVariantMap marks = firstRow <= 1 ? QVariantMap() : ss.property(kRepeatsProperty).toMap();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const SubtotalTableRow& row = table.rows[i];
        // The text is read from the grid, so the cells must be filled before the painting. With
        // firstRow 1, field 4 of table row index 2 is stored under column 5, row 3.
        for (int field : row.repeats)
            marks.insert(repeatKey(field + 1, firstRow + int(i)), ss.GetText(field + 1, firstRow + int(i)));
    }
    ss.setProperty(kRepeatsProperty, marks);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const SubtotalTableRow& row = table.rows[i];
        if (row.level == 0) continue;
        const SubtotalLevel* def = std::size_t(row.level) <= nLevels ? &shape.levels[std::size_t(row.level) - 1]
                                                                      : (shape.grandRow ? &*shape.grandRow : nullptr);
        if (!def) continue;
        const int r = firstRow + int(i);
        const int labelCol = std::max(def->labelField, 0) + 1;
        if (!row.header.isEmpty()) ss.SetRowLabel(r, row.header);
        ss.Row = ss.Row2 = r;
        ss.Col = def->colourFrom >= 0 ? def->colourFrom + 1 : labelCol;
        ss.Col2 = def->paintTo >= 0 ? def->paintTo + 1 : lastCol;
        // While BlockMode is on, the colours and the alignment apply to the whole range from Col,
        // Row to Col2, Row2; it is switched off again so that later settings do not hit the range.
        ss.BlockMode = true;
        ss.setBackColor(def->back);
        ss.setForeColor(def->fore);
        if (def->centre) {
            ss.Col = 1;
            ss.Col2 = labelCol;
            ss.setTypeHAlign(ss::HAlignCenter);
        }
        ss.BlockMode = false;
    }
}

void sbSubtotalFill(fpSpread& ss, const SubtotalShape& shape, const SubtotalTable& table)
{
    const bool redraw = ss.ReDraw();
    ss.setReDraw(false);
    ss.setMaxRows(0);
    std::size_t next = 0;
    const int cols = ss.MaxCols();
    ss.FillRows(1, int(table.rows.size()), [&](std::vector<QString>& fields) {
        if (next >= table.rows.size()) return false;
        const QStringList& f = table.rows[next++].fields;
        fields.assign(std::size_t(cols), QString());
        for (int i = 0; i < cols && i < f.size(); ++i) fields[std::size_t(i)] = f[i];
        return true;
    });
    if (table.rows.empty()) ss.setMaxRows(1);
    sbSubtotalPaint(ss, shape, table, 1);
    ss.setReDraw(redraw);
}

SubtotalResult fnSubtotalRows(const std::vector<QStringList>& rows, int countField, int kgField, std::array<bool, 3> levels)
{
    SubtotalShape shape;
    shape.levels = {
        {.keys = {2}, .on = levels[0], .label = QStringLiteral("계"), .labelField = 2, .repeatFields = {0, 1}},
        {.keys = {1}, .on = levels[1], .label = QStringLiteral("업체계"), .labelField = 1, .repeatFields = {0}},
        {.keys = {0}, .on = levels[2], .label = QStringLiteral("일계"), .labelField = 0},
    };
    shape.measures = {{.field = countField, .whole = true}, {.field = kgField, .decimals = 2}};
    shape.width = std::max({3, countField + 1, kgField + 1});
    SubtotalTable table = fnSubtotalTable(rows, shape);
    SubtotalResult out;
    out.rows.reserve(table.rows.size());
    for (SubtotalTableRow& r : table.rows) out.rows.push_back({r.level, std::move(r.fields)});
    // The grand figures are read back from their text, so the kilograms carry the two decimals of
    // the measure.
    out.grandCount = table.grand.value(countField).toLongLong();
    out.grandKg = table.grand.value(kgField).toDouble();
    return out;
}

} // namespace gridtools
