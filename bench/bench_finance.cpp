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
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "finance/billing/sample_billing_query.h"
#include "finance/deposits/deposit_queries.h"
#include "finance/status/KNTQ0708_2.h"
#include "finance/status/billing_status.h"
#include "finance/unbilled/unbilled_query.h"
#include "platform/scripted_dialogs.h"
#include "report/report.h"
#include "report/report_renderer.h"
#include <QTemporaryDir>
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

// The receivables report of every customer item by item (KNTQ08HB_3_MISU_6) as of the last day of
// the volume year: the receivables procedure, the layout of its pages and the PDF; target under
// five seconds.
void BM_ReceivablesReportOfAllCustomersToPdf(benchmark::State& state)
{
    db::DbSession& db = fnBenchVolumeSession("bench_finance", 30);
    QTemporaryDir dir;
    const QString date = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    for (auto _ : state) {
        try {
            auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ08HB_3_MISU_6.RPT"));
            const QStringList values = {date, "", "", "", "3", "1", "", "", "", "", "1", "6", "1", "", "", ""};
            int position = 0;
            for (const QString& v : values) r->addParameterValue(++position, v);
            r->refresh(db.connection());
            const report::ReportRenderer renderer(*r);
            renderer.writePdf(dir.filePath("misu6.pdf"));
            state.counters["pages"] = double(renderer.pageCount());
        } catch (const report::ReportError& e) {
            state.SkipWithError(qPrintable(e.message()));
        }
    }
}
BENCHMARK(BM_ReceivablesReportOfAllCustomersToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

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
// KNTI0722 for the customer with the most lot lines, at the last month-end before today (every
// shipment of the customer up to it is read, with its dong ledger and unbilled items); target
// under a second.
void BM_UnbilledQueryOfTheBusiestCustomer(benchmark::State& state)
{
    db::DbSession& db = fnBenchVolumeSession("bench_finance", 30);
    const QDate first = platform::Clock::today().addDays(1 - platform::Clock::today().day());
    const QString cutOff = first.addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
    const QString from = cutOff.left(8) + QStringLiteral("01");
    db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_CHULHA_LOT WHERE CHULHA_DATE <= ? GROUP BY COM_CODE ORDER BY N DESC"),
                  {cutOff.toStdString()});
    const QString customer = db.GData(0).trimmed();
    state.counters["lot_lines"] = db.GData(1).toDouble();
    db.MClose();
    for (auto _ : state) {
        QString error;
        const auto rows = finance::fnUnbilledListing(db, from, cutOff, customer, &error);
        if (!rows) state.SkipWithError(qPrintable(error));
        else state.counters["rounds"] = double(rows->size());
    }
}
BENCHMARK(BM_UnbilledQueryOfTheBusiestCustomer)->Unit(benchmark::kMillisecond)->Iterations(5);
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
