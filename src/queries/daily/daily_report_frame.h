#pragma once
// The shared frame of the daily report procedures (RPT_ORD, ...), C++ on both backends, every
// value bound. Each is called with five values: the day "YYYY/MM/DD", the form ('1', the daily
// form, the only one), progress ('1' styles not closed, IS_OVER other than "Y"; '2' closed; '3'
// all), grouping ('1' per customer, '2' per fabric group of the worksheet) and the customer code
// (empty for all). Anything else is refused with a message, nothing computed.
//
// A kind gives the statement of its figures: rows of COM_CODE, PO_NO, WS_SERL and `baseCount`
// numbers (F0, F1, ...), as many rows as it likes. The frame sums them per group, keeps the groups
// with a figure other than 0, orders them (customers by ORDER_POINT descending then short name,
// fabric groups by SORT_SEQ then name), and gives per group the name, the kind's columns worked
// from the sums (`derive`), SORT1 (the position) and SORT2 0; then the row "합  계" of the sums
// of all groups, SORT2 1 (none when no group has a figure). A column's figure is rounded to its decimals; never NULL.
#include <QString>
#include <functional>
#include <vector>

#include "data/money.h"
#include "db/value.h"

namespace db {
class Registry;
class ResultSet;
class Connection;
}

namespace queries {

struct DailyReportCall {
    QString day;      // "YYYY/MM/DD"
    QString monthFirst; // the first day of the day's month
    QString dayBefore;  // the day before, "YYYY/MM/DD"
    bool perCustomer = false;
    QString progress; // "1", "2" or "3"
    QString customer; // empty: all
};

// The call of the five values, or a message (`error`) and an empty call.
DailyReportCall fnDailyReportCall(const std::vector<db::Value>& args, QString* error);

struct DailyReportFigures {
    QString sql;
    std::vector<db::Value> params;
};

// A row of figures worked in C++ (a kind whose figures come from another procedure): the style,
// its fabric group code (these rows carry it, no worksheet) and the base figures.
struct DailyFigureRow {
    QString customer, po, group;
    std::vector<data::Decimal> figures;
};

struct DailyReportKind {
    const char* name;
    int baseCount;
    // The decimals of each output column (2 kilograms, dollars and percents; 0 dong).
    std::vector<int> decimals;
    std::function<DailyReportFigures(const DailyReportCall&)> figures;
    // Instead of `figures`: rows worked in C++ on the caller's connection (a work table holds them
    // while the frame groups them); throws db::ProcedureError to refuse.
    std::function<std::vector<DailyFigureRow>(db::Connection&, const DailyReportCall&)> rows = {};
    // The output columns from the sums of the base figures of one group.
    std::function<std::vector<data::Decimal>(const std::vector<data::Decimal>&)> derive;
};

// The rows of `kind` for `call` on `c`.
db::ResultSet fnDailyReportRows(db::Connection& c, const DailyReportKind& kind, const DailyReportCall& call);

// The dong per dollar of a customer's basis rate on the day (settlement::fnDongRateOn: the latest
// rate day on or before it), read once per customer; none refuses the report (db::ProcedureError
// with the rule's message). The rate the report panels use.
std::function<data::Decimal(const QString& customer)> fnDailyRateOf(db::Connection& c, const QString& day);

// a / b × 100, 0 when b is 0.
data::Decimal fnDailyPercent(const data::Decimal& a, const data::Decimal& b);

// The kinds, in the order of the screen's report list (daily_reports.cpp).
const std::vector<DailyReportKind>& fnDailyReportKinds();

void registerDailyReportProcedures(db::Registry& registry);

} // namespace queries
