// LIKE with the source database's patterns (%, _, [abc], [a-c], [^x]), blind to case and to
// the trailing blanks of the text; and the collation KNT that text columns are declared with.
#include <algorithm>

#include "db/sql/sqlfunc_util.h"

namespace db::sql::fn {

namespace {

struct PatternElement {
    enum Kind { Any, One, Char, Set } kind = Char;
    char32_t c = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges; // Set: inclusive, folded
};

using Pattern = std::vector<PatternElement>;

Pattern compile(std::string_view p, std::optional<char32_t> escape)
{
    Pattern out;
    std::size_t i = 0;
    while (i < p.size()) {
        char32_t c = decode(p, i);
        PatternElement e;
        if (escape && c == *escape && i < p.size()) {
            e.c = fold(decode(p, i));
        } else if (c == '%') {
            if (!out.empty() && out.back().kind == PatternElement::Any) continue;
            e.kind = PatternElement::Any;
        } else if (c == '_') {
            e.kind = PatternElement::One;
        } else if (c == '[' && p.find(']', i) != std::string_view::npos) {
            e.kind = PatternElement::Set;
            std::size_t close = p.find(']', i);
            std::string_view body = p.substr(i, close - i);
            i = close + 1;
            std::size_t j = 0;
            if (!body.empty() && body[0] == '^') {
                e.negated = true;
                j = 1;
            }
            while (j < body.size()) {
                char32_t lo = fold(decode(body, j)), hi = lo;
                if (j + 1 < body.size() && body[j] == '-') {
                    ++j;
                    hi = fold(decode(body, j));
                }
                e.ranges.emplace_back(lo, hi);
            }
        } else {
            e.c = fold(c);
        }
        out.push_back(std::move(e));
    }
    return out;
}

bool matchesOne(const PatternElement& e, char32_t c)
{
    switch (e.kind) {
    case PatternElement::One: return true;
    case PatternElement::Char: return e.c == c;
    case PatternElement::Set: {
        bool in = false;
        for (const auto& [lo, hi] : e.ranges) in = in || (c >= lo && c <= hi);
        return in != e.negated;
    }
    case PatternElement::Any: return false;
    }
    return false;
}

// Greedy match with one backtrack point per %: linear in practice, never exponential.
bool matches(const Pattern& p, const std::vector<char32_t>& s)
{
    std::size_t si = 0, pi = 0, starP = SIZE_MAX, starS = 0;
    while (si < s.size()) {
        if (pi < p.size() && p[pi].kind == PatternElement::Any) {
            starP = pi++;
            starS = si;
        } else if (pi < p.size() && matchesOne(p[pi], s[si])) {
            ++pi;
            ++si;
        } else if (starP != SIZE_MAX) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == PatternElement::Any) ++pi;
    return pi == p.size();
}

// like(pattern, text[, escape]): SQLite calls it for `text LIKE pattern [ESCAPE escape]`.
void like(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int k = 0; k < argc; ++k)
        if (isNull(argv[k])) return sqlite3_result_null(ctx);
    std::optional<char32_t> escape;
    if (argc > 2) {
        std::string e = text(argv[2]);
        std::size_t i = 0;
        char32_t c = e.empty() ? 0 : decode(e, i);
        if (e.empty() || i != e.size()) return resultError(ctx, "The escape of LIKE must be a single character.");
        escape = c;
    }
    auto* pattern = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern || argc > 2) {
        pattern = new Pattern(compile(text(argv[0]), escape));
        sqlite3_set_auxdata(ctx, 0, pattern, [](void* p) { delete static_cast<Pattern*>(p); });
        pattern = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) return sqlite3_result_error_nomem(ctx);
    }
    std::vector<char32_t> chars;
    foldedChars(trimRightBlanks(text(argv[1])), chars, nullptr);
    sqlite3_result_int(ctx, matches(*pattern, chars) ? 1 : 0);
}

int kntCollate(void*, int n1, const void* p1, int n2, const void* p2)
{
    std::string_view a = trimRightBlanks(std::string_view(static_cast<const char*>(p1), static_cast<std::size_t>(n1)));
    std::string_view b = trimRightBlanks(std::string_view(static_cast<const char*>(p2), static_cast<std::size_t>(n2)));
    // Every key lookup of a big join comes through here, and most keys are codes, dates and
    // numbers: skip the bytes both sides share and compare ASCII in place (A-Z folded as fold()
    // does); decode only from the last character boundary before the first other difference.
    // A position after an ASCII byte is a boundary on both sides, whose non-ASCII bytes before
    // it are the same.
    std::size_t i = 0;
    const std::size_t n = std::min(a.size(), b.size());
    while (i < n) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) {
            if ((x | y) >= 0x80) break;
            if (x >= 'A' && x <= 'Z') x += 32;
            if (y >= 'A' && y <= 'Z') y += 32;
            if (x != y) return x < y ? -1 : 1;
        }
        ++i;
    }
    while (i > 0 && static_cast<unsigned char>(a[i - 1]) >= 0x80) --i;
    std::size_t j = i;
    while (i < a.size() && j < b.size()) {
        char32_t x = fold(decode(a, i)), y = fold(decode(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

} // namespace

void registerLikeAndCollation(sqlite3* db)
{
    define(db, "like", 2, like);
    define(db, "like", 3, like);
    sqlite3_create_collation_v2(db, "KNT", SQLITE_UTF8, nullptr, kntCollate, nullptr);
}

} // namespace db::sql::fn
