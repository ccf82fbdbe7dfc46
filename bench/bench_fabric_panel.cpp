// The fabric report panel KNTQ0940 at the mill's volume: the lot finder under "출고기준" over the
// busiest shipment day and the headquarters list of the customer with the most headquarters, each
// as the user waits for it on the panel (target 300 ms) beside the same rows by a plain SELECT
// written by hand (side_by_side.h); and the shipment requirement log KNTR0107_1 of the last
// shipment day read, laid out and written as PDF with the panel's fourteen positions on its
// defaults (target 3 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); the panel's two measures need it, the PDF runs without it on a few weeks of the
// same generators.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "db/db_session.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs.h"
#include "reports/fabric/KNTQ0940.h"
#include "report_to_pdf.h"
#include "screen_bench.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace fabric_panel_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_fabric_panel", 40); }

QString first(const QString& sql)
{
    db::DbSession& db = volume();
    QString out;
    if (db.OpenResult(sql) && !db.EOF()) out = db.GData(0).trimmed();
    db.MClose();
    return out;
}

const QString& busiestDay()
{
    static const QString day = first(QStringLiteral("SELECT TOP 1 CHULHA_DATE FROM MK_CHULHA_LOT GROUP BY CHULHA_DATE ORDER BY COUNT(*) DESC, CHULHA_DATE"));
    return day;
}

const QString& lastDay()
{
    static const QString day = first(QStringLiteral("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT"));
    return day;
}

const QString& largestCustomer()
{
    static const QString code = first(QStringLiteral("SELECT TOP 1 CUST_CODE FROM TSL154 GROUP BY CUST_CODE ORDER BY COUNT(*) DESC, CUST_CODE"));
    return code;
}

// The panel on the volume database, loaded once (the screens reach it through the shared holder).
KNTQ0940* panel()
{
    static KNTQ0940* p = []() -> KNTQ0940* {
        if (!fnBenchScreenConnection([] { volume(); })) return nullptr;
        auto* s = new KNTQ0940;
        s->Form_Load();
        return s;
    }();
    return p;
}

void BM_LotFinderOfTheBusiestShipmentDaySideBySide(benchmark::State& state)
{
    KNTQ0940* s = panel();
    if (!s) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    platform::ScopedScriptedDialogs dialogs;
    const QString day = busiestDay();
    state.SetLabel(day.toStdString());
    s->DATNOWDate->setText(day);
    s->chkCHUL_LOT->setValue(1);
    const auto program = [&] { return fnSideFinder(dialogs, [s] { s->sbLot_Find(); }); };
    // the finder's first page: the day's distinct lots by number
    const QString byHand = QStringLiteral("SELECT TOP %1 LOT_NO FROM (SELECT DISTINCT LOT_NO FROM MK_CHULHA_LOT WHERE CHULHA_DATE = ?) F ORDER BY LOT_NO")
                               .arg(platform::kFinderPageRows);
    fnSideBySide(state, program, [&] { return fnSideQuery(volume(), byHand, {db::Value(day.toStdString())}); });
}
BENCHMARK(BM_LotFinderOfTheBusiestShipmentDaySideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_HeadquartersOfTheLargestCustomerSideBySide(benchmark::State& state)
{
    KNTQ0940* s = panel();
    if (!s) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    const QString code = largestCustomer();
    state.SetLabel(code.toStdString());
    s->TxtCust_CODE->setText(code);
    const auto program = [&] {
        SideRound r;
        QElapsedTimer t;
        t.start();
        s->sbDeptName_Fill();
        r.ms = double(t.nsecsElapsed()) / 1e6;
        for (int i = 1; i < s->cboDEPT_NAME->ListCount(); ++i) r.rows << fnSideCell(s->cboDEPT_NAME->List(i));
        return r;
    };
    const QString byHand = QStringLiteral("SELECT RTRIM(DEPT_NAME) FROM TSL154 WHERE CUST_CODE = ? ORDER BY DEPT_NAME");
    fnSideBySide(state, program, [&] { return fnSideQuery(volume(), byHand, {db::Value(code.toStdString())}); });
}
BENCHMARK(BM_HeadquartersOfTheLargestCustomerSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The panel's positions on its defaults: main work, the day, per customer, every sales team.
void BM_ShipmentRequirementLogPdf(benchmark::State& state)
{
    state.SetLabel(lastDay().toStdString());
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTR0107_1"),
                       {lastDay(), "", "", "", "", "0", "1", "1", "", "", "", "", "", ""});
}
BENCHMARK(BM_ShipmentRequirementLogPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace fabric_panel_bench
