#include "app/area.h"
#include "db/registry.h"
#include "yarn/KNTI0222.h"
#include "yarn/KNTI02281.h"
#include "yarn/stock_rules.h"
#include "yarn/yarn.h"

const app::Area& fnYarnArea()
{
    static const app::Area area{
        .name = "yarn",
        .schemaVersion = 3,
        .screens = {{"KNTI0222", [] { return new KNTI0222; }}, {"KNTI02281", [] { return new KNTI02281; }}},
        .schema = fnYarnSchema,
        .procedures = yarn::registerStockRefusal,
        .demoData = fnDemoYarnStatements,
    };
    return area;
}
