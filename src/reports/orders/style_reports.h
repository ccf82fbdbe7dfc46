#pragma once
// The sources of one style's reports, KNTQ0111_ORD and KNTQ0111_NEED (and their representative
// files), server procedures in C++ (both backends), each taking the seven positions of the style
// report buttons and an eighth value:
//
//   EXEC KNTQ0910_STYLE_ORDER customer, PO, date, (empty), (empty), (empty), (empty), union
//   EXEC KNTQ0910_STYLE_NEED  customer, PO, date, (empty), (empty), (empty), (empty), union
//
// With union "U" the PO is a representative style's (MK_MSTYLE_SUB.MPO_NO) and the rows are those
// of each of its member styles; otherwise of the style itself. An empty date reads as no limit.
// Every value is bound.
//
// KNTQ0910_STYLE_ORDER: one row per change of the allocation log (MK_WS_CHANGE_SUB) dated on or
// before the date, per style, worksheet, combination and round in that order, then by change
// date and time: the round's ORDER_DATE, the CHANGE_DATE, RECEIVED_KG (a raise) or CANCEL_KG (a
// cut, as a positive figure), NET_KG (the change, signed), STANDING_KG (the combination's kilograms in that round after the
// change: the changes summed so far), and the combination's status letter and status date in
// that round at the date (FN_STATUS_CHK1, FN_STATUS_CHK2).
//
// KNTQ0910_STYLE_NEED: one row per style and yarn of its combinations: the yarn's colour
// (MK_YARN_CODE.COLOR) and name, ALLOC_KG (the combinations' ordered kilograms at the date,
// orders/day_figures.h), SHARE (its share of them, percent), LOSS (the loss the need adds, percent),
// NEED_KG (allocations times share times one plus the loss, as the receipt screen's need counts
// them), RECEIVED_KG (received less returned to suppliers to date) and ISSUED_KG (issued less
// back from the floor to date, yarn/day_figures.h), TO_RECEIVE_KG and TO_ISSUE_KG (need less
// each). Ordered by colour, yarn name, style.

namespace db {
class Registry;
}

namespace reports {

void sbRegisterStyleReports(db::Registry& registry);

} // namespace reports
