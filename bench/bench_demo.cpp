// The demo's year of every area written into a new database with the schema, as `knt-admin demo`
// writes it (target: about a minute on SQLite, three on a server, where every statement is a
// round trip). In memory, or on the cluster that KNT_TEST_BACKEND=postgres and KNT_TEST_PG_FILE
// name, as the tests run (db/test_database.h).
#include <benchmark/benchmark.h>

#include "app/demo_data.h"
#include "app/shell_harness.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "widgets_main.h"

namespace {

void BM_DemoYearLoad(benchmark::State& state)
{
    installAreas();
    int styles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            ShellHarness shell{QString::fromLatin1(kDemoUser)};
            state.ResumeTiming();
            QString error;
            if (!fnDemoDataLoad(shell.session(), &error)) state.SkipWithError(qPrintable(error));
            state.PauseTiming();
            if (shell.session().OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_JSTYLE"))) styles = shell.session().GData(0).toInt();
            shell.session().MClose();
        }
        state.ResumeTiming();
    }
    state.counters["styles"] = styles;
}

} // namespace

BENCHMARK(BM_DemoYearLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
