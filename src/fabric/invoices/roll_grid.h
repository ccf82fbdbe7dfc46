#pragma once
// The hand-entry roll grid as rules without widgets: four columns a lot line (machine code,
// machine, weight, remark), rows 1 to 15 the rolls, row 16 the line's total, row 17 its memo.
// Weights are typed in tenths of a kilogram without a point ("235" is 23.5 kg, "5" is .5 kg) and
// no roll weighs more than 60 kg; a total is written "####.00" (".00", ".50", "12.00").
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace fabric {

inline constexpr int kRollRows = 15;
inline constexpr int kLineTotalRow = 16;
inline constexpr int kLineMemoRow = 17;
inline constexpr int kColsPerLine = 4;
inline constexpr int kFirstLines = 3; // a new invoice's blocks

// Column kinds of a block: 4k+1 machine code, 4k+2 machine name, 4k+3 weight, 4k+4 remark.
inline bool fnIsMachineCodeColumn(int col) { return col > 0 && col % 4 == 1; }
inline bool fnIsMachineNameColumn(int col) { return col > 0 && col % 4 == 2; }
inline bool fnIsWeightColumn(int col) { return col > 0 && col % 4 == 3; }
inline int fnLineOfColumn(int col) { return (col - 1) / 4; }
inline int fnWeightColumnOf(int line) { return 4 * line + 3; }

// The weight confirmation of a cell (Enter in it, leaving it, a save while it is open): a point
// put before the last digit of a number typed without one; refused above 60 kg, whether the
// point was typed or put.
struct WeightEntry {
    QString text;         // what the cell holds afterwards ("" when refused)
    bool refused = false; // above 60 kg: "절중량이 60KG보다 클 수 없습니다. "
};
WeightEntry fnConfirmWeight(const QString& cell);

// A weight cell as a number of hundredths of a kilogram: blank and "-" are no value; ".5" reads
// as 0.5 and "24." as 24; more than two decimals, or anything else that is no number, is none.
std::optional<long long> fnWeightCents(const QString& cell);
inline bool fnIsBlankWeight(const QString& cell) { return cell.trimmed().isEmpty() || cell.trimmed() == QLatin1String("-"); }
// A number of hundredths written "####.00": ".00", ".50", "12.00", "-2.50".
QString fnLineTotalText(long long cents);
// As a plain number: "63.75", "12.5", "0", "-2".
QString fnPlainKg(long long cents);
// A weight as the writer reads it: "0.5" for ".5", "-0.5" for "-.5", "24" for "24."; the text
// as typed otherwise.
QString fnWeightForSave(const QString& cell);

// The total of a line's rolls (rows 1 to 15): blank cells and "-" skipped; the first cell that is
// no number stops it (`badRow`, 1 to 15: the cell is set to 0, "숫자만 입력하세요~"). While a weight
// is `typing` (the total of each key), a cell that is the beginning of a number ("-.", ".")
// counts what it holds so far: a number cut short is no number refused.
struct LineSum {
    long long cents = 0;
    int badRow = 0;
};
LineSum fnLineSum(const QStringList& rolls, bool typing = false);

// The header totals: the rolls of every weight cell of rows 1 to 15 that is not blank and not 0,
// the kilograms of the lines' row-16 totals; the count negated when the total is below 0 (a
// return typed with minus weights).
struct HeaderTotals {
    int rolls = 0;
    long long cents = 0;
};
// `weightColumns`: per line, its rows 1 to 15 and then its row-16 text.
HeaderTotals fnHeaderTotals(const std::vector<QStringList>& rollsPerLine, const QStringList& lineTotals);

// Where Enter moves the active cell: row 15 to row 1 of the same column of the next line (normal
// mode) or of the next column (cut-count mode); else one row down. The cell itself when the move
// would leave the grid.
std::pair<int, int> fnNextRollCell(int col, int row, int maxCols, int maxRows, bool normalMode);

} // namespace fabric
