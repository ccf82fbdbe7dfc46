#pragma once
// The payable-lines procedures, server procedures in C++ (both backends), over the subcontract
// billing lines of MK_SUBCON_ASK and their payments in MK_PAY_WS as of a pay date (payments dated
// after it are left out). Every amount is whole dong as plain digits, kilograms two decimals.
//
// KNTI0709 (billing month, subcontractor, pay date): every line of the subcontractor's month,
// 29 columns:
//  0 COM_CODE, 1 customer name, 2 STYLE_NO, 3 TG_CODE, 4 fabric kind name, 5 WS_NAME, 6 order
//  quantity, 7 billed kg, 8 unit price, 9 billed amount, 10 billed VAT, 11 payment of the date,
// 12 VAT of it, 13 payments before the date (amount and VAT), 14 claim kg of the date, 15 claim
// amount of the date, 16 claim VAT of the date, 17 claims before the date (amount and VAT),
// 18 claim note of the date, 19 buyer name, 20 amounts paid before, 21 VAT paid before, 22 freight
// of the date, 23 freight before, 24 SUB_COM, 25 subcontractor name, 26 PO_NO, 27 WS_SERL,
// 28 PAPER_NO ('' for a run's row).
// KNTI0710 (subcontractor or '' for all, pay date): the billing month in front of the same
// columns, over every month up to the pay date's, the lines with a remainder or a payment of the
// date (the remainder by fnPaymentRemainder's rule).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class DbSession;
}

namespace finance {

// What a payment query asked for; the save writes under these and refuses boxes changed since.
struct PaymentConditions {
    bool allMonths = false; // KNTI0710A: every payable month, no billing month
    QString month, subcon, date;
    bool operator==(const PaymentConditions& o) const
    {
        return allMonths == o.allMonths && (allMonths || month.trimmed() == o.month.trimmed()) && subcon.trimmed() == o.subcon.trimmed()
            && date.trimmed() == o.date.trimmed();
    }
};

// The statement the screens open, as they send it: no EXEC, each value quoted.
QString fnPaymentCall(const PaymentConditions& c);
// The rows of the procedure, every field as text (KNTI0710 with the month first).
std::optional<std::vector<QStringList>> fnPaymentListing(db::DbSession& db, const PaymentConditions& c, QString* error);

} // namespace finance
