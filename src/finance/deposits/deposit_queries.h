#pragma once
// The deposit queries, server procedures in C++ (both backends), for one customer as of a
// deposit date: the month's billed items (KNTI0708, _1, _2: billing month, customer, date) or
// every month's items still outstanding or paid on the date (the _MISU twins: customer, date; the
// billing month put in front of the same columns). Deposits dated after the date are left out.
// Every amount is whole dong, written as plain digits.
//
// KNTI0708 (month, customer, date, kind), the knitting fees ("1": styles whose NOTE is not
// "대납") or advances ("2": those that are) of MK_MONTH_ASK, 28 columns:
//  0 COM_CODE, 1 customer name, 2 STYLE_NO, 3 PO_NO, 4 STEP, 5 TG_CODE, 6 fabric kind name,
//  7 WS_NAME, 8 order quantity, 9 billed kg, 10 unit price, 11 billed amount, 12 billed VAT,
// 13 deposit of the date, 14 VAT deposit of the date, 15 deposits before the date (amount and
// VAT), 16 claim kg of the date, 17 claim amount of the date, 18 claim VAT of the date,
// 19 claims before the date (amount and VAT), 20 claim note of the date, 21 buyer name,
// 22 amount to apply (billed − deposits before − claims), 23 VAT to apply (likewise),
// 24 TRAN_YN of the date's row ("N" without one), 25 its NOTE, 26 MAKE_GUBN (the kind),
// 27 WS_SERL. KNTI0708_MISU (customer, date) returns both kinds.
//
// KNTI0708_1 (month, customer, date), the billed transport fees of MK_TRUCK_ASK, 13 columns:
//  0 STYLE_NO, 1 in/out text, 2 PAPER_NO, 3 STD_DATE, 4 billed fee, 5 billed VAT, 6 fee paid,
//  7 VAT paid, 8 PAY_DATE, 9 BOOK_NO, 10 CHUL_YYMM, 11 FEE_GUBUN, 12 PO_NO.
//
// KNTI0708_2 (month, customer, date), the stock money of MK_JAEGO_ASK, 19 columns:
//  0 COM_CODE, 1 customer name, 2 STYLE_NO, 3 TG_CODE, 4 fabric kind name, 5 WS_NAME,
//  6 billed kg, 7 unit price, 8 billed amount, 9 billed VAT, 10 deposit of the date, 11 VAT
//  deposit of the date, 12 deposits before the date (amount and VAT), 13 buyer name, 14 amount
//  deposits before, 15 VAT to apply (billed VAT − VAT deposits before), 16 "N", 17 PO_NO,
// 18 WS_SERL.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class DbSession;
class Registry;
}

namespace finance {

enum class DepositKind { KnitFee, Advance, TransportFee, StockMoney };

// What a deposit query asked for; the save writes under these and refuses boxes changed since.
struct DepositConditions {
    bool receivables = false; // KNTI0705: every outstanding month, no billing month
    DepositKind kind = DepositKind::KnitFee;
    QString month, customer, date;
    bool operator==(const DepositConditions& o) const
    {
        return receivables == o.receivables && kind == o.kind && (receivables || month.trimmed() == o.month.trimmed())
            && customer.trimmed() == o.customer.trimmed() && date.trimmed() == o.date.trimmed();
    }
};

void sbRegisterDepositQueries(db::Registry& registry);

// The statement the screens open, as they send it: no EXEC, each value quoted.
QString fnDepositCall(const DepositConditions& c);
// The rows of the query, every field as text (the _MISU twins with the month first).
std::optional<std::vector<QStringList>> fnDepositListing(db::DbSession& db, const DepositConditions& c, QString* error);

} // namespace finance
