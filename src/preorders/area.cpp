#include "app/area.h"
#include "preorders/KNTI0206.h"
#include "preorders/KNTQ0108.h"
#include "preorders/KNTQ0109.h"
#include "preorders/preorders.h"

const app::Area& fnPreordersArea()
{
    static const app::Area area{
        .name = "preorders",
        .schemaVersion = 1,
        .screens =
            {
                {"KNTI0206", [] { return new KNTI0206; }},
                {"KNTQ0108", [] { return new KNTQ0108; }},
                {"KNTQ0109", [] { return new KNTQ0109; }},
            },
        .schema = preorders::fnSchema,
        .procedures = preorders::sbRegisterProcedures,
        .demoData = preorders::fnDemoStatements,
        .references = preorders::fnReferences,
    };
    return area;
}
