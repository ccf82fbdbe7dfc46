// The input requirement log as the materials report panel prints it: KNTQ0107_10 for every customer
// on the last day of yarn input of the year, read, laid out and written as PDF (target 5 s), with
// the panel's positions on its defaults (per customer, which are the values the yarn screen
// KNTQ0107_3 sends for the day) and with "영업팀별" (per sales team first): the same report and
// procedure, only the switch differs. On the bench-volume database named by
// KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few weeks of the same generators.
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "db/db_session.h"
#include "report/report.h"
#include "report/report_renderer.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace materials_panel_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_materials_panel", 40); }

const QString& lastDay()
{
    static const QString day = [] {
        db::DbSession& db = volume();
        QString out;
        if (db.OpenResult(QStringLiteral("SELECT MAX(OUT_DATE) FROM MK_INPUT_PAPER WHERE OUT_DATE LIKE '____/__/__'")) && !db.EOF())
            out = db.GData(0);
        db.MClose();
        return out;
    }();
    return day;
}

// Argument: 0 the panel on its defaults, 1 the panel with "영업팀별".
QStringList values(int caller)
{
    QStringList v(16);
    v[0] = lastDay();
    v[8] = caller == 1 ? QString() : QStringLiteral("1"); // per customer, else per sales team first
    v[9] = QStringLiteral("1");
    v[15] = QStringLiteral("0");
    return v;
}

void BM_MaterialsIssueLogPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0107_10"), values(int(state.range(0))));
}
BENCHMARK(BM_MaterialsIssueLogPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace materials_panel_bench
