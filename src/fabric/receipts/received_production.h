#pragma once
// What a subcontract knitter produced of a worksheet's combination: the fabric it delivered
// (MK_PROD_IPHA) on a day and up to it, per knitter and lot (sample receipts left out). The
// receipts carry no defects. Every query that shows a knitter's production of an order line reads
// it here; the mill's own is in production/rolls/line_production.h.
#include <QString>

namespace fabric {

// A derived table of PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, LOT_NO, DAY_KG, TO_DATE_KG,
// DAY_BAD_KG, BAD_KG (the last two 0). Two `?`: the day, the day. `narrow` (alias A for the
// receipt line) is added to the WHERE clause as it stands, its own values bound after the days.
QString fnReceivedProductionSql(const QString& narrow = {});

} // namespace fabric
