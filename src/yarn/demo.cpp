#include "yarn/yarn.h"

QStringList fnDemoYarnStatements() { return {}; }
