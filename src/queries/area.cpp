/*
 * Describes the query screens to the application as one area: how to create each screen, which
 * reports its buttons open, and the schema objects, procedures and demo rights that go with them.
 * fnQueriesArea is the only entry point; the other functions are local and are reached through the
 * fields of the area it returns. The parts are joined by the screen code as plain text, so a code
 * has to be spelled alike in the screen list, the rights table and the report calls, and the
 * compiler does not notice a difference.
 */
#include "queries/area.h"

#include "app/demo_data.h"
#include "app/printing/report_call.h"
#include "queries/daily/KNTQ0243.h"
#include "queries/daily/daily_report_frame.h"
#include "queries/fabric/KNTQ0103.h"
#include "queries/fabric/KNTQ0107.h"
#include "queries/fabric/KNTQ03051.h"
#include "queries/fabric/KNTQ0308.h"
#include "queries/fabric/customer_requirement.h"
#include "queries/fabric/customer_shipments.h"
#include "queries/fabric/machine_rolls.h"
#include "queries/fabric/style_requirement_procedures.h"
#include "queries/orders/KNTQ0113.h"
#include "queries/orders/KNTQ0118.h"
#include "queries/orders/order_requirement.h"
#include "queries/orders/style_history.h"
#include "queries/production/KNTQ0107_2.h"
#include "queries/production/KNTQ0107_4.h"
#include "queries/production/KNTQ0304.h"
#include "queries/production/KNTQ0305.h"
#include "queries/production/KNTQ0306.h"
#include "queries/production/KNTQ0308_1.h"
#include "queries/production/KNTQ0308_2.h"
#include "queries/production/customer_production.h"
#include "queries/production/daily_production.h"
#include "queries/production/production_detail.h"
#include "queries/production/production_log.h"
#include "queries/samples/KNTQ02250.h"
#include "queries/samples/KNTQ02251.h"
#include "queries/samples/KNTQ02252.h"
#include "queries/yarn/requirement_logs/KNTQ0107_1.h"
#include "queries/yarn/requirement_logs/KNTQ0107_3.h"
#include "queries/yarn/receipts/KNTQ0201.h"
#include "queries/yarn/receipts/KNTQ0201_2.h"
#include "queries/yarn/receipts/KNTQ0202.h"
#include "queries/yarn/receipts/KNTQ0203.h"
#include "queries/yarn/issues/KNTQ0210.h"
#include "queries/yarn/issues/KNTQ0210_2.h"
#include "queries/yarn/issues/KNTQ0211.h"
#include "queries/yarn/progress/KNTQ0214.h"
#include "queries/yarn/issues/floor_return_list.h"
#include "queries/yarn/issues/issue_list.h"
#include "queries/yarn/issues/issue_return_history.h"
#include "queries/yarn/receipts/receipt_list.h"
#include "queries/yarn/receipts/receipt_return_history.h"
#include "queries/yarn/requirement_logs/requirement_procedures.h"
#include "queries/yarn/receipts/return_list.h"

