#pragma once
// Text taken in from outside (an import file, a batch on standard input) is UTF-8 or refused:
// bytes of another encoding (CP949, UTF-16) decoded as they come would be stored as replacement
// characters and reported stored.
#include <QByteArray>
#include <QString>

namespace platform {

// The first byte of a file that is no text: where it stands (line and column in characters from
// 1, its offset in the file from 0; offset -1 when every byte is text) and what it is.
struct TextFault {
    int line = 0, column = 0;
    qsizetype offset = -1;
    unsigned char byte = 0;
    bool nul = false; // a NUL, where NULs are refused; else a byte that is no UTF-8
};
TextFault fnFirstNonText(const QByteArray& bytes, bool refuseNul);

// `bytes` as text, a UTF-8 byte-order mark at its start dropped. False when they are no UTF-8,
// with `problem` naming the first line and column where they stop being it ("line 3: ...").
bool fnDecodeUtf8Text(const QByteArray& bytes, QString* text, QString* problem);

// A line of such a file as a refusal quotes it: at most 80 characters ("…" after a line cut
// short), control characters (a NUL among them) written as \xNN, so that a message never repeats a
// line of megabytes nor puts raw control bytes on a terminal.
QString fnQuotedLine(const QString& line);

} // namespace platform
