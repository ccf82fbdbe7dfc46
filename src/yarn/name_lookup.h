#pragma once
// The yarn screens' own name lookups (buyer, buyer team, the customer and style pair), on the
// lookups layer's code/name pairs (data/lookups/name_lookup.h).
#include <QString>
#include <functional>

#include "data/lookups/name_lookup.h"

class cText;

namespace yarn {

using ::NameLookup;
using ::fnResolveName;
using ::sbNameLookup;

// The buyer (MK_BUYER) and the buyer's team (MK_DIVISION) of the stock screens' conditions.
NameLookup fnBuyerLookup(cText* code, cText* name);
NameLookup fnBuyerTeamLookup(cText* code, cText* name, cText* buyerCode);

// The customer (current customers of TSL15) and the customer's open style (MK_JSTYLE) of a
// condition panel or header, each a name box over its code box; `afterStyle` runs after the style's
// finder and after a style was looked up by name. `styleContains`: a typed style not found offers
// the styles containing it, else those beginning with it. `onLeave`: leaving a box looks its text
// up as Enter does; without it only Enter does, and a text left unlooked-up filters as typed.
// `styleColumns`: the style finder's columns where a screen shows them otherwise (a width of 0 keeps
// the order number out of sight).
struct StyleFinderColumns {
    QString codeHeader = QStringLiteral("PO NO");
    int codeWidth = 9, nameWidth = 27;
    QString narrowCodeHeader;                        // "" = codeHeader
    int narrowCodeWidth = -1, narrowNameWidth = -1; // -1 = the finder's
    // Enter and leaving look among every style of the customer, closed ones too (F9 keeps to the
    // open styles): yarn of a style closed meanwhile may still come back.
    bool typedAmongClosed = false;
    // With it: the finder a typed style not found opens keeps to the open styles, as F9 does.
    bool narrowedAmongOpen = false;
    // How the style finder's search box takes the keys ("E" letters, "N" digits).
    QString inputMode = QStringLiteral("N");
    // Enter's exact customer name among the selling customers of any trade kind (the finder keeps
    // to the current trading customers).
    bool customerTypedAnyTrade = false;
};
void sbCustomerStyleLookups(cText* custCode, cText* custName, cText* poNo, cText* styleNo,
                            const std::function<void()>& afterStyle = {}, bool styleContains = false,
                            bool onLeave = true, const StyleFinderColumns& styleColumns = {});

} // namespace yarn
