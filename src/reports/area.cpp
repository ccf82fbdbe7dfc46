#include "reports/area.h"

#include "app/demo_data.h"
#include "app/printing/report_call.h"
#include "db/registry.h"
#include "reports/materials/KNTQ0920.h"
#include "db/db_session.h"
#include "reports/production/KNTQ0930.h"
#include "reports/common/org_level.h"
#include "reports/orders/KNTQ0910.h"
#include "reports/orders/combo_need_report.h"
#include "reports/orders/order_day_report.h"
#include "reports/orders/order_union_report.h"
#include "reports/orders/preorder_report.h"
#include "reports/orders/sample_orders_report.h"
#include "reports/orders/style_reports.h"
#include "reports/orders/week_report.h"
#include "reports/production/order_sheet.h"
#include "reports/production/production_control.h"
#include "reports/production/rank_request.h"
#include "reports/production/section_targets.h"
#include "reports/production/work_rank.h"
#include "reports/requirement_log/KNTQ0107_0.h"
#include "reports/requirement_log/notice_log_procedures.h"

namespace {

const QStringList kOrderDayFormulas = {"TODAY", "USER", "COM_NAME", "TG_NAME", "STYLE", "TT_NAME", "T_SNAME"};

// The order management report of every customer on the panel's defaults at level 0 (block A).
ReportRequest fnOrderDaySample()
{
    ReportRequest r = app::fnReportSample("KNTQ08C4_19_COM_1", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"TT_NAME", "거래처"}},
                                          {app::kDemoDay, "", "1", "", "", "", "0", "", "", "1", "1", "", "", "", "1"});
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kOrderDayBlockA, {.level = 0})) r.parameterAt(position, value);
    return r;
}

