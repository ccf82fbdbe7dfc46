#pragma once
// The demo's knitting load plans: on today and every seventh day before it in the year, for each
// machine type, the plan of the entry screen's default customer on the type's inch with the most
// machines held (the latest holding on that day) is queried through KNTI0115, as the entry screen
// queries it, and saved as its snapshot through the snapshot writer. A plan without lines stores
// nothing (the writer refuses an empty grid), as on the screen.
#include <QString>

namespace db {
class DbSession;
}

namespace production {

bool fnDemoStatusSnapshots(db::DbSession& db, const QString& user, QString* error);

} // namespace production
