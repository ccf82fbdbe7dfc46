#pragma once
// What the residual modify/cancel screen writes: a write-off's note changed or the write-off
// cancelled with its loss line; an offset's kilograms changed on its row and both its receipt
// lines, or the offset cancelled with both receipts, and the customer's yarn ledgers of the
// offset's month on rebuilt (MAGAM_SETOFF). One transaction per save, whole or nothing; every row
// is read again inside it and a row changed elsewhere since the listing fails the whole save.
#include <QString>
#include <vector>

#include "settlement/residual/residual_writes.h"

namespace db {
class DbSession;
}

namespace settlement {

// A marked write-off as the grid holds it: `cancel` for a ticked "D", else a changed note ("U").
struct ResidualEdit {
    QString month, customer, po, yarnCode;
    QString note, listedNote;
    bool cancel = false;
};

// A marked offset: the key, the two sides (style numbers as listed: they name the receipts' notes),
// the typed and the listed kilograms.
struct OffsetEdit {
    QString date, customer;
    OffsetSide from, to;
    QString kg, listedKg;
    bool cancel = false;
};

struct EditOutcome {
    int modified = 0, cancelled = 0;
    // a rule that refused the save, shown as it stands under its title; empty when the save
    // failed otherwise (a row changed elsewhere, a statement failing: `error` says which)
    QString refusal, refusalTitle;
};

// Refused inside the transaction: a cancellation in a month closed for the customer (the closed
// ledger holds the loss line). A note is changed only where it still reads the listed note.
bool fnSaveResidualEdits(db::DbSession& db, const std::vector<ResidualEdit>& rows, const QString& userCode,
                         EditOutcome* outcome, QString* error);

// Refused: a negative weight (the offset screen's two lines; 0 is kept), a weight that does not
// parse or fit, and inside the transaction the offset's closing month or a later one closed for the
// customer. Each side's receipt is found by its customer, style, worksheet, yarn, markers, the other
// side's style in its note, the listed kilograms at two decimals and the date; the boxes follow
// the kilograms, rounded once to whole boxes of 22.68 kg. MAGAM_SETOFF runs once after the rows
// when any was changed.
bool fnSaveOffsetEdits(db::DbSession& db, const std::vector<OffsetEdit>& rows, const QString& userCode,
                       EditOutcome* outcome, QString* error);

// MAGAM_SETOFF: the yarn ledger (every style) of each month of the customer from `month` on that
// already has ledger rows, rebuilt in month order; a closed month among them fails the call.
bool fnRerunOffsetLedgers(db::DbSession& db, const QString& month, const QString& customer, const QString& userCode,
                          QString* error);

} // namespace settlement
