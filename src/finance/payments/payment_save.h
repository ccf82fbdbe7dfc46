#pragma once
// The payment writer (no widgets): the lines a payment screen marked, written under the conditions
// of the query that listed them, in one transaction, one MK_PAY_WS row per line and pay date.
//   - Before it: the boxes must still hold the query's conditions ("query again" otherwise), the
//     pay date must be a date and KNTI0709A's month a month; every amount a whole dong within the
//     grid's cells, claim kilograms to two decimals, the claim note at most 10 characters; nothing
//     is stored when one is not. The date window of the pay date is the screen's, before this.
//   - Inside it, per line: the line's stored payments of the date and before are read and compared
//     with what the query listed (another workstation's payment refuses the save, naming the line),
//     the billing line must still be there, then the insert, update (stamped UP_*) or delete, each
//     touching exactly one row. An all-zero line is never stored: a stored one is deleted, a new one
//     writes nothing.
//   - Any failure rolls everything back before the outcome is returned, so the caller shows its
//     box with no transaction open.
#include <QString>
#include <QStringList>
#include <vector>

#include "finance/payments/payment_queries.h"

namespace db {
class DbSession;
}

namespace finance {

struct PaymentRow {
    QString month; // the line's billing month (KNTI0710A); the query's month on KNTI0709A
    QString comCode, poNo, wsSerl, subCom, paperNo, styleNo;
    QString payMoney, payTax, claimKg, claimMoney, claimTax, claimNote, truckFee;
    // what the query listed for the date and before
    QString listedMoney, listedTax, listedClaimKg, listedClaimMoney, listedClaimTax, listedClaimNote, listedTruck;
    QString listedPayTot, listedClaimTot, listedTruckBefore;
};

struct PaymentOutcome {
    enum Kind { Done, BadInput, Refused, Failed } kind = Failed;
    QString text, title;
    int row = -1; // the row (index into the rows given) the refusal or failure concerns
};

// The pay date's window: the server's day only, unless the user is exempt; a refusal shows its box
// (the screens call it before the save, with no transaction open).
bool fnPaymentDateAllowed(const QString& payDate);

PaymentOutcome fnPaymentSave(db::DbSession& db, const PaymentConditions& queried, const PaymentConditions& boxes,
                             const std::vector<PaymentRow>& rows, const QString& userCode);

// The rows of a listing as the save takes them, every row with its listed amounts unchanged (the
// demo and the tests key their amounts into these).
std::vector<PaymentRow> fnPaymentRowsOf(const PaymentConditions& c, const std::vector<QStringList>& listing);

} // namespace finance
