// The deposit queries at the mill's volume (the bench-volume database named by
// KNT_BENCH_VOLUME_DB; without it a few weeks of the same generators): KNTQ0708 for the whole
// year's deposit period of every customer, and KNTQ0708_1's exchange view for each billing month
// of the year (rows, rate check and the converted lines with their subtotals); targets under a
// second. The same on a server (KNT_BENCH_PG: an empty database) over the tables they read,
// copied from the volume database; targets under two seconds.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "finance/deposit_queries/deposit_status.h"
#include "finance/deposit_queries/subsidiary_deposits.h"
#include "platform/clock.h"
#include "volume_session.h"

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

// The server holding the tables the two queries read, copied once from the volume database.
db::DbSession* serverSession(benchmark::State& state)
{
    static std::unique_ptr<db::DbSession> pg;
    if (pg) return pg.get();
    const char* uri = std::getenv("KNT_BENCH_PG");
    if (!uri) {
        state.SkipWithError("KNT_BENCH_PG is not set");
        return nullptr;
    }
    db::DbSession& volume = fnBenchVolumeSession("bench_deposit_queries", 30);
    std::string error;
    auto server = db::Connection::openServer(uri, {}, &error);
    if (!server) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    db::applySchema(*server);
    pg = std::make_unique<db::DbSession>(server);
    pg->BeginTrans();
    for (const char* t : {"MK_INCOME_WS", "TSL15", "MK_JSTYLE", "MK_WORKSHEET", "MK_BUYER", "MK_DIVISION", "EX_RATE"}) {
        const QString table = QLatin1String(t);
        pg->ExecuteSql(QStringLiteral("DELETE FROM ") + table);
        volume.OpenResult(QStringLiteral("SELECT * FROM ") + table);
        QStringList names, marks;
        for (int k = 0; k < volume.FieldCount(); ++k) names << volume.FieldName(k), marks << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        std::vector<std::pair<QString, std::vector<db::Value>>> inserts;
        for (; !volume.EOF(); volume.MoveNext()) {
            std::vector<db::Value> values;
            for (int k = 0; k < volume.FieldCount(); ++k) values.push_back(volume.Fields(k));
            inserts.emplace_back(sql, values);
        }
        volume.MClose();
        if (!inserts.empty() && pg->ExecuteEach(inserts) != -1) {
            state.SkipWithError(qPrintable(pg->ErrorText()));
            pg->RollbackTrans();
            pg.reset();
            return nullptr;
        }
    }
    pg->CommitTrans();
    pg->ExecuteSql(QStringLiteral("ANALYZE"));
    return pg.get();
}

void BM_DepositStatusOfTheYearOnServer(benchmark::State& state)
{
    if (db::DbSession* pg = serverSession(state)) statusOfTheYear(state, *pg);
}
BENCHMARK(BM_DepositStatusOfTheYearOnServer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SubsidiaryExchangeOfAMonthOnServer(benchmark::State& state)
{
    if (db::DbSession* pg = serverSession(state)) subsidiaryMonth(state, *pg);
}
BENCHMARK(BM_SubsidiaryExchangeOfAMonthOnServer)->Unit(benchmark::kMillisecond)->Iterations(3)->DenseRange(0, 11);

} // namespace

BENCHMARK_MAIN();
