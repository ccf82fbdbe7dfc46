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
    return {
        {"KNTQ0510", "Data_Print", {"KNTQ0510_NEW"},
         {"TODAY", "USER", "COM_NAME", "STYLE", "TG_NAME", "FT_NAME", "MACH_NAME", "MANAGER_NAME", "IPT_NAME", "CHECKER_NAME", "T_SNAME"}, 15,
         app::fnReportSample("KNTQ0510_NEW", {{"TODAY", "기간"}, {"USER", "김민수"}, {"T_SNAME", "공장명 : "}},
                             {app::kDemoMonth + "/01", app::kDemoDay, "", "", "", "", "", "", "", "", "", "0", "0", "", ""})},
        {"KNTI0225", "Data_Print", {"PACKING_LIST"}, {}, 4, app::fnReportSample("PACKING_LIST", {}, {app::kDemoDay, "D1", "000004", "3"})},
        {"KNTI0250", "Data_Print", {"PACKING_LIST", "PACKING_LIST_NEW"}, {}, 4,
         app::fnReportSample("PACKING_LIST_NEW", {}, {app::kDemoDay, "S1", "000011", "3"})},
    };
}

} // namespace

const app::Area& fnFabricArea()
{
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
    };
    return area;
}
