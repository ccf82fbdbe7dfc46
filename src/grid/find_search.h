#pragma once
// The find box's search of a grid column. A formatted number holds no letter, so a text with one
// cannot be in a number cell and is matched against the texts the cells hold, which for every
// other kind of cell are what it shows: no number of a large grid needs formatting, and the
// columns can be searched side by side. Other texts go to the grid's own column search.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class Spread;

// Whether a cell showing a formatted number could hold the text.
bool fnSSFind_MayBeNumber(const QString& text);

// The leftmost of the columns whose first row after `start` up to `end` (-1: the last row) shows
// the text and which `accept` takes for that row, with the row; {0, 0} when there is none.
// `flags` ss::SearchPartial or ss::SearchWhole, case ignored, as the grid's SearchCol.
std::pair<int, int> fnSSFind_Search(Spread& grid, const std::vector<int>& cols, int start, int end, const QString& text,
                                    int flags, const std::function<bool(int col, int row)>& accept);
