#pragma once
// The subtotal rows of the query screens that list rows grouped by keys (day, customer, style,
// warehouse, order, ...): after each group of a level a row with its label and its sums, each level
// on or off, and the grand totals. The levels, the figures summed and the figures derived from the
// sums are a table (SubtotalShape) a screen states; the engine is pure (rows in, rows out), and
// sbSubtotalFill writes its rows into a grid with the levels' colours.
#include <array>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

class fpSpread;
class Spread;

namespace gridtools {

// One level of subtotal rows.
struct SubtotalLevel {
    // The fields whose change closes a group of the level. A level whose keys change closes every
    // level inside it too (those before it in SubtotalShape::levels), innermost first.
    std::vector<int> keys;
    // Whether its rows are shown. A level that is off still restarts its sums at each close, so a
    // row of an outer level holds its own group's sums either way.
    bool on = true;
    QString label;
    // The field that holds the label; -1 the grid's row header (the grand total's "합계"), the
    // colours then starting at column 1.
    int labelField = 0;
    // The fields copied, trimmed, from the row above the new one (a data row, or the level row just
    // added, so a run of level rows all show their group's outer keys).
    std::vector<int> repeatFields;
    // From the label's column to the last: this background and this text colour; up to the
    // label's column the cells are centred.
    QColor back = QColor(240, 240, 240);
    QColor fore = QColor(0, 0, 250);
    // >= 0: the colours start at this field rather than at the label's (a row that colours its
    // copied style key beside its label).
    int colourFrom = -1;
    // The last field coloured when it is not the grid's last column (-1), and whether the cells up
    // to the label's column are centred.
    int paintTo = -1;
    bool centre = true;
};

// A figure summed into every level and the grand total.
struct SubtotalMeasure {
    int field = 0;   // read on each data row (thousands separators allowed; empty is 0)
    int byField = -1; // >= 0: the row's figure is field times this one (a weight at its rate)
    // Whole numbers: each row's value rounded half to even (2.5 is 2, 3.5 is 4) and added as such;
    // otherwise an exact decimal sum written with `decimals` decimals ("0.00": no separators).
    bool whole = false;
    int decimals = 2;
    // Where the level rows and the grand total show the sum; -1 nowhere (a base of a rate only);
    // -2 (the default) the field it reads.
    int outField = -2;
    // Empty: counted on every row. Otherwise a figure that every row of a group repeats (an
    // order's quantity on each of its lot rows): counted on the first row and again on each row
    // where one of these fields differs from the row before. Name every field that tells the
    // groups apart, the outer keys too.
    std::vector<int> onceKeys;
    // With onceKeys: counted on the first row of each distinct set of their values in the whole
    // result, wherever its rows stand (one figure repeated on rows that the order does not keep
    // together, such as a requirement beside each block that holds its lot).
    bool onceAnywhere = false;
    // A number pattern of fnFormatPattern ("#,###", "#,###.00") that the sums are shown by, the
    // exact sum rounded to `decimals` first; empty: as `whole` and `decimals` say.
    QString pattern = {};
};

// A figure derived from a level's sums, not summed: numerator * scale / denominator (a rate in
// per cent with scale 100; an average box weight with scale 1), rounded once to `decimals`.
struct SubtotalRate {
    int outField = 0;
    int numerator = 0;   // measure indexes
    int denominator = 0;
    long long scale = 1;
    int decimals = 2;
    // Over a zero base the figure is 0 (written with its decimals), or nothing at all with this.
    bool emptyOverZero = false;
    // Over a zero base the numerator itself, as over a base of 1 (a per-cut figure of a machine
    // that cut nothing shows its plain sum).
    bool oneOverZero = false;
    QString prefix, suffix; // around the number ("(" and ")"); not around an empty figure
    // A number pattern of fnFormatPattern that the figure is shown by, after its rounding.
    QString pattern = {};
};

struct SubtotalShape {
    std::vector<SubtotalLevel> levels; // innermost first
    std::vector<SubtotalMeasure> measures;
    std::vector<SubtotalRate> rates;
    // A level row has at least this many fields (and as many as the fields named above need).
    int width = 0;
    // The grand total as a last row too (its keys are not read); the totals are computed either way.
    std::optional<SubtotalLevel> grandRow;
};

struct SubtotalTableRow {
    // 0 a data row; i + 1 a row of levels[i]; levels.size() + 1 the grand-total row.
    int level = 0;
    QStringList fields;
    QString header; // the row header's text (a label in field -1)
    // The fields of a data row whose figure repeats one already counted (see onceKeys).
    std::vector<int> repeats = {};
};

struct SubtotalTable {
    std::vector<SubtotalTableRow> rows;
    // The grand totals as a level row holds them (no label, no repeated cells).
    QStringList grand;
    long long records = 0; // data rows
    int notNumbers = 0;    // figures given that read as no number, left out of every sum
};

// `rows` come ordered so that each level's groups are runs of rows.
SubtotalTable fnSubtotalTable(const std::vector<QStringList>& rows, const SubtotalShape& shape);

// The rows of `table` into `ss` from row 1 (one empty row when there are none), field k into
// column k + 1, the grid not drawing meanwhile, each level row in its level's colours from its
// label's column on and centred up to it.
void sbSubtotalFill(fpSpread& ss, const SubtotalShape& shape, const SubtotalTable& table);
// The colours and centring alone, for rows written from row `firstRow` on.
void sbSubtotalPaint(fpSpread& ss, const SubtotalShape& shape, const SubtotalTable& table, int firstRow = 1);
// Whether the grid's cell shows a figure that a row above already counted (a lot's weight beside
// each of its yarn lines), as the last sbSubtotalPaint of the grid left it: a graph of the grid
// takes it once, as the totals do.
bool fnSubtotalRepeats(const Spread& ss, int col, int row);

// The three levels of the screens grouped by day, customer and style: the table of levels the
// engine is given by fnSubtotalRows.
struct SubtotalRow {
    int level = 0; // 0 a data row; 1 "계" (style), 2 "업체계" (customer), 3 "일계" (day)
    QStringList fields;
};

struct SubtotalResult {
    std::vector<SubtotalRow> rows;
    long long grandCount = 0;
    double grandKg = 0;
};

// `rows` come grouped by fields 0 (day), 1 (customer) and 2 (style); `countField` (whole) and
// `kgField` are summed. `levels` switches the style, customer and day rows on. A subtotal row
// repeats the keys above its level, holds its label in its own key field and its sums in the two
// summed fields.
SubtotalResult fnSubtotalRows(const std::vector<QStringList>& rows, int countField, int kgField,
                              std::array<bool, 3> levels = {true, true, true});

} // namespace gridtools
