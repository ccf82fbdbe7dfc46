#pragma once
// The style's message for the floor (YARN_MEMO of MK_JSTYLE), as the requirement logs edit it:
// the writer behind their save and the demo's memos. No widgets: the caller asks, shows and
// reports.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace orders {

// One style's memo as edited, beside the memo as it was read.
struct StyleMemo {
    QString customer, po, style;
    QString memo, memoRead;
    // Whether the trimmed memo is another than the one read.
    bool changed() const { return memo.trimmed() != memoRead.trimmed(); }
};

// The first memo too long for its column, named by its style ("" when all fit), before anything
// is asked or written.
QString fnStyleMemoSizeRefusal(db::DbSession& db, const std::vector<StyleMemo>& memos);

struct StyleMemoSave {
    enum Outcome { Saved, Changed, Missing, Failed } outcome = Failed;
    int saved = 0;   // memos written (Saved)
    QString style;   // the style refused (Changed, Missing)
    QString error;   // the database's reason (Failed)
};

// Writes every changed memo, trimmed, in one transaction on `db`: each
// only while the stored memo (NULL as "") is still the one read, so another workstation's memo
// saved since is refused (Changed), as is a style no longer stored (Missing); either, or a failed
// statement (Failed), rolls everything back. Nothing changed still runs its (empty) transaction.
StyleMemoSave fnSaveStyleMemos(db::DbSession& db, const std::vector<StyleMemo>& memos, const QString& user);

// The demo's floor memos: about one style in ten, written through the save above.
bool fnStyleMemoDemo(db::DbSession& db, QString* error);

} // namespace orders
