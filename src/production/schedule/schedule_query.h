#pragma once
// The queries of the work schedule's three grids for a date and a production department ("" for
// all), by the machine's name: tab 0 the changeovers in the 41 columns of SS, tab 1 the sample
// runs in the 44 of SS1 (each with the row's ISNULL(UP_DATE, INS_DATE) after them), tab 2 the
// stoppages (serial, machine, name, shift, minutes, reason code and name in the work language,
// content, worker code and name, the stamp). Values bound.
#include <QString>
#include <vector>

#include "db/value.h"

namespace production {

QString fnScheduleQuerySql(int tab, const QString& date, const QString& department, bool vietnamese,
                           std::vector<db::Value>& params);

} // namespace production
