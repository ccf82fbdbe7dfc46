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
// when a statement or `write` fails; the caller then rolls back. `listFailed` tells whether the
// list itself could not be filled or emptied (`error` then holds the database's reason).
bool fnWithScheduleCount(db::DbSession& db, const QString& date, const std::function<bool()>& write, QString* error,
                         bool* listFailed = nullptr);

// What a save whose scratch list failed tells the user: "에러발생, 전산팀에 문의 바랍니다", then the
// database's reason on a line of its own. The box has no title of its own.
QString fnScheduleCountFailText(const QString& reason);

} // namespace production
