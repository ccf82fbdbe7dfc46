#include "app/area.h"
#include "customers/customers.h"

const app::Area& fnCustomersArea()
{
    static const app::Area area{
        .name = "customers",
        .schemaVersion = 1,
        .screens = {},
        .schema = customers::fnCustomersSchema,
        .demoData = nullptr,
        .references = customers::fnCustomersReferences,
    };
    return area;
}
