#pragma once
// The condition pairs the fabric query screens add to the shared ones (queries/common/conditions.h;
// the fabric structure and sub-structure are the production queries' boxes,
// queries/common/production_conditions.h): the ship-to partner, and the contact kept under its
// customer. Each is a name box over its hidden code box.
#include <QString>
#include <vector>

#include "data/lookups/lookups.h"
#include "data/lookups/name_lookup.h"

class cText;

namespace queries {

// The ship-to partners a query may name.
inline constexpr const char* kShipToCondition = "OUTGO_COM = 'Y' AND TRANS_GUBUN = 'Y'";

// The ship-to partner (TSL15 under kShipToCondition): "출고처 찾기 ", the focus staying after a
// choice.
NameLookup fnShipToLookup(cText* code, cText* name);

// The contacts a customer's open styles name (MK_JSTYLE.CUST_EMP, an empty IS_OVER open).
QString fnContactCondition(const cText* customerCode);
// The contact as a child of its customer: another customer code empties a contact that is not
// named on one of that customer's open styles.
ChildPair fnContactUnderCustomer(cText* code, cText* name, cText* customerCode);

} // namespace queries
