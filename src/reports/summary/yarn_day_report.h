#pragma once
// The sources of the summary panel's daily yarn reports, server procedures in C++ (both backends,
// every value bound):
//
//   EXEC KNTQ08_YARN_DAY kind, from, to, <the twelve summary conditions>, warehouse, place
//     The yarn moves of the period (yarn/period_moves.h) of one kind: "R" the receipts (in-log
//     kind "1"), "B" the returns to the supplier (in-log kind "5", boxes and kilograms negative as
//     the in-log keeps them, IPGO_COM the return's supplier), "I" the issues to the machines
//     (out-log kind "0"), "F" the yarn back from the floor (in-log kind "3", the machine of the
//     issue it came back from), "S" the boxes back from the subcontractors (out-log kind "5",
//     IPGO_COM the shipment's subcontractor); a row per style, worksheet, yarn, lot and day (and
//     supplier, warehouse and machine): KIND, MOVE_DATE, the scope columns
//     (reports/summary/summary_sources.h), WS_SERL, YARN_CODE, YARN_NAME, LOT_NO, IPGO_COM,
//     IPGO_NAME, CG_CODE, PLACE, PLACE_NAME (the machine and its department), FT_CODE, FT_NAME
//     (that department), BOX_CNT, YARN_KG.
//     Scope "2" (subcontract) holds none of these moves: the box logs are the mill's own.
//
//   EXEC KNTQ08C4_YARN_DAY kind, <the eighteen positions of btnKNTQ08C4_4 / btnKNTQ08C4_5>
//     Those rows of the base date shaped into the report's lines: the level (15: 1 customers,
//     2 the customer's headquarters, 3 divisions, 4 teams, 5 and 6 styles), the line's group (the
//     customer; at 6 by 9: "1" the customer, "2" the sales team, "3" the item class), with 10 ""
//     the sales team above, with 8 "" a line per yarn and lot (the supplier or the machine's
//     department beside it) under each unit. Columns SALE_GROUP, GROUP_CODE, GROUP_NAME,
//     LINE_CODE, LINE_NAME, YARN_CODE, YARN_NAME, LOT_NO, OTHER_NAME, BOX_CNT, YARN_KG.
//   EXEC KNTQ08A11_ALL_DAY <the seventeen positions of BTNKNTQ0201>
//     The yarn received ("R") and returned ("B") from 1 (or the month's first day when 16 is "1")
//     to 17 (1 when empty), 6 one warehouse: 12 the level 1-5 as above (a line per customer,
//     headquarters, division, team or style), 6 by 7: "2" the warehouse, "" the sales team, a line
//     per customer, style, yarn and lot; 8 "" the sales team above.
//
//   EXEC KNTQ08A77_ALL_DAY <the seventeen positions of BTNKNTQ08A77>
//     The yarn back from the floor ("F") and from the subcontractors ("S") from 1 (the month's
//     first day when 17 is "1"), 6 one section (a floor return of its machines; a re-receipt has
//     none), 7 one warehouse: 13 the level 1-5, 6 by 8: "1" the warehouse, "2" where it had been
//     issued (the machine's department, or the subcontractor), "3" the sales team, broken down by
//     9: "1" the customer, "2" the sales team, "3" the sales team above the customer, "" none.
//
//     Columns of both: SALE_GROUP, GROUP_CODE, GROUP_NAME, LINE_CODE, LINE_NAME, STYLE_NO,
//     YARN_NAME, LOT_NO ("" above the styles' detail), BOX1, KG1 (the first kind), BOX2, KG2 (the
//     second), BOXN, KGN (their sum: a return is negative, so the net).
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
}

namespace reports {

// The rows' statement for the 17 values (unordered, to be read as a derived table), its values
// into `params`; empty for a kind it lacks.
QString fnYarnDaySql(const QStringList& values, std::vector<db::Value>* params);
// The report lines' statement for the kind and the 18 positions.
QString fnYarnDayReportSql(const QString& kind, const QStringList& positions, std::vector<db::Value>* params);

// The invoice panel's lines of two kinds side by side, for the family "A11" or "A77" and its 17
// positions.
QString fnYarnPairSql(const QString& family, const QStringList& positions, std::vector<db::Value>* params);

void sbRegisterYarnDayReport(db::Registry& registry);

} // namespace reports
