// A request against a report call entry: what lies outside it is named, case-blind in ids and
// formula names as the program opens and fills reports; a sample's demo day is put in.
#include <gtest/gtest.h>

#include "app/printing/report_call.h"

namespace {

// Compares report requests with declared call entries and reads the mismatch texts that come back,
// where an empty list means the request fits. The first test builds its own entry, so its cases do
// not depend on the program's declarations. The second moves a sample request to another day, and
// the last asks for the entries the program itself declares by screen.
TEST(ReportCall, WhatARequestSetsOutsideItsEntryIsNamed)
{
    const app::ReportCall call{"KNTQTEST", "btnPrint", {"R1", "R1_SUB"}, {"TODAY", "USER"}, 3, {}};
    struct Case {
        const char* what;
        ReportRequest request;
        QStringList outside;
    };
    // The entry declares 3 positions, counted from 1: filling position 3 twice is within it, while
    // a fourth value and position 0 are both refused.
    const std::vector<Case> cases = {
        {"within", app::fnReportSample("R1", {{"TODAY", "x"}}, {"a", "b", "c"}), {}},
        {"id and formula in another case", app::fnReportSample(" r1_sub ", {{"user", "x"}}, {"a"}), {}},
        {"several values to one position", ReportRequest{"R1"}.parameterAt(3, "0").parameterAt(3, ""), {}},
        {"an id it does not open", app::fnReportSample("R2", {}, {}), {"opens R2, not one of R1 R1_SUB"}},
        {"a formula it does not set", app::fnReportSample("R1", {{"TOADY", "x"}}, {}), {"sets formula TOADY, not declared"}},
        {"a position beyond", app::fnReportSample("R1", {}, {"a", "b", "c", "d"}), {"fills position 4, beyond the declared 3"}},
        {"position 0", ReportRequest{"R1"}.parameterAt(0, "a"), {"fills position 0, beyond the declared 3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(app::fnReportCallMismatch(call, c.request), c.outside) << c.what;
}

TEST(ReportCall, TheSampleTakesTheDemosDay)
{
    // The demo day stands inside the quoted formula text as well as in a bare parameter, and its
    // month in front of "/01". For 2026/12/18 the first of the month becomes 2026/12/01.
    const ReportRequest sample = app::fnReportSample("R1", {{"TODAY", app::kDemoDay}}, {app::kDemoMonth + "/01", app::kDemoDay});
    const ReportRequest on = app::fnReportSampleOn(sample, "2026/12/18");
    EXPECT_EQ(on.formulas.at(0).second, "'2026/12/18'");
    EXPECT_EQ(on.parameters.at(0).second, "2026/12/01");
    EXPECT_EQ(on.parameters.at(1).second, "2026/12/18");
}

TEST(ReportCall, EveryLandedCallerDeclaresItsReports)
{
    for (const char* screen : {"KNTQ0976", "KNTQ0980", "KNTQ0111", "KNTQ0115", "KNTQ0204", "KNTQ0510", "KNTI0225", "KNTI0722", "KNTR0001"})
        EXPECT_FALSE(app::fnReportCallsOf(QLatin1String(screen)).empty()) << screen;
    // A screen with entries that open other reports is told apart from a screen with no entry.
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0204", app::fnReportSample("KNTQ0205", {}, {})).toStdString(),
              "KNTQ0204: no entry opens KNTQ0205");
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTQTEST", app::fnReportSample("R1", {}, {})).toStdString(),
              "KNTQTEST declares no report call");
}

} // namespace
