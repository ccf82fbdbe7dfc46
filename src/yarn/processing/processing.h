#pragma once
// Yarn leaving stock on processing slips (sales to a sale-to company, stock adjustments) and box
// sales by count and weight: the saves behind KNTI0230, KNTI0237, KNTI0013 and KNTI0014.
//
// A slip line and its out-log rows (kind '4') share one box identity, the line key: customer,
// style, worksheet serial, yarn, lot, warehouse, block and box weight. Supplier, spinner and brand
// are stored on the line (the first merged row's) but pick no boxes: the entry merges rows that
// differ only in them, and raising, lowering and cancelling a line act on the same boxes.
#include <QString>
#include <optional>
#include <vector>

#include "db/schema.h"

namespace db {
class DbSession;
}

namespace yarn {

std::vector<db::SchemaObject> fnProcessingSchema();

// What a save did: done, or why not (the message of its box).
struct SaveOutcome {
    bool ok = false;
    QString message;
    QString paperNo; // the number a new document was saved under
};

// The box identity of a slip line without its slip. `boxKg` as the stock holds it.
struct BoxGroup {
    QString comCode, poNo, wsSerl, yarnCode, lotNo, cgCode, blCode, boxKg;
    bool operator==(const BoxGroup&) const = default;
};

// One row of the entry's stock grid: its group, the three values the line keeps, the boxes of
// the row in stock as shown and the typed count to take out.
struct SlipRow {
    BoxGroup group;
    QString ipgoCom, passCom, brand;
    int stock = 0;
    QString count;
};

// A processing slip as the entry saves it. An empty `paperNo` is a new slip (numbered by the
// save); otherwise the stored slip `paperNo` of `date`, whose sale kind and amounts alone change.
struct Slip {
    QString paperNo, date, saleCode, saleCom, saleAmt, saleVat, saleMan, bigo;
    std::vector<SlipRow> rows;
};

// The lines a new slip writes: the rows with a count merged by box identity, in grid order.
struct SlipLine {
    SlipRow first; // the row the line keeps supplier, spinner and brand of
    int count = 0;
};

// Refusals before anything is read or written ("" when the slip may be saved), then the lines.
// The refusal of a sale kind that is none of the list, in the work language.
QString fnSaleKindRefusal(const QString& kind);
QString fnSlipRefusal(const Slip& slip);
std::vector<SlipLine> fnSlipLines(const Slip& slip);

// Checks (sale kind of its code group), then numbers a new slip inside the transaction and writes
// header, lines and one out-log row per box (the lowest barcodes of each identity); an opened slip
// gets its sale kind and amounts only. All or nothing.
SaveOutcome fnSaveProcessingSlip(db::DbSession& db, const Slip& slip, const QString& user);
// The message of a slip save that failed inside its transaction (rolled back), as against a refusal.
QString fnSlipSaveFailedText();

// A marked row of the modify/cancel grid: the line as queried and what to do with it.
struct LineChange {
    QString paperNo, date;
    BoxGroup group;
    int oldCount = 0;
    QString newCount;    // the typed count ("U")
    bool cancel = false; // "D" with its cancel box ticked
};

struct LineChangeCounts {
    int updated = 0;
    int cancelled = 0;
};
// The message after a correction save: the lines changed and cancelled; empty when nothing was.
QString fnLineChangeSummary(const LineChangeCounts& counts);

// Applies the changes in order inside one transaction: each line is checked to be as queried; a
// raised count takes the lowest barcodes of its identity from stock, a lowered one gives back the
// line's highest, a cancel deletes the line and exactly its boxes' out-log rows (and the header
// with its last line). Any shortfall rolls everything back.
SaveOutcome fnSaveLineChanges(db::DbSession& db, const std::vector<LineChange>& changes, const QString& user,
                              LineChangeCounts* counts);

// Box sales.

// A typed number: empty is 0; nothing for a text that is no number or is negative.
std::optional<double> fnAmountOf(const QString& text);
// A typed box count: empty is 0; nothing unless a whole number of 0 or more.
std::optional<int> fnCountOf(const QString& text);

// Weight (two decimals) times price per kg, rounded once to whole VND (halves away from zero).
qint64 fnBoxSaleAmount(double kg, double price);
// The price per kg of the latest price dated on or before `date` for the sale kind; 0 when there
// is none or it cannot be read.
double fnBoxPrice(db::DbSession& db, const QString& date, const QString& saleCode);

// Whether `code` is a code of the common-code group 30 / `group` ("40" processing, "41" box sale).
bool fnIsSaleKind(db::DbSession& db, const QString& group, const QString& code);

// A row of the box sale modify/cancel grid.
struct BoxSaleChange {
    QString date, paperNo;
    QString kg, amount, vat;                // as shown
    QString storedKg, storedAmount, storedVat;
    bool cancel = false;                    // "D" with its cancel box ticked
};

// Why the shown values of the rows cannot be saved (a weight, amount or VAT below 0 or no number;
// a row to delete is not looked at), "" when they can.
QString fnBoxSaleChangesRefusal(const std::vector<BoxSaleChange>& changes);

// Updates weight, amount and VAT of the rows whose shown values differ from the stored ones and
// deletes the ticked rows, in one transaction; a sale gone since the query, or whose weight, amount
// or VAT another workstation changed since, rolls everything back.
SaveOutcome fnSaveBoxSaleChanges(db::DbSession& db, const std::vector<BoxSaleChange>& changes, LineChangeCounts* counts);

} // namespace yarn
