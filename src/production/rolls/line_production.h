#pragma once
// The mill's production of a worksheet's order lines on a day and up to it: the weights and defect
// kilograms of the production rows (MK_DAYMAKE_MAIN, the rolls' totals per order line and lot,
// which the roll triggers keep) of the lines of MK_DAY_ORDER knitting a combination (sample lines
// left out), per combination and lot. Every query and report that shows what the mill knitted of
// an order line reads it here; a subcontract knitter's production is what it delivered
// (fabric/receipts/received_production.h).
#include <QString>

namespace production {

// How finely the rows are told apart: per combination and lot, or per combination alone for a
// caller that sums the lots away (the year's lines grouped once, by four keys, not by five and
// then again by four: on the server each grouping compares texts under the mill's collation).
enum class ProductionRows { PerLot, PerCombination };

// A derived table of PO_NO, COM_CODE, WS_SERL, NAME_NO, LOT_NO (per lot only), DAY_KG, TO_DATE_KG,
// DAY_BAD_KG, BAD_KG: the kilograms and defects of the day and up to it. Three `?`: the day, the
// day, the day. `narrow` (alias O for the order line) is added to the WHERE clause as it stands,
// its own values bound after the days.
QString fnMillProductionSql(const QString& narrow = {}, ProductionRows rows = ProductionRows::PerLot);

} // namespace production
