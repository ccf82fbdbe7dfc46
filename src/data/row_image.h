#pragma once
// What a screen read of stored rows, kept to be compared with the same rows read again inside the
// save's transaction: a save whose rows another workstation changed since they were read is
// refused ("다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오."), never written over the other change.
//
// An image is the rows a query gives, as one text, each field read as the fills read it. The form save and the
// grid save drivers keep one per record and per grid row from their fills; a document writer keeps
// one of the whole document from its load.
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "db/value.h"

namespace db {
class DbSession;
}

namespace data {

// The refusal, in the work language.
QString fnChangedElsewhereText();
// The same refusal in the shorter words of the settlement and finance writers ("다른 사용자가
// 변경하였습니다. 다시 조회하십시오."), in the work language.
QString fnChangedByOtherText();

// The rows of `sql` as one text, read on `db`'s connection (inside its transaction when one is
// open) without disturbing `db`'s own result; nothing when the query could not run. Inside a
// transaction on a server the rows are read locked until it ends (DbSession::OpenLocked): a row
// another workstation is changing is waited for and read as it committed it, so the compare sees
// that change and no change comes between the compare and the write.
std::optional<QString> fnReadImage(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params = {});

// The same for several queries, one after the other (a document's header and its lines).
struct ImageQuery {
    QString sql;
    std::vector<db::Value> params;
};
std::optional<QString> fnReadImage(db::DbSession& db, const std::vector<ImageQuery>& queries);

// An image kept by a screen: what it read, and what its own last save left, which stands until
// that save's transaction is known to have committed (a save rolled back after the write leaves
// the rows as they were read).
struct KeptImage {
    bool taken = false;
    QString read;
    std::optional<QString> saved;

    void take(const QString& image)
    {
        taken = true;
        read = image;
        saved.reset();
    }
    void clear() { *this = {}; }
    bool matches(const QString& now) const { return now == read || (saved && now == *saved); }
};

// The image of one query that gave one row of `fields` (as the fills read them: NULL as ""), and
// the row part of it.
QString fnImageOfRow(const QStringList& fields);
QString fnImageRow(const QStringList& fields);
// The image of one query that gave `rows`: what a screen that read many keys' rows at once keeps
// per key, to compare with the query of the one key it writes.
QString fnImageOfRows(const std::vector<QStringList>& rows);

enum class ImageCheck { Same, Changed, Failed };

// Inside the save's transaction: whether the rows of `queries` still read as the kept image
// (always Same when none was taken).
ImageCheck fnCheckImage(db::DbSession& db, const std::vector<ImageQuery>& queries, const KeptImage& kept);

} // namespace data
