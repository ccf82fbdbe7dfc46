#include "reports/area.h"

#include "app/printing/report_call.h"

namespace {

// The reports the panels' buttons open, one line per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnReportsCalls() { return {}; }

} // namespace

const app::Area& fnReportsArea()
{
    static const app::Area area{
        .name = "reports",
        .screens = {},
        .reportCalls = fnReportsCalls,
    };
    return area;
}
