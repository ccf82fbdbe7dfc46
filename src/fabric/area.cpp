#include "fabric/area.h"

#include "app/demo_data.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "fabric/invoices/KNTI0225.h"
#include "fabric/invoices/shipment_lists.h"

const app::Area& fnFabricArea()
{
    static const app::Area area{
        .name = "fabric",
        .schemaVersion = 1,
        .screens = {{"KNTI0225", [] { return new KNTI0225; }}},
        .schema = fabric::fnFabricSchema,
        .procedures =
            [](db::Registry& registry) {
                fabric::registerShippedKg(registry);
                fabric::registerLotList(registry);
            },
        .demoWriters =
            [](db::DbSession& session, QString* error) {
                if (!fabric::fnFabricDemo(session, error)) return false;
                // The demo's office users ship by hand.
                for (const char* user : {kDemoUser, kDemoVietnameseUser})
                    if (!session.ExecuteSql(QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, "
                                                           "PMS_PRINT) VALUES (?, 'KNTI0225', '1', '1', '1', '1')"),
                                            {db::Value(std::string(user))})) {
                        if (error) *error = session.ErrorText();
                        return false;
                    }
                return true;
            },
        .references = fabric::fnFabricReferences,
        .checks = fabric::fnFabricChecks,
    };
    return area;
}
