/*
 * Measures edited memos against their column and writes the changed ones as one batch that stands
 * or falls whole. The save does not call the size check itself, so a caller wanting a refusal by
 * style runs it first. Each UPDATE carries the memo read earlier in its WHERE clause, so comparing
 * and writing are one statement, and a row count of zero signals a conflict. The demo picks rows
 * and sends them through the same save.
 */
#include "orders/style_memo.h"

#include "app/demo_data.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"

namespace orders {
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
    // Takes the error text before RollbackTrans, which may replace it, and zeroes the count since
    // rows already written are undone: a refusal on the third changed memo turns saved from 2 into
    // 0.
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
                           {db::textValue(memo), db::textValue(user), db::textValue(m.po), db::textValue(m.customer),
                            db::textValue(m.memoRead.trimmed())}))
            return fail(StyleMemoSave::Failed, m.style);
        // Zero rows can mean a differing memo or no such style, so a count by key alone decides
        // which.
        if (db.RowsAffected() == 0) {
            if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_JSTYLE WHERE PO_NO = ? AND COM_CODE = ?"),
                               {db::textValue(m.po), db::textValue(m.customer)}))
                return fail(StyleMemoSave::Failed, m.style);
            const bool stored = db.GData(0).toInt() > 0;
            db.MClose();
            return fail(stored ? StyleMemoSave::Changed : StyleMemoSave::Missing, m.style);
        }
        ++r.saved;
    }
    // A failed commit belongs to no single memo, so the style stays empty.
    if (!db.CommitTrans()) return fail(StyleMemoSave::Failed, {});
    r.outcome = StyleMemoSave::Saved;
    return r;
}

bool fnStyleMemoDemo(db::DbSession& db, QString* error)
{
    static const char* const texts[] = {"LOT 혼용 금지", "염색 LOT 확인 후 투입", "잔사 먼저 사용", "샘플 우선 투입",
                                        "투입 전 담당자 확인"};
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, STYLE_NO, COALESCE(YARN_MEMO, '') FROM MK_JSTYLE "
                                      "ORDER BY COM_CODE, PO_NO"))) {
        if (error) *error = db.ErrorText();
        return false;
    }
    std::vector<StyleMemo> memos;
    // Rows 3, 13, 23 and so on, counted from 0, are picked; the texts rotate by memos picked so
    // far, so the sixth reuses the first.
    for (int k = 0; !db.EOF(); db.MoveNext(), ++k)
        if (k % 10 == 3)
            memos.push_back({db.GData(0), db.GData(1), db.GData(2), QString::fromUtf8(texts[memos.size() % std::size(texts)]),
                             db.GData(3)});
    db.MClose();
    const StyleMemoSave saved = fnSaveStyleMemos(db, memos, QString::fromLatin1(kDemoUser));
    if (saved.outcome == StyleMemoSave::Saved) return true;
    if (error) *error = QStringLiteral("floor memo of %1: %2").arg(saved.style, saved.error);
    return false;
}

} // namespace orders
