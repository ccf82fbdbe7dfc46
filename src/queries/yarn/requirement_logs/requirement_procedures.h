#pragma once
// The procedures of the two daily yarn requirement logs, C++ on both backends, every value bound:
//  - KNTQ0107_10 (issue side, 16 values): for the styles open on the day with allocations as of the
//    day, a row per worksheet, combination, yarn line and lot issued to it up to the day (one row
//    with an empty lot where none was), 27 columns: the last three, GROUP_CODE and GROUP_NAME, the
//    print's first level (the customer, or the sales team when the order switch is not "1"), and
//    TEAM_LEVEL, the customer's sales team above it when the team option is empty;
//  - KNTQ0107_7 (receipt side, 14 values): for the same styles, a row per yarn code of the style's
//    worksheets and lot received for it up to the day, 19 columns.
// The day's figures are those of orders/day_figures.h, yarn/day_figures.h and the two needs
// (yarn/issues/issue_need.h, yarn/receipts/yarn_need.h); the team, buyer and division conditions
// go by the style chain (orders/style_chain.h). Numbers are never empty. Each procedure groups
// its figures into work tables (#KNT_RL_...) on the caller's connection, dropped before and after.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "db/value.h"

namespace db {
class Connection;
class Registry;
class ResultSet;
}

namespace queries {

struct RequirementLogStatement {
    QString sql;
    std::vector<db::Value> params;
};

// The statement of the rows (`sql`, `params`), the statements run before it (`before`: the work
// tables it reads) and after it (`after`: those tables dropped, whether it succeeded or not). On a
// server the work tables in `analyze` get their statistics before the statement: planned on the
// default estimates, a join over thousands of their rows took three times as long.
struct RequirementLogQuery {
    QString sql;
    std::vector<db::Value> params;
    std::vector<RequirementLogStatement> before;
    QStringList after;
    QStringList analyze;
    // On a server, the work tables named here get their statistics as soon as the `before` step
    // of the index has run, for the steps after it that read them (a shared part's tables, read by
    // the caller's own steps).
    std::vector<std::pair<std::size_t, QStringList>> analyzeAfterStep;
};

// Runs the steps of `q` on `c`, hands each result of its last statement to `take`, and drops the
// work tables, also after a failure.
void fnRunWorkSteps(db::Connection& c, const RequirementLogQuery& q, const std::function<void(db::ResultSet&)>& take);

// The values as the screens send them (an empty one open): day, customer, grade, progress, PO,
// yarn group, thickness, colour, the order switch ("1" per customer, else per sales team first),
// the report's switch (unread), team, buyer, division, melange, other name, worksheet (0 = all).
RequirementLogQuery fnIssueLogQuery(const QStringList& inputs);
// Day, customer, progress, PO, grade, yarn group, thickness, colour, buyer, division, team,
// melange, other name, the style's contact.
// `withTeam` adds the sales team (TEAM_NAME) after the last column and, unless `byCustomer`,
// orders by it first.
// `teamLevel` (with the team) puts the customers under their sales team (TEAM_LEVEL, ordered by it).
RequirementLogQuery fnReceiptLogQuery(const QStringList& inputs, bool withTeam = false, bool byCustomer = true, bool teamLevel = false);

// The prints' procedures, over the same rows:
//  - KNTQ0107_9 (16 values, the receipt log as printed): day, customer, grade, progress, PO, yarn
//    group, thickness, the order switch ("1" per customer, else per sales team first), the team
//    option (unread), team, buyer, division, colour, contact, melange, other name; the rows of
//    KNTQ0107_7 with the sales team and the first level as KNTQ0107_10 gives it;
//  - KNTQ0107_11 (issue notice): PO, customer, worksheet, combination, yarn line, day; the rows
//    of KNTQ0107_10 of that one yarn line (of every line when it is empty); with a seventh value,
//    a knitter (an empty one too: the allocations without a knitter), the knitter's notice of the
//    combination instead (knitter_notice.h);
//  - KNTQ0107_8 (receipt notice): PO, customer, yarn code, day; the rows of KNTQ0107_7 of that
//    one yarn code.
// Each row also carries ORDER_ONCE, NEED_ONCE and BALANCE_ONCE: the figure on the first row of
// its combination, style or yarn line and 0 on the others, so that a report sums each once.

void registerRequirementLogProcedures(db::Registry& registry);

} // namespace queries
