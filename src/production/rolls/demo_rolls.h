#pragma once
// The demo's roll corrections, through the roll correction's writer as the floor office would
// make them on the imported rolls: weights and lots corrected, rolls moved to the machine's other
// line of the shift, rolls added by hand and deleted (with their audit copies), and a few shifts
// given a second worker or a roll without one, for the worker check to find.
#include <QString>

namespace db {
class DbSession;
}

namespace production {

bool fnDemoRollCorrections(db::DbSession& db, const QString& user, QString* error);

} // namespace production
