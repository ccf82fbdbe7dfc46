// The deposit queries at the mill's volume (the bench-volume database named by
// KNT_BENCH_VOLUME_DB; without it a few weeks of the same generators): KNTQ0708 for the whole
// year's deposit period of every customer, and KNTQ0708_1's exchange view for each billing month
// of the year (rows, rate check and the converted lines with their subtotals); targets under a
// second; on a server (KNT_BENCH_VOLUME_DB a PostgreSQL URI) under two seconds.
#include <benchmark/benchmark.h>

#include "db/db_session.h"
#include "finance/deposit_queries/deposit_status.h"
#include "finance/deposit_queries/subsidiary_deposits.h"
#include "platform/clock.h"
#include "volume_session.h"

namespace deposit_queries_bench {

namespace {

using namespace finance;

void statusOfTheYear(benchmark::State& state, db::DbSession& db)
{
    const QDate today = platform::Clock::today();
    DepositStatusConditions c;
    c.dateFrom = today.addDays(-364).toString(QStringLiteral("yyyy/MM/dd"));
    c.dateTo = today.toString(QStringLiteral("yyyy/MM/dd"));
    for (auto _ : state) {
        QString error;
        const auto rows = fnDepositStatusRows(db, c, &error);
        if (!rows) return state.SkipWithError(qPrintable(error));
        DepositStatusSums grand;
        const auto lines = fnDepositStatusLines(*rows, false, &grand);
        state.counters["rows"] = double(rows->size());
        state.counters["lines"] = double(lines.size());
    }
}

// Month `state.range(0)` months before the last complete one.
void subsidiaryMonth(benchmark::State& state, db::DbSession& db)
{
    const QDate last = platform::Clock::today().addMonths(-1 - int(state.range(0)));
    SubsidiaryConditions c;
    c.month = last.toString(QStringLiteral("yyyy/MM"));
    c.exchange = true;
    for (auto _ : state) {
        QString error;
        const auto rows = fnSubsidiaryRows(db, c, &error);
        if (!rows) return state.SkipWithError(qPrintable(error));
        const QString missing = fnSubsidiaryRateCheck(*rows, c);
        const SubsidiaryResult r = fnSubsidiaryLines(*rows, c);
        state.counters["rows"] = double(rows->size());
        state.counters["lines"] = double(r.lines.size());
        state.counters["refused"] = missing.isEmpty() ? 0 : 1;
    }
}

void BM_DepositStatusOfTheYear(benchmark::State& state) { statusOfTheYear(state, fnBenchVolumeSession("bench_deposit_queries", 30)); }
BENCHMARK(BM_DepositStatusOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SubsidiaryExchangeOfAMonth(benchmark::State& state) { subsidiaryMonth(state, fnBenchVolumeSession("bench_deposit_queries", 30)); }
BENCHMARK(BM_SubsidiaryExchangeOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(3)->DenseRange(0, 11);

} // namespace

} // namespace deposit_queries_bench
