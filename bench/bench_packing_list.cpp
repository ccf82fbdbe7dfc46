// The packing lists of one shipment invoice at the mill's volume: the report read and laid out
// (its sources run with the invoice's keys), PACKING_LIST (0) and PACKING_LIST_NEW (1), for the
// latest invoice of one or two bands. A page should cost the same however many invoices the lot
// table holds. On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); without it on a few weeks of the same generators in a temporary file.
#include <benchmark/benchmark.h>

#include "db/db_session.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_packing_list", 20); }

void BM_PackingList(benchmark::State& state)
{
    db::DbSession& db = volume();
    if (!db.OpenResult(QStringLiteral("SELECT J.CHULHA_DATE, J.BOOK_NO, J.PAPER_NO FROM MK_CHULHA_MAIN J WHERE "
                                      "(SELECT COUNT(*) FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM = J.CHUL_YYMM AND L.BOOK_NO = J.BOOK_NO "
                                      "AND L.PAPER_NO = J.PAPER_NO) BETWEEN 1 AND 6 ORDER BY J.CHULHA_DATE DESC, J.BOOK_NO, J.PAPER_NO"))
        || db.EOF()) {
        state.SkipWithError("no invoice");
        return;
    }
    const QStringList keys{db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), QStringLiteral("3")};
    db.MClose();
    const QString id = state.range(0) == 0 ? QStringLiteral("PACKING_LIST") : QStringLiteral("PACKING_LIST_NEW");
    for (auto _ : state) {
        auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + QStringLiteral(".RPT"));
        if (!r) {
            state.SkipWithError("the report cannot be opened");
            break;
        }
        int position = 0;
        for (const QString& v : keys) r->addParameterValue(++position, v);
        r->refresh(db.connection());
        state.counters["pages"] = double(r->layout().pages().size());
    }
}
BENCHMARK(BM_PackingList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
