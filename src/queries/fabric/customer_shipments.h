#pragma once
// The fabric shipped to customers, from the lot lines of the shipment invoices, grouped by the
// levels chosen on the customer fabric shipment query: its catalogue of dimensions, the count that
// decides whether the period shipped anything, the main statement with its value lists, the rows
// with the total row, and the server function that prices a shipped kilogram.
#include "queries/common/grouped_levels.h"

namespace db {
class DbSession;
class Registry;
} // namespace db

namespace queries {

// Five levels; 19 choices, the first level offers the first 17.
inline constexpr int kShipmentLevelCount = 5;
inline constexpr int kShipmentFirstLevelCount = 17;
inline constexpr int kShipmentFields = 8;  // five levels, rolls, kilograms, cuts
const std::vector<GroupedDimension>& fnShipmentCatalogue();
GroupedPieces fnShipmentLevels(const GroupedChoices& choices);

struct ShipmentConditions {
    QString from, to;  // "YYYY/MM/DD"
    QString customer;  // a customer code, or empty for all
    int scope = 0;     // 0 main work, 1 samples, 2 both
};

GroupedStatement fnShipmentCountStatement(const ShipmentConditions& c);
GroupedStatement fnShipmentStatement(const ShipmentConditions& c, const GroupedPieces& pieces,
                                     const std::vector<GroupedFilter>& filters = {});
// The value list of the dimension `choice` at `level` (none for the placeholder and the sales).
GroupedStatement fnShipmentList(const ShipmentConditions& c, int level, int choice);

// The grid's rows as the screen reads them into it, and all of them at once: 8 texts each, the
// last the total row "합  계" (rolls whole, kilograms in one decimal, the sales column's sum in two
// when `salesLevel` >= 0). False when the statement failed (the session holds the reason).
GroupedReading fnShipmentReading(int salesLevel);
bool fnShipmentRows(db::DbSession& db, const GroupedStatement& st, int salesLevel, std::vector<QStringList>& rows);

// FN_UNIT_PRICE5_STEP(customer, PO, worksheet serial, round): the round's dollars a kilogram, 0
// without such a round (a sample lot's).
void registerShipmentPriceFunction(db::Registry& registry);

} // namespace queries
