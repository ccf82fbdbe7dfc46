/*
 * Turns the conditions of the two day-production screens into call texts, and their procedures'
 * rows into grid rows of ready display strings, without touching a database or a widget. Rows come
 * in as lists of texts and leave as DailyGridRow, whose kind tells sbWriteDailyRows how to paint
 * and span them. No state lasts between calls; running sums are local to a call. Averages and
 * subtotals close a run when the key text changes, so rows of one key have to arrive next to each
 * other. The hand-over functions read the finished cells back by position, so the cell order built
 * here is also their input format.
 */
#include "queries/production/daily_rows.h"

#include <algorithm>

#include "data/sql_text.h"
#include "gridtools/number_text.h"
#include "gridtools/subtotals.h"

namespace queries {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Empty means no condition, so the other two scopes need a value of their own; a number other than
// 0 and 1 gives "2".
QString scopeValue(int scope) { return scope == 0 ? QString() : scope == 1 ? QStringLiteral("1") : QStringLiteral("2"); }

// A number field as its column's number cells show it; an empty text stays empty, one that is no
// number as it is.
QString shown(const QString& text, int decimals, bool grouped)
{
    // averageRow and fnDailyShiftRows pass in pattern output such as "1,234.50", so fnNumberValue
    // has to read the grouping commas; a text it rejects would come out still in the pattern's
    // form.
    bool ok = false;
    const double v = fnNumberValue(text.trimmed(), &ok);
    if (text.trimmed().isEmpty() || !ok) return text;
    return fnNumberText(v, decimals, grouped);
}

// A field by a number pattern; a text that is no number is shown unchanged.
QString patterned(const QString& text, const QString& pattern)
{
    // The result keeps the pattern's own form, so 0 by "#,###.00" is ".00". fnDailyShiftRows sends
    // it on through shown; the data rows of the log keep it.
    bool ok = false;
    const double v = fnNumberValue(text.trimmed(), &ok);
    if (text.trimmed().isEmpty() || !ok) return text;
    return fnFormatPattern(v, pattern);
}

// QStringList::value gives an empty text past the end, so a row shorter than its grid is read as
// if filled up with blanks.
QString field(const QStringList& row, int i) { return row.value(i); }

// The sums of a run of one machine.
struct MachineRun {
    // Set from the first row of the run; the following rows are compared with it.
    QString machine;
    // Raised by fnDailyLineRows after add, not by add itself. 0 marks a run that has no machine
    // yet.
    long long rows = 0;
    DecimalSum cuts, rpm, count, target, produced, shortfall, defects;
    void add(const QStringList& r)
    {
        // The order has to be that of fields 8 to 14, because the sums are matched to the fields
        // by position alone.
        DecimalSum* sums[] = {&cuts, &rpm, &count, &target, &produced, &shortfall, &defects};
        for (int i = 0; i < 7; ++i) sums[i]->add(field(r, 8 + i).trimmed());
    }
};

// Takes a finished run and never fails on an empty one. Two rows with 10 and 30 cuts, 200 and 600
// kg target and R.P.M 20 and 22 give 40 cuts, 800 / 40 = 20.00 kg and (20 + 22) / 2 = 21.0.
DailyGridRow averageRow(const MachineRun& run)
{
    const QString caption = run.machine + QStringLiteral("평균");
    QStringList cells;
    // The caption fills all eight cells although the grid merges them, because fnDailyLineRowKind
    // knows an average row by this repetition.
    for (int c = 0; c < 8; ++c) cells << caption;
    // A run without rows, as made for an empty result, would otherwise divide by 0.
    const long long n = std::max<long long>(run.rows, 1);
    // The kilograms are weighted by cuts, not by rows. With no cuts the plain sum is shown, as if
    // divided by 1.
    const auto perCut = [&](const DecimalSum& s) { return run.cuts.isZero() ? s.text(9) : s.ratio(run.cuts, 1, 9); };
    // Each figure by its pattern, then as the column's number cells show the data rows' figures
    // (fnDailyLineRows): a zero "0.00", never the pattern's ".00"; a pattern's empty zero (cuts,
    // COUNT) stays empty.
    const auto figure = [](double v, const char* pattern, int decimals, bool grouped) {
        return shown(fnFormatPattern(v, QString::fromLatin1(pattern)), decimals, grouped);
    };
    // The seven figures continue at cell 8 in the field order of the data rows, so that each
    // average stands under its own column.
    cells << figure(run.cuts.value(), "#,###", 0, false) << figure(run.rpm.average(n, 9).toDouble(), "#,###.00", 1, false)
          << figure(run.count.average(n, 9).toDouble(), "####", 0, false)
          << figure(perCut(run.target).toDouble(), "#,###.00", 2, false)
          << figure(perCut(run.produced).toDouble(), "#,###.00", 2, false)
          << figure(perCut(run.shortfall).toDouble(), "#,###.00", 2, true)
          << figure(perCut(run.defects).toDouble(), "#,###.0", 2, true);
    return {DailyRowKind::Average, cells};
}

QStringList blanks(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i) out << QString();
    return out;
}

} // namespace