// The combination requirement of every customer at level 0.
ReportRequest fnComboNeedSample()
{
    ReportRequest r = app::fnReportSample("KNTQ08C4_22_1", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"TT_NAME", "거래처"}},
                                          {app::kDemoDay, "", "1", "", "", "", "3", "", "1", "1", "", "", "", ""});
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kComboNeedLevels, {.level = 0})) r.parameterAt(position, value);
    return r;
}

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
        {"KNTQ0910", "btnKNTQ08_WEEK", {"KNTQ08_WEEK"}, {"USER", "TITLE_SUB", "T_SNAME"}, 12,
         app::fnReportSample("KNTQ08_WEEK", {{"USER", "김민수"}, {"TITLE_SUB", " "}, {"T_SNAME", "공장명 : 해솔"}},
                             {app::kDemoMonth, kDemoDay, "", "", "", "", "", "", "", "1", "3", "0"})},
        {"KNTQ0910", "btnKNTQ0111_ORD", {"KNTQ0111_ORD", "KNTQ0111_ORD_UNION"}, {"GUSER_NAME", "STYLE", "T_SNAME"}, 7,
         app::fnReportSample("KNTQ0111_ORD", {{"GUSER_NAME", "김민수"}, {"STYLE", "PK26-2135"}, {"T_SNAME", "공장명 : 해솔"}},
                             {"0002", "2026100020", kDemoDay, "", "", "", ""})},
        {"KNTQ0910", "btnKNTQ0111_NEED", {"KNTQ0111_NEED", "KNTQ0111_NEED_UNION"}, {"GUSER_NAME", "STYLE", "T_SNAME"}, 7,
         app::fnReportSample("KNTQ0111_NEED_UNION", {{"GUSER_NAME", "김민수"}, {"STYLE", "대표"}, {"T_SNAME", "공장명 : 해솔"}},
                             {"0001", "2026010001", kDemoDay, "", "", "", ""})},
        {"KNTQ0910", "btnKNTR0107_1", {"KNTR0107_1"}, {"JOB_GUBUN", "USER", "T_SNAME"}, 16,
         app::fnReportSample("KNTR0107_1", {{"JOB_GUBUN", "1"}, {"USER", "김민수"}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "", "", "", "0", "1", "1", "", "", "", "", "", "", "", ""})},
        {"KNTQ0910", "btnKNTQ0112", {"KNTR0205"}, {"MON", "USER_NAME", "T_SNAME"}, 2,
         app::fnReportSample("KNTR0205", {{"MON", "12 월 "}, {"USER_NAME", "보 고 자 : 김민수"}, {"T_SNAME", "공장명 : 해솔"}},
                             {"SM26.1193.12.089-0053.050.1.004", kDemoDay})},
        {"KNTQ0910", "btnKNTQ0112", {"KNTQ0112"}, {"MON", "USER_NAME", "T_SNAME"}, 11,
         app::fnReportSample("KNTQ0112", {{"MON", "12 월 "}, {"USER_NAME", "보 고 자 : 김민수"}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, kDemoDay, "", "", "", "", "1", "1", "", "", ""})},
        {"KNTQ0920", "btnKNTQ08H_8",
         {"KNTQ08H_8_CHK_COM", "KNTQ08H_8_CHK_COM_CUST", "KNTQ08H_8_CHK_COM_D", "KNTQ08H_8_CHK_COM_SJ", "KNTQ08H_8_CHK_COM_SJ_CUST",
          "KNTQ08H_8_CHK_COM_SJ_D", "KNTQ08H_8_CHK_CG", "KNTQ08H_8_CHK_CG_CUST", "KNTQ08H_8_CHK_CG_D", "KNTQ08H_8_CHK_CG_SJ",
          "KNTQ08H_8_CHK_CG_SJ_CUST", "KNTQ08H_8_CHK_CG_SJ_D", "KNTQ08H_8_CHK_TM", "KNTQ08H_8_DIFF_COM", "KNTQ08H_8_DIFF_COM_SJ",
          "KNTQ08H_8_DIFF_CG", "KNTQ08H_8_DIFF_CG_SJ", "KNTQ08H_8_DIFF_TM"},
         {"TODAY", "USER", "JOB_GUBUN", "STYLE", "CUSTTEAM", "TEAMNAME"}, 23,
         app::fnReportSample("KNTQ08H_8_CHK_COM",
                             {{"TODAY", "기준일 : "}, {"USER", "보고자 : 김민수"}, {"JOB_GUBUN", "2"}, {"STYLE", ""}, {"CUSTTEAM", ""}, {"TEAMNAME", ""}},
                             {kDemoDay, "3", "1", "", "", "", "", "1", "", "", "", "", "", "", "", "", "1", "", "", "", "0", "", ""})},
        {"KNTQ0920", "btnKNTQ0107_9", {"KNTQ0107_9"}, {"USER", "STYLE"}, 16,
         app::fnReportSample("KNTQ0107_9", {{"USER", "김민수"}, {"STYLE", ""}},
                             {kDemoDay, "", "", "", "", "", "", "1", "1", "", "", "", "", "", "", ""})},
        {"KNTQ0920", "btnKNTQ0107_10", {"KNTQ0107_10"}, {"USER", "STYLE"}, 16,
         app::fnReportSample("KNTQ0107_10", {{"USER", "김민수"}, {"STYLE", ""}},
                             {kDemoDay, "", "", "", "", "", "", "", "1", "1", "", "", "", "", "", "0"})},
        // 일 생산지시서: the day's lines of every section, main work and samples
        {"KNTQ0930", "BTNKNTR0305", {"KNTR0305"}, {"TEAM_NAME", "TODAY", "STYLE"}, 3,
         app::fnReportSample("KNTR0305", {{"TEAM_NAME", ""}, {"TODAY", "생산일 : 2026년 12월 18일(금)"}, {"STYLE", ""}}, {kDemoDay, "", ""})},
        // 일 오더관리 현황: by level, per fabric group or needle count (19 positions; block A or B)
        {"KNTQ0910", "BTNKNTQ08A56",
         {"KNTQ08C4_19_COM_1", "KNTQ08C4_19_COM_2", "KNTQ08C4_19_COM_3", "KNTQ08C4_19_COM_4", "KNTQ08C4_19_COM_5",
          "KNTQ08C4_19_COM_6", "KNTQ08C4_19_NEW"},
         kOrderDayFormulas, 19, fnOrderDaySample()},
        // ... and by representative style (eight positions)
        {"KNTQ0910", "BTNKNTQ08A56", {"KNTQ08A56_UNION", "KNTQ08A56_1_UNION", "KNTQ08A56_2_UNION", "KNTQ08A56_3_UNION"},
         kOrderDayFormulas, 8,
         app::fnReportSample("KNTQ08A56_3_UNION", {{"TODAY", "기준일"}, {"USER", "김민수"}}, {kDemoDay, "", "1", "", "", "", "", "1"})},
        // 일 콤보별 필요량 현황 (eighteen positions)
        {"KNTQ0910", "btnKNTQ08C4_22",
         {"KNTQ08C4_22_1", "KNTQ08C4_22_2", "KNTQ08C4_22_3", "KNTQ08C4_22_4", "KNTQ08C4_22_5", "KNTQ08C4_22_6"},
         {"TODAY", "USER", "COM_NAME", "TT_NAME", "T_SNAME"}, 18, fnComboNeedSample()},
        // 일 과별 목표량 현황: one section's lines of the day (3 positions)
        {"KNTQ0930", "BTNKNTQ0307", {"KNTR0307"}, {"TEAM_NAME", "TODAY", "USER", "STYLE"}, 3,
         app::fnReportSample("KNTR0307", {{"TEAM_NAME", "편직1과"}, {"TODAY", "기준일 : 2026년 12월 18일"}, {"USER", " 김민수"}, {"STYLE", ""}},
                             {kDemoDay, "10", "3"})},
        // 일 순위별 생산량 현황: the stored ranking by one measure, or quantity and amount (7 positions)
        {"KNTQ0930", "BTNKNTQ0304NEW", {"KNTQ0304_NEW_RANK", "KNTQ0304_NEW_RANK_1"}, {"USER", "CHK_LANG", "STYLE"}, 7,
         app::fnReportSample("KNTQ0304_NEW_RANK", {{"USER", " 김민수"}, {"CHK_LANG", "0"}, {"STYLE", ""}}, {kDemoDay, "0", "", "1", "1", "1", " 김민수"})},
        // 일 생산관리 현황: by level, per fabric group or needle count (22 positions)
        {"KNTQ0930", "BTNKNTQ08C4_21",
         {"KNTQ08C4_21_COM_1", "KNTQ08C4_21_COM_2", "KNTQ08C4_21_COM_3", "KNTQ08C4_21_COM_4", "KNTQ08C4_21_COM_5",
          "KNTQ08C4_21_COM_6", "KNTQ08C4_21_NEW"},
         kOrderDayFormulas, 22,
         app::fnReportSample("KNTQ08C4_21_COM_1", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"TT_NAME", "거래처"}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "", "", "", "", "0", "", "", "1", "1", "", "", "", "1", "1", "", "", "", "", "", ""})},
    };
}

