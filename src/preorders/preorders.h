#pragma once
// Pre-orders and consultation orders: the fabric business the sales side discusses with a customer
// before it becomes a style with its worksheets (MK_PRE_ORDER), its entry screen KNTI0206 and the
// two query screens KNTQ0108 (pre-orders per consultant) and KNTQ0109 (consultation orders per
// customer, as a list by fabric kind and as three cross tables).
#include <vector>

#include <QStringList>

#include "app/area.h"

namespace db {
class Registry;
}

const app::Area& fnPreordersArea();

namespace preorders {

std::vector<db::SchemaObject> fnSchema();
void sbRegisterProcedures(db::Registry& registry);
QStringList fnDemoStatements();
std::vector<app::CodeReference> fnReferences();

// The status a pre-order keeps while it is still a pre-order; every other status is a decision,
// taken on its DECISION_DATE.
inline constexpr const char* kOpenStatus = "2";

} // namespace preorders
