#pragma once
// The query of the processing slip lines (server procedure KNTI0237): sixteen texts in, one row
// of 26 columns per slip line out, in the grid's order. An empty text leaves its condition open;
// every condition is an exact match (the boxes hold values chosen from lookups): the period on
// the slip date, customer, style, warehouse, lot, brand, sale-to company, paper number and sale
// kind on the line or its slip, and grade, yarn kind, count and colour on the line's yarn in the
// yarn master. The 12th and 13th texts are always empty and ignored. Rows by slip date, paper
// number, then the line key.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace yarn {

struct LineQuery {
    QString sql;
    std::vector<db::Value> params;
};

// The statement for the sixteen texts (fewer count as empty).
LineQuery fnProcessingLinesQuery(const QStringList& inputs);

void sbRegisterProcessingProcedures(db::Registry& registry);

} // namespace yarn
