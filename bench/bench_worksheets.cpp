// A worksheet of 12 combinations and 20 yarns (240 shares) read into its grid and saved back, as
// the worksheet screen reads and saves it (target 100 ms each on SQLite; 300 ms on a server,
// where each of the save's few hundred statements is a trip over the socket). On a style of the
// demo's year, on SQLite or on the test cluster as the tests run (demo_shell.h); the worksheet is
// written once, untimed, before the first run.
#include <benchmark/benchmark.h>

#include "controls/grid/spread.h"
#include "demo_shell.h"
#include "orders/worksheet_rules.h"
#include "orders/worksheets/worksheet_store.h"
#include "widgets_main.h"

namespace {

constexpr int kCombos = 12, kYarns = 20;

struct Sheet {
    orders::WorksheetKey key;
    orders::WorksheetHeader header;
};

// The worksheet, made on the demo's first style with the first yarns of the catalogue.
Sheet& sheet()
{
    static Sheet* made = [] {
        db::DbSession& db = fnBenchDemoShell("bench_worksheets").session();
        auto* s = new Sheet;
        const QStringList style = fnBenchDemoOne(db, QStringLiteral("SELECT TOP 1 COM_CODE + '|' + PO_NO FROM MK_JSTYLE ORDER BY PO_NO")).split(QLatin1Char('|'));
        s->key.com = style.value(0);
        s->key.po = style.value(1);
        QStringList yarns;
        if (db.OpenResult(QStringLiteral("SELECT TOP %1 YARN_CODE FROM MK_YARN_CODE ORDER BY YARN_CODE").arg(kYarns)))
            for (; !db.EOF(); db.MoveNext()) yarns << db.GData(0);
        db.MClose();
        s->header.texts["WS_NAME"] = QStringLiteral("면 평직");
        s->header.texts["TG_CODE"] = QStringLiteral("HTX00");
        s->header.numbers["CHIM_CNT"] = QStringLiteral("2640");
        s->header.numbers["WIDTH"] = QStringLiteral("58.5");
        s->header.numbers["YD_WEIGHT"] = QString();
        Spread ss;
        orders::sbWsGrid_Reset(ss, kCombos, kYarns);
        for (int c = 0; c < kCombos; ++c) {
            ss.SetText(orders::kFirstComboCol + c, 1, QString::number(c + 1));
            ss.SetText(orders::kFirstComboCol + c, 2, QStringLiteral("COLOR %1").arg(c + 1));
        }
        for (int y = 0; y < kYarns; ++y) {
            const int r = orders::kFirstYarnRow + y;
            ss.SetText(orders::kWsYarnCodeCol, r, yarns.value(y));
            ss.SetText(orders::kWsLossRatioCol, r, QStringLiteral("3"));
            for (int c = 0; c < kCombos; ++c) ss.SetText(orders::kFirstComboCol + c, r, QStringLiteral("5"));
        }
        if (!orders::fnSaveWorksheet(db, s->key, s->header, ss)) std::fprintf(stderr, "bench_worksheets: the worksheet not saved\n");
        return s;
    }();
    return *made;
}

void BM_WorksheetLoad12x20(benchmark::State& state)
{
    Sheet& s = sheet();
    db::DbSession& db = fnBenchDemoShell("bench_worksheets").session();
    int rows = 0;
    for (auto _ : state) {
        Spread back;
        if (!orders::fnLoadWorksheetGrid(db, s.key, back)) state.SkipWithError("the load failed");
        rows = back.MaxRows();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WorksheetLoad12x20)->Unit(benchmark::kMillisecond)->Iterations(10);

// The grid as read saved again: the header and every share row written.
void BM_WorksheetSave12x20(benchmark::State& state)
{
    Sheet& s = sheet();
    db::DbSession& db = fnBenchDemoShell("bench_worksheets").session();
    Spread back;
    orders::fnLoadWorksheetGrid(db, s.key, back);
    for (auto _ : state)
        if (!orders::fnSaveWorksheet(db, s.key, s.header, back)) state.SkipWithError("the save failed");
    state.counters["shares"] = fnBenchDemoOne(db, QStringLiteral("SELECT COUNT(*) FROM MK_WS_PATTERN_SUB WHERE COM_CODE = '%1' AND PO_NO = '%2' AND WS_SERL = %3")
                                                      .arg(s.key.com, s.key.po, s.key.serial))
                                   .toDouble();
}
BENCHMARK(BM_WorksheetSave12x20)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
