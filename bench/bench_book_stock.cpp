// The receipts-and-disbursements panel's day stock by place at the mill's volume: its source
// KNTQ0950_BOOK_STOCK for every customer on the year's last day, a line per style, yarn and place,
// beside plain SQL of the same rows (side_by_side.h; target 3 s and 1.5x): the areas' statements of
// the warehouse's book stock of a day, the floor yarn of a date and the rooms' fabric (its yarn by
// the shares) summed per place in one SELECT; and KNTQ08H_8_JAEGO_6 of every customer that day read,
// laid out and written as PDF (target 5 s). On the bench-volume database named by
// KNT_BENCH_VOLUME_DB.
#include <benchmark/benchmark.h>

#include <QSet>
#include <cmath>

#include "db/db_session.h"
#include "fabric/stock/fabric_stock.h"
#include "production/floor_stock/floor_yarn.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"
#include "yarn/stock/stock_day.h"

namespace book_stock_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_book_stock", 40); }

// the year's last day of production
const QString& lastDay() { return fnBenchVolumeLastDay(volume()); }

const QStringList kColumns{"COM_CODE", "PO_NO", "YARN_CODE", "PLACE_KIND", "PLACE_CODE", "WH_KG", "FLOOR_KG", "FAB_KG", "ROOM_KG"};

