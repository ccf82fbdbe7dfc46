/*
 * Compares both codes trimmed and in capitals, so " admin" matches "ADMIN".
 */
#include "app/globals.h"

#include "platform/settings.h"

bool fnIsSuperUser(const QString& userCode)
{
    const QString super = platform::Settings::superuser().trimmed().toUpper();
    const QString user = userCode.trimmed().toUpper();
    return !super.isEmpty() && !user.isEmpty() && user == super;
}
