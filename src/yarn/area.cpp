#include "app/area.h"
#include "db/registry.h"
#include "yarn/KNTI0013.h"
#include "yarn/KNTI0014.h"
#include "yarn/KNTI0230.h"
#include "yarn/KNTI0237.h"
#include "yarn/processing_query.h"
#include "yarn/stock_rules.h"
#include "yarn/yarn.h"

const app::Area& fnYarnArea()
{
    static const app::Area area{
        .name = "yarn",
        .schemaVersion = 2,
        .screens = {{"KNTI0013", [] { return new KNTI0013; }}, {"KNTI0237", [] { return new KNTI0237; }},
                    {"KNTI0230", [] { return new KNTI0230; }}, {"KNTI0014", [] { return new KNTI0014; }}},
        .schema = fnYarnSchema,
        .procedures =
            [](db::Registry& registry) {
                yarn::registerStockRefusal(registry);
                yarn::sbRegisterProcessingProcedures(registry);
            },
        .demoData = fnDemoYarnStatements,
    };
    return area;
}
