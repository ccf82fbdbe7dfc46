/*
 * Turns rows of text fields into one string, so that data read earlier can be compared with what
 * the database holds now. Images built from rows in memory and images read by queries share the
 * same row format and closing mark, which makes them comparable. A check rereads the queries and
 * compares the result with the kept image.
 */
#include "data/row_image.h"

#include "app/globals.h"
#include "app/language.h"
#include "db/db_session.h"

namespace data {

QString fnChangedElsewhereText()
{
    return fnWorkText({"다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.",
                       "Người dùng khác đã sửa dữ liệu này trước. Vui lòng tra cứu lại."});
}

QString fnChangedByOtherText()
{
    return fnWorkText({"다른 사용자가 변경하였습니다. 다시 조회하십시오.",
                       "Người dùng khác đã thay đổi dữ liệu này. Vui lòng tra cứu lại."});
}

namespace {

// Unit, record and group separators keep fields, rows and queries apart (the writers refuse
// control characters, so no stored text holds them). Fields read as the fills read them.
bool appendRows(db::DbSession& db, const ImageQuery& q, QString& out)
{
    // A session of its own on the same connection leaves the caller's session free of this result;
    // a failure is handed back to db because s ends here.
    db::DbSession s(db.connection());
    if (!s.OpenLocked(q.sql, q.params)) return db.KeepFailureOf(s), false;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList row;
        for (int i = 0; i < s.FieldCount(); ++i) row << s.GData(i);
        out += fnImageRow(row);
    }
    // Added even when no row came back, so a row moving from one query's result to the next
    // changes the image.
    out += QChar(0x1d);
    s.MClose();
    return true;
}

} // namespace

QString fnImageRow(const QStringList& fields)
{
    QString out;
    // The mark follows each field, the last included, so {"ab", ""} and {"ab"} differ.
    for (const QString& f : fields) out += f + QChar(0x1f);
    return out + QChar(0x1e);
}

QString fnImageOfRow(const QStringList& fields) { return fnImageOfRows({fields}); }

QString fnImageOfRows(const std::vector<QStringList>& rows)
{
    QString out;
    for (const QStringList& fields : rows) out += fnImageRow(fields);
    return out + QChar(0x1d);
}

std::optional<QString> fnReadImage(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params)
{
    return fnReadImage(db, std::vector<ImageQuery>{{sql, params}});
}

std::optional<QString> fnReadImage(db::DbSession& db, const std::vector<ImageQuery>& queries)
{
    if (!db.connection()) return std::nullopt;
    QString out;
    for (const ImageQuery& q : queries)
        if (!appendRows(db, q, out)) return std::nullopt;
    return out;
}

ImageCheck fnCheckImage(db::DbSession& db, const std::vector<ImageQuery>& queries, const KeptImage& kept)
{
    // With no image taken there is nothing to compare, and the database is not read.
    if (!kept.taken) return ImageCheck::Same;
    const std::optional<QString> now = fnReadImage(db, queries);
    if (!now) return ImageCheck::Failed;
    return kept.matches(*now) ? ImageCheck::Same : ImageCheck::Changed;
}

} // namespace data
