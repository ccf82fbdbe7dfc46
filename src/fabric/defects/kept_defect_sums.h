#pragma once
// The defect sums kept beside the inspections (MK_CHECK_SUM): the inspections summed per check
// date, production line, checker, room, manager, whether the roll's production row was met and
// whether the inspection found anything, for the defect query (fnDefectSumSql) over long periods.
// A year of the mill's inspections summed one by one took SQLite over a second (no parallel
// reads: most of it reading 30 columns of each of a million rows and sorting them) and a server
// 1 to 2.3 s by customer, style, fabric group or name (each inspection met with its order and
// names); the sums are a quarter of the rows and are read in a fifth of the time.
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
// program's functions: the triggers call none) and in the server's (PL/pgSQL).
std::vector<db::SchemaObject> fnKeptDefectSumsSchema();

// The statements that fill the table from the inspections of a database made before it, in the
// text of SQLite or of the server.
db::SchemaRewrite fnKeptDefectSumsFill(int version, bool server);

// The check that the kept sums are the inspections'. Its work falls in even runs by check date.
app::AreaCheck fnKeptDefectSumsCheck();

} // namespace fabric
