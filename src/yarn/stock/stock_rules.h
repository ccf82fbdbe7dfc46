#pragma once
// The rule that keeps the box stock: triggers on the two box logs (stock_rules.cpp says how).
#include <vector>

#include "db/schema.h"

namespace db {
class Registry;
}

namespace yarn {

// The six triggers, each with its SQLite text and its server definition.
std::vector<db::SchemaObject> fnStockTriggers();

} // namespace yarn
