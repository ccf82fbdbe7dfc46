#include "db/schema.h"

#include "db/ascii_case.h"
#include "db/connection.h"
#include "db/pg_link.h"
#include "db/procs/shared_procs.h"
#include "db/registry.h"
#include "db/sql/information_schema.h"

namespace db {

void applySchema(Connection& connection)
{
    std::vector<SchemaObject> objects;
    for (auto area : {shellSchema, sharedProcsSchema, mastersSchema}) {
        std::vector<SchemaObject> part = area();
        objects.insert(objects.end(), part.begin(), part.end());
    }
    // On a server the support objects hold the catalogue view, and the functions that statements
    // call are server functions (their definitions beside their C++ registration).
    if (!connection.isServer()) objects.push_back({"INFORMATION_SCHEMA_COLUMNS", sql::informationSchemaColumnsViewSql(), true});
    const ResultSet existing = [&] {
        std::vector<ResultSet> rs;
        if (connection.isServer())
            connection.server()->query("SELECT upper(relname) FROM pg_class WHERE relnamespace = 'public'::regnamespace", &rs);
        else
            rs = connection.run("SELECT UPPER(name) FROM sqlite_master");
        return rs.empty() ? ResultSet() : std::move(rs.front());
    }();
    auto exists = [&](const std::string& name) {
        const std::string upper = upperAscii(name);
        for (std::size_t r = 0; r < existing.rowCount(); ++r)
            if (valueToText(existing.value(r, 0)) == upper) return true;
        return false;
    };
    connection.beginTransaction();
    try {
        if (connection.isServer()) connection.installRegisteredFunctions();
        for (const SchemaObject& o : objects)
            if (!exists(o.name)) {
                if (o.native)
                    connection.execNative(o.ddl);
                else
                    connection.run(o.ddl);
            }
        connection.commitTransaction();
    } catch (...) {
        connection.rollbackTransaction();
        throw;
    }
}

} // namespace db
