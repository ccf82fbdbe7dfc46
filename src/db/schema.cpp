#include "db/schema.h"

#include "db/connection.h"
#include "db/registry.h"

namespace db {

void applySchema(Connection& connection)
{
    std::vector<SchemaObject> objects;
    for (auto area : {shellSchema}) {
        std::vector<SchemaObject> part = area();
        objects.insert(objects.end(), part.begin(), part.end());
    }
    const ResultSet existing = [&] {
        std::vector<ResultSet> rs = connection.run("SELECT UPPER(name) FROM sqlite_master");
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
        for (const SchemaObject& o : objects)
            if (!exists(o.name)) connection.run(o.ddl);
        connection.commitTransaction();
    } catch (...) {
        connection.rollbackTransaction();
        throw;
    }
}

} // namespace db
