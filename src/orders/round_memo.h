#pragma once
// The order round's memo to the floor and the shipping desk (SOYO_MEMO of MK_WS_STYLE), as the
// requirement logs edit it: the one writer behind their saves and the demo's memos. No widgets:
// the caller asks, shows and reports.
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <QString>

#include "orders/guarded_write.h"

namespace db {
class DbSession;
}

namespace orders {

// One run of a log: the memo as edited for one round of a worksheet (`step`), or for every round
// of it (no step), beside the memo as the log read it.
struct RoundMemo {
    QString customer, po;
    int wsSerl = 0;
    std::optional<int> step;
    QString style; // named in the refusals
    QString memo, memoRead;
    // Every round (no step): what each round held when the log read the worksheet, by step. Empty:
    // the log read memoRead in every round.
    std::vector<std::pair<int, QString>> roundsRead;
    // Whether the trimmed memo is another than the trimmed one read (letter case counts).
    bool changed() const { return memo.trimmed() != memoRead.trimmed(); }
};

// A worksheet whose rounds a log shows under one memo.
struct MemoWorksheet {
    QString customer, po;
    int wsSerl = 0;
    bool operator<(const MemoWorksheet& o) const
    {
        return std::tie(customer, po, wsSerl) < std::tie(o.customer, o.po, o.wsSerl);
    }
    bool operator==(const MemoWorksheet& o) const = default;
};
using RoundMemosRead = std::map<MemoWorksheet, std::vector<std::pair<int, QString>>>;

// What every round of each of `worksheets` holds now (NULL as "", trimmed), by step, read on `db`
// right after a log's query: what a later save of the worksheet's memo over every round may write
// over (RoundMemo::roundsRead). A worksheet without rounds is left out; nothing when the read fails.
std::optional<RoundMemosRead> fnReadRoundMemos(db::DbSession& db, const std::vector<MemoWorksheet>& worksheets);

// The first changed memo too long for its column, named by its style and round ("" when all fit),
// before anything is asked or written.
QString fnRoundMemoSizeRefusal(db::DbSession& db, const std::vector<RoundMemo>& memos);

struct RoundMemoWrite {
    using enum WriteOutcome;
    using Outcome = WriteOutcome;
    WriteOutcome outcome = Failed;
    int saved = 0;   // statements run (Saved)
    QString style;   // the run refused (Changed, Missing, Failed)
    std::optional<int> step;
    QString error;   // the database's reason (Failed)
};

// Inside the caller's open transaction on `db`: writes one changed memo, trimmed (the empty text
// as ''), only while the stored memo (NULL as "", trimmed) is still the one read: for one round,
// that round's; for every round, each round of the worksheet still holds what it held when read
// (roundsRead, else memoRead), and no round came since. Another workstation's memo since in any
// of them (Changed) or no round left (Missing) writes nothing; the caller then rolls back. An
// unchanged memo is Saved with nothing run (saved 0).
RoundMemoWrite fnWriteRoundMemo(db::DbSession& db, const RoundMemo& memo);

// Every changed memo of `memos`, in one transaction of its own on `db`: the first refusal or
// failure rolls everything back and is returned. Nothing changed still commits its empty
// transaction (Saved, 0).
RoundMemoWrite fnSaveRoundMemos(db::DbSession& db, const std::vector<RoundMemo>& memos);

// The refusal of a write, in the work language, naming its style and round ("" for Saved).
QString fnRoundMemoRefusalText(const RoundMemoWrite& write);

// The demo's memos: about one round in ten of those open at the demo's end, some with a quote,
// written through the save above.
bool fnRoundMemoDemo(db::DbSession& db, QString* error);
// The further rounds the mill's own company and its largest customer with a sales organisation
// order on the demo's last day (round_memo.cpp).
bool fnLastDayRoundsDemo(db::DbSession& db, QString* error);

} // namespace orders
