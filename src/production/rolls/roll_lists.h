#pragma once
// The two lists of the roll correction (KNTI0302): the day's order lines of a department, and the
// rolls of one machine with their order line, worker, statuses and the stamp the save compares.
#include <QString>
#include <vector>

#include "db/value.h"

namespace production {

// The order lines of `date` (either stored date form) of the department's machines, `shift` "D",
// "N" or "" for both: 14 columns (department, machine, machine name, customer, style, worksheet
// name, combination, serial, the work-order caption, the combination label, PO_NO, WS_SERL, SMP_NO,
// BODY_GUBUN) and the line's shift ("D" when a day line agrees in all 14, else "N"), one row per
// 14 columns, by machine name.
QString fnRollOrderListSql(const QString& date, const QString& department, const QString& shift,
                           std::vector<db::Value>& params);

// The rolls of `machine` on `date` in the department, `shift` as above, day rolls first, by number:
// the 29 fields the roll grid fills (the statuses as the rules read them, ISNULL(UP_DATE,
// INS_DATE) last).
QString fnRollGridSql(const QString& date, const QString& department, const QString& shift, const QString& machine,
                      std::vector<db::Value>& params);

} // namespace production
