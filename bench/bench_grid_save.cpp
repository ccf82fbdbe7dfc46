// A grid save of 1,000 rows (half of them changed, half new) through the two drivers, rolled back
// after each run so that every run saves the same rows into the same table. In memory, or on a
// new database of a PostgreSQL cluster with KNT_TEST_BACKEND=postgres and KNT_TEST_PG_FILE naming
// the file that holds its URI (scripts/pg-cluster start FILE), as the tests run.
#include <benchmark/benchmark.h>

#include "widgets_main.h"

#include "app/shell_harness.h"
#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "data/binding/descriptors.h"
#include "data/binding/grid_save.h"
#include "db/db_session.h"

namespace grid_save_bench {

namespace {

constexpr int kRows = 1000;

struct Fixture {
    Fixture()
    {
        shell.exec("CREATE TABLE TSL151 (CUST_CODE VARCHAR(4) NOT NULL, SEQ INT NOT NULL, PAY_TERM VARCHAR(10), "
                   "NOTE NVARCHAR(20), USE_YN CHAR(1), AMOUNT DECIMAL(12,2), INS_SCODE VARCHAR(8), INS_DATE DATETIME, "
                   "UP_SCODE VARCHAR(8), UP_DATE DATETIME, CONSTRAINT PK_TSL151 PRIMARY KEY (CUST_CODE, SEQ))");
        shell.exec("CREATE TABLE TERMS (SEQ INT NOT NULL PRIMARY KEY, PAY_TERM VARCHAR(10), NOTE NVARCHAR(20), "
                   "USE_YN CHAR(1), AMOUNT DECIMAL(12,2), INS_SCODE VARCHAR(8), INS_DATE DATETIME, "
                   "UP_SCODE VARCHAR(8), UP_DATE DATETIME)");
        for (int seq = 1; seq <= kRows / 2; ++seq) {
            shell.exec(QString("INSERT INTO TSL151 (CUST_CODE, SEQ, PAY_TERM) VALUES ('0001', %1, 'old')").arg(seq));
            shell.exec(QString("INSERT INTO TERMS (SEQ, PAY_TERM) VALUES (%1, 'old')").arg(seq));
        }
        int n = 0;
        sbForm_AddField(fields, &code, "CUST_CODE", FLD_KEY, n);
        code.setText("0001");
        n = 0;
        sbSS_AddColumn(columns, grid, "SEQ", "순번", "F", "", 4, 6, 0, FLD_KEY, n);
        sbSS_AddColumn(columns, grid, "PAY_TERM", "조건", "C", "", 10, 10, 0, 0, n);
        sbSS_AddColumn(columns, grid, "NOTE", "비고", "C", "", 10, 20, 0, 0, n);
        sbSS_AddColumn(columns, grid, "USE_YN", "사용", "H", "", 4, 0, 0, 0, n);
        sbSS_AddColumn(columns, grid, "AMOUNT", "금액", "F", "", 10, 10, 2, 0, n);
        grid.setMaxRows(kRows);
        for (int r = 1; r <= kRows; ++r) {
            grid.SetText(0, r, r <= kRows / 2 ? "U" : "I");
            grid.SetText(1, r, QString::number(r));
            grid.SetText(2, r, "term" + QString::number(r % 7));
            grid.SetText(3, r, QString("비고 %1'").arg(r));
            grid.SetText(4, r, r % 2 ? "1" : "0");
            grid.SetText(5, r, QString::number(r * 12.5));
        }
    }
    ShellHarness shell{QStringLiteral("BENCH")};
    cText code;
    std::vector<FieldControlInfo> fields;
    sSpread grid;
    std::vector<GridColumnInfo> columns;
};

// Made once and never destroyed: its widgets must not outlive the application object.
Fixture& fixture()
{
    static Fixture* f = new Fixture;
    return *f;
}

void run(benchmark::State& state, bool gridOnly)
{
    Fixture& f = fixture();
    db::DbSession& db = f.shell.session();
    for (auto _ : state) {
        db.BeginTrans();
        const bool failed = gridOnly ? fnGridOnlySave("TERMS", f.columns, f.grid, db, 0)
                                     : fnGridSave("TSL151", f.fields, f.columns, f.grid, db, 0);
        db.RollbackTrans();
        if (failed)
            state.SkipWithError("the save failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_GridSave1000(benchmark::State& state) { run(state, false); }
void BM_GridOnlySave1000(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_GridSave1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridOnlySave1000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace grid_save_bench