namespace {

// Each group of queries brings its own register function, and this one runs them all on the
// registry it is given. The area hands over only this function, so a group whose call is left out
// here gets nothing registered through the area, even though its screens can still be created.
void registerProcedures(db::Registry& registry)
{
    queries::registerFloorReturnProcedures(registry);
    queries::registerRequirementLogProcedures(registry);
    queries::registerIssueListProcedures(registry);
    queries::registerReturnListProcedures(registry);
    queries::registerReceiptReturnProcedures(registry);
    queries::registerReceiptListProcedures(registry);
    queries::registerIssueReturnProcedures(registry);
    queries::registerOrderRequirementProcedures(registry);
    queries::registerProductionDetailProcedures(registry);
    queries::registerDailyProductionProcedures(registry);
    queries::registerProductionLogProcedures(registry);
    queries::registerUnitPriceFunction(registry);
    queries::registerShipmentPriceFunction(registry);
    queries::registerStyleHistoryProcedures(registry);
    queries::registerStyleRequirementProcedures(registry);
    queries::registerCustomerRequirementProcedures(registry);
    queries::registerMachineRollProcedures(registry);
    queries::registerDailyReportProcedures(registry);
}

// The receipt-and-return group supplies the area's whole schema; the other groups add no objects
// through this hook. A second group with objects of its own would have to be joined to this list,
// since the area has one schema function.
std::vector<db::SchemaObject> schema() { return queries::fnReceiptReturnSchema(); }

// Builds one INSERT per entry of the table and returns the statements without running them. The
// table names each of the area's 27 screens once for each of the two demo users, which makes 54
// statements. They touch different user and screen pairs, so none depends on another having run
// first.
QStringList demoRights()
{
    QStringList sql;
    // The demo's clerks query the floor returns, the yarn issued, the yarn received, the supplier
    // returns, the receipt-and-return and the issue-and-return histories; the Korean one may also
    // reset the conditions. The yarn warehouse's clerk also reads the two daily requirement logs
    // and saves their memos, and the yarn progress of a lot.
    // The sales office's clerks query the order requirement per item and the style in/out
    // history, and may reset them; both query the sample fabric shipments and use of main-work
    // fabric, the fabric produced, received and shipped grouped by chosen levels.
    // Both also query the day's production per department and the day's production log, and
    // the daily style requirement log, which they may also print, and read the production
    // requirement log, save its settings and print it.
    // Both also read the daily customer requirement log and the production and shipment per
    // machine.
    // Both read the daily report and may reset it.
    // The older receipt query, on no menu, keeps its print.
    const struct {
        // The user code goes into EMP_CODE, and together with the screen code it decides whether a
        // row already exists. An entry that repeats a pair adds nothing: the first one has put the
        // row in, and the digits of the second are ignored.
        const char* user;
        // Has to be the code under which the screen stands in the area's screen list. A misspelled
        // code still produces a valid INSERT, but its row belongs to no screen of this area.
        const char* screen;
        // Four digits by position: save, delete, query, print. "1010" grants save and query, and
        // "1011" adds print. No entry here grants delete, and both users hold the same digits on
        // each screen. The screens with the print digit are KNTQ0201, KNTQ0107, KNTQ0107_1,
        // KNTQ0107_2 and KNTQ0107_3, the same five that have report calls below, so a screen that
        // gains a report call needs its last digit changed here too.
        const char* rights;
    } rights[] = {{kDemoUser, "KNTQ0210", "1010"},   {kDemoVietnameseUser, "KNTQ0210", "1010"},
                  {kDemoUser, "KNTQ0211", "1010"},   {kDemoVietnameseUser, "KNTQ0211", "1010"},
                  {kDemoUser, "KNTQ0107_3", "1011"}, {kDemoVietnameseUser, "KNTQ0107_3", "1011"},
                  {kDemoUser, "KNTQ0107_1", "1011"}, {kDemoVietnameseUser, "KNTQ0107_1", "1011"},
                  {kDemoUser, "KNTQ0202", "1010"},   {kDemoVietnameseUser, "KNTQ0202", "1010"},
                  {kDemoUser, "KNTQ0201", "1011"},   {kDemoVietnameseUser, "KNTQ0201", "1011"},
                  {kDemoUser, "KNTQ0203", "1010"},   {kDemoVietnameseUser, "KNTQ0203", "1010"},
                  {kDemoUser, "KNTQ0201_2", "1010"}, {kDemoVietnameseUser, "KNTQ0201_2", "1010"},
                  {kDemoUser, "KNTQ0210_2", "1010"}, {kDemoVietnameseUser, "KNTQ0210_2", "1010"},
                  {kDemoUser, "KNTQ0214", "1010"},   {kDemoVietnameseUser, "KNTQ0214", "1010"},
                  {kDemoUser, "KNTQ0113", "1010"},   {kDemoVietnameseUser, "KNTQ0113", "1010"},
                  {kDemoUser, "KNTQ0305", "1010"},   {kDemoVietnameseUser, "KNTQ0305", "1010"},
                  {kDemoUser, "KNTQ02252", "1010"},  {kDemoVietnameseUser, "KNTQ02252", "1010"},
                  {kDemoUser, "KNTQ02250", "1010"},  {kDemoVietnameseUser, "KNTQ02250", "1010"},
                  {kDemoUser, "KNTQ02251", "1010"},  {kDemoVietnameseUser, "KNTQ02251", "1010"},
                  {kDemoUser, "KNTQ0308_1", "1010"}, {kDemoVietnameseUser, "KNTQ0308_1", "1010"},
                  {kDemoUser, "KNTQ0308_2", "1010"}, {kDemoVietnameseUser, "KNTQ0308_2", "1010"},
                  {kDemoUser, "KNTQ0118", "1010"},   {kDemoVietnameseUser, "KNTQ0118", "1010"},
                  {kDemoUser, "KNTQ0304", "1010"},   {kDemoVietnameseUser, "KNTQ0304", "1010"},
                  {kDemoUser, "KNTQ0306", "1010"},   {kDemoVietnameseUser, "KNTQ0306", "1010"},
                  {kDemoUser, "KNTQ0107", "1011"},   {kDemoVietnameseUser, "KNTQ0107", "1011"},
                  {kDemoUser, "KNTQ0107_2", "1011"}, {kDemoVietnameseUser, "KNTQ0107_2", "1011"},
                  {kDemoUser, "KNTQ0107_4", "1010"}, {kDemoVietnameseUser, "KNTQ0107_4", "1010"},
                  {kDemoUser, "KNTQ0308", "1010"},   {kDemoVietnameseUser, "KNTQ0308", "1010"},
                  {kDemoUser, "KNTQ0103", "1010"},   {kDemoVietnameseUser, "KNTQ0103", "1010"},
                  {kDemoUser, "KNTQ03051", "1010"},  {kDemoVietnameseUser, "KNTQ03051", "1010"},
                  {kDemoUser, "KNTQ0243", "1010"},   {kDemoVietnameseUser, "KNTQ0243", "1010"}};
    // The statements keep the order of the table, so a new entry can go anywhere in it without
    // changing what the others do.
    for (const auto& r : rights) {
        // Taken apart by position below. A text shorter than four digits would not fail: mid gives
        // an empty string past the end, and the columns left over would be written empty, so every
        // entry needs all four.
        const QString v = QString::fromLatin1(r.rights);
        // The placeholders are numbered by argument, not by place in the text: %1 is the user, %2
        // to %5 are the four digits and %6 is the screen, which is why %6 stands second in the
        // SELECT. For KNTQ0201 with "1011" the row gets save 1, delete 0, query 1, print 1. NOT
        // EXISTS lets the statement run again without a duplicate, and it also leaves an existing
        // row as it is: a digit changed in the table does not reach a database that already holds
        // the pair.
        sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                              " SELECT '%1', '%6', '%2', '%3', '%4', '%5' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                              "WHERE EMP_CODE = '%1' AND PRG_CODE = '%6')")
                   .arg(QLatin1String(r.user), v.mid(0, 1), v.mid(1, 1), v.mid(2, 1), v.mid(3, 1), QLatin1String(r.screen));
    }
    return sql;
}

