// The yarn store at the mill's volume: a year of about 300 boxes received a working day (the
// demo's other areas, then the movement generator), in an SQLite file. Measures the stock of a
// past date and a 300-box receipt save (numbers, header, line and one in-log row per box, each
// kept in stock by the trigger), rolled back after each run so the year stays as it was; the
// receipt screen's yarn need of the style with the most receipts and the correction list of a
// month.
// KNT_BENCH_YARN_DB=FILE keeps the year in FILE and uses it again on the next run.
// The `BM_Demo...` ones run on the demo's year itself (demo_shell.h, on SQLite or on the test
// cluster, as the tests run): the lists and grids a clerk opens over it, each under a second,
// and the stock check of the year.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include "app/area.h"
#include "app/demo_data.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "demo_shell.h"
#include "platform/clock.h"
#include "widgets_main.h"
#include "yarn/box_numbers.h"
#include "yarn/conversions/cart_move_list.h"
#include "yarn/conversions/conv_lookups.h"
#include "yarn/conversions/conversion_list.h"
#include "yarn/demo.h"
#include "yarn/floor_returns/floor_return_correction.h"
#include "yarn/issues/issue_lists.h"
#include "yarn/issues/issue_need.h"
#include "yarn/receipts/receipt_modify.h"
#include "yarn/yarn.h"
#include "yarn/receipts/yarn_need.h"
#include "yarn/stock/stock_as_of.h"
#include "yarn/stock/stock_check.h"

namespace {

db::DbSession& store()
{
    static QTemporaryDir dir;
    static std::unique_ptr<db::DbSession> session = [] {
        installAreas();
        std::string error;
        const QString kept = qEnvironmentVariable("KNT_BENCH_YARN_DB");
        const bool made = !kept.isEmpty() && QFileInfo::exists(kept);
        auto c = db::Connection::open((kept.isEmpty() ? dir.filePath("yarn.db") : kept).toStdString(), &error, {}, {}, true);
        auto s = std::make_unique<db::DbSession>(c);
        if (made) return s;
        db::applySchema(*c);
        QString why;
        fnBaseRowsLoad(*s, &why);
        QStringList statements;
        for (const app::Area* area : app::fnAreas())
            if (area->demoData && QLatin1String(area->name) != QLatin1String("yarn")) statements << area->demoData();
        const QDate today = platform::Clock::today();
        statements << yarn::fnYarnMovementStatements({today.addYears(-1).addDays(1), today, 300, 7}) << fnDemoReceiptStatements();
        s->BeginTrans();
        for (const QString& sql : statements)
            if (!s->ExecuteSql(sql)) std::fprintf(stderr, "bench_yarn: %s\n", qPrintable(s->ErrorText()));
        s->CommitTrans();
        s->OpenResult(QStringLiteral("SELECT (SELECT COUNT(*) FROM MK_IPGO_LOG), (SELECT COUNT(*) FROM MK_CHULGO_LOG), "
                                     "(SELECT COUNT(*) FROM MK_BLOCKSTATUS)"));
        std::fprintf(stderr, "bench_yarn: %s in-log rows, %s out-log rows, %s boxes in stock\n", qPrintable(s->GData(0)),
                     qPrintable(s->GData(1)), qPrintable(s->GData(2)));
        s->MClose();
        return s;
    }();
    return *session;
}

// The stock of the day `days` back, read whole.
void BM_StockAsOf(benchmark::State& state)
{
    db::DbSession& s = store();
    const QString date = platform::Clock::today().addDays(-state.range(0)).toString(QStringLiteral("yyyy/MM/dd"));
    int boxes = 0;
    for (auto _ : state) {
        s.OpenResult(yarn::fnStockAsOfSql(s, date));
        boxes = s.RecordCount();
        s.MClose();
    }
    state.counters["boxes"] = boxes;
}

void BM_ReceiptSave300(benchmark::State& state)
{
    db::DbSession& s = store();
    const QString date = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    s.OpenResult(QStringLiteral("SELECT TOP 1 PO_NO, COM_CODE, WS_SERL, YARN_CODE FROM MK_YARN ORDER BY PO_NO DESC"));
    const QString po = s.GData(0), customer = s.GData(1), serial = s.GData(2), yarnCode = s.GData(3);
    s.MClose();
    for (auto _ : state) {
        s.BeginTrans();
        const yarn::Numbered ipha = yarn::fnNewIphaSerial(s, date);
        const yarn::Numbered prefix = yarn::fnNewBoxPrefix(s, date);
        const QString number = ipha.value + yarn::fnIphaSuffix(QString());
        s.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, INS_SCODE, INS_DATE) "
                                    "VALUES ('%1', '%2', '%3', '%4', 'BENCH', GETDATE())")
                         .arg(number, date, po, customer));
        s.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, "
                                    "YARN_KG, BOX_SUM) VALUES ('%1', '%2', '%3', %4, 'BENCH-1', '01', 'A-01', 6750, 300)")
                         .arg(number, date, yarnCode, serial));
        for (int n = 1; n <= 300; ++n)
            if (!s.ExecuteSql(QStringLiteral("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, "
                                             "COM_CODE, YARN_CODE, WS_SERL, JANSA_YN, SUNYUM, IPGO_COM, PASS_COM, LOT_NO, BOX_KG, "
                                             "IPGO_DATE, HS_YN, SMP_YN, LONG_YN, WORK_ID, INS_SCODE, INS_DATE) VALUES ('%1', '1', 1, "
                                             "'01', 'A-01', '%2', '%3', '%4', '%5', %6, 'N', 'N', '0001', '0001', 'BENCH-1', 22.5, "
                                             "'%7', 'N', 'R', 'N', 'BENCH', 'BENCH', GETDATE())")
                                  .arg(yarn::fnBoxBarcode(prefix.value, n), number, po, customer, yarnCode, serial, date)))
                state.SkipWithError(qPrintable(s.ErrorText()));
        s.RollbackTrans();
    }
}

