#include "app/area.h"
#include "customers/KNTI01071.h"
#include "customers/KNTQ0102.h"
#include "customers/customers.h"

const app::Area& fnCustomersArea()
{
    static const app::Area area{
        .name = "customers",
        .schemaVersion = 1,
        .screens =
            {
                {"KNTI01071", [] { return new KNTI01071; }},
                {"KNTQ0102", [] { return new KNTQ0102; }},
            },
        .schema = customers::fnCustomersSchema,
        .demoData = customers::fnCustomersDemo,
        .baseRows = customers::fnFixedPartners,
        .references = customers::fnCustomerReferences,
    };
    return area;
}
