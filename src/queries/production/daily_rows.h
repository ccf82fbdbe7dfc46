#pragma once
// What the two day-production screens make of their conditions and their procedures' rows, apart
// from any widget: the call texts, the rows of the grids with their average, subtotal and total
// rows, and what a double-click hands over to the screen it opens.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace queries {

// The conditions of KNTQ0304 as its boxes hold them (texts untrimmed; `scope` 0 "전체", 1
// "본작업", 2 "샘플"; `shift` the text of the day/night list).
struct DailyLineConditions {
    QString date, customer, department, fabricGroup;
    int scope = 0;
    QString po, team, buyer, division, shift, structure, subStructure, yarnKind;
};

// The thirteen values, trimmed: the scope '' / "1" / "2", the shift '' (empty or "전체"), "D"
// ("주간") or "N" (anything else).
QStringList fnDailyLineValues(const DailyLineConditions& c);
// The call of KNTQ0304_SCR (four lines) or, with `breakAfterShift`, of KNTQ0304_1 (five lines),
// every value quoted with its quotes doubled.
QString fnDailyLineCallText(const QString& procedure, const QStringList& values, bool breakAfterShift);

// The conditions of KNTQ0306; the needles and the inch as their boxes show them.
struct ProductionLogConditions {
    QString date;
    int scope = 0;
    QString fabricGroup, needles, customer, po, team, buyer, division, structure, subStructure, yarnKind, combination, inch;
};
// The call of KNTQ0306: the texts quoted, the two numbers as the whole numbers they read as (0 for
// an empty box or no number), unquoted.
QString fnProductionLogCallText(const ProductionLogConditions& c);

enum class DailyRowKind { Empty, Data, Average, Subtotal, Total };

struct DailyGridRow {
    DailyRowKind kind = DailyRowKind::Data;
    QStringList cells; // column 1 first
};

// The fields of each grid's rows, one column each: the screens read and write this many and
// check their heads against them.
inline constexpr int kDailyLineFields = 15;     // KNTQ0304's SS
inline constexpr int kDailyShiftFields = 10;    // KNTQ0304's SS1
inline constexpr int kProductionLogFields = 13; // KNTQ0306's SS

// SS of KNTQ0304 from KNTQ0304_SCR's rows (fifteen fields): the data rows as the columns show
// them, and while `averages` an average row after each run of one machine text (field 1): the
// caption "<machine>평균" over columns 1-8, the cuts summed, R.P.M and COUNT per row, the four
// kilograms per cut (a divisor 0 taken as 1). Sums are exact, of any size; a text that is no
// number counts 0. No rows: one empty row, and with `averages` the average row "평균".
std::vector<DailyGridRow> fnDailyLineRows(const std::vector<QStringList>& rows, bool averages);
// SS1 from KNTQ0304_1's rows (ten fields): a row per shift ("주간", "야간") and the total "합 계"
// of the target, cuts, produced, shortfall and defects; no rows: one empty row, no total.
std::vector<DailyGridRow> fnDailyShiftRows(const std::vector<QStringList>& rows);
// SS of KNTQ0306 from its procedure's rows (thirteen fields): the data rows, a subtotal row after
// each run of one customer text (field 1: key, key + "합계" over columns 2-7, the cuts, the
// production twice, the group's first month value) and the total "합 계" (the month values once a
// group); "#,###.00" for the kilograms. No rows: an empty row, a subtotal and the total.
std::vector<DailyGridRow> fnProductionLogRows(const std::vector<QStringList>& rows);

// A row of KNTQ0304's SS told from its cells (the grid may have been sorted since it was filled):
// no machine code is empty, the caption repeated over columns 1-8 and ending in "평균" an average.
DailyRowKind fnDailyLineRowKind(const QStringList& cells);

// What KNTQ0304's double-click writes into KNTQ0305.
struct DetailHandOver {
    QString from, to, customerCode, customerName, departmentCode, departmentName, machineCode, machineName;
    int scope = 0;
    QString structure, structureName, subStructure, subStructureName, yarnKind;
    QString shift; // "주간" or "야간"
};
// The boxes of KNTQ0304 that the hand-over reads besides its conditions.
struct DailyLineNames {
    QString customerName, departmentName, structureName, subStructureName;
};
// Only a data row (`row` >= 1) opens the detail: the day as both dates, the conditions and names,
// the row's machine code and name, "주간" for a "주" row else "야간"; every text trimmed.
std::optional<DetailHandOver> fnDetailHandOver(const DailyLineConditions& c, const DailyLineNames& names, int row,
                                               const QStringList& cells);

// What KNTQ0306's double-click writes into the production requirement log.
struct LogHandOver {
    QString date, customerCode, poNo, tag;
};
// Nothing for the header (`row` 0) or a style containing "샘플"; otherwise the day as the box
// holds it, the row's customer code and PO (empty on a subtotal or the total row) and the tag
// "KNTQ0306".
std::optional<LogHandOver> fnLogHandOver(const QString& date, int row, const QStringList& cells);

} // namespace queries
