/*
 * Gathers what the yarn area offers into one app::Area value: its screens by code, report calls,
 * schema, stored procedures, demo data, stock check, documents and the wording for key refusals.
 * Building that value creates no screen and touches no database, because the work is held as
 * functions that run only when a caller passes them a registry or a session. The functions that
 * work on a session answer with a bool and leave the message in the caller's error string. The
 * procedure registrations share one registry, and the demo writers share one session and run in a
 * fixed order.
 */
#include "app/area.h"
#include "app/area_checks.h"
#include "app/printing/report_call.h"
#include "db/registry.h"
#include "db/row_trigger.h"
#include "yarn/receipts/KNTI0207.h"
#include "yarn/floor_returns/KNTI0218.h"
#include "yarn/issues/KNTI0221.h"
#include "yarn/receipts/KNTI0222.h"
#include "yarn/floor_returns/KNTI0234.h"
#include "yarn/receipts/KNTI02281.h"
#include "yarn/returns/KNTI0208.h"
#include "yarn/subcontract/KNTI0209.h"
#include "yarn/issues/KNTI0211.h"
#include "yarn/subcontract/KNTI0223.h"
#include "yarn/subcontract/KNTQ0218.h"
#include "yarn/processing/KNTI0013.h"
#include "yarn/processing/KNTI0014.h"
#include "yarn/processing/KNTI0230.h"
#include "yarn/returns/KNTI0235.h"
#include "yarn/conversions/KNTI0214.h"
#include "yarn/conversions/KNTI0215.h"
#include "yarn/conversions/KNTI0215_1.h"
#include "yarn/conversions/KNTI0214_1.h"
#include "yarn/conversions/KNTI0216.h"
#include "yarn/conversions/KNTI0216_1.h"
#include "yarn/processing/KNTI0237.h"
#include "yarn/demo.h"
#include "yarn/issues/issue_need.h"
#include "yarn/stock/KNTI0236.h"
#include "yarn/stock/KNTQ0213.h"
#include "yarn/stock/KNTQ0212.h"
#include "yarn/stock/KNTQ0204.h"
#include "yarn/issues/issue_correction.h"
#include "yarn/processing/processing_query.h"
#include "yarn/stock/stock_check.h"
#include "yarn/stock/stock_rules.h"
#include "yarn/stock/stocktaking.h"
#include "yarn/stock/stock_day.h"
#include "yarn/receipts/weight_reports.h"
#include "yarn/style_colour_moves.h"
#include "yarn/stock/stock_queries.h"
#include "yarn/subcontract/subcon_correction_screen.h"
#include "yarn/subcontract/subcon_procedures.h"
#include "yarn/yarn.h"

