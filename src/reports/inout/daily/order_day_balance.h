#pragma once
// The order balances of a day for the receipts-and-disbursements panel's daily balance reports, a
// server procedure in C++ (both backends, every value bound). It keeps no rule of its own: per
// customer, style, worksheet, combination and round it sets side by side what the owning areas
// hold,
//   the order balance of the day (orders' rounds, their ordered kilograms, what the mill knitted and
//   what was shipped, reports/orders/order_balance.h),
//   the issue screen's need of the combination (the allocations x shares x one plus loss,
//   yarn/issues/issue_need.h),
//   the yarn moves of the period (yarn/period_moves.h): received less returned to the supplier,
//   issued to knitting less brought back from the floor (of the styles the work kind chose,
//   orders/work_kind.h),
//   and the amounts rule of the settlement (settlement::fnOrderAmount) for the money.
//
// EXEC KNTQ0950_ORDER_DAY: 1 the day "YYYY/MM/DD", 2-17 the sixteen statement conditions
// (statement_conditions.h: scope, work kind, customer, PO and progress narrow the order balance
// itself, the others are read on the style and its yarns), then the reports' own:
//   18 the lines: "R" one per round (with its worksheet, combination and delivery date), "C" one
//      per customer (the style's columns empty), else one per style;
//   19 the grouping: "" by customer, "T" by the style's sales team, "P" by its sales person, "G" by
//      the worksheet's item class (a style's yarn received on the class of its first round);
//   20 an item class (the worksheet's TG_CODE), empty for all.
// Figures, each of the day (DAY_), the month to the day (MON_) and in all to the day (no prefix):
// RCV_KG yarn received, ISS_KG yarn issued, MADE_KG knitted, SHIP_KG fabric shipped (a return
// minus); ORDER_KG and NEED_KG to the day. A worksheet's yarn received stands on its style's first
// listed round, a combination's need, issue and production on its first listed round, as the
// floor works a combination for all its rounds at once. A style without a round ordered by the day
// but with yarn received has a line of its own with that yarn alone (never "단가없음"), under every
// scope and progress only (both are its rounds'). Balances: BAL_SHIP ordered − shipped,
// BAL_RCV need − received, BAL_ISS received − issued, BAL_MADE issued − knitted, BAL_STOCK knitted −
// shipped. Money in whole dong: DAY_SALE and MON_SALE the shipped of the day and of the month,
// STOCK_AMT the ordered − shipped, each per round at its prices (the dollar rate the customer's
// basis on the latest rate day on or before the day); a round without a price has no amounts and
// marks its line "단가없음" (NO_PRICE). A round priced in dollars alone for a customer without a
// rate up to the day fails the statement, naming both.
// Columns first: GRP_CODE, GRP_NAME, COM_CODE, COM_NAME, SALE_TEAM, SALE_TEAM_NAME, SALE_MAN,
// SALE_MAN_NAME, PO_NO, STYLE_NO, WS_SERL, WS_NAME, NAME_NO, STEP, DELI_DATE (the last five 0 or ""
// on a style's line); in the order group, customer, style, worksheet, combination, round.
namespace db {
class Registry;
}

namespace reports {

void sbRegisterOrderDayBalance(db::Registry& registry);

} // namespace reports