QStringList fnDailyLineValues(const DailyLineConditions& c)
{
    const QString shift = c.shift.trimmed();
    const QString dn = shift.isEmpty() || shift == QStringLiteral("전체") ? QString()
        : shift == QStringLiteral("주간")                                  ? QStringLiteral("D")
                                                                          : QStringLiteral("N");
    // The place in this list is the parameter number: fnDailyLineCallText writes the values by
    // position and fnDailyLinesQuery documents the same thirteen. A new value in the middle would
    // shift the meaning of those after it.
    QStringList v = {c.date, c.customer, c.department, c.fabricGroup, scopeValue(c.scope), c.po, c.team, c.buyer,
                     c.division, dn, c.structure, c.subStructure, c.yarnKind};
    for (QString& s : v) s = s.trimmed();
    return v;
}

QString fnDailyLineCallText(const QString& procedure, const QStringList& values, bool breakAfterShift)
{
    // Counts from 1 like the parameters. A list that is too short gives '' for the rest, so the
    // call keeps its thirteen arguments.
    const auto q = [&](int n) { return fnSqlQuote(values.value(n - 1).trimmed()); };
    QString t = QStringLiteral(" EXEC ") + procedure + QStringLiteral(" ") + kCrLf;
    t += QStringLiteral(" '") + q(1) + QStringLiteral("', ") + kCrLf;
    t += QStringLiteral(" '") + q(2) + QStringLiteral("', '") + q(3) + QStringLiteral("', ") + QStringLiteral(" '") + q(4)
        + QStringLiteral("', ") + QStringLiteral(" '") + q(5) + QStringLiteral("' ") + kCrLf;
    for (int n : {6, 7, 8, 9}) t += QStringLiteral(", '") + q(n) + QStringLiteral("' ");
    t += QStringLiteral(", '") + q(10) + QStringLiteral("' ");
    if (breakAfterShift) t += kCrLf;
    for (int n : {11, 12, 13}) t += QStringLiteral(", '") + q(n) + QStringLiteral("' ");
    return t;
}

QString fnProductionLogCallText(const ProductionLogConditions& c)
{
    const auto q = [](const QString& v) { return fnSqlQuote(v.trimmed()); };
    // The result goes into the text without quotes, so it has to be a whole number whatever was
    // typed; an unreadable text becomes 0, which is no condition.
    const auto number = [](const QString& v) {
        bool ok = false;
        const double d = fnNumberValue(v.trimmed(), &ok);
        return QString::number(ok ? fnNearest(d) : 0);
    };
    QString t = QStringLiteral(" EXEC KNTQ0306 ") + kCrLf;
    t += QStringLiteral(" '") + q(c.date) + QStringLiteral("', ") + kCrLf;
    t += QStringLiteral(" '") + scopeValue(c.scope) + QStringLiteral("' ") + kCrLf;
    t += QStringLiteral(", '") + q(c.fabricGroup) + QStringLiteral("' ") + kCrLf;
    t += QStringLiteral(", ") + number(c.needles) + QStringLiteral(" ") + kCrLf;
    for (const QString* v : {&c.customer, &c.po, &c.team, &c.buyer}) t += QStringLiteral(", '") + q(*v) + QStringLiteral("' ");
    // From here the comma follows the value instead of leading it, so the four texts below start
    // without one and the inch can be appended directly.
    t += QStringLiteral(", '") + q(c.division) + QStringLiteral("', ");
    for (const QString* v : {&c.structure, &c.subStructure, &c.yarnKind, &c.combination})
        t += QStringLiteral(" '") + q(*v) + QStringLiteral("', ");
    t += number(c.inch) + QStringLiteral("\n");
    return t;
}

