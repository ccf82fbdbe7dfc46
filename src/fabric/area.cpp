#include "fabric/area.h"

#include "db/registry.h"
#include "fabric/invoices/KNTI0225.h"
#include "fabric/invoices/KNTI0250.h"
#include "fabric/invoices/shipment_lists.h"
#include "fabric/sample_use/KNTI02251.h"

const app::Area& fnFabricArea()
{
    static const app::Area area{
        .name = "fabric",
        .schemaVersion = 2,
        .screens = {{"KNTI0225", [] { return new KNTI0225; }},
                    {"KNTI0250", [] { return new KNTI0250; }},
                    {"KNTI02251", [] { return new KNTI02251; }}},
        .schema = fabric::fnFabricSchema,
        .procedures =
            [](db::Registry& registry) {
                fabric::registerShippedKg(registry);
                fabric::registerLotList(registry);
            },
        .demoWriters = fabric::fnFabricDemo,
        .references = fabric::fnFabricReferences,
        .checks = fabric::fnFabricChecks,
    };
    return area;
}
