#pragma once
// The payment status: the payments of MK_PAY_WS per billing month, subcontractor, pay date, style
// and fabric, with "지급일계" after each pay date, "외주처계" after each subcontractor and
// "청구월계" after each month, and the grand total, every sum exact. The knitting fee lists the
// payments (amount or VAT not 0); the freight lists the freight payments (TRUCK_FEE not 0), the
// fee as amount and VAT 0. The statement binds every value; the rows are formed without widgets.
#include <QString>
#include <QStringList>
#include <vector>

#include "data/money.h"
#include "db/value.h"

namespace finance {

struct PaymentStatusConditions {
    QString month;            // billing month "YYYY/MM", "" for every month
    QString fromDate, toDate; // pay dates; an empty end asks for the first day alone
    QString subcon, poNo;     // "" for every subcontractor / style
    bool freight = false;     // "운반비": the freight payments, else "편직료"
};

struct PaymentStatusStatement {
    QString sql;
    std::vector<db::Value> values;
};
// Fields: 0 SUB_COM, 1 YYYYMM, 2 SNAME, 3 PAY_DATE, 4 STYLE_NO, 5 WS_NAME, 6 STEP (empty),
// 7 PAY_MONEY, 8 PAY_TAX, 9 TOT, 10 BUYER; ordered by month, ORDER_POINT from the highest, pay
// date, style number, fabric and buyer.
PaymentStatusStatement fnPaymentStatusStatement(const PaymentStatusConditions& c);

struct PaymentStatusRow {
    int level = 0;      // 0 a payment row, 4 "지급일계", 3 "외주처계", 2 "청구월계": the label's column
    QStringList fields; // the statement's eleven fields; sums as plain digits
};
struct PaymentStatusResult {
    std::vector<PaymentStatusRow> rows;
    data::Decimal money, tax, total; // the grand totals
};
// A month change closes the pay date, the subcontractor and the month; a subcontractor code change
// within a month closes the pay date and the subcontractor; a pay date change closes the pay date.
PaymentStatusResult fnPaymentStatusRows(const std::vector<QStringList>& records);

} // namespace finance
