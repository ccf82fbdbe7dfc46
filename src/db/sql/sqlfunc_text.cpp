// Text functions with the source database's rules: LEN ignores trailing blanks, CHARINDEX and
// REPLACE match without regard to case, lengths count characters, not bytes.
#include <algorithm>

#include <QString>

#include "db/sql/sqlfunc_util.h"

namespace db::sql::fn {

namespace {

// Text functions return NULL when any argument is NULL.
bool anyNull(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int k = 0; k < argc; ++k) {
        if (isNull(argv[k])) {
            sqlite3_result_null(ctx);
            return true;
        }
    }
    return false;
}

std::optional<std::int64_t> lengthArg(sqlite3_context* ctx, sqlite3_value* v, const char* fn)
{
    std::optional<Number> n = numberArg(v);
    std::int64_t len = n ? (n->isInteger ? n->i : static_cast<std::int64_t>(n->d)) : -1;
    if (len < 0) {
        resultError(ctx, std::string("Invalid length parameter passed to the ") + fn + " function.");
        return std::nullopt;
    }
    return len;
}

void kntLen(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    sqlite3_result_int64(ctx, static_cast<std::int64_t>(charCount(trimRightBlanks(text(argv[0])))));
}

// Bytes as the source database stores them: one per ASCII character, two per other character
// (the Korean code page), 4 or 8 for numbers.
void kntDataLength(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER: {
        std::int64_t v = sqlite3_value_int64(argv[0]);
        sqlite3_result_int(ctx, v >= INT32_MIN && v <= INT32_MAX ? 4 : 8);
        return;
    }
    case SQLITE_FLOAT: sqlite3_result_int(ctx, 8); return;
    default: {
        std::string_view s = textView(argv[0]);
        std::int64_t bytes = 0;
        for (std::size_t i = 0; i < s.size();) bytes += decode(s, i) < 0x80 ? 1 : 2;
        sqlite3_result_int64(ctx, bytes);
    }
    }
}

void kntCharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    std::vector<char32_t> find, in;
    foldedChars(text(argv[0]), find, nullptr);
    foldedChars(text(argv[1]), in, nullptr);
    std::int64_t start = 1;
    if (argc > 2) {
        std::optional<Number> n = numberArg(argv[2]);
        start = n ? (n->isInteger ? n->i : static_cast<std::int64_t>(n->d)) : 1;
    }
    if (start < 1) start = 1;
    if (find.empty() || find.size() > in.size()) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    for (std::size_t k = static_cast<std::size_t>(start - 1); k + find.size() <= in.size(); ++k) {
        if (std::equal(find.begin(), find.end(), in.begin() + static_cast<std::ptrdiff_t>(k))) {
            sqlite3_result_int64(ctx, static_cast<std::int64_t>(k + 1));
            return;
        }
    }
    sqlite3_result_int(ctx, 0);
}

// SUBSTRING(s, start, length): characters start .. start+length-1 that exist; a start before 1
// still counts from where it stands.
void kntSubstring(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    std::optional<std::int64_t> len = lengthArg(ctx, argv[2], "substring");
    if (!len) return;
    std::optional<Number> n = numberArg(argv[1]);
    std::int64_t start = n ? (n->isInteger ? n->i : static_cast<std::int64_t>(n->d)) : 1;
    std::int64_t end = start > INT64_MAX - *len ? INT64_MAX : start + *len; // exclusive
    std::int64_t first = std::max<std::int64_t>(start, 1);
    std::string s = text(argv[0]);
    if (end <= first) {
        resultText(ctx, "");
        return;
    }
    std::size_t from = byteOffset(s, static_cast<std::size_t>(first - 1));
    std::size_t to = from + byteOffset(std::string_view(s).substr(from), static_cast<std::size_t>(end - first));
    resultText(ctx, std::string_view(s).substr(from, to - from));
}

void kntLeft(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    std::optional<std::int64_t> len = lengthArg(ctx, argv[1], "left");
    if (!len) return;
    std::string s = text(argv[0]);
    resultText(ctx, std::string_view(s).substr(0, byteOffset(s, static_cast<std::size_t>(*len))));
}

