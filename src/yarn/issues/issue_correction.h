#pragma once
// Corrections of saved yarn issues (KNTI0221): a line's box count raised or lowered, its machine
// changed, or the line cancelled, and the query procedure of the screen.
//
// An issue line (MK_YI_CONTENT) and its boxes (out-log kind '0') share the box key: paper, date,
// style, customer, worksheet, yarn, lot, warehouse and block. The out-log carries no machine, so
// lines that differ only in their machine share their boxes' key; a change then moves only as
// many boxes as the line itself changes, and a line's weight is the key's kind '0' boxes less
// what its sibling lines hold.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"
#include "yarn/conversions/conversion_store.h"

namespace db {
class DbSession;
class Registry;
}

namespace yarn {

// A grid row of the correction screen: the line as queried and what the user made of it.
struct IssueLineEdit {
    QString paperNo, outDate, comCode, poNo, wsSerl, yarnCode, lotNo, cgCode, blCode;
    QString storedMachine;
    QString storedBox;   // the count as queried
    QString machine;     // as chosen now
    QString box;         // as typed now
    bool cancel = false; // the delete mark
    QString smpNo, bodyGubun;
};

// Whether the row asks for a change at all.
bool fnIssueLineChanged(const IssueLineEdit& e);

// The first check of a row: a box count that is a number of 0 or more (a blank one is none).
Outcome fnIssueBoxRefusal(const IssueLineEdit& e);
// Refusals of bad input before anything is written ("" outcome ok): a count that is no whole
// number of 0 or more, 0 without the delete mark, a machine not in MK_MACHINE.
Outcome fnIssueEditsRefusal(db::DbSession& db, const std::vector<IssueLineEdit>& edits);

// Applies every changed row in one transaction: each line must still be as queried; a raise takes
// the lowest barcodes of the stock group, a lowering gives back the line's highest boxes, a cancel
// removes exactly the line's count of boxes (the key's boxes must be those of its lines) and the
// line, and the header with its last line. Any refusal rolls everything back.
Outcome fnSaveIssueEdits(db::DbSession& db, const std::vector<IssueLineEdit>& edits, const QString& user);

// Takes one issued box off its issue inside the caller's transaction: its out-log row of kind '0'
// under `paperNo` goes (the stock triggers put the box back as it was set aside), its line under
// `machine` loses the box and its kilograms, a line left at zero goes, and the paper with its last
// line. Refused when the box is no longer issued on that paper or its line holds no box.
Outcome fnTakeBoxOffIssue(db::DbSession& db, const QString& paperNo, const QString& barcode, const QString& machine);

// The query of the correction screen (procedure KNTI0221): thirteen texts (period from and to,
// customer, department, machine, fabric group, PO_NO, paper, lot, line kind, yarn kind, count,
// colour), an empty text leaving its condition open; 28 fields per issue line in grid order.
struct IssueQuery {
    QString sql;
    std::vector<db::Value> params;
};
IssueQuery fnIssueLinesQuery(const QStringList& inputs);

// The yarn-code range of a line kind ("R/W", "선염", "MELANGE", "SP"); false for another text.
bool fnLineKindRange(const QString& kind, QString* from, QString* to);

void sbRegisterIssueProcedures(db::Registry& registry);

} // namespace yarn
