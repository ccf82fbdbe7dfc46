/*
 * Turns typed text into pieces of SQL and measures it against the columns it is meant for. The
 * quoting and LIKE functions pass straight to the db helpers, which hold the rules for quotes and
 * pattern characters. ColumnLimits reads the catalogue once, in its constructor, and keeps either
 * the lengths or the error; each later refusal() answers from that and runs no query.
 */
#include "data/sql_text.h"

#include "app/language.h"
#include "data/number_order.h"
#include "db/db_session.h"
#include "db/declared_sizes.h"
#include "db/like_text.h"

QString fnSqlQuote(const QString& text) { return db::quoteText(text); }

QString fnSqlStr(const QString& text) { return db::quotedText(text); }

// Gives three ORDER BY keys: 0 for a number and 1 for the rest, the converted number, then the
// column itself to settle ties. "10", "9" and "A1" come out as 9, 10, A1, where text order would
// put 10 before 9.
QString fnNumberFirstOrder(const QString& column)
{
    // only a text of up to nine digits is converted, so that no value ever overflows the number
    const QString n = QStringLiteral("LTRIM(RTRIM(%1))").arg(column);
    const QString digits = QStringLiteral("CASE WHEN %1 <> '' AND %1 NOT LIKE '%[^0-9]%' AND LEN(%1) <= 9").arg(n);
    return digits + QStringLiteral(" THEN 0 ELSE 1 END, ") + digits + QStringLiteral(" THEN CONVERT(INT, %1) END, %2").arg(n, column);
}

QString fnSqlWhole(const QString& text)
{
    // The parsed number is written, not the typed text: " 007" gives 7, while "12.5" or a number
    // past 64 bits gives NULL.
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : QStringLiteral("NULL");
}

QString fnSqlLikeText(const QString& text) { return db::likeText(text); }

QString fnSqlLikeValue(const QString& text) { return db::likePattern(text); }

QString fnPrefixUpperBound(const QString& prefix)
{
    QString upper = prefix;
    int i = int(upper.size()) - 1;
    while (i >= 0 && upper[i] == QLatin1Char('9')) upper[i--] = QLatin1Char('0');
    if (i < 0) return prefix + QLatin1Char('Z'); // all nines: a letter sorts after the digits
    upper[i] = QChar(upper[i].unicode() + 1);
    return upper;
}

namespace data {

int fnCodePageLength(const QString& text)
{
    return db::codePageLength(text.toStdString());
}

QString fnLTrim(const QString& text)
{
    // Only the plain space is cut; a tab stays, which trimmed() would take too.
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QString fnRTrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

ColumnLimits::ColumnLimits(const QString& table, std::shared_ptr<db::Connection> connection)
{
    db::DbSession s(std::move(connection));
    const QString sql = QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH "
                                       "FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ")
        + fnSqlStr(table.trimmed());
    if (!s.OpenResult(sql)) {
        error_ = s.ErrorText();
        return;
    }
    for (; !s.EOF(); s.MoveNext()) {
        columns_.insert(s.GData(0).toUpper());
        const int length = s.GData(2).toInt();
        if (length <= 0) // not a text column, or one without a limit
            continue;
        // The first letter is enough to tell the wide types: NUMERIC begins with n as well, but
        // has no character length and was passed over above.
        const QString type = s.GData(1).toLower();
        limits_.insert(s.GData(0).toUpper(), {length, type.startsWith(QLatin1Char('n'))});
    }
}

QString ColumnLimits::refusal(const QString& column, const QString& value, const QString& caption,
                              const QString& where) const
{
    if (!error_.isEmpty())
        return fnWorkText({"항목의 길이를 확인하지 못하여 저장하지 않았습니다.%1\n%2",
                           "Không kiểm tra được độ dài của các mục nên chưa lưu.%1\n%2"})
            .arg(where, error_);
    // A one-character alias is cut with its dot, "a.cust_code" becoming "CUST_CODE", to match the
    // upper-case keys.
    QString name = column.trimmed().toUpper();
    if (name.size() > 2 && name[1] == QLatin1Char('.'))
        name = name.mid(2);
    const auto it = limits_.constFind(name);
    if (it == limits_.constEnd())
        return {};
    // "가나1" counts 3 in a wide column and 5 in a code page one, so a limit of 4 refuses it only in
    // the latter.
    const int length = it->wide ? int(value.size()) : fnCodePageLength(value);
    if (length <= it->length)
        return {};
    const QString unit = it->wide ? fnWorkText({"자", " ký tự"}) : fnWorkText({"바이트", " byte"});
    // The chained arg() calls fill the lowest place left, so their order matters. The typed value
    // goes in with the last call, so a "%1" inside it is not taken for a place.
    return fnWorkText({"%1 항목의 길이가 너무 깁니다. (최대 %2%3, 입력 %4%3)%5\n%6",
                       "Mục %1 quá dài. (tối đa %2%3, đã nhập %4%3)%5\n%6"})
        .arg(caption.isEmpty() ? column.trimmed() : caption)
        .arg(it->length)
        .arg(unit)
        .arg(length)
        .arg(where, value);
}

bool fnAllDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace data
