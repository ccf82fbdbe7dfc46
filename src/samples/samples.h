#pragma once
// The samples area: sample receipts with their fabrics, combinations, yarn shares and yarns
// (KNTI0205), their list (KNTQ0112) and the stage-by-stage tracking of each sample fabric
// (KNTI0205_1).
#include <QStringList>
#include <vector>

#include "app/area.h"

const app::Area& fnSamplesArea();
std::vector<db::SchemaObject> fnSamplesSchema();
// KNTQ0112_1 and KNTI0205_1 (procedures.cpp).
void fnRegisterSampleProcedures(db::Registry& registry);
// A year of sample receipts for the demo's selling customers (demo.cpp).
QStringList fnDemoSampleStatements();
