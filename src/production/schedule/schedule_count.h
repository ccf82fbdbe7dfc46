#pragma once
// The scratch list of a save (MK_SCHEDULE_CNT): the keys of a date's order lines (with their
// shift) and schedule rows (shift NULL) as they stood before the save wrote, shared by every
// workstation. Each save tags its rows and removes exactly them again before its commit, so one
// save never takes another's rows away and none is left once the save ends.
#include <QString>
#include <functional>

namespace db {
class DbSession;
}

namespace production {

// Lists the keys of `date` under a new tag, runs `write`, then removes the tagged rows; all inside
// the caller's transaction on `db`. False (with `error` set by this routine or left to `write`)
// when a statement or `write` fails; the caller then rolls back.
bool fnWithScheduleCount(db::DbSession& db, const QString& date, const std::function<bool()>& write, QString* error);

} // namespace production
