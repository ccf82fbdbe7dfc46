#pragma once
// The sources of the production panel's yarn stock reports, server procedures in C++ (both
// backends), every value bound:
//
//   EXEC KNTQ0930_YARN_STOCK  the 21 values of the daily yarn stock button, then "CHK" or "DIFF"
//
// the yarn of the date per place (PLACE_GUBUN "1" the warehouse with its receipt place, "2" a
// section's floor, "3" a subcontractor) and customer, style, yarn (grade, group, count, colour) and lot with boxes and
// kilograms: the warehouse's book stock of the day (yarn/stock/stock_day.h) and the floor yarn of
// the date (production/floor_stock/floor_yarn.h). Values: 1 the date, 2 scope ("1" the warehouse
// and floors, "2" the subcontractors, "3" all), 3 work kind (by the style "샘플"), 4 customer, 5 PO,
// 6 progress ("1" styles not closed, "2" closed), 9 section (floors), 11 receipt place
// (warehouse), 12 lot, 13 yarn grade, 14 yarn group, 15 count, 16 colour, 19 sales team, 20
// buyer, 21 division. "DIFF" adds the counts of the date itself (MK_REAL_YARN for the warehouse,
// MK_REAL_FAC for the floors; NULL without one) and the difference count − book; with "DIFF" the
// 23rd value is the kind of sheet: "1" the count sheet (counts left empty), "3" only the keys whose
// count differs, else all. Rows come per customer, per place (8 "2") or per sales team (8 ""), the
// yarn kind inside the customer with 17 "1"; WH_BOX, WH_KG, FLOOR_KG, SUB_KG put each row's stock
// in its place's column.
//
//   EXEC KNTQ0930_FLOOR_YARN  the 18 values of the shop-floor yarn stock button (each its last)
//
// the floor rule at the date per section, customer, style, worksheet, yarn and lot, with the
// level unit's columns (customer, headquarters, division, team of the style) and the grouping
// (9: "1" customer, "2" sales team, "3" item group) as GROUP_KEY. Values: 1 the date, 2 scope ("",
// "1" the floors, "2" the subcontractors' yarn), 3 work kind, 4 customer, 5 PO, 7 progress ("3"
// all), 11 sales team, 12 buyer, 13 division, 14 item group, 15 the level (1 a line per customer,
// 2 to 5 a line per style with its units, else the detail; with 8 "" ("세부") levels 1 to 5 give
// the detail lines in the unit's order instead, LINE_NO 1 against a unit line's 0), 16-18 the
// customer's units.
//
// Both hold the subcontractors' yarn as place kind "3" (the settlement's subcontract yarn rule at
// the date, settlement/runs/subcon_run.h): the knitter as the place, no lot or worksheet, no count.
namespace db {
class Registry;
}

namespace reports {

void sbRegisterFloorYarnReports(db::Registry& registry);

} // namespace reports
