// The deposit query screens filled at the mill's volume (the bench-volume database named by
// KNT_BENCH_VOLUME_DB): KNTQ0708 for the year's deposit period of every customer, rows, subtotal
// rows, row heights and total, as the user waits for them after Query; and KNTQ0708_1's exchange
// view of the subsidiary's busiest month.
#include <benchmark/benchmark.h>

#include <QDate>

#include "app/globals.h"
#include "app/messages.h"
#include "areas/area_list.h"
#include "controls/boxes/date_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "finance/deposit_queries/KNTQ0708.h"
#include "finance/deposit_queries/KNTQ0708_1.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "screen_bench.h"
#include "widgets_main.h"

namespace deposit_query_screens_bench {

namespace {

// the areas installed and the database brought up to date before the screens reach it
bool setUp()
{
    return fnBenchScreenConnection([] { installAreas(); }, [](db::ConnectionHolder& h) { db::applySchema(*h.Connection()); });
}

void BM_DepositStatusScreenOfTheYear(benchmark::State& state)
{
    if (!setUp()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    KNTQ0708 s;
    s.Form_Load();
    const QDate today = platform::Clock::today();
    s.DATINCOME_DATE->setText(today.addDays(-364).toString(QStringLiteral("yyyy/MM/dd")));
    s.DATINCOME_DATE2->setText(today.toString(QStringLiteral("yyyy/MM/dd")));
    for (auto _ : state) s.Data_Query();
    state.counters["lines"] = double(s.SSNav.SS->MaxRows());
}
BENCHMARK(BM_DepositStatusScreenOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SubsidiaryExchangeScreenOfAMonth(benchmark::State& state)
{
    if (!setUp()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    KNTQ0708_1 s;
    s.Form_Load();
    s.DATYYYYMM->setText(platform::Clock::today().addMonths(-3).toString(QStringLiteral("yyyy/MM")));
    s.CHK_EX_DIFF->setValue(1);
    s.CHK_EX_DIFF_Click();
    for (auto _ : state) s.Data_Query();
    state.counters["lines"] = double(s.SSNav.SS->MaxRows());
}
BENCHMARK(BM_SubsidiaryExchangeScreenOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace deposit_query_screens_bench
