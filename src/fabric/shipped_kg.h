#pragma once
// The kilograms shipped against an order line. A lot line of a return (book "R1") counts minus,
// whatever sign it was stored with (a hand return stores its total positive, a scanned one
// negative): here, in FN_CHUL_KG_TAB, in the shipment rule and in the finders' shipped columns.
#include <QString>

namespace fabric {

// The signed kilograms of the lot line `alias` ("L" for L.TOT_KG), in the screens' dialect.
QString fnSignedLineKg(const QString& alias);

} // namespace fabric
