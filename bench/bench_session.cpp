// Reading a large result through DbSession against reading it with the bare SQLite API, both as
// the screens read it (every field as text) and typed (numbers as numbers, texts as text).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>

#include "db/db_session.h"

namespace session_bench {

namespace {

// Used only for the rows-per-second figure. The filling statement below has its own literal
// 100000, and the two must be changed together or the rate comes out wrong.
constexpr int kRows = 100000;
// The reading loops below run over fields 0 to 9, so they depend on these ten columns.
const char* kQuery = "SELECT C0, C1, C2, C3, C4, C5, C6, C7, C8, C9 FROM BIG";

std::shared_ptr<db::Connection> bigDatabase()
{
    // An in-memory SQLite database lives only as long as its connection. The static keeps it open
    // for all four benchmarks, which read the same rows, and fills it once, outside their timed
    // loops.
    static std::shared_ptr<db::Connection> conn = [] {
        std::string error;
        auto c = db::Connection::open(":memory:", &error);
        c->execNative("CREATE TABLE BIG (C0 INTEGER, C1 TEXT, C2 REAL, C3 TEXT, C4 INTEGER, "
                      "C5 TEXT, C6 REAL, C7 TEXT, C8 TEXT, C9 INTEGER)");
        // Three columns are integers, two reals and five texts. Row 100 holds 100, PO00000100,
        // 125.0, 2026/12/17 (100 % 28 + 1), 3 (100 % 97), 원사 100, 33.33..., LOT-100, A and 700.
        c->execNative("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                      "INSERT INTO BIG SELECT i, 'PO' || printf('%08d', i), i * 1.25, '2026/12/' || (i % 28 + 1), "
                      "i % 97, '원사 ' || i, i / 3.0, 'LOT-' || i, 'A', i * 7 FROM n");
        return c;
    }();
    return conn;
}

void BM_DbSessionRead(benchmark::State& state)
{
    auto conn = bigDatabase();
    db::DbSession s(conn);
    for (auto _ : state) {
        s.OpenResult(kQuery);
        qsizetype total = 0;
        for (; !s.EOF(); s.MoveNext())
            for (int f = 0; f < 10; ++f) total += s.GData(f).size();
        // The result is closed inside the loop, so each iteration times the whole cycle of
        // opening, reading and closing.
        s.MClose();
        benchmark::DoNotOptimize(total);
    }
    // An item is a row, not a field, so the rates of the four benchmarks can be compared directly.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DbSessionRead)->Unit(benchmark::kMillisecond);

// The bare API, every field as text (SQLite writes the numbers out as text).
void BM_RawSqliteReadText(benchmark::State& state)
{
    auto conn = bigDatabase();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        // Prepared anew in each iteration, since DbSession is likewise handed the SQL text every
        // time.
        sqlite3_prepare_v2(conn->handle(), kQuery, -1, &stmt, nullptr);
        qsizetype total = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int f = 0; f < 10; ++f) {
                // The text is asked for before its length: for a number this call makes the
                // conversion, and sqlite3_column_bytes then gives the length of the result. The
                // pointer holds only until the next step or finalize, so the string is built at
                // once.
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, f));
                total += QString::fromUtf8(text, sqlite3_column_bytes(stmt, f)).size();
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSqliteReadText)->Unit(benchmark::kMillisecond);

// The bare API, typed: numbers as numbers, only texts made into strings.
void BM_RawSqliteReadTyped(benchmark::State& state)
{
    auto conn = bigDatabase();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(conn->handle(), kQuery, -1, &stmt, nullptr);
        double sum = 0;
        qsizetype total = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int f = 0; f < 10; ++f) {
                // The type is read before any text call, because SQLite leaves it undefined after
                // a conversion.
                switch (sqlite3_column_type(stmt, f)) {
                case SQLITE_INTEGER: sum += double(sqlite3_column_int64(stmt, f)); break;
                case SQLITE_FLOAT: sum += sqlite3_column_double(stmt, f); break;
                case SQLITE_TEXT: {
                    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, f));
                    total += QString::fromUtf8(text, sqlite3_column_bytes(stmt, f)).size();
                    break;
                }
                // Takes NULL and blobs, which BIG doesn't contain.
                default: break;
                }
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSqliteReadTyped)->Unit(benchmark::kMillisecond);

// DbSession typed: Fields gives each value with its type.
void BM_DbSessionReadTyped(benchmark::State& state)
{
    auto conn = bigDatabase();
    db::DbSession s(conn);
    for (auto _ : state) {
        s.OpenResult(kQuery);
        double sum = 0;
        std::size_t total = 0;
        for (; !s.EOF(); s.MoveNext())
            for (int f = 0; f < 10; ++f) {
                // The variant plays the part of the bare API's type switch. Text is counted here
                // in UTF-8 bytes and elsewhere in QString's UTF-16 units, so 원사 100 adds 10 here
                // and 6 there. The totals only keep the reads from being optimized away and aren't
                // meant to match.
                const db::Value v = s.Fields(f);
                if (auto* i = std::get_if<std::int64_t>(&v)) sum += double(*i);
                else if (auto* r = std::get_if<double>(&v)) sum += *r;
                else if (auto* t = std::get_if<std::string>(&v)) total += t->size();
            }
        s.MClose();
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DbSessionReadTyped)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace session_bench
