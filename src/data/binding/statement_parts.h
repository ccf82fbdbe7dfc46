#pragma once
// The pieces the generic save statements are made of, shared by the form save and the grid
// save drivers, and the checks around running them.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "db/value.h"

namespace db {
class Connection;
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
    // The value bound to a placeholder: the same the literal gives the database.
    db::Value bound() const;
};

// One column a statement writes, with its value.
struct WrittenColumn {
    QString name;
    SqlValue value;
};

// One term of a WHERE clause: the column (written in lower case) compared with " = " to a value.
struct KeyTerm {
    QString name;
    SqlValue value;
};

// The same columns, every one set to null.
std::vector<WrittenColumn> fnNulled(std::vector<WrittenColumn> columns);

// One generic statement, in the shapes the screens and the database log have always shown.
struct Statement {
    // InsertIfMissing: the insert, made only when no row has the keys (the server decides, so
    // that it needs no answer before it is sent).
    enum Shape { Insert, Update, Delete, Exists, InsertIfMissing };
    Shape shape = Insert;
    QString table;
    std::vector<WrittenColumn> written; // the inserted or assigned columns
    std::vector<KeyTerm> keys;          // the WHERE clause of all but the insert

    // The text with every value a quoted literal, as the builders hand it to the screens.
    QString sql() const;
    // The same text with every value (the user code included) a `?`, and the values in the
    // order of the text: the text is then the same for every row of a save.
    QString boundSql(std::vector<db::Value>& params) const;
};

// The first value a column cannot take, shown in a box titled "자료에러" before any statement
// runs: a text holding a control character (a NUL would cut it short), or one too long for its
// column, under the caption `caption` gives the column (its name when none) and with `where`
// appended to the first line. True when one was. Limits that could not be read refuse any text.
bool fnRefuseTooLong(const ColumnLimits& limits, const std::vector<WrittenColumn>& written,
                     const std::function<QString(const QString&)>& caption = {}, const QString& where = {});

// The stored values of `columns` (plain columns of `table`) in the row the keys name, read on the
// caller's connection inside its transaction as the fills read them (on a server the row locked
// until the transaction ends, as fnReadImage reads); an empty optional inside when no row has the
// keys, nothing when the read failed.
std::optional<std::optional<QStringList>> fnStoredValues(db::DbSession& db, const QString& table,
                                                         const QStringList& columns, const std::vector<KeyTerm>& keys);

// "3행" / "Dòng 3": the grid row a writer's refusal begins with, in the work language.
QString fnRowText(int row);
// " (3라인)" / " (dòng 3)": the grid row a save's refusal names, after its text, in the work language.
QString fnRowWhere(int row);
// "LOT NO은(는) 30자까지입니다." / "LOT NO tối đa 30 ký tự.": a value longer than its column takes,
// `caption` as the screen names it, in the work language.
QString fnCharLimitText(const QString& caption, int size);


// The refusal of a save whose row another workstation changed or deleted since it was read: the
// box (shown once the transaction has ended) and the status line. `where` follows the text.
void sbRefuseChangedRow(const QString& where = {});

// The refusal of a write that met a stored key (a code typed as new that another save stored),
// when the session's last failure was one: a box naming the record and why, `where` after it
// (shown once the transaction has ended). True when it was one.
bool fnRefuseStoredKey(const db::DbSession& db, const QString& where = {});

// Runs the statement with its values bound; `rowsAffected` receives the rows it touched.
bool fnExecute(db::DbSession& db, const Statement& statement, long long* rowsAffected = nullptr);
// Whether the existence query finds a row, read on a session of its own; nothing when the query
// could not run (a failed look is never "not found").
std::optional<bool> fnRowFound(std::shared_ptr<db::Connection> connection, const Statement& exists);

} // namespace data
