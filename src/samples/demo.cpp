/*
 * Gives the samples area an empty list of demo statements.
 */
#include "samples/samples.h"
QStringList fnDemoSampleStatements() { return {}; }
