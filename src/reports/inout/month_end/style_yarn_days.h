#pragma once
// KNTR0705_STYLE_YARN_DAYS (from, to, customer, PO): one style over its period, per yarn the
// settlement's balance at the end of the day before the period (CARRIED_KG) and at its end
// (STOCK_KG, the yarn ledger's, yarn_ledger.h), and under it the days with a move: the yarn
// received less returned to the supplier (IN_QTY boxes, IN_KG) and issued to knitting less brought
// back from the floor (OUT_QTY, OUT_KG), as the yarn moves of a period read them
// (yarn/period_moves.h). A yarn without a move in the period has no line.
// Columns COM_CODE, COM_NAME, PO_NO, STYLE_NO, YARN_CODE, YARN_NAME, CARRIED_KG, STOCK_KG,
// MOVE_DATE, IN_QTY, IN_KG, OUT_QTY, OUT_KG; ordered by customer, style, yarn and day. The period
// as the statements read it (statement_conditions.h); an empty customer or PO is every one.
namespace db {
class Registry;
}

namespace reports {

void sbRegisterStyleYarnDays(db::Registry& registry);

} // namespace reports
