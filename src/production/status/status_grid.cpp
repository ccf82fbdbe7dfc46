/*
 * Turns the sorted records of the load plan into display rows with a total after each needle count
 * and each order kind, plus one overall total. The build makes a single pass and closes a group
 * when the next record differs, so the records must arrive sorted by kind and needle count. After
 * a cell is edited, fnRecalcStatusColumn sums that column again over the finished rows, relying on
 * every total standing directly after the rows it covers.
 */
#include "production/status/status_grid.h"

#include <array>
#include <cmath>

#include "gridtools/number_text.h"

namespace production {

namespace {

// Unreadable, infinite and NaN texts count as 0, so one bad cell cannot spoil a whole total.
double cellValue(const QString& text)
{
    bool ok = false;
    const double v = fnNumberValue(text.trimmed(), &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// The running sums of one total. The held machines are kept apart from the column sums because
// every row of a needle count repeats the same figure.
struct Level {
    double held = 0;
    std::array<double, kStatusColumns> sums{};
    void add(const QStringList& cells)
    {
        for (int c = 1; c < kStatusColumns; ++c)
            if (fnStatusColumnSummed(c)) sums[c] += cellValue(cells.value(c));
    }
    void writeInto(QStringList& cells) const
    {
        cells[5] = fnStatusNumberText(held);
        for (int c = 1; c < kStatusColumns; ++c)
            if (fnStatusColumnSummed(c)) cells[c] = fnStatusNumberText(sums[c]);
    }
};

QStringList blankCells()
{
    QStringList cells;
    for (int c = 0; c < kStatusColumns; ++c) cells << QString();
    return cells;
}

} // namespace

// Columns are numbered from 1 here, as column 0 holds no field. The ranges cover ordered, knitted
// and remaining kilograms, then the day's kilograms, machines and minutes, then the plan.
bool fnStatusColumnSummed(int column)
{
    return (column >= 13 && column <= 15) || (column >= 20 && column <= 22)
        || (column >= kPlanFirstColumn && column <= kPlanLastColumn);
}

QString fnStatusNumberText(double value)
{
    double rounded = std::round(value * 10000.0) / 10000.0;
    if (rounded == 0) rounded = 0; // no "-0"
    // The fixed four decimals guarantee a point, so stripping zeros stops there: 30 goes from
    // "30.0000" to "30." to "30", and 12.5 ends as "12.5".
    QString text = QString::number(rounded, 'f', 4);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

StatusGrid fnBuildStatusGrid(const std::vector<QStringList>& records, const QString& typeName)
{
    StatusGrid grid;
    grid.total = blankCells();
    grid.records = static_cast<int>(records.size());
    if (records.empty()) return grid;

    Level needle, order, all;
    QString prevKind, prevNeedle;
    bool first = true;
    // Needs a row already in the grid and must run before prevKind and prevNeedle move on, since
    // the labels name the group being closed. The reference to the row above is used only before
    // the push, which may move the rows in memory.
    auto append = [&](StatusRowKind kind, const Level& level) {
        StatusRow row{kind, blankCells()};
        const QStringList& above = grid.rows.back().cells;
        row.cells[1] = above[1];
        row.cells[2] = above[2];
        const QString count = fnStatusNumberText(grid.machineCount);
        if (kind == StatusRowKind::NeedleTotal) {
            row.cells[3] = prevNeedle + QStringLiteral(" 침수계");
            row.cells[6] = prevKind;
        } else {
            row.cells[3] = typeName + QStringLiteral(" (") + count
                + (prevKind == QLatin1String("1") ? QStringLiteral("대) 접수완료 ") : QStringLiteral("대) 예상 "))
                + QStringLiteral("오더 소계");
        }
        row.cells[4] = count;
        level.writeInto(row.cells);
        grid.rows.push_back(std::move(row));
    };

    for (const QStringList& record : records) {
        QStringList cells = blankCells();
        // A short record leaves its last columns blank, and surplus fields are ignored.
        for (int f = 0; f < kStatusFields && f < record.size(); ++f) cells[f + 1] = record[f];
        const QString kind = cells[6], needleCount = cells[3];
        const bool kindChanges = first || kind != prevKind;
        const bool startsGroup = kindChanges || needleCount != prevNeedle;
        if (!first && startsGroup) {
            // The needle total comes before the order total because the last needle count also
            // ends with its kind.
            append(StatusRowKind::NeedleTotal, needle);
            needle = Level();
            if (kindChanges) {
                append(StatusRowKind::OrderTotal, order);
                order = Level();
            }
        }
        // Held machines are added once a group: three lines of needle count 24 with 8 machines
        // held add 8, not 24.
        if (startsGroup) {
            const double held = cellValue(cells[5]);
            needle.held += held;
            order.held += held;
            all.held += held;
        }
        needle.add(cells);
        order.add(cells);
        all.add(cells);
        grid.rows.push_back({StatusRowKind::Data, cells});
        prevKind = kind;
        prevNeedle = needleCount;
        grid.machineCount = cellValue(cells[4]);
        first = false;
    }
    // No further record closes the last group, so it is done here; the early return for empty
    // input guarantees a row to close.
    append(StatusRowKind::NeedleTotal, needle);
    append(StatusRowKind::OrderTotal, order);

    grid.total[4] = fnStatusNumberText(grid.machineCount);
    all.writeInto(grid.total);
    // For 10 machines and 7200 minutes: 7200 / (10 * 1440) * 100 = 50. Without machines the
    // division is skipped.
    if (grid.machineCount > 0) grid.ratio = all.sums[22] / (grid.machineCount * 1440.0) * 100.0;
    return grid;
}

// Rows of 5 and 7 give a needle total of 12, a following 3 gives its own total of 3, and the order
// total is 15. Each sum restarts at its total row, while the overall sum runs through.
void fnRecalcStatusColumn(StatusGrid& grid, int column)
{
    if (!fnStatusColumnSummed(column) || grid.rows.empty()) return;
    double needle = 0, order = 0, all = 0;
    for (StatusRow& row : grid.rows) {
        switch (row.kind) {
        case StatusRowKind::Data: {
            const double v = cellValue(row.cells.value(column));
            needle += v;
            order += v;
            all += v;
            break;
        }
        case StatusRowKind::NeedleTotal:
            row.cells[column] = fnStatusNumberText(needle);
            needle = 0;
            break;
        case StatusRowKind::OrderTotal:
            row.cells[column] = fnStatusNumberText(order);
            order = 0;
            break;
        }
    }
    grid.total[column] = fnStatusNumberText(all);
}

} // namespace production
