// The production figures over a whole year beside plain SQL of the same rows (side_by_side.h,
// target 1.5): KNTQ0930_WORK period "Y" of the last production day (from the 1st of January),
// per section and worker ("MAN") and per section, machine and shift ("FT", with the machines'
// order lines of the year that knitted nothing); argument 1 after printing the month five times.
// The rounds run the same statement again on one connection, as a user printing the report again
// does, so a plan the server settles on after a few runs is what they measure. KNT_BENCH_VOLUME_DB names the database, else a few days of the
// generators in a temporary file.
#include <benchmark/benchmark.h>

#include "data/order_date.h"
#include "db/db_session.h"
#include "side_by_side.h"
#include "volume_periods.h"
#include "volume_session.h"
#include "volume_statement.h"
#include "widgets_main.h"

namespace production_year_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_production_year", 3); }

const BenchPeriods& periods()
{
    static const BenchPeriods p = fnBenchPeriods(volume(), QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE"));
    return p;
}

// Per `unit` (its columns named, then grouped by `group`) and order line the rolls from `from` to
// `to` on it: the kilograms and defects knitted, the line's target and minutes; `where` narrows
// the rolls D.
QString knittedLines(const QString& unit, const QString& group, const QString& from, const QString& to, const QString& where = {})
{
    return QStringLiteral("SELECT ") + unit
        + QStringLiteral(", O.ORDER_DATE AS OD, O.MACH_CODE AS OM, O.DAY_GUBUN AS OS, O.ORD_SERL AS OL, MAX(ISNULL(O.ORDER_KG, 0)) AS TGT, "
                         "MAX(ISNULL(O.WORK_TIME, 0)) AS MIN, SUM(ISNULL(D.WEIGHT, 0)) AS KG, SUM(ISNULL(D.BAD_KG, 0)) AS BAD "
                         "FROM MK_DAYMAKE D INNER JOIN MK_DAY_ORDER O ON ")
        + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("D.JOB_DATE"))
        + QStringLiteral(" AND O.MACH_CODE = D.MACH_CODE AND O.ORD_SERL = D.ORD_SERL AND O.DAY_GUBUN = D.DAY_GUBUN "
                         "LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = D.MACH_CODE WHERE D.JOB_DATE >= '%1' AND D.JOB_DATE <= '%2' ")
              .arg(from, to)
        + where + QStringLiteral(" GROUP BY ") + group + QStringLiteral(", O.ORDER_DATE, O.MACH_CODE, O.DAY_GUBUN, O.ORD_SERL");
}

// A row's figures from its lines L: lines, minutes, targets, knitted, short (per line, never
// below 0) and defect kilograms.
const QString kRowFigures = QStringLiteral(
    "COUNT(*), SUM(MIN), SUM(TGT), SUM(KG), SUM(CASE WHEN TGT > KG THEN TGT - KG ELSE 0 END), SUM(BAD)");

// The procedure's rows beside `byHand`, compared on the columns `keys` and the figures. With
// `afterMonths` the month up to the day is printed five times first (the same statement with
// other values), as a user who looks at the month before the year does.
void yearBesideByHand(benchmark::State& state, const QString& grouping, const QList<int>& keys, const QString& byHand, bool afterMonths)
{
    db::DbSession& db = volume();
    const QString day = periods().yearTo;
    state.SetLabel(day.toStdString() + " " + grouping.toStdString() + (afterMonths ? " after five months" : ""));
    const auto exec = [&](const char* period) {
        return fnBenchExec(QStringLiteral("KNTQ0930_WORK"), {grouping, day, {}, {}, {}, {}, {}, {}, {}, {}, QString::fromLatin1(period)});
    };
    if (afterMonths)
        for (int i = 0; i < 5; ++i) fnSideQuery(db, exec("M"));
    fnSideBySide(
        state,
        [&] {
            SideRound r = fnSideQuery(db, exec("Y"));
            QStringList rows;
            for (const QString& row : r.rows) {
                const QStringList f = row.split('|');
                QStringList kept;
                for (const int k : keys) kept << f.value(k);
                for (int c = 9; c <= 14; ++c) kept << f.value(c);
                rows << kept.join('|');
            }
            r.rows = rows;
            return r;
        },
        [&] { return fnSideQuery(db, byHand); }, false);
}

// Per section and worker: the lines of the worker's rolls.
void BM_WorkersYearBesideByHand(benchmark::State& state)
{
    const QString day = periods().yearTo, from = day.left(5) + QStringLiteral("01/01");
    const QString byHand = QStringLiteral("SELECT FT, W, ") + kRowFigures + QStringLiteral(" FROM (")
        + knittedLines(QStringLiteral("ISNULL(MC.FT_CODE, '') AS FT, D.MANAGER AS W"), QStringLiteral("ISNULL(MC.FT_CODE, ''), D.MANAGER"), from, day, QStringLiteral("AND ISNULL(D.MANAGER, '') <> ''"))
        + QStringLiteral(") L GROUP BY FT, W");
    yearBesideByHand(state, QStringLiteral("MAN"), {0, 4}, byHand, state.range(0) == 1);
}
BENCHMARK(BM_WorkersYearBesideByHand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Per section, machine and shift: the lines knitted and the machine's lines of the year that
// knitted nothing, each line once.
void BM_MachinesYearBesideByHand(benchmark::State& state)
{
    const QString day = periods().yearTo, from = day.left(5) + QStringLiteral("01/01");
    const QString lines =
        knittedLines(QStringLiteral("ISNULL(MC.FT_CODE, '') AS FT, D.MACH_CODE AS M, D.DAY_GUBUN AS S"),
                     QStringLiteral("ISNULL(MC.FT_CODE, ''), D.MACH_CODE, D.DAY_GUBUN"), from, day)
        + QStringLiteral(" UNION ALL SELECT ISNULL(MC.FT_CODE, ''), O.MACH_CODE, O.DAY_GUBUN, O.ORDER_DATE, O.MACH_CODE, O.DAY_GUBUN, O.ORD_SERL, "
                         "ISNULL(O.ORDER_KG, 0), ISNULL(O.WORK_TIME, 0), 0, 0 FROM MK_DAY_ORDER O LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = O.MACH_CODE "
                         "WHERE O.ORDER_DATE >= '%1' AND O.ORDER_DATE <= '%2'")
              .arg(from, day);
    const QString byHand = QStringLiteral("SELECT FT, M, S, ") + kRowFigures
        + QStringLiteral(" FROM (SELECT FT, M, S, OD, OL, MAX(TGT) AS TGT, MAX(MIN) AS MIN, SUM(KG) AS KG, SUM(BAD) AS BAD FROM (") + lines
        + QStringLiteral(") X GROUP BY FT, M, S, OD, OL) L GROUP BY FT, M, S");
    yearBesideByHand(state, QStringLiteral("FT"), {0, 2, 6}, byHand, state.range(0) == 1);
}
BENCHMARK(BM_MachinesYearBesideByHand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

} // namespace production_year_bench
