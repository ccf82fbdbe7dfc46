#pragma once
// What the receipt entry screen decides without its widgets: the block rows it hands the writer
// (codes filled down from the row above), the row and lot totals, the brand typed into a lot row,
// the block found by its name, the texts of its finders, and a stored receipt read back by its
// identity (number and date).
#include <QString>
#include <QStringList>
#include <vector>

#include "yarn/receipts/receipt_grids.h"
#include "yarn/receipts/receipt_save.h"

namespace db {
class DbSession;
}

namespace yarn {

// A block grid row as the user left it; `state` is the row letter ("I" a new row, "D" deleted).
struct EntryBlockRow {
    QString state, cgCode, blCode, blName, boxCount, boxKg;
};

// A new row without its warehouse or block takes the codes of the row above (a run of new rows
// below one that names its block takes that block); then the new rows, in grid order.
std::vector<ReceiptBlockRow> fnNewBlockRows(std::vector<EntryBlockRow>& rows);

// The kilograms of a row (boxes times the weight of one box), "" while either is missing.
QString fnBlockRowKg(const QString& boxCount, const QString& boxKg);
// The lot's boxes and kilograms over the rows not deleted.
struct BlockTotals {
    double boxes = 0, kg = 0;
};
BlockTotals fnBlockTotals(const std::vector<EntryBlockRow>& rows);

// The brand of the list (tab-separated) named `typed` (case aside), else the one whose name
// begins with `typed`, whole;
// `typed` itself when none or several do (`several`, when given, then receives those brands), so
// "CO" never becomes a brand that only contains it.
QString fnBrandComplete(const QString& list, const QString& typed, QStringList* several = nullptr);
// The first stored brand that begins with `typed` ("" when none); false when the read failed.
bool fnBrandCheck(db::DbSession& db, const QString& typed, QString* brand);

// The blocks of warehouses in use whose name holds `text`; false when the read failed.
bool fnBlocksByName(db::DbSession& db, const QString& text, std::vector<ReceiptBlock>* blocks);
// The block finder's from-and-where: the blocks of warehouses in use but none of `taken` (the
// names other rows hold), so a block is never offered twice on one lot. The text typed into the
// cell is the finder's starting search, not part of it, so that what is typed into the finder's
// own search box looks among all the blocks again.
QString fnBlockFinderFromWhere(const QStringList& taken);

// The values a receipt search narrows by (blank: no condition).
struct ReceiptSearchFilter {
    QString comCode, poNo, iphaDate, workId, truck, ipgoCom, passCom, orderGubun;
};
QString fnReceiptSearchFromWhere(const ReceiptSearchFilter& f);
// The work kinds of a receipt line (common codes 30/15), code then name, in the order the entry
// screen lists them: the first is main work, the second sample work.
inline const QString kReceiptWorkKindsSql =
    QStringLiteral("SELECT RTRIM(CLASS_CODE), RTRIM(CLASS_NAME) FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '15' "
                   "ORDER BY CLASS_CODE");
// Their codes in that order; empty when the read fails.
QStringList fnReceiptWorkKinds(db::DbSession& db);

// The sample finder's from-and-where: samples of the customer received by `date`; with `typed`
// those whose short number begins with it (any status), else those of status "01" or "02".
QString fnReceiptSampleFinderFromWhere(const QString& date, const QString& comCode, const QString& typed);

// A stored receipt: its header, the first line's supplier, spinning mill and work kind, and the
// names shown beside the codes; `lineFound` false when no line matched.
struct StoredReceipt {
    ReceiptHeader header;
    QString custName, styleNo, workName, ipgoName, passName, orderName, truckName;
    bool lineFound = false;
};
// The line whose supplier, spinning mill and work kind a stored receipt shows: the first among
// those with the values given (blank: any), so the line chosen in the receipt search is the one
// shown, not the receipt's first line of another supplier.
struct StoredReceiptLine {
    QString ipgoCom, passCom, orderGubun;
};
// False when the reads failed; `found` false when no header has that number and date.
bool fnStoredReceipt(db::DbSession& db, const QString& iphaNo, const QString& iphaDate, StoredReceipt* out, bool* found,
                     const StoredReceiptLine& line = {});

} // namespace yarn