// The reports its screens open, one entry per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnQueriesReportCalls()
{
    // Each entry gives the screen, the method behind the button, the report, the names of the
    // values passed to it, the number of its parameters and a sample call. The parts have to
    // agree: the sample names the same report, fills the same names and lists as many parameters
    // as the number says, as KNTQ0107_8 does with 3. Screen and report codes overlap without
    // meaning the same thing: KNTQ0107_3 is a screen in the first column and also the report that
    // KNTQ0107_2 opens for its yarn input log. Four screens open KNTQ0111, each with its own
    // entry.
    return {{"KNTQ0201", "Data_Print", {"KNTQ0201"}, {"TODAY", "USER_NAME"}, 5,
             app::fnReportSample("KNTQ0201", {{"TODAY", "2026년 12월 18일 (금)"}, {"USER_NAME", "출력자 : 김민수"}},
                                 {"", "", app::kDemoMonth + "/01", app::kDemoDay, "1"})},
            // the two requirement logs: the log, a row's worksheet and its notice
            {"KNTQ0107_3", "Data_Print", {"KNTQ0107_10"}, {"USER", "JOB_GUBUN", "STYLE"}, 16,
             app::fnReportSample("KNTQ0107_10", {{"USER", "김민수"}, {"JOB_GUBUN", "4"}, {"STYLE", ""}},
                                 {app::kDemoDay, "", "", "", "", "", "", "", "1", "1", "", "", "", "", "", "0"})},
            {"KNTQ0107_3", "sbPrint_Worksheet", {"KNTQ0111"}, {"GUSER_NAME", "STYLE"}, 7,
             app::fnReportSample("KNTQ0111", {{"GUSER_NAME", "김민수"}, {"STYLE", "HD26-2322"}},
                                 {"0001", "2026110078", app::kDemoDay, "", "", "", ""})},
            {"KNTQ0107_3", "sbPrint_DailyNotice", {"KNTQ0107_11"}, {"TODAY", "USER_NAME", "STYLE"}, 5,
             app::fnReportSample("KNTQ0107_11", {{"TODAY", "기준일자 : 2026년 12월 18일 금요일"}, {"USER_NAME", "보 고 자 : 김민수"}, {"STYLE", "HD26-2322"}},
                                 {"2026110078", "0001", "1", "1", "1"})},
            // the production requirement log and a row's work order
            {"KNTQ0107_2", "Data_Print", {"KNTQ0107_5"}, {"USER", "JOB_GUBUN", "STYLE"}, 11,
             app::fnReportSample("KNTQ0107_5", {{"USER", "김민수"}, {"JOB_GUBUN", "4"}, {"STYLE", ""}},
                                 {app::kDemoDay, "", "", "", "", "0", "1", "1", "", "", ""})},
            {"KNTQ0107_2", "sbPrint_WorkOrder", {"KNTQ0111"}, {"GUSER_NAME", "STYLE"}, 7,
             app::fnReportSample("KNTQ0111", {{"GUSER_NAME", "김민수"}, {"STYLE", "HD26-2322"}},
                                 {"0001", "2026110078", app::kDemoDay, "", "", "", ""})},
            {"KNTQ0107_2", "sbPrint_YarnInputLog", {"KNTQ0107_3"}, {"TODAY", "USER_NAME", "STYLE", "WS_NAME"}, 5,
             app::fnReportSample("KNTQ0107_3", {{"TODAY", "기준일자 : 2026년 12월 18일 금요일"}, {"USER_NAME", "보 고 자 : 김민수"},
                                                {"STYLE", "HD26-2322"}, {"WS_NAME", "면 폰티롱통편(몸판)"}},
                                 {"2026110078", "0001", "1", "1", "0001"})},
            {"KNTQ0107_1", "Data_Print", {"KNTQ0107_9"}, {"USER", "JOB_GUBUN", "STYLE"}, 16,
             app::fnReportSample("KNTQ0107_9", {{"USER", "김민수"}, {"JOB_GUBUN", "4"}, {"STYLE", ""}},
                                 {app::kDemoDay, "", "", "", "", "", "", "1", "1", "", "", "", "", "", "", ""})},
            {"KNTQ0107_1", "sbPrint_Worksheet", {"KNTQ0111"}, {"GUSER_NAME", "STYLE"}, 7,
             app::fnReportSample("KNTQ0111", {{"GUSER_NAME", "김민수"}, {"STYLE", "HD26-2322"}},
                                 {"0001", "2026110078", app::kDemoDay, "", "", "", ""})},
            {"KNTQ0107_1", "sbPrint_DailyNotice", {"KNTQ0107_8"}, {"TODAY", "USER_NAME", "STYLE"}, 3,
             app::fnReportSample("KNTQ0107_8", {{"TODAY", "기준일자 : 2026년 12월 18일 금요일"}, {"USER_NAME", "보 고 자 : 김민수"}, {"STYLE", "HD26-2322"}},
                                 {"2026110078", "0001", "00023"})},
            // the style log: the log, a row's work order and the notice of its ship line
            {"KNTQ0107", "Data_Print", {"KNTR0107_1"}, {"JOB_GUBUN", "STYLE"}, 16,
             app::fnReportSample("KNTR0107_1", {{"JOB_GUBUN", "4"}, {"STYLE", ""}},
                                 {app::kDemoDay, "", "", "-1", "", "0", "1", "1", "", "", "", "", "", "", "", ""})},
            {"KNTQ0107", "sbPrintWorkOrder", {"KNTQ0111"}, {"GUSER_NAME", "STYLE"}, 7,
             app::fnReportSample("KNTQ0111", {{"GUSER_NAME", "김민수"}, {"STYLE", "HD26-2322"}},
                                 {"0001", "2026110078", app::kDemoDay, "", "", "", ""})},
            {"KNTQ0107", "sbPrintRoundReport", {"KNTQ0107_1"}, {"TODAY", "USER_NAME", "STYLE"}, 11,
             app::fnReportSample("KNTQ0107_1", {{"TODAY", "기준일자 : 2026년 12월 18일 금요일"}, {"USER_NAME", "보 고 자 : 김민수"}, {"STYLE", ""}},
                                 {"2026110078", "0001", "1", "1", "1", "0001", "", "", "", "", ""})}};
}

} // namespace

