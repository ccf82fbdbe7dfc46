#pragma once
// The billing status of the months: what the dong ledger MK_MONTH_ASK or the dollar ledger
// MK_MONTH_ASK_US holds per billing month, customer, style number, fabric, round and buyer, with a
// "거래처계" row after each customer and a "청구월계" row after each month and the grand total,
// every sum exact. The statement binds every value; the rows are formed without widgets.
#include <QString>
#include <QStringList>
#include <vector>

#include "data/money.h"
#include "db/value.h"

namespace finance {

struct BillingStatusConditions {
    QString fromMonth, toMonth; // "YYYY/MM" as typed; an empty last month asks for the first alone
    QString comCode, poNo;      // "" for every customer / style
    int charge = 0;             // 0 every charge, 1 knitting charges, 2 other charges ("대납")
    bool usd = false;           // the dollar ledger, else the dong ledger
};

struct BillingStatusStatement {
    QString sql;
    std::vector<db::Value> values;
};
// Fields: 0 COM_CODE, 1 YYYYMM, 2 SNAME, 3 STYLE_NO, 4 WS_NAME, 5 STEP, 6 ASK_KG, 7 ASK_MONEY,
// 8 ASK_TAX, 9 ASK_TOT, 10 BUYER; ordered by month, ORDER_POINT from the highest, style number,
// fabric, round and buyer.
BillingStatusStatement fnBillingStatusStatement(const BillingStatusConditions& c);

struct BillingStatusRow {
    int level = 0; // 0 a ledger row, 3 "거래처계", 2 "청구월계"
    QStringList fields; // the statement's eleven fields; sums as plain digits
};
struct BillingStatusResult {
    std::vector<BillingStatusRow> rows;
    data::Decimal kg, amount, tax, total; // the grand totals
};
// The statement's records with their subtotal rows: a month change closes the customer and the
// month, a customer code change within a month closes the customer. `decimals` of the amounts
// (0 dong, 2 dollars); kilograms always 2.
BillingStatusResult fnBillingStatusRows(const std::vector<QStringList>& records, int decimals);

} // namespace finance
