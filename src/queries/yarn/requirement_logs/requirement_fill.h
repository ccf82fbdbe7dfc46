#pragma once
// The fill of the two daily yarn requirement logs: the records in the procedure's order into the
// grid with the subtotal rows of the shared subtotal engine, the cells a group shares joined and
// the style's memo spread over its rows, the grand total into the sum grid.
#include <QStringList>
#include <vector>

#include "gridtools/subtotals.h"

namespace queries {

class RequirementLog;

// The engine's table of levels and figures of the issue side (`issue`) or the receipt side.
gridtools::SubtotalSpec fnRequirementLogSpec(bool issue);
void sbFillRequirementLog(RequirementLog& log, const std::vector<QStringList>& records);

} // namespace queries
