#include "reports/area.h"

#include "app/demo_data.h"
#include "app/printing/report_call.h"
#include "db/registry.h"
#include "reports/orders/KNTQ0910.h"
#include "reports/orders/preorder_report.h"
#include "reports/requirement_log/KNTQ0107_0.h"
#include "reports/requirement_log/notice_log_procedures.h"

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

void sbRegisterReportsProcedures(db::Registry& registry)
{
    reports::sbRegisterPreOrderReport(registry);
    reports::sbRegisterNoticeLogProcedures(registry);
}

// the demo users' rights on the panels
QStringList fnReportsDemo()
{
    QStringList sql;
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        for (const char* screen : {"KNTQ0910"})
            sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                                  " SELECT '%1', '%2', '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                  "WHERE EMP_CODE = '%1' AND PRG_CODE = '%2')")
                       .arg(QLatin1String(user), QLatin1String(screen));
    return sql;
}

} // namespace

const app::Area& fnReportsArea()
{
    static const app::Area area{
        .name = "reports",
        .screens = {{"KNTQ0910", [] { return new KNTQ0910; }}, {"KNTQ0107_0", [] { return new KNTQ0107_0; }}},
        .reportCalls = fnReportsCalls,
        .procedures = sbRegisterReportsProcedures,
        .demoData = fnReportsDemo,
    };
    return area;
}
