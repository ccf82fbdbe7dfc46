/*
 * Keeps the mark in column 0 of a correction grid in agreement with the row's typed values and its
 * cancel box. sbRowMark and sbRowMarkByRule both rest on fnRowChanged, but the first withdraws the
 * tick while the second lets it win; the toggle's unticking and the deselect go through sbRowMark.
 * The state lives wholly in the grid's cells, and fnRowMarked reads it back for the save.
 */
#include "gridtools/row_marks.h"

#include <cmath>

#include "controls/grid/spread.h"
#include "gridtools/number_text.h"

namespace {

const QString kUpdate = QStringLiteral("U");
const QString kDelete = QStringLiteral("D");

// A cell as a number at `decimals`, an empty or unreadable cell being 0.
long long scaled(Spread& grid, int col, int row, int decimals)
{
    // Rounding to whole units keeps binary fractions and differing notation out of the comparison:
    // at two decimals "1.5" and "1.50" are both 150.
    return std::llround(fnNumberValue(grid.GetText(col, row).trimmed()) * std::pow(10.0, decimals));
}

void setCancel(Spread& grid, int row, const RowMarkColumns& columns, bool on)
{
    grid.SetText(columns.cancel, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace

bool fnRowCancelTicked(Spread& grid, int row, const RowMarkColumns& columns)
{
    return grid.GetText(columns.cancel, row).trimmed() == QLatin1String("1");
}

bool fnRowChanged(Spread& grid, int row, const RowMarkColumns& columns)
{
    for (const RowMarkColumns::Compared& c : columns.compared) {
        if (c.decimals == RowMarkColumns::kCompareText) {
            if (grid.GetText(c.typed, row).trimmed() != grid.GetText(c.queried, row).trimmed()) return true;
        } else if (scaled(grid, c.typed, row, c.decimals) != scaled(grid, c.queried, row, c.decimals)) {
            return true;
        }
    }
    return false;
}

void sbRowMark(Spread& grid, int row, const RowMarkColumns& columns)
{
    grid.SetText(0, row, fnRowChanged(grid, row, columns) ? kUpdate : QString::number(row));
    setCancel(grid, row, columns, false);
}

void sbRowMarkByRule(Spread& grid, int row, const RowMarkColumns& columns)
{
    grid.SetText(0, row, fnRowCancelTicked(grid, row, columns) ? kDelete
                         : fnRowChanged(grid, row, columns)    ? kUpdate
                                                               : QString::number(row));
}

void sbRowCancelToggle(Spread& grid, int row, const RowMarkColumns& columns)
{
    if (fnRowCancelTicked(grid, row, columns)) {
        sbRowMark(grid, row, columns);
        return;
    }
    setCancel(grid, row, columns, true);
    grid.SetText(0, row, kDelete);
    // the click is the user's: the cancellation is input not saved yet
    grid.noteUserEdit();
}

void sbRowMarksDeselect(Spread& grid, const RowMarkColumns& columns)
{
    // "D" is tested as well as the tick, so a row whose box was cleared but whose mark stayed is
    // compared again too; other rows keep their mark.
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (fnRowCancelTicked(grid, r, columns) || grid.GetText(0, r) == kDelete) sbRowMark(grid, r, columns);
}

bool fnRowMarked(Spread& grid, int row, const RowMarkColumns& columns, bool* cancel)
{
    // `cancel` is written on every call and so must not be null; a "D" whose box is no longer
    // ticked counts as unmarked.
    const QString mark = grid.GetText(0, row);
    *cancel = mark == kDelete && fnRowCancelTicked(grid, row, columns);
    return mark == kUpdate || *cancel;
}
