#pragma once
// The fabric moves of a period beside the stock of a date (fabric_stock.h): per customer, style,
// worksheet, combination and lot, in rolls and kilograms, what lay in stock at the end of the day
// before the period (CARRIED), what the mill knitted (MADE: its rolls, a merged roll's kilograms
// with the roll it went into, no roll of its own), what subcontract knitters delivered
// (RECEIVED), what was shipped (SHIPPED: the lot lines, a return of book "R1" minus whatever sign
// it was stored with), what left on processing slips (PROCESSED) and what sample-use slips took
// for samples (SAMPLE), and the stock at the end of the last day (STOCK). Sample work stays out
// everywhere, as the stock leaves it.
//
// STOCK is the stock rule's own (fnFabricRoomStockSql of the last day, summed over rooms and
// knitters) and the moves are read from the same sources over the period, so CARRIED, that stock
// less the period's moves, is the rule's stock of the day before: CARRIED + MADE + RECEIVED -
// SHIPPED - PROCESSED = STOCK, rolls and kilograms. A sample-use slip
// is a record only and moves no stock: SAMPLE shows what the slips of the period took, inside the
// stock, and enters no sum. Every statement of the fabric that came in, went out and is left over
// days reads it here.
#include <QString>
#include <vector>

#include "db/value.h"

namespace fabric {

// A derived table of COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO and, each in _ROLLS and _KG
// (kilograms to the hundredth), CARRIED, MADE, RECEIVED, SHIPPED, PROCESSED, SAMPLE and STOCK; one
// row per key with any move up to the last day (a row of nothing but zeros is the caller's to drop). Its values are
// `fnFabricMovesParams` of the first and last day ("YYYY/MM/DD", from <= to).
QString fnFabricMovesSql();
std::vector<db::Value> fnFabricMovesParams(const QString& from, const QString& to);

// The moves alone, day by day: the same table with MOVE_DATE after LOT_NO, one row per key and
// day with a move in the period, CARRIED and STOCK 0; summed over the days, each side is that of
// fnFabricMovesSql. Its values are `fnFabricDayMovesParams`.
QString fnFabricDayMovesSql();
std::vector<db::Value> fnFabricDayMovesParams(const QString& from, const QString& to);

// Each style's latest fabric move on or before a day (knitted, received, shipped or processed; a
// sample-use slip moves nothing), the last day its fabric moved: COM_CODE, PO_NO, LAST_DATE. Its
// values are `fnFabricLastMoveParams` of the day.
QString fnFabricLastMoveSql();
std::vector<db::Value> fnFabricLastMoveParams(const QString& day);

} // namespace fabric
