#include "app/area.h"
#include "app/printing/report_call.h"
#include "orders/worksheets/KNTI02041.h"
#include "orders/worksheets/KNTI0200.h"
#include "orders/subcontract/KNTI0224.h"
#include "orders/worksheets/KNTQ0111.h"
#include "orders/worksheets/KNTQ0117.h"
#include "orders/orders.h"
#include "orders/round_memo.h"
#include "orders/style_memo.h"
#include "orders/worksheets/status_history.h"
#include "orders/worksheets/worksheet_query.h"

namespace {

void registerProcedures(db::Registry& registry)
{
    orders::fnRegisterStatusFunctions(registry);
    orders::fnRegisterWorksheetQuery(registry);
}

} // namespace

namespace {

// The reports its screens open, one entry per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnOrdersReportCalls()
{
    // the worksheet of the row's style, on a double click of the list
    return {{"KNTQ0111", "Data_Print", {"KNTQ0111"}, {"GUSER_NAME", "STYLE"}, 7,
             app::fnReportSample("KNTQ0111", {{"GUSER_NAME", "김민수"}, {"STYLE", "HD26-1146"}},
                                 {"0305", "2026020015", app::kDemoDay, "", "", "", ""})}};
}

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnOrdersKeyedRecords()
{
    return {
        {"MK_JSTYLE", {"거래처의 스타일", "Style của khách hàng"}, true},
        {"MK_SYARN", {"스타일의 원사", "Sợi của style"}},
        {"MK_WORKSHEET", {"작업지시서", "Lệnh sản xuất"}, true},
        {"MK_YARN", {"작업지시서의 원사", "Sợi của lệnh sản xuất"}},
        {"MK_WS_PATTERN", {"작업지시서의 조합", "Phối hợp của lệnh sản xuất"}, true},
        {"MK_WS_PATTERN_SUB", {"조합의 원사", "Sợi của phối hợp"}},
        {"MK_MSTYLE", {"대표 스타일", "Style đại diện"}, true},
        {"MK_MSTYLE_SUB", {"대표 스타일의 구성 스타일", "Style thành phần của style đại diện"}},
        {"MK_WS_STYLE", {"오더 차수", "Đợt đặt hàng"}, true},
        {"MK_WS_STYLE_STAT", {"오더 차수의 그날 상태", "Trạng thái trong ngày của đợt đặt hàng"}},
        {"MK_SUBCON_SHEET", {"외주 편직지시서", "Lệnh dệt gia công"}},
        {"MK_YARN_SUB", {"외주 편직지시서의 원사", "Sợi của lệnh dệt gia công"}},
    };
}

} // namespace

const app::Area& fnOrdersArea()
{
    static const app::Area area{
        .name = "orders",
        .schemaVersion = 3,
        .screens = {{"KNTI0200", [] { return new KNTI0200; }}, {"KNTI02041", [] { return new KNTI02041; }},
                    {"KNTQ0111", [] { return new KNTQ0111; }}, {"KNTQ0117", [] { return new KNTQ0117; }},
                    {"KNTI0224", [] { return new KNTI0224; }}},
        .reportCalls = fnOrdersReportCalls,
        .schema = fnOrdersSchema,
        .procedures = registerProcedures,
        .demoData = fnDemoOrderStatements,
        // the styles' floor memos, then the open rounds' memos
        .demoWriters = [](db::DbSession& s, QString* error) { return orders::fnStyleMemoDemo(s, error) && orders::fnRoundMemoDemo(s, error) && orders::fnLastDayRoundsDemo(s, error); },
        .references = fnOrderReferences,
        .documents = fnOrderDocuments,
        .keyedRecords = fnOrdersKeyedRecords,
    };
    return area;
}
