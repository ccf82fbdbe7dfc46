#pragma once
// KNTI0206_STATEMENT: the residual yarn written off (kind "1") or the kilograms offset between
// styles (kind "2") in a month, for the residual-yarn and offset statements of the
// receipts-and-disbursements panel. Fourteen values, as the statements pass them:
//  0 kind, 1 the month ("YYYY/MM", a day's date cut to it), 2 customer, 3 PO, 4 listing ("1" by
//  customer), 5 the group ("1" the customer, "2" the style's sales team, "3" the customer's own
//  teams), 6 sales team, 7 buyer, 8 buyer division, 9 headquarters, 10 division, 11 customer team
//  (each "" or "999" all), 12 the grouping list (not read), 13 "Y" for the month-end stock beside
//  each write-off.
// Columns: GRP_CODE, GRP_NAME, COM_CODE, COM_NAME, STD_DATE (the write-off's or the offset's day),
// PO_NO, STYLE_NO, WS_SERL, YARN_CODE, YARN_NAME, C_PO_NO, C_STYLE_NO, C_WS_SERL, C_YARN_NAME (the
// receipt side of an offset), STOCK_KG (the month-end stock before the month's write-offs, by the
// residual screen's rule), KG, NOTE; ordered by group, customer, style, yarn (an offset by its day
// after the customer).
namespace db {
class Registry;
}

namespace reports {

void sbRegisterResidualStatement(db::Registry& registry);

} // namespace reports
