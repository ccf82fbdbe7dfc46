/*
 * Reads, writes, formats and sizes grid cells through the grid's own address: Col and Row pick a
 * cell, and a block set over them lets one setter reach many cells. Where the in-house grid has
 * its own method for a job, the routine hands the work over and returns; any other grid is set up
 * property by property. The address stays where a routine left it, so callers must set Col and Row
 * again before using the grid directly. Column fitting also keeps a memory of its last result in
 * properties on the grid, which the next fit reads.
 */
#include "controls/grid/cell_helpers.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <QLocale>
#include <QVariant>

#include "controls/grid/spread.h"
#include "controls/resize_watch.h"
#include "controls/grid/spread_inhouse.h"

namespace {

const QColor kLockedRow(255, 255, 232);
const QColor kLockedCol(255, 255, 200);
const QColor kLockedData(255, 255, 210);
const QColor kUnlocked(255, 255, 255);

// Anything that is not the in-house grid takes the spreadsheet grid's path.
sSpread* inHouse(Spread& grid) { return dynamic_cast<sSpread*>(&grid); }

// Once BlockMode is on, the setters that follow apply to the whole block, so a caller must switch
// it off when done; otherwise later single-cell work would still hit the block. A col2 or row2 of
// -1 stands for the last column or row.
void setBlock(Spread& grid, int col, int row, int col2, int row2)
{
    grid.Col = col;
    grid.Col2 = col2;
    grid.Row = row;
    grid.Row2 = row2;
    grid.BlockMode = true;
}

// The block column `col`, rows 1 to the last, for the column cell types.
void columnBlock(Spread& grid, int col) { setBlock(grid, col, 1, col, -1); }

} // namespace

QString fnSSGetText(Spread& grid, int col, int row)
{
    grid.Col = col;
    grid.Row = row;
    return grid.Text();
}

QString fnSSGetText2(Spread& grid, int col, int row) { return fnSSGetText(grid, col, row); }

// For "  ab " first stops at 2 and last at 4, so "ab" is written. Text of blanks only ends with
// first equal to last and empties the cell.
void sbSSSetText(Spread& grid, int col, int row, const QString& text)
{
    grid.Col = col;
    grid.Row = row;
    // only blanks go: a memo keeps its line breaks and tabs
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    grid.setText(text.mid(first, last - first));
}

void sbSSSetText2(Spread& grid, int col, int row, const QString& text)
{
    grid.Col = col;
    grid.Row = row;
    grid.setText(text);
}

// An empty cell counts as 0, but text that is no number throws std::invalid_argument, so callers
// summing a column must expect that. The locale is fixed, which keeps the point and comma readings
// independent of the machine's settings.
double fnSSGetValue(Spread& grid, int col, int row)
{
    grid.Col = col;
    grid.Row = row;
    const QString value = grid.Value();
    if (value.isEmpty())
        return 0;
    bool ok = false;
    // a number written with thousands separators ("1,234.50", as subtotal rows show) converts too
    const double v = QLocale(QLocale::English, QLocale::UnitedStates).toDouble(value.trimmed(), &ok);
    if (!ok)
        throw std::invalid_argument("Type mismatch");
    return v;
}

void sbSSCellCheckType(Spread& grid, int col)
{
    if (sSpread* own = inHouse(grid)) {
        own->sbSSCellCheck(col);
        return;
    }
    columnBlock(grid, col);
    grid.setCellType(ss::CellTypeCheckBox);
    grid.setTypeCheckTextAlign(1);
    grid.setTypeCheckText(QString());
    grid.setTypeCheckCenter(true);
    grid.BlockMode = false;
}

void sbSSCellComboType(Spread& grid, int col)
{
    if (sSpread* own = inHouse(grid)) {
        own->sbSSCellCombo(col);
        return;
    }
    columnBlock(grid, col);
    grid.setCellType(ss::CellTypeComboBox);
    grid.setTypeComboBoxEditable(true);
    grid.BlockMode = false;
}

