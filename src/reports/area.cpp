#include "reports/area.h"

#include "app/printing/report_call.h"
#include "db/registry.h"
#include "reports/orders/preorder_report.h"

namespace {

// The reports the panels' buttons open, one line per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnReportsCalls()
{
    using app::kDemoDay;
    return {
        {"KNTQ0910", "KNTQ0206", {"KNTI0206_NEW"}, {"USER", "T_SNAME"}, 15,
         app::fnReportSample("KNTI0206_NEW", {{"USER", "김민수"}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, kDemoDay, "0", "0", "3", "", "", "", "", "", "", "0", "", "", ""})},
    };
}

void sbRegisterReportsProcedures(db::Registry& registry) { reports::sbRegisterPreOrderReport(registry); }

} // namespace

const app::Area& fnReportsArea()
{
    static const app::Area area{
        .name = "reports",
        .screens = {},
        .reportCalls = fnReportsCalls,
        .procedures = sbRegisterReportsProcedures,
    };
    return area;
}
