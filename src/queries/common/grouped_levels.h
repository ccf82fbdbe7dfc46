#pragma once
// The free grouping of the query screens that group their rows by up to six levels chosen in
// lists: a catalogue of dimensions as data, and the pieces (select list, joins, group list) that
// the chosen levels give. A dimension is joined and grouped once, at the first level that chooses
// it; a later level with the same choice, and every level left at the placeholder, shows an empty
// column. In a dimension's texts "{a}" stands for the level's own correlation name, "A" followed by
// the level index 0 to 5, so that two levels reading the same table never share a name.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace queries {

inline constexpr int kGroupedLevelCount = 6;

struct GroupedDimension {
    QString korean;      // caption in the grouping list
    QString vietnamese;  // caption under the work language "1"
    QString select;      // select item, ending ", "
    QString group;       // group-by item, ending ", "
    QString join;        // joins it needs, each ending with a blank and a line feed
    QString list;        // expression of the value list
    QString order;       // order of the value list
    QString firstItem;   // first item of the value list: all values, and the column's title
    QString filter;      // the expression a chosen value is compared with
    bool sales = false;  // an amount of the group instead of a grouping (its select takes one bound date)
    bool roll = false;   // one row a roll: the statement takes the weights from the level's rolls
    QString sort;        // order-by items of the grouped rows, ending ", "; empty: the group item
};

// The choice made in each of the six lists (list positions; 0 is the placeholder).
using GroupedChoices = std::array<int, kGroupedLevelCount>;

struct GroupedPieces {
    QString select;  // six items, each ending ", "
    QString join;    // each fragment ending with a blank and a line feed
    QString group;   // each item ending ", "
    QString order;   // the grouped rows' order, each item ending ", " (a level's sort, else its group item)
    // The dimension each level shows, or -1 when the level is an empty column (placeholder, a
    // choice already taken by an earlier level, or out of the catalogue).
    std::array<int, kGroupedLevelCount> shown{-1, -1, -1, -1, -1, -1};
    int salesLevel = -1;  // the level that carries the sales amount, -1 when none
    int rollLevel = -1;   // the level of a roll dimension, -1 when none
};

QString fnGroupedAlias(int level);
// A dimension's text with "{a}" written as the level's correlation name.
QString fnGroupedText(const QString& text, int level);
// The pieces of the first `levelCount` levels. A join fragment (one line) that an earlier level
// already brought is not repeated: dimensions that read the same table under the same fixed name
// share it.
GroupedPieces fnGroupedLevels(const std::vector<GroupedDimension>& catalogue, const GroupedChoices& choices,
                              int levelCount = kGroupedLevelCount);
// The captions of level `level`'s grouping list: the placeholder is the level number followed by
// the catalogue's first caption; `firstLevelCount` items on level 0, the whole catalogue on the others.
QStringList fnGroupedCaptions(const std::vector<GroupedDimension>& catalogue, int level, bool vietnamese,
                              int firstLevelCount);

} // namespace queries

#include "db/value.h"

namespace queries {

// A statement with its values in the order of its `?`.
struct GroupedStatement {
    QString sql;
    std::vector<db::Value> params;
};

// A value chosen in a level's value list: the dimension's filter expression and the value.
struct GroupedFilter {
    QString expression;
    QString value;
};

// The value list of a level: the dimension's values among the rows that `from` (the statement's
// tables, the level's joins added after them) and `where` (its conditions, bound by `params`)
// give, each once, in the dimension's order. The values are grouped rather than selected DISTINCT,
// so that the order may be an expression of the value (a server sorts a DISTINCT list only by what
// it selects): machines in their number order.
GroupedStatement fnGroupedList(const GroupedDimension& d, int level, const QString& from, const QString& where,
                               std::vector<db::Value> params);

// " AND <expression> = ?" for each chosen value, the values appended to `params`: the conditions
// a filtered re-run adds to its statement's own.
QString fnGroupedFilterTerms(const std::vector<GroupedFilter>& filters, std::vector<db::Value>& params);

// The chosen levels' joins as a statement takes them: without the last blank and line feed, then a
// line feed; empty when no level joins anything.
QString fnGroupedJoins(const GroupedPieces& pieces);
// The end of a grouped statement: the chosen values' conditions (bound into `st`), then the
// GROUP BY and ORDER BY of the grouping levels; when no level groups, the one row of the sums only
// where a line was summed.
void fnGroupedFinish(const GroupedPieces& pieces, const std::vector<GroupedFilter>& filters, GroupedStatement& st);
// The scope by the style of the line (`Z`): 0 main work, 1 samples, 2 both (nothing). A line
// without a style satisfies neither condition.
QString fnGroupedScope(int scope);

// A column summed into the total row, with the decimals it is shown in.
struct GroupedSum {
    int field;
    int decimals;
};

} // namespace queries

namespace db {
class DbSession;
}

namespace queries {

// A total of ten-thousandths in `decimals` places (0 to 4), rounded half away from zero.
QString fnGroupedTotalText(std::int64_t tenThousandths, int decimals);

// How a grouped statement's rows are read: `fieldCount` texts a row, then the total row "합  계"
// with the exact sum of each of `sums` (numbers are added as whole ten-thousandths: no rounding
// however many rows); `finishTotal`, when set, writes what else the total row shows from those
// sums (in ten-thousandths, in the order of `sums`).
struct GroupedReading {
    int fieldCount = 0;
    std::vector<GroupedSum> sums;
    std::function<void(std::vector<QString>& total, const std::vector<std::int64_t>& exact)> finishTotal;
};

// The rows of a statement handed on one at a time as they are read, then its total row: a grid
// fills straight from the result, without a copy of every row's texts held beside it (a year of
// rolls is 625,000 of them).
class GroupedRowReader {
public:
    explicit GroupedRowReader(GroupedReading reading) : reading_(std::move(reading)) {}
    // False when the statement failed (the session holds the reason).
    bool open(db::DbSession& db, const GroupedStatement& st);
    // The rows found (the total row not counted); 0 before open.
    int rowCount() const { return rows_; }
    // The next row's `fieldCount` texts, the total row after the last; false past the total row
    // (the result is closed then).
    bool next(std::vector<QString>& fields);

private:
    GroupedReading reading_;
    db::DbSession* db_ = nullptr;
    std::vector<std::int64_t> total_;
    int rows_ = 0;
    bool totalGiven_ = true;
};

// Every row of `st` as GroupedRowReader reads it, the total row last. False when the statement
// failed (the session holds the reason).
bool fnGroupedRows(db::DbSession& db, const GroupedStatement& st, const GroupedReading& reading,
                   std::vector<QStringList>& rows);
// The same, `fieldCount` texts a row and the sums of `sums`.
bool fnGroupedRows(db::DbSession& db, const GroupedStatement& st, int fieldCount, const std::vector<GroupedSum>& sums,
                   std::vector<QStringList>& rows);

} // namespace queries
