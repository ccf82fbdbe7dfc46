#pragma once
// What the customers area keeps besides the partners themselves: a customer's terms and
// organisation, the brands, the buyers with their teams and the business units per customer and
// buyer team.
#include <QStringList>
#include <vector>

#include "app/area.h"
#include "db/schema.h"

namespace customers {

std::vector<db::SchemaObject> fnTermsSchema();
QStringList fnTermsDemo();
std::vector<app::CodeReference> fnTermsReferences();

} // namespace customers
