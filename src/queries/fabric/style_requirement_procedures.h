#pragma once
// The procedures of the daily style requirement log, C++ on both backends, every value bound:
// KNTQ0107_4 (kilograms) and KNTQ0107_4_AMT (dollars) take the same fifteen values (day, customer,
// fabric group, progress, PO, buyer, division, needle count, sales team, structure,
// sub-structure, yarn kind, combination, contact, ship-to; an empty one, progress 0 or -1 and a
// needle count of 0 leave theirs open) and give one row per ship line and lot of the rounds
// received up to the day (fabric/ship_lines.h), 21 fields:
//   0 COM_CODE, 1 customer, 2 buyer, 3 style, 4 fabric, 5 STEP, 6 DELI_DATE, 7 NAME_NO,
//   8 combination, 9 order quantity, 10 lot, 11 shipped on the day, 12 shipped up to the day,
//   13 balance, 14 ship-to, 15 SOYO_MEMO, 16 SUB_COM, 17 OUT_COM, 18 CHIM_CNT, 19 PO_NO, 20 WS_SERL;
// the order quantity and the balance repeated on each lot row of a ship line. Listed: a round
// whose balance is not 0 or that shipped on the day, of a combination whose status at the day
// (FN_STATUS_CHK1) is not "Y" (done) or "C" (cancelled) unless it shipped that day. Progress 1
// and 2 are the style's progress at the day (orders/day_figures.h), 3 a combination held ("H")
// at the day. The sales team goes by the style chain, buyer, division and contact are the
// style's. Ordered by customer, buyer, style, fabric, round, combination, knitter, ship-to, lot.
// The amounts are the kilograms times the round's UNIT_PRICE, each rounded once to the cent.
// Numbers are never empty.
#include <QStringList>

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace queries {

// The sales team of the style chain as one more column (TEAM_NAME, after the last), and the rows
// ordered by it before the customer.
enum class StyleLogTeam { None, Column, First };
RequirementLogQuery fnStyleRequirementQuery(const QStringList& inputs, bool amounts, StyleLogTeam team = StyleLogTeam::None);
// The ship lines of the same rows, each once: COM_CODE, PO_NO, WS_SERL, STEP, NAME_NO, SUB_COM,
// OUT_COM, the balance, and the worksheet's fabric group's RPT_GROUP (0 for none) and TG_CODE1.
RequirementLogQuery fnStyleLogShipLines(const QStringList& inputs);

// The same allocations once per ship line, its lots summed: `columns` selected over W (the ship
// line: its key, ORDER_KG, CUT_CNT, DAY_KG, TO_DATE_KG, DAY_ROLLS, TO_DATE_ROLLS, BALANCE), R (the
// round), J (the style), WS (the worksheet), PT (the combination), C (the customer) and OC (the
// ship-to), ordered by `order`. Listed: a ship line whose combination's status at the day is
// neither "Y" nor "C", or that shipped on the day; progress 3 keeps the combinations held at the
// day. The round's balance is no condition here: a line all shipped stays until it is closed.
RequirementLogQuery fnStyleLogLineQuery(const QStringList& inputs, const QString& columns, const QString& order);

void registerStyleRequirementProcedures(db::Registry& registry);

} // namespace queries
