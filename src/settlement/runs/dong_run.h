#pragma once
// The dong billing of a customer's month (MAGAM_TRAN_DONG, MAGAM_TRAN_DONG_1): MK_MONTH_ASK built
// from every kind of the month's dollar billing MK_MONTH_ASK_US, in the caller's transaction.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "data/money.h"

namespace db {
class DbSession;
class Registry;
}

namespace settlement {

// Rebuilds the dong rows of `month` and `customer`, one per order round, from the round's dollar
// rows of every kind: amount = the dollars x the dong rate the customer's basis names on the
// month's last day, rounded once to whole dong. With `byDongPrice` (the dong run) or a customer
// whose basis is "0", the run's own kind "M" is billed as kilograms x the round's VND_PRICE
// instead. VAT = the month's VAT rate x the dong amount of the dollar rows that carry VAT (not
// their dollar VAT converted), rounded once to whole dong. A row's
// note is kept, and a VAT typed by hand while its amount stays the same. Refused (false, nothing
// written by it) when the month is closed for the customer or a rate it needs is missing.
using DongKey = std::tuple<QString, int, int>; // PO_NO, WS_SERL, STEP
struct DongRow {
    data::Decimal chulgoKg, askKg, unitPrice, rate;
    data::Money amount{0, data::Currency::VND}, tax{0, data::Currency::VND};
    // The VAT as the run formed it before it took the rate on the dong amount: the dollar rows'
    // VAT converted at the rate (and the rate on what is billed at the dong price). A month
    // closed under that rule keeps its rows so, and the ledger check holds them to it.
    data::Money formerTax{0, data::Currency::VND};
};
// The dong rows as a run would form them now, without the hand VAT (nothing written).
std::optional<std::map<DongKey, DongRow>> fnComputeDongBilling(db::DbSession& db, const QString& month, const QString& customer,
                                                                bool byDongPrice, QString* error);

// What fnComputeDongBilling reads and forms, for a reader of many customers' months at once (the
// ledger check): a round's dollar row of one kind as stored, beside its round's prices.
struct DollarRow {
    QString po;
    int wsSerl = 0, step = 0;
    QString kind, chulgoKg, askKg, money, tax, vndPrice, usdPrice;
};
// The dollar rows of a month (bound: the month, then the customer unless `everyCustomer`),
// ordered by customer and round; column 0 the customer, the rest fnDollarRow's.
QString fnDollarRowsSql(bool everyCustomer);
DollarRow fnDollarRow(db::DbSession& db);
// Whether the run's own kind is billed at the dong price: the dong run, or a customer whose basis is "0".
bool fnPriceRun(bool byDongPrice, const QString& basis);
// The dong rows formed from one customer's dollar rows of the month: `rateOf` gives the month-end
// rate of the customer's basis (asked only when a row is converted), `vatOf` the month's VAT rate,
// each nullopt with the reason, which is then the result's.
std::optional<std::map<DongKey, DongRow>> fnFormDongBilling(const std::vector<DollarRow>& rows, bool priceRun,
                                                             const std::function<std::optional<data::Decimal>(QString*)>& rateOf,
                                                             const std::function<std::optional<data::Decimal>(QString*)>& vatOf,
                                                             QString* error);

bool fnBuildDongBilling(db::DbSession& db, const QString& month, const QString& customer, const QString& userCode,
                        bool byDongPrice, QString* error);

// fnBuildDongBilling of each of `customers` in turn, the month's sources read once for them all:
// each customer's rows as its own run writes them. Refused (false, nothing written by it) at the
// first customer the month is closed for or whose rows cannot be formed.
bool fnBuildDongBillings(db::DbSession& db, const QString& month, const QStringList& customers, const QString& userCode,
                         bool byDongPrice, QString* error);

void sbRegisterRunProcedures(db::Registry& registry);

} // namespace settlement