// Gives the application everything it needs to know about these screens. The caller gets a
// reference to one shared constant object, so it may keep the reference for the life of the
// program and must not expect a fresh copy on a later call.
const app::Area& fnQueriesArea()
{
    // Built on the first call and only once, even when several threads ask together, as the
    // language guarantees for a local static. Designated initializers have to follow the order in
    // which app::Area declares its fields, so a new field goes in at its declared place. Each
    // screen entry pairs a code with a lambda that makes a new object on every call; no screen
    // exists until its lambda runs, and the caller receives a plain pointer to it. The report
    // calls, schema, procedures and demo rights are handed over as functions and are not run here.
    static const app::Area area{
        .name = "queries",
        .schemaVersion = 2,
        .screens = {{"KNTQ0203", [] { return new KNTQ0203; }},
                    {"KNTQ0210", [] { return new KNTQ0210; }},
                    {"KNTQ0210_2", [] { return new KNTQ0210_2; }},
                    {"KNTQ0211", [] { return new KNTQ0211; }},
                    {"KNTQ0107_3", [] { return new KNTQ0107_3; }},
                    {"KNTQ0107_1", [] { return new KNTQ0107_1; }},
                    {"KNTQ0202", [] { return new KNTQ0202; }},
                    {"KNTQ0201", [] { return new KNTQ0201; }},
                    {"KNTQ0201_2", [] { return new KNTQ0201_2; }},
                    {"KNTQ0214", [] { return new KNTQ0214; }},
                    {"KNTQ0113", [] { return new KNTQ0113; }},
                    {"KNTQ0305", [] { return new KNTQ0305; }},
                    {"KNTQ02252", [] { return new KNTQ02252; }},
                    {"KNTQ02250", [] { return new KNTQ02250; }},
                    {"KNTQ02251", [] { return new KNTQ02251; }},
                    {"KNTQ0308_1", [] { return new KNTQ0308_1; }},
                    {"KNTQ0308_2", [] { return new KNTQ0308_2; }},
                    {"KNTQ0118", [] { return new KNTQ0118; }},
                    {"KNTQ0304", [] { return new KNTQ0304; }},
                    {"KNTQ0306", [] { return new KNTQ0306; }},
                    {"KNTQ0107", [] { return new KNTQ0107; }},
                    {"KNTQ0107_2", [] { return new KNTQ0107_2; }},
                    {"KNTQ0107_4", [] { return new KNTQ0107_4; }},
                    {"KNTQ0308", [] { return new KNTQ0308; }},
                    {"KNTQ0103", [] { return new KNTQ0103; }},
                    {"KNTQ03051", [] { return new KNTQ03051; }},
                    {"KNTQ0243", [] { return new KNTQ0243; }}},
        .reportCalls = fnQueriesReportCalls,
        .schema = schema,
        .procedures = registerProcedures,
        .demoData = demoRights,
    };
    return area;
}
