#pragma once
// Pieces of the report file reader shared by its parts (inside the engine only).
#include <QList>
#include <QString>
#include <QStringList>

#include "report/report_definition.h"

namespace report::parsing {

// An error that already names its line.
struct LocatedError : ReportError {
    using ReportError::ReportError;
};

struct Token {
    QString text;
    bool quoted = false;
    bool is(const char* word) const { return !quoted && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }
};

// Splits a statement into bare words and double-quoted texts (with \" \\ \n \r \t escapes).
QList<Token> tokenize(const QString& line);

double toNumber(const Token& token, const QString& what, double min, double max);

// Removes the indentation that every non-blank line shares, and blank lines at both ends.
QString dedent(QStringList lines);

// Reads one item statement of a section (label, field, line, box, image, subreport); throws ReportError.
ItemDef parseItem(const QList<Token>& tokens);
// Reads "section KIND [LEVEL] [options]"; `inSubreport` allows header, detail and footer only.
SectionDef parseSectionStatement(const QList<Token>& tokens, bool inSubreport);

QString colorWord(const Token& token);

} // namespace report::parsing
