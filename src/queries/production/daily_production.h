#pragma once
// The procedures of the day's production per department (KNTQ0304_SCR, KNTQ0304_1) and of the
// day's production log (KNTQ0306). Every value is bound; an empty one (a 0 number) is no condition.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

struct DailyProductionQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Thirteen texts: production day ("YYYY/MM/DD"), customer, the machine's department, fabric group
// (of the worksheet), scope ('1' styles other than "샘플", '2' "샘플"), PO, sales team, buyer, buyer
// team (both by the style chain), shift ("D"/"N"), structure, sub-structure (of the worksheet),
// yarn kind (contained in the worksheet's YARN_GUBUN).
// One row per machine-order line of the day (either stored date form) with its production of the
// day summed: machine code, machine name, customer, style, fabric and yarn kind (a sample line's
// from its request), combination, needles, "주"/"야", rolls, R.P.M, counter per roll, target kg,
// produced, shortfall (not below 0), defect kg; by machine name, machine code (machines of one
// name stay apart), shift, serial.
DailyProductionQuery fnDailyLinesQuery(const QStringList& inputs);
// The same lines per shift: "주"/"야", machines with a line, average R.P.M, average counter, total
// count (THIS_COUNT), target, rolls, produced, shortfall, defects; day shift first.
DailyProductionQuery fnDailyShiftsQuery(const QStringList& inputs);

// Fourteen values: production day, scope, fabric group, needles (0 any), customer, PO, sales team,
// buyer, buyer team, structure, sub-structure, yarn kind, combination (contained in its name),
// machine inch (0 any). The statement of the production of the day (`month`: of the first of the
// month to the day) per customer, style, fabric, combination, fabric class and machine.
DailyProductionQuery fnProductionLogQuery(const QStringList& inputs, bool month);

void registerDailyProductionProcedures(db::Registry& registry);

} // namespace queries
