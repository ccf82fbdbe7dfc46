/*
 * Tells UTF-8 text from other bytes and turns it into a QString. The scan walks the bytes one
 * sequence at a time and stops at the first that is none; decoding runs that scan first, so the
 * conversion meets valid input and puts in no replacement characters. A separate helper shortens
 * and escapes a line for messages.
 */
#include "platform/text_file.h"

namespace platform {

namespace {

// The length of the UTF-8 sequence starting at `i` (1 to 4), or 0 when it is none: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or beyond U+10FFFF.
int sequenceAt(const QByteArray& b, qsizetype i)
{
    // Plain char may be signed, and 0xC2 would then compare as a negative number; the cast keeps
    // bytes at 0 to 255.
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
    const unsigned char c = at(i);
    if (c < 0x80) return 1;
    int length = 0;
    unsigned lowest = 0, highest = 0; // the range the second byte may take
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2, lowest = 0x80, highest = 0xBF;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // E0 A0 80 is U+0800, the lowest character that needs three bytes, so E0 9F is overlong;
        // ED A0 would begin the surrogates at U+D800.
        lowest = c == 0xE0 ? 0xA0 : 0x80;
        highest = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        lowest = c == 0xF0 ? 0x90 : 0x80;
        highest = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Tested before the later bytes are read: E2 82 at the end of the input lacks its third byte
    // and gives 0.
    if (i + length > b.size()) return 0;
    if (at(i + 1) < lowest || at(i + 1) > highest) return 0;
    for (int k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return length;
}

} // namespace

TextFault fnFirstNonText(const QByteArray& bytes, bool refuseNul)
{
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int line = 1;
    qsizetype lineStart = start;
    for (qsizetype i = start; i < bytes.size();) {
        const int n = sequenceAt(bytes, i);
        const bool nul = refuseNul && bytes[i] == '\0';
        if (n == 0 || nul) {
            // The column counts characters, as an editor shows them.
            const int column = int(QString::fromUtf8(bytes.constData() + lineStart, i - lineStart).size()) + 1;
            return {line, column, i, static_cast<unsigned char>(bytes[i]), nul};
        }
        if (bytes[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
        i += n;
    }
    return {};
}

bool fnDecodeUtf8Text(const QByteArray& bytes, QString* text, QString* problem)
{
    // A NUL is valid UTF-8 and is let through here.
    const TextFault fault = fnFirstNonText(bytes, false);
    if (fault.offset >= 0) {
        if (problem)
            *problem = QStringLiteral("line %1: not UTF-8 text (the byte 0x%2 at column %3); save the file as UTF-8")
                           .arg(fault.line)
                           .arg(QString::number(fault.byte, 16).toUpper().rightJustified(2, QLatin1Char('0')))
                           .arg(fault.column);
        return false;
    }
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (text) *text = QString::fromUtf8(bytes.constData() + start, bytes.size() - start);
    return true;
}

QString fnQuotedLine(const QString& line)
{
    constexpr int kMost = 80;
    QString out;
    // Counts characters taken from the line, an escape as one though it writes four. A line of
    // exactly 80 ends without the "…".
    int shown = 0;
    for (const QChar ch : line) {
        if (shown == kMost) return out + QStringLiteral("…");
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            out += QStringLiteral("\\x%1").arg(int(ch.unicode()), 2, 16, QLatin1Char('0'));
        else
            out += ch;
        ++shown;
    }
    return out;
}

} // namespace platform
