#pragma once
// The customers area: what the mill keeps about a customer besides its master record, the
// brands, the buyers with their teams and the business units per customer and buyer team.
#include <QStringList>
#include <vector>

#include "app/area.h"
#include "db/schema.h"

const app::Area& fnCustomersArea();

namespace customers {

std::vector<db::SchemaObject> fnCustomersSchema();
QStringList fnCustomersDemo();
std::vector<app::CodeReference> fnCustomersReferences();

} // namespace customers
