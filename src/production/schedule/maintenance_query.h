#pragma once
// The statement of the maintenance history (KNTQ0309): the stoppage rows of the work schedule by
// day, by production department, or each machine's latest maintenance ("00") up to the To date.
// Nine fields in the grid's column order; the values are bound.
#include <QString>
#include <vector>

#include "db/value.h"

namespace production {

enum class MaintenanceView { ByDay = 0, ByDepartment = 1, Latest = 2 };

struct MaintenanceConditions {
    QString from, to;          // "YYYY/MM/DD"; the latest view reads only `to`
    QString department;        // FT_CODE, "" for all
    QString machine;           // MACH_CODE
    QString stopCode;          // not in the latest view
    QString manager;           // worker's EMP_CODE
};

QString fnMaintenanceSql(MaintenanceView view, const MaintenanceConditions& c, std::vector<db::Value>& params);

} // namespace production
