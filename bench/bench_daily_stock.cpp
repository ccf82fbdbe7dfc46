// The daily yarn stock as the materials report panel prints it: KNTQ08H_8_CHK_COM for every
// customer on the last day of yarn receipts, read, laid out and written as PDF (target 5 s); and
// its source KNTQ0920_STOCK beside the stock of that date (fnStockAsOfSql) grouped by the same
// nine keys (target 1.5x): the same stock, the source adding the counts, the style chain and the
// yarn. On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume);
// without it on a few weeks of the same generators.
#include <QTemporaryDir>

#include "db/db_session.h"
#include "report/report.h"
#include "report/report_renderer.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "volume_statement.h"
#include "widgets_main.h"
#include "yarn/stock/stock_as_of.h"

namespace daily_stock_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_daily_stock", 40); }

const QString& lastDay()
{
    static const QString day =
        fnBenchLastDay(volume(), QStringLiteral("SELECT MAX(IPGO_DATE) FROM MK_IPGO_LOG WHERE IPGO_DATE LIKE '____/__/__'"));
    return day;
}

// The panel's defaults: the day, scope "3", main work, per customer, team level "1", level "0".
QStringList values()
{
    QStringList v(23);
    v[0] = lastDay();
    v[1] = QStringLiteral("3");
    v[2] = QStringLiteral("1");
    v[7] = QStringLiteral("1");
    v[16] = QStringLiteral("1");
    v[20] = QStringLiteral("0");
    return v;
}

void BM_DailyStockPdf(benchmark::State& state) { fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08H_8_CHK_COM"), values()); }
BENCHMARK(BM_DailyStockPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Argument 0 the source, 1 the stock of the date grouped by the same keys.
void BM_DailyStockSource(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString sql = state.range(0) == 0
        ? fnBenchExec(QStringLiteral("KNTQ0920_STOCK"), values() << QStringLiteral("2"))
        : QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, IPGO_COM, BRAND, CG_CODE, BL_CODE, COUNT(*), SUM(YARN_KG) FROM (")
            + yarn::fnStockAsOfSql(db, lastDay())
            + QStringLiteral(") S GROUP BY COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, IPGO_COM, BRAND, CG_CODE, BL_CODE");
    fnBenchStatement(state, db, sql);
}
BENCHMARK(BM_DailyStockSource)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace daily_stock_bench
