#pragma once
// The objects a PostgreSQL database needs before translated text runs on it: the collation `knt`
// (case-blind), `+` on text, comparisons of text with numbers, the knt_* functions that follow
// the source dialect's rules (as the SQLite functions of the same names do), and the catalogue
// view that INFORMATION_SCHEMA.COLUMNS reads.
#include <cstdint>
#include <string>

namespace db {
class PgLink;
}

namespace db::sql {

// The advisory lock that a transaction takes on the server: writers take turns, as on SQLite.
constexpr std::int64_t kPgWriterLock = 0x4b4e5401;

// Installs (or brings up to date) the support objects when the database lacks them; throws DbError.
void ensurePgSupport(PgLink& link);

// The text that installs them (inside a transaction).
std::string pgSupportSql();

} // namespace db::sql
