#pragma once
// The save of a re-receipt from a subcontractor (KNTI0223): a header under the shipment's number
// and the re-receipt date, lines of kind "I" with negative quantities (or, on the shipment's own
// day into the block the yarn left, netted into the shipment line), and one out-log row of kind
// 5 per box that comes back, taken from the shipment's boxes still away, the latest first. The
// triggers put each box back into its block at its new weight.
#include <vector>

#include <QString>

#include "yarn/subcontract/subcon_common.h"

namespace db {
class DbSession;
}

namespace yarn {

// The shipped (or already re-received) line the user chose.
struct RereceiptSource {
    QString lotNo;
    QString rowDate; // the shipment's date, or the re-receipt's when a re-receipt was chosen
    QString paperNo, comCode, yarnCode, ipgoCom, brand, sunyum, passCom, wsSerl, poNo;
};

// One line of the re-receipt: the block the boxes go back into, their count and the weight of
// one box; for a line loaded from a saved re-receipt the count and weight it had.
struct RereceiptRow {
    QString state; // "I" added, "D" marked deleted
    QString cgCode, blCode;
    QString boxes, boxKg;
    QString oldBoxes, oldKg;
    // For a loaded line, the warehouse and block it was loaded in.
    QString loadedCg, loadedBl;
};

struct RereceiptInput {
    QString date; // the re-receipt date
    QString truckMan, truckFee, gotName, note, subProdNo, feeGubun;
    RereceiptSource source;
    std::vector<RereceiptRow> rows;
    // The date the loaded lines belong to (the re-receipt shown); empty: the re-receipt date.
    QString linesDate;
    QString user;
};

// An added row without a warehouse or block takes them from the row above (top-down, so a value
// travels over several added rows).
void sbRereceiptFillDown(std::vector<RereceiptRow>& rows);

// Checks what can be checked without the database (after the fill-down, kept in `in`), then
// writes in one transaction.
SubconOutcome fnRereceiptSave(db::DbSession& s, RereceiptInput& in);

} // namespace yarn
