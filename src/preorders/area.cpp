#include "app/area.h"
#include "preorders/KNTI0206.h"
#include "preorders/KNTQ0108.h"
#include "preorders/KNTQ0109.h"
#include "preorders/preorders.h"

namespace {

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnPreordersKeyedRecords()
{
    return {
        {"MK_PRE_ORDER", {"사전 오더 접수", "Phiếu tiếp nhận đơn hàng trước"}, true},
    };
}

} // namespace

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
        .keyedRecords = fnPreordersKeyedRecords,
    };
    return area;
}
