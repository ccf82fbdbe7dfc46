#pragma once
// The demo data of the code and plant masters: the code-group catalogue with believable codes in
// Korean and Vietnamese, the fabric classification, departments and knitting machines with the
// persons in charge, warehouses and blocks with a few boxes in stock, production targets, and the
// demo users' rights on the master screens.
#include <QStringList>

// The statements, in the order they must run.
QStringList fnDemoMasterStatements();
