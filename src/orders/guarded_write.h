#pragma once
// The writes of the orders area that screens make over what they read (the requirement logs'
// memos and settings): each update carries the values read as its condition, so another
// workstation's change since is never written over.
#include <vector>

#include <QString>

#include "db/value.h"

namespace db {
class DbSession;
}

namespace orders {

// How such a write ended: written (or nothing to write), refused over another workstation's
// change, refused because nothing is stored under its key, or failed (the database's reason).
enum class WriteOutcome { Saved, Changed, Missing, Failed };

// Runs `update` on `db`: Saved when it touched a row; else Changed when `table` still holds a row
// where `keySql` holds for `key`, Missing when none; Failed with the reason in `error`.
WriteOutcome fnGuardedUpdate(db::DbSession& db, const QString& update, const std::vector<db::Value>& params, const QString& table,
                             const QString& keySql, const std::vector<db::Value>& key, QString* error);

} // namespace orders
