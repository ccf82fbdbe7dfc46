#include "reports/area.h"

#include "app/demo_data.h"
#include "app/printing/report_call.h"
#include "db/registry.h"
#include "reports/materials/KNTQ0920.h"
#include "db/db_session.h"
#include "reports/production/KNTQ0930.h"
#include "reports/common/org_level.h"
#include "reports/common/scope_run.h"
#include "reports/fabric/KNTQ0940.h"
#include "reports/billing/KNTQ0960.h"
#include "reports/billing/truck_fee_statements.h"
#include "reports/billing/billing_statements.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/inout/corrections/correction_log.h"
#include "reports/inout/month_end/residual_statement.h"
#include "reports/summary/KNTQ08248.h"
#include "reports/summary/billing_deposit_sources.h"
#include "reports/summary/KNTQ08249.h"
#include "reports/invoice_summary/KNTQ08247.h"
#include "reports/summary/fabric_day_report.h"
#include "reports/summary/order_day_report.h"
#include "reports/summary/machine_day_report.h"
#include "reports/summary/machine_production_report.h"
#include "reports/summary/order_balance_report.h"
#include "reports/summary/subcon_month.h"
#include "reports/summary/yarn_stock_report.h"
#include "reports/summary/yarn_day_report.h"
#include "reports/inout/corrections/style_conversions.h"
#include "reports/billing/billing_day.h"
#include "reports/billing/truck_fees.h"
#include "reports/inout/month_end/style_yarn_days.h"
#include "reports/orders/KNTQ0910.h"
#include "reports/orders/combo_need_report.h"
#include "reports/orders/order_day_report.h"
#include "reports/orders/order_union_report.h"
#include "reports/orders/preorder_report.h"
#include "reports/orders/sample_orders_report.h"
#include "reports/orders/style_reports.h"
#include "reports/orders/week_report.h"
#include "reports/production/counter/counter_reports.h"
#include "reports/production/sheets/order_sheet.h"
#include "reports/production/control/production_control.h"
#include "reports/fabric/ship_reports.h"
#include "reports/production/style_yarn/floor_yarn_reports.h"
#include "reports/production/style_yarn/style_production_report.h"
#include "reports/production/rank/rank_request.h"
#include "reports/production/sheets/section_targets.h"
#include "reports/production/rank/work_rank.h"
#include "reports/production/schedule/schedule_reports.h"
#include "reports/production/work/work_figures.h"
#include "reports/production/work/amount_report.h"
#include "reports/requirement_log/KNTQ0107_0.h"
#include "reports/deposits_payments/KNTQ0976.h"
#include "reports/deposits_payments/KNTQ0980.h"
#include "reports/materials/yarn_moves_report.h"
#include "reports/requirement_log/notice_log_procedures.h"
#include "reports/fabric/fabric_stock_reports.h"
#include "reports/inout/statements/statement_day_moves.h"
#include "reports/inout/statements/yarn_ledger.h"
#include "reports/inout/statements/real_stock.h"
#include "reports/inout/daily/book_stock.h"
#include "reports/inout/daily/managed_stock.h"
#include "reports/inout/daily/order_day_balance.h"
#include "reports/inout/workbook/stock_excel.h"
#include "reports/inout/statements/fabric_ledger.h"

namespace {

// the panels' header with the company's own lines
const QStringList kPanelHeaderFormulas = {"TODAY", "USER", "COM_NAME", "STYLE", "T_SAUP_NO", "T_SAUP_NAME", "T_SNAME", "T_TEL_NO", "T_FAX_NO", "T_MAIL"};
const QStringList kAmountFormulas = {"TODAY", "USER", "T_SNAME", "TEAM_NAME", "STYLE"};
const QList<std::pair<QString, QString>> kAmountSample = {
    {"TODAY", "기준일 : 2026년 12월 18일"}, {"USER", " 김민수"}, {"T_SNAME", "공장명 : 베트남 (주)해솔섬유"}, {"TEAM_NAME", "0"}, {"STYLE", ""}};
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

// The materials panel's organisation-level yarn reports on the defaults: every customer, main work.
ReportRequest fnYarnLevelSample(const QString& id, bool warehouse)
{
    const QList<std::pair<QString, QString>> formulas = {
        {"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"TT_NAME", "거래처"}};
    ReportRequest r = warehouse ? app::fnReportSample(id, formulas, {app::kDemoDay, "", "1", "", "", "", "3", "", "1", "1", "", "", "", ""})
                                : app::fnReportSample(id, formulas, {app::kDemoDay, "", "1", "", "", "", "", "", "", "", "", "", "", "1", "1",
                                                                     "", "", "", "", ""});
    for (const auto& [position, value] :
         reports::fnOrgLevelBlock(warehouse ? reports::kWarehouseStockLevels : reports::kYarnManagementLevels, {.level = 0}))
        r.parameterAt(position, value);
    return r;
}

// The summary panel's daily yarn receipts or inputs of every customer on the panel's defaults.
ReportRequest fnYarnDaySample(const QString& id)
{
    ReportRequest r = app::fnReportSample(id, {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"TT_NAME", "거래처"}},
                                          {app::kDemoDay, "3", "1", "", "", "", "", "1", "1", "1", "", "", "", ""});
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kScopeForms[0].levels, {.level = 0})) r.parameterAt(position, value);
    return r;
}

// The fabric knitted or shipped of every customer on the demo's day, in quantities.
ReportRequest fnFabricDaySample(const QString& id)
{
    ReportRequest r = app::fnReportSample(id, {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"TT_NAME", "거래처"}},
                                          {app::kDemoDay, "3", "", "", "", "", "", "1", "1", "1", "", "", "", "", "1"});
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::fnScopeForm("KNTQ08C4_6")->levels, {.level = 0})) r.parameterAt(position, value);
    return r;
}

// The deposits of every customer and kind on the demo's day, in dong without VAT.
ReportRequest fnDepositDaySample()
{
    ReportRequest r = app::fnReportSample("KNTQ08HB_3_1", {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"TT_NAME", "거래처"}},
                                          {app::kDemoDay, "3", "1", "", "", "", "", "", "1", "1", "", "", "", "", "", "", "1"});
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::fnScopeForm("KNTQ08HB_3")->levels, {.level = 0})) r.parameterAt(position, value);
    return r;
}

// The order intake as the summary panel opens: both measures, no order kind, every customer's styles.
const QStringList kOrderIntakeFormulas = {"TODAY", "USER", "COM_NAME", "TT_NAME", "RPT_GUBUN", "RPT_GUBUN01"};
// what fnReport_Open of the billing panel sets on every statement it opens
const QStringList kStatementFormulas = {"TODAY", "USER", "COM_NAME", "SUB_NAME", "NUMBER", "STYLE", "T_SNAME", "T_CHK"};
ReportRequest fnOrderIntakeSample(const QString& id)
{
    ReportRequest r = app::fnReportSample(id, {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"TT_NAME", ""}, {"RPT_GUBUN01", "0"}},
                                          {app::kDemoDay, "3", "", "", "", "", "", "1", "1", "1", "", "", ""});
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::OrgLevelTable{14, 15, 16, 17, 0, 4}, {.level = 5}))
        if (position > 0) r.parameterAt(position, value);
    return r;
}

// The floor yarn of every customer at level 0.
ReportRequest fnFloorYarnSample()
{
    ReportRequest r = app::fnReportSample("KNTQ08C4_9_1", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"TT_NAME", "거래처"}},
                                          {app::kDemoDay, "", "1", "", "", "", "3", "1", "1", "1", "", "", "", ""});
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kShopYarnStockLevels, {.level = 0})) r.parameterAt(position, value);
    return r;
}

// The deposit and payment panels' buttons.
std::vector<app::ReportCall> fnDepositPaymentCalls()
{
    using app::kDemoDay;
    const QStringList deposit{"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME", "T_SNAME"};
    QStringList receivables;
    for (const char* family : {"KNTQ08HB_3_MISU_", "KNTQ08HB_3_MISU_SUB_"})
        for (const char* level : {"1", "2", "3", "4", "5", "6", "6_TG"}) receivables << QLatin1String(family) + QLatin1String(level);
    return {
        {"KNTQ0976", "btnKNTQ0303_1_INCOME", {"KNTQ0303_1_INCOME"}, {"TODAY", "USER", "STYLE"}, 4,
         app::fnReportSample("KNTQ0303_1_INCOME", {{"USER", " 김민수"}, {"STYLE", "샘플"}},
                             {"2000/01/01", kDemoDay, "0001", "2026010001"})},
        // the billing of the month and the deposits of the day, a button each
        {"KNTQ0976", "BTNKNTQ08H8_3_1", {"KNTQ08HB_3"}, deposit, 11,
         app::fnReportSample("KNTQ08HB_3", {{"USER", "김민수"}, {"TT_NAME", "거래처"}}, {app::kDemoMonth, "1", "", "", "3", "", "", "", "", "", ""})},
        {"KNTQ0976", "BTNKNTQ08H8_3_2", {"KNTQ08HB_3_NEW_2"}, deposit, 11,
         app::fnReportSample("KNTQ08HB_3_NEW_2", {{"USER", "김민수"}, {"TT_NAME", "거래처"}}, {kDemoDay, "1", "", "", "3", "", "", "", "", "", ""})},
        // the statement: every customer or one (six positions), one customer's divisions (seven)
        {"KNTQ0976", "btnKNTQ08HJ1_1", {"KNTQ08HJ1_1_CUST", "KNTQ08HJ1_1_COM"}, {"TODAY", "USER", "COM_NAME", "STYLE"}, 6,
         app::fnReportSample("KNTQ08HJ1_1_CUST", {{"USER", " 김민수"}}, {kDemoDay, "", "1", "", "", ""})},
        {"KNTQ0976", "btnKNTQ08HJ1_1", {"KNTQ08HJ1_1_DEPT"}, {"TODAY", "USER", "COM_NAME", "STYLE"}, 7,
         app::fnReportSample("KNTQ08HJ1_1_DEPT", {{"USER", " 김민수"}}, {kDemoDay, "", "1", "", "0004", "", "1"})},
        {"KNTQ0976", "BTNKNTQ08H8_3_MISU", receivables, deposit, 16,
         app::fnReportSample("KNTQ08HB_3_MISU_6", {{"USER", "김민수"}, {"TT_NAME", " S/#."}},
                             {kDemoDay, "1", "", "", "3", "1", "", "", "", "", "", "6", "5", "", "", ""})},
        // the payment statement: every customer or one (six positions), its divisions or the
        // subcontractors' (seven)
        {"KNTQ0980", "btnKNTQ08HJ1_1", {"KNTQ08HK_1_CUST", "KNTQ08HK_1_COM"}, kPanelHeaderFormulas, 6,
         app::fnReportSample("KNTQ08HK_1_CUST", {{"USER", " 김민수"}}, {kDemoDay, "2", "1", "", "", ""})},
        {"KNTQ0980", "btnKNTQ08HJ1_1", {"KNTQ08HK_1_DEPT", "KNTQ08HK_1_CUST_SUB", "KNTQ08HK_1_COM_SUB"}, kPanelHeaderFormulas, 7,
         app::fnReportSample("KNTQ08HK_1_CUST_SUB", {{"USER", " 김민수"}}, {kDemoDay, "2", "1", "", "", "", ""})},
    };
}

