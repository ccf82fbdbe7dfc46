#pragma once
// The billing office's figures of a day, server procedures in C++ (both backends, every value
// bound):
//
//   EXEC KNTQ0960_BILLING_DAY date, scope, work kind, customer, PO_NO, item class, progress,
//        sales team, buyer, buyer division, headquarters, division, team, item kind
//     One row per customer, style, worksheet and round (the scope columns of the summary
//     sources, reports/summary/summary_sources.h, then WS_SERL and STEP) of what is to be billed
//     and what has been billed at the day, in the day's month M:
//      - ORDER_KG: the order balance of the day (reports/orders/order_balance.h);
//      - SHIP_MONTH_KG, SHIP_KG: the shipment lines (fabric/ship_period_lines.h, a return minus)
//        from M's first day and in all, to the day;
//      - CARRIED_KG: the unbilled items (MK_NO_ASK) of the customer's latest cut-off before M,
//        those written off as free (ASK_GUBN "1") not carried;
//      - HELD_KG, HELD_US: the unbilled items held at the customer's latest cut-off on or before
//        the day, kilograms and dollars, the free ones not;
//      - TO_BILL_KG = CARRIED_KG + SHIP_MONTH_KG;
//      - what was billed of the item kind, by the receivables' items (finance/billed_items.h:
//        "1" 편직 the dong ledger MK_MONTH_ASK and the dollar ledger MK_MONTH_ASK_US of every
//        kind, "2" 운송 the truck fees MK_TRUCK_ASK, "4" 기타 the stock money MK_JAEGO_ASK, ""
//        all three) of M and of the year up to M: ASK_KG, ASK_MONEY, ASK_TAX (whole dong, as the
//        ledgers hold them), ASK_US (cents), and the same with _YEAR. A truck fee names no round:
//        it stands on its style's row of worksheet and round 0.
//     Work kind "1" the main work, "2" the sample work, by the style (orders/work_kind.h); scope "1"
//     the mill's knitting, "2" the subcontractors' (on the orders and shipments, which name the
//     knitter). Item kind "3" (대체) has no billing of its own in the system: its rows carry no
//     billed figures; any other code is refused.
//
//   EXEC KNTQ08C4_2_BILLING figures, <the seventeen positions of btnKNTQ08C4_1>
//     Those rows shaped into the billing instruction's lines (figures "1"): the level (14: 1
//     customers, 2 the customer's headquarters, 3 divisions, 4 teams, 5 and 6 styles), with 9 ""
//     a line per sales team and style, with 10 "" the sales team above, with 8 "" a line per
//     round under each style. Columns SALE_GROUP, GROUP_CODE, GROUP_NAME, LINE_CODE, LINE_NAME,
//     WS_SERL, STEP, ORDER_KG, SHIP_MONTH_KG, SHIP_KG, CARRIED_KG, TO_BILL_KG, ASK_KG.
//
//   EXEC KNTQ0405_AMT_BILLING lines, <the fifteen positions of btnKNTQ0405_AMT>
//     The billing sales: what was billed of every item (the rows above with item kind "") of M
//     and of the year up to M, ASK_MONEY, ASK_TAX and ASK_TOTAL and the same with _YEAR, a line
//     per item group with 8 "2", per sales team with 8 "", else per customer (lines "COM") or,
//     under each style, per customer's round (lines "STYLE"); lines that billed nothing in the
//     year are left out. Columns GROUP_CODE, GROUP_NAME, LINE_CODE, LINE_NAME, WS_SERL, STEP and
//     the figures.
//
//   EXEC KNTQ08C4_28_BILLING job, <the seventeen positions of btnKNTQ08C4_28>
//     The stock money billed (the rows above with item kind "4"): ASK_KG, ASK_MONEY, ASK_TAX of M
//     and the same with _YEAR, FIGURE and FIGURE_YEAR the kilograms (job "1") or the amounts, a line per item group with 9 "2", per customer with 9 "1", else
//     per sales team; with 8 "" the styles under each (GROUP_ the unit, LINE_ the style), with 10
//     "" the sales team above (SALE_GROUP; not when the lines are the sales teams); lines that
//     billed nothing in the year left out.
//
//   EXEC KNTQ08C4_26_BILLING job, <the eighteen positions of btnKNTQ08C4_26>
//     The items held unbilled: HELD_KG and HELD_US (dollars) of the rows above, HELD_DONG each
//     round's dollars at the dong rate of its customer's cut-off month (settlement_rules.h, the
//     customer's basis) in whole dong, summed (none where the month has no rate), and FIGURE the
//     kilograms (job "1"), else the dong with 14 "1", else the dollars; lines as the billing
//     stock's, those without an unbilled item left out.
//
//   EXEC KNTQ08C4_3_BILLING lines, <the eighteen positions of btnKNTQ08C4_3>
//     The billing quantities: what was billed (ASK_KG, ASK_MONEY, ASK_TAX of M and _YEAR) by item
//     (ITEM_CODE "1" 편직, "4" 기타, "2" 운송; 대체 none) with lines "ITEM" (every item: per item and
//     customer, with 9 "" the customer's styles) or "DET" (the item of position 4: per customer,
//     style and round); the customers with 10 "1", else the sales teams, with 11 "" the sales team
//     above the customers (SALE_GROUP); lines that billed nothing in the year left out.
#include <QStringList>
#include <map>

#include "data/money.h"

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace db {
class Registry;
}

namespace reports {

// The steps of the day's rows for the 14 values; their statement unordered, to be read as a
// derived table.
queries::RequirementLogQuery fnBillingDayQuery(const QStringList& values);
// The instruction lines' steps for the figures and the 17 positions; nullopt-like empty sql for
// figures it does not know.
queries::RequirementLogQuery fnBillingOrderReportQuery(const QString& figures, const QStringList& positions);

// The billing sales lines for `lines` ("COM" or "STYLE") and the 15 positions; empty sql for lines
// it does not know.
queries::RequirementLogQuery fnBillingSalesReportQuery(const QString& lines, const QStringList& positions);

// The unbilled lines for the job ("1" kilograms, else amounts: dong with 14 "1" at `rates`, the
// dong per dollar of each customer's cut-off month, else dollars) and the 18 positions.
queries::RequirementLogQuery fnUnbilledReportQuery(const QString& job, const QStringList& positions, const std::map<QString, data::Decimal>& rates);

// The billing quantity lines for `lines` ("ITEM" or "DET") and the 18 positions; empty sql for
// lines or an item it does not know.
queries::RequirementLogQuery fnBillingQuantityReportQuery(const QString& lines, const QStringList& positions);

// The billing stock lines for the job ("1" kilograms, else amounts) and the 17 positions.
queries::RequirementLogQuery fnBillingStockReportQuery(const QString& job, const QStringList& positions);

void sbRegisterBillingDay(db::Registry& registry);

} // namespace reports
