// The production requirement log at the mill's volume: KNTQ0107_6 for the last day of the year with
// every condition open and for the busiest customer, as the screen sends it, beside the same
// statements with the values written in (side_by_side.h: medians of alternating rounds, their
// ratio; target 1.5), and every customer on a day early in the year; and the screen's fill of 5,000 rows with their subtotal rows, joined cells
// and heights (target 2 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); without it on a few weeks of the same generators in a temporary file.
#include <QElapsedTimer>
#include <QStringList>

#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "db/result_set.h"
#include "queries/production/production_log.h"
#include "queries/production/production_log_fill.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace production_log_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_production_log", 30); }

// The last production day of the database and its busiest customer (most open allocations).
struct LogCase {
    QString day, customer;
    QString earlyDay; // a fortnight after the year's first production day
};
const LogCase& logCase()
{
    static const LogCase c = [] {
        db::DbSession& db = volume();
        LogCase out;
        db.OpenResult(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE_MAIN"));
        out.day = db.GData(0);
        db.MClose();
        db.OpenResult(QStringLiteral("SELECT MIN(JOB_DATE) FROM MK_DAYMAKE_MAIN"));
        out.earlyDay = QDate::fromString(db.GData(0), QStringLiteral("yyyy/MM/dd")).addDays(14).toString(QStringLiteral("yyyy/MM/dd"));
        db.MClose();
        db.OpenResult(QStringLiteral("SELECT TOP 1 A.COM_CODE FROM MK_WS_STYLE_SUB A INNER JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO "
                                     "AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP WHERE R.ORDER_DATE <= '%1' "
                                     "GROUP BY A.COM_CODE ORDER BY COUNT(*) DESC, A.COM_CODE")
                          .arg(out.day));
        out.customer = db.GData(0);
        db.MClose();
        std::fprintf(stderr, "bench_production_log: day %s, customer %s, early day %s\n", qPrintable(out.day),
                     qPrintable(out.customer), qPrintable(out.earlyDay));
        return out;
    }();
    return c;
}

// 0 every customer on the last day, 1 the busiest one, 2 every customer on the early day.
QStringList values(int which)
{
    QStringList v(14);
    v[0] = which == 2 ? logCase().earlyDay : logCase().day;
    if (which == 1) v[1] = logCase().customer;
    v[7] = v[13] = QStringLiteral("0");
    return v;
}

QString exec(const QStringList& v)
{
    QString sql = QStringLiteral(" EXEC KNTQ0107_6 ");
    for (int i = 0; i < 14; ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + (i == 7 ? v[i] : QLatin1Char('\'') + QString(v[i]).replace('\'', "''") + '\'');
    return sql;
}

// The procedure's own steps with the values written in, its rows made by the same row rule.
SideRound byHand(db::DbSession& db, const QStringList& v)
{
    return fnSideSteps(db, queries::fnProductionLogQuery(v), [](const db::ResultSet& rs) { return queries::fnProductionLogRows(rs, false); });
}

// Argument: 0 every customer, 1 the busiest one, 2 every customer on a day early in the year (the
// same query with a year less behind it).
void BM_ProductionLogSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QStringList v = values(int(state.range(0)));
    fnSideBySide(state, [&] { return fnSideQuery(db, exec(v)); }, [&] { return byHand(db, v); });
}
BENCHMARK(BM_ProductionLogSideBySide)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The fill of 5,000 rows: 50 customers of 2 buyers, 5 styles of 2 worksheets, 5 combinations of
// one to three lots, with the subtotal rows, the joined cells and the heights.
void BM_ProductionLogFill(benchmark::State& state)
{
    std::vector<QStringList> records;
    records.reserve(5000);
    for (int i = 0; records.size() < 5000; ++i) {
        const int cust = i / 250, buyer = (i / 125) % 2, style = (i / 25) % 5, ws = (i / 5) % 2 + 1, combo = i % 5 + 1;
        for (int lot = 0; lot < 1 + i % 3 && records.size() < 5000; ++lot) {
            QStringList r = {QStringLiteral("%1").arg(cust, 4, 10, QChar('0')), QStringLiteral("CUSTOMER %1").arg(cust),
                             QStringLiteral("BUYER %1").arg(buyer), QStringLiteral("ST-%1-%2").arg(cust).arg(style),
                             QStringLiteral("SINGLE JERSEY 30/1 %1").arg(ws), "2031/04/01", QString::number(combo), "BLACK",
                             "100.00", QStringLiteral("L%1").arg(lot), "10.00", "30.00", "0.50", "40.00", "100N"};
            for (int f = 15; f <= 26; ++f) r << "2.8";
            r << "24" << "180 W" << QStringLiteral("memo for the floor %1").arg(i) << "0001" << QStringLiteral("P%1").arg(i / 10) << QString::number(ws);
            records.push_back(r);
        }
    }
    fpSpread ss, sum;
    ss.setMaxCols(queries::kLogCols);
    sum.setMaxCols(queries::kLogCols);
    sum.setMaxRows(1);
    int filled = 0;
    for (auto _ : state) {
        ss.setReDraw(false);
        queries::sbFillProductionLog(ss, sum, queries::fnProductionLogPlan(records));
        ss.setReDraw(true);
        filled = ss.MaxRows();
    }
    state.counters["rows"] = filled;
}
BENCHMARK(BM_ProductionLogFill)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace production_log_bench
