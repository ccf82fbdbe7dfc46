#pragma once
// The style-colour yarn movement reports' sources: one style's (or a representative style's
// members') yarn moves of a period, a line per colour, yarn, lot and day with a movement.
#include <QString>

namespace db {
class Registry;
}

namespace yarn {

// KNTQ0920_COLOR_IN (receipts "1" and supplier returns "5") and KNTQ0920_COLOR_TUIP (issues "0"
// and floor returns "3"): the period's first and last day, the customer, the PO, three values of
// the organisation scope (always empty from the panel: every factory), and an eighth, "U" for the
// members of the representative style the PO names (MK_MSTYLE_SUB). Columns: MPO_NO (the
// representative, or ""), PO_NO, STYLE_NO, COLOR (MK_YARN_CODE.COLOR), YARN_CODE, YARN_NAME,
// LOT_NO, MOVE_DATE, IN_BOX and IN_KG (received, or issued), BACK_BOX and BACK_KG (returned to the
// supplier, or brought back from the floor), NET_BOX and NET_KG (the first less the second).
void registerStyleColourProcedures(db::Registry& registry);

} // namespace yarn
