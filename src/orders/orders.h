#pragma once
// The orders area: styles, their worksheets (yarns, combinations, shares) and representative styles.
#include <QStringList>
#include <vector>

#include "app/area.h"

const app::Area& fnOrdersArea();
std::vector<db::SchemaObject> fnOrdersSchema();
// A year of styles and worksheets for the demo's selling customers (demo.cpp).
QStringList fnDemoOrderStatements();
