#pragma once
// Billing beside the monthly settlement: the US-dollar billing ledger's own kinds ("S" sample
// billing, "D" deductions) and the rules the billing screens share (billing_rules.h), the sample
// billing slips and their screen (billing/: KNTI0725), and the area's ledger checks.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/area.h"
#include "settlement/area.h"

const app::Area& fnFinanceArea();

namespace finance {

std::vector<db::SchemaObject> fnSchema();
std::vector<app::CodeReference> fnFinanceReferences();
// The ledger checks of the area (knt-admin check DB finance); they only read.
std::vector<app::AreaCheck> fnFinanceChecks();
void sbRegisterBillingProcedures(db::Registry& registry);
// The demo users' rights on the billing screens.
QStringList fnFinanceDemo();
// What the billing books into a settled year: each month's sample invoices, deductions and unbilled
// items before the month is settled; the customers' deposits and the subcontractors' payments on
// the year, the last day's ahead of the plan (the demo's and the volume year's).
settlement::YearSteps fnYearSteps();
// The demo's settlement year with the billing's steps in it.
bool fnFinanceDemoYear(db::DbSession& session, QString* error);

} // namespace finance
