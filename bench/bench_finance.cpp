// The sample billing query at the mill's volume: SMP_NO_ASK for the busiest customer over the
// twelve months of the bench-volume database named by KNT_BENCH_VOLUME_DB (without it a few weeks
// of the same generators in a temporary file); target under a second. The worst case is measured:
// inside a transaction that is rolled back afterwards, every lot line of that customer in the
// months is made a sample line, so every one of its invoices is listed and looked up.
// The billing status of the year (KNTQ0708_2's statement and its subtotal rows), all customers,
// in dong and in dollars, on the same database; target under a second (under two on a server,
// where KNT_BENCH_VOLUME_DB is a PostgreSQL URI). The screen itself (its query, subtotal rows and
// grid fill) is measured too, in either currency.
#include <benchmark/benchmark.h>

#include <map>

#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/date_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "db/connection.h"
#include "db/db_session.h"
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

namespace finance_bench {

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

} // namespace

} // namespace finance_bench
