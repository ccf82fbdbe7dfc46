#pragma once
// The fabric in/out/stock statements of the receipts-and-disbursements panel, over the fabric
// area's moves of a period (fabric/stock/fabric_moves.h), so that what a statement shows as
// carried and as stock is the stock of a date of the day before the period and of its last day,
// and its moves add up between the two. Every condition is bound, an empty one open.
//
// KNTQ0950_FABRIC_LEDGER (from, to, the sixteen statement conditions of statement_conditions.h,
// then two values of the reports' own): one row per customer, style, worksheet and combination
// with any stock or move, rolls and kilograms (two places, summed exactly): CARRIED (the stock at
// the end of the day before), MADE (the mill's knitting), RECEIVED (the knitters' deliveries),
// IN (the two), SHIPPED (the shipment lines, returns minus), PROCESSED (processing slips), OUT
// (the two), SAMPLE (what sample-use slips took: a record inside the stock, as the stock counts
// them) and STOCK (the stock at the end of the last day), CARRIED + IN - OUT = STOCK. Beside them
// the customer's headquarters, division and team on the style, the style chain's sales team,
// buyer and division, the worksheet's fabric group and their names. The period: one value, in
// either place (the reports send it as `to`, as the yarn ledger's do), a date "YYYY/MM/DD" from the
// first of its month to that day, a month "YYYY/MM" the whole month; with both the period runs from
// `from` (a month from its first day) to `to` (a month to its last day). Value 19, the grouping:
// "" by customer, "1" by headquarters and division (a style on none of its customer's units in the
// customer's own group, statement_conditions.h), "2" the same with the buyer's order inside,
// "3" by sales team: G1_CODE/G1_NAME and G2_CODE/G2_NAME name the grouping's two levels (empty
// where it has one) and the rows come in its order. Value 20, the lines: "" one per combination,
// "C" one per customer, "G" one per group of the grouping, "S" one per style.
//
// KNTR0702T_STYLE_DAYS (from, to, customer, style, headquarters, division, team; "999" all): one
// style over its period, per worksheet and combination its carried stock and its stock at the end
// (CARRIED_*, STOCK_* on each of its rows), and under it one row per day with a move (MOVE_DATE):
// MADE, RECEIVED, SHIPPED and PROCESSED of the day; a combination without a move in the period has
// one row with no date.
#include <QString>
#include <optional>

namespace db {
class Registry;
}

namespace reports {

void sbRegisterFabricLedgerReports(db::Registry& registry);

} // namespace reports
