#pragma once
// The corrections of saved subcontract documents (KNTI0232 shipments, KNTI0233 re-receipts): one
// routine for both, the kind of line and out-log row, the sign of the quantities and whether a
// count may be raised given by the kind. A row of the correction grid is one line and one box
// weight; a changed count gives boxes of that weight back (the latest first; for re-receipts those
// still in stock first) or, for shipments, takes more from stock (the oldest first, the shipment's
// worksheet line first); a cancelled row gives back all of them. Every row is checked inside the
// transaction (month closing, the line still holding what the grid showed, and for a re-receipt
// kept the stock holding its new count once the boxes given back are gone, before they go) and the
// whole save rolls back at the first refusal.
#include <vector>

#include <QString>

#include "yarn/subcontract/subcon_common.h"

namespace db {
class DbSession;
}

namespace yarn {

struct SubconCorrectionRow {
    QString state; // "U" changed
    bool cancel = false;
    QString comCode, yarnCode, lotNo, cgCode, blCode, ipgoCom, paperNo, moveDate, poNo;
    QString boxKg;  // the weight of the row's boxes
    QString outCnt; // boxes of that weight on the line, as the grid shows them (negative for re-receipts)
    QString newCnt; // the count after the change, in the same sign
};

class SubconCorrection {
public:
    // Shipment lines "O" with out-log kind '1', positive, raised from stock.
    static const SubconCorrection& shipment();
    // Re-receipt lines "I" with out-log kind 5, negative, only lowered.
    static const SubconCorrection& rereceipt();

    // The checks that need no database: something marked, counts whole and of the kind's sign, a
    // re-receipt not raised. `ok` when the save may go on to its question.
    SubconOutcome precheck(const std::vector<SubconCorrectionRow>& rows) const;
    // Writes the marked rows in one transaction (precheck first).
    SubconOutcome save(db::DbSession& s, const std::vector<SubconCorrectionRow>& rows, const QString& user) const;

    QString lineKind() const { return lineKind_; }

private:
    SubconCorrection(QString lineKind, QString logKind, int sign) : lineKind_(lineKind), logKind_(logKind), sign_(sign) {}
    struct Parsed;
    SubconOutcome writeRow(db::DbSession& s, const SubconCorrectionRow& r, const Parsed& p, const QString& user) const;

    QString lineKind_;
    QString logKind_;
    int sign_;
};

} // namespace yarn