namespace {

// The reports its screens open, one entry per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnYarnReportCalls()
{
    // The code KNTQ0204 is also the key of that screen in the area's screen list, and TODAY
    // appears both as the parameter name and in the sample, where it gets its caption. A change of
    // either spelling touches each of those places.
    return {{"KNTQ0204", "Data_Print", {"KNTQ0204"}, {"TODAY"}, 4,
             app::fnReportSample("KNTQ0204", {{"TODAY", "기준일"}}, {"20261218090000", "", "", ""})}};
}

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnYarnKeyedRecords()
{
    // Each entry gives the table name, then the Korean and Vietnamese wording in that order. The
    // trailing true stands only on tables whose row is a whole document (전표), such as MK_BANSONG;
    // its line table MK_BANSONG_SUB, like the box, log and stocktaking tables, leaves the member
    // at its default. A new document table therefore needs two decisions here, the wording and the
    // flag.
    return {
        {"MK_BLOCKSTATUS", {"창고 재고의 박스", "Thùng sợi trong tồn kho"}},
        {"MK_BLOCKSTATUS_OUT", {"출고된 박스의 재고", "Tồn kho của thùng sợi đã xuất"}},
        {"MK_BLOCK_CONV", {"박스의 당일 블럭 이동", "Chuyển khu vực của thùng sợi trong ngày"}},
        {"MK_CHULGO_LOG", {"박스 출고 기록", "Nhật ký xuất thùng sợi"}},
        {"MK_IPGO_LOG", {"박스 입고 기록", "Nhật ký nhập thùng sợi"}},
        {"MK_SCONVERSION_LOG", {"박스의 당일 내부 스타일 전환", "Chuyển đổi style nội bộ của thùng sợi trong ngày"}},
        {"MK_SYARN_CONV", {"박스의 당일 거래처 스타일 전환", "Chuyển đổi style khách hàng của thùng sợi trong ngày"}},
        {"MK_YARN_IPHA_MAIN", {"원사 입고 전표", "Phiếu nhập sợi"}, true},
        {"MK_YARN_IPHA", {"원사 입고 전표의 라인", "Dòng của phiếu nhập sợi"}},
        {"MK_YARN_SHORT", {"입고 박스의 계량", "Cân thùng sợi nhập"}},
        {"MK_BANSONG", {"원사 반품 전표", "Phiếu trả sợi"}, true},
        {"MK_BANSONG_SUB", {"원사 반품 전표의 라인", "Dòng của phiếu trả sợi"}},
        {"MK_F2MOVE", {"외주 출고 전표", "Phiếu xuất sợi gia công"}, true},
        {"MK_BOX_SALE", {"박스 판매 전표", "Phiếu bán thùng"}, true},
        {"MK_HS_YARN", {"원사 처리 전표", "Phiếu xử lý sợi"}, true},
        {"MK_HS_YARN_SUB", {"원사 처리 전표의 라인", "Dòng của phiếu xử lý sợi"}},
        {"MK_INPUT_PAPER", {"원사 투입 전표", "Phiếu cấp sợi"}, true},
        {"MK_JANSA", {"현장원사 반입 전표", "Phiếu nhập lại sợi từ xưởng"}, true},
        {"MK_JANSA_CONTENT", {"현장원사 반입 박스", "Thùng sợi nhập lại từ xưởng"}},
        {"MK_REAL_YARN", {"기준일의 원사 재고 실사", "Kiểm kê tồn kho sợi của ngày áp dụng"}},
    };
}

} // namespace