void sbSSCellDateType(Spread& grid, int col)
{
    if (sSpread* own = inHouse(grid)) {
        own->sbSSCellDate(col);
        return;
    }
    columnBlock(grid, col);
    grid.setCellType(ss::CellTypeDate);
    grid.setTypeDateCentury(true);
    grid.setTypeDateSeparator('/');
    grid.setTypeHAlign(ss::HAlignLeft);
    grid.setTypeSpin(true);
    grid.setTypeDateFormat(ss::DateFormatYYMMDD);
    // The limits are written month, day, year, although the cell shows the year first.
    grid.setTypeDateMin(QStringLiteral("01011900"));
    grid.setTypeDateMax(QStringLiteral("12312100"));
    grid.BlockMode = false;
}

void sbSSCellFloatType(Spread& grid, int col, const QString& currencySign, int digits, int decimals)
{
    if (sSpread* own = inHouse(grid)) {
        own->sbSSCellFloat(col, digits, decimals, currencySign);
        return;
    }
    // The limit is a row of nines: 3 digits allow -999 to 999, whatever the decimals. More than 15
    // digits are held at 15, about as many as a double keeps exactly.
    const double nines = std::pow(10.0, std::clamp(digits, 0, 15)) - 1;
    columnBlock(grid, col);
    grid.setCellType(ss::CellTypeFloat);
    grid.setTypeFloatDecimalPlaces(decimals);
    grid.setTypeFloatMin(-nines);
    grid.setTypeFloatMax(nines);
    grid.setTypeFloatSeparator(true);
    grid.setTypeHAlign(ss::HAlignRight);
    grid.setTypeFloatMoney(!currencySign.isEmpty());
    if (!currencySign.isEmpty())
        grid.setTypeFloatCurrencyChar(currencySign[0].unicode());
    grid.setTypeFloatDecimalChar('.');
    grid.setTypeFloatSepChar(',');
    grid.BlockMode = false;
}

// Unlike the other column types, this block starts at row 0, so the heading cell is formatted
// along with the data. A maxLength of 0 becomes 100 here, while the in-house grid is given the 0
// as it is.
void sbSSCellEditType(Spread& grid, int col, int maxLength)
{
    if (sSpread* own = inHouse(grid)) {
        own->sbSSCellLength(col, maxLength);
        return;
    }
    setBlock(grid, col, 0, col, -1);
    grid.setCellType(ss::CellTypeEdit);
    grid.setTypeHAlign(ss::HAlignLeft);
    grid.setTypeEditCharCase(ss::CaseDefault);
    grid.setTypeEditMultiLine(false);
    grid.setTypeEditLen(maxLength == 0 ? 100 : maxLength);
    grid.BlockMode = false;
}

void sbSSCellMaskType(Spread& grid, int col, const QString& mask)
{
    if (sSpread* own = inHouse(grid)) {
        own->sbSSCellMask(col, mask);
        return;
    }
    columnBlock(grid, col);
    grid.setCellType(ss::CellTypePic);
    grid.setTypePicDefaultText(QString());
    grid.setTypePicMask(mask);
    grid.setTypeHAlign(ss::HAlignLeft);
    grid.BlockMode = false;
}

// Both kinds of grid take this path. An invalid face colour leaves the button's colour unset.
void sbSSCellButtonType(Spread& grid, int col, const QString& caption, const QColor& face)
{
    columnBlock(grid, col);
    grid.setCellType(ss::CellTypeButton);
    grid.setTypeButtonText(caption);
    grid.setButtonDrawMode(8);
    if (face.isValid()) grid.setTypeButtonColor(face);
    grid.BlockMode = false;
}

