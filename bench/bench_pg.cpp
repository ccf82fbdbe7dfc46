// The PostgreSQL backend: reading a large result through DbSession against bare libpq. Needs a
// server database: KNT_BENCH_PG=postgresql://... (an empty database; the benchmark makes its
// table). The grid save on the server is bench_grid_save with KNT_TEST_BACKEND=postgres.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QString>

#include <cstdio>
#include <cstdlib>

#include "db/db_session.h"
#include "db/pg_link.h"

namespace pg_bench {

namespace {

// Must equal the upper bound of generate_series in server(), because both reads multiply it by
// their iterations to report rows per second.
constexpr int kRows = 100000;
constexpr int kSaveRows = 1000;
const char* kQuery = "SELECT C0, C1, C2, C3, C4, C5, C6, C7, C8, C9 FROM BIG";

std::shared_ptr<db::Connection> server()
{
    // Built on the first call and kept for the process, so the table is filled once, before any
    // timed loop. A null result is kept too, and both benchmarks then skip.
    static std::shared_ptr<db::Connection> conn = []() -> std::shared_ptr<db::Connection> {
        const char* uri = std::getenv("KNT_BENCH_PG");
        if (!uri) return nullptr;
        std::string error;
        auto c = db::Connection::openServer(uri, {}, &error);
        if (!c) {
            std::fprintf(stderr, "bench_pg: %s\n", error.c_str());
            return nullptr;
        }
        c->execNative("DROP TABLE IF EXISTS big; CREATE TABLE big (c0 integer, c1 text, c2 double precision, c3 text, "
                      "c4 integer, c5 text, c6 double precision, c7 text, c8 text, c9 integer)");
        // Row i = 100 gets 'PO00000100', 125, '2026/12/17' (100 % 28 + 1), 3 (100 % 97) and 700.
        // The day stays within 1 to 28 and has no leading zero.
        c->execNative("INSERT INTO big SELECT i, 'PO' || lpad(i::text, 8, '0'), i * 1.25, '2026/12/' || (i % 28 + 1), "
                      "i % 97, '원사 ' || i, i / 3.0, 'LOT-' || i, 'A', i * 7 FROM generate_series(1, 100000) i");
        return c;
    }();
    return conn;
}

void BM_DbSessionReadPg(benchmark::State& state)
{
    auto conn = server();
    if (!conn) return state.SkipWithError("KNT_BENCH_PG is not set");
    db::DbSession s(conn);
    for (auto _ : state) {
        s.OpenResult(kQuery);
        qsizetype total = 0;
        // Every field is fetched and its length summed, so the cost of producing the text is part
        // of the time.
        for (; !s.EOF(); s.MoveNext())
            for (int f = 0; f < 10; ++f) total += s.GData(f).size();
        s.MClose();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DbSessionReadPg)->Unit(benchmark::kMillisecond);

void BM_RawLibpqRead(benchmark::State& state)
{
    auto conn = server();
    if (!conn) return state.SkipWithError("KNT_BENCH_PG is not set");
    // Borrowed from the shared connection, which stays open, so it must not be finished here.
    PGconn* pg = conn->server()->handle();
    for (auto _ : state) {
        PGresult* r = PQexec(pg, "SELECT c0, c1, c2, c3, c4, c5, c6, c7, c8, c9 FROM big");
        qsizetype total = 0;
        const int rows = PQntuples(r);
        // Decoding to QString gives the bare read the same kind of text to build: '원사 1' is 8
        // bytes in UTF-8 but 4 QString units.
        for (int row = 0; row < rows; ++row)
            for (int f = 0; f < 10; ++f) total += QString::fromUtf8(PQgetvalue(r, row, f), PQgetlength(r, row, f)).size();
        // Each PQexec result holds the whole table in client memory until it is cleared.
        PQclear(r);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawLibpqRead)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace pg_bench
