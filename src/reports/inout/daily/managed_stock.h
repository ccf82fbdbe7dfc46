#pragma once
// The managed stock of a day for the receipts-and-disbursements panel's daily balance reports, a
// server procedure in C++ (both backends, every value bound). It keeps no rule of its own: per
// style it sets side by side
//   its book stock at the end of the day by kind of place (book_stock.h: the warehouse's yarn, the
//   floors' yarn, the rooms' fabric and that fabric in yarn),
//   the last day its stock moved, the later of its last yarn move (yarn/period_moves.h) and its
//   last fabric move (fabric/stock/fabric_moves.h), and the days from it to the day,
//   and whether any of its rounds is still open on the day (the order balance's progress "1",
//   reports/orders/order_balance.h).
//
// EXEC KNTQ0950_MANAGED_STOCK: 1 the day "YYYY/MM/DD", 2-17 the sixteen statement conditions
// (statement_conditions.h, read on the style and its yarns), then 18 the grouping: "" by customer,
// "T" by the style's sales team.
// Columns: GRP_CODE, GRP_NAME, COM_CODE, COM_NAME, PO_NO, STYLE_NO, WH_KG, FLOOR_KG, ROOM_KG (the
// rooms' fabric in yarn), TOTAL_KG (the three), FAB_KG (the rooms' fabric itself), LAST_DATE ('' for
// a style whose stock never moved), IDLE_DAYS (the days from LAST_DATE to the day; empty without
// one, such a style standing first of its state), STATE "진행" (a round open) or "완료". A style
// without stock is left out. In the order group, "진행" before "완료", the oldest move first, then
// customer and style.
namespace db {
class Registry;
}

namespace reports {

void sbRegisterManagedStock(db::Registry& registry);

} // namespace reports
