#include "orders/representative_store.h"

#include "app/globals.h"
#include "app/messages.h"
#include "data/row_image.h"
#include "db/db_session.h"
#include "db/value.h"
#include "platform/dialogs.h"

namespace orders {

namespace {

bool refuse(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_EXCLAMATION, title);
    return false;
}

// The add's and the save's own checks: an OK box without an icon, as the page always showed them.
bool refusePlain(const QString& text, const QString& title)
{
    platform::Dialogs::current().msgBox(text, platform::MB_OK, title);
    return false;
}

bool fail(db::DbSession& db)
{
    const QString error = db.ErrorText();
    if (db.connection() && db.connection()->inTransaction()) db.RollbackTrans();
    platform::Dialogs::current().msgBox(gsMsgNotSaved() + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error),
                                        platform::MB_OK, gsMsgSaveFailTitle());
    return false;
}

// A delete that fails says so as a delete, under the delete's own title: "not saved" over a
// group the clerk asked to remove would leave him wondering what else was to be stored.
bool deleteFailed(db::DbSession& db)
{
    const QString error = db.ErrorText();
    if (db.connection() && db.connection()->inTransaction()) db.RollbackTrans();
    platform::Dialogs::current().msgBox(gsMsg(3) + (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error),
                                        platform::MB_OK, QStringLiteral("자료삭제"));
    return false;
}

bool checked(const QString& com, const QString& mpo)
{
    if (com.trimmed().isEmpty()) return refusePlain(QStringLiteral("거래처를 선택하십시오."), QStringLiteral("거래처누락"));
    if (mpo.trimmed().isEmpty())
        return refusePlain(QStringLiteral("대표 스타일을 잘못 입력하였습니다."), QStringLiteral("대표 스타일 오류"));
    return true;
}

// The representative row: created when new, its option brought up to date when stored. With
// `read`, the row must still be as the screen read it (`changed` tells the refusal apart).
bool storeHead(db::DbSession& db, const QString& com, const QString& mpo, const QString& useYn,
               const std::optional<QString>& read = std::nullopt, bool* changed = nullptr,
               QString* keptUse = nullptr)
{
    const QString use = useYn.trimmed() == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y");
    if (!db.OpenLocked(QStringLiteral("SELECT USE_YN FROM MK_MSTYLE WHERE COM_CODE = ? AND MPO_NO = ?"), {db::trimmedValue(com), db::trimmedValue(mpo)}))
        return false;
    const bool found = !db.EOF();
    const QString stored = found ? db.GData(0).trimmed() : QString();
    db.MClose();
    if (read && changed && stored != read->trimmed()) {
        *changed = true;
        return false;
    }
    // An added member leaves a stored representative's option as it is.
    if (keptUse) *keptUse = found ? stored : use;
    if (found && keptUse) return true;
    if (found)
        return db.ExecuteSql(QStringLiteral("UPDATE MK_MSTYLE SET USE_YN = ? WHERE COM_CODE = ? AND MPO_NO = ?"),
                             {db::trimmedValue(use), db::trimmedValue(com), db::trimmedValue(mpo)});
    return db.ExecuteSql(QStringLiteral("INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN, INS_SCODE, INS_DATE) "
                                        "VALUES (?, ?, ?, ?, GETDATE())"),
                         {db::trimmedValue(com), db::trimmedValue(mpo), db::trimmedValue(use), db::trimmedValue(gsUserCode)});
}

} // namespace

bool fnRepresentativeAdd(db::DbSession& db, const QString& com, const QString& mpo, const QString& useYn,
                         const QString& memberPo, QString* storedUse)
{
    if (!checked(com, mpo)) return false;
    if (memberPo.trimmed().isEmpty())
        return refusePlain(QStringLiteral("스타일을 잘못 입력하였습니다."), QStringLiteral("스타일 오류"));
    QString kept;
    if (!db.BeginTrans() || !storeHead(db, com, mpo, useYn, std::nullopt, nullptr, &kept)) return fail(db);
    const std::vector<db::Value> key{db::trimmedValue(com), db::trimmedValue(mpo), db::trimmedValue(memberPo)};
    if (!db.OpenResult(QStringLiteral("SELECT PO_NO FROM MK_MSTYLE_SUB WHERE COM_CODE = ? AND MPO_NO = ? AND PO_NO = ?"), key))
        return fail(db);
    const bool present = !db.EOF();
    db.MClose();
    if (present) {
        db.RollbackTrans();
        return refusePlain(QStringLiteral("이미 존재하는 스타일입니다."), QStringLiteral("스타일 중복"));
    }
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO, INS_SCODE, INS_DATE) "
                                      "VALUES (?, ?, ?, ?, GETDATE())"),
                       {db::trimmedValue(com), db::trimmedValue(mpo), db::trimmedValue(memberPo), db::trimmedValue(gsUserCode)})
        || !db.CommitTrans())
        return fail(db);
    if (storedUse) *storedUse = kept;
    return true;
}

bool fnRepresentativeSave(db::DbSession& db, const QString& com, const QString& mpo, const QString& useYn,
                          const QStringList& deletedMembers, const std::optional<QString>& read)
{
    if (!checked(com, mpo)) return false;
    bool changed = false;
    if (!db.BeginTrans() || !storeHead(db, com, mpo, useYn, read, &changed)) {
        if (!changed) return fail(db);
        db.RollbackTrans();
        return refuse(data::fnChangedElsewhereText(), gsMsgSaveFailTitle());
    }
    for (const QString& po : deletedMembers)
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_MSTYLE_SUB WHERE COM_CODE = ? AND MPO_NO = ? AND PO_NO = ?"),
                           {db::trimmedValue(com), db::trimmedValue(mpo), db::trimmedValue(po)}))
            return fail(db);
    if (!db.CommitTrans()) return fail(db);
    return true;
}

bool fnRepresentativeDelete(db::DbSession& db, const QString& com, const QString& mpo)
{
    if (!checked(com, mpo)) return false;
    if (!db.BeginTrans()
        || !db.ExecuteSql(QStringLiteral("DELETE FROM MK_MSTYLE_SUB WHERE COM_CODE = ? AND MPO_NO = ?"), {db::trimmedValue(com), db::trimmedValue(mpo)}))
        return deleteFailed(db);
    const long long members = db.RowsAffected();
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_MSTYLE WHERE COM_CODE = ? AND MPO_NO = ?"), {db::trimmedValue(com), db::trimmedValue(mpo)}))
        return deleteFailed(db);
    // Members listed under a group whose own row is gone go with the delete the clerk asked for:
    // only a group of which nothing is stored any more (another workstation deleted it) is refused.
    if (members == 0 && db.RowsAffected() == 0) {
        db.RollbackTrans();
        return refuse(QStringLiteral("삭제할 자료가 없습니다."), QStringLiteral("자료삭제"));
    }
    if (!db.CommitTrans()) return deleteFailed(db);
    return true;
}

} // namespace orders
