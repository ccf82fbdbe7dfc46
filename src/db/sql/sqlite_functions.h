#pragma once
// The SQLite side of the dialect translation: every knt_* function that translated text calls,
// LIKE with the source database's patterns ([a-c], [^x]) and case rules, and the collation KNT
// (case-blind, trailing blanks ignored: 'AB' = 'ab  ').
struct sqlite3;

namespace db::sql {

// Registers all of them on a connection; call once after opening it.
void installSqlFunctions(sqlite3* db);

} // namespace db::sql
