#include "app/area.h"
#include "db/registry.h"
#include "yarn/stock_rules.h"
#include "yarn/yarn.h"

const app::Area& fnYarnArea()
{
    static const app::Area area{
        .name = "yarn",
        .schemaVersion = 2,
        .schema = fnYarnSchema,
        .procedures = yarn::registerStockRefusal,
        .demoData = fnDemoYarnStatements,
    };
    return area;
}
