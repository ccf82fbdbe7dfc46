#pragma once
// The items a customer is billed for and the ledger that keeps each: the one rule the receivables
// (KNTQ08_RECEIVABLE) and the billing office's day figures (KNTQ0960_BILLING_DAY) read the billed
// items by.
//
//   kind "1" 편직료 (knitting): the dong ledger MK_MONTH_ASK, its dollars in MK_MONTH_ASK_US of every kind
//   kind "3" 운송료 (transport): the truck fees billed with their documents, MK_TRUCK_ASK
//   kind "4" 재고대금 (stock money): MK_JAEGO_ASK
//
// The billing panel codes its item options otherwise (편직 "1", 운송 "2", 대체 "3", 기타 "4");
// 대체 has no billing of its own and so no ledger.
#include <QString>
#include <vector>

namespace finance {

struct BilledItemLedger {
    QString kind; // the receivables' item kind
    QString name;
    QString table;
    QString dollarTable; // "" where the item is billed in dong alone
};

// The three items in the receivables' order.
const std::vector<BilledItemLedger>& fnBilledItemLedgers();
// The item of a receivables' kind; nullptr for a kind no ledger keeps.
const BilledItemLedger* fnBilledItemLedger(const QString& kind);
// The item of a billing panel's item code; nullptr for 대체 ("3") and any code it does not know.
const BilledItemLedger* fnBilledItemOfBillingCode(const QString& code);

// The statement of an item's billed rows of the months `monthTest` names (" <= ?", " = ?",
// " BETWEEN ? AND ?"), of one customer (a further bound value) when `oneCustomer`, with the
// columns YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX (whole dong; 0 for
// a round, kilograms or VAT the ledger does not keep) and then `extra`, the ledger's own columns.
// `dollars` reads the item's dollar ledger instead (cents, VAT 0); "" when it has none.
QString fnBilledItemRowsSql(const BilledItemLedger& item, const QString& monthTest, bool oneCustomer, const QString& extra = {},
                            bool dollars = false);

} // namespace finance