// A col or row of 0 stands for all of them: col 0 with row 5 colours row 5 from column 1 to the
// last, and 0 with 0 colours every data cell. The single-cell path sets no block and so relies on
// BlockMode being off already.
void sbSSCellColor(Spread& grid, int col, int row, int red, int green, int blue)
{
    if (sSpread* own = inHouse(grid)) {
        own->sbSSCellColCor(col, row, red, green, blue);
        return;
    }
    const QColor colour(red, green, blue);
    if (col != 0 && row != 0) {
        grid.Col = col;
        grid.Row = row;
        grid.setBackColor(colour);
        return;
    }
    setBlock(grid, col == 0 ? 1 : col, row == 0 ? 1 : row, col == 0 ? -1 : col, row == 0 ? -1 : row);
    grid.setBackColor(colour);
    grid.BlockMode = false;
}

// Whether colourOnly is given is what counts, not its value: passing even false colours the row
// without locking it. sbSSColLockData treats its argument the same way.
void sbSSRowLock(Spread& grid, int row, std::optional<bool> colourOnly)
{
    setBlock(grid, 1, row, grid.MaxCols(), row);
    if (!colourOnly)
        grid.setLock(true);
    grid.setBackColor(kLockedRow);
    grid.BlockMode = false;
}

void sbSSCellLock(Spread& grid, int col, int row)
{
    setBlock(grid, col, row, col, row);
    grid.setLock(true);
    grid.setBackColor(kLockedRow);
    grid.BlockMode = false;
}

void sbSSLockAll(Spread& grid)
{
    setBlock(grid, 1, 1, grid.MaxCols(), -1);
    grid.setLock(true);
    grid.BlockMode = false;
}

// Giving a colour also means no lock: the column is then only shaded. To shade and lock in one
// call, use sbSSColLockShade.
void sbSSColLock(Spread& grid, int col, std::optional<QColor> colour)
{
    setBlock(grid, col, 1, col, -1);
    if (!colour)
        grid.setLock(true);
    grid.setBackColor(colour.value_or(kLockedCol));
    grid.BlockMode = false;
}

void sbSSHeaderColor(Spread& grid, const QColor& colour)
{
    // Each heading cell is addressed singly below, so a block left on must not widen the setter's
    // reach. At least one heading row is coloured even if the grid reports none.
    grid.BlockMode = false;
    for (int k = 0; k < std::max(1, grid.ColHeaderRows()); ++k)
        for (int c = 0; c <= grid.MaxCols(); ++c) {
            grid.Col = c;
            grid.Row = ss::SpreadHeader + k;
            grid.setBackColor(colour);
        }
    grid.setRowHeaderBackColor(colour);
}

void sbSSColLockShade(Spread& grid, int col, const QColor& colour, bool locked)
{
    setBlock(grid, col, 1, col, -1);
    grid.setLock(locked);
    grid.setBackColor(colour);
    grid.BlockMode = false;
}

// Cuts the whole grid down to its rows with data before locking, so empty rows at the end
// disappear for every column, not just this one. With no data the grid is left without rows, and
// there is no block to lock.
void sbSSColLockData(Spread& grid, int col, std::optional<bool> colourOnly)
{
    const int dataRows = grid.DataRowCnt();
    grid.setMaxRows(dataRows);
    if (dataRows == 0)
        return;
    setBlock(grid, col, 1, col, dataRows);
    if (!colourOnly)
        grid.setLock(true);
    grid.setBackColor(kLockedData);
    grid.BlockMode = false;
}

void sbSSColUnlock(Spread& grid, int col)
{
    if (grid.MaxRows() == 0)
        return;
    setBlock(grid, col, 1, col, grid.MaxRows());
    grid.setLock(false);
    grid.setBackColor(kUnlocked);
    grid.BlockMode = false;
}

void sbSSColUnlock2(Spread& grid, int col) { sbSSColUnlock(grid, col); }

