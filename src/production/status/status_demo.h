#pragma once
// The demo's saved load plans: a snapshot per machine type every fourth week of the demo's order
// lines, saved through the snapshot writer (status_store.h) as the entry screen saves it.
#include <QString>

namespace db {
class DbSession;
}

namespace production {

bool fnStatusDemo(db::DbSession& db, QString* error);

} // namespace production
