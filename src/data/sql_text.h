#pragma once
// How values typed by the user reach SQL text: only between single quotes, with every quote
// inside doubled, and inside LIKE patterns with the pattern characters taken literally.
#include <memory>

#include <QHash>
#include <QSet>
#include <QString>

namespace db {
class Connection;
}

// The text with every single quote doubled, ready to stand between single quotes.
QString fnSqlQuote(const QString& text);
// The text as a quoted SQL literal: "'" + fnSqlQuote(text) + "'".
QString fnSqlStr(const QString& text);
// The text for the inside of a quoted LIKE pattern: "%", "_" and "[" stand for themselves
// ("[%]", "[_]", "[[]") and quotes are doubled. The caller adds its own "%" around it.
QString fnSqlLikeText(const QString& text);
// The same pattern for a bound LIKE value (`LIKE ?`): the pattern characters stand for
// themselves, the quotes stay as typed. The caller adds its own "%" around it.
QString fnSqlLikeValue(const QString& text);
// A whole number held as text (a serial in a box), for an integer column: the number as parsed,
// or NULL, which equals nothing, when the text is no whole number (an empty box). A quoted text
// compared with an integer column is refused by the server where SQLite lets it match nothing.
QString fnSqlWhole(const QString& text);

// The first key after every key that begins with `prefix`, for reading a prefix as a key range
// (`>= prefix AND < this`). A last digit 9 carries into the digits before it ("2026/12/19" ->
// "2026/12/20"): a raised '9' (':') sorts before the digits under the server's collation.
QString fnPrefixUpperBound(const QString& prefix);

namespace data {

// The declared lengths of a table's text columns, as the database's column catalogue gives them,
// so that a value too long for its column is refused before the statement runs instead of being
// stored whole. Text columns count like the Korean code page: a character outside ASCII takes two
// places in CHAR and VARCHAR columns, one in NCHAR and NVARCHAR columns.
class ColumnLimits {
public:
    // Reads the catalogue on `connection`; a table it does not know has no limits.
    ColumnLimits(const QString& table, std::shared_ptr<db::Connection> connection);

    // The message that refuses `value` for `column` (named as in the statement, in any case,
    // with or without a table alias), or "" when it fits. It names the column by `caption` (the
    // column's name when empty), adds `where` to its first line and counts what the column
    // counts: characters, or bytes where the column is limited in bytes. When the catalogue
    // could not be read, every text is refused with the error.
    QString refusal(const QString& column, const QString& value, const QString& caption = {},
                    const QString& where = {}) const;

    // Whether the table has the column (true when the catalogue could not be read).
    bool has(const QString& column) const { return !error_.isEmpty() || columns_.contains(column.toUpper()); }

private:
    QString error_; // the catalogue's read failed
    QSet<QString> columns_; // every column, upper case
    struct Limit {
        int length;
        bool wide; // NCHAR, NVARCHAR: a character is one place
    };
    QHash<QString, Limit> limits_; // by upper-case column name
};

// The length of a text as a CHAR or VARCHAR column counts it.
int fnCodePageLength(const QString& text);

// Blanks (spaces) cut from the left, the right or both ends, as the statements trim values.
QString fnLTrim(const QString& text);
QString fnRTrim(const QString& text);
inline QString fnTrim(const QString& text) { return fnLTrim(fnRTrim(text)); }

// Whether every character of the text is one of the digits 0 to 9 (true for the empty text, which
// the callers refuse or accept by its length): a serial or code typed by hand, checked before it
// is read as a number. Other scripts' digits are no digits here, as the database's own checks
// ('[^0-9]') count them.
bool fnAllDigits(const QString& text);

} // namespace data
