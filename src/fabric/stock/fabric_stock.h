#pragma once
// The fabric stock of a date: per customer, style, worksheet, combination and lot, what came in
// (the mill's rolls, production/rolls/line_production.h, and the fabric subcontract knitters
// delivered, receipts/received_production.h), what came back (the lot lines of the return book
// "R1"), what left on a processing slip (MK_FAB_SALE_DET) and what was shipped (the other lot
// lines), up to the date and on it. Sample fabric stays out on every side, as the production rules
// leave it; a sample-use slip (MK_FAB_CONV) is a record only and moves no stock. Every report that
// shows the fabric in stock on a day reads it here.
#include <QString>
#include <vector>

#include "db/server_settings.h"
#include "db/value.h"
#include "production/rolls/line_production.h"

namespace fabric {

// A derived table of COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO and the kilograms BEFORE_KG (the
// stock at the end of the day before), IN_KG (produced and received on the day), RETURN_KG,
// PROCESSED_KG, SHIPPED_KG (on the day) and STOCK_KG (at the end of the day), so that
// STOCK_KG = BEFORE_KG + IN_KG + RETURN_KG - PROCESSED_KG - SHIPPED_KG. One row per key with any
// move up to the day; its values are `fnFabricStockParams`. Per combination (`rows`): the same
// without LOT_NO, one row per combination, each figure the sum of its lots' (for a caller that
// sums the lots away, which then reads the year's mill lines grouped once).
QString fnFabricStockSql(production::ProductionRows rows = production::ProductionRows::PerLot);
std::vector<db::Value> fnFabricStockParams(const QString& day);

// The same stock as the rooms hold it, one row per COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO,
// IPT_CODE (the inspection room) and SUB_COM (the knitter, the mill "0001"), in rolls and kg at
// the end of the day: FLOOR_ROLLS/FLOOR_KG the mill's rolls not inspected by then (room ""),
// CHECK_ROLLS/CHECK_KG the mill's rolls inspected by then (flagged inspected and not only after
// the day) in the room the roll names, RECEIVED_ROLLS/RECEIVED_KG the knitters' deliveries, each
// of the last two less what was shipped, plus what came back, less what was processed from that
// room (a lot line carrying any of the mill's rolls against the mill's, any other against the
// knitter it names; a slip against the knitter it names when that knitter delivered the lot,
// else against the mill's); STOCK_ROLLS/STOCK_KG their sum. A merged roll is no roll of its own:
// its kilograms lie in the roll it went into, inspected or not with it. Its kilogram total of a
// day is that of fnFabricStockSql; its values are `fnFabricRoomStockParams`. `server`: the text
// for a PostgreSQL connection (the same rows, the rolls grouped by their texts' bytes first).
QString fnFabricRoomStockSql(bool server = false);
std::vector<db::Value> fnFabricRoomStockParams(const QString& day);

// The server's settings for a read over the room stock, held while the read runs (none on
// SQLite): the stock of a date is costed above the compiling threshold, and its compiling
// (0.3-0.4 s at the volume year) is never won back by a read of this size, so jit is off; its
// groupings of the year's rolls hold more than the server's default memory for a sort or hash
// (4 MB), which then spill to disk, so 64 MB. The pass over the year's rolls is estimated at a
// third of the rows it reads, too few for the server to start its workers at their default
// costs; read by them it takes half the time, so their start and their rows are costed nothing.
class RoomStockReadSettings : public db::ServerSettings {
public:
    explicit RoomStockReadSettings(db::Connection& connection);
};

} // namespace fabric
