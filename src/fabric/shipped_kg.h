#pragma once
// The kilograms shipped against an order line. A lot line of a return (book "R1") counts minus,
// whatever sign it was stored with (a hand return stores its total positive, a scanned one
// negative): here, in FN_CHUL_KG_TAB, in the shipment rule and in the finders' shipped columns.
#include <QString>

namespace fabric {

// The signed kilograms of the lot line `alias` ("L" for L.TOT_KG), in the screens' dialect.
QString fnSignedLineKg(const QString& alias);

} // namespace fabric

namespace fabric {

// The shipments against an order line up to a day, counted as the shipment rule counts them: the
// lot lines of that customer, style, worksheet, combination and round, each signed as above, the
// rolls with the same sign as the kilograms. `line` is the alias of a row carrying COM_CODE,
// PO_NO, WS_SERL, NAME_NO and STEP; the join binds one value, the last day ("YYYY/MM/DD").
// Every order balance that shows a shipped figure reads it this way.
struct ShippedToDate {
    QString join;  // " LEFT JOIN MK_CHULHA_LOT <lot> ON ..."
    QString rolls; // the signed rolls of one lot line
    QString kg;    // the signed kilograms of one lot line
};
ShippedToDate fnShippedToDate(const QString& line, const QString& lot);

} // namespace fabric