// Only the in-house grid is resized here, to newRowCount or else one row, before it is cleared.
// Any other grid keeps its row count and ignores newRowCount; its cells from firstCol on are
// emptied, whitened and unlocked, and a rowCount of 0 clears none.
void sbSSClear(Spread& grid, int firstCol, int rowCount, std::optional<int> newRowCount)
{
    if (sSpread* own = inHouse(grid)) {
        own->setMaxRows(newRowCount.value_or(1));
        own->sbScreenClear(firstCol, rowCount);
        sbSSClearAll(grid);
        return;
    }
    if (rowCount == -1)
        rowCount = grid.MaxRows(); // -1 stands for the last row
    if (rowCount >= 1) {
        setBlock(grid, firstCol, 1, grid.MaxCols(), rowCount);
        grid.setText(QString());
        grid.setBackColor(kUnlocked);
        grid.setLock(false);
        grid.BlockMode = false;
    }
    grid.setProcessTab(true);
}

void sbSSClearRows(Spread& grid, int firstCol, int rows)
{
    // sbSSClear resizes the in-house grid by itself; any other grid must get its row count first,
    // so that the block cleared matches the rows it has.
    if (!inHouse(grid)) grid.setMaxRows(rows);
    sbSSClear(grid, firstCol, rows, rows);
}

// Empties only column 0, the row headings, from row 1 down; the data cells keep their text.
void sbSSClearAll(Spread& grid)
{
    setBlock(grid, 0, 1, 0, -1);
    grid.setText(QString());
    grid.BlockMode = false;
}

void sbSSColHidden(Spread& grid, int col, std::optional<bool> hidden)
{
    if (sSpread* own = inHouse(grid)) {
        own->sbSSCellHidden(col, hidden);
        return;
    }
    grid.Col = col;
    grid.setColHidden(hidden.value_or(true));
}

// A hideFlag of -1 stores the width in savedWidth and hides the column; any other value shows it
// at savedWidth, so the caller must keep that variable between the two calls. The width is stored
// whole: 8.5 comes back as 8, and 9.5 as 10.
void sbSSColHide(Spread& grid, int col, int hideFlag, int& savedWidth, std::optional<QString> header)
{
    if (hideFlag == -1) {
        const int mode = std::fegetround();
        std::fesetround(FE_TONEAREST); // a half goes to the even number
        savedWidth = int(std::nearbyint(grid.ColWidth(col)));
        std::fesetround(mode);
        sbSSColHidden(grid, col, true);
        return;
    }
    sbSSColHidden(grid, col, false);
    grid.setColWidth(col, savedWidth);
    if (header) {
        grid.Col = col;
        grid.Row = 0;
        grid.setText(*header);
    }
}

// Row 0 means the whole column, heading included, and align 0 means centred.
void sbSSBlockAlign(Spread& grid, int firstCol, int lastCol, int row, int align)
{
    setBlock(grid, firstCol, row == 0 ? 0 : row, lastCol, row == 0 ? -1 : row);
    grid.setTypeHAlign(align == 0 ? ss::HAlignCenter : align);
    grid.BlockMode = false;
}

