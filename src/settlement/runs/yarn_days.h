#pragma once
// The customers' yarn ledger over any days: the month run's own rule (fnComputeFabricMonthsUpTo)
// taken up to the period's last day less up to the day before its first, so that the days of a
// month add up to the month and the last day's balance is the stored month-end; days over more
// than one settlement month are cut at each customer's months and chained.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/money.h"

namespace db {
class DbSession;
}

namespace settlement {

// One style and yarn of a customer over the days. Moves out are positive.
struct YarnDays {
    QString customer, po, yarn;
    data::Decimal carried;    // the balance at the end of the day before the first
    data::Decimal received;   // receipts (IPGO_KG)
    data::Decimal returned;   // returns to the supplier (BANSONG_KG, as leaving)
    data::Decimal shortfall;  // weight shortfall (MIDAL_KG, as leaving)
    data::Decimal used;       // the shipped fabric's yarn (CHULGO_KG)
    data::Decimal useLoss;    // the loss of that use at the worksheet's ratio
    data::Decimal writtenOff; // the month's write-off loss lines (on its last day)
    data::Decimal samples;    // sample yarn shipped (SAMPLE_KG)
    data::Decimal processed;  // processing slips (DONEOFF_KG)
    data::Decimal balance;    // at the end of the last day (WOLMAL_KG of a whole period)
};

// The ledger of `customers` (every customer with a style when empty) over `from`..`to`; rows with
// a figure, by customer, style and yarn. Days inside one settlement month of a customer (by its
// closing terms) are formed at once; longer days per month piece, the first piece's carried
// balance, the pieces' moves summed and the last piece's balance. A piece that is a customer's
// whole settlement period of a month it holds stored rows of is that stored month (MK_MONTH_YARN,
// the loss split by the run's own consumption rows), as the run left it. While the months before are not settled yet (a few at
// most), the month after the latest settled one is formed on to `to`, its write-offs on its last
// day, so that no balance waits for a run. nullopt with the reason: a ledger that cannot be
// formed, or days backwards.
std::optional<std::vector<YarnDays>> fnYarnLedgerOfDays(db::DbSession& db, const QDate& from, const QDate& to,
                                                        const QStringList& customers, QString* error);

} // namespace settlement
