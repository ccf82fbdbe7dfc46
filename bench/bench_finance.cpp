// The sample billing query at the mill's volume: SMP_NO_ASK for the busiest customer over the
// twelve months of the bench-volume database named by KNT_BENCH_VOLUME_DB (without it a few weeks
// of the same generators in a temporary file); target under a second. The worst case is measured:
// inside a transaction that is rolled back afterwards, every lot line of that customer in the
// months is made a sample line, so every one of its invoices is listed and looked up.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "finance/billing/sample_billing_query.h"
#include "finance/deposits/deposit_queries.h"
#include "platform/clock.h"
#include "volume_session.h"

namespace {

void BM_SampleBillingQueryOfTheBusiestCustomer(benchmark::State& state)
{
    db::DbSession& db = fnBenchVolumeSession("bench_finance", 30);
    const QString to = platform::Clock::today().toString(QStringLiteral("yyyy/MM"));
    const QString from = platform::Clock::today().addMonths(-11).toString(QStringLiteral("yyyy/MM"));
    db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_CHULHA_LOT WHERE CHUL_YYMM >= ? AND CHUL_YYMM <= ? "
                                 "GROUP BY COM_CODE ORDER BY N DESC"),
                  {from.toStdString(), to.toStdString()});
    const QString customer = db.GData(0).trimmed();
    db.MClose();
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

// The receivables of a customer at the year's end: KNTI0708_MISU for the customer with the most
// rounds not yet paid in full, as of the last day of the volume year; target under a second.
QString customerWithMostOutstanding(db::DbSession& db)
{
    db.OpenResult(QStringLiteral("SELECT A.COM_CODE, COUNT(*) AS N FROM MK_MONTH_ASK A WHERE A.ASK_MONEY + A.ASK_TAX <> ISNULL((SELECT "
                                 "SUM(D.INCOME_MONEY + D.INCOME_TAX + ISNULL(D.CLAIM_MONEY, 0) + ISNULL(D.CLAIM_TAX, 0)) FROM MK_INCOME_WS D "
                                 "WHERE D.YYYYMM = A.YYYYMM AND D.COM_CODE = A.COM_CODE AND D.PO_NO = A.PO_NO AND D.WS_SERL = A.WS_SERL "
                                 "AND D.STEP = A.STEP), 0) GROUP BY A.COM_CODE ORDER BY N DESC"));
    const QString customer = db.GData(0).trimmed();
    db.MClose();
    return customer;
}

void listReceivables(benchmark::State& state, db::DbSession& db, const QString& customer)
{
    const finance::DepositConditions c{true, finance::DepositKind::KnitFee, {}, customer,
                                       platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"))};
    for (auto _ : state) {
        QString error;
        const auto rows = finance::fnDepositListing(db, c, &error);
        if (!rows) state.SkipWithError(qPrintable(error));
        else state.counters["rows"] = double(rows->size());
    }
}

void BM_ReceivablesOfTheCustomerWithMostOutstanding(benchmark::State& state)
{
    db::DbSession& db = fnBenchVolumeSession("bench_finance", 30);
    listReceivables(state, db, customerWithMostOutstanding(db));
}
BENCHMARK(BM_ReceivablesOfTheCustomerWithMostOutstanding)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same on a server (KNT_BENCH_PG: an empty database), over that customer's rows of the tables
// the query reads, copied from the volume database.
void BM_ReceivablesOfTheCustomerWithMostOutstandingOnServer(benchmark::State& state)
{
    const char* uri = std::getenv("KNT_BENCH_PG");
    if (!uri) return state.SkipWithError("KNT_BENCH_PG is not set");
    db::DbSession& volume = fnBenchVolumeSession("bench_finance", 30);
    const QString customer = customerWithMostOutstanding(volume);
    std::string error;
    auto server = db::Connection::openServer(uri, {}, &error);
    if (!server) return state.SkipWithError(error.c_str());
    db::applySchema(*server);
    db::DbSession pg(server);
    const struct {
        const char *table, *where;
    } copied[] = {{"MK_MONTH_ASK", "COM_CODE = ?"}, {"MK_INCOME_WS", "COM_CODE = ?"}, {"MK_JSTYLE", "COM_CODE = ?"},
                  {"MK_WORKSHEET", "COM_CODE = ?"}, {"MK_WS_STYLE", "COM_CODE = ?"}, {"TSL15", "CODE = ?"},
                  {"MK_TEXTILE_GROUP", "1 = 1 OR ? = ''"}, {"MK_BUYER", "1 = 1 OR ? = ''"}};
    pg.BeginTrans();
    for (const auto& t : copied) {
        const QString table = QLatin1String(t.table);
        pg.ExecuteSql(QStringLiteral("DELETE FROM ") + table);
        volume.OpenResult(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, QLatin1String(t.where)), {customer.toStdString()});
        std::vector<std::pair<QString, std::vector<db::Value>>> inserts;
        QStringList names, marks;
        for (int k = 0; k < volume.FieldCount(); ++k) names << volume.FieldName(k), marks << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        for (; !volume.EOF(); volume.MoveNext()) {
            std::vector<db::Value> values;
            for (int k = 0; k < volume.FieldCount(); ++k) values.push_back(volume.Fields(k));
            inserts.emplace_back(sql, values);
        }
        volume.MClose();
        if (!inserts.empty() && pg.ExecuteEach(inserts) != -1) return state.SkipWithError(qPrintable(pg.ErrorText()));
    }
    pg.CommitTrans();
    listReceivables(state, pg, customer);
}
BENCHMARK(BM_ReceivablesOfTheCustomerWithMostOutstandingOnServer)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
