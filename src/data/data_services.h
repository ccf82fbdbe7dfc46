#pragma once
// The server objects that the shared checks, numbering and finders of the screens call: the
// server's date with the user's exemption from the date window, the settlement month of a date,
// the serials of a machine's work items, the candidate lots of a worksheet combination, and the
// post-code table. They belong to no business area, so they form an area of their own.
#include "app/area.h"

namespace data {

const app::Area& fnDataServicesArea();

// GET_SERVER_DATE (flag, user): one row, the server's date "YYYY/MM/DD" and "1" when the user is
// exempt from the date window (the superuser), else "0".
// MAGAM_DATE (date, customer): the closing date of the date's settlement month, "YYYY/MM/DD" (the
// last day of its period; for a closing day of 1, whose period is the month before, the month's
// first day); its first seven characters are the month key of MK_MAGAM_JUNG. The customer's
// closing terms (TSL151) decide the month (data/settlement_period.h).
// MAGAM_YYYYMM (date, customer): the settlement month "YYYY/MM" of the date, the first seven
// characters of MAGAM_DATE.
// MAKE_SERL (date, machine, kind, fourth): the next serial of the machine on that date, one series
// per shift for order lines (fourth "D" or "N", MK_DAY_ORDER.ORD_SERL) and one per kind for schedule
// rows (fourth empty, kind "R", "S" or "J", MK_NEW_SCHEDULE.SERL): one above the greater of the
// series' counter (MK_SERL_COUNTER) and the highest serial stored. Run it inside the save's
// transaction, so the number stays free until the row is written.
// CHK_LOT_NO_IPHA_MULTI_1 (customer, PO_NO, WS_SERL, NAME_NO, date, lot): LOT_NO of the boxes in
// stock for the worksheet's combination yarns, received by the date, whose lot begins with `lot`.
void registerSharedProcedures(db::Registry& registry);

// The table MAKE_SERL keeps its counters in, and TCFZIP, the post codes (ZIPCODE "###-###" as the
// masked boxes show it, province SIDO, district GUGUN, ward DONG, parcel BUNJI).
std::vector<db::SchemaObject> fnDataServicesSchema();
// A few post codes of the mill's province and of the customers' cities.
QStringList fnDataServicesDemo();

} // namespace data
