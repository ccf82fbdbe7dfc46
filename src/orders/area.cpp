#include "app/area.h"
#include "orders/KNTI0200.h"
#include "orders/orders.h"

const app::Area& fnOrdersArea()
{
    static const app::Area area{
        .name = "orders",
        .schemaVersion = 1,
        .screens = {{"KNTI0200", [] { return new KNTI0200; }}},
        .schema = fnOrdersSchema,
        .demoData = fnDemoOrderStatements,
    };
    return area;
}
