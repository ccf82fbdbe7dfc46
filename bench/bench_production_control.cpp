// The daily production control of every customer (KNTQ0930_CONTROL at level 0, a line per
// customer, every scope, work kind and progress) on the bench-volume year's last production day
// and half a year before, each beside the same rows by hand (side_by_side.h, target 1.5: the
// order balance's work tables and the sample lines' production written out, summed per
// combination, its remaining and what is left to ship never below 0, then per customer), and
// the report KNTQ08C4_21_COM_1 of the last day to PDF (target 5 s). KNT_BENCH_VOLUME_DB names the
// database, else a few days of the generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>

#include "db/db_session.h"
#include "report_to_pdf.h"
#include "reports/production/control/production_control.h"
#include "side_by_side.h"
#include "volume_periods.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace production_control_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_production_control", 3); }

const BenchPeriods& periods()
{
    static const BenchPeriods p = fnBenchPeriods(volume(), QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE_MAIN"));
    return p;
}

QString halfYearBefore()
{
    return QDate::fromString(periods().yearTo, QStringLiteral("yyyy/MM/dd")).addMonths(-6).toString(QStringLiteral("yyyy/MM/dd"));
}

QStringList positions(const QString& day)
{
    return {day, "", "", "", "", "", "0", "", "", "1", "1", "", "", "", "1", "1", "", "", "", "", "", ""};
}

QString call(const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values) quoted << QLatin1Char('\'') + v + QLatin1Char('\'');
    return QStringLiteral("EXEC KNTQ0930_CONTROL ") + quoted.join(QStringLiteral(", "));
}

// The procedure's statements with one hand-written SELECT in place of its C++ summing.
queries::RequirementLogQuery byHand(const QStringList& values)
{
    const reports::ProductionControlSql sql = reports::fnProductionControlSql(values);
    queries::RequirementLogQuery q = sql.combos;
    q.params.insert(q.params.end(), sql.samplesParams.begin(), sql.samplesParams.end());
    q.sql = QStringLiteral(
                "SELECT '' AS TEAM_NAME, '' AS GRP_KEY, '' AS GRP_NAME, COM_CODE, SNAME, '' AS DEPT_CODE, '' AS DEPT_NAME, '' AS PART_CODE, "
                "'' AS PART_NAME, '' AS UNIT_TEAM, '' AS UNIT_TEAM_NAME, '' AS PO_NO, '' AS STYLE_NO, 0 AS WS_SERL, '' AS WS_NAME, 0 AS NAME_NO, "
                "SUM(O) AS ORDER_KG, SUM(D) AS DAY_KG, SUM(M) AS MADE_KG, SUM(CASE WHEN O > M THEN O - M ELSE 0 END) AS REMAIN_KG, "
                "SUM(S) AS SHIP_KG, CASE WHEN SUM(O) > 0 THEN ROUND(SUM(M) * 100.0 / SUM(O), 1) ELSE 0 END AS RATE, '' AS NO_PRICE, "
                "SUM(O) AS ORDER_QTY, SUM(M) AS MADE_QTY, SUM(DS) AS DAY_SHIP_KG, SUM(CASE WHEN O > S THEN O - S ELSE 0 END) AS SHIP_REMAIN_KG "
                "FROM (SELECT COM_CODE, SNAME, PO_NO, WS_SERL, NAME_NO, SUM(ORDER_KG) AS O, SUM(SHIP_KG) AS S, SUM(MADE_KG) AS M, "
                "SUM(DAY_MADE_KG) AS D, SUM(DAY_SHIP_KG) AS DS FROM (")
        + sql.combos.sql + QStringLiteral(" UNION ALL ") + sql.samples
        + QStringLiteral(") R GROUP BY COM_CODE, SNAME, PO_NO, WS_SERL, NAME_NO) C GROUP BY COM_CODE, SNAME ORDER BY COM_CODE");
    return q;
}

void sideBySide(benchmark::State& state, const QString& day)
{
    db::DbSession& db = volume();
    const queries::RequirementLogQuery q = byHand(positions(day));
    fnSideBySide(state, [&] { return fnSideQuery(db, call(positions(day))); }, [&] { return fnSideSteps(db, q, fnSideAsRead); });
}

void BM_ControlOfTheLastDayBesideByHand(benchmark::State& state) { sideBySide(state, periods().yearTo); }
BENCHMARK(BM_ControlOfTheLastDayBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ControlHalfAYearBeforeBesideByHand(benchmark::State& state) { sideBySide(state, halfYearBefore()); }
BENCHMARK(BM_ControlHalfAYearBeforeBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_EveryCustomerToPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_21_COM_1"), positions(periods().yearTo));
}
BENCHMARK(BM_EveryCustomerToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

} // namespace production_control_bench
