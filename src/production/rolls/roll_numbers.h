#pragma once
// Roll numbers. A roll from the floor's system carries its 13-character label number; a roll added
// by hand is numbered machine name + "-" + YYMMDD + a two-digit sequence one above the highest
// sequence among every stored roll of that machine and day (whatever their order line), taken
// inside the save's transaction so that two workstations never hand out the same number.
#include <QString>

namespace db {
class DbSession;
}

namespace production {

// The length of a label number.
inline constexpr int kRollLabelLength = 13;

// The refusal of a production date that is no date, in the work language.
QString fnRollDateRefusal(const QString& date);

// The next hand roll number of the machine and production date ("YYYY/MM/DD"); "" with `error` set
// outside a transaction, for an unknown machine or a date that is no date, and when the day's 99
// numbers are used up (never wrapped).
QString fnHandRollNumber(db::DbSession& db, const QString& machine, const QString& jobDate, QString* error);

} // namespace production
