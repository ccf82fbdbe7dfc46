#pragma once
// The source of the consultation and pre-order status report KNTI0206_NEW, a server procedure in
// C++ (both backends):
//
//   EXEC KNTQ0910_PREORDER date, end date, period kind, grouping, status, fabric group, customer,
//        buyer, buyer team, (unused), (unused), needle count, headquarters, division, team
//
// the fifteen positions of the report button in their order. Period kind "0" the pre-orders
// consulted on the date, "1" from the date to the end date. Grouping "0" per customer, "1" per
// fabric group. Status "0" 통지 (STATUS "1"), "1" 취소 ("3"), "2" 예비 ("2"), "3" all. The codes
// match exactly, an empty one all; needle count 0 all, else either needle column. Headquarters,
// division and team are the customer's units of the style a decided pre-order names; a pre-order
// still open names none and is kept only while all three are empty. The rows are those of
// preorders::fnPreOrderReportSql (preorders/consult_query.h).

namespace db {
class Registry;
}

namespace reports {

void sbRegisterPreOrderReport(db::Registry& registry);

} // namespace reports
