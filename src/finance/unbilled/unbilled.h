#pragma once
// The unbilled items and the subcontract sample invoices (finance/unbilled): the tables of the
// invoices, their code references, checks, demo writers and the procedure KNTI0722, registered
// by the finance area.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/area.h"

namespace finance {

std::vector<db::SchemaObject> fnUnbilledSchema();
std::vector<app::CodeReference> fnUnbilledReferences();
std::vector<app::AreaCheck> fnUnbilledChecks();
void sbRegisterUnbilledProcedures(db::Registry& registry);
// The demo users' rights on KNTI0722 and KNTI0723.
QStringList fnUnbilledDemoRights();

} // namespace finance
