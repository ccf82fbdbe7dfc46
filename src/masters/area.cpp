#include "app/area.h"
#include "app/printing/report_call.h"
#include "masters/codes/KNTI0001.h"
#include "masters/plant/KNTI0002.h"
#include "masters/plant/KNTI0003.h"
#include "masters/plant/KNTI0004.h"
#include "masters/materials/KNTI0011.h"
#include "masters/materials/KNTI0005.h"
#include "masters/materials/KNTI0012.h"
#include "masters/codes/KNTI0101.h"
#include "masters/plant/KNTI0112.h"
#include "masters/plant/KNTI0201.h"
#include "masters/codes/KNTR0001.h"
#include "masters/demo.h"
#include "masters/masters.h"
#include "masters/references.h"

namespace {

// The reports its screens open, one entry per button (app/printing/report_call.h).
std::vector<app::ReportCall> fnMastersReportCalls()
{
    return {{"KNTR0001", "CmdPrint", {"RHU01021"}, {"OFFICE_NAME", "USER_NAME", "PGM_ID"}, 3,
             app::fnReportSample("RHU01021", {{"USER_NAME", "김민수"}, {"PGM_ID", "KNTR0001"}}, {"30", " ", "99"})}};
}

} // namespace

const app::Area& fnMastersArea()
{
    static const app::Area area{
        .name = "masters",
        .schemaVersion = 5,
        .screens =
            {
                {"KNTI0101", [] { return new KNTI0101; }},
                {"KNTI0001", [] { return new KNTI0001; }},
                {"KNTR0001", [] { return new KNTR0001; }},
                {"KNTI0005", [] { return new KNTI0005; }},
                {"KNTI0002", [] { return new KNTI0002; }},
                {"KNTI0003", [] { return new KNTI0003; }},
                {"KNTI0201", [] { return new KNTI0201; }},
                {"KNTI0011", [] { return new KNTI0011; }},
                {"KNTI0004", [] { return new KNTI0004; }},
                {"KNTI0112", [] { return new KNTI0112; }},
                {"KNTI0012", [] { return new KNTI0012; }},
            },
        .reportCalls = fnMastersReportCalls,
        .schema = fnMastersSchema,
        .demoData = fnDemoMasterStatements,
        .references = masters::fnMasterReferences,
    };
    return area;
}
