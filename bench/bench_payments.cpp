// The subcontractor payments at the mill's volume, on the bench-volume database named by
// KNT_BENCH_VOLUME_DB (without it a few weeks of the same generators in a temporary file):
// KNTI0710, the payable lines of every subcontractor as of the volume's last day, and the payment
// status of the year (KNTQ0708_3's statement and its subtotal rows); target under a second each.
// On a server where KNT_BENCH_VOLUME_DB is a PostgreSQL URI.
#include <benchmark/benchmark.h>

#include "db/db_session.h"
#include "finance/payments/payment_queries.h"
#include "finance/payments/payment_status.h"
#include "platform/clock.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace payments_bench {

namespace {

QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

void payables(benchmark::State& state, db::DbSession& db)
{
    const finance::PaymentConditions c{true, {}, {}, today()};
    for (auto _ : state) {
        QString error;
        const auto rows = finance::fnPaymentListing(db, c, &error);
        if (!rows) state.SkipWithError(qPrintable(error));
        else state.counters["lines"] = double(rows->size());
    }
}

void status(benchmark::State& state, db::DbSession& db)
{
    finance::PaymentStatusConditions c;
    c.fromDate = platform::Clock::today().addYears(-1).toString(QStringLiteral("yyyy/MM/dd"));
    c.toDate = today();
    const finance::PaymentStatusStatement st = finance::fnPaymentStatusStatement(c);
    for (auto _ : state) {
        if (!db.OpenResult(st.sql, st.values)) return state.SkipWithError(qPrintable(db.ErrorText()));
        std::vector<QStringList> records;
        for (; !db.EOF(); db.MoveNext()) {
            QStringList f;
            for (int k = 0; k < db.FieldCount(); ++k) f << db.GData(k);
            records.push_back(std::move(f));
        }
        db.MClose();
        const finance::PaymentStatusResult r = finance::fnPaymentStatusRows(records);
        state.counters["payments"] = double(records.size());
        state.counters["grid_rows"] = double(r.rows.size());
    }
}

void BM_PayablesOfEverySubcontractorAtYearEnd(benchmark::State& state) { payables(state, fnBenchVolumeSession("bench_payments", 30)); }
BENCHMARK(BM_PayablesOfEverySubcontractorAtYearEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PaymentStatusOfTheYear(benchmark::State& state) { status(state, fnBenchVolumeSession("bench_payments", 30)); }
BENCHMARK(BM_PaymentStatusOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace payments_bench
