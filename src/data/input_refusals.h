#pragma once
// The checks that refuse bad input before any statement runs, each in a box titled "자료에러".
#include <vector>

#include <QString>

#include "data/binding/descriptors.h"

class Spread;

namespace data {

// Codes are keys that other screens put into their statements: a quote in one is refused.
// True when refused.
bool fnRefuseCode(const QString& code);
// The same for the key cells of every flagged grid row.
bool fnRefuseGridCodes(Spread& grid, const std::vector<GridColumnInfo>& columns);
// Targets and limits are never negative: a flagged row with a negative number in one of
// `cols` is refused in a box naming the column. True when refused.
bool fnRefuseNegative(Spread& grid, const std::vector<int>& cols);

} // namespace data
