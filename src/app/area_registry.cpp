/*
 * Keeps the installed areas and their keyed records in two function-local statics, which fnAreas
 * and fnKeyedRecords hand out by reference. fnAreasInstall fills them and passes on each area's
 * screens, procedures and schema, so it has to run before those are looked up.
 */
#include "app/area.h"

#include "db/registry.h"

namespace app {

namespace {

std::vector<const Area*>& installed()
{
    static std::vector<const Area*> areas;
    return areas;
}

std::vector<KeyedRecord>& keyedRecords()
{
    static std::vector<KeyedRecord> records;
    return records;
}

} // namespace

void fnAreasInstall(const std::vector<const Area*>& areas)
{
    // Only the pointers are copied, so the areas must outlive the list.
    installed() = areas;
    keyedRecords().clear();
    std::vector<db::SchemaPart> parts;
    for (const Area* area : areas) {
        for (const AreaScreen& s : area->screens) registerScreen(QString::fromLatin1(s.id), s.factory);
        if (area->procedures) area->procedures(db::Registry::instance());
        if (area->keyedRecords)
            for (KeyedRecord& r : area->keyedRecords()) keyedRecords().push_back(std::move(r));
        // An area without a schema adds no part, and its schemaRewrites are not asked for.
        if (area->schema)
            parts.push_back({area->name, area->schemaVersion, area->schema(),
                             area->schemaRewrites ? area->schemaRewrites() : std::vector<db::SchemaRewrite>{}});
    }
    db::setSchemaParts(std::move(parts));
}

const std::vector<const Area*>& fnAreas() { return installed(); }

const std::vector<KeyedRecord>& fnKeyedRecords() { return keyedRecords(); }

} // namespace app
