/*
 * Scans a report's source text once, from left to right, to find its parameter and formula slots,
 * then rebuilds the text with values in their place. Quoted, bracketed and commented stretches are
 * jumped over whole, so braces inside them are left as written. Filling relies on the scan
 * returning slots in source order without overlap.
 */
#include "report/report_source.h"

#include "db/like_text.h"
#include "report/report_definition.h"

namespace report {

namespace {

// Offset just past the end of whatever starts at source[pos] and cannot hold a slot (a quoted
// literal or name, a bracketed name, a comment), or pos itself when nothing of the kind starts there.
qsizetype skipQuiet(const QString& source, qsizetype pos)
{
    const QChar c = source[pos];
    const auto closeAfter = [&](const QString& close) {
        const qsizetype end = source.indexOf(close, pos + 1);
        // An unclosed stretch runs to the end of the source, so no slot is found after its
        // opening.
        return end < 0 ? source.size() : end + close.size();
    };
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype p = pos + 1;
        while (p < source.size()) {
            if (source[p] == c) {
                // A doubled quote is part of the literal: in 'it''s' the pair at offsets 3 and 4
                // is stepped over, and the result is 7, just past the last quote.
                if (p + 1 < source.size() && source[p + 1] == c) {
                    p += 2;
                    continue;
                }
                return p + 1;
            }
            ++p;
        }
        return source.size();
    }
    if (c == QLatin1Char('[')) return closeAfter(QStringLiteral("]"));
    if (source.mid(pos, 2) == QLatin1String("--")) return closeAfter(QStringLiteral("\n"));
    if (source.mid(pos, 2) == QLatin1String("/*")) return closeAfter(QStringLiteral("*/"));
    return pos;
}

// Needs pos at a "{?" or "{@", since it reads the character after the brace.
QString what(const QString& source, qsizetype pos)
{
    return source[pos + 1] == QLatin1Char('@') ? QStringLiteral("formula") : QStringLiteral("parameter");
}

} // namespace

QList<SourceSlot> findSourceSlots(const QString& source)
{
    QList<SourceSlot> found;
    qsizetype pos = 0;
    while (pos < source.size()) {
        if (const qsizetype after = skipQuiet(source, pos); after != pos) {
            pos = after;
            continue;
        }
        if (source.mid(pos, 2) != QLatin1String("{?") && source.mid(pos, 2) != QLatin1String("{@")) {
            ++pos;
            continue;
        }
        const qsizetype close = source.indexOf(QLatin1Char('}'), pos);
        const qsizetype lineEnd = source.indexOf(QLatin1Char('\n'), pos);
        // A slot must close on its own line; the position reported counts from 1.
        if (close < 0 || (lineEnd >= 0 && lineEnd < close))
            throw ReportError(QStringLiteral("%1 slot without closing brace at character %2").arg(what(source, pos)).arg(pos + 1));
        const QString name = source.mid(pos + 2, close - pos - 2).trimmed();
        if (name.isEmpty()) throw ReportError(QStringLiteral("%1 slot without a name at character %2").arg(what(source, pos)).arg(pos + 1));
        // The slot reads as the same reference in a formula would.
        const Formula slot = Formula::parse(source.mid(pos, close + 1 - pos));
        // For "x = {?1}", start is 4, the brace closes at 7 and the length is 4, so scanning
        // resumes at 8.
        found << SourceSlot{pos, close + 1 - pos, slot.references().front()};
        pos = close + 1;
    }
    return found;
}

QString fillSourceSlots(const QString& source, const std::function<QString(const Reference&)>& valueOf)
{
    QString out;
    qsizetype done = 0;
    // Offsets refer to the untouched source, so inserted text neither shifts them nor is searched
    // for slots; a repeated slot calls valueOf again.
    for (const SourceSlot& slot : findSourceSlots(source)) {
        out += QStringView(source).mid(done, slot.start - done);
        out += valueOf(slot.reference);
        done = slot.start + slot.length;
    }
    out += QStringView(source).mid(done);
    return out;
}

QString sqlTextLiteral(const QString& text) { return db::quotedText(text); }

} // namespace report