void kntRight(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    std::optional<std::int64_t> len = lengthArg(ctx, argv[1], "right");
    if (!len) return;
    std::string s = text(argv[0]);
    std::size_t count = charCount(s);
    std::size_t skip = count > static_cast<std::size_t>(*len) ? count - static_cast<std::size_t>(*len) : 0;
    resultText(ctx, std::string_view(s).substr(byteOffset(s, skip)));
}

void kntLtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    std::string s = text(argv[0]);
    std::size_t k = s.find_first_not_of(' ');
    resultText(ctx, k == std::string::npos ? std::string_view() : std::string_view(s).substr(k));
}

void kntRtrim(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    std::string s = text(argv[0]);
    resultText(ctx, trimRightBlanks(s));
}

void kntReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    std::string s = text(argv[0]), repl = text(argv[2]);
    std::vector<char32_t> in, find;
    std::vector<std::size_t> offsets;
    foldedChars(s, in, &offsets);
    foldedChars(text(argv[1]), find, nullptr);
    if (find.empty()) {
        resultText(ctx, s);
        return;
    }
    std::string out;
    std::size_t k = 0, copied = 0;
    while (k + find.size() <= in.size()) {
        if (std::equal(find.begin(), find.end(), in.begin() + static_cast<std::ptrdiff_t>(k))) {
            out.append(s, copied, offsets[k] - copied);
            out += repl;
            k += find.size();
            copied = offsets[k];
        } else {
            ++k;
        }
    }
    out.append(s, copied, std::string::npos);
    resultText(ctx, out);
}

void kntUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    resultText(ctx, QString::fromStdString(text(argv[0])).toUpper().toStdString());
}

void kntLower(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    resultText(ctx, QString::fromStdString(text(argv[0])).toLower().toStdString());
}

// Results stop at 8000 characters, the longest ordinary text of the source database.
constexpr std::int64_t kMaxText = 8000;

void kntSpace(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    std::optional<Number> n = numberArg(argv[0]);
    std::int64_t count = n ? (n->isInteger ? n->i : static_cast<std::int64_t>(n->d)) : -1;
    if (count < 0) {
        sqlite3_result_null(ctx);
        return;
    }
    resultText(ctx, std::string(static_cast<std::size_t>(std::min(count, kMaxText)), ' '));
}

void kntReplicate(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(ctx, argc, argv)) return;
    std::optional<Number> n = numberArg(argv[1]);
    std::int64_t count = n ? (n->isInteger ? n->i : static_cast<std::int64_t>(n->d)) : -1;
    if (count < 0) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string unit = text(argv[0]), out;
    std::int64_t unitChars = static_cast<std::int64_t>(charCount(unit));
    std::int64_t times = unitChars == 0 ? 0 : std::min(count, kMaxText / unitChars);
    out.reserve(unit.size() * static_cast<std::size_t>(times));
    for (std::int64_t k = 0; k < times; ++k) out += unit;
    resultText(ctx, out);
}

} // namespace

void registerTextFunctions(sqlite3* db)
{
    define(db, "knt_len", 1, kntLen);
    define(db, "knt_datalength", 1, kntDataLength);
    define(db, "knt_charindex", 2, kntCharIndex);
    define(db, "knt_charindex", 3, kntCharIndex);
    define(db, "knt_substring", 3, kntSubstring);
    define(db, "knt_left", 2, kntLeft);
    define(db, "knt_right", 2, kntRight);
    define(db, "knt_ltrim", 1, kntLtrim);
    define(db, "knt_rtrim", 1, kntRtrim);
    define(db, "knt_replace", 3, kntReplace);
    define(db, "knt_upper", 1, kntUpper);
    define(db, "knt_lower", 1, kntLower);
    define(db, "knt_space", 1, kntSpace);
    define(db, "knt_replicate", 2, kntReplicate);
}

} // namespace db::sql::fn
