#pragma once
// A business area as one module. Each area (masters, orders, yarn, ...) declares in one place, its
// area.cpp, what it brings to the program: its screens by id, its part of the schema, its server
// procedures and SQL functions, its demo data and the references its tables make to codes kept by
// other areas. The list of areas (areas/area_list.h) is the one place that names them all; the
// client, knt-admin and the test programs install that list before anything else runs.
#include <QStringList>
#include <vector>

#include "app/screen_registry.h"
#include "db/schema.h"

namespace db {
class Registry;
}

namespace app {

struct AreaScreen {
    const char* id;
    ScreenFactory factory;
};

// A column (or columns, comma-separated) of one of the area's tables that holds a code kept
// elsewhere: the table that keeps the codes and, for a common code, its group ("30/17").
struct CodeReference {
    const char* table;
    const char* columns;
    const char* referencedTable;
    const char* codeKind = nullptr;
};

struct Area {
    const char* name;
    // Raised with every change to `schema` (a database records the version it was made with).
    int schemaVersion = 1;
    std::vector<AreaScreen> screens;
    std::vector<db::SchemaObject> (*schema)() = nullptr;
    void (*procedures)(db::Registry&) = nullptr;
    // The demo data, as statements in the screens' dialect, run in order after the areas before it.
    QStringList (*demoData)() = nullptr;
    std::vector<CodeReference> references;
};

// Makes the areas the program's: registers their screens and procedures and declares their
// schema parts, in the order given. Called once, before any database opens.
void fnAreasInstall(const std::vector<const Area*>& areas);
// The installed areas, in order.
const std::vector<const Area*>& fnAreas();

} // namespace app
