#include "db/sql/sqlfunc_util.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <QChar>

#include "db/value.h"

namespace db::sql::fn {

void define(sqlite3* db, const char* name, int args, Function f, int flags)
{
    sqlite3_create_function_v2(db, name, args, flags, nullptr, f, nullptr, nullptr, nullptr);
}

bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

bool isNumber(sqlite3_value* v)
{
    int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

std::string_view textView(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

std::string text(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return realToText(sqlite3_value_double(v));
    case SQLITE_NULL: return {};
    default: return std::string(textView(v));
    }
}

void resultText(sqlite3_context* ctx, std::string_view s)
{
    // An empty view may have no data at all, which SQLite would take for NULL.
    sqlite3_result_text64(ctx, s.data() ? s.data() : "", s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void resultError(sqlite3_context* ctx, const std::string& message)
{
    sqlite3_result_error(ctx, message.c_str(), static_cast<int>(message.size()));
}

char32_t decode(std::string_view s, std::size_t& i)
{
    auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = b0 >= 0xF0 && b0 < 0xF8 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (len == 0 || b0 >= 0xF8 || i + len > s.size()) {
        ++i;
        return b0;
    }
    char32_t c = b0 & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += len;
    return c;
}

void encode(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char32_t fold(char32_t c)
{
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    return c > 0x10FFFF ? c : QChar::toCaseFolded(c);
}

std::size_t charCount(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) decode(s, i);
    return n;
}

std::size_t byteOffset(std::string_view s, std::size_t chars)
{
    std::size_t i = 0;
    for (std::size_t n = 0; n < chars && i < s.size(); ++n) decode(s, i);
    return i;
}

std::string_view trimRightBlanks(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void foldedChars(std::string_view s, std::vector<char32_t>& chars, std::vector<std::size_t>* offsets)
{
    chars.clear();
    if (offsets) offsets->clear();
    std::size_t i = 0;
    while (i < s.size()) {
        if (offsets) offsets->push_back(i);
        chars.push_back(fold(decode(s, i)));
    }
    if (offsets) offsets->push_back(s.size());
}

std::optional<Number> parseNumber(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    std::size_t i = s.front() == '+' || s.front() == '-' ? 1 : 0;
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++intDigits;
    bool integer = true;
    if (i < s.size() && s[i] == '.') {
        integer = false;
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        integer = false;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    Number n;
    std::string owned(s);
    if (integer) {
        const char* b = owned.c_str() + (owned[0] == '+' ? 1 : 0);
        auto [p, ec] = std::from_chars(b, owned.c_str() + owned.size(), n.i);
        if (ec == std::errc() && p == owned.c_str() + owned.size()) {
            n.isInteger = true;
            n.d = static_cast<double>(n.i);
            return n;
        }
    }
    n.d = std::strtod(owned.c_str(), nullptr);
    return n;
}

std::optional<Number> numberArg(sqlite3_value* v)
{
    Number n;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        n.isInteger = true;
        n.i = sqlite3_value_int64(v);
        n.d = static_cast<double>(n.i);
        return n;
    case SQLITE_FLOAT: n.d = sqlite3_value_double(v); return n;
    case SQLITE_NULL: return std::nullopt;
    default: {
        std::string_view t = textView(v);
        if (t.find_first_not_of(" \t") == std::string_view::npos) {
            n.isInteger = true;
            return n;
        }
        return parseNumber(t);
    }
    }
}

double roundHalfAway(double x, int digits)
{
    if (!std::isfinite(x)) return x;
    double p = std::pow(10.0, std::abs(digits));
    double scaled = digits >= 0 ? x * p : x / p;
    // A nudge of a few ulps: 2.675 is stored as 2.67499999..., and the source database, which
    // keeps it as an exact decimal, rounds it to 2.68.
    scaled += std::copysign(std::fabs(scaled) * 4 * 2.220446049250313e-16, scaled);
    double r = std::round(scaled);
    return digits >= 0 ? r / p : r * p;
}

std::optional<DateTime> dateArg(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return dateTimeFromNumber(static_cast<double>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return dateTimeFromNumber(sqlite3_value_double(v));
    case SQLITE_NULL: return std::nullopt;
    default: return parseDateTime(textView(v));
    }
}

} // namespace db::sql::fn
