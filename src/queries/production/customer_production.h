#pragma once
// The fabric produced against the day orders, grouped by the levels chosen on the customer fabric
// production query: its catalogue of dimensions, the roll count that decides whether the period
// has production at all, the main statement with its value lists, the rows with the total row, and
// the server function that prices a produced kilogram.
#include "queries/common/grouped_levels.h"

namespace db {
class DbSession;
class Registry;
} // namespace db

namespace queries {

// 23 choices; the first level offers the first 21.
const std::vector<GroupedDimension>& fnCustomerProductionCatalogue();
inline constexpr int kCustomerProductionFirstLevelCount = 21;

struct CustomerProductionConditions {
    QString from, to;  // "YYYY/MM/DD"; with the sales choice, `from` is already the first of `to`'s month
    QString customer;  // a customer code, or empty for all
    int scope = 2;     // 0 main work, 1 samples, 2 both
};

GroupedStatement fnRollCountStatement(const QString& from, const QString& to);
GroupedStatement fnCustomerProductionStatement(const CustomerProductionConditions& c, const GroupedPieces& pieces,
                                               const std::vector<GroupedFilter>& filters = {});
// The value list of the dimension `choice` at `level` (none for the placeholder and the sales).
GroupedStatement fnCustomerProductionList(const CustomerProductionConditions& c, int level, int choice);

// The grid's rows as the screen reads them into it, and all of them at once: 11 texts each, the
// last the total row "합  계" (ordered, rolls, produced, defects, rate in two decimals; the sales
// column's sum when `salesLevel` >= 0). False when the statement failed (the session holds the
// reason).
GroupedReading fnCustomerProductionReading(int salesLevel);
bool fnCustomerProductionRows(db::DbSession& db, const GroupedStatement& st, int salesLevel,
                              std::vector<QStringList>& rows);

void registerUnitPriceFunction(db::Registry& registry);

} // namespace queries
