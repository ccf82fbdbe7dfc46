#pragma once
// The check of the box stock against the logs and documents (knt-admin check-stock). It only
// reads.
#include <QString>
#include <vector>

#include "app/area.h"

namespace db {
class DbSession;
}

namespace yarn {

// What is wrong, the box or document line, the values that disagree.
using StockFinding = app::CheckFinding;

// Every finding, in a fixed order of kinds; false (with the reason) when a query cannot run.
bool fnCheckStock(db::DbSession& db, std::vector<StockFinding>* findings, QString* error);

// The check falls into fnCheckStockParts() parts that may run at once on connections of their
// own: part k's findings, those of all parts in their order being fnCheckStock's. The first reads
// every box's balance of moves (the costliest read) with the kinds it settles.
int fnCheckStockParts();
bool fnCheckStockPart(db::DbSession& db, int part, std::vector<StockFinding>* findings, QString* error);

} // namespace yarn
