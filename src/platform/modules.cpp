/*
 * Opens the program's shared modules on first use and looks up functions in them by name. One
 * table under one lock holds every opened module, so threads share a single copy of each.
 */
#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/shared_library.h"

namespace platform {

namespace {

QString modulePath(const char* file)
{
    // A copy beside the running program wins over the one in the build's folder.
    const QString name = QString::fromLatin1(file);
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(besideProgram)) return besideProgram;
    return QDir(QStringLiteral(KNT_MODULE_DIR)).filePath(name);
}

struct Opened {
    std::unique_ptr<SharedLibrary> library;
    QString path;
};

} // namespace

void* moduleFunction(const char* file, const char* name, QString* failure)
{
    static std::mutex guard;
    static std::map<std::string, Opened> opened; // never closed: functions taken from them live on
    std::lock_guard lock(guard);
    Opened& module = opened[file];
    // A failed open stays in the table too: later calls for that file return the same error
    // without trying again.
    if (!module.library) {
        module.path = modulePath(file);
        module.library = std::make_unique<SharedLibrary>(QFile::encodeName(module.path).constData());
    }
    if (!module.library->ok()) {
        *failure = QStringLiteral("%1 cannot be loaded: %2").arg(QLatin1String(file), QString::fromStdString(module.library->error()));
        return nullptr;
    }
    // Starts null so that a missing name can be told from a found one after the lookup.
    void* function = nullptr;
    module.library->resolve(function, name);
    if (!function) *failure = QStringLiteral("%1 lacks %2").arg(module.path, QLatin1String(name));
    return function;
}

} // namespace platform
