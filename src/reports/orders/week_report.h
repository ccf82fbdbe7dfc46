#pragma once
// The source of the weekly (or monthly) item report KNTQ08_WEEK, a server procedure in C++ (both
// backends):
//
//   EXEC KNTQ0910_WEEK month, date, customer, PO, buyer, fabric group, structure, sub-structure,
//        yarn kind, (fixed "1"), progress, form
//
// the twelve positions of the weekly item button. Form "0" (weekly): the rounds (MK_WS_STYLE)
// ordered in the month ("YYYY/MM") from its first day up to the date, counted per week of the
// month: days 1-7, 8-14, 15-21, 22-28 and 29 to its end; form "1" (monthly): the rounds ordered in
// the month's year from its first of January to the month's end, per month 1-12. For those rounds
// the ordered kilograms (ORDER_QTY) fall in the period of their order date, the shipped kilograms
// (their lot lines, a return minus, fabric/shipped_kg.h) in that of the shipment day within the
// same span. One row per fabric group, structure, sub-structure and yarn kind of the worksheet:
// their codes and names, ORD_1 ... ORD_12 and SHIP_1 ... SHIP_12 (weeks 6-12 zero), ORD_TOT and
// SHIP_TOT; ordered by the fabric group's SORT_SEQ, then the codes.
//
// The conditions match exactly, an empty one all: customer, PO, the style's buyer, the
// worksheet's fabric group, structure, sub-structure and yarn kind. Progress "1" the styles open
// on the date (orders/day_figures.h), "2" those ended by it, anything else all. A month or date
// that is no calendar value fails the statement. The span's days are quoted into the text, every
// other value is bound.
#include <QString>

namespace db {
class Registry;
}

namespace reports {

// The period number of a day "YYYY/MM/DD": its week of the month (1-5), or with `monthly` its
// month (1-12); 0 for a text that is no such day.
int fnWeekPeriodOf(const QString& day, bool monthly);

void sbRegisterWeekReport(db::Registry& registry);

} // namespace reports