void BM_YarnNeedOfAStyle(benchmark::State& state)
{
    db::DbSession& s = store();
    s.OpenResult(QStringLiteral("SELECT TOP 1 PO_NO, COM_CODE FROM MK_YARN_IPHA_MAIN GROUP BY PO_NO, COM_CODE ORDER BY COUNT(*) DESC"));
    const QStringList key = {s.GData(0), s.GData(1)};
    s.MClose();
    std::vector<yarn::YarnNeedRow> rows;
    for (auto _ : state)
        if (!yarn::fnYarnNeedQuery(s, false, key, QStringLiteral("0000000000"), &rows)) state.SkipWithError(qPrintable(s.ErrorText()));
    state.counters["rows"] = double(rows.size());
}

void BM_CorrectionListOfAMonth(benchmark::State& state)
{
    db::DbSession& s = store();
    const QDate month = platform::Clock::today().addMonths(-1);
    const QString from = QDate(month.year(), month.month(), 1).toString(QStringLiteral("yyyy/MM/dd"));
    const QString to = QDate(month.year(), month.month(), month.daysInMonth()).toString(QStringLiteral("yyyy/MM/dd"));
    std::vector<yarn::ReceiptModifyLine> lines;
    for (auto _ : state)
        if (!yarn::fnReceiptModifyList(s, from, to, {}, {}, {}, &lines)) state.SkipWithError(qPrintable(s.ErrorText()));
    state.counters["lines"] = double(lines.size());
}

// ---- On the demo's year ----

db::DbSession& demo() { return fnBenchDemoShell("bench_yarn").session(); }

// Reads every row of `sql`; its row count, or -1 (the benchmark skipped) where it fails.
int demoRows(benchmark::State& state, const QString& sql, const std::vector<db::Value>& params = {})
{
    db::DbSession& s = demo();
    if (!s.OpenResult(sql, params)) {
        state.SkipWithError(qPrintable(s.ErrorText()));
        return -1;
    }
    const int rows = s.RecordCount();
    s.MClose();
    return rows;
}

