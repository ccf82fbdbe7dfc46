#include "platform/output_path.h"

#include <QFileInfo>

namespace platform {

std::optional<QString> fnOutputPathRefusal(const QString& path)
{
    const QFileInfo target(path);
    if (!target.exists()) return std::nullopt;
    if (target.isDir()) return QStringLiteral("%1 is a folder").arg(path);
    if (!target.isFile()) return QStringLiteral("%1 is not a regular file (a device, a pipe or a socket)").arg(path);
    return std::nullopt;
}

bool fnIsSpecialFile(const QString& path)
{
    const QFileInfo target(path);
    return target.exists() && !target.isFile() && !target.isDir();
}

} // namespace platform
