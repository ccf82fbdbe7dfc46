#pragma once
// The transfer reconciliation: one day of the subsidiary customer's yarn receipts and returns,
// production and fabric shipments set beside what the subsidiary's tables hold for the mill's
// documents of that day (docs/areas/scm.md, "The reconciliation").
//
// Each tab is one statement on the SCM connection, the subsidiary's side being the gateway's
// derived table (scm_gateway.h); where the gateway has no four-part names, the same rule runs
// here over the mill's rows and the subsidiary's day read apart. The mill's side is summed to the subsidiary's match key before
// the join, so one subsidiary row meets one mill row; a subsidiary row of the customer's orders
// that meets no mill row is listed with the mill's weight 0.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class DbSession;
}

namespace scm {

enum ReconTab { kReconYarn = 0, kReconProduction = 1, kReconShipment = 2 };
inline constexpr int kReconTabs = 3;
// The only customer reconciled: the subsidiary.
inline constexpr const char* kReconCustomer = "0003";

struct ReconConditions {
    QString date;     // "YYYY/MM/DD"
    QString customer; // "0003"
    QString po;       // one style's PO_NO; empty: every style of the customer
};

struct ReconStatement {
    QString sql;
    std::vector<db::Value> values;
};
// The tab's statement with its bound values.
ReconStatement fnReconStatement(int tab, const ReconConditions& c);

// The tab's result columns (10, 9, 12), its merge columns in their order and its three weight
// columns (transferred, actual, difference); columns numbered from 1 as the grid's.
int fnReconColumnCount(int tab);
const std::vector<int>& fnReconMergeColumns(int tab);
const std::vector<int>& fnReconWeightColumns(int tab);

// The tab's rows as the grid shows them: texts, the weights with two decimals. False with the
// reason when the statement cannot run.
bool fnReconRead(db::DbSession& db, int tab, const ReconConditions& c, std::vector<QStringList>* rows, QString* error);
// The same rows where the subsidiary is reached apart from the mill's database (a gateway
// without four-part names, fnScmHasFourPartNames): the mill's side, summed to the match key by
// the statement's own derived table, read on `mill`; the subsidiary's day read on `subsidiary`
// (the direct connection); the join, the mill's 0 for an unmatched subsidiary row, the names of
// such a row, the differences and the order of the statement done here.
bool fnReconReadApart(db::DbSession& mill, db::DbSession& subsidiary, int tab, const ReconConditions& c, std::vector<QStringList>* rows,
                      QString* error);

// The merged runs: a value repeated on consecutive rows is one cell, within the run of the
// merge columns before it. Rows and columns from 1; `rows` above 1 only.
struct ReconSpan {
    int col = 0, row = 0, rows = 0;
    bool operator==(const ReconSpan&) const = default;
};
std::vector<ReconSpan> fnReconMerges(const std::vector<QStringList>& rows, const std::vector<int>& mergeColumns);

// The tab's three totals: exact sums of the cells rounded to two decimals, as "0.00" texts.
struct ReconTotals {
    QString transferred, actual, difference;
};
ReconTotals fnReconTotals(const std::vector<QStringList>& rows, int tab);

// The refusals before anything runs: the message and its title, or empty when the query may run.
struct ReconRefusal {
    QString text, title;
};
ReconRefusal fnReconRefusal(const ReconConditions& c);

} // namespace scm
