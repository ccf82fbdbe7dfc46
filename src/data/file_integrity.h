#pragma once
// The database file's own integrity, as a ledger check of its own: a damaged page of a table or
// an index passes every ledger check that never reads it, and the program starts on it.
#include <QString>
#include <QStringList>
#include <vector>

#include "app/area.h"

namespace db {
class DbSession;
}

namespace data {

// Run `part` of `parts`: SQLite's quick check of every part-th table of the main file (each with
// its indexes), a finding "damaged" per line it reports, keyed by the table (the line names the
// index where an index is wrong). Nothing on a server, which keeps its own pages.
bool fnCheckFileIntegrityRun(db::DbSession& db, int part, int parts, std::vector<app::CheckFinding>* findings, QString* error);
// On a server, a note that the file check has nothing to read there.
bool fnCheckFileIntegrityNotes(db::DbSession& db, QStringList* notes, QString* error);

} // namespace data
