#pragma once
// Knitted fabric after the machine, as an area (app/area.h): the shipment invoices and their
// numbers (invoices/), the roll inspections (inspections/), the roll flags the triggers keep, the
// shipped kilograms of an order line, the shipment rule, and the area-wide checks, references,
// demo and volume at this folder's root (docs/areas/fabric.md).
#include <QDate>
#include <functional>

#include "app/area.h"

const app::Area& fnFabricArea();

namespace db {
class DbSession;
}

namespace fabric {

// The tables (schema.cpp) and the flag triggers (flag_triggers.cpp).
std::vector<db::SchemaObject> fnFabricSchema();
std::vector<db::SchemaObject> fnFlagTriggers();
// The date and the room of the last inspection of the roll `roll` (a column or a trigger's row
// column), subqueries of MK_CHECK in the text both backends read alike; the assignments of both to
// MK_DAYMAKE's LAST_CHK_DATE and LAST_CHK_IPT, which the inspections' triggers keep; and the
// rewrite that fills them in a database made before them (flag_triggers.cpp).
QString fnLastInspectionDateSql(const QString& roll);
QString fnLastInspectionRoomSql(const QString& roll);
QString fnLastInspectionAssignments(const QString& roll);
std::vector<db::SchemaRewrite> fnFabricRewrites();
// Whether the lot line `line` (a table or row name with the invoice key and LINE_NUM) has a roll
// row naming a roll of MK_DAYMAKE: what MK_CHULHA_LOT.MILL_ROLLS keeps (flag_triggers.cpp).
QString fnLineMillRollsSql(const QString& line);
// MK_REAL_FAB, MK_PROD_IPHA and the style views of the receipt's lookups (schema.cpp).
std::vector<db::SchemaObject> fnStockAndReceiptSchema();
// MK_CHECK's sixteen defect kilogram columns in grid order, the eight older ones the queries add
// in, and the ten corrected-piece counts.
const std::vector<const char*>& fnDefectColumns();
const std::vector<const char*>& fnOlderDefectColumns();
const std::vector<const char*>& fnCountColumns();

// The codes and rolls the area's tables name (references.cpp).
std::vector<app::CodeReference> fnFabricReferences();
// The ledger checks (checks.cpp).
std::vector<app::AreaCheck> fnFabricChecks();
// FN_CHUL_KG_TAB (shipped_kg.cpp).
void registerShippedKg(db::Registry& registry);
// The demo (demo.cpp): the production demo's rolls inspected, shipped and a few returned through
// the writers.
bool fnFabricDemo(db::DbSession& db, QString* error);
// The flow of the demo over the rolls produced from `from` to `to` ("YYYY/MM/DD") that are still
// neither inspected nor shipped, as `user` (demo.cpp).
bool fnFabricRollFlow(db::DbSession& db, const QString& from, const QString& to, const QString& user, QString* error);
// The demo's last day: a roll of the latest scanned invoice of the mill's own company and of its
// largest customer with a sales organisation comes back, as `user` (demo_last_day.cpp).
bool fnLastDayReturnsDemo(db::DbSession& db, const QString& user, QString* error);
// Runs `write` with the months the demo data closed open, closing them again after (demo.cpp).
bool fnWithClosedMonthsOpen(db::DbSession& db, QString* error, const std::function<bool()>& write);
// The demo's subcontract fabric receipts of the yarn shipped from `from` to `to`
// (receipts/receipt_demo.cpp).
bool fnReceiptFlow(db::DbSession& db, const QString& from, const QString& to, const QString& user, QString* error);
// The volume generator (bench_volume.cpp): the flow a month at a time over the volume's rolls.
bool fnFabricVolume(db::DbSession& db, const QDate& first, const QDate& last, QString* error);

} // namespace fabric
