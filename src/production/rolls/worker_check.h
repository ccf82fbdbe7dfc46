#pragma once
// The production worker check (KNTQ0307): the machine shifts of a period whose rolls name more
// than one worker or none, or whose order lines plan more than one, each with the planned worker
// of every order line beside the workers of that line's rolls.
#include <QString>
#include <vector>

#include "db/value.h"

namespace production {

// The statement for the shifts dated `from` to `to` ("YYYY/MM/DD", both included), its values
// appended to `params`. Eight columns: date, machine name, shift, planned worker's code and name,
// roll worker's code and name, machine code; by date, machine name and shift. Each of the three
// selections takes the period itself, so a month reads a month; the rows are those the selections
// over the whole tables would give, restricted to the period. Order lines stored with a dashed
// date count under the slashed one.
QString fnWorkerCheckSql(const QString& from, const QString& to, std::vector<db::Value>& params);

} // namespace production
