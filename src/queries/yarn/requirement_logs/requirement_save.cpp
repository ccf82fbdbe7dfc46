// The requirement logs' one write: the styles' messages for the floor edited in the grid.
#include "queries/yarn/requirement_logs/requirement_log.h"

#include "app/globals.h"
#include "app/language.h"
#include "app/messages.h"
#include "controls/grid/grid.h"
#include "data/binding/statement_parts.h"
#include "gridtools/progress_box.h"
#include "orders/style_memo.h"
#include "platform/dialogs.h"

namespace queries {

void RequirementLog::Data_Save()
{
    fpSpread& ss = *SSNav.SS;
    const LogColumns& c = columns_;
    const auto cell = [&ss](int col, int row) { return ss.GetText(col, row).trimmed(); };
    // Nothing queried, nothing to save.
    if (ss.MaxRows() < 1 || cell(c.customer, 1).isEmpty() || cell(c.po, 1).isEmpty()) return;

    // A style's memo is edited in the first row of its run (the cell spans the run); subtotal
    // rows have no PO_NO and are no style.
    std::vector<orders::StyleMemo> memos;
    QString customer, po;
    for (int r = 1; r <= ss.MaxRows(); ++r) {
        const QString rowCustomer = cell(c.customer, r), rowPo = cell(c.po, r);
        if (rowCustomer == customer && rowPo == po) continue;
        customer = rowCustomer;
        po = rowPo;
        if (po.isEmpty()) continue;
        memos.push_back({customer, po, cell(c.style, r), cell(c.memo, r), cell(c.memoRead, r)});
    }
    const QString tooLong = orders::fnStyleMemoSizeRefusal(*session(), memos);
    if (!tooLong.isEmpty()) {
        platform::Dialogs::current().msgBox(tooLong, platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        return;
    }
    if (fnProgressBox(0, 3, 2, QStringLiteral("저장 확인"), gsMsgSaveAsk(), 0, 1, 0) != 3) return;

    const orders::StyleMemoSave saved = orders::fnSaveStyleMemos(*session(), memos, gsUserCode);
    const QString where = QStringLiteral(" (STYLE NO: ") + saved.style + QStringLiteral(")");
    switch (saved.outcome) {
    case orders::StyleMemoSave::Saved:
        break;
    case orders::StyleMemoSave::Changed:
        data::sbRefuseChangedRow(where);
        return;
    case orders::StyleMemoSave::Missing:
        platform::Dialogs::current().msgBox(fnWorkText({"삭제된 스타일입니다. 다시 조회하십시오.", "Style này đã bị xóa. Vui lòng tra cứu lại."}) + where, platform::MB_EXCLAMATION,
                                            QStringLiteral("저장실패"));
        return;
    case orders::StyleMemoSave::Failed:
        platform::Dialogs::current().msgBox(QStringLiteral("저장중 에러가 발생하여저장하지 못했습니다. 다시 저장하여 주십시오.     "),
                                            platform::MB_EXCLAMATION, QStringLiteral("저장실패"));
        return;
    }
    // What was saved is now what the grid read: a second save finds nothing to write, and
    // nothing is left unsaved.
    sbMarkSaved();
    for (const orders::StyleMemo& m : memos) {
        if (!m.changed()) continue;
        for (int r = 1; r <= ss.MaxRows(); ++r) {
            if (cell(c.customer, r) != m.customer || cell(c.po, r) != m.po) continue;
            ss.SetText(c.memo, r, m.memo.trimmed());
            ss.SetText(c.memoRead, r, m.memo.trimmed());
        }
    }
    fnProgressBox(0, 1, 1, QStringLiteral("저장 확인"),
                  saved.saved == 0 ? QStringLiteral("저장할 자료가 없습니다.     ")
                                   : QString::number(saved.saved) + QStringLiteral("건의 자료를 저장하였습니다.     "),
                  0, 1, 0);
}

} // namespace queries
