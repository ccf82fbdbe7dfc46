#pragma once
// The deposit writers, one per kind (no widgets): the rows a deposit screen marked, written under
// the conditions of the query that listed them, in one transaction.
//   - Before it: the boxes must still hold the query's conditions ("query again" otherwise), the
//     deposit date must be a date and a month a month, every amount a whole dong (claims' kg to
//     two decimals); nothing is stored when one is not.
//   - Inside it, per row: the row's stored deposits of the date and before are read and compared
//     with what the query listed (another workstation's deposit refuses the save), then the insert,
//     update (stamped UP_*) or delete, each touching exactly one row. An all-zero row is never
//     stored: a stored one is deleted, a new one writes nothing. A transport fee is found by kind,
//     invoice number, book and date; its payment date is the deposit date while anything is paid.
//   - Any failure rolls everything back before the outcome is returned, so the caller shows its
//     box with no transaction open.
#include <QString>
#include <vector>

#include "finance/deposits/deposit_queries.h"

namespace db {
class DbSession;
}

namespace finance {

// A knitting-fee or advance row: its billed item, the amounts to store and what the query listed
// for the date and before (the columns of KNTI0708 13..19, as text).
struct KnitDepositRow {
    QString month; // the row's billing month (KNTI0705); the query's month on KNTI0708
    QString comCode, poNo, wsSerl, step, makeGubn;
    QString money, tax, claimKg, claimMoney, claimTax, claimNote, tranYn, note;
    QString listedMoney, listedTax, listedBefore, listedClaimKg, listedClaimMoney, listedClaimTax, listedClaimsBefore;
    QString listedClaimNote, listedNote; // the date's stored notes as listed, which the save writes too
};

// A transport-fee row: the fee's key, the payment to store and the payment the query listed.
struct TruckDepositRow {
    QString feeGubun, paperNo, bookNo, stdDate;
    QString payAmt, payVat;
    QString listedAmt, listedVat, listedDate;
};

// A stock-money row: its billed item, the amounts to store and what the query listed.
struct StockDepositRow {
    QString month; // the row's billing month (KNTI0705); the query's month on KNTI0708
    QString comCode, poNo, wsSerl;
    QString money, tax;
    QString listedMoney, listedTax, listedBefore;
};

struct DepositOutcome {
    enum Kind { Done, BadInput, Refused, Failed } kind = Failed;
    QString text, title;
    int row = -1; // the row (index into the rows given) the refusal or failure concerns
};

DepositOutcome fnKnitDepositSave(db::DbSession& db, const DepositConditions& queried, const DepositConditions& boxes,
                                 const std::vector<KnitDepositRow>& rows, const QString& userCode);
DepositOutcome fnTruckDepositSave(db::DbSession& db, const DepositConditions& queried, const DepositConditions& boxes,
                                  const std::vector<TruckDepositRow>& rows, const QString& userCode);
DepositOutcome fnStockDepositSave(db::DbSession& db, const DepositConditions& queried, const DepositConditions& boxes,
                                  const std::vector<StockDepositRow>& rows, const QString& userCode);

// The rows of a listing as the save takes them, every row with its listed amounts unchanged
// (the demo and the tests key their amounts into these).
std::vector<KnitDepositRow> fnKnitRowsOf(const DepositConditions& c, const std::vector<QStringList>& listing);
std::vector<TruckDepositRow> fnTruckRowsOf(const DepositConditions& c, const std::vector<QStringList>& listing);
std::vector<StockDepositRow> fnStockRowsOf(const DepositConditions& c, const std::vector<QStringList>& listing);

} // namespace finance
