/*
 * Declares the code references of the master tables under the name "masters" and registers seven
 * screens by their codes. Each screen is registered as a function that creates it, so no screen is
 * built here.
 */
#include "masters/masters.h"

#include "app/screen_registry.h"
#include "masters/KNTI0001.h"
#include "masters/KNTI0002.h"
#include "masters/KNTI0003.h"
#include "masters/KNTI0005.h"
#include "masters/KNTI0101.h"
#include "masters/KNTI0201.h"
#include "masters/KNTR0001.h"
#include "masters/references.h"

void registerMasterScreens()
{
    data::sbDeclareCodeReferences(QStringLiteral("masters"), masters::fnMasterReferences());
    // The registered code and the class in the lambda must be kept in step by hand; the compiler
    // does not notice a mismatch.
    registerScreen(QStringLiteral("KNTI0101"), [] { return new KNTI0101; });
    registerScreen(QStringLiteral("KNTI0001"), [] { return new KNTI0001; });
    registerScreen(QStringLiteral("KNTR0001"), [] { return new KNTR0001; });
    registerScreen(QStringLiteral("KNTI0005"), [] { return new KNTI0005; });
    registerScreen(QStringLiteral("KNTI0002"), [] { return new KNTI0002; });
    registerScreen(QStringLiteral("KNTI0003"), [] { return new KNTI0003; });
    registerScreen(QStringLiteral("KNTI0201"), [] { return new KNTI0201; });
}
