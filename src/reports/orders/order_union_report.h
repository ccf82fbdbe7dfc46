#pragma once
// The source of the daily order management reports by representative style (KNTQ08A56_*), a
// server procedure in C++ (both backends, every value bound):
//
//   EXEC KNTQ0910_ORDER_UNION day, scope, work kind, customer, representative PO, fabric group,
//        progress, grouping
//
// The figures of KNTQ0910_ORDER_DAY (reports/orders/order_day_report.h, over the order balance of
// reports/orders/order_balance.h; progress "1" open, "2" done, else all) summed per
// representative style (MK_MSTYLE) over its members (MK_MSTYLE_SUB); the PO names the
// representative. Grouping "0" a line per fabric group and representative (the members'
// worksheets' group), else a line per customer and representative. Columns: GRP_KEY, GRP_NAME
// (the fabric group's code and name, or the customer's), COM_CODE, SNAME, MPO_NO, STYLE_NO (the
// representative's), MEMBERS (its member count), ORDER_KG, MADE_KG, DAY_KG, SHIP_KG, BALANCE;
// numbers never empty.
#include <QStringList>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace reports {

queries::RequirementLogQuery fnOrderUnionQuery(const QStringList& inputs);

void sbRegisterOrderUnionReport(db::Registry& registry);

} // namespace reports
