#pragma once
// The sources of the fabric panel's two stock reports, over the fabric area's stock of a date as
// the rooms hold it (fabric/stock/fabric_stock.h), each row with its style chain (customer, the
// worksheet's fabric group, the sales team by orders/style_chain.h, buyer and division, the
// customer's headquarters, division and team). Every condition is bound, an empty one open.
//
// KNTQ0940_FABRIC_STOCK (the daily fabric stock: the eighteen report values, then "CHK" or "DIFF",
// then the counted families' kind of sheet): 1 the date, 2 the scope ("1" the mill's knitting,
// "2" the knitters', else all), 3 the work kind by the style ("1" not "샘플", "2" "샘플"), 4 the
// customer, 5 the PO, 7 the progress ("1" a round of the combination open on the date, "2" none
// open), 9 the room, 10 the knitter, 11 the receipt place (styles whose yarn came from it), 12 the
// lot, 13 the fabric group, 16 the sales team, 17 the buyer, 18 the division; 6, 8, 14 and 15 shape
// the report. One row per customer, style, worksheet, combination, lot, room and knitter with any
// stock: the floor rolls and kg, those in the rooms, the total. "DIFF" lists the rows of a room
// (a count is of the rooms) with the count of the date (MK_REAL_FAB, its ten keys summed to these
// seven: C_ROLLS, C_KG) and its difference from the mill's inspected rolls the room holds
// (CHECK_ROLLS, CHECK_KG; a knitter's deliveries carry no room): D_ROLLS, D_KG; its sheet
// "1" leaves the count columns empty to fill, "3" keeps only the rows whose count differs, "2"
// lists the count beside the book.
//
// KNTQ0940_ROOM_STOCK (the daily inspection-room stock: the nineteen report values, each its last
// value): 1 the date, 2 the scope, 3 the work kind, 4 the customer, 5 the PO, 7 the progress ("3"
// all), 8 "" the combination lines, else per style (16 the level "1": a line per group), 9 the grouping ("1" customer, "2" sales team,
// "3" fabric group: GRP_CODE/GRP_NAME), 11 the sales team, 12 the buyer, 13 the division, 14 the
// fabric group, 15 "2" the amount in dong (the production reports' amount rule,
// reports/production/production_amounts.h), else the quantity; 17 to 19 the customer's
// headquarters, division and team. What lies in the rooms on the date (inspected, and the
// knitters' deliveries): ROLLS, KG and AMT.
namespace db {
class Registry;
}

namespace reports {

void sbRegisterFabricStockReports(db::Registry& registry);

} // namespace reports
