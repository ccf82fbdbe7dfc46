#include "finance/area.h"

#include "app/demo_data.h"

#include "finance/billing/KNTI0725.h"
#include "finance/billing/KNTI0727.h"
#include "finance/status/KNTQ0708_2.h"
#include "finance/billing/sample_billing_query.h"

const app::Area& fnFinanceArea()
{
    static const app::Area area{
        .name = "finance",
        .schemaVersion = 1,
        .screens =
            {
                {"KNTI0725", [] { return new KNTI0725; }},
                {"KNTI0727", [] { return new KNTI0727; }},
                {"KNTQ0708_2", [] { return new KNTQ0708_2; }},
            },
        .schema = finance::fnSchema,
        .procedures = finance::sbRegisterBillingProcedures,
        .demoData = finance::fnFinanceDemo,
        .references = finance::fnFinanceReferences,
        .checks = finance::fnFinanceChecks,
    };
    return area;
}

namespace finance {

QStringList fnFinanceDemo()
{
    // the demo users' rights; the billing itself is written in the settlement's month loop
    QStringList sql;
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                              " SELECT '%1', 'KNTI0725', '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                              "WHERE EMP_CODE = '%1' AND PRG_CODE = 'KNTI0725')")
                   .arg(QLatin1String(user));
    for (const char* user : {kDemoUser, kDemoVietnameseUser})
        for (const char* screen : {"KNTI0727", "KNTQ0708_2"})
            sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) SELECT '%1', '%2', '1', '1', "
                                  "'1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS WHERE EMP_CODE = '%1' AND PRG_CODE = '%2')")
                       .arg(QLatin1String(user), QLatin1String(screen));
    return sql;
}

void sbRegisterBillingProcedures(db::Registry& registry) { sbRegisterSampleBillingQuery(registry); }

} // namespace finance
