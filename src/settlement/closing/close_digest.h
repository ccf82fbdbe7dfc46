#pragma once
// What the close of a month records of its ledgers: a digest of the settlement run's own rows of
// the month and customer (the four ledgers the fabric run builds, their keys and figures). The
// close writes it on the history row that closes the month; the closed-months check holds the
// stored rows against it, so a row altered after the close is found, while inputs the run read
// that are not bound to the month (an order round's quantity, a price, a share) may change.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "settlement/runs/fabric_run.h"

namespace db {
class DbSession;
}

namespace settlement {

// The ledgers a close records, in the order they are digested.
std::vector<const LedgerShape*> fnClosedLedgers();

// The digest (40 hexadecimal digits) of the given rows, one entry per ledger of fnClosedLedgers()
// in that order. Figures count by value: 12.5 and 12.50 are one figure.
QString fnLedgerDigest(const std::vector<std::pair<const LedgerShape*, const LedgerRows*>>& ledgers);

// The digest of the stored rows of month "YYYY/MM" and `customer`, read in the caller's session
// (inside its transaction). nullopt with the reason in `error` when a ledger cannot be read.
std::optional<QString> fnClosedLedgerDigest(db::DbSession& db, const QString& month, const QString& customer, QString* error);

} // namespace settlement