// The internal conversions of the month of the first (by box), as the modify/cancel list reads them.
void BM_DemoInternalConversionsOfAMonth(benchmark::State& state)
{
    const QString month = fnBenchDemoOne(demo(), QStringLiteral("SELECT TOP 1 CHANGE_DATE FROM MK_SCONVERSION_LOG ORDER BY BARCODE")).left(8);
    const yarn::BoundSql q = yarn::fnInternalConvListSql({month + QStringLiteral("01"), month + QStringLiteral("31"), {}, {}, {}, {}, {}});
    int rows = 0;
    for (auto _ : state) rows = demoRows(state, q.sql, q.params);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DemoInternalConversionsOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

// The customer conversions of a customer's month (the first by box), as their list reads them.
void BM_DemoCustomerConversionsOfAMonth(benchmark::State& state)
{
    const QStringList c = fnBenchDemoOne(demo(), QStringLiteral("SELECT TOP 1 CHANGE_DATE + '|' + P_COM_CODE FROM MK_SYARN_CONV "
                                                               "WHERE C_PAPER_NO IS NULL ORDER BY BARCODE"))
                              .split(QLatin1Char('|'));
    const QString month = c.value(0).left(8);
    const yarn::BoundSql q = yarn::fnCustomerConvListSql({month + QStringLiteral("01"), month + QStringLiteral("31"), c.value(1), {}, {}, {}, {}});
    int rows = 0;
    for (auto _ : state) rows = demoRows(state, q.sql, q.params);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DemoCustomerConversionsOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

// The cart moves of the latest move's day, as the cancel screen lists them.
void BM_DemoCartMovesOfADay(benchmark::State& state)
{
    const QString day = fnBenchDemoOne(demo(), QStringLiteral("SELECT MAX(CHANGE_DATE) FROM MK_BLOCK_CONV"));
    const yarn::BoundSql q = yarn::fnCartMoveListSql(day, {}, {});
    int rows = 0;
    for (auto _ : state) rows = demoRows(state, q.sql, q.params);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DemoCartMovesOfADay)->Unit(benchmark::kMillisecond)->Iterations(5);

// The issue screen's four grids (combinations, yarns, stock groups, boxes) of the latest day order
// of a customer that was issued yarn and still has boxes in stock.
void BM_DemoIssueGridsOfALateOrder(benchmark::State& state)
{
    const QStringList k =
        fnBenchDemoOne(demo(), QStringLiteral("SELECT TOP 1 ORDER_DATE + '|' + MACH_CODE + '|' + COM_CODE + '|' + PO_NO + '|' + "
                                              "CAST(WS_SERL AS VARCHAR(5)) + '|' + CAST(NAME_NO AS VARCHAR(5)) FROM MK_DAY_ORDER O "
                                              "WHERE COM_CODE <> '0001' AND EXISTS (SELECT 1 FROM MK_INPUT_PAPER H WHERE H.OUT_DATE = "
                                              "O.ORDER_DATE AND H.MACH_CODE = O.MACH_CODE AND H.PO_NO = O.PO_NO) AND EXISTS (SELECT 1 "
                                              "FROM MK_BLOCKSTATUS B WHERE B.PO_NO = O.PO_NO AND B.COM_CODE = O.COM_CODE) "
                                              "ORDER BY ORDER_DATE DESC, MACH_CODE, DAY_GUBUN, ORD_SERL"))
            .split(QLatin1Char('|'));
    if (k.size() != 6) {
        state.SkipWithError("no day order issued yarn");
        return;
    }
    const yarn::IssueOrder o{k[1], {}, k[2], k[3], k[4], k[5], {}, {}};
    const QStringList grids{yarn::fnIssueComboSql(o, k[0]), yarn::fnIssueYarnSql(demo(), o, k[0]), yarn::fnIssueStockSql(o),
                            yarn::fnIssueBoxSql(o, k[0])};
    const QString grid = grids.value(int(state.range(0)));
    int rows = 0;
    for (auto _ : state) rows = demoRows(state, grid);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DemoIssueGridsOfALateOrder)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

// The issue correction query of the last month of issues (KNTI0221), every other condition open.
void BM_DemoIssueCorrectionsOfAMonth(benchmark::State& state)
{
    const QString last = fnBenchDemoOne(demo(), QStringLiteral("SELECT MAX(OUT_DATE) FROM MK_INPUT_PAPER"));
    const QString call = QStringLiteral("EXEC KNTI0221 '%1', '%2', '', '', '', '', '', '', '', '', '', '', ''").arg(last.left(8) + QStringLiteral("01"), last);
    int rows = 0;
    for (auto _ : state) rows = demoRows(state, call);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DemoIssueCorrectionsOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor-return correction list (KNTI0234) over the year of issues.
void BM_DemoFloorReturnsOfTheYear(benchmark::State& state)
{
    const QString first = fnBenchDemoOne(demo(), QStringLiteral("SELECT MIN(OUT_DATE) FROM MK_INPUT_PAPER"));
    const QString last = fnBenchDemoOne(demo(), QStringLiteral("SELECT MAX(OUT_DATE) FROM MK_INPUT_PAPER"));
    const yarn::FloorReturnList q = yarn::fnFloorReturnListQuery(first, last, {}, {});
    int rows = 0;
    for (auto _ : state) rows = demoRows(state, q.sql, q.params);
    state.counters["groups"] = rows;
}
BENCHMARK(BM_DemoFloorReturnsOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(5);

// The processing slips' modify/cancel query (KNTI0237) over the year of slips.
void BM_DemoProcessingSlipsOfTheYear(benchmark::State& state)
{
    const QString from = fnBenchDemoOne(demo(), QStringLiteral("SELECT MIN(STD_DATE) FROM MK_HS_YARN"));
    const QString to = fnBenchDemoOne(demo(), QStringLiteral("SELECT MAX(STD_DATE) FROM MK_HS_YARN"));
    const QString call = QStringLiteral("EXEC KNTI0237 '%1', '%2', '', '', '', '', '', '', '', '', '', '', '', '', '', ''").arg(from, to);
    int rows = 0;
    for (auto _ : state) rows = demoRows(state, call);
    state.counters["lines"] = rows;
}
BENCHMARK(BM_DemoProcessingSlipsOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(5);

// The stock check over the demo's year (it finds nothing there).
void BM_DemoStockCheck(benchmark::State& state)
{
    std::vector<yarn::StockFinding> found;
    for (auto _ : state) {
        found.clear();
        QString error;
        if (!yarn::fnCheckStock(demo(), &found, &error)) state.SkipWithError(qPrintable(error));
    }
    state.counters["findings"] = double(found.size());
}
BENCHMARK(BM_DemoStockCheck)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK(BM_YarnNeedOfAStyle)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CorrectionListOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StockAsOf)->Arg(0)->Arg(30)->Arg(90)->Arg(150)->Arg(180)->Arg(210)->Arg(270)->Arg(364)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReceiptSave300)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
