#pragma once
// Floor return corrections (KNTI0234): the returned boxes of a period grouped by return, block,
// weight and everything else that tells boxes apart, and the save that lowers or cancels groups.
#include <QString>
#include <vector>

#include "db/value.h"
#include "yarn/conversions/conversion_store.h"

namespace db {
class DbSession;
}

namespace yarn {

// The list: 27 fields per group in grid order (the header's customer is the one shown and
// filtered; a return whose style is missing from the style master is listed too). `style` is the
// beginning of a style number, `customer` a customer code; empty leaves them open.
struct FloorReturnList {
    QString sql;
    std::vector<db::Value> params;
};
FloorReturnList fnFloorReturnListQuery(const QString& from, const QString& to, const QString& customer, const QString& style);

// A row of the list as queried and what the user made of it.
struct FloorReturnEdit {
    QString comCode, poNo, yarnCode, machCode, lotNo, brand, cgCode, blCode, ipgoCom, paperNo, date, boxKg, sunyum, passCom;
    QString wsSerl, smpNo, bodyGubun;
    long long outCnt = 0;
    QString newCnt;
    bool cancel = false;
    bool marked = false; // the row-state "U"
};

// Refusals before anything is written: nothing marked, a count that is no whole number of 0 or
// more, or above the stored count.
Outcome fnFloorReturnEditsRefusal(const std::vector<FloorReturnEdit>& edits);

// In one transaction, per marked or cancelled row: its boxes must still be as queried and enough
// of them in stock; the boxes removed (content row, then in-log row, one chosen list, highest
// barcodes first) are the row's own; a return left without boxes loses its header.
Outcome fnSaveFloorReturnEdits(db::DbSession& db, const std::vector<FloorReturnEdit>& edits);

} // namespace yarn
