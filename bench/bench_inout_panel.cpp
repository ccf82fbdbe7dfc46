// The receipts-and-disbursements report panel KNTQ0950 at the mill's volume: the panel opened (made
// and loaded: its lists, defaults and period) as the user waits for it (target 500 ms), beside the
// same two lists read by plain SELECTs written by hand (side_by_side.h), and beside the fabric
// panel KNTQ0940 opened the same way. On the bench-volume database named by KNT_BENCH_VOLUME_DB
// (knt-admin bench-volume).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>

#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "db/db_session.h"
#include "reports/fabric/KNTQ0940.h"
#include "reports/inout/KNTQ0950.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_inout_panel", 40); }

bool connected()
{
    static const bool ok = [] {
        const QString path = qEnvironmentVariable("KNT_BENCH_VOLUME_DB");
        if (path.isEmpty()) return false;
        volume(); // made first where it is not yet
        auto* holder = new db::ConnectionHolder();
        holder->Database = path;
        if (!holder->Connect()) return false;
        gobjConnHolder = holder;
        gsUserCode = QStringLiteral("BENCH");
        sbMessages_Init({});
        return true;
    }();
    return ok;
}

// the names of a list after its empty first entry, the groups' sorted (equal sort keys may
// come in either order)
QStringList names(const ComboBox& box)
{
    QStringList out;
    for (int i = 1; i < box.ListCount(); ++i) out << fnSideCell(box.List(i));
    return out;
}

template <class Panel>
SideRound fnOpened(std::function<QStringList(Panel&)> rows)
{
    SideRound r;
    QElapsedTimer t;
    t.start();
    auto* s = new Panel;
    s->Form_Load();
    r.ms = double(t.nsecsElapsed()) / 1e6;
    r.rows = rows(*s);
    s->Data_Exit();
    delete s;
    return r;
}

void BM_InoutPanelOpens(benchmark::State& state)
{
    if (!connected()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    const auto program = [] {
        return fnOpened<KNTQ0950>([](KNTQ0950& s) {
            QStringList groups = names(*s.CBOTG_NAME);
            std::sort(groups.begin(), groups.end());
            return names(*s.cboTEAM_NAME) + groups;
        });
    };
    const auto byHand = [] {
        SideRound teams = fnSideQuery(volume(), QStringLiteral("SELECT TEAM_NAME FROM THU02 WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%' ORDER BY TEAM_NAME"));
        SideRound groups = fnSideQuery(volume(), QStringLiteral("SELECT RTRIM(TG_NAME) FROM MK_TEXTILE_GROUP"));
        std::sort(groups.rows.begin(), groups.rows.end());
        teams.ms += groups.ms;
        teams.rows += groups.rows;
        if (teams.error.isEmpty()) teams.error = groups.error;
        return teams;
    };
    fnSideBySide(state, program, byHand);
}
BENCHMARK(BM_InoutPanelOpens)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The neighbour panel opened the same way, as a yardstick of what a report panel's opening costs.
void BM_FabricPanelOpens(benchmark::State& state)
{
    if (!connected()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    for (auto _ : state) {
        const SideRound r = fnOpened<KNTQ0940>([](KNTQ0940& s) { return names(*s.cboTEAM_NAME); });
        state.SetIterationTime(r.ms / 1000.0);
    }
}
BENCHMARK(BM_FabricPanelOpens)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