void sbRegisterReportsProcedures(db::Registry& registry)
{
    reports::sbRegisterPreOrderReport(registry);
    reports::sbRegisterNoticeLogProcedures(registry);
    reports::sbRegisterSampleOrdersReport(registry);
    reports::sbRegisterOrderSheetReport(registry);
    reports::sbRegisterWeekReport(registry);
    reports::sbRegisterStyleReports(registry);
    reports::sbRegisterOrderDayReport(registry);
    reports::sbRegisterProductionControl(registry);
    reports::sbRegisterWorkRank(registry);
    reports::sbRegisterSectionTargets(registry);
    reports::sbRegisterComboNeedReport(registry);
    reports::sbRegisterOrderUnionReport(registry);
}

// the demo users' rights on the panels
QStringList fnReportsDemo()
{
    QStringList sql;
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        for (const char* screen : {"KNTQ0910", "KNTQ0920", "KNTQ0930", "KNTQ0107_0"})
            sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                                  " SELECT '%1', '%2', '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                  "WHERE EMP_CODE = '%1' AND PRG_CODE = '%2')")
                       .arg(QLatin1String(user), QLatin1String(screen));
    return sql;
}

// The ranking of the demo's last production day in the three period kinds, as the office's
// "생성" builds it, so that the ranking prints real rows at once.
bool fnReportsDemoWriters(db::DbSession& db, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT ISNULL(MAX(JOB_DATE), '') FROM MK_DAYMAKE"))) {
        *error = db.ErrorText();
        return false;
    }
    const QString day = db.GData(0).trimmed();
    db.MClose();
    if (day.isEmpty()) return true;
    reports::RankReportInput in;
    in.date = day;
    for (int kind = 0; kind < 3; ++kind) {
        in.period = kind;
        if (!db.OpenResult(reports::fnWorkRankBuildSql(in, QString::fromLatin1(kDemoUser)))) {
            *error = db.ErrorText();
            return false;
        }
        db.MClose();
    }
    return true;
}

} // namespace

const app::Area& fnReportsArea()
{
    static const app::Area area{
        .name = "reports",
        .screens = {{"KNTQ0910", [] { return new KNTQ0910; }},
                    {"KNTQ0920", [] { return new KNTQ0920; }},
                    {"KNTQ0930", [] { return new KNTQ0930; }},
                    {"KNTQ0107_0", [] { return new KNTQ0107_0; }}},
        .reportCalls = fnReportsCalls,
        .procedures = sbRegisterReportsProcedures,
        .demoData = fnReportsDemo,
        .demoWriters = fnReportsDemoWriters,
    };
    return area;
}
