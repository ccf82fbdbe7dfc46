#pragma once
// The procedure KNTQ0210 (the floor-return list): the yarn that came back from the knitting floor
// within a period, one row per box group of a return document. Every value is bound.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

struct FloorReturnQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Twelve texts (empty = open): from and to date ("YYYY/MM/DD", on the return date), customer, PO,
// return document (exact), lot (beginning), sales team, buyer, division (by the style chain),
// yarn group, thickness (of the yarn code), brand (beginning). Rows of twelve columns: document,
// customer's short name, style number, yarn name, lot, receipt place, boxes, kilograms, machine
// name, return date, kind ("잔사" for a residual, else "BOX"), block name; ordered by date,
// document and style.
FloorReturnQuery fnFloorReturnQuery(const QStringList& inputs);
void registerFloorReturnProcedures(db::Registry& registry);

} // namespace queries
