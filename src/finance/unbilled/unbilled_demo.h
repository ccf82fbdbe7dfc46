#pragma once
// The unbilled items and subcontract sample invoices of one demo month, through their writers, in
// the settlement demo's month loop before the month is run and closed.
#include <QString>

namespace db {
class DbSession;
}

namespace finance {

bool fnUnbilledDemo(db::DbSession& session, const QString& month, QString* error);

} // namespace finance
