#include "orders/style_memo.h"

#include "data/sql_text.h"
#include "db/db_session.h"

namespace orders {
namespace {

db::Value text(const QString& s) { return db::Value(s.toStdString()); }

} // namespace

QString fnStyleMemoSizeRefusal(db::DbSession& db, const std::vector<StyleMemo>& memos)
{
    const data::ColumnLimits limits(QStringLiteral("MK_JSTYLE"), db.connection());
    for (const StyleMemo& m : memos) {
        if (!m.changed()) continue;
        const QString refusal =
            limits.refusal(QStringLiteral("YARN_MEMO"), m.memo.trimmed(), QStringLiteral("전달사항"), QStringLiteral(" (STYLE NO: ") + m.style + QStringLiteral(")"));
        if (!refusal.isEmpty()) return refusal;
    }
    return {};
}

StyleMemoSave fnSaveStyleMemos(db::DbSession& db, const std::vector<StyleMemo>& memos, const QString& user)
{
    StyleMemoSave r;
    if (!db.BeginTrans()) {
        r.error = db.ErrorText();
        return r;
    }
    const auto fail = [&](StyleMemoSave::Outcome outcome, const QString& style) {
        r.outcome = outcome;
        r.style = style;
        r.saved = 0;
        if (outcome == StyleMemoSave::Failed) r.error = db.ErrorText();
        db.RollbackTrans();
        return r;
    };
    for (const StyleMemo& m : memos) {
        if (!m.changed()) continue;
        const QString memo = m.memo.trimmed();
        // Written only over the memo the screen read: another workstation's stands.
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_JSTYLE SET YARN_MEMO = ?, UP_SCODE = ?, UP_DATE = GETDATE() "
                                          "WHERE PO_NO = ? AND COM_CODE = ? AND LTRIM(RTRIM(COALESCE(YARN_MEMO, ''))) = ?"),
                           {text(memo), text(user), text(m.po), text(m.customer),
                            text(m.memoRead.trimmed())}))
            return fail(StyleMemoSave::Failed, m.style);
        if (db.RowsAffected() == 0) {
            if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_JSTYLE WHERE PO_NO = ? AND COM_CODE = ?"),
                               {text(m.po), text(m.customer)}))
                return fail(StyleMemoSave::Failed, m.style);
            const bool stored = db.GData(0).toInt() > 0;
            db.MClose();
            return fail(stored ? StyleMemoSave::Changed : StyleMemoSave::Missing, m.style);
        }
        ++r.saved;
    }
    if (!db.CommitTrans()) return fail(StyleMemoSave::Failed, {});
    r.outcome = StyleMemoSave::Saved;
    return r;
}

} // namespace orders
