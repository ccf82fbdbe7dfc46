#pragma once
// The subcontractor payments: MK_PAY_WS, one row per payment of one subcontract billing line of
// MK_SUBCON_ASK on one pay date (the line's key, PAPER_NO '' for a run's row as MK_SUBCON_ASK keys
// it, and PAY_DATE); the payable-lines procedures that list the lines with their payments; the
// finance checks over the payments.
#include <vector>

#include "app/area.h"

namespace finance {

std::vector<db::SchemaObject> fnPaymentSchema();
std::vector<app::CodeReference> fnPaymentReferences();
std::vector<app::AreaCheck> fnPaymentChecks();
// The payable-lines procedures KNTI0709 (month, subcontractor, pay date) and KNTI0710
// (subcontractor or '', pay date); see payment_queries.h.
void sbRegisterPaymentProcedures(db::Registry& registry);

} // namespace finance
