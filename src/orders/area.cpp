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
    };
    return area;
}
