#pragma once
// The billing office's month statements and a style's billing history, server procedures in C++
// (both backends, every value bound):
//
//   EXEC KNTQ08HI1_BILLING item, measure, date, scope, work kind, customer, progress, sales team,
//        headquarters, division, team, lines, order
//     What was billed in the month of `date` ("YYYY/MM" or a day of it), a row per customer,
//     style, worksheet and round that billed something, from the day's rows KNTQ0960_BILLING_DAY
//     (billing_day.h) at the month's last day: the scope columns, WS_SERL, STEP, SHIP_KG (shipped
//     in the month), ASK_KG, ASK_MONEY, ASK_TAX (whole dong), ASK_USD (the dollar ledger's dollars), PRICE (dong per
//     kilogram billed, 0 without kilograms), then per item KNIT, TRUCK, STOCK (kilograms with
//     measure "0", else dong), KNIT_KG, KNIT_MONEY, TRUCK_MONEY, STOCK_MONEY, TOTAL_MONEY,
//     TOTAL_TAX, TOTAL_BILLED (both), ITEMS_TOTAL (KNIT + TRUCK + STOCK). Lines "CUST" a row per
//     customer (the other keys '' and 0), any other a row per round with its style's buyer
//     (BUY_CODE, BUY_NAME by the style chain, orders/style_chain.h), ordered by customer,
//     headquarters, division, then (order "BUYER") buyer, team and style. Item "1" 편직, "4" 기타 (the stock money), "3" 대체 (no billing of its own: no
//     rows), "" every item (편직, 운송 and 기타 side by side; ASK_ the sum of the three).
//
//   EXEC KNTQ0303_1_STYLE kind, from, to, customer, PO_NO, members
//     One style's (with members "1" the member styles of the representative style PO_NO) history
//     from `from` to `to`: kind "ASK" a row per month and round shipped or billed, MONTH, PO_NO,
//     STYLE_NO, WS_SERL, STEP, SHIP_KG, ASK_KG, ASK_MONEY, ASK_TAX (every item of the billed-items
//     rule), PRICE, DEPOSIT (deposits of the round's billing to `to`, amount and VAT); kind "NOASK"
//     a row per cut-off date and round of the unbilled items (MK_NO_ASK, the free ones marked),
//     CUTOFF, PO_NO, STYLE_NO, WS_SERL, STEP, NOASK_KG, NOASK_US, FREE, and per round the
//     kilograms shipped after its last billed month, SHIP_AFTER_KG.
#include <QStringList>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace db {
class Registry;
}

namespace reports {

// The statement's steps for the 13 values; empty sql for an item it does not know.
queries::RequirementLogQuery fnBillingStatementQuery(const QStringList& values);
// The style history's statement for the 6 values; empty sql for a kind it does not know.
queries::RequirementLogQuery fnStyleBillingQuery(const QStringList& values);

void sbRegisterBillingStatements(db::Registry& registry);

} // namespace reports
