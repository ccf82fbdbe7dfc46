// The barcode shipment screen at the mill's volume: the order-line finder of the style with the
// most allocations (target 200 ms), its list carrying the fabric class. On the bench-volume
// database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few weeks of the
// same generators in a temporary file.
#include <benchmark/benchmark.h>

#include "finder_sql.h"
#include "volume_session.h"

namespace {

void BM_OrderLineFinder(benchmark::State& state)
{
    sbBenchStyleFinder(state, fnBenchVolumeSession("bench_knti0250", 30), fabric::fnDicOrderLine());
}
BENCHMARK(BM_OrderLineFinder)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
BENCHMARK_MAIN();
