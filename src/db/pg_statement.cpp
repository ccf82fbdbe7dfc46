#include "db/pg_statement.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>

#include "db/pg_types.h"
#include "db/sql/identifiers.h"

namespace db {

namespace {

constexpr std::string_view kRowCount = "knt_rowcount()";

bool startsWithWord(std::string_view text, std::string_view word)
{
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return text.size() == word.size() || !std::isalnum(static_cast<unsigned char>(text[word.size()]));
}

bool isQueryOrWrite(std::string_view text)
{
    while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == '('))
        text.remove_prefix(1);
    for (std::string_view word : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"})
        if (startsWithWord(text, word)) return true;
    return false;
}

class Builder {
public:
    Builder(ServerStatement& s) : s_(s) {}

    void add(const Value& v, bool compared)
    {
        std::string text;
        unsigned type = pgtype::kUntyped;
        bool null = false;
        if (isNull(v)) {
            null = true;
        } else if (const auto* i = std::get_if<std::int64_t>(&v)) {
            text = std::to_string(*i);
            type = *i >= std::numeric_limits<std::int32_t>::min() && *i <= std::numeric_limits<std::int32_t>::max()
                ? pgtype::kInt4
                : pgtype::kInt8;
        } else if (const auto* d = std::get_if<double>(&v); d && std::isfinite(*d)) {
            text = realToText(*d);
            type = pgtype::kNumeric;
        } else {
            text = valueToText(v);
            if (compared) text.erase(text.find_last_not_of(' ') + 1);
        }
        if (!s_.preparable) {
            appendLiteral(s_.text, text, type, null);
            return;
        }
        s_.values.push_back(std::move(text));
        s_.types.push_back(type);
        s_.nulls.push_back(null ? 1 : 0);
        s_.text += '$';
        s_.text += std::to_string(s_.values.size());
    }

    static void appendLiteral(std::string& out, const std::string& text, unsigned type, bool null)
    {
        if (null) {
            out += "NULL";
        } else if (type == pgtype::kUntyped) {
            sql::appendStringLiteral(out, text);
        } else if (!text.empty() && text[0] == '-') {
            out += '(' + text + ')';
        } else {
            out += text;
        }
    }

private:
    ServerStatement& s_;
};

// Copies a quoted literal or name starting at `at` into `out`; the position after it.
std::size_t copyQuoted(const std::string& text, std::size_t at, std::string& out)
{
    const std::size_t end = text.find(text[at], at + 1);
    const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
    out.append(text, at, stop - at);
    return stop;
}

// The number of a placeholder $N (or $~N when `tilde` is allowed) at `at`, and where it ends.
bool placeholderAt(const std::string& text, std::size_t at, bool tilde, bool& compared, std::size_t& n,
                   std::size_t& end)
{
    if (text[at] != '$') return false;
    compared = tilde && at + 1 < text.size() && text[at + 1] == '~';
    const std::size_t digits = at + (compared ? 2 : 1);
    if (digits >= text.size() || !std::isdigit(static_cast<unsigned char>(text[digits]))) return false;
    end = digits;
    n = 0;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        n = n * 10 + static_cast<std::size_t>(text[end++] - '0');
    return true;
}

} // namespace

ServerStatement serverStatement(const std::string& generated, const std::vector<Value>& params, std::int64_t rowCount)
{
    ServerStatement s;
    s.preparable = isQueryOrWrite(generated);
    s.text.reserve(generated.size() + 16);
    Builder builder(s);
    for (std::size_t at = 0; at < generated.size();) {
        const char ch = generated[at];
        if (ch == '\'' || ch == '"') {
            at = copyQuoted(generated, at, s.text);
            continue;
        }
        bool compared = false;
        std::size_t n = 0, end = 0;
        if (placeholderAt(generated, at, true, compared, n, end) && n >= 1 && n <= params.size()) {
            builder.add(params[n - 1], compared);
            at = end;
            continue;
        }
        const std::string_view rest = std::string_view(generated).substr(at);
        if (rest.starts_with(kRowCount)) {
            builder.add(rowCount, false);
            at += kRowCount.size();
        } else {
            // Several statements in one text cannot be prepared as one.
            if (ch == ';') {
                s.preparable = false;
                s.several = true;
            }
            s.text.push_back(ch);
            ++at;
        }
    }
    if (!s.preparable && !s.values.empty()) {
        // A ';' came after some values were made parameters: written out as literals instead.
        s.text = s.literalText();
        s.values.clear();
        s.types.clear();
        s.nulls.clear();
    }
    return s;
}

std::string ServerStatement::literalText() const
{
    if (values.empty()) return text;
    std::string out;
    out.reserve(text.size() + 16 * values.size());
    for (std::size_t at = 0; at < text.size();) {
        const char ch = text[at];
        if (ch == '\'' || ch == '"') {
            at = copyQuoted(text, at, out);
            continue;
        }
        bool compared = false;
        std::size_t n = 0, end = 0;
        if (placeholderAt(text, at, false, compared, n, end) && n >= 1 && n <= values.size()) {
            Builder::appendLiteral(out, values[n - 1], types[n - 1], nulls[n - 1] != 0);
            at = end;
            continue;
        }
        out.push_back(ch);
        ++at;
    }
    return out;
}

std::string ServerStatement::preparedKey() const
{
    std::string key = text;
    key.push_back('\0');
    for (unsigned t : types) key += std::to_string(t) + ',';
    return key;
}

} // namespace db
