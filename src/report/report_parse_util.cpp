// Splitting statements into words, numbers and source blocks.
#include "report/report_parse_util.h"

namespace report::parsing {

// Each round skips spaces and reads one token, bare or quoted. A blank line gives an empty list,
// and `label 5 "a b"` gives three tokens.
QList<Token> tokenize(const QString& line)
{
    QList<Token> tokens;
    qsizetype pos = 0;
    while (true) {
        while (pos < line.size() && line[pos].isSpace()) ++pos;
        if (pos >= line.size()) return tokens;
        Token token;
        // A bare word runs to the next space, so a quote inside it is an ordinary character: ab"c
        // is one token.
        if (line[pos] != QLatin1Char('"')) {
            const qsizetype start = pos;
            while (pos < line.size() && !line[pos].isSpace()) ++pos;
            token.text = line.mid(start, pos - start);
            tokens << token;
            continue;
        }
        token.quoted = true;
        // Keeps the place of the opening quote for the error below, which counts columns from 1.
        const qsizetype start = pos++;
        bool closed = false;
        while (pos < line.size() && !closed) {
            const QChar c = line[pos++];
            if (c == QLatin1Char('"')) {
                closed = true;
            } else if (c != QLatin1Char('\\')) {
                token.text += c;
            } else {
                // A backslash at the very end leaves `closed` false, so it is reported as a
                // missing closing quote.
                if (pos >= line.size()) break;
                const QChar e = line[pos++];
                switch (e.unicode()) {
                case '"': token.text += QLatin1Char('"'); break;
                case '\\': token.text += QLatin1Char('\\'); break;
                case 'n': token.text += QLatin1Char('\n'); break;
                case 'r': token.text += QLatin1Char('\r'); break;
                case 't': token.text += QLatin1Char('\t'); break;
                default: throw ReportError(QStringLiteral("unknown escape \"\\%1\" in a quoted text").arg(e));
                }
            }
        }
        if (!closed) throw ReportError(QStringLiteral("quoted text without closing quote (column %1)").arg(start + 1));
        if (pos < line.size() && !line[pos].isSpace())
            throw ReportError(QStringLiteral("text right after a closing quote (column %1)").arg(pos + 1));
        tokens << token;
    }
}

// Both limits are themselves allowed. `what` opens the error message.
double toNumber(const Token& token, const QString& what, double min, double max)
{
    bool ok = false;
    const double d = token.text.toDouble(&ok);
    if (!ok || d < min || d > max)
        throw ReportError(QStringLiteral("%1 must be a number from %2 to %3, not \"%4\"").arg(what).arg(min).arg(max).arg(token.text));
    return d;
}

QString dedent(QStringList lines)
{
    while (!lines.isEmpty() && lines.front().trimmed().isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
    // -1 means that no line with text has been measured yet.
    qsizetype indent = -1;
    for (const QString& l : lines) {
        // Blank lines do not count, or one empty line would bring the shared indentation down to
        // 0.
        if (l.trimmed().isEmpty()) continue;
        qsizetype n = 0;
        while (n < l.size() && l[n].isSpace()) ++n;
        indent = indent < 0 ? n : std::min(indent, n);
    }
    // Indentations of 4 and 6 lose 4 each, so the second line keeps 2. Blank lines in between
    // become empty.
    for (QString& l : lines) l = l.trimmed().isEmpty() ? QString() : l.mid(indent);
    return lines.join(QLatin1Char('\n'));
}

} // namespace report::parsing
