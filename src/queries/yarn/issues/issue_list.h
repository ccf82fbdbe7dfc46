#pragma once
// The procedure KNTQ0211 (the yarn issue list): the yarn issued to the knitting machines within a
// period, one row per issue line under its paper. Every value is bound.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

struct IssueListQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Eighteen texts (empty = open): from and to date ("YYYY/MM/DD", on the issue date), customer,
// production department (the machine's FT_CODE), machine, fabric group (of the paper's
// worksheet), PO, paper, lot, yarn grade (the list's item: "R/W", "선염", "MELANGE", "SP"; other
// texts leave it open), yarn group, thickness (exact), colour (from its beginning), warehouse,
// sales team, buyer, division (by the style chain), brand (from its beginning). Rows of thirteen
// columns: issue date, customer's short name, style number, machine name, combination name (the
// paper's worksheet combination; a sample paper's body part), yarn name, lot, source's name,
// brand, boxes, kilograms, block name, registered by (the employee's name, else the code);
// ordered by date, customer name, style, machine and paper.
IssueListQuery fnIssueListQuery(const QStringList& inputs);
void registerIssueListProcedures(db::Registry& registry);

} // namespace queries
