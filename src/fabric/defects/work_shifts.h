#pragma once
// The checkers' shifts (MK_WORK_HIST): from which date an employee works the day ("D") or the
// night ("N") shift. The rows come from the personnel office's file through
// `knt-admin import-shifts`; the program only reads them.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/schema.h"

namespace db {
class DbSession;
}

namespace fabric {

std::vector<db::SchemaObject> fnWorkShiftSchema();

// The shift of the employee named by the SQL expression `emp` on the date `date` ("YYYY/MM/DD"):
// the shift of the latest row from that date back, day when there is none. An SQL expression
// giving "D" or "N"; the primary key (EMP_CODE, STD_DATE) finds the row.
QString fnShiftOfSql(const QString& emp, const QString& date);

// Stores the lines "employee, from date, D or N" of `text` in one transaction, a line of an
// employee and date already stored replacing it; refuses the whole file when any line is bad
// (no such employee, no date YYYY/MM/DD, no D or N, the same employee and date twice), naming
// every bad line in `problems`.
bool fnImportShifts(db::DbSession& db, const QString& text, int* stored, QStringList* problems);

// The demo's checkers (those of its inspections) on a weekly rotation, day and night by turns
// from the Monday of their first inspection, written through the import.
bool fnDemoShifts(db::DbSession& db, QString* error);

} // namespace fabric
