/*
 * Gathers the finance area into one app::Area record: screen factories, schema, procedure
 * registrations, checks, demo writers and the wording for refused duplicate keys. fnFinanceArea
 * builds that record once and stores the other functions in it to be called later, so a new screen
 * or table reaches the program by being listed here. The demo data comes in two parts:
 * fnFinanceDemo returns SQL text for the users' rights, while fnFinanceDemoYear writes the billing
 * through a session, passing the steps of fnYearSteps to the settlement's closing demo.
 */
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
#include "finance/reports/payables.h"
#include "finance/reports/receivables.h"

namespace {

// The reports its screens open, one entry per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnFinanceReportCalls()
{
    // The sample arguments run from the first day of the demo month to the demo day, so the sample
    // period falls inside the month the demo data is written for.
    return {
        {"KNTI0722", "Data_Print", {"KNTR0722"}, {}, 3, app::fnReportSample("KNTR0722", {}, {app::kDemoMonth + "/01", app::kDemoDay, "0001"})},
    };
}

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnFinanceKeyedRecords()
{
    // Each entry pairs a table name with its wording in Korean and then Vietnamese. The table name
    // has to match the schema's spelling, since it is what ties a refused key to its text.
    return {
        {"MK_ASK_STYLE", {"샘플 청구의 오더 차수", "Đợt đặt hàng của yêu cầu thanh toán mẫu"}},
        {"MK_DEDUCT", {"오더 차수의 월 공제", "Khoản khấu trừ trong tháng của đợt đặt hàng"}},
        {"MK_TRAN_MST", {"청구 전표", "Phiếu yêu cầu thanh toán"}, true},
        {"MK_TRAN_ASK_AFT", {"청구 전표의 라인", "Dòng của phiếu yêu cầu thanh toán"}},
        {"MK_INCOME_JAEGO", {"재고 대금의 당일 입금", "Khoản thu trong ngày của tiền hàng tồn"}},
        {"MK_INCOME_WS", {"오더 차수의 당일 입금", "Khoản thu trong ngày của đợt đặt hàng"}},
        {"MK_JAEGO_ASK", {"월의 재고 대금 청구", "Yêu cầu thanh toán tiền hàng tồn của tháng"}},
        {"MK_TRUCK_ASK", {"운송비 전표", "Phiếu cước vận chuyển"}, true},
        {"MK_PAY_STYLE", {"외주 지급 대상 작업지시서", "Lệnh sản xuất được trả tiền gia công"}},
        {"MK_TRAN_MST_SUBCON", {"외주 청구서", "Hóa đơn gia công"}, true},
        {"MK_TRAN_ASK_AFT_SUBCON", {"외주 청구서의 라인", "Dòng của hóa đơn gia công"}, true},
        {"MK_PAY_WS", {"작업지시서의 당일 지급", "Khoản trả trong ngày của lệnh sản xuất"}},
    };
}

} // namespace

// The static is built on the first call and shared by later ones, so the returned reference stays
// valid while the program runs. Each screen factory makes a new widget per call and hands over a
// bare pointer, which leaves ownership to whoever asked for the screen.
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
            },
        .reportCalls = fnFinanceReportCalls,
        .schema = finance::fnSchema,
        .procedures = finance::sbRegisterBillingProcedures,
        .demoData = finance::fnFinanceDemo,
        .demoWriters = finance::fnFinanceDemoYear,
        .references = finance::fnFinanceReferences,
        .checks = finance::fnFinanceChecks,
        .keyedRecords = fnFinanceKeyedRecords,
    };
    return area;
}

namespace finance {

// Returns the statements without running them. Two users times ten screens give twenty inserts,
// and the unbilled part's own follow. KNTI0722 and KNTI0723 are not in the list here, so a right
// on a newly added screen needs its name put in this list or in the unbilled part's.
QStringList fnFinanceDemo()
{
    // the demo users' rights; the billing itself is written in the settlement's month loop
    // (fnFinanceDemoYear)
    QStringList sql;
    // Each insert selects its row under WHERE NOT EXISTS on user and screen, so running it again
    // adds no second row and leaves a right already stored as it is.
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        for (const char* screen : {"KNTI0725", "KNTI0708", "KNTI0705", "KNTI0727", "KNTQ0708_2", "KNTQ0708", "KNTQ0708_1", "KNTI0709A",
                                   "KNTI0710A", "KNTQ0708_3"})
            sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                                  " SELECT '%1', '%2', '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                  "WHERE EMP_CODE = '%1' AND PRG_CODE = '%2')")
                       .arg(QLatin1String(user), QLatin1String(screen));
    sql << fnUnbilledDemoRights();
    return sql;
}

// Two hooks for the settlement's year loop. Both chain their writers with &&, so the first that
// fails ends the chain, its false goes back to the loop, and the later writers are not run.
settlement::YearSteps fnYearSteps()
{
    return {
        .beforeMonth =
            [](db::DbSession& session, const QString& month, QString* error) {
                // These items have to be stored before the month is settled, or the settlement
                // would work out the month without them.
                return fnSampleBillingDemo(session, month, error) && fnDeductionDemo(session, month, error)
                    && fnUnbilledDemo(session, month, error);
            },
        // the customers pay what the year billed, the mill pays its subcontractors; on the last day
        // some pay ahead of the plan
        .afterYear =
            [](db::DbSession& session, const QDate& today, QString* error) {
                // The ordinary deposits and payments are written before those of the last day,
                // which are made ahead of the plan and so come on top of it.
                return fnDepositDemo(session, today, error) && fnPaymentDemo(session, today, error)
                    && fnDepositDemoOnTheLastDay(session, today, error) && fnPaymentDemoOnTheLastDay(session, today, error);
            },
    };
}

// The loop over the months belongs to fnClosingDemo; this area supplies just the steps around it.
bool fnFinanceDemoYear(db::DbSession& session, QString* error) { return settlement::fnClosingDemo(session, fnYearSteps(), error); }

// Reached through the area record's procedures entry. A group of procedures left out here would
// not be in the registry when a screen calls it by name.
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
