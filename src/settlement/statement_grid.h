#pragma once
// The fill of a settlement statement's grids (the customer and the subcontract statement): each
// grid column shows a result field or a figure computed from the row's fields, and the total row
// ("합 계", painted lilac) sums, repeats the last row's value, or leaves the column blank. Totals
// are exact decimals, never a double; a row the listing flags is drawn red; the row's save button
// is plain text on the total row. No row limit: the grid grows with the listing.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "data/money.h"

class Spread;
namespace db {
class DbSession;
}

namespace settlement {

enum class TotalKind {
    Blank,   // empty on the total row
    Sum,     // the exact sum of the data rows
    Last,    // the last data row's value (a month-end stock)
    Label,   // "합 계"
    Unwritten,
};

struct StatementColumn {
    int field = -1; // the result field shown; -1 with a formula or for the button column
    std::function<std::optional<data::Decimal>(const QStringList&)> formula = {};
    TotalKind total = TotalKind::Blank;
    int decimals = 2; // of a computed value and of the total
};

// The statements' colours: the columns a clerk cannot change on the upper and the lower grid, and
// the header row of every grid.
inline const QColor kStatementLocked(255, 255, 217), kStatementLocked1(255, 255, 215), kStatementHeader(234, 221, 255);

struct StatementGridShape {
    std::vector<StatementColumn> columns; // grid column c is columns[c - 1]
    int flagField = -1;                   // a row whose field is not a number other than 0 is red
    int buttonCol = 0;                    // the rows' save button column (0: none)
};

// The sum of `plus` fields less the `minus` fields of a row; nullopt when one is no number.
std::function<std::optional<data::Decimal>(const QStringList&)> fnFieldFormula(std::vector<int> plus, std::vector<int> minus = {});

// Fills `grid` with `rows` and, when there are any, the total row; no rows leaves one blank row.
// Redraw is the caller's. Answers the number of data rows.
int fnFillStatementGrid(Spread& grid, const StatementGridShape& shape, const std::vector<QStringList>& rows);

inline constexpr const char* kStatementTotalLabel = "합 계";

// A grid column's header as the design gives it: its text and width (0 hidden, -1 the grid's own).
struct StatementHead {
    const char* text;
    double width;
};
// The grid's columns: as many as `heads`, each with its header text in `headerRow`, width and
// hidden state.
void sbStatementHeads(Spread& grid, const std::vector<StatementHead>& heads, int headerRow = 0);
// Number cells of `decimals` places in the columns.
void sbStatementNumberCols(Spread& grid, std::initializer_list<int> cols, int decimals);
// The look both statements give their three grids, the upper, the middle and the lower (the yarn,
// body and trims figures): the lines closing the lower grid's groups, the dense rows, the lilac
// header, one empty row, and the columns fitted to each grid's width as it is resized.
void sbStatementGridsFinish(Spread& upper, Spread& middle, Spread& lower);
// Opens `sql` (a listing procedure) on `db` and fills `grid` with its rows through the shape; the
// rows read go to `listed` when given. False when the statement could not be opened (nothing
// filled).
bool fnFillStatementListing(db::DbSession& db, Spread& grid, const StatementGridShape& shape, const QString& sql,
                            std::vector<QStringList>* listed = nullptr);
// Opens `sql` (a listing procedure) on `db` and reads its rows into `rows`, filling no grid, so
// that a screen of several listings shows none until all are read. False when the statement could
// not be opened (`rows` untouched).
bool fnReadStatementListing(db::DbSession& db, const QString& sql, std::vector<QStringList>& rows);

} // namespace settlement
