#pragma once
// The sources of the summary panel's daily yarn reports, server procedures in C++ (both backends,
// every value bound):
//
//   EXEC KNTQ08_YARN_DAY kind, from, to, <the twelve summary conditions>, warehouse, place
//     The yarn moves of the period (yarn/period_moves.h) of one kind: "R" the receipts (in-log
//     kind "1"), "I" the issues to the machines (out-log kind "0"); a row per style, worksheet,
//     yarn, lot and day (and supplier, warehouse and machine): KIND, MOVE_DATE, the scope columns
//     (reports/summary/summary_sources.h), WS_SERL, YARN_CODE, YARN_NAME, LOT_NO, IPGO_COM,
//     IPGO_NAME, CG_CODE, PLACE, PLACE_NAME (the machine and its department), BOX_CNT, YARN_KG.
//     Scope "2" (subcontract) holds none of these moves: the box logs are the mill's own.
//
//   EXEC KNTQ08C4_YARN_DAY kind, <the eighteen positions of btnKNTQ08C4_4 / btnKNTQ08C4_5>
//     Those rows of the base date shaped into the report's lines: the level (15: 1 customers,
//     2 the customer's headquarters, 3 divisions, 4 teams, 5 and 6 styles), the line's group (the
//     customer; at 6 by 9: "1" the customer, "2" the sales team, "3" the item class), with 10 ""
//     the sales team above, with 8 "" a line per yarn and lot (the supplier or the machine's
//     department beside it) under each unit. Columns SALE_GROUP, GROUP_CODE, GROUP_NAME,
//     LINE_CODE, LINE_NAME, YARN_CODE, YARN_NAME, LOT_NO, OTHER_NAME, BOX_CNT, YARN_KG.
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

void sbRegisterYarnDayReport(db::Registry& registry);

} // namespace reports
