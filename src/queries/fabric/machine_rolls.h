#pragma once
// The procedure KNTQ03051 of the production and shipment per machine, C++ on both backends. Fifteen
// texts (an empty one open): from and to production day (the roll's JOB_DATE), customer, machine,
// status ('0' shipped, '1' not shipped: CHULHA_STATUS; '2' inspected, '3' not inspected, '4'
// merged: CHK_STATUS as production/rolls/roll_rules.h reads it), work kind ('1' main work, '2'
// samples: the order line naming SMP_NO), fabric group (the order line's, else its worksheet's),
// PO, sales team (by the style chain), buyer, division (the style's), lot (from its beginning),
// structure, sub-structure and yarn kind (contained) of the worksheet. Every value is bound but the
// two days, written in through the quoting helper (the server's plan must see them).
// One row per roll of MK_DAYMAKE on its order line (MK_DAY_ORDER), 10 fields:
//   0 machine name (as stored, blanks kept), 1 the worksheet's name (the sample request's for a
//   sample line), 2 roll number, 3 lot, 4 WEIGHT, 5 the kilograms of the roll's latest invoice row
//   (minus on a return, 0 when never shipped), 6 BAD_KG, 7 the kind: "출고", "반품" (that row of
//   book "R1"), else "병합" merged, "검단" inspected, "미검단"; 8 book-invoice of that row,
//   9 its ship date;
// ordered by machine name, machine, production day, shift, roll. Figures have two decimals and are
// never empty.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Connection;
class Registry;
class ResultSet;
}

namespace queries {

inline constexpr int kMachineRollFields = 10;

struct MachineRollQuery {
    QString sql;
    std::vector<db::Value> params;
};

// The statement of the rolls with each of their invoice rows (none: one row, the invoice columns
// empty), in no order: fnMachineRollRows orders them.
MachineRollQuery fnMachineRollQuery(const QStringList& inputs);

// The rows of the fifteen values on `c`.
db::ResultSet fnMachineRollRows(db::Connection& c, const QStringList& inputs);

void registerMachineRollProcedures(db::Registry& registry);

} // namespace queries
