#pragma once
// A ship line's balance of a day, the shipment side of every order balance that shows one per ship
// line (the daily style requirement log first, the customer log and the report panels after it):
//  - a ship line is one order round's allocations (MK_WS_STYLE_SUB) of one combination, knitter
//    (SUBCON_COM, the mill "0001" for none) and ship-to (OUT_COM, '' for none); their ALLOC_KG
//    summed is its order quantity;
//  - its lots are the lot lines (MK_CHULHA_LOT) of the round, combination, knitter (SUB_COM) and
//    ship-to (CHULHA_COM) dated up to the day, one row per LOT_NO, or one row with an empty lot
//    when there is none; each line signed as the shipment rule signs it (fnShippedToDate), so a
//    return lowers what was shipped;
//  - shipped on the day and up to it are summed per lot; the balance is the order quantity less
//    the ship line's shipped to date, repeated on each of its lot rows.
#include <QString>
#include <QStringList>

namespace fabric {

// The ship lines: PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, SUB_COM, OUT_COM, ORDER_KG, CUT_CNT (the
// allocations' cuts summed), one row per ship line. The allocations are read as "MK_WS_STYLE_SUB A" followed by `joins` (the caller's,
// to narrow them) and narrowed by `narrow` (" AND ..."); the values are those of the two.
QString fnShipLinesSql(const QString& joins = {}, const QString& narrow = {});

// One row per ship line and lot of the ship lines in `lines` (a table, or a derived table in
// parentheses, of the columns above): PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, SUB_COM, OUT_COM,
// ORDER_KG, LOT_NO, DAY_KG, TO_DATE_KG, DAY_ROLLS, TO_DATE_ROLLS (signed as the kilograms),
// BALANCE. Values, in order: the day twice (kilograms and rolls shipped on), the values of
// `lines`, the day (shipped up to). A caller with many ship lines puts them into a keyed
// work table first: the lot lines are then read by their index whatever the planner estimates.
QString fnShipLineLotsSql(const QString& lines);
// The same rows over a work table of ship lines numbered one by one in the whole-number column
// `number`, with the columns `carried` (of that table) after BALANCE: the lots grouped and the
// balance summed by the number, not by the seven key columns (on a server whose text compares
// through the case-blind collation, half the time of the grouping). Values: the day twice, the
// day.
QString fnShipLineLotsByNumberSql(const QString& lines, const QString& number, const QStringList& carried);

// The knitter of an allocation or lot line's column as a ship line names it.
QString fnShipLineKnitter(const QString& column);

} // namespace fabric
