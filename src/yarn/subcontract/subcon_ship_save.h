#pragma once
// The save of a subcontract shipment (KNTI0209): the header, one line of kind "O" per stock
// group with boxes to ship, and one out-log row of kind '1' per box, in one transaction. Boxes
// are taken from the group's stock oldest barcode first, the shipment's worksheet line first;
// the triggers of the logs take them out of stock.
#include <vector>

#include <QString>

#include "data/row_image.h"
#include "yarn/subcontract/subcon_common.h"

namespace db {
class DbSession;
}

namespace yarn {

// One row of the shipment's stock grid: a stock group of one box weight and what to ship of it.
struct ShipmentRow {
    QString yarnCode, ipgoCom, brand, lotNo, cgCode, blCode;
    QString boxKg;   // the weight of each box of the group
    QString boxes;   // boxes to ship, as typed
    QString color;   // empty when the yarn has none
    QString passCom;
};

struct ShipmentInput {
    bool opened = false; // a saved shipment was opened: only the header is written
    QString paperNo, moveDate, poNo, comCode, wsSerl, nameNo, subCom;
    QString truckMan, truckFee, gotName, note, reqMan, ordMan, bigo, feeGubun, smpNo, bodyGubun;
    std::vector<ShipmentRow> rows;
    QString user;
    // An opened shipment's header as the screen read it (fnShipmentHeaderImage): the save over
    // another workstation's change or delete of it since is refused, nothing written.
    data::KeptImage read;
};

// The stored header of a shipment as the screen reads it and the save compares it: the columns
// shown and written, and who wrote it last.
data::ImageQuery fnShipmentHeaderImage(const QString& paperNo, const QString& moveDate);

// A new shipment whose every row has no box to ship: the save ends there without a word, before
// any other check (the date window's message included). A count that is not a count is not
// nothing: the save names it.
bool fnShipmentHasNothingToShip(const ShipmentInput& in);

// Checks what can be checked without the database, then writes. The invoice number is padded in
// `in` (the screen shows it so), also when the save is refused later; a refusal before the
// padding leaves it as typed.
SubconOutcome fnShipmentSave(db::DbSession& s, ShipmentInput& in);

} // namespace yarn
