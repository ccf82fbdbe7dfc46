#include "app/area.h"
#include "db/registry.h"
#include "yarn/KNTI0218.h"
#include "yarn/KNTI0221.h"
#include "yarn/KNTI0222.h"
#include "yarn/KNTI0234.h"
#include "yarn/KNTI02281.h"
#include "yarn/KNTI0209.h"
#include "yarn/KNTI0223.h"
#include "yarn/KNTQ0218.h"
#include "yarn/KNTI0013.h"
#include "yarn/KNTI0014.h"
#include "yarn/KNTI0230.h"
#include "yarn/KNTI0237.h"
#include "yarn/issue_correction.h"
#include "yarn/processing_query.h"
#include "yarn/stock_rules.h"
#include "yarn/subcon_correction_screen.h"
#include "yarn/subcon_procedures.h"
#include "yarn/yarn.h"

const app::Area& fnYarnArea()
{
    static const app::Area area{
        .name = "yarn",
        .schemaVersion = 7,
        .screens = {{"KNTI0218", [] { return new KNTI0218; }},
                    {"KNTI0221", [] { return new KNTI0221; }},
                    {"KNTI0222", [] { return new KNTI0222; }},
                    {"KNTI0234", [] { return new KNTI0234; }},
                    {"KNTI02281", [] { return new KNTI02281; }},
                    {"KNTQ0218", [] { return new KNTQ0218; }},
                    {"KNTI0209", [] { return new KNTI0209; }},
                    {"KNTI0223", [] { return new KNTI0223; }},
                    {"KNTI0232", [] { return new SubconCorrectionScreen(SubconCorrectionScreen::shipments()); }},
                    {"KNTI0233", [] { return new SubconCorrectionScreen(SubconCorrectionScreen::rereceipts()); }},
                    {"KNTI0013", [] { return new KNTI0013; }},
                    {"KNTI0237", [] { return new KNTI0237; }},
                    {"KNTI0230", [] { return new KNTI0230; }},
                    {"KNTI0014", [] { return new KNTI0014; }}},
        .schema = fnYarnSchema,
        .procedures =
            [](db::Registry& registry) {
                yarn::registerStockRefusal(registry);
                yarn::registerSubconProcedures(registry);
                yarn::sbRegisterProcessingProcedures(registry);
                yarn::sbRegisterIssueProcedures(registry);
            },
        .demoData = fnDemoYarnStatements,
    };
    return area;
}
