#pragma once
// The physical stock of a day per customer, style and yarn, as the three counts of that day found
// it: the yarn counted in the warehouse (MK_REAL_YARN), the yarn counted on the floor of each
// department or knitter (MK_REAL_FAC, full boxes and remnant together) and the fabric counted in
// the rooms (MK_REAL_FAB), turned into yarn by the combination's shares (MK_WS_PATTERN_SUB). Each
// place counts by its count of the day itself: a place not counted that day is empty, not its
// earlier count. Every statement and report that sets the books beside the counts reads this.
#include <QString>
#include <optional>
#include <vector>

#include "data/money.h"

namespace db {
class DbSession;
}

namespace fabric {

struct PhysicalStock {
    QString customer, po, yarn;
    // kilograms, two places; nullopt where that kind of place was not counted that day
    std::optional<data::Decimal> warehouse, floor, rooms;
    data::Decimal total() const;
};

// Every customer, style and yarn counted somewhere on `date` ("YYYY/MM/DD"), in key order
// (customer in capitals, PO, yarn). nullopt with the reason when the counts cannot be read or the
// date is no date.
std::optional<std::vector<PhysicalStock>> fnPhysicalStockOfDay(db::DbSession& db, const QString& date, QString* error);

} // namespace fabric
