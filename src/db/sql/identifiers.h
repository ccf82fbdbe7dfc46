#pragma once
// Spelling of names and text literals in generated SQLite text.
#include <string>
#include <string_view>

namespace db::sql {

// The name bare when SQLite reads it as a plain identifier, otherwise in double quotes.
std::string quoteIdentifier(std::string_view name);
void appendIdentifier(std::string& out, std::string_view name);
// PostgreSQL: names are compared without regard to case here, so they are written in lower case
// and always quoted (a name of the source may be a reserved word there).
std::string pgIdentifier(std::string_view name);
void appendPgIdentifier(std::string& out, std::string_view name);
// 'text' with inner quotes doubled.
void appendStringLiteral(std::string& out, std::string_view text);

} // namespace db::sql
