// GETDATE, DATEADD, DATEDIFF and DATEPART over this system's date texts.
#include <cmath>

#include "db/sql/sqlfunc_util.h"
#include "platform/clock.h"

namespace db::sql::fn {

namespace {

std::optional<DatePartKind> partArg(sqlite3_context* ctx, sqlite3_value* v)
{
    std::optional<DatePartKind> part = datePartKind(textView(v));
    if (!part) resultError(ctx, "unknown date part " + text(v));
    return part;
}

std::optional<DateTime> dateOrError(sqlite3_context* ctx, sqlite3_value* v)
{
    std::optional<DateTime> d = dateArg(v);
    if (!d) resultError(ctx, "Conversion failed when converting date and/or time from '" + text(v) + "'.");
    return d;
}

// The program's clock (tests fix it), as a point in time of the database.
void kntGetDate(sqlite3_context* ctx, int, sqlite3_value**)
{
    QDateTime now = platform::Clock::now();
    QDate d = now.date();
    QTime t = now.time();
    resultText(ctx, canonicalText(DateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()}));
}

void kntDateAdd(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[1]) || isNull(argv[2])) return sqlite3_result_null(ctx);
    std::optional<DatePartKind> part = partArg(ctx, argv[0]);
    if (!part) return;
    std::optional<Number> n = numberArg(argv[1]);
    if (!n || std::fabs(n->d) > 1e12) return resultError(ctx, "DATEADD: the number '" + text(argv[1]) + "' is not valid.");
    std::optional<DateTime> d = dateOrError(ctx, argv[2]);
    if (!d) return;
    DateTime r = addToDate(*d, *part, n->isInteger ? n->i : static_cast<std::int64_t>(n->d));
    if (r.year < 1 || r.year > 9999) return resultError(ctx, "Adding a value to a 'datetime' column caused an overflow.");
    resultText(ctx, canonicalText(r));
}

void kntDateDiff(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[1]) || isNull(argv[2])) return sqlite3_result_null(ctx);
    std::optional<DatePartKind> part = partArg(ctx, argv[0]);
    if (!part) return;
    std::optional<DateTime> a = dateOrError(ctx, argv[1]);
    if (!a) return;
    std::optional<DateTime> b = dateOrError(ctx, argv[2]);
    if (!b) return;
    sqlite3_result_int64(ctx, dateDiff(*a, *b, *part));
}

void kntDatePart(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (isNull(argv[1])) return sqlite3_result_null(ctx);
    std::optional<DatePartKind> part = partArg(ctx, argv[0]);
    if (!part) return;
    std::optional<DateTime> d = dateOrError(ctx, argv[1]);
    if (!d) return;
    sqlite3_result_int64(ctx, datePart(*d, *part));
}

} // namespace

void registerDateFunctions(sqlite3* db)
{
    // Not deterministic: the clock moves (and tests move it) between statements.
    define(db, "knt_getdate", 0, kntGetDate, SQLITE_UTF8 | SQLITE_INNOCUOUS);
    define(db, "knt_dateadd", 3, kntDateAdd);
    define(db, "knt_datediff", 3, kntDateDiff);
    define(db, "knt_datepart", 2, kntDatePart);
}

} // namespace db::sql::fn
