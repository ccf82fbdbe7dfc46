#pragma once
// The code-to-name lookups of the lookup pairs: one query that fills the other half of a pair.
#include <optional>

#include <QString>

class Spread;
namespace controls {
class LineBox;
}

// Mode 1 looks the code box's text up and writes the name; any other mode looks the name up and
// writes the code. The text is trimmed and compared as a quoted literal; a non-empty `condition`
// narrows the table. The number of distinct (code, name) pairs found, whose first is written into
// both boxes; 0 when the looked-up box is empty (nothing runs) or nothing matched (the other box
// is emptied, the typed text stays); -1 when the query could not run. The focus never moves, so
// `noFocus` is only accepted.
int fnCodeToName(controls::LineBox& codeBox, controls::LineBox& nameBox, const QString& table, const QString& codeCol,
                 const QString& nameCol, int mode, const QString& condition = {},
                 std::optional<bool> noFocus = std::nullopt);

// The same on a grid row: mode 1 matches the code cell exactly, any other mode finds names that
// contain the name cell's text. Not found: the other cell is emptied and turns yellow; found:
// both cells get the first pair and turn white.
int fnSSCodeToName(Spread& grid, int codeCol, int nameCol, int row, const QString& table, const QString& codeColName,
                   const QString& nameColName, int mode, const QString& condition = {});
