#pragma once
// The procedures KNTQ0202 (the yarn returned to suppliers, one row per return line) and KNTQ0201
// (the yarn received, one row per receipt line), both listing a period grouped by day, customer and
// style for the screens' sum rows. Every value is bound.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

struct ListQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Twelve texts (empty = open): from and to date ("YYYY/MM/DD", on the return date), customer,
// PO, warehouse (exact), yarn group, thickness (of the yarn code), lot and brand (from their
// beginning), sales team, buyer, division (by the style chain). Rows of ten columns: return date,
// customer's short name, style number, yarn name, lot, where the yarn came from (`IPGO_COM`),
// where it went back to (the document's `BANSONG_COM`), brand, boxes, kilograms; ordered by
// return date, customer name and style.
ListQuery fnReturnListQuery(const QStringList& inputs);

// Five texts (empty = open): from and to date (on the receipt date), customer, style number
// (exact), work kind ("1" main work, a receipt naming no sample; "2" samples; anything else both).
// Rows of nine columns: receipt date, customer's short name, style number, yarn name, lot, where
// the yarn came from, brand, boxes, kilograms; ordered by date, customer name and style.
ListQuery fnReceiptDayListQuery(const QStringList& inputs);

void registerReturnListProcedures(db::Registry& registry);

} // namespace queries
