#pragma once
// The fabric settlement of a customer's month (MAGAM_FAB_NEW) and its yarn ledger
// (MAGAM_FAB_NEW_1), built in the caller's transaction. The figures are formed first, apart from
// the writing, so that the checks can hold a closed month against a fresh run.
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "data/money.h"

namespace db {
class DbSession;
class Registry;
}

namespace settlement {

// One ledger the runs build: its rows of a month and customer, keyed by the key columns' texts
// joined by "|", the value columns as exact decimals.
struct LedgerShape {
    const char* table;
    std::vector<const char*> keys;   // after YYYYMM and the owner
    std::vector<const char*> values; // decimal columns, two decimals
    const char* own;                 // the condition that picks the run's own rows
    const char* owner = "COM_CODE";  // the customer, or the subcontractor (SUB_COM)
    // columns every fresh row carries with their SQL values
    std::vector<std::pair<const char*, const char*>> fixed = {};
    std::vector<const char*> kept = {}; // columns a person typed, carried over a rerun by key
};
using LedgerRows = std::map<QString, std::vector<data::Decimal>>;

// The run's own rows: kind "M" of MK_MONTH_ASK_US; the consumption rows but the write-offs' loss
// lines; the yarn balance; the sample use.
const LedgerShape& fnRoundLedger();
const LedgerShape& fnConsumeLedger();
const LedgerShape& fnYarnLedger();
const LedgerShape& fnSampleLedger();

struct FabricMonth {
    LedgerRows rounds, consume, yarn, samples;
};

// The figures of month "YYYY/MM" of `customer` (one style when `po` is not empty), in the
// customer's settlement period. Per order round: shipped = the period's lot lines (returns
// minus), carried = the last month's month-end unbilled, month-end and free = the month's latest
// unbilled items (ASK_GUBN "1" free), billed = carried + shipped - month-end - free, the dollars
// billed x the round's price, VAT at the month's rate where the style carries VAT. Per style and
// yarn: carried = the last month's month-end, received, returned, weight shortfall, used = the
// lot kilograms x the yarn's share, loss = used x the worksheet's loss ratio + the month's
// write-off loss lines, sample yarn shipped, processing slips, and the month-end balance.
// nullopt with the reason in `error` when something cannot be read.
std::optional<FabricMonth> fnComputeFabricMonth(db::DbSession& db, const QString& month, const QString& customer,
                                                const QString& po, QString* error);

// The figures of month "YYYY/MM" of each of `customers` (whole customers), as fnComputeFabricMonth
// forms them one by one, their inputs read once for all the customers of a period: in the order
// of `customers`, the figures or the reason they cannot be formed.
struct FormedMonth {
    std::optional<FabricMonth> figures;
    QString error;
};
std::vector<FormedMonth> fnComputeFabricMonths(db::DbSession& db, const QString& month, const QStringList& customers);
// The same over the days of each customer's period from its first up to `upTo`: the moves dated in
// those days, and the month's write-off loss lines, which carry no day, only when `upTo` is on or
// after the period's last day (a day after it carries the period on over the days after, for a
// month after it not settled yet). A day before the period's first leaves the carried balance alone.
std::vector<FormedMonth> fnComputeFabricMonthsUpTo(db::DbSession& db, const QString& month, const QStringList& customers,
                                                   const QDate& upTo);

// The run's own rows of a ledger of month and owner (one style when `po` is not empty) replaced by
// `rows`, the kept columns of a row carried over from the row of its key.
bool fnReplaceLedger(db::DbSession& db, const LedgerShape& shape, const QString& month, const QString& owner, const QString& po,
                     const LedgerRows& rows, const QString& userCode, QString* error);

// The stored rows of a ledger of a month and owner (one style when `po` is not empty).
std::optional<LedgerRows> fnReadLedger(db::DbSession& db, const LedgerShape& shape, const QString& month,
                                       const QString& customer, const QString& po, QString* error);
// The stored rows of a ledger of a month for every owner at once, per owner (its code trimmed and
// in capitals, as the codes compare): each owner's rows as fnReadLedger reads them.
std::optional<std::map<QString, LedgerRows>> fnReadMonthLedgers(db::DbSession& db, const LedgerShape& shape, const QString& month,
                                                                QString* error);

// MAGAM_FAB_NEW (`withRounds`) or MAGAM_FAB_NEW_1: replaces the run's own rows of the month with a
// fresh run, keeping the yarn rows' notes. Refused (false, nothing written) when the month is
// closed for the customer or a figure cannot be formed.
bool fnRunFabricMonth(db::DbSession& db, const QString& month, const QString& customer, const QString& po,
                      const QString& userCode, bool withRounds, QString* error);

// fnRunFabricMonth of each of `customers` (whole customers) in turn, the month's sources read
// once for them all (fnComputeFabricMonths): each customer's rows as its own run writes them.
// Refused (false, nothing written by it) at the first customer the month is closed for or whose
// figures cannot be formed.
bool fnRunFabricMonths(db::DbSession& db, const QString& month, const QStringList& customers, const QString& userCode, bool withRounds,
                       QString* error);
// The settlement run (MAGAM_FAB_NEW, then MAGAM_TRAN_DONG) of each of `customers` of month
// "YYYY/MM", in the caller's transaction, as those runs one customer after the other leave the
// ledgers, with the month's sources read once for all of them (on a server each customer's two
// calls were some fifty statements and round trips).
bool fnSettleCustomersOfMonth(db::DbSession& db, const QString& month, const QStringList& customers, const QString& userCode,
                              QString* error);

void sbRegisterFabricRuns(db::Registry& registry);

} // namespace settlement
