#pragma once
// The source of the daily order management reports (KNTQ08C4_19_*), a server procedure in C++
// (both backends, every value bound):
//
//   EXEC KNTQ0910_ORDER_DAY day, scope, work kind, customer, PO, fabric group, needle count,
//        progress, detail, grouping, sales-team flag, team, buyer, division, quantity or amount,
//        level, headquarters, division, team
//
// The order balance of the day, read from the areas' day figures: the allocations of the rounds
// ordered on or before the day whose combination's status at the day (FN_STATUS_CHK1) is not
// "C"; their ordered kilograms and what was shipped against them on the day and up to it (the
// ship lines of fabric/ship_lines.h, a return counting minus), the balance the ordered less the
// shipped to date; the kilograms the mill knitted of the combination up to the day
// (production/rolls/line_production.h), counted on the first listed round of the combination,
// since the floor knits a combination for all its rounds at once.
//
// Conditions (an empty one open): work kind "1" the main work, "2" the sample work, by the style
// (orders/work_kind.h); customer, PO, the worksheet's fabric group, a needle count other than 0; progress "1"
// open (status "N" or "H"), "2" done ("M" or "Y"); the sales team by the style chain, buyer and
// division the style's; headquarters, division and team the style's customer units.
//
// Rows: level 1 one row per customer; otherwise detail "1" one row per style, else one per style,
// fabric and round (with its delivery date). Grouping "2" adds the fabric group to a row's key and
// orders by it first (GRP_KEY the code, GRP_NAME the name), "3" the needle count (both the
// count); an empty sales-team flag orders by the sales team first. Columns: TEAM_NAME (the sales
// team, "" unless first), GRP_KEY, GRP_NAME, COM_CODE, SNAME, DEPT_CODE,
// DEPT_NAME, PART_CODE, PART_NAME, UNIT_TEAM, UNIT_TEAM_NAME, PO_NO, STYLE_NO, WS_SERL, WS_NAME,
// STEP, DELI_DATE, ORDER_KG, MADE_KG, DAY_KG, SHIP_KG, BALANCE, NO_PRICE; numbers never empty.
// Quantity or amount "2" ("금액"): the four figures in dong, each round's kilograms at its prices
// by the amounts rule (settlement::fnOrderAmount; the dollar rate the customer's basis of the
// latest rate day on or before the day), the balance the ordered less the shipped; a round
// without a price counts in kilograms and marks its row "단가없음" (NO_PRICE). A round priced in
// dollars alone for a customer without a rate up to the day fails the statement, naming both.
#include <QStringList>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace reports {

// The steps of the source for the nineteen values as the report passes them.
queries::RequirementLogQuery fnOrderDayQuery(const QStringList& inputs);

void sbRegisterOrderDayReport(db::Registry& registry);

} // namespace reports
