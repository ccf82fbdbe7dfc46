#pragma once
// The code and plant masters as an area (app/area.h).
#include "app/area.h"

const app::Area& fnMastersArea();

// The area's tables (schema.cpp) and demo data (demo.cpp).
std::vector<db::SchemaObject> fnMastersSchema();
// The yarn codes, inspection rooms, machines held and loss prices (material_schema.cpp).
std::vector<db::SchemaObject> fnMaterialSchema();
