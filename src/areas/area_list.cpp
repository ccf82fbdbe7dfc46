#include "areas/area_list.h"

#include "app/shell_area.h"
#include "customers/customers.h"
#include "data/data_services.h"
#include "fabric/area.h"
#include "finance/area.h"
#include "masters/masters.h"
#include "orders/orders.h"
#include "preorders/preorders.h"
#include "production/area.h"
#include "queries/area.h"
#include "reports/area.h"
#include "samples/samples.h"
#include "scm/area.h"
#include "settlement/area.h"
#include "yarn/yarn.h"

const std::vector<const app::Area*>& fnAreaList()
{
    // In the order their schema and demo data are applied.
    static const std::vector<const app::Area*> areas = {
        &app::shellArea(),
        &data::fnDataServicesArea(),
        &fnMastersArea(),
        &fnCustomersArea(),
        &fnOrdersArea(),
        &fnPreordersArea(),
        &fnSamplesArea(),
        &fnYarnArea(),
        &fnProductionArea(),
        &fnFabricArea(),
        &fnSettlementArea(),
        &fnFinanceArea(),
        &fnScmArea(),
        // Reads every area before it; no area imports it.
        &fnQueriesArea(),
        // after every family area: its panels read what they all hold
        &fnReportsArea(),
    };
    return areas;
}

void installAreas() { app::fnAreasInstall(fnAreaList()); }
