#pragma once
// The demo data of the code and plant masters: the code-group catalogue with believable codes in
// Korean and Vietnamese, the fabric classification, departments and knitting machines with the
// persons in charge, warehouses and blocks (the yarn store's demo fills them), production targets, the materials
// (yarn codes, rooms, machines held, loss prices), and the demo users' rights on the master screens.
#include <QStringList>

// The statements, in the order they must run.
QStringList fnDemoMasterStatements();

namespace masters {
// The yarn catalogue of a few hundred codes over the four grades, the inspection rooms, the
// machines held by the mill and its partner on a few base dates, and loss prices on a few base
// dates (material_demo.cpp).
void sbDemoMaterials(QStringList& sql);
} // namespace masters
