#pragma once
// The procedure KNTQ0210_2 (the yarn issue-and-floor-return history): for each customer, style,
// yarn, lot and source, its issues to the floor in the period beside its floor returns in the
// period. Every value is bound.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

struct IssueReturnQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Sixteen texts (empty = open): from and to date ("YYYY/MM/DD"; issues on the issue date, returns
// on the return date), customer and PO, yarn grade (YARN_GRADE), yarn group, thickness, colour,
// lot (all exact), sample style (the STYLE_NO of the paper's sample), sales team, buyer, division
// (by the style chain), melange, other name (exact, of the yarn code) and the worksheet serial
// ("0", empty or no whole number = all).
//
// Issue lines are summed per day, machine and receiver, return boxes per day, machine and
// requester; the k-th issue and the k-th return of a customer, style, yarn, lot and source (each
// in date order) share row k, either side blank where it has fewer. Fifteen columns: customer
// name, style number, yarn name, lot, source name, then for the issue and for the return: day,
// crew (the team of the receiver or requester, else the machine's department), machine name,
// boxes, kilograms. Ordered by customer, style, yarn, lot, source and k.
IssueReturnQuery fnIssueReturnQuery(const QStringList& inputs);
void registerIssueReturnProcedures(db::Registry& registry);

} // namespace queries
