#pragma once
// What the master screens share: panel geometry in twips, form boxes and captioned form rows,
// grid queries and row helpers, and the checks that refuse bad input before any statement runs.
#include <vector>

#include <QString>

#include "data/binding/descriptors.h"

class QGridLayout;
class QWidget;
class Screen;
class Spread;
class cFloat;
class cText;
class ComboBox;
class dDate;
class lTitle;
namespace db {
class DbSession;
}

namespace masters {

// The inside of a form or panel, in twips.
int fnInnerWidth(const QWidget* w);
int fnInnerHeight(const QWidget* w);

// A caption in front of a field, at (row, column pair) of a form's grid layout; the control
// follows it, spanning `span` layout columns.
lTitle* sbFormRow(QGridLayout* layout, int row, int pair, const QString& caption, QWidget* control, int span = 1);
// A text box named `name` that takes `length` characters.
cText* fnTextBox(QWidget* parent, const QString& name, int length);
// The boxes of a query's condition rows, by name: a text box of any length, a combo box, and a date
// box 110 pixels wide. A hidden box is the code half of a lookup pair, which the query reads.
cText* fnConditionText(QWidget* parent, const char* name, bool hidden = false);
ComboBox* fnConditionCombo(QWidget* parent, const char* name, bool editable = false, bool hidden = false);
dDate* fnConditionDate(QWidget* parent, const char* name);
// A number box named `name` of `digits` digits, `decimals` of them fixed after the point, that
// takes no negative number and starts at 0.
cFloat* fnNumberBox(QWidget* parent, const QString& name, int digits, int decimals = 0);
// Two controls side by side in one cell of a form, the first `firstWidth` pixels wide.
QWidget* fnPairBox(QWidget* parent, QWidget* first, QWidget* second, int firstWidth);

// How a grid query ended.
enum class GridRows { Failed, None, Found };
// Runs `sql` on `db` and shows its rows in `grid`, drawn once when all are in; a query that finds
// none leaves one cleared row. The result is closed unless it could not be opened.
GridRows fnGridRows(db::DbSession& db, Spread& grid, const std::vector<GridColumnInfo>& columns, const QString& sql);
// fnGridRows for a list of the screen: the screen closes when the query fails, and `mode` becomes
// "조회" when rows were found, else "추가".
GridRows fnShowGridRows(Screen& screen, QString& mode, db::DbSession& db, Spread& grid,
                        const std::vector<GridColumnInfo>& columns, const QString& sql);

// The active row of a grid, or 0 when the grid has no rows.
int fnActiveRow(Spread& grid);
// A new row's first input: the cell made active and the grid given the focus, so that what is
// typed next goes into the new row. The grid's own add button does not take the focus, and
// without this the keys went on into the box or grid the user was in before the click.
void sbNewRowCursor(Spread& grid, int col, int row);
// Whether a row of the grid carries a row-state letter ("I", "U" or "D").
bool fnGridHasLetters(Spread& grid);
// Unlocks and whitens a key column where the row holds no stored record (a row added since the
// query, or an empty one); the codes read from the table stay locked, as keys never change.
void sbSSColUnlockNew(Spread& grid, int col);

// Codes are keys that other screens put into their statements: a quote in one is refused in a
// box titled "자료에러". True when refused.
bool fnRefuseCode(const QString& code);
// The same for the key cells of every flagged grid row.
bool fnRefuseGridCodes(Spread& grid, const std::vector<GridColumnInfo>& columns);
// Targets and limits are never negative: a flagged row with a negative number in one of
// `cols` is refused in a box naming the column. True when refused.
bool fnRefuseNegative(Spread& grid, const std::vector<int>& cols);

} // namespace masters
