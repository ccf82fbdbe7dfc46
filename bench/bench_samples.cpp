// The sample tracking over the demo's year of samples: the procedure's five result sets alone,
// and the screen's query that fills its five stage grids from them.
#include "app/demo_data.h"
#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "areas/area_list.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/spread.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "samples/tracking/KNTI0205_1.h"
#include "widgets_main.h"

namespace {

ShellHarness& shell()
{
    // Built on the first call and kept for the whole process, so the demo load is paid once,
    // before either timed loop starts. A failed load ends the run through qFatal.
    static ShellHarness* harness = [] {
        installAreas();
        auto* h = new ShellHarness(QStringLiteral("BENCH"));
        h->grant(QStringLiteral("KNTI0205_1"));
        QString error;
        if (!fnDemoDataLoad(h->session(), &error)) qFatal("demo: %s", qPrintable(error));
        return h;
    }();
    return *harness;
}

KNTI0205_1& screen()
{
    // Called for its side effects: the areas must be installed and KNTI0205_1 granted before the
    // screen is loaded.
    shell();
    auto* s = static_cast<KNTI0205_1*>(fnScreenLoad(QStringLiteral("KNTI0205_1")));
    s->cond.FromDate->setText(platform::Clock::today().addYears(-1).toString(QStringLiteral("yyyy/MM/dd")));
    s->cond.CBOSMP_STATUS->setListIndex(0);
    s->cond.CBOSMP_STATUS->Click();
    return *s;
}

void BM_TrackingProcedure(benchmark::State& state)
{
    KNTI0205_1& s = screen();
    db::DbSession db(gobjConnHolder->Connection());
    int rows = 0;
    for (auto _ : state) {
        db.OpenResult(s.fnQueryText(), 1, 4);
        // Reset on each pass, so the counter reports one run's rows and not the sum of five.
        rows = 0;
        // OpenResult already stands on the first result set, so it is counted before NextResult
        // moves on; a plain while would skip it.
        do rows += db.RecordCount();
        while (db.NextResult());
        db.MClose();
    }
    state.counters["rows"] = rows;
}

void BM_TrackingQuery(benchmark::State& state)
{
    KNTI0205_1& s = screen();
    // Only the query is timed; loading the screen and setting its conditions happen above.
    for (auto _ : state) s.fnDataSSQuery();
    state.counters["fabrics"] = s.SS[0]->MaxRows();
}

} // namespace

BENCHMARK(BM_TrackingProcedure)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TrackingQuery)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
