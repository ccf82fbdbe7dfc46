#pragma once
// Corrections of saved supplier returns (KNTI0235): the list of return lines by box weight and
// the save that lowers or cancels them.
//
// A listed row is a return line (found by its whole key, supplier and spinner included) and the
// return rows of one box weight under it, whatever brand the boxes carry. The save gives boxes
// back by deleting their in-log rows of kind "5" (the triggers put the boxes back), lowers the
// line, deletes a line left at zero and a header left without lines, all in one transaction. A
// row whose boxes differ from what was listed (another workstation corrected it) refuses the
// whole save.
#include <QString>
#include <vector>

#include "db/value.h"
#include "yarn/subcontract/subcon_common.h"

namespace db {
class DbSession;
}

namespace yarn {

// The list's conditions: the return date range, and the beginnings of customer and style codes.
struct ReturnListFilter {
    QString fromDate, toDate, comCode, poNo;
    bool sample = false; // worksheet names from the sample requests
};

// The list statement (25 columns in the grid's order) and its bound values.
QString fnReturnListSql(const ReturnListFilter& f, std::vector<db::Value>* params);

// A marked row of the list.
struct ReturnChange {
    QString comCode, poNo, wsSerl, yarnCode, lotNo, cgCode, blCode, ipgoCom, passCom, paperNo, date;
    double boxKg = 0;     // one box, positive
    long long oldCnt = 0; // as listed: negative
    double oldKg = 0;     // as listed: negative
    QString newCnt;       // typed: between the old count and 0
    bool cancel = false;  // the whole row goes
};

// Refusals before anything is read ("" message when the changes may be saved).
SubconOutcome fnReturnChangeRefusal(const std::vector<ReturnChange>& changes);

// Applies the changes in order, all or nothing.
SubconOutcome fnReturnCorrectionSave(db::DbSession& db, const std::vector<ReturnChange>& changes, const QString& user);

} // namespace yarn
