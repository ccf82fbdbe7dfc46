#include "queries/area.h"

#include "app/demo_data.h"
#include "queries/yarn/KNTQ0107_1.h"
#include "queries/yarn/KNTQ0107_3.h"
#include "queries/yarn/KNTQ0210.h"
#include "queries/yarn/floor_return_list.h"
#include "queries/yarn/requirement_procedures.h"

namespace {

void registerProcedures(db::Registry& registry)
{
    queries::registerFloorReturnProcedures(registry);
    queries::registerRequirementLogProcedures(registry);
}

QStringList demoRights()
{
    QStringList sql;
    // The demo's clerks query the floor returns; the Korean one may also reset the conditions.
    // The yarn warehouse's clerk also reads the two daily requirement logs and saves their memos.
    const struct {
        const char* user;
        const char* screen;
        const char* rights;
    } rights[] = {{kDemoUser, "KNTQ0210", "1010"},
                  {kDemoVietnameseUser, "KNTQ0210", "1010"},
                  {kDemoUser, "KNTQ0107_3", "1011"},
                  {kDemoUser, "KNTQ0107_1", "1011"},
                  {kDemoVietnameseUser, "KNTQ0107_3", "1011"},
                  {kDemoVietnameseUser, "KNTQ0107_1", "1011"}};
    for (const auto& r : rights) {
        const QString v = QString::fromLatin1(r.rights);
        sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT)\n"
                              " SELECT '%1', '%6', '%2', '%3', '%4', '%5' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                              "WHERE EMP_CODE = '%1' AND PRG_CODE = '%6')")
                   .arg(QLatin1String(r.user), v.mid(0, 1), v.mid(1, 1), v.mid(2, 1), v.mid(3, 1), QLatin1String(r.screen));
    }
    return sql;
}

} // namespace

const app::Area& fnQueriesArea()
{
    static const app::Area area{
        .name = "queries",
        .schemaVersion = 1,
        .screens = {{"KNTQ0210", [] { return new KNTQ0210; }},
                    {"KNTQ0107_3", [] { return new KNTQ0107_3; }},
                    {"KNTQ0107_1", [] { return new KNTQ0107_1; }}},
        .procedures = registerProcedures,
        .demoData = demoRights,
    };
    return area;
}
