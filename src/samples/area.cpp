#include "app/area.h"
#include "orders/orders.h"
#include "samples/receipts/KNTI0205.h"
#include "samples/tracking/KNTI0205_1.h"
#include "samples/tracking/KNTQ0112.h"
#include "samples/samples.h"

namespace {

// What a row of each of the area's tables with a key is, as the refusal of a write that met
// a stored key names it (app/key_refusal.h).
std::vector<app::KeyedRecord> fnSamplesKeyedRecords()
{
    return {
        {"SMP_MAIN", {"샘플 접수", "Phiếu tiếp nhận mẫu"}, true},
        {"SMP_REQ", {"샘플의 부위별 의뢰", "Yêu cầu theo bộ phận của mẫu"}, true},
        {"SMP_PATTERN", {"샘플의 조합", "Phối hợp của mẫu"}, true},
        {"SMP_PATTERN_SUB", {"샘플 조합의 원사", "Sợi của phối hợp mẫu"}},
        {"SMP_YARN", {"샘플의 원사", "Sợi của mẫu"}},
    };
}

// The codes a sample names: its customer, buyer and the customer's organisation, its parts' fabric
// class and the yarns of its parts and combinations. A code deleted under a sample would leave it
// naming what no list shows.
std::vector<app::CodeReference> fnSamplesReferences()
{
    const QStringList yarn{"YARN_CODE"};
    std::vector<app::CodeReference> out{
        {"SMP_MAIN", {"COM_CODE"}, "TSL15", {"CODE"}, "샘플 접수"},
        // The knitting site of a sample and the ship-to of its requests.
        {"SMP_MAIN", {"SUB_COM"}, "TSL15", {"CODE"}, "샘플 접수"},
        {"SMP_REQ", {"CHULHA_COM"}, "TSL15", {"CODE"}, "샘플의 부위별 의뢰"},
        {"SMP_YARN", yarn, "MK_YARN_CODE", yarn, "샘플의 원사"},
        {"SMP_PATTERN_SUB", yarn, "MK_YARN_CODE", yarn, "샘플 조합의 원사"},
    };
    for (app::CodeReference& r : fnOrganisationReferences("SMP_MAIN", "샘플 접수")) out.push_back(std::move(r));
    for (app::CodeReference& r : fnFabricClassReferences("SMP_REQ", "샘플의 부위별 의뢰")) out.push_back(std::move(r));
    return out;
}

} // namespace

const app::Area& fnSamplesArea()
{
    static const app::Area area{
        .name = "samples",
        .schemaVersion = 2,
        .screens = {{"KNTI0205", [] { return new KNTI0205; }},
                    {"KNTQ0112", [] { return new KNTQ0112; }},
                    {"KNTI0205_1", [] { return new KNTI0205_1; }}},
        .schema = fnSamplesSchema,
        .procedures = fnRegisterSampleProcedures,
        .demoData = fnDemoSampleStatements,
        .references = fnSamplesReferences,
        .documents = [] { return std::vector<app::DocumentKind>{{"SMP_MAIN", {"SMP_NO"}, "샘플 접수"}}; },
        .keyedRecords = fnSamplesKeyedRecords,
    };
    return area;
}
