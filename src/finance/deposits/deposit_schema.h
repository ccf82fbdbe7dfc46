#pragma once
// The deposit tables and the billed transport fees:
//   - MK_INCOME_WS: what a customer paid (and claimed) against a billed order round of the dong
//     ledger MK_MONTH_ASK, one row per billed item, kind (MAKE_GUBN "1" knitting fee, "2" advance)
//     and deposit date;
//   - MK_JAEGO_ASK: the stock money billed per month and style worksheet (no billing screen: kept
//     by knt-admin sql and the demo); MK_INCOME_JAEGO: the deposits against it per deposit date;
//   - MK_TRUCK_ASK: one row per yarn receipt ("I"), yarn return ("B") or fabric invoice ("C")
//     billed with a transport fee, made by row triggers on the three document headers (and the
//     invoice's lot lines, which name its customer); the deposit screens write its payment columns.
#include <vector>

#include "app/area.h"

namespace finance {

std::vector<db::SchemaObject> fnDepositSchema();
std::vector<app::CodeReference> fnDepositReferences();
// TRUCK_FEE_AMT(fee): the billed fee in whole dong; TRUCK_FEE_VAT(fee, month): its VAT at the
// month's rate (the latest VAT_RATE row not after it), whole dong. Both exact, rounded half away
// from zero; the triggers call them on both backends.
void sbRegisterDepositFunctions(db::Registry& registry);

} // namespace finance
