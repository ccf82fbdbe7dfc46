#include "app/area.h"

#include "db/registry.h"

namespace app {

namespace {

std::vector<const Area*>& installed()
{
    static std::vector<const Area*> areas;
    return areas;
}

} // namespace

void fnAreasInstall(const std::vector<const Area*>& areas)
{
    installed() = areas;
    std::vector<db::SchemaPart> parts;
    for (const Area* area : areas) {
        for (const AreaScreen& s : area->screens) registerScreen(QString::fromLatin1(s.id), s.factory);
        if (area->procedures) area->procedures(db::Registry::instance());
        if (area->schema)
            parts.push_back({area->name, area->schemaVersion, area->schema(),
                             area->schemaRewrites ? area->schemaRewrites() : std::vector<db::SchemaRewrite>{}});
    }
    db::setSchemaParts(std::move(parts));
}

const std::vector<const Area*>& fnAreas() { return installed(); }

} // namespace app
