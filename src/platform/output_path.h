#pragma once
#include <optional>

#include <QString>

namespace platform {

// Why a file the user names cannot be written at `path`, or nothing. A path that exists and is not
// a regular file (a folder, a device, a pipe, a socket) is refused: the writers put their file in
// place whole by renaming it there, which would replace a device such as /dev/full with a file.
std::optional<QString> fnOutputPathRefusal(const QString& path);
// Whether `path` is there as neither a regular file nor a folder: a device, a pipe or a socket.
bool fnIsSpecialFile(const QString& path);

} // namespace platform
