#include "production/area.h"

#include "db/registry.h"
#include "production/calendar/KNTI0304.h"
#include "production/orders/shop_floor.h"
#include "production/orders/work_time.h"
#include "production/status/KNTI0115.h"
#include "production/status/KNTQ0115.h"
#include "production/status/load_plan.h"

const app::Area& fnProductionArea()
{
    static const app::Area area{
        .name = "production",
        .schemaVersion = 2,
        .screens = {{"KNTI0304", [] { return new KNTI0304; }},
                    {"KNTI0115", [] { return new KNTI0115; }},
                    {"KNTQ0115", [] { return new KNTQ0115; }}},
        .schema =
            [] {
                std::vector<db::SchemaObject> objects = production::fnOrderSchema();
                for (auto& o : production::fnScheduleSchema()) objects.push_back(std::move(o));
                for (auto& o : production::fnRollSchema()) objects.push_back(std::move(o));
                for (auto& o : production::fnStatusSchema()) objects.push_back(std::move(o));
                return objects;
            },
        .procedures =
            [](db::Registry& registry) {
                production::fnRegisterWorkTimeProcedures(registry);
                production::fnRegisterShopFloorProcedures(registry);
                production::fnRegisterStatusProcedures(registry);
            },
        .demoWriters = production::fnProductionDemo,
        .references = production::fnProductionReferences,
        .checks = production::fnProductionChecks,
    };
    return area;
}
