// A customer's month settled at the mill's volume: one customer's run (the fabric run and its dong
// billing, targets 1 s), every customer of a month (15 s) and the settlement checks of the year
// (30 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without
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
    db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_CHULHA_LOT WHERE CHULHA_DATE LIKE ? GROUP BY COM_CODE ORDER BY N DESC"),
                  {(month + QStringLiteral("%")).toStdString()});
    const QString customer = db.GData(0).trimmed();
    state.counters["lines"] = db.GData(1).toDouble();
    db.MClose();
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

} // namespace

BENCHMARK_MAIN();
