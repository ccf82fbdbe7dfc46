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
        // the daily requirement notice log: a row's work order and the notice of its ship line
        {"KNTQ0107_0", "sbPrint_WorkOrder", {"KNTQ0111"}, {"GUSER_NAME", "STYLE"}, 7,
         app::fnReportSample("KNTQ0111", {{"GUSER_NAME", "김민수"}, {"STYLE", "HD26-2322"}}, {"0001", "2026110078", kDemoDay, "", "", "", ""})},
        {"KNTQ0107_0", "sbPrint_RequirementNotice", {"KNTQ0107_1"}, {"TODAY", "USER", "USER_NAME", "STYLE"}, 11,
         app::fnReportSample("KNTQ0107_1",
                             {{"TODAY", "접수일자 : 2026년 12월 18일 금요일"}, {"USER", "S1001"}, {"USER_NAME", "보 고 자 : 김민수"}, {"STYLE", ""}},
                             {"2026110078", "0001", "1", "1", "1", "0001", "", "", "", "", ""})},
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
        for (const char* screen : {"KNTQ0910", "KNTQ0107_0"})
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
