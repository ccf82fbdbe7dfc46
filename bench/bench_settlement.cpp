// A customer's month settled at the mill's volume: one customer's run (the fabric run and its dong
// billing, targets 1 s), every customer of a month (15 s) and the settlement checks of the year
// (30 s), and the settlement statement's style moves and its three listings for the busiest
// customer-month (0.5 s each). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without
// it on a few weeks of the same generators in a temporary file. The runs are rolled back, so the
// database stays as it was.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

#include "app/area_checks.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "settlement/area.h"
#include "data/settlement_period.h"
#include "settlement/runs/style_set.h"
#include "volume_session.h"

namespace {

// The volume database with its year settled (a database made before the settlement family was
// added is settled here once, untimed).
db::DbSession& volume()
{
    db::DbSession& db = fnBenchVolumeSession("bench_settlement", 30);
    static const bool settled = [&] {
        db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_MAGAM_HIS"));
        const bool any = db.GData(0).toInt() > 0;
        db.MClose();
        QString error;
        QElapsedTimer t;
        t.start();
        if (!any && !settlement::fnSettleYear(db, platform::Clock::today(), &error))
            std::fprintf(stderr, "bench_settlement: %s\n", qPrintable(error));
        else if (!any)
            std::fprintf(stderr, "bench_settlement: the year settled in %lld ms\n", t.elapsed());
        return true;
    }();
    (void)settled;
    return db;
}

// The month just ended: settled, still open.
QString lastMonth() { return platform::Clock::today().addMonths(-1).toString(QStringLiteral("yyyy/MM")); }

bool settle(db::DbSession& db, const QString& month, const QString& customer)
{
    const QString values = fnSqlStr(month) + QStringLiteral(", ") + fnSqlStr(customer);
    return db.ExecuteSql(QStringLiteral(" EXEC MAGAM_FAB_NEW  ") + values + QStringLiteral(", '', 'BENCH'"))
        && db.ExecuteSql(QStringLiteral(" EXEC MAGAM_TRAN_DONG ") + values + QStringLiteral(", 'BENCH'"));
}

// The customer with the most lot lines in the month.
void BM_SettleTheBusiestCustomerMonth(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString month = lastMonth();
    db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_CHULHA_LOT WHERE CHULHA_DATE LIKE ? GROUP BY COM_CODE ORDER BY N DESC, COM_CODE"),
                  {(month + QStringLiteral("%")).toStdString()});
    const QString customer = db.GData(0).trimmed();
    state.counters["lines"] = db.GData(1).toDouble();
    db.MClose();
    state.SetLabel(customer.toStdString());
    for (auto _ : state) {
        db.BeginTrans();
        if (!settle(db, month, customer)) state.SkipWithError(qPrintable(db.ErrorText()));
        state.PauseTiming();
        db.RollbackTrans();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettleTheBusiestCustomerMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SettleEveryCustomerOfAMonth(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString month = lastMonth();
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    QString error;
    const QStringList customers = settlement::fnMonthCustomers(db, month, first.addMonths(-1), first.addMonths(2).addDays(-1),
                                                               settlement::kRunSources, &error)
                                      .value_or(QStringList());
    state.counters["customers"] = customers.size();
    for (auto _ : state) {
        db.BeginTrans();
        for (const QString& customer : customers)
            if (!settle(db, month, customer)) state.SkipWithError(qPrintable(db.ErrorText()));
        state.PauseTiming();
        db.RollbackTrans();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettleEveryCustomerOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SettlementChecksOfTheYear(benchmark::State& state)
{
    db::DbSession& db = volume();
    for (auto _ : state) {
        std::vector<app::AreaFinding> found;
        QString error;
        if (app::fnRunAreaChecks(db, QStringLiteral("settlement"), &found, &error) == 2) state.SkipWithError(qPrintable(error));
        state.counters["findings"] = double(found.size());
    }
}
BENCHMARK(BM_SettlementChecksOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(1);

// The customer with the most billing rows in the month just ended, its period and the style of
// that customer with the most rows.
struct StatementCase {
    QString month, customer, po;
    QDate from, to;
};

const StatementCase& busiestStatement()
{
    static const StatementCase c = [] {
        db::DbSession& db = volume();
        StatementCase out;
        out.month = lastMonth();
        db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_MONTH_ASK WHERE YYYYMM = ? GROUP BY COM_CODE ORDER BY N DESC, COM_CODE"),
                      {out.month.toStdString()});
        out.customer = db.GData(0).trimmed();
        db.MClose();
        db.OpenResult(QStringLiteral("SELECT PO_NO, COUNT(*) AS N FROM MK_MONTH_YARN WHERE YYYYMM = ? AND COM_CODE = ? GROUP BY PO_NO "
                                     "ORDER BY N DESC, PO_NO"),
                      {out.month.toStdString(), out.customer.toStdString()});
        out.po = db.GData(0).trimmed();
        db.MClose();
        data::ClosingTerms terms;
        data::fnReadClosingTerms(db, out.customer, terms);
        const QDate first = QDate::fromString(out.month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
        const data::SettlementPeriod p = data::fnSettlementPeriod(first.year(), first.month(), terms);
        out.from = p.from;
        out.to = p.to;
        return out;
    }();
    return c;
}

// One move of the statement's navigation (First, Next, ... Last each read the month's style set).
void BM_StatementStyleMove(benchmark::State& state)
{
    const StatementCase& c = busiestStatement();
    state.SetLabel((c.customer + QLatin1Char(' ') + c.po).toStdString());
    db::DbSession& db = volume();
    for (auto _ : state) {
        QString error;
        const auto set = settlement::fnMonthStyleSet(db, c.month, c.customer, c.from, c.to, settlement::kNavigationSources, &error);
        if (!set) state.SkipWithError(qPrintable(error));
        else state.counters["styles"] = double(set->size());
    }
}
BENCHMARK(BM_StatementStyleMove)->Unit(benchmark::kMillisecond)->Iterations(5);

// The statement's style lookups read the wider set.
void BM_StatementLookupSet(benchmark::State& state)
{
    const StatementCase& c = busiestStatement();
    state.SetLabel((c.customer + QLatin1Char(' ') + c.po).toStdString());
    db::DbSession& db = volume();
    for (auto _ : state) {
        QString error;
        const auto set = settlement::fnMonthStyleSet(db, c.month, c.customer, c.from, c.to, settlement::kLookupSources, &error);
        if (!set) state.SkipWithError(qPrintable(error));
        else state.counters["styles"] = double(set->size());
    }
}
BENCHMARK(BM_StatementLookupSet)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each grid's listing as the screen opens it.
void BM_StatementListing(benchmark::State& state)
{
    const StatementCase& c = busiestStatement();
    state.SetLabel((c.customer + QLatin1Char(' ') + c.po).toStdString());
    db::DbSession& db = volume();
    const QString day = QStringLiteral("yyyy/MM/dd");
    const QString sql = QStringLiteral(" EXEC KNTQ0703_%1 %2, %3, \r\n %4, %5 ")
                            .arg(state.range(0))
                            .arg(fnSqlStr(c.from.toString(day)), fnSqlStr(c.to.toString(day)), fnSqlStr(c.customer), fnSqlStr(c.po));
    for (auto _ : state) {
        if (!db.OpenResult(sql)) state.SkipWithError(qPrintable(db.ErrorText()));
        state.counters["rows"] = db.RecordCount();
        db.MClose();
    }
}
BENCHMARK(BM_StatementListing)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
