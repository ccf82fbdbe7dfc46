// The daily style requirement log's one write: the order rounds' notes ("전달사항") edited in the
// grid, through the round memo writer (orders/round_memo.h). A round shows over several rows with
// its notes cell spanning them; only a run's first row is read.
#include <stdexcept>

#include "app/globals.h"
#include "app/messages.h"
#include "controls/grid/grid.h"
#include "gridtools/progress_box.h"
#include "orders/round_memo.h"
#include "platform/dialogs.h"
#include "queries/fabric/KNTQ0107.h"

qlonglong KNTQ0107::fnWholeCell(const QString& caption, const QString& text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok) throw std::invalid_argument(caption.toStdString() + " is no whole number: " + text.toStdString());
    return n;
}

std::vector<KNTQ0107::NoteRun> KNTQ0107::fnNoteRuns() const
{
    const fpSpread& ss = *SSNav.SS;
    const auto cell = [&ss](int col, int row) { return ss.GetText(col, row).trimmed(); };
    std::vector<NoteRun> runs;
    QStringList key(4);
    for (int r = 1; r <= ss.MaxRows(); ++r) {
        const QStringList rowKey = {cell(kColCom, r), cell(kColStyle, r), cell(kColSerial, r), cell(kColStep, r)};
        if (rowKey == key) {
            if (!runs.empty() && runs.back().last == r - 1) runs.back().last = r;
            continue;
        }
        key = rowKey;
        // a subtotal row names no round: it is never written, whatever its cells hold
        if (cell(kColPo, r).isEmpty() || rowKey[2].isEmpty() || rowKey[3].isEmpty()) continue;
        orders::RoundMemo m;
        m.customer = rowKey[0];
        m.po = cell(kColPo, r);
        m.wsSerl = static_cast<int>(fnWholeCell(QStringLiteral("WS_SERL"), rowKey[2]));
        m.step = static_cast<int>(fnWholeCell(QStringLiteral("STEP"), rowKey[3]));
        m.style = rowKey[1];
        m.memo = ss.GetText(kColMemo, r);
        m.memoRead = ss.GetText(kColMemoRead, r);
        runs.push_back({m, r, r});
    }
    return runs;
}

void KNTQ0107::Data_Save()
{
    fpSpread& ss = *SSNav.SS;
    const auto cell = [&ss](int col, int row) { return ss.GetText(col, row).trimmed(); };
    // Nothing queried, nothing to save, and nothing said.
    if (ss.MaxRows() < 1) return;
    for (int col : {kColCom, kColPo, kColSerial, kColStep})
        if (cell(col, 1).isEmpty()) return;

    const std::vector<NoteRun> runs = fnNoteRuns();
    std::vector<orders::RoundMemo> memos;
    for (const NoteRun& run : runs)
        if (run.memo.changed()) memos.push_back(run.memo);
    const QString tooLong = orders::fnRoundMemoSizeRefusal(*session(), memos);
    if (!tooLong.isEmpty()) {
        platform::Dialogs::current().msgBox(tooLong, platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        return;
    }
    // the question before the transaction: no box while it is open; only Yes saves (the box
    // closed without a button is no Yes)
    if (fnProgressBox(0, 3, 2, QStringLiteral("저장 확인"), gsMsgSaveAsk(), 0, 1, 0) != 3) return;

    const orders::RoundMemoWrite saved = orders::fnSaveRoundMemos(*session(), memos);
    if (saved.outcome == orders::RoundMemoWrite::Failed) {
        platform::Dialogs::current().msgBox(QStringLiteral("저장중 에러가 발생하여저장하지 못했습니다. 다시 저장하여 주십시오.     "),
                                            platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
        return;
    }
    if (saved.outcome != orders::RoundMemoWrite::Saved) {
        platform::Dialogs::current().msgBox(orders::fnRoundMemoRefusalText(saved), platform::MB_EXCLAMATION, gsMsgSaveFailTitle());
        return;
    }
    // What was saved is now what the grid read: a second save without a new query finds nothing
    // to send. The notes stay as typed.
    sbMarkSaved();
    for (const NoteRun& run : runs) {
        if (!run.memo.changed()) continue;
        for (int r = run.first; r <= run.last; ++r) ss.SetText(kColMemoRead, r, run.memo.memo.trimmed());
    }
    fnProgressBox(0, 1, 1, QStringLiteral("저장 확인"),
                  saved.saved == 0 ? QStringLiteral("저장할 자료가 없습니다.     ")
                                   : QString::number(saved.saved) + QStringLiteral("건의 자료를 저장하였습니다.     "),
                  0, 1, 0);
}
