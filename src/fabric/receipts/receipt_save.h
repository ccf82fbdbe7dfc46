#pragma once
// The fabric a subcontract knitter delivers (MK_PROD_IPHA): one receipt is a date, an order line
// (or a sample fabric request), a knitter and a receipt invoice number, with one row per lot. The
// one writer of the receipt screen and the demo. Every value is checked before the transaction
// opens; inside it the invoice number rule runs (a knitter's number belongs to one receipt a
// month, sample receipts exempt), an empty sample number is taken (two characters and the next
// serial of the year, never past 9999), the receipt is compared with what the screen read, the
// month closing of the customer and the knitter is tested, and the lots are written: a lot of the
// receipt updated, a new one inserted, a lot marked "D" deleted, and the receipt's invoice, fee
// and sample columns written into every lot of it, so they never disagree. Nothing shows a
// window; a refusal leaves the database as it was.
#include <QString>
#include <vector>

#include "data/row_image.h"

namespace db {
class DbSession;
}

namespace fabric {

// The seven columns that name one receipt.
struct ReceiptKey {
    QString ipthaDate; // "YYYY/MM/DD"
    QString comCode, poNo, wsSerl, nameNo, subCom, paperNo;
};

struct ReceiptLot {
    QString state; // "I" new, "U" changed, "D" to delete; anything else is a lot left as read
    QString lotNo;
    QString rolls, kg; // as typed; empty is 0
};

struct ReceiptInput {
    ReceiptKey key;         // an empty invoice number on a sample style is numbered
    QString styleNo;        // the style number shown ("샘플..." makes a sample receipt)
    bool sampleBox = false; // the "샘플" box: exempt from the invoice rule, never numbered
    QString subProdNo, feeGubun = QStringLiteral("N"), truckFee, smpNo, bodyGubun;
    std::vector<ReceiptLot> lots;
    // The receipt as the lot query read it (fnReceiptImageQuery); not taken for a new one.
    data::KeptImage image;
    QString user;
    bool dateWindow = true; // the entry date window (the demo writes past dates)
};

// Where a refusal sends the focus.
enum class ReceiptField { None, Customer, Knitter, Style, Worksheet, Date, PaperNo, Lots };

struct ReceiptOutcome {
    QString title, text;
    ReceiptField field = ReceiptField::None;
    QString paperNo; // the invoice number saved under (a sample number taken)
    int written = 0; // lot rows written or deleted
    bool ok() const { return text.isEmpty(); }
};

// True for a style number of sample work ("샘플" at its start).
bool fnIsSampleReceiptStyle(const QString& styleNo);

// The lots of a receipt with its invoice, fee and sample columns, in lot order: what the lot
// query reads and the save compares.
data::ImageQuery fnReceiptImageQuery(const ReceiptKey& key);

// The next sample invoice number of the year of `date` (read inside the caller's transaction):
// the greatest of the year's sample numbers that end in four digits, its serial plus one; "" when
// the year has none. `refusal` is set when the read fails or the serial would pass 9999.
QString fnNextSampleInvoiceNo(db::DbSession& db, const QString& date, QString* refusal);

// The checks the save runs before its transaction (the values, the date window): the screen runs
// them before it asks to save.
ReceiptOutcome fnCheckFabricReceipt(const ReceiptInput& in);

// Those checks and the invoice number rules as the database stands (a knitter's number of the
// month used by another receipt, a sample number the year cannot give): the screen reads them
// before it asks, so that the clerk is not asked to save what is then refused; the save applies
// the rules again inside its transaction.
ReceiptOutcome fnCheckFabricReceiptNumber(db::DbSession& db, const ReceiptInput& in);

ReceiptOutcome fnSaveFabricReceipt(db::DbSession& db, const ReceiptInput& in);

// Deletes every lot of the receipt, refused when it is no longer stored as read (`image`), its
// month is closed, or nothing of it is stored.
ReceiptOutcome fnDeleteFabricReceipt(db::DbSession& db, const ReceiptKey& key, const data::KeptImage& image,
                                     bool dateWindow = true);

} // namespace fabric
