#include "app/registry_values.h"

#include "platform/registry.h"
#include "platform/system.h"

QString fnRegValueName(int index)
{
    const QStringList& names = platform::Registry::valueNames();
    return index >= 0 && index < names.size() ? names[index] : QString();
}

QString fnRegGetValue(int index)
{
    const QString name = fnRegValueName(index);
    return name.isEmpty() ? QString() : platform::Registry().value(name);
}

QString fnGetComputerName() { return platform::computerName(); }
