#include "app/area.h"
#include "customers/KNTI0006.h"
#include "customers/KNTI0007.h"
#include "customers/KNTI0010.h"
#include "customers/KNTI01072.h"
#include "customers/customers.h"
#include "customers/terms.h"

const app::Area& fnCustomersArea()
{
    static const app::Area area{
        .name = "customers",
        .schemaVersion = 1,
        .screens =
            {
                {"KNTI0006", [] { return new KNTI0006; }},
                {"KNTI0007", [] { return new KNTI0007; }},
                {"KNTI0010", [] { return new KNTI0010; }},
                {"KNTI01072", [] { return new KNTI01072; }},
            },
        .schema = customers::fnTermsSchema,
        .demoData = nullptr,
        .references = customers::fnTermsReferences,
    };
    return area;
}
