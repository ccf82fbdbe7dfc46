#pragma once
// The demo's floor counts: at the end of each month of the yarn demo, every production department
// issued yarn and every subcontractor sent yarn counts what KNTI0226_DAY_1 lists for it, saved through
// the floor stock writer (the mill itself, "0001", is no subcontractor here).
#include <QString>

namespace db {
class DbSession;
}

namespace production {

bool fnDemoFloorStock(db::DbSession& db, const QString& user, QString* error);

} // namespace production
