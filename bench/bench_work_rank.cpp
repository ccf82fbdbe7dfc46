// The workers' production ranking on the bench-volume year: the yearly build of the last
// production day (KNTQ0304_NEW_WORK_RANK kind "2", target 5 s) and of half a year before (linear
// in the year: about half), the monthly and daily builds; the build's kilograms beside the same
// sums by hand (side_by_side.h, target 1.5: the rolls of the period per worker and shift on their
// order lines, and for both shifts); and the ranking report KNTQ0304_NEW_RANK_1 of the yearly
// build to PDF (target 3 s). KNT_BENCH_VOLUME_DB names the database, else a few days of the
// generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>

#include "data/order_date.h"
#include "db/db_session.h"
#include "report_to_pdf.h"
#include "reports/production/rank/rank_request.h"
#include "side_by_side.h"
#include "volume_periods.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace work_rank_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_work_rank", 3); }

const BenchPeriods& periods()
{
    static const BenchPeriods p = fnBenchPeriods(volume(), QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE"));
    return p;
}

QString halfYearBefore()
{
    return QDate::fromString(periods().yearTo, QStringLiteral("yyyy/MM/dd")).addMonths(-6).toString(QStringLiteral("yyyy/MM/dd"));
}

QString build(const QString& day, int kind)
{
    reports::RankReportInput in;
    in.date = day;
    in.period = kind;
    return reports::fnWorkRankBuildSql(in, QStringLiteral("BENCH"));
}

void timedBuild(benchmark::State& state, const QString& day, int kind)
{
    db::DbSession& db = volume();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!db.OpenResult(build(day, kind))) {
            state.SkipWithError(qPrintable(db.ErrorText()));
            return;
        }
        db.MClose();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    if (db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_WORK_RANK WHERE RANK_DATE = ? AND PERIOD_KIND = ?"),
                      {day.toStdString(), std::to_string(kind)}))
        state.counters["rows"] = db.GData(0).toDouble();
    db.MClose();
}

void BM_YearlyBuildOfTheLastDay(benchmark::State& state) { timedBuild(state, periods().yearTo, 2); }
BENCHMARK(BM_YearlyBuildOfTheLastDay)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_YearlyBuildHalfAYearBefore(benchmark::State& state) { timedBuild(state, halfYearBefore(), 2); }
BENCHMARK(BM_YearlyBuildHalfAYearBefore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_MonthlyBuildOfTheLastDay(benchmark::State& state) { timedBuild(state, periods().yearTo, 1); }
BENCHMARK(BM_MonthlyBuildOfTheLastDay)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_DailyBuildOfTheLastDay(benchmark::State& state) { timedBuild(state, periods().yearTo, 0); }
BENCHMARK(BM_DailyBuildOfTheLastDay)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The build and its kilograms read back, beside the same sums by hand.
void BM_YearlyBuildBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = periods().yearTo, from = day.left(5) + QStringLiteral("01/01");
    const QString rolls = QStringLiteral(
                              "SELECT D.MANAGER, D.DAY_GUBUN, SUM(ISNULL(D.WEIGHT, 0)) AS KG, SUM(ISNULL(D.BAD_KG, 0)) AS BAD FROM MK_DAYMAKE D "
                              "INNER JOIN MK_DAY_ORDER O ON ")
        + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("D.JOB_DATE"))
        + QStringLiteral(" AND O.MACH_CODE = D.MACH_CODE AND O.ORD_SERL = D.ORD_SERL AND O.DAY_GUBUN = D.DAY_GUBUN "
                         "WHERE D.JOB_DATE >= '%1' AND D.JOB_DATE <= '%2' AND ISNULL(D.MANAGER, '') <> '' GROUP BY D.MANAGER, D.DAY_GUBUN")
              .arg(from, day);
    const QString byHand = QStringLiteral("SELECT S, M, KG, BAD FROM (SELECT DAY_GUBUN AS S, MANAGER AS M, KG, BAD FROM (") + rolls
        + QStringLiteral(") A UNION ALL SELECT '' AS S, MANAGER AS M, SUM(KG), SUM(BAD) FROM (") + rolls
        + QStringLiteral(") B GROUP BY MANAGER) U ORDER BY S, M");
    const QString back = QStringLiteral("SELECT DAY_GUBUN, EMP_CODE, MAKE_KG, BAD_KG FROM MK_WORK_RANK WHERE RANK_DATE = '%1' "
                                        "AND PERIOD_KIND = '2' ORDER BY DAY_GUBUN, EMP_CODE")
                             .arg(day);
    fnSideBySide(
        state,
        [&] {
            QElapsedTimer t;
            t.start();
            SideRound r;
            if (!db.OpenResult(build(day, 2))) {
                r.error = db.ErrorText();
                return r;
            }
            db.MClose();
            r = fnSideQuery(db, back);
            r.ms = double(t.nsecsElapsed()) / 1e6;
            return r;
        },
        [&] { return fnSideQuery(db, byHand); });
}
BENCHMARK(BM_YearlyBuildBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_YearlyRankingToPdf(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(build(periods().yearTo, 2));
    db.MClose();
    fnBenchReportToPdf(state, db, QStringLiteral("KNTQ0304_NEW_RANK_1"), {periods().yearTo, "2", "", "3", "1", "3", " BENCH"});
}
BENCHMARK(BM_YearlyRankingToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

} // namespace work_rank_bench
