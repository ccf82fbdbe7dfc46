// The defect queries at the mill's volume: KNTQ0510's statement for every grouping over the last
// month (target 1 s) and over the year (target 3 s), and the procedure KNTQ0502 over the last
// month (target 1 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); without it on a few weeks of the same generators in a temporary file.
#include <benchmark/benchmark.h>

#include "db/connection.h"
#include "db/db_session.h"
#include "fabric/defects/defect_sum.h"
#include "platform/clock.h"
#include "volume_session.h"

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_defects", 30); }

QString daysAgo(int days) { return platform::Clock::today().addDays(-days).toString(QStringLiteral("yyyy/MM/dd")); }

// Arguments: the grouping (-1 to 10), the days of the period (30 or 365).
void BM_DefectSum(benchmark::State& state)
{
    db::DbSession& db = volume();
    fabric::DefectSumConditions c;
    c.from = daysAgo(int(state.range(1)));
    c.to = daysAgo(0);
    c.grouping = int(state.range(0));
    c.scope = QStringLiteral("1");
    std::vector<db::Value> params;
    const QString sql = fabric::fnDefectSumSql(c, db.connection()->isServer(), &params);
    int rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql, params)) {
            state.SkipWithError(db.ErrorText().toStdString().c_str());
            return;
        }
        rows = db.RecordCount();
        db.MClose();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DefectSum)->ArgsProduct({benchmark::CreateDenseRange(-1, 10, 1), {30, 365}})->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DefectDaily(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString call = QStringLiteral("EXEC KNTQ0502 '%1', '%2', '', '', '', '', '', '', 0, '', '', '', ''").arg(daysAgo(30), daysAgo(0));
    int rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(call)) {
            state.SkipWithError(db.ErrorText().toStdString().c_str());
            return;
        }
        rows = db.RecordCount();
        db.MClose();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DefectDaily)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
