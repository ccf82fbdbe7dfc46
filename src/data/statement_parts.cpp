/*
 * Builds the text of insert, update, delete and existence statements from column and key lists,
 * with the values written into the text as literals. Inserts and updates also stamp gsUserCode and
 * the database's time. A caller passes the written columns to fnRefuseTooLong before running a
 * statement, and can ask fnRowsAffected on the same connection afterwards.
 */
#include "data/statement_parts.h"

#include "app/globals.h"
#include "controls/user_edit.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace data {

namespace {
bool isNumber(const QString& t)
{
    bool ok = false;
    t.trimmed().toDouble(&ok);
    return ok;
}
} // namespace

SqlValue SqlValue::number(const QString& t) { return isNumber(t) ? SqlValue{Number, t.trimmed()} : quoted(t); }

// A Number goes out bare, just as it is held, so it must be made through number(), which checks
// it; text is escaped only here.
QString SqlValue::literal() const
{
    switch (kind) {
    case Null: return QStringLiteral("null");
    case Number: return text;
    case Text: break;
    }
    return fnSqlStr(text);
}

QString fnQuotedComparison(const QString& text) { return QStringLiteral(" = ") + fnSqlStr(text); }

QString fnBareComparison(const QString& number)
{
    return isNumber(number) ? QStringLiteral(" = ") + number.trimmed() : fnQuotedComparison(number);
}

QString fnInsertSql(const QString& table, const std::vector<WrittenColumn>& columns)
{
    // Each name and value brings its own trailing comma, which the two stamp columns close: the
    // list may be empty, but must not hold ins_scode or ins_date itself.
    QString names, values;
    for (const WrittenColumn& c : columns) {
        names += c.name + QLatin1Char(',');
        values += c.value.literal() + QLatin1String(", ");
    }
    return QStringLiteral("insert into ") + table + QLatin1Char('\n') + QStringLiteral("         (") + names
        + QStringLiteral("ins_scode, ins_date)\n") + QStringLiteral("      values(") + values
        + fnSqlStr(gsUserCode) + QStringLiteral(", getdate())");
}

namespace {
// Every term opens with " and ", hence the "where 1 = 1" before it in each statement. With no keys
// that condition alone remains and holds for every row, so an update or delete needs its keys. The
// comparison is copied as it stands and must already be quoted.
QString whereTerms(const std::vector<KeyTerm>& keys)
{
    QString out;
    for (const KeyTerm& k : keys)
        out += QStringLiteral(" and ") + k.name.toLower() + k.comparison + QLatin1Char('\n');
    return out;
}
} // namespace

QString fnUpdateSql(const QString& table, const std::vector<WrittenColumn>& assigned, const std::vector<KeyTerm>& keys)
{
    QString out = QStringLiteral("update ") + table + QStringLiteral(" set\n");
    for (const WrittenColumn& c : assigned)
        out += c.name.toLower() + QStringLiteral(" = ") + c.value.literal() + QStringLiteral(", \n");
    out += QStringLiteral("up_scode = ") + fnSqlStr(gsUserCode) + QStringLiteral(", \n");
    out += QStringLiteral("up_date = getdate()\n\n where 1 = 1\n");
    return out + whereTerms(keys);
}

QString fnDeleteSql(const QString& table, const std::vector<KeyTerm>& keys)
{
    return QStringLiteral("delete from ") + table + QStringLiteral("\n where 1 = 1") + whereTerms(keys);
}

QString fnExistsSql(const QString& table, const std::vector<KeyTerm>& keys)
{
    return QStringLiteral("select * from ") + table + QStringLiteral("\n where 1 = 1\n") + whereTerms(keys);
}

std::vector<WrittenColumn> fnNulled(std::vector<WrittenColumn> columns)
{
    // The list is a copy, so the caller's values stay; names and order are kept.
    for (WrittenColumn& c : columns)
        c.value = SqlValue::null();
    return columns;
}

bool fnRefuseTooLong(const ColumnLimits& limits, const std::vector<WrittenColumn>& written,
                     const std::function<QString(const QString&)>& caption, const QString& where)
{
    for (const WrittenColumn& c : written) {
        // Only texts are measured; nulls and bare numbers pass.
        if (c.value.kind != SqlValue::Text)
            continue;
        if (controls::fnFindControlChar(c.value.text) >= 0) {
            platform::Dialogs::current().msgBox(c.name + QStringLiteral(": ") + controls::fnControlCharMessage(gsWorkGubn),
                                                platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
            return true;
        }
        // An empty `caption` must not be called, as an empty std::function throws; the empty
        // string makes refusal() use the column's name.
        const QString refusal = limits.refusal(c.name, c.value.text, caption ? caption(c.name) : QString(), where);
        if (!refusal.isEmpty()) {
            platform::Dialogs::current().msgBox(refusal, platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
            return true;
        }
    }
    return false;
}

int fnRowsAffected(db::DbSession& db)
{
    // A session of its own leaves the result open in `db` alone. Ask right after the write, before
    // another replaces the count; 0 also stands for a count that could not be read.
    db::DbSession count(db.connection());
    return count.OpenResult(QStringLiteral("SELECT @@ROWCOUNT")) ? count.GData(0).toInt() : 0;
}

} // namespace data
