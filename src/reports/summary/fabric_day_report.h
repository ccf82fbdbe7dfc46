#pragma once
// The sources of the summary panel's daily fabric reports, server procedures in C++ (both
// backends, every value bound):
//
//   EXEC KNTQ08_FABRIC_DAY kind, from, to, <the twelve summary conditions>, section, inspection
//        room, production department, shift, ship-to
//     Kind "P" the fabric the mill knitted in the period (the production figures of
//     production/rolls/production_facts.h, the rolls' day; the knitter "0001"), "S" the shipment
//     lines of the period (fabric/ship_period_lines.h, a return minus). A row per day, order line
//     (worksheet and round) and machine or invoice side (knitter, inspection room, ship-to): KIND,
//     MOVE_DATE, the scope columns (reports/summary/summary_sources.h), WS_SERL, STEP, MACH_CODE,
//     SUB_COM, IPT_CODE, CHULHA_COM, FT_CODE, PROD_DEPT, DAY_GUBUN, MACH_NAME, FT_NAME,
//     PROD_DEPT_NAME, IPT_NAME, CHULHA_NAME, ROLL_CNT, FAB_KG, BAD_KG, USD_AMT, VND_AMT, BAD_SP,
//     BAD_CJ, BAD_ODP, BAD_HN, BAD_MS (0 but for "D"). The amounts are the
//     settlement area's amounts rule (settlement::fnOrderAmount) formed once per row at the
//     round's prices (the knitted: the worksheet's first round), the dollar rate the customer's
//     basis on or before the period's end; a row without a price has 0 for both. The scope reads
//     the knitter ("1" the mill's own, "2" a subcontract knitter's), the work kind the sample mark
//     (a shipment line is of a round: main work). The section, department and shift narrow the
//     knitted and inspected rows, the room the inspected and shipped ones, the ship-to the shipped.
//
//   EXEC KNTQ08C4_FABRIC_DAY kind, <the nineteen positions of btnKNTQ08C4_6 / btnKNTQ08C4_7>
//     Those rows of the base date shaped into the report's lines: the level (16: 1 customers,
//     2 the customer's headquarters, 3 divisions, 4 teams, 5 and 6 styles), the group (the
//     customer; at 6 by 9: "2" the sales team, "3" the item class), with 10 "" the sales team
//     above, with 8 "" a line per order line (style, worksheet, round) under each unit; 15 "1"
//     quantities (rolls, kilograms, defect kilograms), "2" amounts (kilograms, dollars, dong).
//     Columns SALE_GROUP, GROUP_CODE, GROUP_NAME, LINE_CODE, LINE_NAME, ORDER_LINE, FIG_1, FIG_2,
//     FIG_3; each line's figures the exact sums of its rows.
//
//   Kind "D" the inspections dated in the period (MK_CHECK.CHECK_DATE), each with its roll's order
//     line, machine, section (FT_CODE) and production department (PROD_DEPT), the line's shift
//     DAY_GUBUN and the inspection room: the inspections as ROLL_CNT, the rolls' weights FAB_KG,
//     BAD_KG the inspections' BAD_TOT and the kinds BAD_SP (spandex), BAD_CJ (침절), BAD_ODP
//     (사절), BAD_HN (하네/빵구), BAD_MS (정비); kind "R" the returns alone (the lines of book
//     "R1"), their rolls and kilograms positive. An inspected row names its machine, section and
//     department (MACH_NAME, FT_NAME, PROD_DEPT_NAME; a knitted row its machine), every row its
//     room and ship-to (IPT_NAME, CHULHA_NAME).
//
//   EXEC KNTQ08C5_ALL_DAY <the nineteen positions of BTNKNTQ08C5>
//     Kinds "D" and "R" in lines: 8 the grouping ("1" the level's unit under the customer, "2" the
//     machine under its section and production department (the defects alone), "3" the style under
//     its ship-to (the returns alone), "" the style under its sales team), 9 "" the sales team above,
//     6 the section, 7 the room, 13 the production department, 14 the shift, 15 the level, 16-18 the
//     units, 19 "1" from the month's first day. Columns SALE_GROUP, GROUP_CODE, GROUP_NAME,
//     LINE_CODE, LINE_NAME, ROLL_CNT, FAB_KG, BAD_KG, BAD_RATE (defects over the inspected
//     kilograms × 100), RET_ROLLS, RET_KG.
//
//   EXEC KNTQ08A2_ALL_DAY <the eighteen positions of BTNKNTQ08A2>
//     Kinds "S" and "R" in lines: 8 the grouping ("1" the level's unit, "2" the style under its
//     inspection room, "3" under its ship-to, "" under its sales team), 9 "" the sales team above,
//     6 the room, 7 the ship-to, 13 "1" the dollars beside the weights (else empty), 14 the level,
//     15-17 the units, 18 "1" from the month's first day. Columns as above, then OUT_ROLLS, OUT_KG
//     (shipped: the net with the returns put back), RET_ROLLS, RET_KG, NET_ROLLS, NET_KG, OUT_USD,
//     RET_USD, NET_USD.
//
//   EXEC KNTQ0304_CHUL_DAY date, customer, item class, scope, work kind
//     The shipment rows of the date (kind "S", a return minus) summed per item class and style:
//     TG_CODE, TG_NAME, PO_NO, STYLE_NO, ROLL_CNT, FAB_KG, USD_AMT, ordered by item class and style.
#include <QStringList>

#include "db/result_set.h"

namespace db {
class Connection;
class Registry;
}

namespace reports {

// The rows for the 20 values; throws db::DbError for a kind it lacks.
db::ResultSet fnFabricDayRows(db::Connection& c, const QStringList& values);
// The report lines for the kind and the 19 positions.
db::ResultSet fnFabricDayLines(db::Connection& c, const QString& kind, const QStringList& positions);

// The invoice panel's fabric defects and returns for the 19 positions of BTNKNTQ08C5, and its
// shipments and returns for the 18 of BTNKNTQ08A2.
db::ResultSet fnFabricDefectLines(db::Connection& c, const QStringList& positions);
db::ResultSet fnFabricShipmentLines(db::Connection& c, const QStringList& positions);

// The shipment lines of one day per item class and style for the 5 positions above.
db::ResultSet fnShipmentDayByItemClass(db::Connection& c, const QStringList& positions);

void sbRegisterFabricDayReport(db::Registry& registry);

} // namespace reports
