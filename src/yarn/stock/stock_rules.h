#pragma once
// The rule that keeps the box stock: triggers on the two box logs (stock_rules.cpp says how).
#include <vector>

#include <QStringList>

#include "db/schema.h"

namespace db {
class Registry;
}

namespace yarn {

// The six triggers, each with its SQLite text and its server definition.
std::vector<db::SchemaObject> fnStockTriggers();

// The opening in-log rows of boxes a database holds in stock without any log (a layout from before
// the logs): for each such box a receipt row ("1", count 1) with the box's own values (its receipt
// number, if any) and its weight, dated the box's receipt date (else the day of the upgrade), made through
// the stock rule so that the stock row is the one the row makes. Statements in the screens'
// dialect; a database whose every box has its logs gives them nothing to do. A box with a
// negative weight is left as it is, for the stock check to name.
QStringList fnOpeningStockRows();

} // namespace yarn
