#include "app/area.h"
#include "orders/KNTI02041.h"
#include "orders/KNTI0200.h"
#include "orders/orders.h"
#include "orders/status_history.h"

const app::Area& fnOrdersArea()
{
    static const app::Area area{
        .name = "orders",
        .schemaVersion = 2,
        .screens = {{"KNTI0200", [] { return new KNTI0200; }}, {"KNTI02041", [] { return new KNTI02041; }}},
        .schema = fnOrdersSchema,
        .procedures = orders::fnRegisterStatusFunctions,
        .demoData = fnDemoOrderStatements,
    };
    return area;
}
