/*
 * Renders generic insert, update, delete and existence statements from one description, either
 * with literals in the text or with placeholders and a parameter list. One renderer serves both
 * forms through a small functor that spells each value, so the two texts keep the same structure.
 * Callers are expected to refuse unfit texts first, which shows a message box, and then run the
 * bound form. The helpers that read rows open a session of their own on the given connection.
 */
#include "data/binding/statement_parts.h"

#include <cmath>

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "data/row_image.h"
#include "controls/user_edit.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace data {

namespace {

// Only a finite number is written bare: "inf" and "nan" read as numbers but would be names in SQL.
bool isNumber(const QString& t)
{
    // Blanks around a number are ignored. An empty text fails the conversion, so it ends up quoted
    // instead of leaving a gap in the statement.
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(d);
}

// Spells a statement's values: as literals, or as placeholders with the values kept aside.
class Values {
public:
    // A null pointer selects the literal form. Otherwise the vector is borrowed and must outlive
    // this object.
    explicit Values(std::vector<db::Value>* params) : params_(params) {}
    QString operator()(const SqlValue& v) const
    {
        if (!params_)
            return v.literal();
        // Each call adds one parameter for the one placeholder it returns, so spell a value once
        // and use its text once.
        params_->push_back(v.bound());
        return QStringLiteral("?");
    }

private:
    std::vector<db::Value>* params_;
};

// Each term opens with " and ", so the text before it must already end in a condition; "where 1 =
// 1" supplies one. An empty key list leaves the statement unrestricted.
QString whereTerms(const std::vector<KeyTerm>& keys, const Values& value)
{
    QString out;
    for (const KeyTerm& k : keys)
        out += QStringLiteral(" and ") + k.name.toLower() + QStringLiteral(" = ") + value(k.value) + QLatin1Char('\n');
    return out;
}

QString render(const Statement& s, const Values& value)
{
    const SqlValue user = SqlValue::quoted(gsUserCode);
    switch (s.shape) {
    case Statement::Insert:
    case Statement::InsertIfMissing: {
        // Columns A and B give the names "A,B," and the bound values "?, ?, "; the stamp columns,
        // the user code and getdate() follow the trailing separators.
        QString names, values;
        for (const WrittenColumn& c : s.written) {
            names += c.name + QLatin1Char(',');
            values += value(c.value) + QLatin1String(", ");
        }
        const QString head = QStringLiteral("insert into ") + s.table + QLatin1Char('\n') + QStringLiteral("         (")
            + names + QStringLiteral("ins_scode, ins_date)\n");
        // The values are taken in the order of the text: one statement at a time.
        values += value(user);
        if (s.shape == Statement::Insert)
            return head + QStringLiteral("      values(") + values + QStringLiteral(", getdate())");
        // Spelled last because the keys end the text: two written columns and one key bind as
        // column, column, user, key.
        const QString keys = whereTerms(s.keys, value);
        return head + QStringLiteral("      select ") + values + QStringLiteral(", getdate()\n")
            + QStringLiteral(" where not exists (select * from ") + s.table + QStringLiteral("\n where 1 = 1\n") + keys
            + QStringLiteral(")");
    }
    case Statement::Update: {
        QString out = QStringLiteral("update ") + s.table + QStringLiteral(" set\n");
        for (const WrittenColumn& c : s.written)
            out += c.name.toLower() + QStringLiteral(" = ") + value(c.value) + QStringLiteral(", \n");
        // Each line before up_date ends in a comma, so an update with no written columns is still
        // well formed and sets just the two stamps.
        out += QStringLiteral("up_scode = ") + value(user) + QStringLiteral(", \n");
        out += QStringLiteral("up_date = getdate()\n\n where 1 = 1\n");
        return out + whereTerms(s.keys, value);
    }
    case Statement::Delete:
        return QStringLiteral("delete from ") + s.table + QStringLiteral("\n where 1 = 1") + whereTerms(s.keys, value);
    // Leaves the switch for the select below, whose opening "select *" fnStoredValues replaces by
    // position.
    case Statement::Exists: break;
    }
    return QStringLiteral("select * from ") + s.table + QStringLiteral("\n where 1 = 1\n") + whereTerms(s.keys, value);
}

} // namespace

SqlValue SqlValue::number(const QString& t) { return isNumber(t) ? SqlValue{Number, t.trimmed()} : quoted(t); }

QString SqlValue::literal() const
{
    switch (kind) {
    case Null: return QStringLiteral("null");
    case Number: return text;
    case Text: break;
    }
    return fnSqlStr(text);
}