std::vector<DailyGridRow> fnDailyLineRows(const std::vector<QStringList>& rows, bool averages)
{
    std::vector<DailyGridRow> out;
    if (rows.empty()) {
        out.push_back({DailyRowKind::Empty, blanks(kDailyLineFields)});
        // The default run has no machine name, so the caption is just "평균".
        if (averages) out.push_back(averageRow({}));
        return out;
    }
    // In the worst case each row is a run of its own and brings one average row with it.
    out.reserve(rows.size() + (averages ? rows.size() : 0));
    MachineRun run;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        if (averages) {
            // Only the machine name is compared. Neighbouring rows of two codes under one name
            // share an average, and a name that comes back after another machine gets a second
            // one.
            if (i > 0 && field(r, 1) != run.machine) {
                out.push_back(averageRow(run));
                run = {};
            }
            // Has to come before the count is raised at the end of the loop, since 0 is what marks
            // the first row of a run.
            if (run.rows == 0) run.machine = field(r, 1);
            run.add(r);
        }
        QStringList cells;
        for (int c = 0; c < 8; ++c) cells << field(r, c);
        cells << shown(field(r, 8), 0, false) << shown(field(r, 9), 1, false) << shown(field(r, 10), 0, false)
              << shown(field(r, 11), 2, false) << shown(field(r, 12), 2, false) << shown(field(r, 13), 2, true)
              << shown(field(r, 14), 2, true);
        out.push_back({DailyRowKind::Data, cells});
        ++run.rows;
    }
    // No change of name follows the last run, so it is closed here.
    if (averages) out.push_back(averageRow(run));
    return out;
}

std::vector<DailyGridRow> fnDailyShiftRows(const std::vector<QStringList>& rows)
{
    std::vector<DailyGridRow> out;
    if (rows.empty()) {
        out.push_back({DailyRowKind::Empty, blanks(kDailyShiftFields)});
        return out;
    }
    // Target, cuts, produced, shortfall and defects, which are fields 5 to 9.
    DecimalSum sums[5];
    for (const QStringList& r : rows) {
        const QString dot2 = QStringLiteral("#,###.00"), whole = QStringLiteral("#,###");
        // Each figure by its pattern, then as its column's number cells show it (a zero "0.00").
        const auto cell = [&](int i, const QString& pattern, int decimals) { return shown(patterned(field(r, i), pattern), decimals, true); };
        out.push_back({DailyRowKind::Data,
                       {field(r, 0) + QStringLiteral("간"), shown(field(r, 1), 0, false), cell(2, dot2, 1), cell(3, whole, 0),
                        cell(4, whole, 0), cell(5, dot2, 2), cell(6, whole, 0), cell(7, dot2, 2), cell(8, dot2, 2), cell(9, dot2, 2)}});
        // Adds the procedure's own text and not the formatted cell, so the total carries no
        // rounding from the display.
        for (int i = 0; i < 5; ++i) sums[i].add(field(r, 5 + i).trimmed());
    }
    // The caption and four blanks fill columns 1 to 5, so the sums below start at column 6; the
    // average columns get no total.
    QStringList total = {QStringLiteral("합 계"), {}, {}, {}, {}};
    for (int i = 0; i < 5; ++i) total << fnNumberText(sums[i].value(), i == 1 ? 0 : 2, true);
    out.push_back({DailyRowKind::Total, total});
    return out;
}

