// The PostgreSQL backend: reading a large result through DbSession against bare libpq, and a
// save of 1,000 grid rows on the server against the same save on an SQLite file. Needs a server
// database: KNT_BENCH_PG=postgresql://... (an empty database; the benchmark makes its tables).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "db/db_session.h"
#include "db/pg_link.h"

namespace {

constexpr int kRows = 100000;
constexpr int kSaveRows = 1000;
const char* kQuery = "SELECT C0, C1, C2, C3, C4, C5, C6, C7, C8, C9 FROM BIG";

std::shared_ptr<db::Connection> server()
{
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
    PGconn* pg = conn->server()->handle();
    for (auto _ : state) {
        PGresult* r = PQexec(pg, "SELECT c0, c1, c2, c3, c4, c5, c6, c7, c8, c9 FROM big");
        qsizetype total = 0;
        const int rows = PQntuples(r);
        for (int row = 0; row < rows; ++row)
            for (int f = 0; f < 10; ++f) total += QString::fromUtf8(PQgetvalue(r, row, f), PQgetlength(r, row, f)).size();
        PQclear(r);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawLibpqRead)->Unit(benchmark::kMillisecond);

// A grid save as the drivers run it: in one transaction, per row an UPDATE, its row count, and
// an INSERT where the row was not there (half the rows here).
void saveRows(db::DbSession& s, int round)
{
    s.BeginTrans();
    for (int i = 0; i < kSaveRows; ++i) {
        const QString code = QString::number(i % 2 ? i : i + round * kSaveRows);
        s.ExecuteSql("UPDATE CODES SET NAME = '이름 " + code + "', QTY = " + QString::number(i) + ".5, UP_SCODE = 'BENCH' "
                     "WHERE CODE = '" + code + "'");
        s.OpenResult("SELECT @@ROWCOUNT");
        if (s.GData(0) == "0")
            s.ExecuteSql("INSERT INTO CODES (CODE, NAME, QTY, INS_SCODE) VALUES ('" + code + "', '이름 " + code + "', " +
                         QString::number(i) + ".5, 'BENCH')");
    }
    s.CommitTrans();
}

void BM_GridSave(benchmark::State& state, bool onServer)
{
    QTemporaryDir dir;
    std::string error;
    std::shared_ptr<db::Connection> conn = onServer ? server() : db::Connection::open(dir.filePath("save.db").toStdString(), &error);
    if (!conn) return state.SkipWithError(onServer ? "KNT_BENCH_PG is not set" : error.c_str());
    db::DbSession s(conn);
    s.ExecuteSql("DROP TABLE IF EXISTS CODES");
    s.ExecuteSql("CREATE TABLE CODES (CODE VARCHAR(10) NOT NULL PRIMARY KEY, NAME NVARCHAR(30), QTY DECIMAL(10,2), "
                 "INS_SCODE VARCHAR(8), UP_SCODE VARCHAR(8))");
    int round = 0;
    for (auto _ : state) saveRows(s, ++round);
    state.SetItemsProcessed(state.iterations() * kSaveRows);
}
BENCHMARK_CAPTURE(BM_GridSave, sqlite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridSave, postgres, true)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
