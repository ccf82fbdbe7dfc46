// The PostgreSQL backend: reading a large result through DbSession against bare libpq, and a
// grid save of 1,000 rows (fnGridSave) on the server against the same save on an SQLite file. Needs a server
// database: KNT_BENCH_PG=postgresql://... (an empty database; the benchmark makes its tables).
#include <libpq-fe.h>

#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "app/shell_harness.h"
#include "controls/grid/grid.h"
#include "controls/text_box.h"
#include "data/descriptors.h"
#include "data/grid_save.h"
#include "db/db_session.h"
#include "db/pg_link.h"
#include "widgets_main.h"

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

// A grid save as a header-and-grid screen runs it: fnGridSave over 1,000 flagged rows of the
// form's record (half of them already stored, so updated; half new, so inserted), in one
// transaction. Only the save is timed, not the filling of the grid.
void BM_GridSave(benchmark::State& state, bool onServer)
{
    ShellHarness shell; // the messages, the status line and the user the save writes
    QTemporaryDir dir;
    std::string error;
    std::shared_ptr<db::Connection> conn = onServer ? server() : db::Connection::open(dir.filePath("save.db").toStdString(), &error);
    if (!conn) return state.SkipWithError(onServer ? "KNT_BENCH_PG is not set" : error.c_str());
    db::DbSession s(conn);
    s.ExecuteSql("DROP TABLE IF EXISTS CODES");
    s.ExecuteSql("CREATE TABLE CODES (GRP VARCHAR(4) NOT NULL, CODE VARCHAR(10) NOT NULL, NAME NVARCHAR(30), "
                 "QTY DECIMAL(10,2), INS_SCODE VARCHAR(8), INS_DATE DATETIME, UP_SCODE VARCHAR(8), UP_DATE DATETIME, "
                 "CONSTRAINT PK_CODES PRIMARY KEY (GRP, CODE))");
    s.BeginTrans();
    for (int i = 1; i < kSaveRows; i += 2)
        s.ExecuteSql(QStringLiteral("INSERT INTO CODES (GRP, CODE, NAME, QTY) VALUES ('G1', '%1', 'old', 0)").arg(i));
    s.CommitTrans();

    cText group;
    group.setText("G1");
    std::vector<FieldControlInfo> fields;
    int n = 0;
    sbForm_AddField(fields, &group, "GRP", FLD_KEY, n);
    sSpread grid;
    std::vector<GridColumnInfo> columns;
    n = 0;
    sbSS_AddColumn(columns, grid, "CODE", "코드", "C", "", 10, 10, 0, FLD_KEY, n);
    sbSS_AddColumn(columns, grid, "NAME", "이름", "C", "", 30, 30, 0, 0, n);
    sbSS_AddColumn(columns, grid, "QTY", "수량", "F", "", 10, 10, 2, 0, n);

    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        grid.setMaxRows(kSaveRows);
        for (int i = 0; i < kSaveRows; ++i) {
            const int code = i % 2 ? i : i + round * kSaveRows;
            grid.SetText(1, i + 1, QString::number(code));
            grid.SetText(2, i + 1, QStringLiteral("이름 %1").arg(code));
            grid.SetText(3, i + 1, QStringLiteral("%1.5").arg(i));
            grid.SetText(0, i + 1, i % 2 ? QStringLiteral("U") : QStringLiteral("I"));
        }
        state.ResumeTiming();
        s.BeginTrans();
        if (fnGridSave("CODES", fields, columns, grid, s, 0)) {
            s.RollbackTrans();
            return state.SkipWithError("the save failed");
        }
        s.CommitTrans();
    }
    state.SetItemsProcessed(state.iterations() * kSaveRows);
}
BENCHMARK_CAPTURE(BM_GridSave, sqlite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GridSave, postgres, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