std::vector<DailyGridRow> fnProductionLogRows(const std::vector<QStringList>& rows)
{
    std::vector<DailyGridRow> out;
    const QString kg = QStringLiteral("#,###.00");
    const auto cuts = [](const QString& t) { return shown(t, 0, true); };
    if (rows.empty()) {
        out.push_back({DailyRowKind::Empty, blanks(kProductionLogFields)});
        QStringList sub = {QString()};
        for (int c = 1; c < 7; ++c) sub << QStringLiteral("합계");
        sub << QStringLiteral("0") << fnFormatPattern(0, kg) << fnFormatPattern(0, kg) << fnFormatPattern(0, kg) << QString() << QString();
        out.push_back({DailyRowKind::Subtotal, sub});
        QStringList total;
        for (int c = 0; c < 7; ++c) total << QStringLiteral("합 계");
        total << QStringLiteral("0") << fnFormatPattern(0, kg) << fnFormatPattern(0, kg) << fnFormatPattern(0, kg) << QString() << QString();
        out.push_back({DailyRowKind::Total, total});
        return out;
    }
    gridtools::SubtotalShape shape;
    // One level on field 1 gives the table's rows level 0 for data, 1 for a customer's subtotal
    // and 2 for the grand total, which the loop below tests.
    shape.levels = {{.keys = {1}, .label = QStringLiteral("합계"), .labelField = 1}};
    shape.grandRow = gridtools::SubtotalLevel{.label = QStringLiteral("합 계"), .labelField = 0};
    // The cuts, the production (shown twice), the month value of each group's first row.
    shape.measures = {{.field = 7, .whole = true},
                     {.field = 8, .decimals = 2, .pattern = kg},
                     {.field = 8, .decimals = 2, .outField = 9, .pattern = kg},
                     {.field = 10, .decimals = 2, .onceKeys = {1}, .pattern = kg}};
    shape.width = kProductionLogFields;
    const gridtools::SubtotalTable table = gridtools::fnSubtotalTable(rows, shape);
    out.reserve(table.rows.size());
    QString key;
    for (const gridtools::SubtotalTableRow& t : table.rows) {
        QStringList cells = t.fields;
        while (cells.size() < kProductionLogFields) cells << QString();
        // The customer is remembered from each data row, because the subtotal that follows takes
        // its captions from it.
        if (t.level == 0) {
            key = cells[1];
            cells[7] = cuts(cells[7]);
            // Done for data rows only; the subtotal and total figures already went through the
            // same pattern in the measures.
            for (int c : {8, 9, 10}) cells[c] = patterned(cells[c], kg);
            out.push_back({DailyRowKind::Data, cells});
            continue;
        }
        const bool total = t.level == 2;
        cells[0] = total ? QStringLiteral("합 계") : key;
        for (int c = 1; c < 7; ++c) cells[c] = total ? QStringLiteral("합 계") : key + QStringLiteral("합계");
        cells[7] = cuts(cells[7]);
        // Customer code and PO are cleared so that fnLogHandOver passes on empty texts from a
        // summary row, not those of some data row.
        cells[11] = cells[12] = QString();
        out.push_back({total ? DailyRowKind::Total : DailyRowKind::Subtotal, cells});
    }
    return out;
}

DailyRowKind fnDailyLineRowKind(const QStringList& cells)
{
    const QString code = cells.value(0);
    if (code.trimmed().isEmpty()) return DailyRowKind::Empty;
    // All three tests are needed: a machine code may itself end in "평균", but a data row holds the
    // shift in cell 7. The bare "평균" of an empty result also counts as an average.
    if (code.endsWith(QStringLiteral("평균")) && cells.value(7) == code && cells.value(1) == code) return DailyRowKind::Average;
    return DailyRowKind::Data;
}

std::optional<DetailHandOver> fnDetailHandOver(const DailyLineConditions& c, const DailyLineNames& names, int row,
                                               const QStringList& cells)
{
    // Empty and average rows name no single machine, so there is nothing to open for them.
    if (row < 1 || fnDailyLineRowKind(cells) != DailyRowKind::Data) return std::nullopt;
    DetailHandOver h;
    h.from = h.to = c.date.trimmed();
    h.customerCode = c.customer.trimmed();
    h.customerName = names.customerName.trimmed();
    h.departmentCode = c.department.trimmed();
    h.departmentName = names.departmentName.trimmed();
    h.machineCode = cells.value(0).trimmed();
    h.machineName = cells.value(1).trimmed();
    h.scope = c.scope;
    h.structure = c.structure.trimmed();
    h.structureName = names.structureName.trimmed();
    h.subStructure = c.subStructure.trimmed();
    h.subStructureName = names.subStructureName.trimmed();
    h.yarnKind = c.yarnKind.trimmed();
    h.shift = cells.value(7).trimmed() == QStringLiteral("주") ? QStringLiteral("주간") : QStringLiteral("야간");
    return h;
}

std::optional<LogHandOver> fnLogHandOver(const QString& date, int row, const QStringList& cells)
{
    if (row < 1) return std::nullopt;
    // Cell 2 is the style on a data row but a caption on a summary row, so a subtotal is refused
    // as well when its customer's text contains "샘플".
    if (cells.value(2).trimmed().contains(QStringLiteral("샘플"))) return std::nullopt;
    return LogHandOver{date, cells.value(11), cells.value(12), QStringLiteral("KNTQ0306")};
}

} // namespace queries
