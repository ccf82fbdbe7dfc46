// The production panel's style and yarn stock reports on the volume year: KNTQ08H_2_CHK_COM and
// KNTQ08C4_9_1 of every customer on the last roll day read, laid out and written as PDF (target 5 s
// each), KNTQ0303_MAKE of the busiest style over the whole period (target 2 s); and each source
// beside the plain statements of the same rows (target 1.5x): the yarn stock beside the day's book
// and the floor yarn run on their own, the floor yarn by level beside the floor statement, the
// style production beside the rolls joined to their lines by hand. KNT_BENCH_VOLUME_DB names the
// bench-volume database (knt-admin bench-volume); without it a few weeks of the same generators.
#include <QElapsedTimer>

#include "db/db_session.h"
#include "production/floor_stock/demo_floor_stock.h"
#include "production/floor_stock/floor_yarn.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"
#include "yarn/stock/stock_day.h"

namespace production_yarn_bench {

namespace {

// A volume made before the floor counts joined it gets them here once, as the generator counts.
db::DbSession& volume()
{
    static db::DbSession& db = [] () -> db::DbSession& {
        db::DbSession& s = fnBenchVolumeSession("bench_production_yarn", 40);
        const bool counted = s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_REAL_FAC")) && s.GData(0).toLongLong() > 0;
        s.MClose();
        QString error;
        if (!counted && !production::fnDemoFloorStock(s, QStringLiteral("BENCH"), &error)) std::fprintf(stderr, "floor counts: %s\n", qPrintable(error));
        return s;
    }();
    return db;
}

QString first(const QString& sql)
{
    db::DbSession& db = volume();
    QString out;
    if (db.OpenResult(sql) && !db.EOF()) out = db.GData(0);
    db.MClose();
    return out;
}

const QString& lastDay()
{
    static const QString day = first(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE_MAIN WHERE JOB_DATE LIKE '____/__/__'"));
    return day;
}

// The busiest style: customer and PO with the most kilograms knitted.
const QStringList& busiest()
{
    static const QStringList style = [] {
        db::DbSession& db = volume();
        QStringList out{QString(), QString()};
        if (db.OpenResult(QStringLiteral("SELECT O.COM_CODE, O.PO_NO FROM MK_DAYMAKE_MAIN M JOIN MK_DAY_ORDER O ON O.ORDER_DATE = M.JOB_DATE "
                                         "AND O.MACH_CODE = M.MACH_CODE AND O.ORD_SERL = M.ORD_SERL AND O.DAY_GUBUN = M.DAY_GUBUN "
                                         "WHERE O.PO_NO IS NOT NULL AND O.PO_NO <> '' GROUP BY O.COM_CODE, O.PO_NO ORDER BY SUM(M.WEIGHT) DESC"))
            && !db.EOF())
            out = {db.GData(0), db.GData(1)};
        db.MClose();
        return out;
    }();
    return style;
}

// The buttons' values as the panel opens.
QStringList stockValues()
{
    QStringList v(21);
    v[0] = lastDay();
    v[1] = QStringLiteral("3");
    v[2] = QStringLiteral("1");
    v[7] = QStringLiteral("1");
    v[17] = QStringLiteral("1");
    return v;
}
QStringList floorValues()
{
    QStringList v(18);
    v[0] = lastDay();
    v[2] = QStringLiteral("1");
    v[6] = QStringLiteral("3");
    v[7] = QStringLiteral("1");
    v[8] = QStringLiteral("1");
    v[9] = QStringLiteral("1");
    v[14] = QStringLiteral("1");
    return v;
}
QStringList styleValues() { return {QStringLiteral("2000/01/01"), lastDay(), busiest().value(0), busiest().value(1), "", "", ""}; }

void BM_YarnStockPdf(benchmark::State& state) { fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08H_2_CHK_COM"), stockValues()); }
BENCHMARK(BM_YarnStockPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_FloorYarnPdf(benchmark::State& state) { fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_9_1"), floorValues()); }
BENCHMARK(BM_FloorYarnPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_StyleMakePdf(benchmark::State& state) { fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0303_MAKE"), styleValues()); }
BENCHMARK(BM_StyleMakePdf)->Unit(benchmark::kMillisecond)->Iterations(3);

QString exec(const char* procedure, const QStringList& values, const QString& more = {})
{
    QStringList quoted;
    for (const QString& v : values) quoted << QStringLiteral("'") + v + QStringLiteral("'");
    return QStringLiteral("EXEC ") + QLatin1String(procedure) + QLatin1Char(' ') + quoted.join(QStringLiteral(", ")) + more;
}

// The rows and milliseconds of the statements in turn.
void timed(benchmark::State& state, const std::vector<std::pair<QString, std::vector<db::Value>>>& statements)
{
    db::DbSession& db = volume();
    std::vector<double> ms;
    std::size_t rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        rows = 0;
        for (const auto& [sql, params] : statements) {
            for (const db::ResultSet& rs : db.connection()->run(sql.toStdString(), params)) rows += rs.rowCount();
        }
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        state.SetIterationTime(ms.back() / 1000);
    }
    state.counters["median_ms"] = fnSideMedian(ms);
    state.counters["rows"] = double(rows);
}

// Argument 0 the procedure, 1 the book of the day and the floor statement on their own.
void BM_YarnStockSource(benchmark::State& state)
{
    if (state.range(0) == 0) return timed(state, {{exec("KNTQ0930_YARN_STOCK", stockValues(), QStringLiteral(", 'CHK', '2'")), {}}});
    const production::FloorYarnStatement floor = production::fnFloorYarnSql(lastDay().toStdString());
    timed(state, {{yarn::fnStockDaySql(volume(), lastDay()), {}}, {floor.sql, floor.params}});
}
BENCHMARK(BM_YarnStockSource)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Argument 0 the procedure at level 1, 1 the floor statement.
void BM_FloorYarnSource(benchmark::State& state)
{
    if (state.range(0) == 0) return timed(state, {{exec("KNTQ0930_FLOOR_YARN", floorValues()), {}}});
    const production::FloorYarnStatement floor = production::fnFloorYarnSql(lastDay().toStdString());
    timed(state, {{floor.sql, floor.params}});
}
BENCHMARK(BM_FloorYarnSource)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Argument 0 the procedure over the whole period, 1 by hand the rolls and their inspections joined to
// their lines beside the knitters' receipts of the style; the
// days of the year (argument 2: the last 90 days only) tell whether it grows with the period.
void BM_StyleMakeSource(benchmark::State& state)
{
    const QString from = state.range(1) ? QDate::fromString(lastDay(), QStringLiteral("yyyy/MM/dd")).addDays(-90).toString(QStringLiteral("yyyy/MM/dd"))
                                        : QStringLiteral("2000/01/01");
    QStringList v = styleValues();
    v[0] = from;
    if (state.range(0) == 0) return timed(state, {{exec("KNTQ0930_STYLE_MAKE", v, QStringLiteral(", ''")), {}}});
    // like with like: the mill's rolls and their inspections by their lines, the knitters' receipts
    const QString line = QStringLiteral(" JOIN MK_DAY_ORDER O ON O.ORDER_DATE = %1.JOB_DATE AND O.MACH_CODE = %1.MACH_CODE "
                                        "AND O.ORD_SERL = %1.ORD_SERL AND O.DAY_GUBUN = %1.DAY_GUBUN WHERE O.COM_CODE = ? AND O.PO_NO = ? "
                                        "AND %1.JOB_DATE >= ? AND %1.JOB_DATE <= ?");
    const std::vector<db::Value> style{busiest().value(0).toStdString(), busiest().value(1).toStdString(), from.toStdString(),
                                       lastDay().toStdString()};
    std::vector<db::Value> params;
    for (int i = 0; i < 3; ++i) params.insert(params.end(), style.begin(), style.end());
    timed(state, {{QStringLiteral("SELECT U.PO_NO, J.STYLE_NO, U.WS_SERL, U.NAME_NO, U.JOB_DATE, SUM(U.ROLLS), SUM(U.KG), SUM(U.BAD), "
                                  "CASE WHEN SUM(U.KG) = 0 THEN NULL ELSE SUM(U.BAD) * 100 / SUM(U.KG) END FROM ("
                                  "SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, M.JOB_DATE, M.ROLL_CNT AS ROLLS, M.WEIGHT AS KG, "
                                  "M.BAD_KG AS BAD FROM MK_DAYMAKE_MAIN M")
                       + line.arg(QStringLiteral("M"))
                       + QStringLiteral(" UNION ALL SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, K.JOB_DATE, 0, 0, ISNULL(K.BAD_TOT, 0) "
                                        "FROM MK_CHECK K")
                       + line.arg(QStringLiteral("K"))
                       + QStringLiteral(" UNION ALL SELECT P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO, P.IPHA_DATE, P.TOT_ROLLS, P.TOT_KG, 0 "
                                        "FROM MK_PROD_IPHA P WHERE P.COM_CODE = ? AND P.PO_NO = ? AND P.IPHA_DATE >= ? AND P.IPHA_DATE <= ?) U "
                                        "LEFT JOIN MK_JSTYLE J ON J.COM_CODE = U.COM_CODE AND J.PO_NO = U.PO_NO "
                                        "GROUP BY U.PO_NO, J.STYLE_NO, U.WS_SERL, U.NAME_NO, U.JOB_DATE ORDER BY U.PO_NO, U.WS_SERL, U.NAME_NO, U.JOB_DATE"),
                   params}});
}
BENCHMARK(BM_StyleMakeSource)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace production_yarn_bench
