// ROUND, FLOOR, CEILING, STR and ISNUMERIC with the source database's rules: whole numbers
// stay whole, ROUND goes half away from zero and takes negative places.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "db/sql/sqlfunc_util.h"

namespace db::sql::fn {

namespace {

std::optional<Number> numberOrError(sqlite3_context* ctx, sqlite3_value* v)
{
    std::optional<Number> n = numberArg(v);
    if (!n) resultError(ctx, "Error converting '" + text(v) + "' to a number.");
    return n;
}

std::int64_t wholeArg(sqlite3_value* v)
{
    std::optional<Number> n = numberArg(v);
    return n ? (n->isInteger ? n->i : static_cast<std::int64_t>(n->d)) : 0;
}

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0 && p < INT64_MAX / 10) p *= 10;
    return p;
}

void kntRound(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    std::optional<Number> n = numberOrError(ctx, argv[0]);
    if (!n) return;
    int places = static_cast<int>(std::clamp<std::int64_t>(wholeArg(argv[1]), -18, 18));
    bool truncate = argc > 2 && !isNull(argv[2]) && wholeArg(argv[2]) != 0;
    if (n->isInteger && isNumber(argv[0])) {
        if (places >= 0) {
            sqlite3_result_int64(ctx, n->i);
            return;
        }
        std::int64_t p = pow10(-places);
        std::int64_t down = n->i / p * p; // toward zero
        std::int64_t rest = n->i - down;
        bool away = !truncate && (rest >= 0 ? rest : -rest) * 2 >= p;
        sqlite3_result_int64(ctx, away ? down + (n->i < 0 ? -p : p) : down);
        return;
    }
    double p = std::pow(10.0, places);
    sqlite3_result_double(ctx, truncate ? std::trunc(n->d * p) / p : roundHalfAway(n->d, places));
}

void kntFloor(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    std::optional<Number> n = numberOrError(ctx, argv[0]);
    if (!n) return;
    if (n->isInteger) sqlite3_result_int64(ctx, n->i);
    else sqlite3_result_double(ctx, std::floor(n->d));
}

void kntCeiling(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[0])) return sqlite3_result_null(ctx);
    std::optional<Number> n = numberOrError(ctx, argv[0]);
    if (!n) return;
    if (n->isInteger) sqlite3_result_int64(ctx, n->i);
    else sqlite3_result_double(ctx, std::ceil(n->d));
}

// STR(x[, length[, decimals]]): right-aligned in `length` (10), rounded to `decimals` (0);
// decimals give way when the number would not fit, stars when its whole part does not.
void kntStr(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int k = 0; k < argc; ++k)
        if (isNull(argv[k])) return sqlite3_result_null(ctx);
    std::optional<Number> n = numberOrError(ctx, argv[0]);
    if (!n) return;
    int length = argc > 1 ? static_cast<int>(std::clamp<std::int64_t>(wholeArg(argv[1]), 1, 8000)) : 10;
    int decimals = argc > 2 ? static_cast<int>(std::clamp<std::int64_t>(wholeArg(argv[2]), 0, 16)) : 0;
    auto render = [&](int d) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", d, roundHalfAway(n->d, d));
        return std::string(buf);
    };
    std::string s = render(decimals);
    if (static_cast<int>(s.size()) > length) {
        std::string whole = render(0);
        if (static_cast<int>(whole.size()) > length) {
            resultText(ctx, std::string(static_cast<std::size_t>(length), '*'));
            return;
        }
        int fit = length - static_cast<int>(whole.size()) - 1;
        s = fit > 0 ? render(fit) : whole;
    }
    resultText(ctx, std::string(static_cast<std::size_t>(length) - s.size(), ' ') + s);
}

void kntIsNumeric(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) sqlite3_result_int(ctx, 0);
    else if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) sqlite3_result_int(ctx, 1);
    else sqlite3_result_int(ctx, parseNumber(textView(argv[0])) ? 1 : 0);
}

} // namespace

void registerNumberFunctions(sqlite3* db)
{
    define(db, "knt_round", 2, kntRound);
    define(db, "knt_round", 3, kntRound);
    define(db, "knt_floor", 1, kntFloor);
    define(db, "knt_ceiling", 1, kntCeiling);
    define(db, "knt_str", 1, kntStr);
    define(db, "knt_str", 2, kntStr);
    define(db, "knt_str", 3, kntStr);
    define(db, "knt_isnumeric", 1, kntIsNumeric);
}

} // namespace db::sql::fn
