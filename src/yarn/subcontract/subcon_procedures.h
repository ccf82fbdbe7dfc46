#pragma once
// The server procedures of the subcontract screens.
//
// KNTI0223 (from, to, customer, warehouse, style number; empty = any): the shipped lines with
// boxes still at the subcontractor (kind '1' out-log rows without their kind 5 row, by shipment
// date in the period) as "출고" rows, then the stored re-receipt lines ("I", by re-receipt date)
// as "반입" rows; 26 columns, the kind in column 9 (0-based 8).
//
// KNTQ0218_form (from, to, customer, style PO_NO, warehouse, yarn group, thickness, lot, brand,
// subcontractor; empty = any): one row per shipment line ("O") of the period: date, customer,
// style number, yarn name, fabric name, lot, subcontractor, brand, boxes, kilograms, ordered by
// date, customer and style.
namespace db {
class Registry;
}

namespace yarn {

void registerSubconProcedures(db::Registry& registry);

} // namespace yarn
