#pragma once
// The procedure KNTQ0203 (the yarn receipt-and-return history): for each customer, style, yarn
// and lot, its receipts of the period beside its supplier returns of the period, and the view
// MK_CHARGE_MAN_VIEW of the styles' customer-side contacts. Every value is bound.
#include <QString>
#include <QStringList>
#include <vector>

#include "db/schema.h"
#include "db/value.h"

namespace db {
class Registry;
}

namespace queries {

struct ReceiptReturnQuery {
    QString sql;
    std::vector<db::Value> params;
};

// Eighteen texts (empty = open): from and to date ("YYYY/MM/DD"; receipts on the receipt date,
// returns on the return date), customer and PO (exact), yarn grade (YARN_GRADE), yarn kind, yarn
// count, colour (exact, of the yarn code), lot (from its beginning), sample style (the STYLE_NO
// of the document's sample), sales team, buyer, division (by the style chain), milange, other
// name (exact, of the yarn code), contact (the style's CUST_EMP), layout ("1" by style, else by
// yarn) and work kind ("1" main work: no sample; "2" samples; else all).
//
// Receipt lines are summed per source and day, return lines per party returned to and day; the
// k-th receipt and the k-th return of a customer, style, yarn and lot (each in date order) share
// row k, either side blank where it has fewer. Seventeen columns: customer code and name, the
// group value (the style number by style, else the yarn name), yarn code, the other of the two,
// lot, source code and name, receipt date, boxes, kilograms, party returned to (code, name),
// return date, boxes, kilograms, PO; ordered by customer code, group value, the other value,
// lot and k (two styles of one number, or two yarns of one name, apart by their keys before the
// lot).
ReceiptReturnQuery fnReceiptReturnQuery(const QStringList& inputs);
void registerReceiptReturnProcedures(db::Registry& registry);

// The view of the styles' contacts (COM_CODE, PO_NO, CHARGE_MAN), every style that names one.
std::vector<db::SchemaObject> fnReceiptReturnSchema();

} // namespace queries
