// The partner query over 10,000 partners: the statement and the grid fill it drives, with no
// condition (every partner) and with two roles ticked.
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "areas/area_list.h"
#include "controls/buttons.h"
#include "controls/grid/spread_inhouse.h"
#include "customers/partners/KNTQ0102.h"
#include "db/db_session.h"
#include "widgets_main.h"

namespace {

ShellHarness& shell()
{
    // The lambda runs on the first call only, so the 10,000 inserts are made once per process and
    // stay outside the timed loop. The harness is left allocated until the process ends.
    static ShellHarness* harness = [] {
        installAreas();
        auto* h = new ShellHarness(QStringLiteral("BENCH"));
        h->grant(QStringLiteral("KNTQ0102"));
        db::DbSession& s = h->session();
        // One transaction around the loop, so the partners are committed together and not row by
        // row.
        s.BeginTrans();
        for (int i = 0; i < 10000; ++i) {
            const QString roles = QStringLiteral("'%1', '%2', 'N', '%3', 'N', '%4'")
                                      .arg(i % 3 ? 'Y' : 'N')
                                      .arg(i % 5 ? 'N' : 'Y')
                                      .arg(i % 2 ? 'Y' : 'N')
                                      .arg(i % 7 ? 'N' : 'Y');
            // CODE is the counter in base 36, padded to four places and in capitals, which keeps
            // the codes distinct: 35 gives 000Z and 9999 gives 07PR.
            s.ExecuteSql(QStringLiteral("INSERT INTO TSL15 (CODE, SNAME, KNAME, SELL_COM, IPGO_COM, JOUT_COM, OUTGO_COM, "
                                        "PASS_COM, SUB_COM, TRANS_GUBUN, ORDER_POINT, SALE_SCODE, SO_KADDR1, SO_KADDR2, "
                                        "SO_EADDR1, SO_EADDR2, SO_EADDR3) VALUES ('%1', N'거래처 %2', N'(주)거래처 %2', %3, "
                                        "'Y', %4, 'E%5', N'동나이 비엔호아', N'2공단 %2', 'Lot %2', 'Bien Hoa', 'Vietnam')")
                             .arg(QStringLiteral("%1").arg(i, 4, 36, QLatin1Char('0')).toUpper())
                             .arg(i)
                             .arg(roles)
                             .arg(i % 100)
                             .arg(i % 40));
        }
        s.CommitTrans();
        return h;
    }();
    return *harness;
}

void BM_PartnerQuery(benchmark::State& state)
{
    // Called first so that the areas are installed, the screen granted and the partners stored
    // before the screen is loaded.
    shell();
    auto* q = static_cast<KNTQ0102*>(fnScreenLoad(QStringLiteral("KNTQ0102")));
    // Clears the six role boxes before two are ticked, so the condition depends on the benchmark's
    // argument alone, whatever the loaded screen held.
    for (int i = 0; i < 6; ++i) q->CHKRoles[std::size_t(i)]->setValue(0);
    if (state.range(0)) {
        q->CHKRoles[0]->setValue(1);
        q->CHKRoles[3]->setValue(1);
    }
    for (auto _ : state) q->fnDataSSQuery();
    state.counters["rows"] = q->SS->MaxRows();
}

} // namespace

BENCHMARK(BM_PartnerQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
