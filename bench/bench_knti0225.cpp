// The hand-entry shipment screen at the mill's volume: the combination finder of the style with
// the most allocations (target 200 ms) and the lot list of its busiest order line, CHK_LOT_NO_PROD
// (target 200 ms). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); without it on a few weeks of the same generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include "app/demo_data.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "finder_sql.h"
#include "volume_session.h"
#include "fabric/invoices/shipment_lists.h"
#include "platform/clock.h"
#include "production/bench_volume.h"

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_knti0225", 30); }

QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

void BM_CombinationFinder(benchmark::State& state) { sbBenchStyleFinder(state, volume(), fabric::fnDicCombination()); }
BENCHMARK(BM_CombinationFinder)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LotList(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT TOP 1 COM_CODE, PO_NO, WS_SERL, NAME_NO FROM MK_DAY_ORDER WHERE PO_NO IS NOT NULL "
                                 "GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO ORDER BY COUNT(*) DESC"));
    const QString call = fabric::fnLotListCall(db.GData(0), db.GData(1), db.GData(2), db.GData(3), today());
    long rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(call)) state.SkipWithError(qPrintable(db.ErrorText()));
        rows = db.RecordCount();
    }
    state.counters["lots"] = double(rows);
}
BENCHMARK(BM_LotList)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
BENCHMARK_MAIN();
