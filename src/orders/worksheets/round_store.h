#pragma once
// The order rounds of a worksheet as the order-quantity page reads and writes them: the round
// header (MK_WS_STYLE) with its receipt serials, and the allocations of one combination in the
// round (MK_WS_STYLE_SUB) to knitters and ship-to partners.
//
// - An allocation is identified by the round, the combination, its knitter (the mill's own "0001"
//   when none is typed) and its ship-to (NULL when none, compared as ""). Allocations are set to 0,
//   never deleted.
// - The receipt serials are numbered once, when the round's header is first saved, inside the
//   save's transaction: the highest of the scope plus one; a full scope refuses the save.
// - Every write runs in one transaction that commits whole or not at all; the status history
//   of the saved combination is written inside it.
#include <vector>

#include <QString>

#include "data/row_image.h"
#include "orders/worksheets/status_history.h"

namespace db {
class DbSession;
}

namespace orders {

inline constexpr const char* kMillCode = "0001";

// A round's combination as the page read it: the round's dates, prices and last status (every
// column of the round a save writes), the combination's allocations and its status. The writers compare the stored ones with it inside their
// transaction and refuse, writing nothing, when another workstation changed them since; an image
// taken of a round not stored yet refuses a save once another workstation has stored it.
struct RoundImage {
    RoundCell cell;
    data::KeptImage image;
};
// Takes the image of `cell` into `out`; false when the read fails (`out` then holds none).
bool fnReadRoundImage(db::DbSession& db, const RoundCell& cell, RoundImage& out);

// One line of the allocation grid, as typed.
struct AllocationLine {
    QString knitter, kg, cuts, shipTo;
    bool blank() const;
};

// The page's round, combination and detail boxes, as typed.
struct RoundEntry {
    RoundCell cell;
    QString orderDate, deliDate, unitPrice, vndPrice, status, statDate;
    std::vector<AllocationLine> lines;
    RoundImage read; // what the page read; compared only when taken for this entry's cell
};

// The first refusal of the entry as the screen says it ("" when it may be saved): the round and
// combination, the dates ("YYYY/MM/DD", the delivery not before the receipt), the prices and the
// lines' kilograms and cuts (numbers, not negative), a knitter and ship-to given twice.
QString fnRoundEntryRefusal(const RoundEntry& entry);

// The four receipt serials of a new round received on `orderDate` ("" gives the first values).
struct ReceiptSerials {
    QString total, month, customer, customerMonth;
};
// Read inside the caller's transaction; false with `error` set when a read fails or a scope's
// serials are used up.
bool fnReceiptSerials(db::DbSession& db, const QString& com, const QString& orderDate, ReceiptSerials& out,
                      QString& error);

// The SQL expression of the receipt number over a round header aliased `alias` ("HS " for main
// work, else "SM "; NULL when any value it joins is NULL).
QString fnReceiptNoExpr(const QString& alias);

// The highest round of the worksheet, or that any row still names, plus one (1 for the first);
// 0 when it cannot be read.
int fnNextStep(db::DbSession& db, const QString& com, const QString& po, int serial);

// The combination's current status letter in the round (FN_STATUS_CHK1 without a date; "" when
// the round is not stored); false when it cannot be read.
bool fnCurrentStatus(db::DbSession& db, const RoundCell& cell, QString& letter);

// Saves the header (inserted with its serials when new) and the entry's allocation lines, sets
// the round's sums over all its allocations, writes the status history, all in one transaction.
// False with `error` set (and nothing written) on any failure.
bool fnSaveRound(db::DbSession& db, const RoundEntry& entry, const QString& user, QString& error);

// Zeroes every stored allocation of the combination in the round and sets the round's sums, in
// one transaction. 1 done, 0 nothing stored to zero, -1 failed (`error` set, nothing written).
// With `read`, refused (-1) when the stored combination is no longer the one read.
int fnZeroAllocations(db::DbSession& db, const RoundCell& cell, const QString& user, QString& error,
                      const RoundImage* read = nullptr);
// The same for the one allocation of the knitter (empty: the mill) and ship-to.
int fnZeroAllocation(db::DbSession& db, const RoundCell& cell, const QString& knitter, const QString& shipTo,
                     const QString& user, QString& error, const RoundImage* read = nullptr);

// The round detail of a combination, as the page shows it after a pick.
struct RoundDetail {
    bool hasAllocations = false; // false: only the header's dates and prices were found
    bool headerFound = false;
    QString orderDate, deliDate, kg, cuts, unitPrice, vndPrice, status, statusName, receiptNo, statDate;
    RoundImage read; // taken before the detail was read
};
// False when the reads fail.
bool fnLoadRoundDetail(db::DbSession& db, const RoundCell& cell, RoundDetail& out);

} // namespace orders
