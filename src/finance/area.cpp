#include "finance/area.h"
#include "app/printing/report_call.h"

#include "app/demo_data.h"

#include "finance/billing/KNTI0725.h"
#include "finance/billing/KNTI0727.h"
#include "finance/billing/deduction_demo.h"
#include "finance/billing/sample_billing_demo.h"
#include "finance/status/KNTQ0708_2.h"
#include "finance/billing/sample_billing_query.h"
#include "finance/deposit_queries/KNTQ0708.h"
#include "finance/deposit_queries/KNTQ0708_1.h"
#include "finance/deposits/KNTI0705.h"
#include "finance/deposits/KNTI0708.h"
#include "finance/deposits/deposit_demo.h"
#include "finance/deposits/deposit_queries.h"
#include "finance/deposits/deposit_schema.h"
#include "finance/payments/KNTI0709A.h"
#include "finance/payments/KNTI0710A.h"
#include "finance/payments/KNTQ0708_3.h"
#include "finance/payments/payment_demo.h"
#include "finance/payments/payments.h"
#include "finance/unbilled/KNTI0722.h"
#include "finance/unbilled/KNTI0723.h"
#include "finance/unbilled/unbilled.h"
#include "finance/unbilled/unbilled_demo.h"
#include "finance/reports/KNTQ0976.h"
#include "finance/reports/KNTQ0980.h"
#include "finance/reports/payables.h"
#include "finance/reports/receivables.h"

namespace {

// The reports its screens open, one entry per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnFinanceReportCalls()
{
    using app::kDemoDay;
    const QStringList deposit{"TODAY", "USER", "COM_NAME", "STYLE", "TT_NAME", "T_SNAME"};
    const QStringList payment{"TODAY", "USER", "COM_NAME", "STYLE", "T_SAUP_NO", "T_SAUP_NAME", "T_SNAME", "T_TEL_NO", "T_FAX_NO", "T_MAIL"};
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
        {"KNTQ0980", "btnKNTQ08HJ1_1", {"KNTQ08HK_1_CUST", "KNTQ08HK_1_COM"}, payment, 6,
         app::fnReportSample("KNTQ08HK_1_CUST", {{"USER", " 김민수"}}, {kDemoDay, "2", "1", "", "", ""})},
        {"KNTQ0980", "btnKNTQ08HJ1_1", {"KNTQ08HK_1_DEPT", "KNTQ08HK_1_CUST_SUB", "KNTQ08HK_1_COM_SUB"}, payment, 7,
         app::fnReportSample("KNTQ08HK_1_CUST_SUB", {{"USER", " 김민수"}}, {kDemoDay, "2", "1", "", "", "", ""})},
        {"KNTI0722", "Data_Print", {"KNTR0722"}, {}, 3, app::fnReportSample("KNTR0722", {}, {app::kDemoMonth + "/01", kDemoDay, "0001"})},
    };
}

} // namespace

const app::Area& fnFinanceArea()
{
    static const app::Area area{
        .name = "finance",
        .schemaVersion = 5,
        .screens =
            {
                {"KNTI0725", [] { return new KNTI0725; }},
                {"KNTI0708", [] { return new KNTI0708; }},
                {"KNTI0705", [] { return new KNTI0705; }},
                {"KNTI0722", [] { return new KNTI0722; }},
                {"KNTI0723", [] { return new KNTI0723; }},
                {"KNTI0727", [] { return new KNTI0727; }},
                {"KNTQ0708_2", [] { return new KNTQ0708_2; }},
                {"KNTQ0708", [] { return new KNTQ0708; }},
                {"KNTQ0708_1", [] { return new KNTQ0708_1; }},
                {"KNTI0709A", [] { return new KNTI0709A; }},
                {"KNTI0710A", [] { return new KNTI0710A; }},
                {"KNTQ0708_3", [] { return new KNTQ0708_3; }},
                {"KNTQ0976", [] { return new KNTQ0976; }},
                {"KNTQ0980", [] { return new KNTQ0980; }},
            },
        .reportCalls = fnFinanceReportCalls,
        .schema = finance::fnSchema,
        .procedures = finance::sbRegisterBillingProcedures,
        .demoData = finance::fnFinanceDemo,
        .demoWriters = finance::fnFinanceDemoYear,
        .references = finance::fnFinanceReferences,
        .checks = finance::fnFinanceChecks,
    };
    return area;
}

namespace finance {

QStringList fnFinanceDemo()
{
    // the demo users' rights; the billing itself is written in the settlement's month loop
    // (fnFinanceDemoYear)
    QStringList sql;
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        for (const char* screen : {"KNTI0725", "KNTI0708", "KNTI0705", "KNTI0727", "KNTQ0708_2", "KNTQ0708", "KNTQ0708_1", "KNTI0709A",
                                   "KNTI0710A", "KNTQ0708_3", "KNTQ0976", "KNTQ0980"})
            sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                                  " SELECT '%1', '%2', '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                  "WHERE EMP_CODE = '%1' AND PRG_CODE = '%2')")
                       .arg(QLatin1String(user), QLatin1String(screen));
    sql << fnUnbilledDemoRights();
    return sql;
}

settlement::YearSteps fnYearSteps()
{
    return {
        .beforeMonth =
            [](db::DbSession& session, const QString& month, QString* error) {
                return fnSampleBillingDemo(session, month, error) && fnDeductionDemo(session, month, error)
                    && fnUnbilledDemo(session, month, error);
            },
        // the customers pay what the year billed, the mill pays its subcontractors; on the last day
        // some pay ahead of the plan
        .afterYear =
            [](db::DbSession& session, const QDate& today, QString* error) {
                return fnDepositDemo(session, today, error) && fnPaymentDemo(session, today, error)
                    && fnDepositDemoOnTheLastDay(session, today, error) && fnPaymentDemoOnTheLastDay(session, today, error);
            },
    };
}

bool fnFinanceDemoYear(db::DbSession& session, QString* error) { return settlement::fnClosingDemo(session, fnYearSteps(), error); }

void sbRegisterBillingProcedures(db::Registry& registry)
{
    sbRegisterSampleBillingQuery(registry);
    sbRegisterDepositFunctions(registry);
    sbRegisterDepositQueries(registry);
    sbRegisterUnbilledProcedures(registry);
    sbRegisterPaymentProcedures(registry);
    sbRegisterReceivables(registry);
    sbRegisterPayables(registry);
}

} // namespace finance
