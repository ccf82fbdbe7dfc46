// The fabric panel's two stock reports at the mill's volume: KNTQ08H_9_CHK_COM (the book fabric
// stock of every customer) and KNTQ08C4_10_1 (the rooms' stock of every customer) of the last day
// read, laid out and written as PDF on the buttons' defaults (target 5 s each); and each source,
// KNTQ0940_FABRIC_STOCK and KNTQ0940_ROOM_STOCK, beside plain SQL of the same rows over the fabric
// area's stock of the date (side_by_side.h; target 1.5x), at the middle of the year and on its
// last day (linear in the year). On the bench-volume database named by KNT_BENCH_VOLUME_DB.
// Last figures (docs/areas/reports.md has them all), cores 2-14 on loaded hours: with the server
// grouping the year's rolls by their texts' bytes and reading with 64 MB of sort and hash memory,
// the two reports to PDF went on PostgreSQL 8.26 -> 7.53 s (0.91) and 5.78 -> 3.99 s (0.69), on
// SQLite (the same statement) 6.77 -> 6.59 s and 3.14 -> 2.83 s; KNTQ08C4_10_1 within its 5 s on
// both, KNTQ08H_9_CHK_COM still over on both (of it Qt's PDF writing is 2 s). The sources stay
// 0.44-1.16 of by hand, mid-year below the last day. With the lot lines keeping whether they
// carried the mill's rolls and the rolls inspected again found by their index (load 9-13): SQLite
// 7.08 -> 5.51 s and 3.27 -> 2.39 s, PostgreSQL 9.16 -> 6.98 s and 5.53 -> 4.30 s.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>

#include "db/db_session.h"
#include "fabric/stock/fabric_stock.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace fabric_stock_reports_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_fabric_stock_reports", 40); }

const QString& lastDay() { return fnBenchVolumeLastDay(volume()); }

// The last day, or the same day `months` months before.
QString dayOf(int months)
{
    const QDate d = QDate::fromString(lastDay(), QStringLiteral("yyyy/MM/dd")).addMonths(-months);
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

// The named columns of a statement's rows, timed from the send to the last row.
SideRound picked(const QString& sql, const QStringList& columns, const std::vector<db::Value>& params = {})
{
    return fnSideQuery(volume(), sql, params, columns);
}

QString stockCall(const QString& day)
{
    return QStringLiteral("EXEC KNTQ0940_FABRIC_STOCK '%1', '3', '1', '', '', '', '', '1', '', '', '', '', '', '', '1', '', '', '', 'CHK', '2'").arg(day);
}

void BM_FabricStockSourceSideBySide(benchmark::State& state)
{
    const QString day = dayOf(int(state.range(0)));
    state.SetLabel(day.toStdString());
    const QStringList cols = {"COM_CODE", "PO_NO", "WS_SERL", "NAME_NO", "LOT_NO", "IPT_CODE", "SUB_COM", "FLOOR_ROLLS", "FLOOR_KG", "STOCK_ROLLS", "STOCK_KG"};
    // the same rows by hand: the stock of the date with any stock, main work (the style not "샘플")
    const QString byHand = QStringLiteral("SELECT R.* FROM (") + fabric::fnFabricRoomStockSql(volume().connection()->isServer())
        + QStringLiteral(") R LEFT JOIN MK_JSTYLE Z ON Z.COM_CODE = R.COM_CODE AND Z.PO_NO = R.PO_NO "
                         "WHERE (R.STOCK_ROLLS <> 0 OR R.STOCK_KG <> 0) AND (Z.STYLE_NO IS NULL OR Z.STYLE_NO <> N'샘플')");
    // by hand under the read settings the procedure takes for its statement
    fnSideBySide(state, [&] { return picked(stockCall(day), cols); },
                 [&] {
                     const fabric::RoomStockReadSettings settings(*volume().connection());
                     return picked(byHand, cols, fabric::fnFabricRoomStockParams(day));
                 },
                 false);
}
BENCHMARK(BM_FabricStockSourceSideBySide)->Arg(6)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_RoomStockSourceSideBySide(benchmark::State& state)
{
    const QString day = dayOf(int(state.range(0)));
    state.SetLabel(day.toStdString());
    const QString call =
        QStringLiteral("EXEC KNTQ0940_ROOM_STOCK '%1', '', '', '', '', '', '3', '1', '1', '1', '', '', '', '', '1', '1', '', '', ''").arg(day);
    // the same sums by hand: what lies in the rooms per customer
    const QString byHand = QStringLiteral("SELECT R.COM_CODE AS GRP_CODE, SUM(R.CHECK_ROLLS + R.RECEIVED_ROLLS) AS ROLLS, "
                                          "ROUND(SUM(R.CHECK_KG + R.RECEIVED_KG), 2) AS KG FROM (")
        + fabric::fnFabricRoomStockSql(volume().connection()->isServer())
        + QStringLiteral(") R WHERE R.CHECK_ROLLS + R.RECEIVED_ROLLS <> 0 OR ROUND(R.CHECK_KG + R.RECEIVED_KG, 2) <> 0 GROUP BY R.COM_CODE");
    const QStringList cols = {"GRP_CODE", "ROLLS", "KG"};
    fnSideBySide(state, [&] { return picked(call, cols); },
                 [&] {
                     const fabric::RoomStockReadSettings settings(*volume().connection());
                     return picked(byHand, cols, fabric::fnFabricRoomStockParams(day));
                 },
                 false);
}
BENCHMARK(BM_RoomStockSourceSideBySide)->Arg(6)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The buttons' defaults: every customer, all scopes, main work, per customer, the "영업팀" box off.
void BM_FabricStockPdf(benchmark::State& state)
{
    state.SetLabel(lastDay().toStdString());
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08H_9_CHK_COM"),
                       {lastDay(), "3", "1", "", "", "", "", "1", "", "", "", "", "", "", "1", "", "", ""});
}
BENCHMARK(BM_FabricStockPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same report's 673 pages once its rows are read: the layout and the PDF alone.
void BM_FabricStockPages(benchmark::State& state)
{
    state.SetLabel(lastDay().toStdString());
    fnBenchReportPagesAfterRead(state, volume(), QStringLiteral("KNTQ08H_9_CHK_COM"),
                                {lastDay(), "3", "1", "", "", "", "", "1", "", "", "", "", "", "", "1", "", "", ""});
}
BENCHMARK(BM_FabricStockPages)->Unit(benchmark::kMillisecond)->Iterations(3);

// Level 0: each position at the last value the level block leaves it.
void BM_RoomStockPdf(benchmark::State& state)
{
    state.SetLabel(lastDay().toStdString());
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_10_1"),
                       {lastDay(), "", "1", "", "", "", "3", "1", "1", "1", "", "", "", "", "1", "1", "", "", ""});
}
BENCHMARK(BM_RoomStockPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace fabric_stock_reports_bench
