#include "app/area.h"
#include "samples/receipts/KNTI0205.h"
#include "samples/tracking/KNTI0205_1.h"
#include "samples/tracking/KNTQ0112.h"
#include "samples/samples.h"

const app::Area& fnSamplesArea()
{
    static const app::Area area{
        .name = "samples",
        .schemaVersion = 1,
        .screens = {{"KNTI0205", [] { return new KNTI0205; }},
                    {"KNTQ0112", [] { return new KNTQ0112; }},
                    {"KNTI0205_1", [] { return new KNTI0205_1; }}},
        .schema = fnSamplesSchema,
        .procedures = fnRegisterSampleProcedures,
        .demoData = fnDemoSampleStatements,
    };
    return area;
}
