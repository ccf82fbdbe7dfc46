/*
 * Turns listing rows into a filled statement grid: rows are read as strings, each column is shown
 * or computed by its shape, and the total row is written under the data. A listing is read to its
 * end and its result closed before the grid is touched. Grid columns and rows count from 1 while
 * the vectors count from 0, hence the c - 1 and i + 1 throughout. The grid's Col and Row act as a
 * cursor for the cell setters, so both are set before each such call.
 */
#include "settlement/statement_grid.h"

#include <QColor>

#include "controls/grid/cell_helpers.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread.h"
#include "db/db_session.h"

namespace settlement {

namespace {

using data::Decimal;

const QColor kTotalBack(220, 200, 255);
const QColor kFlagged(255, 0, 0);

// Blank text counts as zero, so "" adds 0 to a sum; nullopt is kept for a field outside the row
// and for text that does not parse.
std::optional<Decimal> fieldNumber(const QStringList& row, int field)
{
    if (field < 0 || field >= row.size()) return std::nullopt;
    const QString t = row[field].trimmed();
    return t.isEmpty() ? std::optional<Decimal>(Decimal()) : Decimal::parse(t);
}

// Moves the grid's cursor and leaves it on the row's last column; code that sets a cell afterwards
// has to set Col and Row again.
void paintRow(Spread& grid, int row, int cols, const QColor& colour, bool fore)
{
    for (int c = 1; c <= cols; ++c) {
        grid.Col = c;
        grid.Row = row;
        if (fore) grid.setForeColor(colour);
        else grid.setBackColor(colour);
    }
}

} // namespace

// The lists are moved into the returned function, so it outlives the caller's vectors. With plus
// {0, 1} and minus {2}, the row "10", "", "2.5" gives 10 + 0 - 2.5 = 7.5. One unreadable field
// voids the whole figure instead of giving a partial sum.
std::function<std::optional<Decimal>(const QStringList&)> fnFieldFormula(std::vector<int> plus, std::vector<int> minus)
{
    return [plus = std::move(plus), minus = std::move(minus)](const QStringList& row) -> std::optional<Decimal> {
        Decimal sum;
        for (int f : plus) {
            const std::optional<Decimal> v = fieldNumber(row, f);
            if (!v) return std::nullopt;
            sum += *v;
        }
        for (int f : minus) {
            const std::optional<Decimal> v = fieldNumber(row, f);
            if (!v) return std::nullopt;
            sum -= *v;
        }
        return sum;
    };
}

int fnFillStatementGrid(Spread& grid, const StatementGridShape& shape, const std::vector<QStringList>& rows)
{
    const int cols = int(shape.columns.size());
    // Going through zero rows drops the previous fill; empty texts are not written below, so old
    // cells would otherwise show through.
    grid.setMaxRows(0);
    if (rows.empty()) {
        grid.setMaxRows(1);
        return 0;
    }
    const int n = int(rows.size());
    // Three data rows take rows 1 to 3 and the total row 4.
    grid.setMaxRows(n + 1);
    std::vector<Decimal> totals(shape.columns.size());
    std::vector<QString> last(shape.columns.size());
    for (int i = 0; i < n; ++i) {
        const QStringList& row = rows[std::size_t(i)];
        const int r = i + 1;
        for (int c = 1; c <= cols; ++c) {
            const StatementColumn& col = shape.columns[std::size_t(c - 1)];
            QString text;
            std::optional<Decimal> value;
            // A formula wins over the field. Without a result the cell stays blank and the row
            // adds nothing to the total.
            if (col.formula) {
                value = col.formula(row);
                text = value ? value->text(col.decimals) : QString();
            } else if (col.field >= 0 && col.field < row.size()) {
                text = row[col.field];
                if (col.total == TotalKind::Sum || col.total == TotalKind::Last) value = fieldNumber(row, col.field);
            }
            if (!text.isEmpty()) grid.SetText(c, r, text);
            // a value that is no number stays out of its total
            if (col.total == TotalKind::Sum && value) totals[std::size_t(c - 1)] += *value;
            // Overwritten on each row, so the last row decides even when it is no number: 5, 7,
            // "x" leaves the total blank, not 7.
            if (col.total == TotalKind::Last) last[std::size_t(c - 1)] = value ? value->text(col.decimals) : QString();
        }
        if (shape.flagField >= 0) {
            const std::optional<Decimal> flag = fieldNumber(row, shape.flagField);
            // "0", a blank, unreadable text and a flag field past the row's end all turn the row
            // red; "1" does not.
            if (!flag || flag->isZero()) paintRow(grid, r, cols, kFlagged, true);
        }
    }
    const int t = n + 1;
    for (int c = 1; c <= cols; ++c) {
        const StatementColumn& col = shape.columns[std::size_t(c - 1)];
        switch (col.total) {
        case TotalKind::Sum: grid.SetText(c, t, totals[std::size_t(c - 1)].text(col.decimals)); break;
        case TotalKind::Last: grid.SetText(c, t, last[std::size_t(c - 1)]); break;
        case TotalKind::Label: grid.SetText(c, t, QString::fromUtf8(kStatementTotalLabel)); break;
        // Blank and Unwritten put nothing in the cell.
        default: break;
        }
    }
    paintRow(grid, t, cols, kTotalBack, false);
    if (shape.buttonCol > 0) {
        grid.Col = shape.buttonCol;
        grid.Row = t;
        grid.setCellType(ss::CellTypeStaticText);
    }
    return n;
}

void sbStatementHeads(Spread& grid, const std::vector<StatementHead>& heads, int headerRow)
{
    grid.setMaxCols(int(heads.size()));
    for (int c = 1; c <= int(heads.size()); ++c) {
        grid.SetText(c, headerRow, QString::fromUtf8(heads[std::size_t(c - 1)].text));
        const double w = heads[std::size_t(c - 1)].width;
        if (w > 0) grid.setColWidth(c, w);
        // Runs for each width, so a column hidden by earlier heads shows again when its new width
        // is not 0.
        sbSSColHidden(grid, c, w == 0);
    }
}

void sbStatementNumberCols(Spread& grid, std::initializer_list<int> cols, int decimals)
{
    for (int c : cols) sbSSCellFloatType(grid, c, QString(), 8, decimals);
}

void sbStatementGridsFinish(Spread& upper, Spread& middle, Spread& lower)
{
    // a line closes the yarn, body and trims groups, so the sleeve's figures do not run into them
    for (int c : {7, 11, 15}) lower.SetCellBorder(c, -1, c, -1, ss::BorderRight, Qt::black, ss::BorderStyleSolid);
    // dense rows, as the old statements showed them: a month's lines and the history fit unscrolled
    for (Spread* g : {&upper, &middle, &lower}) g->setRowHeight(-1, 10.5);
    upper.setRowHeight(ss::SpreadHeader, 22.4);
    middle.setRowHeight(ss::SpreadHeader, 22.4);
    lower.setRowHeight(ss::SpreadHeader, 12.6);
    lower.setRowHeight(ss::SpreadHeader + 1, 11.9);
    for (Spread* g : {&upper, &middle, &lower}) {
        sbSSHeaderColor(*g, kStatementHeader);
        g->setMaxRows(0);
        g->setMaxRows(1);
        sbSSFitColWidthOnResize(*g);
    }
}

bool fnReadStatementListing(db::DbSession& db, const QString& sql, std::vector<QStringList>& rows)
{
    if (!db.OpenResult(sql)) return false;
    std::vector<QStringList> read;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int i = 0; i < db.FieldCount(); ++i) r << db.GData(i);
        read.push_back(r);
    }
    db.MClose();
    // Replaced only here, so a failed open leaves the caller's rows as they were.
    rows = std::move(read);
    return true;
}

bool fnFillStatementListing(db::DbSession& db, Spread& grid, const StatementGridShape& shape, const QString& sql,
                            std::vector<QStringList>* listed)
{
    std::vector<QStringList> rows;
    if (!fnReadStatementListing(db, sql, rows)) return false;
    fnFillStatementGrid(grid, shape, rows);
    // Moved out only after the fill, which still needs the rows.
    if (listed) *listed = std::move(rows);
    return true;
}

} // namespace settlement
