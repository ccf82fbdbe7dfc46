#pragma once
// Knitting production as an area (app/area.h): the machine-order lines and their work times
// (orders/), the rolls knitted on them and their import (rolls/), the work schedule and the
// scratch list of a save (schedule/), the factory calendar and its screen KNTI0304 (calendar/),
// the knitting load plan and its saved snapshots (status/),
// and the area-wide checks, references and demo at this folder's root.
#include "app/area.h"

const app::Area& fnProductionArea();

namespace db {
class DbSession;
}

namespace production {

std::vector<db::SchemaObject> fnOrderSchema();    // orders/schema.cpp
std::vector<db::SchemaObject> fnRollSchema();     // rolls/schema.cpp
std::vector<db::SchemaObject> fnWorkRankSchema(); // rolls/work_rank_schema.cpp
// The rewrite of stored rows that came with the slashed dates (rolls/schema.cpp).
std::vector<db::SchemaRewrite> fnProductionRewrites();
// The styles with production rows that are not marked made from their first production day
// (company, PO, that day, the mark, its day); rolls/schema.cpp.
std::string fnUnmarkedMadeStylesSql();
std::vector<db::SchemaObject> fnScheduleSchema(); // schedule/schema.cpp
std::vector<db::SchemaObject> fnStatusSchema();   // status/status_schema.cpp

// The codes the area's tables name (references.cpp).
std::vector<app::CodeReference> fnProductionReferences();
// The ledger checks (checks.cpp): production rows against their rolls, rolls without an order
// line, merges, serials above their counter, scratch rows left behind.
std::vector<app::AreaCheck> fnProductionChecks();
// The demo (demo.cpp): the calendar of the demo year and the next, the day orders of the yarn
// demo's issue documents through the order writer, and the rolls of the lines issued yarn,
// imported as the floor's system would send them.
bool fnProductionDemo(db::DbSession& db, QString* error);
// The sample runs the samples demo writes as plain rows: their serials recorded in the counter as
// MAKE_SERL would have recorded them (demo.cpp).
bool fnRecordScheduleSerials(db::DbSession& db, QString* error);

} // namespace production