// Shares the grid's width among its visible columns in proportion to their base widths. It moves
// Col as it goes and does not put it back.
void sbSSFitColWidth(Spread& grid)
{
    const int cols = grid.MaxCols();
    // What the last fit gave each column in proportion, before any least width, and the width it
    // set: a column the program has not changed since takes its proportion again, so that a
    // window made small and large again moves no column.
    const QVariantList lastShares = grid.property("fitShares").toList();
    const QVariantList lastWidths = grid.property("fitWidths").toList();
    // Both lists run from column 0, so their index is the column number. A grid not fitted before
    // has empty lists, and one whose column count changed has lists of the wrong size; either way
    // the present widths become the base.
    const bool remembered = lastShares.size() == cols + 1 && lastWidths.size() == cols + 1;
    std::vector<double> base(std::size_t(cols) + 1, 0);
    double total = 0;
    int visible = 0;
    for (int c = 1; c <= cols; ++c) {
        grid.Col = c;
        const double width = grid.ColWidth(c);
        base[std::size_t(c)] = remembered && lastWidths[c].toDouble() == width ? lastShares[c].toDouble() : width;
        if (!grid.ColHidden()) {
            total += base[std::size_t(c)];
            ++visible;
        }
    }
    if (total <= 0)
        return; // nothing to share out; every width stays
    // With a Width of 9000, four visible columns and a heading column 4 wide, this is 8895 / 15 *
    // 0.124999 - 4 - 2, about 68.1 in column width units.
    const double room = (grid.Width() - (visible + 3) * 15) / 15.0 * 0.124999 - grid.ColWidth(0) - 2;
    if (room < visible)
        return; // a grid not laid out yet: widths of 0 could never be scaled back
    // Shared out in proportion, but no column narrower than it needs to show its caption and its
    // amounts whole: those keep their least width, the others share what is left.
    std::vector<double> least(std::size_t(cols) + 1, 0);
    std::vector<bool> shared(std::size_t(cols) + 1, false), held(std::size_t(cols) + 1, false);
    for (int c = 1; c <= cols; ++c) {
        grid.Col = c;
        shared[std::size_t(c)] = !grid.ColHidden() && base[std::size_t(c)] > 0;
        if (shared[std::size_t(c)])
            least[std::size_t(c)] = grid.MinColWidth(c);
    }
    // With room 100, bases 10, 30 and 60 and least widths 20, 10 and 10, the first column would
    // get 10 and is held at 20; the others share 80 in the ratio 30 to 60, about 26.7 and 53.3.
    // Each holding shrinks what is left, so columns that passed are tested again until a pass
    // holds none. Every repeat holds at least one more column, so the loop ends. If the least
    // widths exceed the room, the columns together stand wider than it.
    double freeRoom = room, freeTotal = total;
    for (bool again = true; again;) {
        again = false;
        for (int c = 1; c <= cols; ++c) {
            const auto i = std::size_t(c);
            if (!shared[i] || held[i] || freeTotal <= 0 || base[i] / freeTotal * freeRoom >= least[i])
                continue;
            held[i] = true;
            freeRoom -= least[i];
            freeTotal -= base[i];
            again = true;
        }
    }
    QVariantList shares, widths;
    for (int c = 0; c <= cols; ++c) {
        const auto i = std::size_t(c);
        grid.Col = c;
        if (c >= 1 && !grid.ColHidden()) {
            if (held[i])
                grid.setColWidth(c, least[i]);
            else if (freeTotal > 0)
                grid.setColWidth(c, std::max(0.0, base[i] / freeTotal * freeRoom));
        }
        // The share is stored as it was before any least width: in the example above, 10 and not
        // 20, so the held column does not count for more in the next fit. Hidden columns and the
        // heading store their own width.
        shares << (c >= 1 && !grid.ColHidden() ? base[i] / total * room : grid.ColWidth(c));
        // The width is read back from the grid, not taken from the value set, so that any
        // adjustment by the grid itself is not mistaken for a change by the program.
        widths << grid.ColWidth(c);
    }
    grid.setProperty("fitShares", shares);
    grid.setProperty("fitWidths", widths);
}

// The grid is captured by reference and must outlive whatever still holds the fit. `after` runs
// once the widths are set and before the address is restored, so it may move Col and Row freely;
// on a grid without columns it does not run.
void sbSSFitColWidthOnResize(Spread& grid, std::function<void()> after)
{
    // A resize comes between the screen's own steps: the cell they address stays addressed.
    auto fit = [&grid, after = std::move(after)] {
        if (grid.MaxCols() <= 0) return;
        const int col = grid.Col, row = grid.Row;
        sbSSFitColWidth(grid);
        if (after) after();
        grid.Col = col;
        grid.Row = row;
    };
    new ResizeWatch(&grid, fit);
    // A column that grew to what it shows is given its share again, the others giving way.
    grid.ColumnsWidened = fit;
}
