#include "settlement/area.h"

#include "settlement/closing/KNTI0706.h"
#include "settlement/closing/month_closing.h"
#include "settlement/corrections/KNTI0241.h"
#include "settlement/corrections/KNTI0242.h"
#include "settlement/corrections/KNTQ0241.h"
#include "settlement/corrections/KNTQ0242.h"
#include "settlement/corrections/corrections.h"
#include "settlement/rates/KNTI0709.h"
#include "settlement/runs/dong_run.h"
#include "settlement/runs/fabric_run.h"
#include "settlement/runs/subcon_run.h"
#include "settlement/rates/KNTI0710.h"
#include "settlement/residual/KNTI0720.h"
#include "settlement/residual/KNTI0726.h"
#include "settlement/residual/residual_stock.h"
#include "settlement/statement/KNTI0701.h"
#include "settlement/statement/KNTI0707.h"
#include "settlement/statement/statement_queries.h"
#include "settlement/statement/subcon_queries.h"

const app::Area& fnSettlementArea()
{
    static const app::Area area{
        .name = "settlement",
        .schemaVersion = 9,
        .screens =
            {
                {"KNTI0241", [] { return new KNTI0241; }},
                {"KNTI0242", [] { return new KNTI0242; }},
                {"KNTQ0241", [] { return new KNTQ0241; }},
                {"KNTQ0242", [] { return new KNTQ0242; }},
                {"KNTI0701", [] { return new KNTI0701; }},
                {"KNTI0706", [] { return new KNTI0706; }},
                {"KNTI0707", [] { return new KNTI0707; }},
                {"KNTI0709", [] { return new KNTI0709; }},
                {"KNTI0710", [] { return new KNTI0710; }},
                {"KNTI0720", [] { return new KNTI0720; }},
                {"KNTI0726", [] { return new KNTI0726; }},
            },
        .schema = settlement::fnSchema,
        .procedures =
            [](db::Registry& registry) {
                settlement::sbRegisterClosingProcedures(registry);
                settlement::sbRegisterRunProcedures(registry);
                settlement::sbRegisterFabricRuns(registry);
                settlement::sbRegisterSubconRuns(registry);
                settlement::sbRegisterCorrectionProcedures(registry);
                settlement::sbRegisterStatementQueries(registry);
                settlement::sbRegisterSubconQueries(registry);
                settlement::sbRegisterResidualProcedures(registry);
            },
        .demoData = settlement::fnRatesDemo,
        // the demo's settlement year is run by finance, the area after it, which books its billing
        // and payments inside the year (settlement::fnClosingDemo with finance::fnYearSteps)
        .references = settlement::fnSettlementReferences,
        .checks = settlement::fnSettlementChecks,
    };
    return area;
}
