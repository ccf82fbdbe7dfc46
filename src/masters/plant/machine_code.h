#pragma once
// Machine codes are four digits. A code typed that is already stored is replaced by the next
// free one: the highest numeric code plus one, and once 9999 is taken the lowest number not yet
// used, so that a proposal never wraps to an existing or empty code.
#include <QString>

namespace db {
class DbSession;
}

// Whether MK_MACHINE holds the code (compared trimmed).
bool fnMachineCodeExists(db::DbSession& db, const QString& code);
// The code to propose, or "" when every code from 0001 to 9999 is taken. Reads on the caller's
// session, so that inside the save's transaction nobody else can take it before the insert.
QString fnNextMachineCode(db::DbSession& db);
