#pragma once
// The defect sums kept on an SQLite file (MK_CHECK_SUM): the inspections summed per check date,
// production line, checker, room, manager, whether the roll's production row was met and whether
// the inspection found anything, for the defect query (fnDefectSumSql) over long periods. SQLite
// has no parallel reads; a year of the mill's inspections summed one by one took it over a second,
// most of it reading 30 columns of each of a million rows and sorting them. The sums are a quarter
// of the rows and are read in a fifth of the time. A server reads the inspections in parallel fast
// enough, and its writers do not pay for the sums: it holds neither the table nor its triggers.
//
// Kilograms are kept in hundredths, as whole numbers (the columns' two decimals), so that a sum
// taken out and put back is exactly what it was and a line that has none left is all zeros.
#include <string>
#include <vector>

#include "app/area.h"
#include "db/schema.h"

namespace fabric {

// The table, its index by check date and the triggers on MK_CHECK and MK_DAYMAKE that keep it,
// in SQLite's own text (the floor's system writes MK_DAYMAKE on a connection without the
// program's functions: the triggers call none).
std::vector<db::SchemaObject> fnKeptDefectSumsSchema();

// The statements that fill the table from the inspections of a database made before it, in the
// text of SQLite or of the server.
db::SchemaRewrite fnKeptDefectSumsFill(int version, bool server);

// The check that the kept sums are the inspections' (on a server it notes that it has none to
// compare). Its work falls in even runs by check date.
app::AreaCheck fnKeptDefectSumsCheck();

} // namespace fabric
