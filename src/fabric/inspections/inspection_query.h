#pragma once
// The query of the roll inspection entry: the inspections of a check date with their rolls and the
// rolls' machine orders, in the grid's column order, narrowed by the screen's conditions. Values
// are bound, never written into the text.
#include <QString>
#include <vector>

#include "db/value.h"

namespace fabric {

struct InspectionConditions {
    QString checkDate;
    QString poNo, comCode; // the style, with its customer (a customer alone is no condition)
    QString checker;
    QString iptCode; // empty: every room
    QString rollNum;
};

// Result columns 0 to 35 go to grid columns 1 to 36; then the inspection's check date and its
// stamp ISNULL(UP_DATE, INS_DATE), the key a change or delete of the line is written against.
QString fnInspectionQuerySql(const InspectionConditions& c, std::vector<db::Value>* params);

} // namespace fabric
