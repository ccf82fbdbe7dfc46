#pragma once
// The procedures of the daily production requirement log, C++ on both backends, every value
// bound: KNTQ0107_6 (kilograms) and KNTQ0107_6_AMT (dollars), fourteen values, 33 fields and the
// step of the round whose memo a row shows (MEMO_STEP, last).
//
// For the day D: one row per lot of each knitter's allocation of each combination open on D (a
// round ordered on or before D whose combination's status on D is neither "Y" nor "C"); a
// combination its knitter has not knitted yet gives one row with an empty lot. Fields: customer
// code and short name, buyer, style, fabric (the worksheet's name), the due date of the latest
// open round, combination number and name, the order (the knitter's allocations over the open
// rounds), lot, production on D, production and defects up to D (the mill "0001" by its rolls,
// production/rolls/line_production.h; a subcontract knitter by what it delivered,
// fabric/receipts/received_production.h), the remaining (order less the production to D over the
// combination's lots, not below 0), the combination's loop-length standard, loop lengths and
// tensions, the worksheet's needle count and weight (with its washing class), the memo of the
// latest open round, the knitter, PO_NO and WS_SERL. Ordered by customer code, buyer, PO,
// worksheet, combination, knitter, lot, so that the screen's groups are runs of rows.
//
// Conditions ('' = all; needle count and inch 0 = any): customer, PO, fabric group, structure,
// sub-structure exact; yarn kind contained in the worksheet's YARN_GUBUN, combination contained in
// its name; team, buyer and division by the style chain; progress "진행" / "미진행" by the style's
// progress rule at D (orders/day_figures.h), "보류" the combinations on hold ("H") on D, anything
// else all.
// _AMT: the five quantities times the latest open round's UNIT_PRICE, formed exactly and rounded
// once to the cent (the money rule); no price counts 0.
#include <QStringList>

#include "db/result_set.h"
#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace db {
class Registry;
}

namespace queries {

// The values in the order the screen sends them: day, customer, fabric group, progress, PO, buyer,
// division, needle count, sales team, structure, sub-structure, yarn kind, combination, inch; a
// print adds a 15th, its grouping ("" per sales team: the rows ordered by the style's team first),
// and gets two more fields before MEMO_STEP, TEAM_GROUP (the team when grouped, else '') and
// TEAM_NAME. The statement gives the 33 fields (the remaining still 0), the washing class, the
// unit price, a print's two, and MEMO_STEP.
RequirementLogQuery fnProductionLogQuery(const QStringList& inputs);

// The 33 fields of the statement's rows (a print's two, MEMO_STEP after them): the remaining per
// combination, the weight with its washing class, and with `amounts` every quantity in dollars.
db::ResultSet fnProductionLogRows(const db::ResultSet& rows, bool amounts);

void registerProductionLogProcedures(db::Registry& registry);

} // namespace queries
