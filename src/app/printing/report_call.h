#pragma once
// The reports a screen opens, declared by its area beside the screen (app::Area::reportCalls): for
// each button, the report ids it may open, the formula names it sets, the parameter positions it
// fills and a sample request on the demo. The screens' tests hold what a button builds to its
// entry (fnReportRequestUndeclared), and the walk of reports/ (tests/report/report_walk_test.cpp)
// holds every entry to the report files: each file opened by some entry, each formula an entry
// sets declared in the file, no position beyond the file's, every parameter without a default
// filled, and what each button builds when pressed on the demo rendered there (an id no press
// reaches renders its entry's sample). A new panel adds its files and one line per button:
//
//   {"KNTQ0204", "Data_Print", {"KNTQ0204"}, {"TODAY"}, 4,
//    app::fnReportSample("KNTQ0204", {{"TODAY", "기준일"}}, {"20261218090000", "", "", ""})},
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "app/printing/report_run.h"

namespace app {

// In a sample's values, the demo's latest day ("YYYY/MM/DD") and its month ("YYYY/MM"), put in
// when the sample is run (fnReportSampleOn).
inline const QString kDemoDay = QStringLiteral("{DEMO_DAY}");
inline const QString kDemoMonth = QStringLiteral("{DEMO_MONTH}");

struct ReportCall {
    QString screen;
    // The button (or menu command) that opens the reports, as the screen names it.
    QString button;
    // The ids it may open, in capitals as the files in reports/ are named.
    QStringList reports;
    // The formula fields it sets, by name.
    QStringList formulas;
    // It fills positions 1 to `positions` (several values to one position count once).
    int positions = 0;
    // The request the button builds on the panel's defaults over the demo, its dates the demo's.
    ReportRequest sample;
};

// A sample request: the formula fields given texts (as ReportRequest::formula) and positions 1, 2,
// ... one value each.
ReportRequest fnReportSample(const QString& reportId, const QList<std::pair<QString, QString>>& formulas,
                             const QStringList& parameters);
// The sample with kDemoDay and kDemoMonth replaced for the demo's latest day `day`.
ReportRequest fnReportSampleOn(const ReportRequest& sample, const QString& day);

// Every installed area's entries, in the order of the areas.
std::vector<ReportCall> fnReportCalls();
// The entries of one screen.
std::vector<ReportCall> fnReportCallsOf(const QString& screen);

// What of `request` lies outside `call` (an id it does not open, a formula it does not set, a
// position beyond its own), one line each; empty when the request keeps to the entry.
QStringList fnReportCallMismatch(const ReportCall& call, const ReportRequest& request);
// Empty when one of the screen's entries holds `request`; else why none does: the mismatch of each
// entry that opens its id, that no entry opens it, or that the screen declares none.
QString fnReportRequestUndeclared(const QString& screen, const ReportRequest& request);

} // namespace app
