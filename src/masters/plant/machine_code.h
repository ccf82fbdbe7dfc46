#pragma once
// Machine codes are four digits. A code typed that is already stored is replaced by the next
// free one: the highest numeric code plus one, and once 9999 is taken the lowest number not yet
// used, so that a proposal never wraps to an existing or empty code.
#include <QString>
#include <tuple>

namespace db {
class DbSession;
}

// Whether MK_MACHINE holds the code (compared trimmed).
bool fnMachineCodeExists(db::DbSession& db, const QString& code);
// The code to propose, or "" when every code from 0001 to 9999 is taken. Reads on the caller's
// session, so that inside the save's transaction nobody else can take it before the insert.
QString fnNextMachineCode(db::DbSession& db);

// The one order of machines, on every report and screen that lists them: by name, the names
// written in digits alone first in their number order ("2" before "10", "101" after "25"), then
// the others ("K01") in their text order; machines of one name by their code.
// The ORDER BY keys (joined by ", ") of a statement, for the name column (or expression) and,
// when given, the code column:
QString fnMachineOrderSql(const QString& nameColumn, const QString& codeColumn = {});
// The same order for lines sorted by the program: keys that compare as the statement's do.
using MachineOrderKey = std::tuple<int, long long, QString, QString>;
MachineOrderKey fnMachineOrderKey(const QString& name, const QString& code = {});
