#pragma once
// The pieces the generic save statements are made of, shared by the form save and the grid
// save drivers, and the checks around running them.
#include <functional>
#include <vector>

#include <QString>

namespace db {
class DbSession;
}

namespace data {

class ColumnLimits;

// A value as a statement writes it: null, a quoted text or a bare number.
struct SqlValue {
    enum Kind { Null, Text, Number } kind = Null;
    QString text; // as typed, quotes not yet doubled

    static SqlValue null() { return {}; }
    static SqlValue quoted(const QString& t) { return {Text, t}; }
    // A number written bare; a text that is no number is quoted instead, so it cannot leave the value.
    static SqlValue number(const QString& t);

    QString literal() const;
};

// One column a statement writes, with its value.
struct WrittenColumn {
    QString name;
    SqlValue value;
};

// One term of a WHERE clause: the column (written in lower case) and its comparison (" = '...'").
struct KeyTerm {
    QString name;
    QString comparison;
};
QString fnQuotedComparison(const QString& text);
QString fnBareComparison(const QString& number);

// The statement texts, in the shapes the screens and the database log have always shown.
QString fnInsertSql(const QString& table, const std::vector<WrittenColumn>& columns);
QString fnUpdateSql(const QString& table, const std::vector<WrittenColumn>& assigned, const std::vector<KeyTerm>& keys);
QString fnDeleteSql(const QString& table, const std::vector<KeyTerm>& keys);
QString fnExistsSql(const QString& table, const std::vector<KeyTerm>& keys);
// The same columns, every one set to null.
std::vector<WrittenColumn> fnNulled(std::vector<WrittenColumn> columns);

// A statement with the columns it writes, so that they can be checked before it runs.
struct Statement {
    QString sql;
    std::vector<WrittenColumn> written;
};

// The first value a column cannot take, shown in a box titled "자료에러" before any statement
// runs: a text holding a control character (a NUL would cut it short), or one too long for its
// column, under the caption `caption` gives the column (its name when none) and with `where`
// appended to the first line. True when one was. Limits that could not be read refuse any text.
bool fnRefuseTooLong(const ColumnLimits& limits, const std::vector<WrittenColumn>& written,
                     const std::function<QString(const QString&)>& caption = {}, const QString& where = {});

// How many rows the last insert, update or delete on the session's connection touched.
int fnRowsAffected(db::DbSession& db);

} // namespace data
