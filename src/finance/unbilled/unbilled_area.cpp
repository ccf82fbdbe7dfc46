// What the unbilled family hands to the finance area: its procedure and the demo users' rights.
#include "db/registry.h"
#include "app/demo_data.h"
#include "finance/unbilled/unbilled.h"
#include "finance/unbilled/unbilled_query.h"

namespace finance {

void sbRegisterUnbilledProcedures(db::Registry& registry) { sbRegisterUnbilledQuery(registry); }

QStringList fnUnbilledDemoRights()
{
    QStringList sql;
    for (const char* screen : {"KNTI0722", "KNTI0723"})
        for (const char* user : {kDemoUser, kDemoVietnameseUser})
            sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                                  " SELECT '%1', '%2', '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                  "WHERE EMP_CODE = '%1' AND PRG_CODE = '%2')")
                       .arg(QLatin1String(user), QLatin1String(screen));
    return sql;
}

} // namespace finance
