#pragma once
// The procedure KNTQ0201_2 (the yarn receipt list): the receipt lines of a period under their
// headers, keyed for the screen's subtotal rows by day, warehouse or customer first, and style.
// Every value is bound.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

struct ReceiptListQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Fifteen texts (empty = open): from and to date ("YYYY/MM/DD", on the receipt date), customer,
// PO (exact), work kind ("1" main work: no sample; "2" samples; else all), warehouse (exact),
// sort ("1" warehouse then customer, "2" customer then warehouse, anything else as "1" with the
// yarn group before the style), box-weight split ("1": a row per line and box weight of its boxes
// in the in-log; else a row per line), yarn group, thickness (of the yarn code, exact), lot and
// brand (from their beginning), sales team, buyer, division (by the style chain).
// Rows of twelve columns: receipt date, first key, second key (warehouse and customer names in the
// sort's order), style number, yarn name, lot, source name, spinning-mill name, brand, boxes, box
// weight (with the split; else empty), kilograms; ordered by date, the keys and the style.
ReceiptListQuery fnReceiptListQuery(const QStringList& inputs);
void registerReceiptListProcedures(db::Registry& registry);

} // namespace queries
