#pragma once
// How a text stands in SQL text: between single quotes, and inside a LIKE pattern. The areas reach
// these through data/sql_text.h; the shell and the report engine, below that layer, directly.
#include <QString>

namespace db {

// The text with every single quote doubled, ready to stand between single quotes.
QString quoteText(const QString& text);
// The text as a quoted SQL literal: "'" + quoteText(text) + "'".
QString quotedText(const QString& text);

// A LIKE pattern that finds the text as it stands: "%", "_" and "[" stand for themselves ("[%]",
// "[_]", "[[]"); a backslash is no escape to either backend. For a bound value: its quotes stay.
QString likePattern(const QString& text);

// The text for the inside of a quoted LIKE pattern: likePattern with its quotes doubled. The
// caller adds its own "%" around it.
QString likeText(const QString& text);

} // namespace db
