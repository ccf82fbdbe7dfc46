#pragma once
// The knitting load plan as the status screens show it: the procedure's rows with a needle-count
// subtotal ("침수계") after each needle count, an order subtotal ("오더 소계") after each order
// kind, and the grand total of the summary row. Pure functions: rows in, grid rows out; the screens
// paint the rows by their kind, which stays data here (never read back from a colour).
//
// - Groups are runs of consecutive rows: order kind (field 5, "1" received, anything else
//   expected) outside, needle count (field 2) inside, both compared as text.
// - Summed: fields 12, 13, 14 (ordered, knitted, remaining kg), 19, 20, 21 (kg a day, machines
//   knitting, work minutes) and 26-40 (the plan). Sums are exact; a plan value is rounded only
//   when it is shown or stored. An empty or non-numeric cell counts 0.
// - Machines held (field 4) count once per group, at the row that starts it, at every level.
// - The machine count is the last data row's field 3; the operating ratio is the total work
//   minutes over (machine count x 1440) x 100, none with no machine.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace production {

inline constexpr int kStatusFields = 41;     // fields of a procedure row, columns 1-41 of the grid
inline constexpr int kStatusColumns = 42;    // grid columns 0-41 (0 the row header)
inline constexpr int kPlanFirstColumn = 27;  // DAY+1
inline constexpr int kPlanLastColumn = 41;   // WEEK+8

enum class StatusRowKind { Data, NeedleTotal, OrderTotal };

struct StatusRow {
    StatusRowKind kind = StatusRowKind::Data;
    QStringList cells; // kStatusColumns texts, column c at index c
};

struct StatusGrid {
    std::vector<StatusRow> rows;
    QStringList total;              // the summary row, kStatusColumns texts
    double machineCount = 0;        // the last data row's field 3
    std::optional<double> ratio;    // operating ratio in percent; none with no machine
    int records = 0;                // the procedure's rows
    QString stamp;                  // the stored snapshot read with the query (status_store.h)
};

// The grid of the procedure's rows (each kStatusFields texts); `typeName` is the machine type's
// name for the order subtotal captions.
StatusGrid fnBuildStatusGrid(const std::vector<QStringList>& records, const QString& typeName);

// Whether column c is summed by the subtotal rows (13-15, 20-22, 27-41).
bool fnStatusColumnSummed(int column);

// Recomputes column c's subtotal rows and total from the data rows as they now stand (after an
// edit); other columns are left alone.
void fnRecalcStatusColumn(StatusGrid& grid, int column);

// A sum as the grid writes it: plain text, no group separators, up to 4 decimals, no trailing zeros.
QString fnStatusNumberText(double value);

} // namespace production