void BM_BookStockSourceSideBySide(benchmark::State& state)
{
    const QString day = lastDay();
    state.SetLabel(day.toStdString());
    db::DbSession& db = volume();
    const QString call = QStringLiteral("EXEC KNTQ0950_BOOK_STOCK '") + day + QStringLiteral("'") + QStringLiteral(", ''").repeated(16) +
                         QStringLiteral(", 'S', '', ''");
    const production::FloorYarnStatement floor = production::fnFloorYarnSql(day.toStdString());
    const QString byHand =
        QStringLiteral("SELECT B.COM_CODE, B.PO_NO, B.YARN_CODE, B.PLACE_KIND, B.PLACE_CODE, "
                       "ROUND(SUM(CASE WHEN B.PLACE_KIND = '1' THEN B.YARN_KG ELSE 0 END), 2) AS WH_KG, "
                       "ROUND(SUM(CASE WHEN B.PLACE_KIND = '2' THEN B.YARN_KG ELSE 0 END), 2) AS FLOOR_KG, ROUND(SUM(B.FAB_KG), 2) AS FAB_KG, "
                       "ROUND(SUM(CASE WHEN B.PLACE_KIND = '3' THEN B.YARN_KG ELSE 0 END), 2) AS ROOM_KG FROM ("
                       "SELECT '1' AS PLACE_KIND, W.CG_CODE AS PLACE_CODE, W.COM_CODE, W.PO_NO, W.YARN_CODE, W.YARN_KG, 0 AS FAB_KG FROM (")
        + yarn::fnStockDaySql(db, day) + QStringLiteral(") W UNION ALL SELECT '2', G.FT_CODE, G.COM_CODE, G.PO_NO, G.YARN_CODE, G.STOCK_KG, 0 FROM (")
        + floor.sql
        + QStringLiteral(") G UNION ALL SELECT '3', ISNULL(R.IPT_CODE, ''), R.COM_CODE, R.PO_NO, P.YARN_CODE, R.STOCK_KG * P.YARN_CODE_RATE / 100, 0 "
                         "FROM (") + fabric::fnFabricRoomStockSql()
        + QStringLiteral(") R INNER JOIN MK_WS_PATTERN_SUB P ON P.COM_CODE = R.COM_CODE AND P.PO_NO = R.PO_NO AND P.WS_SERL = R.WS_SERL "
                         "AND P.NAME_NO = R.NAME_NO UNION ALL SELECT '3', ISNULL(R.IPT_CODE, ''), R.COM_CODE, R.PO_NO, '', 0, R.STOCK_KG FROM (")
        + fabric::fnFabricRoomStockSql()
        + QStringLiteral(") R) B INNER JOIN MK_JSTYLE Z ON Z.COM_CODE = B.COM_CODE AND Z.PO_NO = B.PO_NO "
                         "GROUP BY B.COM_CODE, B.PO_NO, B.YARN_CODE, B.PLACE_KIND, B.PLACE_CODE HAVING SUM(B.YARN_KG) <> 0 OR SUM(B.FAB_KG) <> 0");
    std::vector<db::Value> params = floor.params;
    const std::vector<db::Value> rooms = fabric::fnFabricRoomStockParams(day);
    for (int twice = 0; twice < 2; ++twice) params.insert(params.end(), rooms.begin(), rooms.end());
    // the sections' codes: a floor line of another code is a knitter's
    QSet<QString> sections;
    if (db.OpenResult(QStringLiteral("SELECT FT_CODE FROM MK_FACTORY")))
        for (; !db.EOF(); db.MoveNext()) sections.insert(db.GData(0).trimmed());
    db.MClose();
    const auto program = [&] {
        SideRound r = fnSideQuery(db, call, {}, kColumns);
        r.rows.removeIf([&](const QString& row) {
            const QStringList f = row.split(QLatin1Char('|'));
            return f.value(3) == QLatin1String("2") && !sections.contains(f.value(4));
        });
        return r;
    };
    // by hand the lines whose floating point sums are left a trace from zero (a room's yarn in and
    // out again) stand too; the program's exact sums leave them out, as lines of zeros
    const auto hand = [&] {
        SideRound r = fnSideQuery(db, byHand, params, kColumns);
        r.rows.removeIf([](const QString& row) {
            const QStringList f = row.split(QLatin1Char('|'));
            for (qsizetype k = 5; k < f.size(); ++k)
                if (f[k].toDouble() != 0) return false;
            return true;
        });
        return r;
    };
    // The kilograms of each line within a hundredth: the program rounds its exact sums once, a
    // server its own sums of divisions, and the two may part at a half hundredth. The rounds then
    // compare the lines' keys.
    {
        SideRound a = program(), b = hand();
        a.rows.sort();
        b.rows.sort();
        double most = a.rows.size() == b.rows.size() ? 0 : 1e9;
        QString first; // the first line the two part on, for the message
        for (qsizetype i = 0; i < std::min(a.rows.size(), b.rows.size()); ++i) {
            const QStringList x = a.rows[i].split(QLatin1Char('|')), y = b.rows[i].split(QLatin1Char('|'));
            double apart = x.mid(0, 5) != y.mid(0, 5) ? 1e9 : 0;
            for (int k = 5; k < x.size(); ++k) apart = std::max(apart, std::abs(x[k].toDouble() - y.value(k).toDouble()));
            if (apart > 0.0101 && first.isEmpty()) first = a.rows[i] + QStringLiteral(" / by hand ") + b.rows[i];
            most = std::max(most, apart);
        }
        state.counters["most_kg_apart"] = most;
        if (most > 0.0101) {
            const std::string why = "the two ways give different kilograms (" + QString::number(a.rows.size()).toStdString() + " and " +
                                    QString::number(b.rows.size()).toStdString() + " lines; first apart: " + first.toStdString() + ")";
            state.SkipWithError(why.c_str());
            return;
        }
    }
    const auto keys = [](SideRound r) {
        for (QString& row : r.rows) row = row.section(QLatin1Char('|'), 0, 4);
        return r;
    };
    fnSideBySide(state, [&] { return keys(program()); }, [&] { return keys(hand()); }, false);
}
BENCHMARK(BM_BookStockSourceSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The button's style detail of every customer, the book stock of the year's last day.
void BM_BookStockPdf(benchmark::State& state)
{
    state.SetLabel(lastDay().toStdString());
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08H_8_JAEGO_6"),
                       {lastDay(), "1", "", "", "1", "", "3", "1", "", "", "", "6", "", "", ""});
}
BENCHMARK(BM_BookStockPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace book_stock_bench
