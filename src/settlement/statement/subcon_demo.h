#pragma once
// What accounting confirms on the subcontract statement once a demo month's knitters are run,
// through the statement's own writers: half the billing rows confirmed (claimed as delivered, an
// offset on a few, notes), and a write-off typed on a tenth of the yarn rows.
#include <QString>

namespace db {
class DbSession;
}

namespace settlement {

bool fnSubconStatementDemo(db::DbSession& session, const QString& month, QString* error);

} // namespace settlement
