// The sample billing query at the mill's volume: SMP_NO_ASK for the busiest customer over the
// twelve months of the bench-volume database named by KNT_BENCH_VOLUME_DB (without it a few weeks
// of the same generators in a temporary file); target under a second. The worst case is measured:
// inside a transaction that is rolled back afterwards, every lot line of that customer in the
// months is made a sample line, so every one of its invoices is listed and looked up.
// The billing status of the year (KNTQ0708_2's statement and its subtotal rows), all customers,
// in dong and in dollars, on the same database; target under a second. With KNT_BENCH_PG (an empty
// server database) the same over the volume's ledgers, customers, styles, worksheets and buyers
// copied there; target under two seconds. The screen itself (its query, subtotal rows and grid
// fill) is measured on both, in either currency.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "db/connection.h"
#include "db/schema.h"
#include "finance/billing/sample_billing_query.h"
#include "finance/status/KNTQ0708_2.h"
#include "finance/status/billing_status.h"
#include "platform/scripted_dialogs.h"
#include "platform/clock.h"
#include "volume_session.h"
#include "widgets_main.h"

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

// The query as the screen runs it: the statement, every record read, the subtotal rows formed.
void billingStatusYear(benchmark::State& state, db::DbSession& db)
{
    finance::BillingStatusConditions c;
    c.fromMonth = platform::Clock::today().addMonths(-11).toString(QStringLiteral("yyyy/MM"));
    c.toMonth = platform::Clock::today().toString(QStringLiteral("yyyy/MM"));
    c.usd = state.range(0) == 1;
    for (auto _ : state) {
        const finance::BillingStatusStatement s = finance::fnBillingStatusStatement(c);
        if (!db.OpenResult(s.sql, s.values)) {
            state.SkipWithError(qPrintable(db.ErrorText()));
            break;
        }
        std::vector<QStringList> records;
        for (; !db.EOF(); db.MoveNext()) {
            QStringList f;
            for (int k = 0; k < 11; ++k) f << db.GData(k);
            records.push_back(std::move(f));
        }
        db.MClose();
        const finance::BillingStatusResult r = finance::fnBillingStatusRows(records, c.usd ? 2 : 0);
        state.counters["records"] = double(records.size());
        state.counters["lines"] = double(r.rows.size());
    }
}

void BM_BillingStatusOfTheYear(benchmark::State& state) { billingStatusYear(state, fnBenchVolumeSession("bench_finance", 30)); }
BENCHMARK(BM_BillingStatusOfTheYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The tables the status reads, copied from the volume database into the server's (numbers as numbers).
db::DbSession* serverWithVolumeLedgers()
{
    static std::unique_ptr<db::DbSession> server = []() -> std::unique_ptr<db::DbSession> {
        const char* uri = std::getenv("KNT_BENCH_PG");
        if (!uri) return nullptr;
        std::string error;
        auto c = db::Connection::openServer(uri, {}, &error);
        if (!c) {
            std::fprintf(stderr, "bench_finance: %s\n", error.c_str());
            return nullptr;
        }
        db::applySchema(*c);
        auto to = std::make_unique<db::DbSession>(c);
        db::DbSession& from = fnBenchVolumeSession("bench_finance", 30);
        struct Table {
            const char* name;
            const char* columns;
            const char* numeric; // 'n' for a number column, in the order of `columns`
        };
        const Table tables[] = {
            {"TSL15", "CODE, SNAME, SELL_COM, TRANS_GUBUN, ORDER_POINT", "----n"},
            {"MK_JSTYLE", "COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, NOTE, IS_OVER, VAT_YN", "--------"},
            {"MK_WORKSHEET", "COM_CODE, PO_NO, WS_SERL, WS_NAME", "--n-"},
            {"MK_BUYER", "BUY_CODE, BUY_NAME", "--"},
            {"MK_DIVISION", "BUY_CODE, DIV_CODE, DIVISION", "---"},
            {"MK_MONTH_ASK", "YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX", "---nnnnn"},
            {"MK_MONTH_ASK_US", "YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX", "---nn-nnnn"},
        };
        to->BeginTrans();
        for (const Table& t : tables) {
            const int n = int(std::strlen(t.numeric));
            QStringList marks;
            for (int i = 0; i < n; ++i) marks << QStringLiteral("?");
            const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(t.name), QLatin1String(t.columns), marks.join(", "));
            to->ExecuteSql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t.name))); // a database a run before filled
            if (!from.OpenResult(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(t.columns), QLatin1String(t.name)))) {
                std::fprintf(stderr, "bench_finance: %s\n", qPrintable(from.ErrorText()));
                return nullptr;
            }
            for (; !from.EOF(); from.MoveNext()) {
                std::vector<db::Value> values;
                for (int i = 0; i < n; ++i) {
                    const QString v = from.GData(i);
                    if (t.numeric[i] == 'n')
                        values.push_back(v.isEmpty() ? db::Value() : db::Value(v.toDouble()));
                    else
                        values.push_back(db::Value(v.toStdString()));
                }
                if (!to->ExecuteSql(insert, values)) {
                    std::fprintf(stderr, "bench_finance: %s: %s\n", t.name, qPrintable(to->ErrorText()));
                    return nullptr;
                }
            }
            from.MClose();
        }
        to->CommitTrans();
        return to;
    }();
    return server.get();
}

void BM_BillingStatusOfTheYearOnTheServer(benchmark::State& state)
{
    db::DbSession* db = serverWithVolumeLedgers();
    if (!db) {
        state.SkipWithError("KNT_BENCH_PG is not set or the copy failed");
        return;
    }
    billingStatusYear(state, *db);
}
BENCHMARK(BM_BillingStatusOfTheYearOnTheServer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// KNTQ0708_2 as the clerk runs it over the year, on the shared connection to `database`.
void screenYear(benchmark::State& state, const QString& database)
{
    static std::map<QString, db::ConnectionHolder*> holders;
    db::ConnectionHolder*& holder = holders[database];
    if (!holder) {
        holder = new db::ConnectionHolder();
        holder->Database = database;
        if (!holder->Connect()) return state.SkipWithError(qPrintable(holder->ErrorText()));
    }
    gobjConnHolder = holder;
    gsUserCode = QStringLiteral("BENCH");
    sbMessages_Init({});
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    KNTQ0708_2 s;
    s.Form_Load();
    s.DATASK_YYMM->setText(platform::Clock::today().addMonths(-11).toString(QStringLiteral("yyyy/MM")));
    s.DATASK_YYMM2->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM")));
    if (state.range(0) == 1) s.OPTAMT[1]->setValue(true); // the switch queries once
    for (auto _ : state) s.Data_Query();
    if (s.mode != QStringLiteral("조회")) state.SkipWithError("the query listed nothing");
    state.counters["lines"] = double(s.SSNav.SS->MaxRows());
}

void BM_BillingStatusScreenOfTheYear(benchmark::State& state)
{
    fnBenchVolumeSession("bench_finance", 30);
    const QString path = qEnvironmentVariable("KNT_BENCH_VOLUME_DB");
    if (path.isEmpty()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    screenYear(state, path);
}
BENCHMARK(BM_BillingStatusScreenOfTheYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BillingStatusScreenOfTheYearOnTheServer(benchmark::State& state)
{
    if (!serverWithVolumeLedgers()) return state.SkipWithError("KNT_BENCH_PG is not set or the copy failed");
    screenYear(state, qEnvironmentVariable("KNT_BENCH_PG"));
}
BENCHMARK(BM_BillingStatusScreenOfTheYearOnTheServer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
