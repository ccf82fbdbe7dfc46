#pragma once
// The lists of the issue screen (KNTI0211) other than its need grids: the day orders of a
// department's machines on a date, the stock summary of a day order (one row per stock group) and
// its boxes in stock up to the issue date. Every value enters as a quoted literal.
#include <QString>

#include "yarn/issues/issue_save.h"

namespace yarn {

// Day orders: machine, machine name, style number, customer, customer name, worksheet name,
// combination, combination name, order serial, day shift "주", night shift "야", PO_NO, worksheet
// serial, sample number, body part; the shifts of one machine order make one row. An order stored
// with a dashed date is listed too. Customer, PO and lot filter by their beginning.
QString fnIssueDayOrderSql(const QString& department, const QString& date, const QString& customer, const QString& poNo,
                           const QString& lotNo);
// Stock groups of the order's style and customer: for an ordinary order only yarns of its
// combination, for a sample order (style number containing "샘플") only boxes received for its
// sample. Seventeen columns: customer, its name, style number, yarn, yarn name, lot, supplier, its
// name, brand, warehouse, block, block name, boxes, kilograms, colour, spinning mill, PO_NO.
QString fnIssueStockSql(const IssueOrder& order);
// The order's boxes in stock that entered on or before the date, fifteen columns (the tick 0 last).
QString fnIssueBoxSql(const IssueOrder& order, const QString& date);

// The receiver finder's condition on TCFUSER: employees in service of the department's floor team
// (a table of departments and teams), of every floor team when `allTeams`, else of any team.
QString fnIssueReceiverFilter(const QString& department, bool allTeams);

} // namespace yarn
