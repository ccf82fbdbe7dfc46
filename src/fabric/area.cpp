/*
 * Describes the fabric area to the application as a single app::Area object. Screens are listed as
 * factories under their names, while the report calls, schema, procedures and key descriptions are
 * given as functions, so obtaining the area opens no screen and registers no procedure. The two
 * local functions supply the tables of report calls and of key names; the rest comes from the
 * area's own folders.
 */
#include "fabric/area.h"
#include "app/printing/report_call.h"

#include "db/registry.h"
#include "fabric/invoices/KNTI0225.h"
#include "fabric/invoices/KNTI0250.h"
#include "fabric/inspections/KNTI0510.h"
#include "fabric/defects/KNTQ0502.h"
#include "fabric/defects/KNTQ0510.h"
#include "fabric/defects/defect_daily.h"
#include "fabric/defects/defect_sum.h"
#include "fabric/invoices/shipment_lists.h"
#include "fabric/invoices/shipment_transfers.h"
#include "fabric/processing/KNTI0231.h"
#include "fabric/processing/KNTI0238.h"
#include "fabric/processing/fabric_slip.h"
#include "fabric/receipts/KNTI0610.h"
#include "fabric/stock/KNTI0227.h"
#include "fabric/sample_use/KNTI02251.h"

namespace {

// The reports its screens open, one entry per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnFabricReportCalls()
{
    // The number in each entry equals the count of values in its sample row: 15 for KNTQ0510_NEW,
    // 4 for the packing lists. KNTI0250 names two reports, and its sample is made for the second,
    // PACKING_LIST_NEW. The KNTQ0510 sample fills three of the eleven parameters listed.
    return {
        {"KNTQ0510", "Data_Print", {"KNTQ0510_NEW"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TG_NAME", "FT_NAME", "MACH_NAME", "MANAGER_NAME", "IPT_NAME", "CHECKER_NAME", "T_SNAME"}, 15,
         app::fnReportSample("KNTQ0510_NEW", {{"TODAY", "기간"}, {"USER", "김민수"}, {"T_SNAME", "공장명 : 해솔섬유"}},
                             {app::kDemoMonth + "/01", app::kDemoDay, "", "", "", "", "", "", "", "", "", "0", "0", "", ""})},
        {"KNTI0225", "Data_Print", {"PACKING_LIST"}, {}, 4, app::fnReportSample("PACKING_LIST", {}, {app::kDemoDay, "D1", "000004", "3"})},
        {"KNTI0250", "Data_Print", {"PACKING_LIST", "PACKING_LIST_NEW"}, {}, 4,
         app::fnReportSample("PACKING_LIST_NEW", {}, {app::kDemoDay, "S1", "000011", "3"})},
    };
}

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnFabricKeyedRecords()
{
    // Each pair of names is Korean first, then Vietnamese. The words describe what the user ran
    // into rather than the table: for MK_CHULHA_CHKNUM they say that the roll is reserved for
    // another invoice.
    return {
        {"MK_CHECK", {"롤의 당일 검사", "Kiểm tra trong ngày của cuộn vải"}},
        {"MK_CHECK_SUM", {"검사 합계", "Tổng kiểm tra"}},
        {"MK_CHK_ROLLNUM", {"차량 적재 확인의 롤", "Cuộn vải của danh sách kiểm tra xếp xe"}},
        {"MK_CHULHA_CHKNUM", {"다른 송장에 예약된 롤", "Cuộn vải đã được giữ cho hóa đơn khác"}},
        {"MK_CHULHA_MAIN", {"원단 출하 송장", "Hóa đơn xuất vải"}, true},
        {"MK_CHULHA_LOT", {"원단 출하 송장의 라인", "Dòng của hóa đơn xuất vải"}, true},
        {"MK_CHULHA_SUB", {"원단 출하 송장의 롤", "Cuộn vải của hóa đơn xuất vải"}, true},
        {"MK_CHULHA_MAXNUM", {"송장 번호의 책 번호", "Số sổ của số hóa đơn"}, true},
        {"MK_FAB_CONV", {"원단 샘플 사용 전표", "Phiếu dùng vải làm mẫu"}, true},
        {"MK_PROD_IPHA", {"원단 입고", "Phiếu nhập vải"}, true},
        {"MK_REAL_FAB", {"기준일의 원단 재고 실사", "Kiểm kê tồn kho vải của ngày áp dụng"}},
        {"MK_FAB_SALE", {"원단 가공 전표", "Phiếu gia công vải"}, true},
        {"MK_FAB_SALE_DET", {"원단 가공 전표의 라인", "Dòng của phiếu gia công vải"}},
        {"MK_WORK_HIST", {"검사원의 당일 근무조", "Ca làm việc trong ngày của nhân viên kiểm tra"}},
    };
}

} // namespace

// Each call returns the same object, built on the first call and alive until the program ends, so
// a caller may hold on to the reference.
const app::Area& fnFabricArea()
{
    // Designated initializers must follow the order in which app::Area declares its members, so a
    // new one goes in at its declared place, not at the end. Each screen factory makes a new
    // object per call and keeps no pointer to it, so whoever calls it takes charge of the screen.
    static const app::Area area{
        .name = "fabric",
        .schemaVersion = 8,
        .screens = {{"KNTI0225", [] { return new KNTI0225; }},
                    {"KNTI0250", [] { return new KNTI0250; }},
                    {"KNTI0510", [] { return new KNTI0510; }},
                    {"KNTI0231", [] { return new KNTI0231; }},
                    {"KNTI0238", [] { return new KNTI0238; }},
                    {"KNTI0610", [] { return new KNTI0610; }},
                    {"KNTI0227", [] { return new KNTI0227; }},
                    {"KNTI02251", [] { return new KNTI02251; }},
                    {"KNTQ0510", [] { return new KNTQ0510; }},
                    {"KNTQ0502", [] { return new KNTQ0502; }}},
        .reportCalls = fnFabricReportCalls,
        .schema = fabric::fnFabricSchema,
        .schemaRewrites = fabric::fnFabricRewrites,
        .procedures =
            [](db::Registry& registry) {
                // The lambda captures nothing and fills whichever registry it is handed. A further
                // group of the area's procedures needs its own call here to be part of what the
                // area registers.
                fabric::registerShippedKg(registry);
                fabric::registerLotList(registry);
                fabric::registerDefectReport(registry);
                fabric::registerDefectDaily(registry);
                fabric::registerShipmentTransfers(registry);
            },
        .demoWriters = fabric::fnFabricDemo,
        .references = fabric::fnFabricReferences,
        .checks = fabric::fnFabricChecks,
        .documents = fabric::fnSaleDocuments,
        .keyedRecords = fnFabricKeyedRecords,
    };
    return area;
}
