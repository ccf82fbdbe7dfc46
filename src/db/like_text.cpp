#include "db/like_text.h"

namespace db {

QString likeText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('['))
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else if (c == QLatin1Char('\''))
            out += QLatin1String("''");
        else
            out += c;
    }
    return out;
}

} // namespace db
