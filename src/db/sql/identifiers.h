#pragma once
// Spelling of names and text literals in generated SQLite text.
#include <string>
#include <string_view>

namespace db::sql {

// The name bare when SQLite reads it as a plain identifier, otherwise in double quotes.
std::string quoteIdentifier(std::string_view name);
void appendIdentifier(std::string& out, std::string_view name);
// 'text' with inner quotes doubled.
void appendStringLiteral(std::string& out, std::string_view text);

} // namespace db::sql
