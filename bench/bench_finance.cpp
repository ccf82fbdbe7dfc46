// The sample billing query at the mill's volume: SMP_NO_ASK for the busiest customer over the
// twelve months of the bench-volume database named by KNT_BENCH_VOLUME_DB (without it a few weeks
// of the same generators in a temporary file); target under a second. The worst case is measured:
// inside a transaction that is rolled back afterwards, every lot line of that customer in the
// months is made a sample line, so every one of its invoices is listed and looked up.
#include <benchmark/benchmark.h>

#include "db/db_session.h"
#include "finance/billing/sample_billing_query.h"
#include "platform/clock.h"
#include "volume_session.h"

namespace {

void BM_SampleBillingQueryOfTheBusiestCustomer(benchmark::State& state)
{
    db::DbSession& db = fnBenchVolumeSession("bench_finance", 30);
    const QString to = platform::Clock::today().toString(QStringLiteral("yyyy/MM"));
    const QString from = platform::Clock::today().addMonths(-11).toString(QStringLiteral("yyyy/MM"));
    db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_CHULHA_LOT WHERE CHUL_YYMM >= ? AND CHUL_YYMM <= ? "
                                 "GROUP BY COM_CODE ORDER BY N DESC, COM_CODE"),
                  {from.toStdString(), to.toStdString()});
    const QString customer = db.GData(0).trimmed();
    db.MClose();
    state.SetLabel(customer.toStdString());
    db.BeginTrans();
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_CHULHA_LOT SET SMP_NO = 'SM26.0001.01.001-' + COM_CODE + '.001.1.001', BODY_GUBUN = "
                                      "'B01' WHERE CHUL_YYMM >= ? AND CHUL_YYMM <= ? AND COM_CODE = ? AND ISNULL(SMP_NO, '') = ''"),
                       {from.toStdString(), to.toStdString(), customer.toStdString()}))
        state.SkipWithError(qPrintable(db.ErrorText()));
    for (auto _ : state) {
        QString error;
        const auto lines = finance::fnSampleBillingListing(db, from, to, customer, &error);
        if (!lines) state.SkipWithError(qPrintable(error));
        else state.counters["invoices"] = double(lines->size());
    }
    db.RollbackTrans();
}
BENCHMARK(BM_SampleBillingQueryOfTheBusiestCustomer)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
