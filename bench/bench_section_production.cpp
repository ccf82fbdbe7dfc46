// The section and worker production and the production amounts on the bench-volume year, each to
// PDF (target 3 s): KNTQ0304_NEW_ALL and KNTQ0304_AMT_FT_ALL_03 of the last production day, and
// KNTQ0304_MAN_EMP_1 (the months of the year) of the year's busiest worker. Beside plain SQL of the
// same rows (side_by_side.h, target 1.5): the worker's months (KNTQ0930_WORK) and the sections'
// month by machine (KNTQ0930_PROD_AMOUNT's kilograms and rolls, like with like: the same rolls on
// their order lines, summed per machine), both read back whole; and the worker's months half a
// year before, for linear in the year. KNT_BENCH_VOLUME_DB names the database, else a few days of
// the generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>

#include "data/order_date.h"
#include "db/db_session.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_periods.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace section_production_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_section_production", 3); }

const BenchPeriods& periods()
{
    static const BenchPeriods p = fnBenchPeriods(volume(), QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE"));
    return p;
}

QString halfYearBefore()
{
    return QDate::fromString(periods().yearTo, QStringLiteral("yyyy/MM/dd")).addMonths(-6).toString(QStringLiteral("yyyy/MM/dd"));
}

// The worker with the most kilograms in the year up to the last day.
const QString& busiestWorker()
{
    static const QString w = [] {
        db::DbSession& db = volume();
        const QString day = periods().yearTo;
        QString out;
        if (db.OpenResult(QStringLiteral("SELECT MANAGER FROM MK_DAYMAKE WHERE JOB_DATE >= ? AND JOB_DATE <= ? AND ISNULL(MANAGER, '') <> '' "
                                         "GROUP BY MANAGER ORDER BY SUM(WEIGHT) DESC, MANAGER"),
                          {day.left(5).toStdString() + "01/01", day.toStdString()}))
            out = db.GData(0).trimmed();
        db.MClose();
        return out;
    }();
    return w;
}

// The rolls from `from` to `to` on their order lines, as plain SQL.
QString rollsOnLines(const QString& select, const QString& from, const QString& to, const QString& where, const QString& group,
                     const QString& joins = {})
{
    return QStringLiteral("SELECT ") + select + QStringLiteral(" FROM MK_DAYMAKE D INNER JOIN MK_DAY_ORDER O ON ")
        + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("D.JOB_DATE"))
        + QStringLiteral(" AND O.MACH_CODE = D.MACH_CODE AND O.ORD_SERL = D.ORD_SERL AND O.DAY_GUBUN = D.DAY_GUBUN "
                         "LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = D.MACH_CODE ")
        + joins + QStringLiteral("WHERE D.JOB_DATE >= '%1' AND D.JOB_DATE <= '%2' ").arg(from, to)
        + where + QStringLiteral(" GROUP BY ") + group + QStringLiteral(" ORDER BY ") + group;
}

void BM_SectionsOfTheLastDayToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0304_NEW_ALL"), {periods().yearTo, "", "", "", "", "", "", ""});
}
BENCHMARK(BM_SectionsOfTheLastDayToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AmountsOfTheLastDayToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0304_AMT_FT_ALL_03"), {periods().yearTo, "", "", "", "", "1"});
}
BENCHMARK(BM_AmountsOfTheLastDayToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BusiestWorkerMonthsToPdf(benchmark::State& state)
{
    state.SetLabel(busiestWorker().toStdString());
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0304_MAN_EMP_1"), {periods().yearTo, "", "", "", "", busiestWorker(), "1"});
}
BENCHMARK(BM_BusiestWorkerMonthsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The worker's months: the procedure's rows beside the same sums by hand.
void workerMonths(benchmark::State& state, const QString& day)
{
    db::DbSession& db = volume();
    const QString worker = busiestWorker();
    state.SetLabel(day.toStdString() + " " + worker.toStdString());
    const QString exec = QStringLiteral("EXEC KNTQ0930_WORK 'MAN', '%1', '', '', '', '', '', '', '', '%2', 'M'").arg(day, worker);
    // like with like: per month and order line the kilograms, the line's target and minutes, then
    // the month's lines, minutes, targets, kilograms, shortfall and defects
    const QString lines = rollsOnLines(
        QStringLiteral("SUBSTRING(D.JOB_DATE, 1, 7) AS P, SUM(ISNULL(D.WEIGHT, 0)) AS KG, SUM(ISNULL(D.BAD_KG, 0)) AS BAD, "
                       "MAX(ISNULL(O.ORDER_KG, 0)) AS TGT, MAX(ISNULL(O.WORK_TIME, 0)) AS MIN"),
        day.left(5) + QStringLiteral("01/01"), day, QStringLiteral("AND D.MANAGER = '%1'").arg(worker),
        QStringLiteral("SUBSTRING(D.JOB_DATE, 1, 7), O.ORDER_DATE, O.MACH_CODE, O.DAY_GUBUN, O.ORD_SERL"));
    const QString byHand = QStringLiteral("SELECT P, COUNT(*), SUM(MIN), SUM(TGT), SUM(KG), SUM(CASE WHEN TGT > KG THEN TGT - KG ELSE 0 END), "
                                          "SUM(BAD) FROM (")
        + lines + QStringLiteral(") L GROUP BY P ORDER BY P");
    fnSideBySide(
        state,
        [&] {
            SideRound r = fnSideQuery(db, exec);
            // the period, knitted and defect kg of each row
            QStringList rows;
            for (const QString& row : r.rows) {
                const QStringList f = row.split('|');
                if (f.size() > 14) rows << QStringList{f[8], f[9], f[10], f[11], f[12], f[13], f[14]}.join('|');
            }
            r.rows = rows;
            return r;
        },
        [&] { return fnSideQuery(db, byHand); }, false);
}

void BM_WorkerMonthsBesideByHand(benchmark::State& state) { workerMonths(state, periods().yearTo); }
BENCHMARK(BM_WorkerMonthsBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_WorkerMonthsHalfAYearBeforeSideBySide(benchmark::State& state) { workerMonths(state, halfYearBefore()); }
BENCHMARK(BM_WorkerMonthsHalfAYearBeforeSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The sections' month per machine: the amount procedure's month kilograms and rolls beside the
// same sums by hand.
void amounts(benchmark::State& state, const QString& day)
{
    db::DbSession& db = volume();
    state.SetLabel(day.toStdString());
    const QString exec = QStringLiteral("EXEC KNTQ0930_PROD_AMOUNT 'FT', '%1', '', '', '', '', '', '', '', '', '', ''").arg(day);
    // like with like: the lines' first-round prices joined and summed as well (dong prices only)
    const QString byHand = rollsOnLines(
        QStringLiteral("ISNULL(MC.FT_CODE, '') AS F, D.MACH_CODE AS M, SUM(ISNULL(D.WEIGHT, 0)), COUNT(*), "
                       "SUM(ISNULL(D.WEIGHT, 0) * ISNULL(P.VND_PRICE, 0))"),
        day.left(8) + QStringLiteral("01"), day, QString(), QStringLiteral("ISNULL(MC.FT_CODE, ''), D.MACH_CODE"),
        QStringLiteral("LEFT JOIN MK_WS_STYLE P ON P.PO_NO = O.PO_NO AND P.COM_CODE = O.COM_CODE AND P.WS_SERL = O.WS_SERL "
                       "AND ISNULL(O.SMP_NO, '') = '' AND P.STEP = (SELECT MIN(T.STEP) FROM MK_WS_STYLE T WHERE T.PO_NO = O.PO_NO "
                       "AND T.COM_CODE = O.COM_CODE AND T.WS_SERL = O.WS_SERL) "));
    fnSideBySide(
        state,
        [&] {
            SideRound r = fnSideQuery(db, exec);
            QStringList rows;
            for (const QString& row : r.rows) {
                const QStringList f = row.split('|');
                if (f.size() > 8) rows << QStringList{f[0], f[2], f[7], f[8]}.join('|');
            }
            r.rows = rows;
            return r;
        },
        [&] {
            SideRound r = fnSideQuery(db, byHand);
            for (QString& row : r.rows) row = row.section('|', 0, 3);
            return r;
        },
        false);
}

void BM_AmountsBesideByHand(benchmark::State& state) { amounts(state, periods().yearTo); }
BENCHMARK(BM_AmountsBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

} // namespace section_production_bench
