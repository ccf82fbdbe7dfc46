#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QString>

class Spread;

// The shared routines by which every screen formats and addresses its grids. Each takes either
// grid kind; where the kinds differ, the spreadsheet grid (fpSpread) gets its cell properties set
// over a block and the in-house grid (sSpread) runs its own operation of the same purpose.
// Arguments that may be left out are std::optional, so a given 0 or false counts as given.
// Like the grid's own members, the routines leave the grid's cursor (Col, Row, ...) where they
// last set it.

QString fnSSGetText(Spread& grid, int col, int row);
QString fnSSGetText2(Spread& grid, int col, int row);
// Writes the text without leading and trailing blanks.
void sbSSSetText(Spread& grid, int col, int row, const QString& text);
// Writes the text as it is.
void sbSSSetText2(Spread& grid, int col, int row, const QString& text);
// The cell's Value as a number, 0 when it is empty; a Value that is no number throws
// std::invalid_argument ("Type mismatch").
double fnSSGetValue(Spread& grid, int col, int row);

// Column cell types, rows 1 to the last (the edit type also sets the header cell).
void sbSSCellCheckType(Spread& grid, int col);
void sbSSCellComboType(Spread& grid, int col);
void sbSSCellDateType(Spread& grid, int col);
// Numbers with `digits` integer digits (bounds of that many nines) and `decimals`, thousands
// separators, right-aligned; a non-empty sign shows as the currency sign.
void sbSSCellFloatType(Spread& grid, int col, const QString& currencySign, int digits, int decimals);
// Text of at most `maxLength` characters; 0 gives the spreadsheet grid 100 and the in-house grid
// no limit.
void sbSSCellEditType(Spread& grid, int col, int maxLength);
void sbSSCellMaskType(Spread& grid, int col, const QString& mask);
// A button cell; `face` colours the button (an invalid colour keeps the style's own face).
void sbSSCellButtonType(Spread& grid, int col, const QString& caption, const QColor& face = {});

// Colours a cell; a column of 0 means columns 1 to the last, a row of 0 rows 1 to the last
// (so 0, 0 is every cell); -1 is passed on as the grid's "every".
void sbSSCellColor(Spread& grid, int col, int row, int red, int green, int blue);
// Colours every column-header cell, the row-header column's included, in each header row, and the
// row-header cells of every row: a grid drawn with its own header colour.
void sbSSHeaderColor(Spread& grid, const QColor& colour);
// Locks (unless `colourOnly` is given, whatever its value) and colours light yellow the row.
void sbSSRowLock(Spread& grid, int row, std::optional<bool> colourOnly = std::nullopt);
void sbSSCellLock(Spread& grid, int col, int row);
// Every cell locked, rows the grid grows later too, its colours left as they are: a list that is
// only read, whose cells must take no typing.
void sbSSLockAll(Spread& grid);
// Without a colour: locks the column and colours it yellow; with one: only colours it.
void sbSSColLock(Spread& grid, int col, std::optional<QColor> colour = std::nullopt);
// Locks the column's data rows (unlocks them when `locked` is false) and gives them `colour`, a
// screen's own shade of what the user only reads.
void sbSSColLockShade(Spread& grid, int col, const QColor& colour, bool locked = true);
// Cuts the grid to its data rows, then locks (unless `colourOnly` is given) and colours pale
// yellow the column over them.
void sbSSColLockData(Spread& grid, int col, std::optional<bool> colourOnly = std::nullopt);
// Unlocks the column over rows 1 to MaxRows and colours it white.
void sbSSColUnlock(Spread& grid, int col);
void sbSSColUnlock2(Spread& grid, int col);

// Empties the grid from `firstCol` over rows 1..rowCount: the spreadsheet grid keeps its row
// count and gets the block white and unlocked; the in-house grid gets `newRowCount` rows (1 when
// left out), clears itself and blanks its row-state letters.
void sbSSClear(Spread& grid, int firstCol, int rowCount, std::optional<int> newRowCount = std::nullopt);
// Empties the grid from `firstCol` down to `rows` rows (one when left out), on either kind: the
// spreadsheet grid's sbSSClear keeps its row count, which would leave the rows of a former listing
// below the emptied ones.
void sbSSClearRows(Spread& grid, int firstCol, int rows = 1);
// Blanks the row-state letters (column 0) of every row.
void sbSSClearAll(Spread& grid);

void sbSSColHidden(Spread& grid, int col, std::optional<bool> hidden = std::nullopt);
// A hide flag of -1 (True) hides the column, saving its width rounded to a whole number; any
// other flag shows it with the saved width and, when given, the header text.
void sbSSColHide(Spread& grid, int col, int hideFlag, int& savedWidth, std::optional<QString> header = std::nullopt);
// Horizontal alignment of columns firstCol..lastCol in `row`, or with row 0 in the header and
// every row; an alignment of 0 centres.
void sbSSBlockAlign(Spread& grid, int firstCol, int lastCol, int row, int align);
// Scales the visible columns so that together they fill the grid's width.
void sbSSFitColWidth(Spread& grid);
// Scales them again whenever the grid changes size: the screens stretch their grids with the
// window and refit the columns after (their resize handlers). `after` runs after every refit (a
// column the screen sizes itself).
void sbSSFitColWidthOnResize(Spread& grid, std::function<void()> after = {});
