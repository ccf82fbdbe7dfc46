// Reading a large result through DbSession against reading it with the bare SQLite API.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>

#include "db/db_session.h"

namespace {

constexpr int kRows = 100000;
const char* kQuery = "SELECT C0, C1, C2, C3, C4, C5, C6, C7, C8, C9 FROM BIG";

std::shared_ptr<db::Connection> bigDatabase()
{
    static std::shared_ptr<db::Connection> conn = [] {
        std::string error;
        auto c = db::Connection::open(":memory:", &error);
        c->execNative("CREATE TABLE BIG (C0 INTEGER, C1 TEXT, C2 REAL, C3 TEXT, C4 INTEGER, "
                      "C5 TEXT, C6 REAL, C7 TEXT, C8 TEXT, C9 INTEGER)");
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
        s.MClose();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DbSessionRead)->Unit(benchmark::kMillisecond);

void BM_RawSqliteRead(benchmark::State& state)
{
    auto conn = bigDatabase();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(conn->handle(), kQuery, -1, &stmt, nullptr);
        qsizetype total = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int f = 0; f < 10; ++f) {
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, f));
                total += QString::fromUtf8(text, sqlite3_column_bytes(stmt, f)).size();
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
