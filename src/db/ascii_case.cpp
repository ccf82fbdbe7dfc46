/*
 * Folds only a to z, byte by byte, so the bytes of UTF-8 letters outside ASCII pass unchanged and
 * must match exactly when two names are compared.
 */
#include "db/ascii_case.h"

namespace db {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

std::string upperAscii(std::string_view s)
{
    std::string u(s);
    for (char& c : u) c = upper(c);
    return u;
}

bool iequalsAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (upper(a[k]) != upper(b[k])) return false;
    return true;
}

} // namespace db
