#pragma once
// What accounting does on the statement once a demo month is settled, through the statement's own
// writers: the styles whose billing reached their order (or whose order is over with all that
// shipped billed) are ended in that month, a twentieth of
// the billing and yarn rows get a note and a few billing rows a VAT typed by hand.
#include <QString>

namespace db {
class DbSession;
}

namespace settlement {

bool fnStatementDemo(db::DbSession& session, const QString& month, QString* error);

} // namespace settlement
