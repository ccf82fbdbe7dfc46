#include "db/sql/identifiers.h"

#include <sqlite3.h>

namespace db::sql {

namespace {

bool isPlain(std::string_view name)
{
    if (name.empty()) return false;
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return !sqlite3_keyword_check(name.data(), static_cast<int>(name.size()));
}

} // namespace

void appendIdentifier(std::string& out, std::string_view name)
{
    if (isPlain(name)) {
        out.append(name);
        return;
    }
    out.push_back('"');
    for (char c : name) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

std::string quoteIdentifier(std::string_view name)
{
    std::string out;
    appendIdentifier(out, name);
    return out;
}

void appendPgIdentifier(std::string& out, std::string_view name)
{
    out.push_back('"');
    for (char c : name) {
        if (c == '"') out.push_back('"');
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    out.push_back('"');
}

std::string pgIdentifier(std::string_view name)
{
    std::string out;
    appendPgIdentifier(out, name);
    return out;
}

void appendStringLiteral(std::string& out, std::string_view text)
{
    out.push_back('\'');
    for (char c : text) {
        if (c == '\'') out.push_back('\'');
        out.push_back(c);
    }
    out.push_back('\'');
}

} // namespace db::sql