// Every call returns the same object, built on the first call; C++ makes that first initialisation
// happen once even when two threads arrive together. The reference is const, so callers read the
// description and cannot add to it.
const app::Area& fnYarnArea()
{
    // The designated initialisers have to follow the order in which app::Area declares its
    // members, so a new one goes in at its declared place and not simply at the end. Each screen
    // entry pairs a code with a function that makes a new object at every call, and nothing here
    // deletes it. One class may serve several codes: KNTI0232 and KNTI0233 both create a
    // SubconCorrectionScreen, the first from shipments() and the second from rereceipts().
    static const app::Area area{
        .name = "yarn",
        .schemaVersion = 14,
        .screens = {{"KNTI0207", [] { return new KNTI0207; }},
                    {"KNTI0218", [] { return new KNTI0218; }},
                    {"KNTI0221", [] { return new KNTI0221; }},
                    {"KNTI0222", [] { return new KNTI0222; }},
                    {"KNTI0234", [] { return new KNTI0234; }},
                    {"KNTI02281", [] { return new KNTI02281; }},
                    {"KNTQ0218", [] { return new KNTQ0218; }},
                    {"KNTI0209", [] { return new KNTI0209; }},
                    {"KNTI0211", [] { return new KNTI0211; }},
                    {"KNTI0223", [] { return new KNTI0223; }},
                    {"KNTI0232", [] { return new SubconCorrectionScreen(SubconCorrectionScreen::shipments()); }},
                    {"KNTI0233", [] { return new SubconCorrectionScreen(SubconCorrectionScreen::rereceipts()); }},
                    {"KNTI0013", [] { return new KNTI0013; }},
                    {"KNTI0237", [] { return new KNTI0237; }},
                    {"KNTI0230", [] { return new KNTI0230; }},
                    {"KNTI0014", [] { return new KNTI0014; }},
                    {"KNTI0208", [] { return new KNTI0208; }},
                    {"KNTI0235", [] { return new KNTI0235; }},
                    {"KNTI0236", [] { return new KNTI0236; }},
                    {"KNTQ0213", [] { return new KNTQ0213; }},
                    {"KNTQ0212", [] { return new KNTQ0212; }},
                    {"KNTQ0204", [] { return new KNTQ0204; }},
                    {"KNTI0215", [] { return new KNTI0215; }},
                    {"KNTI0214", [] { return new KNTI0214; }},
                    {"KNTI0215_1", [] { return new KNTI0215_1; }},
                    {"KNTI0214_1", [] { return new KNTI0214_1; }},
                    {"KNTI0216", [] { return new KNTI0216; }},
                    {"KNTI0216_1", [] { return new KNTI0216_1; }}},
        .reportCalls = fnYarnReportCalls,
        .schema = fnYarnSchema,
        .procedures =
            [](db::Registry& registry) {
                // Every group adds to the same registry, the shared trigger refusal from the db
                // layer first and the yarn groups after it. A group with no call here is not
                // registered through this area.
                db::registerTriggerRefusal(registry);
                yarn::registerSubconProcedures(registry);
                yarn::sbRegisterProcessingProcedures(registry);
                yarn::registerIssueFunctions(registry);
                yarn::registerStocktakingProcedures(registry);
                yarn::registerStockDayProcedures(registry);
                yarn::registerWeightReportProcedures(registry);
                yarn::registerStyleColourProcedures(registry);
                yarn::registerStockQueryProcedures(registry);
                yarn::sbRegisterIssueProcedures(registry);
                yarn::registerDemoConversionProcedure(registry);
            },
        .demoData = fnDemoYarnStatements,
        .demoWriters =
            [](db::DbSession& session, QString* error) {
                // The writers run from left to right and the chain stops at the first that returns
                // false: if fnDemoFloorReturns fails, neither the last-day writers nor the UPDATE
                // runs. The UPDATE comes last because it reads MK_IPGO_LOG as the writers left it;
                // run earlier, it would pass over customers whose rows were added afterwards.
                int receipts = 0, returns = 0;
                if (!fnDemoSampleReceipts(session, error, &receipts) || !fnDemoFloorReturns(session, error, &returns)
                    || !fnDemoLastDayFloorReturns(session, error) || !fnDemoLastDayReceipts(session, error)
                    || !fnDemoLastDayIssues(session, error))
                    return false;
                // The customers whose yarn the mill received are its yarn-receiving trading partners:
                // the stock screens find a customer among those only.
                if (session.ExecuteSql(QStringLiteral("UPDATE TSL15 SET IPGO_COM = 'Y', TRANS_GUBUN = 'Y' WHERE CODE IN "
                                                      "(SELECT COM_CODE FROM MK_IPGO_LOG)")))
                    return true;
                // Reached only when the UPDATE failed, since success has already returned. The
                // caller may pass a null error, so the pointer is tested before the session's
                // message is copied.
                if (error) *error = session.ErrorText();
                return false;
            },
        // knt-admin init and upgrade: the opening log rows of boxes an earlier layout left without.
        .baseRows = yarn::fnOpeningStockRows,
        .references = fnYarnDocumentReferences,
        // knt-admin check-stock runs the same check on its own.
        .checks =
            [] {
                // The list is built afresh at each call and holds a single check, which can run in
                // two ways: whole through run, or piece by piece through runPart. Both append to
                // the findings vector that the caller owns.
                return std::vector<app::AreaCheck>{
                    {.name = "box-stock",
                     .run = [](db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error) {
                         return yarn::fnCheckStock(db, findings, error);
                     },
                     // Its reads share out: the box balances (a third of the work) beside the
                     // documents' kinds (9.3 s of one connection at the volume year).
                     .parts = yarn::fnCheckStockParts(),
                     .runPart = [](db::DbSession& db, int part, std::vector<app::CheckFinding>* findings, QString* error) {
                         // The part number is handed on unchanged, so the parts that
                         // fnCheckStockParts declares and those that fnCheckStockPart handles must
                         // stay in step.
                         return yarn::fnCheckStockPart(db, part, findings, error);
                     },
                     .weight = 1}};
            },
        .documents = fnYarnDocuments,
        .keyedRecords = fnYarnKeyedRecords,
    };
    return area;
}
