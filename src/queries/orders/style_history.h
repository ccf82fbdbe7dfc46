#pragma once
// The procedures of the style in/out history: KNTQ0118 (one row per worksheet of the styles
// ordered in a period, with its yarn required, received and to come and its fabric ordered,
// shipped and to ship) and its four details KNTQ0118_1 (per yarn), KNTQ0118_2 (a yarn's receipts),
// KNTQ0118_3 (per combination) and KNTQ0118_4 (a combination's shipment lots). All five read the
// same selection of order allocations; every value is bound and an empty one leaves its
// condition open.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

// The values the five procedures share, in their order: from and to order date, customer, style,
// representative flag ("" or "1"), buyer, contact, sales team, fabric group; the details add the
// PO number and (KNTQ0118_3) the worksheet serial.
struct StyleHistoryKeys {
    QString from, to, comCode, style, flag, buyCode, contact, team, tgCode, poNo, wsSerl;
};

struct StyleHistoryQuery {
    QString sql;
    std::vector<db::Value> params;
};

// The allocations (COM_CODE, PO_NO, WS_SERL, NAME_NO, STEP, KG) of the rounds ordered in the
// period that the status of the to date does not read as cancelled, of the styles the keys
// select: the customer, PO, worksheet serial and fabric group equal; the style number from its
// beginning, or with the flag "1" the representative style's group (its MK_MSTYLE_SUB members
// and the representative itself); team, buyer and contact by the style chain.
StyleHistoryQuery fnStyleHistorySelection(const StyleHistoryKeys& keys);

// The procedures' rows carry every field as text, figures with two decimals and rolls whole.
// KNTQ0118: 22 fields per worksheet, ordered by customer, contact, buyer, style number, worksheet.
// KNTQ0118_1: 10 fields per yarn of each style; KNTQ0118_2: that yarn's receipts dated within two
// more values; KNTQ0118_3: 10 fields per combination; KNTQ0118_4: the shipment lots of a fabric
// and combination named, dated within two more values. Yarn received counts the receipt lines of
// the style's receipts for the worksheet and a yarn its combinations need, dated within the period; fabric shipped the lot lines up
// to the to date.
void registerStyleHistoryProcedures(db::Registry& registry);

} // namespace queries
