#pragma once
// The fill of the two daily yarn requirement logs: the records in the procedure's order into the
// grid with the subtotal rows of the shared subtotal engine, the cells a group shares joined and
// the style's memo spread over its rows, the grand total into the sum grid.
#include <QStringList>
#include <vector>

#include "gridtools/subtotals.h"

namespace queries {

class RequirementLog;
struct LogColumns;

// The engine's table of levels and figures of a log, from where the log keeps what.
gridtools::SubtotalShape fnRequirementLogShape(const LogColumns& columns);
void sbFillRequirementLog(RequirementLog& log, const std::vector<QStringList>& records);

} // namespace queries
