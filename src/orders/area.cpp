#include "app/area.h"
#include "orders/orders.h"

const app::Area& fnOrdersArea()
{
    static const app::Area area{
        .name = "orders",
        .schemaVersion = 1,
        .schema = fnOrdersSchema,
        .demoData = fnDemoOrderStatements,
    };
    return area;
}
