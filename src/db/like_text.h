#pragma once
#include <QString>

namespace db {

// The text for the inside of a quoted LIKE pattern: "%", "_" and "[" stand for themselves
// ("[%]", "[_]", "[[]") and quotes are doubled. The caller adds its own "%" around it.
QString likeText(const QString& text);

} // namespace db
