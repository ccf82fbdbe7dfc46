#pragma once
// The summary panels' sources of what stands billed and what came in, server procedures in C++
// (both backends, every value bound), read by the receipts-and-disbursements panel and the
// invoice panel alike:
//
//   EXEC KNTQ08_DEPOSIT_DAY from, to, kind, VAT, currency, <the twelve summary conditions>
//     One row per deposit dated in the period: kind "1" the knitting fees and advances of
//     MK_INCOME_WS, "2" the stock money of MK_INCOME_JAEGO, "3" the transport fees paid on
//     MK_TRUCK_ASK (its one payment, by PAY_DATE), "" all three. Columns INCOME_DATE, YYYYMM (the
//     billing month the deposit is against), the scope columns (summary_sources.h), STEP,
//     ITEM_KIND (the receivables' kinds: "1", "4", "3"), INCOME_AMT, INCOME_VAT, CLAIM_AMT; with
//     VAT "1" the amount and the claim include their VAT. Currency "1" whole dong; otherwise
//     dollars: a dong deposit at the rate its billed round was formed with (MK_MONTH_ASK.EX_RATE),
//     each figure once to the cent; the stock money and the transport fees, which no dollar ledger
//     keeps, have no dollar rows, and a deposit against a round without a rate fails the call,
//     naming the round. The work kind reads the style (orders/work_kind.h); the scope is
//     not on these documents (they name no knitter), so every scope gives every row.
//
//   EXEC KNTQ08_BILLING_DAY date, currency, <the twelve summary conditions>
//     One row per billed item of the date's billing month (the scope columns, YYYYMM, ITEM_KIND):
//     what the billed-items rule (finance/billed_items.h) holds of the month, ASK_KG, ASK_AMT and
//     ASK_VAT; DEP_DAY and DEP_MONTH the deposits against it (KNTQ08_DEPOSIT_DAY, without VAT) on
//     the date and from the month's first day to it; DEP_TODATE and OUTSTANDING as of the date,
//     the receivables' (finance/reports/receivables.h, without VAT). Currency "1" the dong
//     ledgers; otherwise the dollar ledger MK_MONTH_ASK_US (cents, no VAT), the knitting fees
//     alone, its deposits as above and the outstanding the billed dollars less the deposits and
//     claims in dollars up to the date.
//
//   EXEC KNTQ08C4_26_DAY job, <the eighteen positions of btnKNTQ08C4_26>
//     The billing rows of the date (1) shaped into lines: the level (15, 1 customers ... 6 styles;
//     at 1 the customer at 5 and below 6 the style at 6 not read), the group at 6 by 9 ("2" the item
//     class, "1" the customer, "" the sales team), with 10 "" the sales team above, with 8 "" the
//     styles under each line; the dong with 14 "1", else dollars. Columns SALE_GROUP, GROUP_CODE,
//     GROUP_NAME, LINE_CODE, LINE_NAME, ORDER_LINE, BILLED (kilograms for job "1", else the amount),
//     DEP_DAY, DEP_MONTH, OUTSTANDING.
//
//   EXEC KNTQ08HB_3_DAY <the twenty-one positions of BTNKNTQ08H8_3>
//     The day's deposits (1) of the kind (15), with VAT (16 "1"), in dong (17 "1") or dollars,
//     shaped as the lines above by the level (18), the group (9: "1" the customer, "2" the sales
//     team, "3" the item class), 10 and 8; the units at 19-21. Columns SALE_GROUP, GROUP_CODE,
//     GROUP_NAME, LINE_CODE, LINE_NAME, ORDER_LINE, KNIT_AMT, OTHER_AMT, TRUCK_AMT, TOTAL_AMT.
//
//   EXEC KNTQ08H8_2_DAY <the fifteen positions of btnKNTQ08H8_2>
//   EXEC KNTQ08H8_DAY <the sixteen positions of BTNKNTQ08H8>
//     The invoice panel's deposits, in dong, shaped as the lines above: 1 the date, 2-5 scope, work
//     kind, customer, style, 6 headquarters, 7 progress, 10-12 sales team, buyer, buyer team, 14
//     and 15 division and team. With 9 "" the styles under each customer under each sales team;
//     else with 8 "" the styles under each sales team; else the level (13) under the customer.
//     KNTQ08H8_2_DAY the billing rows of the date (1): ASK_AMT, ASK_VAT, DEP_DAY, DEP_MONTH,
//     DEP_TODATE, OUTSTANDING. KNTQ08H8_DAY the deposits of the date, or from the month's first day
//     with 16 "1", every kind without VAT: KNIT_AMT, OTHER_AMT, TRUCK_AMT, TOTAL_AMT, INCOME_VAT,
//     CLAIM_AMT.
#include <QStringList>
#include <set>
#include <string>

#include "db/result_set.h"

namespace db {
class Connection;
class Registry;
}

namespace reports {

// The deposit rows for the 17 values.
db::ResultSet fnDepositDayRows(db::Connection& c, const QStringList& values);
// The billing rows for the 14 values. With `columns`, only the scope columns it names (and the
// customer, style and item class, which key an item) are read, the others empty.
db::ResultSet fnBillingDayRows(db::Connection& c, const QStringList& values, const std::set<std::string>* columns = nullptr);

void sbRegisterBillingDepositSources(db::Registry& registry);

} // namespace reports
