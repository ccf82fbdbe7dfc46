#pragma once
// The yarn receipt writer: one press of the receipt screen's save writes the new block rows of
// one yarn and one lot as the receipt header (found or made by its number and date), the receipt
// lines (one per warehouse and block, added to when the key exists) and one in-log row per box
// under a new box prefix, all in one transaction. Every value is checked before it begins.
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class DbSession;
}

namespace yarn {

struct ReceiptHeader {
    QString iphaNo; // the joined ten characters
    QString iphaDate; // "YYYY/MM/DD"
    QString poNo, comCode;
    QString smpNo; // the sample receipt; empty for main work
    QString ipgoCom, passCom, orderGubun;
    QString workId, arrivalTime, leavingTime, startTime, endTime;
    QString truck, truckNo, custPaperNo;
    QString truckFee, rcpCnt; // as typed; empty counts as 0
    QString feeGubun, taxGubun;
    // ISNULL(UP_DATE, INS_DATE) of the stored header as the screen read it, "" when it read none:
    // a header changed since is not written over.
    QString readStamp;
};

// The yarn row and lot row the block rows belong to.
struct ReceiptYarn {
    QString yarnCode, wsSerl, colorName, bodyGubun;
    QString brand, lotNo;
};

// A new block row: warehouse, block, boxes and the weight of one box, as typed.
struct ReceiptBlockRow {
    QString cgCode, blCode, boxCount, boxKg;
};

struct ReceiptInput {
    ReceiptHeader header;
    ReceiptYarn yarn;
    std::vector<ReceiptBlockRow> rows;
    QString user;
    // A new receipt: `header.iphaNo` holds only its two-character suffix, and the save takes the
    // month's next number inside its transaction (two workstations never share one).
    bool newNumber = false;
};

// Why nothing was written (a message under its title), or nothing when the save committed.
struct ReceiptOutcome {
    QString title, text;
    QString iphaNo; // the number saved under (the one taken, for a new receipt)
    QString stamp;  // the header's ISNULL(UP_DATE, INS_DATE) after the save, the next save's readStamp
    bool plain = false; // told in an OK box without an icon (the month closed), as the screen's own test tells it
    bool ok() const { return text.isEmpty(); }
};

// The new block rows' refusal before anything is written: each row needs its warehouse and
// block, a whole box count above 0 and a box weight above 0; together the boxes must fit one box
// prefix. Rows of one block are no fault: boxes of two weights lie in one block, and the rows
// filled down from the one above name its block, so they add up to one line.
ReceiptOutcome fnReceiptRowsRefusal(const std::vector<ReceiptBlockRow>& rows);
// " (3번째 행)" / " (dòng 3)": the block row a receipt's refusal names, in the work language.
QString fnReceiptRowWhere(int row);
// The refusal of a fee saved before its receipt, in the work language.
QString fnReceiptHeaderMissingText();


// The whole save: the receipt's rules (spinning mill, month closing, a ten-character number),
// the field checks, the rows, then the transaction. A failed statement rolls everything back
// and says which statement failed and why.
ReceiptOutcome fnIphaSave(db::DbSession& db, const ReceiptInput& in);
// The refusals that come before the block rows are looked at (spinning mill, month closing, the
// number, the header's style, customer and supplier, the yarn and its lot, the fee): a save
// refused by one of them leaves the block rows as the clerk typed them.
ReceiptOutcome fnReceiptHeaderRefusal(db::DbSession& db, const ReceiptInput& in);

// The writers, inside the caller's transaction; false with `error` at the first failed
// statement.
bool fnIphaMain_Save(db::DbSession& db, const ReceiptInput& in, QString* error);
bool fnIphaLines_Save(db::DbSession& db, const ReceiptInput& in, QString* error);
bool fnIpgoLog_Insert(db::DbSession& db, const ReceiptInput& in, QString* error);

// The fee save's refusal before its question: a fee or receipt count that is no number or below 0.
ReceiptOutcome fnTruckFeeRefusal(const ReceiptHeader& h);

// The transport fee of the stored header of this number and date; a refusal when there is none.
ReceiptOutcome fnTruckFeeSave(db::DbSession& db, const ReceiptHeader& h, const QString& user);

// The month-closing test of a document dated `date` for `customer`: "" when open, the refusal
// text when closed or when the test cannot run.
QString fnMonthClosedRefusal(db::DbSession& db, const QString& date, const QString& customer);
// The same for every customer a writer touches on `date` (the boxes' owners, a buyer; blanks and
// repeats passed over): the first refusal, naming the date and customer, or "".
QString fnMonthsClosedRefusal(db::DbSession& db, const QString& date, const QStringList& customers);

} // namespace yarn
