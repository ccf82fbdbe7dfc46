#include "fabric/area.h"

#include "db/registry.h"

const app::Area& fnFabricArea()
{
    static const app::Area area{
        .name = "fabric",
        .schemaVersion = 1,
        .screens = {},
        .schema = fabric::fnFabricSchema,
        .procedures = fabric::registerShippedKg,
        .demoWriters = fabric::fnFabricDemo,
        .references = fabric::fnFabricReferences,
        .checks = fabric::fnFabricChecks,
    };
    return area;
}
