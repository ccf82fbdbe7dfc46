#pragma once
// The dong billing of a customer's month (MAGAM_TRAN_DONG, MAGAM_TRAN_DONG_1): MK_MONTH_ASK built
// from every kind of the month's dollar billing MK_MONTH_ASK_US, in the caller's transaction.
#include <QString>
#include <map>
#include <optional>
#include <tuple>

#include "data/money.h"

namespace db {
class DbSession;
class Registry;
}

namespace settlement {

// Rebuilds the dong rows of `month` and `customer`, one per order round, from the round's dollar
// rows of every kind: amount = the dollars x the dong rate the customer's basis names on the
// month's last day, VAT likewise, each rounded once to whole dong. With `byDongPrice` (the dong
// run) or a customer whose basis is "0", the run's own kind "M" is billed as kilograms x the
// round's VND_PRICE instead, VAT at the month's rate where the dollar row carries VAT. A row's
// note is kept, and a VAT typed by hand while its amount stays the same. Refused (false, nothing
// written by it) when the month is closed for the customer or a rate it needs is missing.
using DongKey = std::tuple<QString, int, int>; // PO_NO, WS_SERL, STEP
struct DongRow {
    data::Decimal chulgoKg, askKg, unitPrice, rate;
    data::Money amount{0, data::Currency::VND}, tax{0, data::Currency::VND};
};
// The dong rows as a run would form them now, without the hand VAT (nothing written).
std::optional<std::map<DongKey, DongRow>> fnComputeDongBilling(db::DbSession& db, const QString& month, const QString& customer,
                                                                bool byDongPrice, QString* error);

bool fnBuildDongBilling(db::DbSession& db, const QString& month, const QString& customer, const QString& userCode,
                        bool byDongPrice, QString* error);

void sbRegisterRunProcedures(db::Registry& registry);

} // namespace settlement
