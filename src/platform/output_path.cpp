/*
 * Checks a path the user chose before a writer replaces it; a path that does not exist yet passes.
 */
#include "platform/output_path.h"

#include <QFileInfo>

namespace platform {

bool fnIsSpecialFile(const QString& path)
{
    const QFileInfo target(path);
    // QFileInfo follows symbolic links, so a link to a device counts as special.
    return target.exists() && !target.isFile() && !target.isDir();
}

std::optional<QString> fnOutputPathRefusal(const QString& path)
{
    if (QFileInfo(path).isDir()) return QStringLiteral("%1 is a folder").arg(path);
    if (fnIsSpecialFile(path)) return QStringLiteral("%1 is not a regular file (a device, a pipe or a socket)").arg(path);
    return std::nullopt;
}

} // namespace platform
