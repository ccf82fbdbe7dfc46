#pragma once
// The procedure KNTQ0103 of the daily customer requirement log, C++ on both backends, every value
// bound. Five values (an empty one open): the day ("YYYY/MM/DD"), customer, sales team (by the
// style chain), buyer and division (the style's). One row per customer with a lot line in the
// day's month up to the day, or with kilograms still to ship at the day, by the customers'
// ORDER_POINT descending, then short name and code; 25 fields:
//   0 the code, 1 the short name; for each report group g of fabric/report_groups.h (1..7)
//   2g shipped on the day and 2g+1 the balance at the day; 16 shipped on the day, 17 shipped in
//   the month up to the day; 17+g (18..24) the month's per group.
// Shipped is the lot lines' kilograms signed by fnSignedLineKg, in the lot line's group. The
// balance is that of the ship lines the daily style requirement log lists for the day (the same
// rounds, each ship line's balance once), in its worksheet's group. Numbers have two decimals and
// are never empty.
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
class Registry;
class ResultSet;
}

namespace queries {

inline constexpr int kCustomerLogFields = 25;

// The rows of the five values on `c`.
db::ResultSet fnCustomerRequirementRows(db::Connection& c, const QStringList& inputs);

void registerCustomerRequirementProcedures(db::Registry& registry);

} // namespace queries
