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
// The five statements KNTI0205_1 runs for its eleven values, one per tracking stage.
QStringList fnSampleTrackingStatements(const QStringList& values);
// A year of sample receipts for the demo's selling customers (demo.cpp).
QStringList fnDemoSampleStatements();
// The same year at `volume` times its samples a month (the volume benchmark's samples). Past the
// numbering's room (9,999 a year, 999 a month) the year's and the month's serials start again at
// 1; the number stays unique by the customer's serial of the year.
QStringList fnDemoSampleVolumeStatements(int volume);
