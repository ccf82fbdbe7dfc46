#pragma once
// KNTQ0950_YARN_CONV: the conversions of boxes from one style to another, for the style conversion
// statements of the receipts-and-disbursements panel. The first value is the form:
//  "C" per customer, "P" one customer's pairs of styles and yarns, "D" per headquarters and
//  division (or, with an empty grouping, per sales team and customer) a line per customer and
//  style: the boxes
//  and kilograms converted out of and into the line's styles, the month to the day and the year
//  to it, over the customers' requested conversions (MK_SYARN_CONV without the receipt side of a
//  post-shipment correction: C_PAPER_NO empty); thirteen values follow: 1 the day, 2 customer,
//  3 PO, 4 (not read), 5 progress, 6 "1" the headquarters' lines by customer and style, "" by buyer
//  first, 7 grouping ("" per sales team), 8 sales team, 9 buyer, 10 buyer division, 11 the level
//  (not read), 12 division, 13 team.
//  "L" the mill's internal conversions (MK_SCONVERSION_LOG) of the month to the day, a line per
//  day, both sides' customer and style, yarn and lot; six values follow: 1 the day, 2 customer,
//  3 (not read), 4 progress, 5 (not read), 6 "1" every customer, else the one of 2 on either side.
// The style conditions read each side's own style through the statements' conditions
// (statement_conditions.h). Columns: GRP1_CODE, GRP1_NAME, GRP2_CODE, GRP2_NAME, COM_CODE,
// COM_NAME, BUY_NAME, CHANGE_DATE, STYLE_NO, YARN_NAME, C_COM_NAME, C_STYLE_NO, C_YARN_NAME,
// LOT_NO, OUT_BOX_M, OUT_KG_M, IN_BOX_M, IN_KG_M, OUT_BOX_Y, OUT_KG_Y, IN_BOX_Y, IN_KG_Y (a pair's
// or a log line's own boxes and kilograms in OUT_*).
namespace db {
class Registry;
}

namespace reports {

void sbRegisterStyleConversions(db::Registry& registry);

} // namespace reports
