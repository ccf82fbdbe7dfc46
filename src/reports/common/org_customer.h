#pragma once
// The customer pair of a panel over its organisation lists (OrgLists): the look-up's finder, Enter
// and leaving keep the three lists to the customer in the code box, so no report is sent another
// customer's division and team codes.
#include <functional>

#include "reports/common/report_panel.h"

namespace reports {

// What follows the customer's look-ups, put before its wiring (what already followed stays first):
// after the finder, chosen or not, the three lists emptied and the headquarters read again; after
// Enter or leaving, a blank name (`blank`: so when Enter or leaving began, since a miss empties the
// name too) empties the three lists; a customer not found or another than before drops the
// division and team lists; the headquarters are read again (the all entry alone without a customer).
void sbOrgCustomer_Follow(PanelLookup& customer, std::function<OrgLists()> lists, const bool& blank);

// After the pair is wired: Enter and leaving note in `blank` whether the name was blank first.
void sbOrgCustomer_WatchBlank(cText& name, bool& blank);

} // namespace reports
