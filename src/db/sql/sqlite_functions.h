#pragma once
struct sqlite3;

namespace db::sql {

// Registers on a raw connection every function that translated text calls, and the KNT collation
// (case-insensitive, blind to trailing blanks) that the schema gives text columns.
void installSqlFunctions(sqlite3* db);

} // namespace db::sql