// The reports the panels' buttons open, one line per button (app/printing/report_call.h).
// the subcontract summary panel's formula fields: its own header with the company's lines
const QStringList kSubconFormulas = {"TODAY", "USER", "COM_NAME", "TT_NAME", "T_SAUP_NO", "T_SAUP_NAME", "T_SNAME",
                                     "T_TEL_NO", "T_FAX_NO", "T_MAIL", "T_VAT_CHK"};
// a button as the panel opens: every subcontractor of the demo's month, to its latest day
ReportRequest fnSubconSample(const char* id, const char* kind)
{
    return app::fnReportSample(id, {{"TODAY", "기준월"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"TT_NAME", "외주처"}, {"T_SNAME", "공장명 : 해솔"},
                                    {"T_VAT_CHK", "1"}},
                               {app::kDemoDay, "1", "", "", "", "", kind});
}

std::vector<app::ReportCall> fnReportsCalls()
{
    using app::kDemoDay;
    std::vector<app::ReportCall> calls{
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
        // S/#칼라별 원사입고.반품 and 원사투입.반입 현황: the period by the frame, seven positions
        {"KNTQ0920", "BTNKNTQ0215", {"KNTQ0215", "KNTQ0215_UNION"}, {"TODAY", "USER", "USER_NAME", "STYLE"}, 7,
         app::fnReportSample("KNTQ0215", {{"TODAY", "기준일 : "}, {"USER", " 김민수"}, {"USER_NAME", "보고자 : 김민수"}, {"STYLE", "PK26-2135"}},
                             {"2000/01/01", kDemoDay, "0002", "2026100020", "", "", ""})},
        {"KNTQ0920", "BTNKNTQ0215_T", {"KNTQ0215_TUIP", "KNTQ0215_UNION_TUIP"}, {"TODAY", "USER", "USER_NAME", "STYLE"}, 7,
         app::fnReportSample("KNTQ0215_UNION_TUIP", {{"TODAY", "기준일 : "}, {"USER", " 김민수"}, {"USER_NAME", "보고자 : 김민수"}, {"STYLE", "대표"}},
                             {"2000/01/01", kDemoDay, "0001", "2026010001", "", "", ""})},
        // 입고원사 중량체크표 and the short lines of a style (four positions, three under "대표") ...
        {"KNTQ0920", "BTNKNTQ02281", {"KNTQ02281", "KNTQ02281_1", "KNTQ02281_1_UNION"}, {"USER", "STYLE"}, 4,
         app::fnReportSample("KNTQ02281", {{"USER", "김민수"}, {"STYLE", "PK26-2135"}}, {kDemoDay, "0002", "2026100020", ""})},
        // ... and the short lines of a day or a period by output form (eighteen positions)
        {"KNTQ0920", "BTNKNTQ02281",
         {"KNTI02281_1_1", "KNTI02281_1_2", "KNTI02281_1_3", "KNTI02281_1_4", "KNTI02281_1_5", "KNTI02281_1_6", "KNTI02281_1_7",
          "KNTI02281_2_1", "KNTI02281_2_2", "KNTI02281_2_3", "KNTI02281_2_4", "KNTI02281_2_7"},
         {"USER", "STYLE"}, 18,
         app::fnReportSample("KNTI02281_2_1", {{"USER", "김민수"}, {"STYLE", ""}},
                             {"2000/01/01", kDemoDay, "1", "2", "3", "", "", "", "", "", "", "", "", "", "", "", "", ""})},
        {"KNTQ0920", "btnKNTQ0107_9", {"KNTQ0107_9"}, {"USER", "STYLE"}, 16,
         app::fnReportSample("KNTQ0107_9", {{"USER", "김민수"}, {"STYLE", ""}},
                             {kDemoDay, "", "", "", "", "", "", "1", "1", "", "", "", "", "", "", ""})},
        {"KNTQ0920", "btnKNTQ0107_10", {"KNTQ0107_10"}, {"USER", "STYLE"}, 16,
         app::fnReportSample("KNTQ0107_10", {{"USER", "김민수"}, {"STYLE", ""}},
                             {kDemoDay, "", "", "", "", "", "", "", "1", "1", "", "", "", "", "", "0"})},
        // 일 생산지시서: the day's lines of every section, main work and samples
        {"KNTQ0930", "BTNKNTR0305", {"KNTR0305"}, {"TEAM_NAME", "TODAY", "STYLE"}, 3,
         app::fnReportSample("KNTR0305", {{"TEAM_NAME", ""}, {"TODAY", "생산일 : 2026년 12월 18일(금)"}, {"STYLE", ""}}, {kDemoDay, "", ""})},
        // 일 COUNTER. 절당 중량 관리현황: style detail, per structure, per fabric-group class (12 positions)
        {"KNTQ0930", "BTNKNTQ0305_NEW", {"KNTQ0305_NEW_1", "KNTQ0305_NEW_2", "KNTQ0305_NEW_3"}, kPanelHeaderFormulas, 12,
         app::fnReportSample("KNTQ0305_NEW_3", {{"TODAY", "기준일"}, {"USER", "보고자 : 김민수"}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "", "1", "싱글기", "", "", "", "", "", "3", "0"})},
        // ... and per structure of one fabric group, so the walk renders that variant too
        {"KNTQ0930", "BTNKNTQ0305_NEW", {"KNTQ0305_NEW_2"}, kPanelHeaderFormulas, 12,
         app::fnReportSample("KNTQ0305_NEW_2", {{"TODAY", "기준일"}, {"USER", "보고자 : 김민수"}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "", "1", "", "HTX00", "", "", "", "", "2", "0"})},
        // 품목별 조직현황: the structures of the date
        {"KNTQ0930", "BTNKNTQ0305_NEW_4", {"KNTQ0305_NEW_4"}, kPanelHeaderFormulas, 1,
         app::fnReportSample("KNTQ0305_NEW_4", {{"TODAY", "기준일"}, {"USER", "보고자 : 김민수"}, {"T_SNAME", "공장명 : 해솔"}}, {kDemoDay})},
        // 일 출고 소요량 통보일지: the day's shipment requirement log, main work (fourteen positions)
        {"KNTQ0940", "btnKNTR0107_1", {"KNTR0107_1"}, {"JOB_GUBUN", "USER", "STYLE"}, 14,
         app::fnReportSample("KNTR0107_1", {{"JOB_GUBUN", "4"}, {"USER", "김민수"}, {"STYLE", ""}},
                             {kDemoDay, "", "", "", "", "0", "1", "1", "", "", "", "", "", ""})},
        // 일 출고 매출 현황: per customer, room, item class or sales team (thirteen positions)
        {"KNTQ0940", "btnKNTQ0404_AMT", {"KNTQ0404_AMT_COM", "KNTQ0404_AMT_IPT", "KNTQ0404_AMT_TG", "KNTQ0404_AMT_TEAM"},
         {"TODAY", "USER", "COM_NAME", "IPT_NAME", "SUB_NAME", "STYLE"}, 13,
         app::fnReportSample("KNTQ0404_AMT_COM", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"IPT_NAME", ""}, {"SUB_NAME", ""},
                                                  {"STYLE", ""}},
                             {kDemoDay, "", "", "", "", "", "", "", "3", "1", "", "", ""})},
        // 일 침수별 출고관리 현황: by level, per item group or needle count (22 positions)
        {"KNTQ0940", "BTNKNTQ08C4_20",
         {"KNTQ08C4_20_COM_1", "KNTQ08C4_20_COM_2", "KNTQ08C4_20_COM_3", "KNTQ08C4_20_COM_4", "KNTQ08C4_20_COM_5",
          "KNTQ08C4_20_COM_6", "KNTQ08C4_20_NEW"},
         kOrderDayFormulas, 22,
         app::fnReportSample("KNTQ08C4_20_COM_1", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"TT_NAME", "거래처"}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "", "", "", "", "0", "", "1", "1", "1", "", "", "", "1", "1", "", "", "", "", "", ""})},
        // S/# 콤보별 원단출고.반입: one style over the whole period (seven positions)
        {"KNTQ0940", "BTNKNTQ0303", {"KNTQ0303", "KNTQ0303_FT", "KNTQ0303_UNION", "KNTQ0303_UNION_FT"}, {"TODAY", "USER", "USER_NAME", "STYLE"}, 7,
         app::fnReportSample("KNTQ0303", {{"TODAY", "기준일 : "}, {"USER", " 김민수"}, {"USER_NAME", "보고자 : 김민수"}, {"STYLE", ""}},
                             {"2000/01/01", kDemoDay, "0002", "2026100020", "", "", ""})},
        // 일 원단 재고 현황: the book stock of every customer on the panel's defaults (eighteen positions)
        {"KNTQ0940", "BTNKNTQ08H_9",
         {"KNTQ08H_9_CHK_COM", "KNTQ08H_9_CHK_COM_TG", "KNTQ08H_9_CHK_IPT", "KNTQ08H_9_CHK_IPT_TG", "KNTQ08H_9_CHK_TM", "KNTQ08H_9_DIFF_COM",
          "KNTQ08H_9_DIFF_COM_TG", "KNTQ08H_9_DIFF_IPT", "KNTQ08H_9_DIFF_IPT_TG", "KNTQ08H_9_DIFF_TM"},
         {"TODAY", "USER", "JOB_GUBUN", "STYLE"}, 18,
         app::fnReportSample("KNTQ08H_9_CHK_COM", {{"TODAY", "기준일"}, {"USER", "보고자 : 김민수"}, {"JOB_GUBUN", "2"}, {"STYLE", ""}},
                             {kDemoDay, "3", "1", "", "", "", "", "1", "", "", "", "", "", "", "1", "", "", ""})},
        // 일 검단 원단재고량 현황: every customer at level 0 (positions 1-15, then the level block)
        {"KNTQ0940", "btnKNTQ08C4_10",
         {"KNTQ08C4_10_1", "KNTQ08C4_10_2", "KNTQ08C4_10_3", "KNTQ08C4_10_4", "KNTQ08C4_10_5", "KNTQ08C4_10_6"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 19, [] {
             ReportRequest r = app::fnReportSample("KNTQ08C4_10_1", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"TT_NAME", "거래처"}},
                                                   {kDemoDay, "", "1", "", "", "", "3", "1", "1", "1", "", "", "", "", "1"});
             for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kFabricStockLevels, {.level = 0})) r.parameterAt(position, value);
             return r;
         }()},
        // 일 생산 소요량 통보일지 of the production panel: main work, per customer and every team
        {"KNTQ0930", "btnKNTQ0107_5", {"KNTQ0107_5"}, {"USER", "STYLE"}, 11,
         app::fnReportSample("KNTQ0107_5", {{"USER", "김민수"}, {"STYLE", ""}}, {kDemoDay, "", "", "", "", "0", "1", "1", "", "", ""})},
        // S/#콤보별 원단생산.불량 현황: one style over the whole period (seven positions)
        {"KNTQ0930", "BTNKNTQ0303_M", {"KNTQ0303_MAKE", "KNTQ0303_MAKE_FT", "KNTQ0303_UNION_MAKE", "KNTQ0303_UNION_MAKE_FT"},
         {"TODAY", "USER", "USER_NAME", "STYLE"}, 7,
         app::fnReportSample("KNTQ0303_MAKE", {{"TODAY", "기준일 : "}, {"USER", " 김민수"}, {"USER_NAME", "보고자 : 김민수"}, {"STYLE", ""}},
                             {"2000/01/01", kDemoDay, "0002", "2026100020", "", "", ""})},
        // 일 원사 재고 현황 of the production panel: the ten files of the stock view and grouping
        {"KNTQ0930", "BTNKNTQ08H_2",
         {"KNTQ08H_2_CHK_COM", "KNTQ08H_2_CHK_FT", "KNTQ08H_2_CHK_TM", "KNTQ08H_2_CHK_COM_SJ", "KNTQ08H_2_CHK_FT_SJ", "KNTQ08H_2_DIFF_COM",
          "KNTQ08H_2_DIFF_FT", "KNTQ08H_2_DIFF_TM", "KNTQ08H_2_DIFF_COM_SJ", "KNTQ08H_2_DIFF_FT_SJ"},
         {"TODAY", "USER", "JOB_GUBUN", "STYLE"}, 21,
         app::fnReportSample("KNTQ08H_2_CHK_COM", {{"TODAY", "기준일 : "}, {"USER", "보고자 : 김민수"}, {"JOB_GUBUN", "2"}, {"STYLE", ""}},
                             {kDemoDay, "3", "1", "", "", "", "", "1", "", "", "", "", "", "", "", "", "", "1", "", "", ""})},
        // 일 현장 원사재고량 현황: by level (eighteen positions, each its last value)
        {"KNTQ0930", "btnKNTQ08C4_9",
         {"KNTQ08C4_9_1", "KNTQ08C4_9_2", "KNTQ08C4_9_3", "KNTQ08C4_9_4", "KNTQ08C4_9_5", "KNTQ08C4_9_6"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 18, fnFloorYarnSample()},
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
        // 일 과별 가동 생산 수량 현황: per section and machine (8 positions) or per worker (7)
        {"KNTQ0930", "BTNKNTQ0304", {"KNTQ0304_NEW", "KNTQ0304_NEW_ALL"}, {"TEAM_NAME", "USER", "STYLE"}, 8,
         app::fnReportSample("KNTQ0304_NEW_ALL", {{"TEAM_NAME", ""}, {"USER", " 김민수"}, {"STYLE", ""}}, {kDemoDay, "", "", "", "", "", "", ""})},
        {"KNTQ0930", "BTNKNTQ0304",
         {"KNTQ0304_MAN", "KNTQ0304_MAN_ALL", "KNTQ0304_MAN_1", "KNTQ0304_MAN_EMP", "KNTQ0304_MAN_EMP_1", "KNTQ0304_MAN_EMP_2"},
         {"TEAM_NAME", "USER", "STYLE"}, 7,
         app::fnReportSample("KNTQ0304_MAN_ALL", {{"TEAM_NAME", ""}, {"USER", " 김민수"}, {"STYLE", ""}}, {kDemoDay, "", "", "", "", "", "1"})},
        // 과별 일 가동 생산수량 생산금액 현황: per section or fabric group (6 positions), customer (5), team (12)
        {"KNTQ0930", "BTNKNTQ0304_AMT",
         {"KNTQ0304_AMT_FT_ALL_01", "KNTQ0304_AMT_FT_ALL_02", "KNTQ0304_AMT_FT_ALL_03", "KNTQ0304_AMT_FT_01", "KNTQ0304_AMT_FT_02",
          "KNTQ0304_AMT_FT_03", "KNTQ0304_AMT_TG_ALL_01", "KNTQ0304_AMT_TG_ALL_02", "KNTQ0304_AMT_TG_ALL_03", "KNTQ0304_AMT_TG_01",
          "KNTQ0304_AMT_TG_02", "KNTQ0304_AMT_TG_03"},
         kAmountFormulas, 6, app::fnReportSample("KNTQ0304_AMT_FT_ALL_03", kAmountSample, {kDemoDay, "", "", "", "", "1"})},
        {"KNTQ0930", "BTNKNTQ0304_AMT", {"KNTQ0304_AMT_COM_ALL", "KNTQ0304_AMT_COM"}, kAmountFormulas, 5,
         app::fnReportSample("KNTQ0304_AMT_COM_ALL", kAmountSample, {kDemoDay, "", "", "", ""})},
        {"KNTQ0930", "BTNKNTQ0304_AMT", {"KNTQ0304_AMT_TEAM"}, kAmountFormulas, 12,
         app::fnReportSample("KNTQ0304_AMT_TEAM", kAmountSample, {kDemoDay, "", "", "", "", "", "", "", "", "", "", ""})},
        // 일 순위별 생산량 현황: the stored ranking by one measure, or quantity and amount (7 positions)
        {"KNTQ0930", "BTNKNTQ0304NEW", {"KNTQ0304_NEW_RANK", "KNTQ0304_NEW_RANK_1"}, {"USER", "CHK_LANG", "STYLE"}, 7,
         app::fnReportSample("KNTQ0304_NEW_RANK", {{"USER", " 김민수"}, {"CHK_LANG", "0"}, {"STYLE", ""}}, {kDemoDay, "0", "", "1", "1", "1", " 김민수"})},
        // 일 작업 스케쥴: the day's schedule (four positions) and the stop times (seven)
        {"KNTQ0930", "BTNKNTQ0301", {"KNTQ0301_SCHEDULE"}, {"USER", "STYLE"}, 4,
         app::fnReportSample("KNTQ0301_SCHEDULE", {{"USER", "김민수"}, {"STYLE", ""}}, {kDemoDay, "1", "", ""})},
        {"KNTQ0930", "BTNKNTQ0301", {"KNTQ0301_SCHEDULE_6", "KNTQ0301_SCHEDULE_7", "KNTQ0301_SCHEDULE_8", "KNTQ0301_SCHEDULE_9"},
         {"USER", "STYLE"}, 7,
         app::fnReportSample("KNTQ0301_SCHEDULE_7", {{"USER", "김민수"}, {"STYLE", ""}}, {kDemoDay, "0", "1", "", "", "1", ""})},
        // ... the order progress, with the maintenance or not (eight positions daily, nine else)
        {"KNTQ0930", "BTNKNTQ0301",
         {"KNTQ0301_SCHEDULE_1", "KNTQ0301_SCHEDULE_2", "KNTQ0301_SCHEDULE_3", "KNTQ0301_SCHEDULE_4", "KNTQ0301_SCHEDULE_5", "KNTQ0301_SCHEDULE_10", "KNTQ0301_SCHEDULE_11", "KNTQ0301_SCHEDULE_12", "KNTQ0301_SCHEDULE_13", "KNTQ0301_SCHEDULE_14"},
         {"USER", "STYLE"}, 9,
         app::fnReportSample("KNTQ0301_SCHEDULE_1", {{"USER", "김민수"}, {"STYLE", ""}}, {kDemoDay, "", "", "1", "", "", "1", "2"})},
        // ... per invoice of one section (six positions)
        {"KNTQ0930", "BTNKNTQ0301", {"KNTQ0301_SCHEDULE_1_1"}, {"USER", "STYLE"}, 6,
         app::fnReportSample("KNTQ0301_SCHEDULE_1_1", {{"USER", "김민수"}, {"STYLE", ""}}, {kDemoDay, "10", "", "", "", "1"})},
        // ... the balance of ordered and knitted kilograms (eleven positions)
        {"KNTQ0930", "BTNKNTQ0301", {"KNTQ08C4_21_2", "KNTQ08C4_21_2_H", "KNTQ08C4_21_2_C"}, {"USER", "STYLE"}, 11,
         app::fnReportSample("KNTQ08C4_21_2", {{"USER", "김민수"}, {"STYLE", ""}}, {kDemoDay, kDemoDay, "", "1", "", "", "", "", "0", "", "1"})},
        // ... the R.P.M, production and unit-price adjustments (nine positions, ten with the kind)
        {"KNTQ0930", "BTNKNTQ0301",
         {"KNTQ0301_SCHEDULE_15", "KNTQ0301_SCHEDULE_16", "KNTQ0301_SCHEDULE_17", "KNTQ0301_SCHEDULE_18", "KNTQ0301_SCHEDULE_19", "KNTQ0301_SCHEDULE_20", "KNTQ0301_SCHEDULE_21", "KNTQ0301_SCHEDULE_22", "KNTQ0301_SCHEDULE_23", "KNTQ0301_SCHEDULE_24", "KNTQ0301_SCHEDULE_25", "KNTQ0301_SCHEDULE_26", "KNTQ0301_SCHEDULE_27", "KNTQ0301_SCHEDULE_28", "KNTQ0301_SCHEDULE_29", "KNTQ0301_SCHEDULE_30"},
         {"USER", "STYLE"}, 10,
         app::fnReportSample("KNTQ0301_SCHEDULE_23", {{"USER", "김민수"}, {"STYLE", ""}}, {kDemoDay, "", "", "1", "", "", "0", "0", "1", "15"})},
        // 일 생산관리 현황: by level, per fabric group or needle count (22 positions)
        {"KNTQ0930", "BTNKNTQ08C4_21",
         {"KNTQ08C4_21_COM_1", "KNTQ08C4_21_COM_2", "KNTQ08C4_21_COM_3", "KNTQ08C4_21_COM_4", "KNTQ08C4_21_COM_5",
          "KNTQ08C4_21_COM_6", "KNTQ08C4_21_NEW"},
         kOrderDayFormulas, 22,
         app::fnReportSample("KNTQ08C4_21_COM_1", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"TT_NAME", "거래처"}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "", "", "", "", "0", "", "", "1", "1", "", "", "", "1", "1", "", "", "", "", "", ""})},
        // 일 업체별 원사입고관리 / 원사투입관리 현황 (24 positions) and 일 창고 원사재고량 현황 (18)
        {"KNTQ0920", "btnKNTQ08C4_23",
         {"KNTQ08C4_23_1", "KNTQ08C4_23_2", "KNTQ08C4_23_3", "KNTQ08C4_23_4", "KNTQ08C4_23_5", "KNTQ08C4_23_6", "KNTQ08C4_23_SJ",
          "KNTQ08C4_23_TK"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 24, fnYarnLevelSample("KNTQ08C4_23_1", false)},
        {"KNTQ0920", "btnKNTQ08C4_24",
         {"KNTQ08C4_24_1", "KNTQ08C4_24_2", "KNTQ08C4_24_3", "KNTQ08C4_24_4", "KNTQ08C4_24_5", "KNTQ08C4_24_6", "KNTQ08C4_24_SJ",
          "KNTQ08C4_24_TK"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 24, fnYarnLevelSample("KNTQ08C4_24_1", false)},
        {"KNTQ08248", "btnKNTQ08C4_4",
         {"KNTQ08C4_4_1", "KNTQ08C4_4_2", "KNTQ08C4_4_3", "KNTQ08C4_4_4", "KNTQ08C4_4_5", "KNTQ08C4_4_6"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 18, fnYarnDaySample("KNTQ08C4_4_1")},
        {"KNTQ08248", "btnKNTQ08C4_5",
         {"KNTQ08C4_5_1", "KNTQ08C4_5_2", "KNTQ08C4_5_3", "KNTQ08C4_5_4", "KNTQ08C4_5_5", "KNTQ08C4_5_6"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 18, fnYarnDaySample("KNTQ08C4_5_1")},
        // 일 청구지시량 현황 of the billing panel: as opened, style by style of every customer (17 positions)
        {"KNTQ0960", "btnKNTQ08C4_1",
         {"KNTQ08C4_2_1_NEW", "KNTQ08C4_2_2_NEW", "KNTQ08C4_2_3_NEW", "KNTQ08C4_2_4_NEW", "KNTQ08C4_2_5_NEW", "KNTQ08C4_2_6_NEW",
          "KNTQ08C4_2_ASK_NEW"},
         {"TODAY", "USER", "COM_NAME", "RPT_GUBUN", "STYLE", "TT_NAME", "RPT_GUBUN01"}, 17,
         app::fnReportSample("KNTQ08C4_2_6_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"RPT_GUBUN", "1"}, {"TT_NAME", " S/#."}, {"RPT_GUBUN01", "1"}},
                             {app::kDemoDay, "3", "", "", "", "", "", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 일 오더 수주 캔슬 현황 of the invoice panel: every customer of the demo's day (16 positions)
        {"KNTQ08247", "BTNKNTQ08C4",
         {"KNTQ08C4_ALL_NEW_1", "KNTQ08C4_ALL_NEW_2", "KNTQ08C4_ALL_NEW_3", "KNTQ08C4_ALL_NEW_4", "KNTQ08C4_ALL_NEW_5", "KNTQ08C4_ALL_NEW_1_MON",
          "KNTQ08C4_ALL_NEW_2_MON", "KNTQ08C4_ALL_NEW_3_MON", "KNTQ08C4_ALL_NEW_4_MON", "KNTQ08C4_ALL_NEW_5_MON", "KNTQ08C4_ALL_NEW",
          "KNTQ08C4_ALL_TG_NEW"},
         {"TODAY", "USER", "COM_NAME", "BEDEPT", "TT_NAME"}, 16,
         app::fnReportSample("KNTQ08C4_ALL_NEW_1", {{"TODAY", "기준일 : "}, {"USER", "보고자 : 김민수"}, {"COM_NAME", ""}, {"BEDEPT", "1"}, {"TT_NAME", "거래처"}},
                             {app::kDemoDay, "3", "1", "", "", "", "1", "1", "", "", "", "1", "", "", "", "0"})},
        // 원사 입고.반품 내역 of the invoice panel: every customer of the demo's day (17 positions, 17 the period's end)
        {"KNTQ08247", "BTNKNTQ0201",
         {"KNTQ08A11_ALL_NEW_1", "KNTQ08A11_ALL_NEW_2", "KNTQ08A11_ALL_NEW_3", "KNTQ08A11_ALL_NEW_4", "KNTQ08A11_ALL_NEW_5", "KNTQ08A11_ALL_NEW_1_MON", "KNTQ08A11_ALL_NEW_2_MON", "KNTQ08A11_ALL_NEW_3_MON", "KNTQ08A11_ALL_NEW_4_MON", "KNTQ08A11_ALL_NEW_5_MON", "KNTQ08A11_ALL_NEW"},
         {"TODAY", "USER", "COM_NAME", "BEDEPT", "STYLE", "CUSTTEAM", "TEAMNAME", "TT_NAME"}, 17,
         app::fnReportSample("KNTQ08A11_ALL_NEW_1", {{"TODAY", "기준일 : "}, {"USER", "보고자 : 김민수"}, {"COM_NAME", ""}, {"BEDEPT", "1"}, {"STYLE", ""},
                                                     {"CUSTTEAM", ""}, {"TEAMNAME", ""}, {"TT_NAME", "거래처"}},
                             {app::kDemoDay, "3", "1", "", "", "", "1", "1", "", "", "", "1", "", "", "", "0", app::kDemoDay})},
        // 원사 투입반입, 출고반입 현황 of the invoice panel: every customer of the demo's day (17 positions)
        {"KNTQ08247", "BTNKNTQ08A77",
         {"KNTQ08A77_ALL_NEW_1", "KNTQ08A77_ALL_NEW_2", "KNTQ08A77_ALL_NEW_3", "KNTQ08A77_ALL_NEW_4", "KNTQ08A77_ALL_NEW_5", "KNTQ08A77_ALL_NEW_1_MON", "KNTQ08A77_ALL_NEW_2_MON", "KNTQ08A77_ALL_NEW_3_MON", "KNTQ08A77_ALL_NEW_4_MON", "KNTQ08A77_ALL_NEW_5_MON", "KNTQ08A77_ALL_NEW"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "CUSTTEAM", "TEAMNAME", "TT_NAME"}, 17,
         app::fnReportSample("KNTQ08A77_ALL_NEW_1", {{"TODAY", "기준일 : "}, {"USER", "보고자 : 김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"CUSTTEAM", ""},
                                                     {"TEAMNAME", ""}, {"TT_NAME", "거래처"}},
                             {app::kDemoDay, "3", "1", "", "", "", "", "4", "", "", "", "", "1", "", "", "", "0"})},
        // 일일 입금 청구 현황 of the invoice panel: every customer of the demo's day (15 positions)
        {"KNTQ08247", "btnKNTQ08H8_2",
         {"KNTQ08H8_2_NEW_1", "KNTQ08H8_2_NEW_2", "KNTQ08H8_2_NEW_3", "KNTQ08H8_2_NEW_4", "KNTQ08H8_2_NEW_5", "KNTQ08H8_2_NEW_1_MON", "KNTQ08H8_2_NEW_2_MON", "KNTQ08H8_2_NEW_3_MON", "KNTQ08H8_2_NEW_4_MON", "KNTQ08H8_2_NEW_5_MON", "KNTQ08H8_2_NEW", "KNTQ08H8_2_TEAM_NEW"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 15,
         app::fnReportSample("KNTQ08H8_2_NEW_1", {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"TT_NAME", "거래처"}},
                             {app::kDemoDay, "3", "1", "", "", "", "", "1", "1", "", "", "", "1", "", ""})},
        // 일일 입금 결제 현황 of the invoice panel: every customer of the demo's day (16 positions, 16 the month flag)
        {"KNTQ08247", "BTNKNTQ08H8",
         {"KNTQ08H8_NEW_1", "KNTQ08H8_NEW_2", "KNTQ08H8_NEW_3", "KNTQ08H8_NEW_4", "KNTQ08H8_NEW_5", "KNTQ08H8_NEW_1_MON", "KNTQ08H8_NEW_2_MON", "KNTQ08H8_NEW_3_MON", "KNTQ08H8_NEW_4_MON", "KNTQ08H8_NEW_5_MON", "KNTQ08H8_NEW", "KNTQ08H8_TEAM_NEW"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME", "SUB_NAME"}, 16,
         app::fnReportSample("KNTQ08H8_NEW_1", {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"TT_NAME", "거래처"}, {"SUB_NAME", ""}},
                             {app::kDemoDay, "3", "1", "", "", "", "", "1", "1", "", "", "", "1", "", "", "0"})},
        // 일 원단 생산불량.입고반품 현황: every customer of the demo's day (19 positions)
        {"KNTQ08247", "BTNKNTQ08C5",
         {"KNTQ08C5_ALL_NEW_1", "KNTQ08C5_ALL_NEW_2", "KNTQ08C5_ALL_NEW_3", "KNTQ08C5_ALL_NEW_4", "KNTQ08C5_ALL_NEW_5", "KNTQ08C5_ALL_NEW_1_MON",
          "KNTQ08C5_ALL_NEW_2_MON", "KNTQ08C5_ALL_NEW_3_MON", "KNTQ08C5_ALL_NEW_4_MON", "KNTQ08C5_ALL_NEW_5_MON", "KNTQ08C5_ALL_1_NEW",
          "KNTQ08C5_CHUL_NEW"},
         {"TODAY", "USER", "COM_NAME", "BEDEPT", "STYLE", "TT_NAME"}, 19,
         app::fnReportSample("KNTQ08C5_ALL_NEW_1", {{"TODAY", "기준일 : "}, {"USER", "보고자 : 김민수"}, {"COM_NAME", ""}, {"BEDEPT", "1"}, {"STYLE", ""},
                                                    {"TT_NAME", "거래처"}},
                             {app::kDemoDay, "3", "1", "", "", "", "", "1", "1", "", "", "", "", "", "1", "", "", "", "0"})},
        // 일 원단 출고.반입 현황: every customer of the demo's day (18 positions)
        {"KNTQ08247", "BTNKNTQ08A2",
         {"KNTQ08A2_ALL_NEW_1", "KNTQ08A2_ALL_NEW_2", "KNTQ08A2_ALL_NEW_3", "KNTQ08A2_ALL_NEW_4", "KNTQ08A2_ALL_NEW_5", "KNTQ08A2_ALL_NEW_1_MON",
          "KNTQ08A2_ALL_NEW_2_MON", "KNTQ08A2_ALL_NEW_3_MON", "KNTQ08A2_ALL_NEW_4_MON", "KNTQ08A2_ALL_NEW_5_MON", "KNTQ08A2_ALL_NEW",
          "KNTQ08A2_CHUL_NEW"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 18,
         app::fnReportSample("KNTQ08A2_ALL_NEW_1", {{"TODAY", "기준일 : "}, {"USER", "보고자 : 김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"TT_NAME", "거래처"}},
                             {app::kDemoDay, "3", "1", "", "", "", "", "1", "1", "", "", "", "", "1", "", "", "", "0"})},
        // 일 오더 수주 현황: as the panel opens (both measures, no order kind: the style detail of
        // every customer, 17 positions), and the rounds received in kilograms (12)
        {"KNTQ08248", "btnKNTQ08C4_1",
         {"KNTQ08C4_2_ALL_1", "KNTQ08C4_2_ALL_2", "KNTQ08C4_2_ALL_3", "KNTQ08C4_2_ALL_4", "KNTQ08C4_2_ALL_5", "KNTQ08C4_2_ALL_6",
          "KNTQ08C4_2_1_NEW", "KNTQ08C4_2_2_NEW", "KNTQ08C4_2_3_NEW", "KNTQ08C4_2_4_NEW", "KNTQ08C4_2_5_NEW", "KNTQ08C4_2_6_NEW",
          "KNTQ08C4_2_ALL_DET_NEW", "KNTQ08C4_2_ALL_TG_NEW", "KNTQ08C4_2_ALL_DET_TG_NEW", "KNTQ08C4_2_NEW", "KNTQ08C4_2_TG_NEW"},
         kOrderIntakeFormulas, 17, fnOrderIntakeSample("KNTQ08C4_2_ALL_DET_NEW")},
        {"KNTQ08248", "btnKNTQ08C4_1", {"KNTQ08C4_1", "KNTQ08C4_1_TG", "KNTQ08C4_1_DET", "KNTQ08C4_1_DET_TG"}, kOrderIntakeFormulas, 12,
         app::fnReportSample("KNTQ08C4_1", {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"RPT_GUBUN", "1"}, {"RPT_GUBUN01", "0"}},
                             {app::kDemoDay, "3", "", "", "", "", "", "1", "1", "", "", ""})},
        {"KNTQ08248", "btnKNTQ08C4_6",
         {"KNTQ08C4_6_1", "KNTQ08C4_6_2", "KNTQ08C4_6_3", "KNTQ08C4_6_4", "KNTQ08C4_6_5", "KNTQ08C4_6_6"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 19, fnFabricDaySample("KNTQ08C4_6_1")},
        {"KNTQ08248", "btnKNTQ08C4_7",
         {"KNTQ08C4_7_1", "KNTQ08C4_7_2", "KNTQ08C4_7_3", "KNTQ08C4_7_4", "KNTQ08C4_7_5", "KNTQ08C4_7_6"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 19, fnFabricDaySample("KNTQ08C4_7_1")},
        // 일 입금 청구 현황: every customer of the demo's day in dong; 일 입금 결제금 현황: every kind
        {"KNTQ08248", "btnKNTQ08C4_26",
         {"KNTQ08C4_26_NEW_1", "KNTQ08C4_26_NEW_2", "KNTQ08C4_26_NEW_3", "KNTQ08C4_26_NEW_4", "KNTQ08C4_26_NEW_5", "KNTQ08C4_26_NEW_6",
          "KNTQ08C4_26_TG_NEW", "KNTQ08C4_26_NEW"},
         {"TODAY", "USER", "STYLE", "JOB_GUBUN", "T_SNAME", "TT_NAME"}, 18,
         app::fnReportSample("KNTQ08C4_26_NEW_1",
                             {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"STYLE", ""}, {"JOB_GUBUN", ""}, {"T_SNAME", reports::kFactoryName}, {"TT_NAME", "거래처"}},
                             {app::kDemoDay, "3", "1", "", "", "", "", "", "1", "1", "", "", "", "1", "1", "", "", ""})},
        {"KNTQ08248", "BTNKNTQ08H8_3", {"KNTQ08HB_3_1", "KNTQ08HB_3_2", "KNTQ08HB_3_3", "KNTQ08HB_3_4", "KNTQ08HB_3_5", "KNTQ08HB_3_6"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 21, fnDepositDaySample()},
        // 품목별 침수별 오더잔량 현황: every item class of the demo's day (7 positions)
        {"KNTQ08248", "btnKNTI0115_3",
         {"KNTI0115_3_1", "KNTI0115_3_2", "KNTI0115_3_3", "KNTI0115_3_4", "KNTI0115_3_5", "KNTI0115_3_6"},
         {"TODAY", "USER", "COM_NAME", "TT_NAME"}, 7,
         app::fnReportSample("KNTI0115_3_1", {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"TT_NAME", ""}},
                             {kDemoDay, "", "", "", "0", "0", "1"})},
        // 품목별 침수별 기계정지 / 기계가동 현황: every item class's machines of the demo's day
        {"KNTQ08248", "btnKNTI0115_4",
         {"KNTI0115_4_1", "KNTI0115_4_2", "KNTI0115_4_3", "KNTI0115_4_4"},
         {"TODAY", "USER", "COM_NAME", "TT_NAME"}, 7,
         app::fnReportSample("KNTI0115_4_1", {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"TT_NAME", ""}},
                             {kDemoDay, "", "0", "0", "1", "", ""})},
        {"KNTQ08248", "btnKNTI0115_4_1",
         {"KNTI0115_4_1_1", "KNTI0115_4_2_1", "KNTI0115_4_3_1", "KNTI0115_4_4_1"},
         {"TODAY", "USER", "COM_NAME", "TT_NAME"}, 7,
         app::fnReportSample("KNTI0115_4_1_1", {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"TT_NAME", ""}},
                             {kDemoDay, "", "0", "0", "1", "1", "1"})},
        // 사종별 원사재고 현황: every dyeing class of the demo's day (13 positions)
        {"KNTQ08248", "btnKNTQ08C4_8_1", {"KNTQ08C4_8_1_3", "KNTQ08C4_8_1_4"}, {"TODAY", "USER", "COM_NAME", "TT_NAME"}, 13,
         app::fnReportSample("KNTQ08C4_8_1_3", {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"COM_NAME", ""}, {"TT_NAME", ""}},
                             {kDemoDay, "3", "1", "", "", "", "", "", "", "", "", "", ""})},
        // 품목별 설비 생산수주 현황: the demo's day, 전체 of work kinds
        {"KNTQ08248", "btnKNTI0115_MACH", {"KNTI0115_MACH"}, {"TODAY", "USER", "T_SNAME", "T_TITLE_GUBUN"}, 2,
         app::fnReportSample("KNTI0115_MACH", {{"TODAY", "기준일 : "}, {"USER", "김민수"}, {"T_SNAME", "공장명 : 베트남 (주)해솔섬유"}, {"T_TITLE_GUBUN", "본작업.샘플"}},
                             {kDemoDay, "1"})},
        // 과별 / 품목별 일 설비 생산수량 생산금액 현황: the demo's day in both measures, every department
        {"KNTQ08248", "BTNKNTQ0304_AMT",
         {"KNTQ0304_MACH_FT_ALL_01", "KNTQ0304_MACH_FT_ALL_02", "KNTQ0304_MACH_FT_ALL_03", "KNTQ0304_MACH_FT_01", "KNTQ0304_MACH_FT_02",
          "KNTQ0304_MACH_FT_03", "KNTQ0304_MACH_TG_ALL_01", "KNTQ0304_MACH_TG_ALL_02", "KNTQ0304_MACH_TG_ALL_03", "KNTQ0304_MACH_TG_01",
          "KNTQ0304_MACH_TG_02", "KNTQ0304_MACH_TG_03"},
         {"TEAM_NAME", "TODAY", "USER", "T_SNAME", "T_GUBUN01"}, 6,
         app::fnReportSample("KNTQ0304_MACH_FT_ALL_03",
                             {{"TEAM_NAME", ""}, {"TODAY", "기준일 : "}, {"USER", " 김민수"}, {"T_SNAME", "공장명 : 베트남 (주)해솔섬유"}, {"T_GUBUN01", " "}},
                             {kDemoDay, "", "", "", "1", "1"})},
        // 품목별 일 출고수량 출고금액 현황: the demo's day in both measures, every customer and item class
        {"KNTQ08248", "BTNKNTQ0304_CHUL", {"KNTQ0304_CHUL_00", "KNTQ0304_CHUL_01"}, {"TEAM_NAME", "TODAY", "USER", "T_SNAME", "T_GUBUN01"}, 5,
         app::fnReportSample("KNTQ0304_CHUL_00",
                             {{"TEAM_NAME", ""}, {"TODAY", "기준일 : "}, {"USER", " 김민수"}, {"T_SNAME", "공장명 : 베트남 (주)해솔섬유"}, {"T_GUBUN01", " "}},
                             {kDemoDay, "", "", "3", "1"})},
        // 종합 현황 - 외주관리: the four monthly subcontractor buttons over every subcontractor or one (seven positions)
        {"KNTQ08249", "btnKNTQ08HB_3_SUB_ORD", {"KNTQ08HB_3_SUB_CUST_ORD", "KNTQ08HB_3_SUB_COM_ORD"}, kSubconFormulas, 7,
         fnSubconSample("KNTQ08HB_3_SUB_CUST_ORD", "1")},
        {"KNTQ08249", "btnKNTQ08HB_3_SUB_JIGUB", {"KNTQ08HB_3_SUB_CUST_JIGUB", "KNTQ08HB_3_SUB_COM_JIGUB"}, kSubconFormulas, 7,
         fnSubconSample("KNTQ08HB_3_SUB_CUST_JIGUB", "3")},
        {"KNTQ08249", "btnKNTQ08HB_3_SUB_GJ", {"KNTQ08HB_3_SUB_CUST_GJ", "KNTQ08HB_3_SUB_COM_GJ"}, kSubconFormulas, 7,
         fnSubconSample("KNTQ08HB_3_SUB_CUST_GJ", "5")},
        {"KNTQ08249", "btnKNTQ08HB_3_SUB_GJC", {"KNTQ08HB_3_SUB_CUST_GJC", "KNTQ08HB_3_SUB_COM_GJC"}, kSubconFormulas, 7,
         fnSubconSample("KNTQ08HB_3_SUB_CUST_GJC", "6")},
        // 일 청구량 현황 of the billing panel: as opened, the knitting billed per customer, style and round (18 positions)
        {"KNTQ0960", "btnKNTQ08C4_3", {"KNTQ08C4_3_NEW", "KNTQ08C4_3_DET_NEW", "KNTQ0721_TRUCK_1_NEW"}, {"TODAY", "USER", "COM_NAME", "RPT_GUBUN", "STYLE"}, 18,
         app::fnReportSample("KNTQ08C4_3_DET_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"RPT_GUBUN", "1"}},
                             {app::kDemoDay, "3", "", "1", "", "", "", "", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 일 청구 매출 현황 of the billing panel: as opened, by item group (15 positions)
        {"KNTQ0960", "btnKNTQ0405_AMT", {"KNTQ0405_AMT_COM_NEW", "KNTQ0405_AMT_STYLE_NEW", "KNTQ0405_AMT_TG_NEW", "KNTQ0405_AMT_TEAM_NEW"},
         {"TODAY", "USER", "STYLE"}, 15,
         app::fnReportSample("KNTQ0405_AMT_TG_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}},
                             {app::kDemoDay, "3", "", "", "", "", "", "2", "", "", "", "6", "", "", ""})},
        // 일 미청구관리 현황 of the billing panel: as opened, kilograms by item group (18 positions)
        {"KNTQ0960", "btnKNTQ08C4_26", {"KNTQ08C4_26_NOASK_NEW", "KNTQ08C4_26_NOASK_TG_NEW"}, {"TODAY", "USER", "STYLE", "JOB_GUBUN", "T_SNAME"}, 18,
         app::fnReportSample("KNTQ08C4_26_NOASK_TG_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"JOB_GUBUN", "1"}, {"T_SNAME", "공장명 : 베트남 (주)해솔섬유"}},
                             {app::kDemoDay, "3", "", "", "", "", "", "1", "2", "1", "", "", "", "", "6", "", "", ""})},
        // 일 청구재고량 현황 of the billing panel: as opened, kilograms by item group (17 positions)
        {"KNTQ0960", "btnKNTQ08C4_28", {"KNTQ08C4_28_NEW", "KNTQ08C4_28_TG_NEW", "KNTQ08C4_28_ALL_NEW", "KNTQ08C4_28_ALL_TG_NEW"},
         {"TODAY", "USER", "JOB_GUBUN", "STYLE"}, 17,
         app::fnReportSample("KNTQ08C4_28_TG_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"JOB_GUBUN", "1"}},
                             {app::kDemoDay, "3", "", "", "", "", "", "1", "2", "1", "", "", "", "6", "", "", ""})},
        // 일 운송료 지급 현황 of the billing panel: as opened, the day's fees paid per customer (15 positions)
        {"KNTQ0960", "btnKNTQ0721_1", {"KNTQ0721_1_NEW"}, {"TODAY", "USER", "COM_NAME", "STYLE"}, 15,
         app::fnReportSample("KNTQ0721_1_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}},
                             {app::kDemoDay, "3", "", "", "", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 운송료 지급 청구 내역서: the month's paid statements (eight positions), every customer's as the sample
        {"KNTQ0960", "btnButton01", {"KNTQ0721AA", "KNTQ0721A", "KNTQ0721", "KNTQ0721C", "KNTQ0721_B", "KNTQ0721D", "KNTQ0721_T"},
         {"KIKAN", "DAY_CNT", "STYLE"}, 8, app::fnReportSample("KNTQ0721AA", {{"KIKAN", "년"}}, {app::kDemoMonth, "", ""})},
        // 운송료 청구서: the month's billed statements (three positions)
        {"KNTQ0960", "btnButton01", {"KNTQ0716AA", "KNTQ0716A", "KNTQ0716", "KNTQ0716C", "KNTQ0716_B", "KNTQ0716D", "KNTQ0716_T"},
         {"KIKAN", "DAY_CNT", "STYLE"}, 3, app::fnReportSample("KNTQ0716A", {{"KIKAN", "년"}}, {app::kDemoMonth, "", ""})},
        // the paid statements of a day or a period (four positions, no formula): the demo's day, every customer
        {"KNTQ0960", "btnButton01", {"KNTQ0722AA", "KNTQ0722A", "KNTQ0722", "KNTQ0722C", "KNTQ0722_B", "KNTQ0722D", "KNTQ0722_T"}, {}, 4,
         app::fnReportSample("KNTQ0722AA", {}, {"", "", app::kDemoDay, app::kDemoDay})},
        // 청구내역서 of the billing panel: as opened, the knitting fees per customer in kilograms (the
        // items' ten positions; every item's nine); Debit Note of one customer; a style's billing
        {"KNTQ0960", "btnKNTQ08HI5_1",
         {"KNTQ08HI1_1_DET_CUST_S", "KNTQ08HI1_1_DET_CUST_W", "KNTQ08HI1_1_DET_COM_S", "KNTQ08HI1_1_DET_COM_W", "KNTQ08HI1_1_DET_DEPT_S",
          "KNTQ08HI1_1_DET_DEPT_W", "KNTQ0721_TRUCK_CUST_S", "KNTQ0721_TRUCK_CUST_W", "KNTQ0721_TRUCK_COM_S", "KNTQ0721_TRUCK_COM_W",
          "KNTQ0721_TRUCK_DEPT_S", "KNTQ0721_TRUCK_DEPT_W"},
         kStatementFormulas, 10,
         app::fnReportSample("KNTQ08HI1_1_DET_CUST_S", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"NUMBER", "6"}, {"T_CHK", "0"}},
                             {app::kDemoMonth, "3", "1", "1", "", "", "", "", "", ""})},
        {"KNTQ0960", "btnKNTQ08HI5_1", {"KNTQ08HI1_2_CUST_N", "KNTQ08HI1_2_COM_N", "KNTQ08HI1_2_DEPT_N"}, kStatementFormulas, 9,
         app::fnReportSample("KNTQ08HI1_2_CUST_N", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"NUMBER", "6"}, {"T_CHK", "1"}},
                             {app::kDemoDay, "3", "1", "", "", "", "", "", ""})},
        {"KNTQ0960", "btnDebit", {"DEBIT_NOTE", "DEBIT_NOTE_TEAM"}, {"TODAY", "USER", "COM_NAME", "STYLE"}, 7,
         app::fnReportSample("DEBIT_NOTE", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", "Alpha"}}, {app::kDemoDay, "0001", "INV-1", "", "", "", "1"})},
        {"KNTQ0960", "btnKNTQ0303_1_ASK", {"KNTQ0303_1_ASK", "KNTQ0303_1_NOASK", "KNTQ0303_1_UNION_ASK", "KNTQ0303_1_UNION_NOASK"},
         {"TODAY", "USER", "STYLE"}, 4,
         app::fnReportSample("KNTQ0303_1_ASK", {{"TODAY", "기준일 "}, {"USER", " 김민수"}}, {"2000/01/01", app::kDemoDay, "0001", ""})},
        {"KNTQ0920", "btnKNTQ08C4_8",
         {"KNTQ08C4_8_1", "KNTQ08C4_8_2", "KNTQ08C4_8_3", "KNTQ08C4_8_4", "KNTQ08C4_8_5", "KNTQ08C4_8_6"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME"}, 18, fnYarnLevelSample("KNTQ08C4_8_1", true)},
        // 원사 입고 / 원단 출고 내역서: every customer on the demo's day ("거래처", position 9 "1")
        {"KNTQ0950", "btnKNTQ08HV_23",
         {"KNTQ08HV_2_CUST_YARN_NEW", "KNTQ08HV_2_DEPT_YARN_NEW", "KNTQ08HV_2_COM_YARN_NEW", "KNTQ08HV_2_COM_YARN_DET_NEW", "KNTQ08HV_3_CUST_NEW",
          "KNTQ08HV_3_DEPT_NEW", "KNTQ08HV_3_COM_NEW", "KNTQ08HV_3_COM_DET_NEW"},
         {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "T_SNAME"}, 15,
         app::fnReportSample("KNTQ08HV_2_CUST_YARN_NEW",
                             {{"TODAY", "기준일"}, {"USER", "김민수"}, {"NUMBER", "1"}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "", "", "", "", "", "", "1", "", "", "", "0", "", ""})},
        // 원사 입출고 및 재고 내역서 / 현황 of the receipts-and-disbursements panel (fourteen positions)
        {"KNTQ0950", "btnKNTQ08H1",
         {"KNTQ08H1_CUST_NEW", "KNTQ08H1_DEPT_NEW", "KNTQ08H1_COM_NEW", "KNTQ08HV_CUST_YARN_NEW", "KNTQ08HV_DEPT_YARN_NEW",
          "KNTQ08HV_COM_YARN_NEW"},
         {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "T_SNAME", "KIKAN", "DAY_CNT"}, 14,
         app::fnReportSample("KNTQ08H1_CUST_NEW",
                             {{"TODAY", "기준일 : 2026년 12월 14일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"NUMBER", "1"}, {"STYLE", ""},
                              {"T_SNAME", "공장명 : 해솔"}, {"KIKAN", "기간 : 2026/12/01 ~ 2026/12/31"}, {"DAY_CNT", "31일"}},
                             {kDemoDay, "", "", "", "", "", "", "", "", "", "", "0", "", ""})},
        // 원단 입출고 및 재고 내역서: every customer over the demo's month (fourteen positions)
        {"KNTQ0950", "btnKNTQ08HV_2",
         {"KNTQ08HV_2_CUST_FAB_NEW", "KNTQ08HV_2_DEPT_FAB_NEW", "KNTQ08HV_2_COM_FAB_NEW", "KNTQ08HV_CUST_FAB_NEW", "KNTQ08HV_DEPT_FAB_NEW",
          "KNTQ08HV_COM_FAB_NEW"},
         {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "T_SNAME", "KIKAN", "DAY_CNT"}, 14,
         app::fnReportSample("KNTQ08HV_2_CUST_FAB_NEW", {{"TODAY", "기준일"}, {"USER", " 김민수"}, {"T_SNAME", "공장명 : 해솔"}},
                             {app::kDemoMonth, "", "", "", "", "", "", "", "", "", "", "0", "", ""})},
        // ... and the S/# 별 statement of one style (seven positions)
        {"KNTQ0950", "btnKNTQ08HV_2", {"KNTR0702T"}, {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "T_SNAME", "KIKAN", "DAY_CNT"}, 7,
         app::fnReportSample("KNTR0702T", {{"USER", " 김민수"}, {"STYLE", "2026080110"}}, {app::kDemoMonth, kDemoDay, "0003", "2026080110", "", "999", "999"})},
        // 원사원단 입출고 및 재고 내역서 사종별: the level "사종" (TT_SUB "1", level value "2") over the
        // demo's month (sixteen positions)
        {"KNTQ0950", "KNTQ08HV_1",
         {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_01", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_02", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_03",
          "KNTQ08HV_4_COM_DET_NEW_SJ_DET_04", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_05", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_06"},
         {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "TT_NAME", "TT_SUB", "T_SNAME", "KIKAN", "DAY_CNT"}, 16,
         app::fnReportSample("KNTQ08HV_4_COM_DET_NEW_SJ_DET_02",
                             {{"TODAY", "기준일 : 2026년 12월 일"}, {"USER", " 김민수"}, {"NUMBER", "2"}, {"TT_NAME", "거래처"}, {"TT_SUB", "1"},
                              {"T_SNAME", "공장명 : 해솔"}, {"KIKAN", "기간 : 2026/12/01 ~ 2026/12/31"}, {"DAY_CNT", "31일"}},
                             {app::kDemoMonth, "", "", "", "", "", "6", "", "1", "", "", "", "", "", "", "2"})},
        // ... beside the physical stock of a day ("실물"): the level "S/#" of every customer on the
        // demo's latest day (five positions)
        {"KNTQ0950", "KNTQ08HV_1",
         {"KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_01", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_02", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_03",
          "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_04", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_05", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_06"},
         {"TODAY", "COM_NAME", "NUMBER", "STYLE", "TT_NAME", "TT_SUB", "T_SNAME", "KIKAN", "DAY_CNT"}, 5,
         app::fnReportSample("KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_06",
                             {{"TODAY", ""}, {"NUMBER", "2"}, {"TT_NAME", "거래처"}, {"T_SNAME", "공장명 : 해솔"}, {"KIKAN", "기준일 : 2026년 12월 일"},
                              {"DAY_CNT", "(31일간)"}},
                             {kDemoDay, "", "", "", "6"})},
        // ... its status by the customer grouping ("현황"): every customer, the level "1" (sixteen positions)
        {"KNTQ0950", "KNTQ08HV_1",
         {"KNTQ08HV_4_NEW_01", "KNTQ08HV_4_NEW_02", "KNTQ08HV_4_NEW_03", "KNTQ08HV_4_NEW_04", "KNTQ08HV_4_NEW_05", "KNTQ08HV_4_NEW_03_DET",
          "KNTQ08HV_4_NEW_04_DET", "KNTQ08HV_4_NEW_05_DET"},
         {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "TT_NAME", "TT_SUB", "T_SNAME", "KIKAN", "DAY_CNT"}, 16,
         app::fnReportSample("KNTQ08HV_4_NEW_01",
                             {{"TODAY", "기준일 : 2026년 12월 일"}, {"USER", " 김민수"}, {"NUMBER", "2"}, {"TT_NAME", "거래처"}, {"TT_SUB", ""},
                              {"T_SNAME", "공장명 : 해솔"}, {"KIKAN", "기간 : 2026/12/01 ~ 2026/12/31"}, {"DAY_CNT", "31일"}},
                             {app::kDemoMonth, "", "", "", "", "", "", "", "", "", "", "", "", "", "", "1"})},
        // ... without "현황": every customer, the level "1" at 14; and by sales team (sixteen positions)
        {"KNTQ0950", "KNTQ08HV_1",
         {"KNTQ08HV_5_NEW_01", "KNTQ08HV_5_NEW_02", "KNTQ08HV_5_NEW_03", "KNTQ08HV_5_NEW_04", "KNTQ08HV_5_NEW_05", "KNTQ08HV_5_DEPT_NEW"},
         {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "TT_NAME", "TT_SUB", "T_SNAME", "KIKAN", "DAY_CNT"}, 16,
         app::fnReportSample("KNTQ08HV_5_NEW_01",
                             {{"TODAY", "기준일 : 2026년 12월 일"}, {"USER", " 김민수"}, {"NUMBER", "2"}, {"TT_NAME", "거래처"}, {"TT_SUB", ""},
                              {"T_SNAME", "공장명 : 해솔"}, {"KIKAN", "기간 : 2026/12/01 ~ 2026/12/31"}, {"DAY_CNT", "31일"}},
                             {app::kDemoMonth, "", "", "", "", "", "", "", "", "", "", "", "", "1", "", ""})},
        // ... and "S/#세부": one style over the demo's month (four positions)
        {"KNTQ0950", "KNTQ08HV_1", {"KNTR0705_NEW"}, {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "TT_NAME", "TT_SUB", "T_SNAME", "KIKAN", "DAY_CNT"},
         4,
         app::fnReportSample("KNTR0705_NEW", {{"USER", " 김민수"}, {"STYLE", "2026080110"}, {"KIKAN", "기간 : 2026/12/01 ~ 2026/12/31"}},
                             {app::kDemoMonth, app::kDemoMonth, "0003", "2026080110"})},
        // SAMPLE 정산내역서: the demo's busiest sample customer over its last billed month
        {"KNTQ0950", "BTNKNTQ0230", {"KNTQ0230_NEW"}, {"USER_NAME", "TODAY", "COM_NAME", "STYLE", "T_SNAME"}, 11,
         app::fnReportSample("KNTQ0230_NEW",
                             {{"USER_NAME", "보고자 : 김민수"}, {"TODAY", "조회기간 : 2026/11"}, {"COM_NAME", "해솔섬유"}, {"STYLE", ""},
                              {"T_SNAME", "공장명 : 해솔"}},
                             {"0001", "2026/11", "1", "1", "", "", "", "6", "", "", ""})},
        // 잔사처리 / 상계처리 내역서 (twelve positions)
        {"KNTQ0950", "BTNKNTI0206",
         {"KNTI0206_1_CUST_NEW", "KNTI0206_1_COM_NEW", "KNTI0206_1_COM_HS_NEW", "KNTI0206_2_CUST_NEW", "KNTI0206_2_COM_NEW",
          "KNTI0206_2_COM_HS_NEW"},
         {"USER", "STYLE", "T_SNAME"}, 12,
         app::fnReportSample("KNTI0206_1_CUST_NEW", {{"USER", "보고자 : 김민수"}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {"2026/10", "", "", "1", "1", "", "", "", "", "", "", "6"})},
        // 스타일 전환 내역서: the requested conversions to the demo's latest day (thirteen positions)
        // and the mill's internal ones (six)
        {"KNTQ0950", "btnYARN_CONV", {"YARN_CONV_STAT_CUST", "YARN_CONV_STAT_COM", "YARN_CONV_STAT_DEPT"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "T_SNAME"}, 13,
         app::fnReportSample("YARN_CONV_STAT_CUST",
                             {{"TODAY", "기준일"}, {"USER", " 김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "", "", "3", "", "1", "", "", "", "1", "", ""})},
        {"KNTQ0950", "btnYARN_CONV", {"YARN_CONV_LOG"}, {"TODAY", "USER", "COM_NAME", "STYLE", "T_SNAME"}, 6,
         app::fnReportSample("YARN_CONV_LOG",
                             {{"TODAY", "기준일"}, {"USER", " 김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "", "3", "", "1"})},
        // 일 창고현장원사 검단실원단 재고 / 차이 현황: the panel's defaults on the demo's latest day (the
        // style detail of every customer's book stock, and its physical-against-book differences)
        {"KNTQ0950", "btnKNTQ08H_8",
         {"KNTQ08H_8_JAEGO_1", "KNTQ08H_8_JAEGO_2", "KNTQ08H_8_JAEGO_3", "KNTQ08H_8_JAEGO_4", "KNTQ08H_8_JAEGO_5", "KNTQ08H_8_JAEGO_6"},
         {"TODAY", "USER", "COM_NAME", "TT_NAME", "T_SNAME"}, 15,
         app::fnReportSample("KNTQ08H_8_JAEGO_6",
                             {{"TODAY", "기준일"}, {"USER", "보고자 : 김민수"}, {"COM_NAME", ""}, {"TT_NAME", " S/#."}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "1", "", "", "1", "", "3", "1", "", "", "", "6", "", "", ""})},
        {"KNTQ0950", "btnKNTQ08H_8",
         {"KNTQ08H_8_1_NEW", "KNTQ08H_8_2_NEW", "KNTQ08H_8_3_NEW", "KNTQ08H_8_4_NEW", "KNTQ08H_8_5_NEW", "KNTQ08H_8_6_NEW", "KNTQ08H_8_0"},
         {"TODAY", "USER", "COM_NAME", "TT_NAME", "T_SNAME"}, 15,
         app::fnReportSample("KNTQ08H_8_6_NEW",
                             {{"TODAY", "기준일"}, {"USER", "보고자 : 김민수"}, {"COM_NAME", ""}, {"TT_NAME", " S/#."}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "1", "", "", "", "3", "", "", "", "6", "", "", "", "1"})},
        // 일 입고.투입.생산.출고 잔량 현황: the panel's defaults on the demo's latest day (업체별, every style of
        // every customer per style, the level "S/#세부")
        {"KNTQ0950", "btnKNTQ08C4_12", {"KNTQ08C4_12_NEW", "KNTQ08C4_12_TM_NEW"}, {"TODAY", "USER", "COM_NAME", "STYLE", "T_SNAME"}, 17,
         app::fnReportSample("KNTQ08C4_12_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "3", "1", "", "", "", "3", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 일 오더 잔량.실물재고량 현황: the panel's defaults on the demo's latest day
        {"KNTQ0950", "btnKNTQ08C4_16", {"KNTQ08C4_16_NEW"}, {"TODAY", "USER", "COM_NAME", "STYLE", "T_SNAME"}, 18,
         app::fnReportSample("KNTQ08C4_16_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "1", "", "", "", "", "3", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 일 관리재고량 현황: the panel's defaults on the demo's latest day
        {"KNTQ0950", "btnKNTQ08C4_13", {"KNTQ08C4_13_NEW"}, {"TODAY", "USER", "COM_NAME", "STYLE", "T_SNAME"}, 18,
         app::fnReportSample("KNTQ08C4_13_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "1", "", "", "", "", "3", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 업체별 일 수불 매출 현황: the panel's defaults on the demo's latest day ("업체별" chosen)
        {"KNTQ0950", "btnKNTQ08C4_18", {"KNTQ08C4_18_COM_NEW", "KNTQ08C4_18_STYLE_NEW", "KNTQ08C4_18_TG_NEW"}, {"TODAY", "USER", "STYLE", "T_SNAME"}, 16,
         app::fnReportSample("KNTQ08C4_18_COM_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "1", "", "", "", "3", "", "1", "", "", "", "6", "", "", ""})},
        // 업체별 일 원사입고 원단출고 원사사용 수불재고량 현황: "업체별" at the level "거래처" on the demo's latest
        // day (every customer)
        {"KNTQ0950", "btnKNTQ08C4_25",
         {"KNTQ08C4_25_1", "KNTQ08C4_25_2", "KNTQ08C4_25_3", "KNTQ08C4_25_4", "KNTQ08C4_25_5", "KNTQ08C4_25_6", "KNTQ08C4_25_SJ_NEW",
          "KNTQ08C4_25_TK_NEW"},
         {"TODAY", "USER", "COM_NAME", "TG_NAME", "TEAM", "STYLE", "TT_NAME", "T_SNAME"}, 21, [] {
             ReportRequest r = app::fnReportSample(
                 "KNTQ08C4_25_1",
                 {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"TG_NAME", ""}, {"TEAM", "0"}, {"STYLE", ""}, {"TT_NAME", "거래처"}, {"T_SNAME", "공장명 : 해솔"}},
                 {kDemoDay, "", "1", "", "", "3", "", "", "", "", "", "1", "1", "1", "", "", ""});
             for (const auto& [position, value] : reports::fnOrgLevelBlock({18, 19, 20, 21, 5, 4, true, reports::OrgBlockForm::Corrections}, {.level = 0}))
                 r.parameterAt(position, value);
             return r;
         }()},
        // 업체별 일 오더재고량 현황: the panel's defaults on the demo's latest day ("수량", "업체별")
        {"KNTQ0950", "btnKNTQ08C4_27", {"KNTQ08C4_27_NEW", "KNTQ08C4_27_TG_NEW", "KNTQ08C4_27_ALL_NEW", "KNTQ08C4_27_ALL_TG_NEW"},
         {"TODAY", "USER", "JOB_GUBUN", "STYLE", "T_SNAME"}, 17,
         app::fnReportSample("KNTQ08C4_27_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"JOB_GUBUN", "1"}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "3", "1", "", "", "", "3", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 일 창고.현장.검단 재고량 현황: the panel's defaults on the demo's latest day (every style of every
        // customer, the level "S/#세부")
        {"KNTQ0950", "btnKNTQ08C4_11", {"KNTQ08C4_11_NEW"}, {"TODAY", "USER", "COM_NAME", "STYLE"}, 17,
         app::fnReportSample("KNTQ08C4_11_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}},
                             {kDemoDay, "3", "1", "", "", "", "3", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 일 원사 입고량 / 사용량 내역서: the panel's defaults on the demo's latest day ("입고량" chosen)
        {"KNTQ0950", "btnKNTQ08C4_1415", {"KNTQ08C4_14_NEW", "KNTQ08C4_15_NEW"}, {"TODAY", "USER", "COM_NAME", "STYLE"}, 18,
         app::fnReportSample("KNTQ08C4_14_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}},
                             {kDemoDay, "", "1", "", "", "", "", "3", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 일 원사.원단 수불재고량 내역서: the panel's defaults on the demo's latest day
        {"KNTQ0950", "btnKNTQ08C4_17", {"KNTQ08C4_17_NEW"}, {"TODAY", "USER", "COM_NAME", "STYLE", "T_SNAME"}, 18,
         app::fnReportSample("KNTQ08C4_17_NEW", {{"TODAY", "기준일"}, {"USER", "김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {kDemoDay, "", "1", "", "", "", "", "3", "1", "1", "1", "", "", "", "6", "", "", ""})},
        // 출고후 스타일 수정 내역서: the yarn receipt and input corrections of the demo's last settled
        // month (the demo corrects yarn before it closes a month; seven positions)
        {"KNTQ0950", "btnCONV_LOG", {"TUIP_CONV_LOG", "MAKE_CONV_LOG"}, {"TODAY", "USER", "COM_NAME", "STYLE", "T_SNAME"}, 7,
         app::fnReportSample("TUIP_CONV_LOG",
                             {{"TODAY", "기준일 : 2026년 11월 30일"}, {"USER", " 김민수"}, {"COM_NAME", ""}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {"2026/11/30", "", "", "1", "", "", ""})},
        // S/# 종합작업지시서: a sample receipt's (two positions) or a style's, over its representative
        // style with "대표" (seven)
        {"KNTQ0950", "BTNKNTQ0111", {"KNTR0205"}, {"USER_NAME", "STYLE", "T_SNAME"}, 2,
         app::fnReportSample("KNTR0205", {{"USER_NAME", "보 고 자 : 김민수"}, {"STYLE", ""}, {"T_SNAME", "공장명 : 해솔"}},
                             {"SM26.1193.12.089-0053.050.1.004", kDemoDay})},
        {"KNTQ0950", "BTNKNTQ0111", {"KNTQ0111", "KNTQ0111_UNION"}, {"GUSER_NAME", "STYLE", "T_SNAME"}, 7,
         app::fnReportSample("KNTQ0111_UNION", {{"GUSER_NAME", "김민수"}, {"STYLE", "TS26-2160"}, {"T_SNAME", "공장명 : 해솔"}},
                             {"0072", "2026100045", kDemoDay, "", "", "", ""})},
    };
    for (app::ReportCall& call : fnDepositPaymentCalls()) calls.push_back(std::move(call));
    return calls;
}

void sbRegisterReportsProcedures(db::Registry& registry)
{
    reports::sbRegisterPreOrderReport(registry);
    reports::sbRegisterNoticeLogProcedures(registry);
    reports::sbRegisterSampleOrdersReport(registry);
    reports::sbRegisterOrderSheetReport(registry);
    reports::sbRegisterCounterReports(registry);
    reports::sbRegisterStyleProductionReport(registry);
    reports::sbRegisterFloorYarnReports(registry);
    reports::sbRegisterWeekReport(registry);
    reports::sbRegisterStyleReports(registry);
    reports::sbRegisterOrderDayReport(registry);
    reports::sbRegisterProductionControl(registry);
    reports::sbRegisterWorkRank(registry);
    reports::sbRegisterWorkFigures(registry);
    reports::sbRegisterProdAmounts(registry);
    reports::sbRegisterSectionTargets(registry);
    reports::sbRegisterScheduleReports(registry);
    reports::sbRegisterComboNeedReport(registry);
    reports::sbRegisterYarnMovesReports(registry);
    reports::sbRegisterOrderUnionReport(registry);
    reports::sbRegisterShipReports(registry);
    reports::sbRegisterFabricStockReports(registry);
    reports::sbRegisterStatementDayMoves(registry);
    reports::sbRegisterYarnLedger(registry);
    reports::sbRegisterResidualStatement(registry);
    reports::sbRegisterCorrectionLog(registry);
    reports::sbRegisterStyleConversions(registry);
    reports::sbRegisterRealStock(registry);
    reports::sbRegisterBookStock(registry);
    reports::sbRegisterOrderDayBalance(registry);
    reports::sbRegisterManagedStock(registry);
    reports::sbRegisterStockExcel(registry);
    reports::sbRegisterStyleYarnDays(registry);
    reports::sbRegisterFabricLedgerReports(registry);
    reports::sbRegisterYarnDayReport(registry);
    reports::sbRegisterBillingDay(registry);
    reports::sbRegisterTruckFees(registry);
    reports::sbRegisterTruckStatements(registry);
    reports::sbRegisterBillingStatements(registry);
    reports::sbRegisterFabricDayReport(registry);
    reports::sbRegisterBillingDepositSources(registry);
    reports::sbRegisterOrderIntakeReport(registry);
    reports::sbRegisterOrderBalanceReport(registry);
    reports::sbRegisterMachineDayReport(registry);
    reports::sbRegisterMachineProductionReport(registry);
    reports::sbRegisterYarnStockReport(registry);
    reports::sbRegisterSubconMonth(registry);
}

// the demo users' rights on the panels
QStringList fnReportsDemo()
{
    QStringList sql;
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        for (const char* screen : {"KNTQ0910", "KNTQ0920", "KNTQ0930", "KNTQ0940", "KNTQ0950", "KNTQ0960", "KNTQ08247", "KNTQ08248", "KNTQ08249",
                                   "KNTQ0107_0", "KNTQ0976", "KNTQ0980"})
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
                    {"KNTQ0940", [] { return new KNTQ0940; }},
                    {"KNTQ0950", [] { return new KNTQ0950; }},
                    {"KNTQ0960", [] { return new KNTQ0960; }},
                    {"KNTQ08247", [] { return new KNTQ08247; }},
                    {"KNTQ08248", [] { return new KNTQ08248; }},
                    {"KNTQ08249", [] { return new KNTQ08249; }},
                    {"KNTQ0107_0", [] { return new KNTQ0107_0; }},
                    {"KNTQ0976", [] { return new KNTQ0976; }},
                    {"KNTQ0980", [] { return new KNTQ0980; }}},
        .reportCalls = fnReportsCalls,
        .procedures = sbRegisterReportsProcedures,
        .demoData = fnReportsDemo,
        .demoWriters = fnReportsDemoWriters,
    };
    return area;
}
