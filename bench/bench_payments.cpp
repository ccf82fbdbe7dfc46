// The subcontractor payments at the mill's volume, on the bench-volume database named by
// KNT_BENCH_VOLUME_DB (without it a few weeks of the same generators in a temporary file):
// KNTI0710, the payable lines of every subcontractor as of the volume's last day, and the payment
// status of the year (KNTQ0708_3's statement and its subtotal rows); target under a second each.
// With KNT_BENCH_PG (an empty server database) the same over the tables they read, copied there.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "finance/payments/payment_queries.h"
#include "finance/payments/payment_status.h"
#include "platform/clock.h"
#include "volume_session.h"
#include "widgets_main.h"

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

// The tables the two read, copied from the volume database into the server's.
db::DbSession* server(benchmark::State& state)
{
    static std::shared_ptr<db::Connection> connection;
    static std::unique_ptr<db::DbSession> pg;
    if (pg) return pg.get();
    const char* uri = std::getenv("KNT_BENCH_PG");
    if (!uri) return state.SkipWithError("KNT_BENCH_PG is not set"), nullptr;
    db::DbSession& volume = fnBenchVolumeSession("bench_payments", 30);
    std::string error;
    connection = db::Connection::openServer(uri, {}, &error);
    if (!connection) return state.SkipWithError(error.c_str()), nullptr;
    db::applySchema(*connection);
    pg = std::make_unique<db::DbSession>(connection);
    pg->BeginTrans();
    for (const char* t : {"MK_SUBCON_ASK", "MK_PAY_WS", "MK_JSTYLE", "MK_WORKSHEET", "MK_WS_STYLE", "TSL15", "MK_TEXTILE_GROUP", "MK_BUYER",
                          "MK_DIVISION", "MK_TRAN_ASK_AFT_SUBCON"}) {
        const QString table = QLatin1String(t);
        pg->ExecuteSql(QStringLiteral("DELETE FROM ") + table);
        volume.OpenResult(QStringLiteral("SELECT * FROM ") + table);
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
        if (!inserts.empty() && pg->ExecuteEach(inserts) != -1) return state.SkipWithError(qPrintable(pg->ErrorText())), nullptr;
    }
    pg->CommitTrans();
    return pg.get();
}

void BM_PayablesOfEverySubcontractorAtYearEnd(benchmark::State& state) { payables(state, fnBenchVolumeSession("bench_payments", 30)); }
BENCHMARK(BM_PayablesOfEverySubcontractorAtYearEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PaymentStatusOfTheYear(benchmark::State& state) { status(state, fnBenchVolumeSession("bench_payments", 30)); }
BENCHMARK(BM_PaymentStatusOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PayablesOfEverySubcontractorAtYearEndOnServer(benchmark::State& state)
{
    if (db::DbSession* pg = server(state)) payables(state, *pg);
}
BENCHMARK(BM_PayablesOfEverySubcontractorAtYearEndOnServer)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PaymentStatusOfTheYearOnServer(benchmark::State& state)
{
    if (db::DbSession* pg = server(state)) status(state, *pg);
}
BENCHMARK(BM_PaymentStatusOfTheYearOnServer)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
