#pragma once
// The source of the daily combination requirement reports (KNTQ08C4_22_*), a server procedure in
// C++ (both backends, every value bound):
//
//   EXEC KNTQ0910_COMBO_NEED day, scope, work kind, customer, PO, (unused), progress, detail,
//        grouping, sales-team flag, team, buyer, division, fabric group, level, headquarters,
//        division, team
//
// Over the order balance of the day (reports/orders/order_balance.h; progress "1" open, "2"
// done, "3" all), per combination of a worksheet: the ordered kilograms of its listed rounds, the
// yarn it needs as of the day (FNMNEED_QTY_TOT_ALL_COMBO), the yarn issued to it up to the day
// (FNTUBANIP_TOT_CHK_COMBO), what the mill knitted of it up to the day, what is still to knit
// (ordered less knitted) and still to issue (needed less issued). Detail "2" (daily) keeps only
// the combinations knitted, issued or shipped on the day; an empty detail ("세부") adds under
// each combination's line (LINE_NO 0) a line per yarn it needs or was issued (LINE_NO 1,
// YARN_CODE, YARN_NAME): the combination's line carries ORDER_KG, MADE_KG and TO_KNIT, a yarn
// line NEED_KG, ISSUE_KG and TO_ISSUE, the others empty, so that every sum counts each once.
// Level 1 sums the rows per customer (no yarn lines).
// Columns: TEAM_NAME (the sales team when the flag is empty, else ""), COM_CODE, SNAME,
// DEPT_CODE, DEPT_NAME, PART_CODE, PART_NAME, UNIT_TEAM, UNIT_TEAM_NAME, PO_NO, STYLE_NO,
// WS_SERL, WS_NAME, NAME_NO, COMBO_NAME, LINE_NO, YARN_CODE, YARN_NAME, ORDER_KG, NEED_KG,
// ISSUE_KG, MADE_KG, TO_KNIT, TO_ISSUE; numbers never empty but as said of the yarn lines.
#include <QStringList>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace reports {

queries::RequirementLogQuery fnComboNeedQuery(const QStringList& inputs);

void sbRegisterComboNeedReport(db::Registry& registry);

} // namespace reports