db::Value SqlValue::bound() const
{
    switch (kind) {
    case Null: return std::monostate{};
    case Number: {
        // As the database reads the literal: whole numbers as integers, others as reals.
        bool whole = false;
        // "12" binds as the integer 12 and "1.50" as the real 1.5. A whole number beyond 64 bits
        // fails here and is bound as a real.
        const qlonglong n = text.toLongLong(&whole);
        if (whole)
            return static_cast<std::int64_t>(n);
        return text.toDouble();
    }
    case Text: break;
    }
    return text.toStdString();
}

std::vector<WrittenColumn> fnNulled(std::vector<WrittenColumn> columns)
{
    for (WrittenColumn& c : columns)
        c.value = SqlValue::null();
    return columns;
}

QString Statement::sql() const { return render(*this, Values(nullptr)); }

QString Statement::boundSql(std::vector<db::Value>& params) const
{
    // Cleared first, so one vector can serve row after row without values piling up.
    params.clear();
    return render(*this, Values(&params));
}

bool fnRefuseTooLong(const ColumnLimits& limits, const std::vector<WrittenColumn>& written,
                     const std::function<QString(const QString&)>& caption, const QString& where)
{
    for (const WrittenColumn& c : written) {
        // Nulls and numbers pass unchecked. Text that SqlValue::number could not read as a number
        // has become Text and is checked here.
        if (c.value.kind != SqlValue::Text)
            continue;
        if (controls::fnFindControlChar(c.value.text) >= 0) {
            // The caption function may be empty, and calling an empty std::function throws, hence
            // the test.
            const QString named = caption ? caption(c.name) : QString();
            platform::Dialogs::current().msgBox((named.isEmpty() ? c.name : named) + where + QStringLiteral(": ")
                                                    + controls::fnControlCharMessage(gsWorkGubn),
                                                platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
            return true;
        }
        // An empty refusal means the value fits. The first unfit column returns, so one call shows
        // at most one box.
        const QString refusal = limits.refusal(c.name, c.value.text, caption ? caption(c.name) : QString(), where);
        if (!refusal.isEmpty()) {
            platform::Dialogs::current().msgBox(refusal, platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
            return true;
        }
    }
    return false;
}

bool fnExecute(db::DbSession& db, const Statement& statement, long long* rowsAffected)
{
    std::vector<db::Value> params;
    const QString sql = statement.boundSql(params);
    const bool ok = db.ExecuteSql(sql, params);
    if (rowsAffected)
        *rowsAffected = ok ? db.RowsAffected() : 0;
    return ok;
}

std::optional<std::optional<QStringList>> fnStoredValues(db::DbSession& db, const QString& table,
                                                         const QStringList& columns, const std::vector<KeyTerm>& keys)
{
    QStringList items;
    for (const QString& c : columns) items << table + QLatin1Char('.') + c;
    std::vector<db::Value> params;
    QString sql = Statement{Statement::Exists, table, {}, keys}.boundSql(params);
    // Swaps the eight characters of "select *" for the named columns and keeps the rest with its
    // placeholders. This relies on render starting the existence query with exactly that text.
    sql.replace(0, int(sizeof("select *") - 1), QStringLiteral("select ") + items.join(QStringLiteral(", ")));
    db::DbSession s(db.connection());
    // The failure belongs to the local session, so it is handed to the caller's before that
    // session ends; the result is then the empty outer optional.
    if (!s.OpenLocked(sql, params)) return db.KeepFailureOf(s), std::nullopt;
    if (s.EOF()) return std::optional<QStringList>();
    QStringList out;
    // The select lists the columns in the order of `columns`, so value i belongs to columns[i].
    // Just the first row is read.
    for (int i = 0; i < columns.size(); ++i) out << s.GData(i);
    s.MClose();
    return std::optional<QStringList>(out);
}

QString fnRowText(int row) { return fnWorkText({"%1행", "Dòng %1"}).arg(row); }

QString fnRowWhere(int row) { return fnWorkText({" (%1라인)", " (dòng %1)"}).arg(row); }

bool fnRefuseStoredKey(const db::DbSession& db, const QString& where)
{
    // Any other failure shows no box here and is left to the caller to report.
    if (!db.KeyViolated().known()) return false;
    platform::Dialogs::current().msgBox(db.ErrorText() + where, platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
    return true;
}

QString fnCharLimitText(const QString& caption, int size)
{
    return fnWorkText({"%1은(는) %2자까지입니다.", "%1 tối đa %2 ký tự."}).arg(caption).arg(size);
}

void sbRefuseChangedRow(const QString& where)
{
    platform::Dialogs::current().msgBox(fnChangedElsewhereText() + where, platform::MB_EXCLAMATION,
                                        gsMsgSaveFailTitle());
}

std::optional<bool> fnRowFound(std::shared_ptr<db::Connection> connection, const Statement& exists)
{
    std::vector<db::Value> params;
    const QString sql = exists.boundSql(params);
    db::DbSession s(std::move(connection));
    if (!s.OpenResult(sql, params)) return std::nullopt;
    return !s.EOF();
}

} // namespace data
