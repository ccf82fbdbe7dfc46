#pragma once
// The one writer of the shipment invoice, for the hand-entry and the barcode screen alike: the
// header as the form saves it; the lot lines and roll rows made equal to the grid (kept rows
// updated, removed ones deleted, new ones inserted); a sample style's sample-yarn rows replaced as
// a set. Every value is checked before the transaction opens; inside it the number is taken, the
// stored header compared with what the screen read, the closing and over-shipment rule run again,
// and the roll flags kept by the triggers (a roll another workstation shipped meanwhile refuses the
// save, naming it). Nothing shows a window; a refusal leaves the database as it was.
#include <QString>
#include <map>
#include <vector>

namespace db {
class DbSession;
}

namespace fabric {

struct InvoiceHeader {
    QString chulYymm, bookNo, paperNo; // the key; a new invoice with an empty number is numbered
    QString chulhaDate;                // "YYYY/MM/DD"
    QString inputId, gotName, note, rackNo;
    QString truckFee, rcpCnt; // as typed; empty stores NULL
    QString smpNo = QStringLiteral("N"), feeGubun = QStringLiteral("N"), taxGubun = QStringLiteral("N");
};

// The note as the invoice keeps it: blanks off both ends, its line breaks kept. The note panel
// writes one line per kind of remark (treatment, bundling, marking, further bundling), the empty
// ones too, so that a line keeps its place: "빨간끈 묶음" alone on the fourth line is a further
// bundling, on the second the invoice's own.
QString fnNoteText(const QString& note);

// The invoice's one order line, copied onto each of its lot lines.
struct InvoiceOrderLine {
    QString comCode, poNo, styleNo, wsSerl, nameNo, step;
    QString tgCode, subCom, iptCode, chulhaCom, lotNo;
    QString llF, llB, llT, llSp; // empty: 0
    QString smpNo, bodyGubun;    // a sample line's request
};

// One roll of the grid: its block (the lot line), its row and what the cells hold.
struct InvoiceRoll {
    int lineNum = 0;
    int yNo = 0;      // 1 to 15
    QString rollNum;  // a scanned roll number, or the machine code typed by hand
    QString kg;       // as typed
    QString remark;
};

struct SampleYarnRow {
    QString poNo, yarnCode, kg, boxes;
};

struct InvoiceInput {
    InvoiceHeader header;
    InvoiceOrderLine line;
    std::vector<InvoiceRoll> rolls;
    std::map<int, QString> memos; // per lot line
    std::vector<SampleYarnRow> sampleYarn;
    bool isReturn = false;
    bool isNew = true;    // the screen's mode "추가"
    bool scanned = false; // the barcode screen: every roll carries its roll number; no LL_SP
    // ISNULL(UP_DATE, INS_DATE) of the stored header as the screen read it (a stored invoice).
    QString readStamp;
    QString user;
};

struct InvoiceOptions {
    bool dateWindow = true; // the entry date window (the demo and the volume bench write past dates)
};

struct InvoiceOutcome {
    QString title, text;
    QString bookNo, paperNo; // the key saved under (the number taken, for a new invoice)
    bool ok() const { return text.isEmpty(); }
};

// The refusal of a shipping date outside the stored invoice's month (its key), in the work language.
QString fnInvoiceMonthRefusal(const QString& date, const QString& month);
// "The invoice of this key is not stored", in the work language.
QString fnInvoiceNotStoredText(const QString& yymm, const QString& book, const QString& paper);

// The first required value that is empty, by the name the screens show ("출고자", ...), or "".

QString fnInvoiceMissingField(const InvoiceInput& in);

// Saves the invoice, whole or not at all.
InvoiceOutcome fnSaveInvoice(db::DbSession& db, const InvoiceInput& in, const InvoiceOptions& options = {});

// Deletes the invoice of the key from the four tables in one transaction: refused when it is no
// longer stored as read, its month is closed for its customer, or one of its rolls has a later
// shipment or return.
InvoiceOutcome fnDeleteInvoice(db::DbSession& db, const QString& yymm, const QString& book, const QString& paper,
                               const QString& readStamp, const InvoiceOptions& options = {});

// ISNULL(UP_DATE, INS_DATE) of the stored header, as the screens keep it for the save; "" when
// the invoice is not stored.
QString fnInvoiceStamp(db::DbSession& db, const QString& yymm, const QString& book, const QString& paper);

} // namespace fabric
