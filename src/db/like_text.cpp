/*
 * Escapes text in two independent steps, wildcards bracketed and quotes doubled, which likeText
 * chains for a pattern inside a literal.
 */
#include "db/like_text.h"

namespace db {

QString quoteText(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QString quotedText(const QString& text) { return QLatin1Char('\'') + quoteText(text) + QLatin1Char('\''); }

QString likePattern(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        // A "]" passes unwrapped, since no "[" of the text is left open for it to close.
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('['))
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

QString likeText(const QString& text) { return quoteText(likePattern(text)); }

} // namespace db
