#pragma once
// KNTQ0950_DAY_MOVES (the day "YYYY/MM/DD" or a month, the kind, then the sixteen statement conditions,
// statement_conditions.h): every line of the day's month from its first up to the day, of the yarn
// received (kind "1": the receipt lines and, minus, the returns to the supplier, as the yarn moves
// of a period read them, yarn/period_moves.h), of the fabric shipped (kind "2": the shipment
// lines of the period, a return minus, fabric/ship_period_lines.h) or of the yarn issued to
// knitting (kind "3": the issue lines and, minus, the yarn back from the floor, as the yarn moves
// read them). Per line: KIND ("1" receipt, "5" return to the supplier, "2" shipment, "0" issue,
// "3" back from the floor), MOVE_DATE, RETURNED (1 a return or yarn back), the customer
// (COM_CODE, COM_NAME), its units on the style (DEPT_CODE/DEPT_NAME, PART_CODE/PART_NAME,
// UNIT_TEAM/UNIT_TEAM_NAME), the sales team (SALE_TEAM, SALE_TEAM_NAME), buyer (BUY_CODE,
// BUY_NAME) and buyer division (DIV_CODE, DIVISION) by the style chain, PO_NO, STYLE_NO, the yarn
// (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK; empty for fabric), the document DOC_NO (receipt
// or return paper, the issue paper, the floor-return paper; the invoice's number), LOT_NO, QTY (boxes or rolls) and KG, both signed, ON_DAY
// (1 a line of the day) and the day's DAY_QTY and DAY_KG (the line's on the day, else 0). Ordered by
// customer, style, yarn, date, document and lot. A month "YYYY/MM" is the whole month, its last day
// the day. A day that is no date nor month, or another kind, is refused.
//
// The statements' reports take two values more, after the sixteen: the shape of their rows, summed
// ("C" a line per customer; "D" per group and style, the grouping "4" by sales team and customer,
// else by headquarters and division (a style on none of its customer's units in the customer's own
// group, statement_conditions.h, first), "2" the styles by buyer; "S" per customer, style and yarn;
// "L" per customer, style, yarn, document and lot; these two with the grouping "T" under their
// style's sales team, the group the sales team) and the grouping. Every shape gives GRP_CODE,
// GRP_NAME, SUB_CODE, SUB_NAME (its group and subgroup), COM_CODE, COM_NAME, BUY_NAME, PO_NO,
// STYLE_NO, YARN_CODE, YARN_NAME, MOVE_DATE, DOC_NO, LOT_NO (those it does not keep empty) and the
// sums QTY, KG, DAY_QTY, DAY_KG.
namespace db {
class Registry;
}

namespace reports {

void sbRegisterStatementDayMoves(db::Registry& registry);

} // namespace reports
