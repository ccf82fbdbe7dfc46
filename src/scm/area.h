#pragma once
// The transfer to the subsidiary's supply-chain system, as an area (app/area.h): the one gateway
// to the subsidiary's tables (scm_gateway.h) and the SCM connection it is reached on
// (scm_connection.h) at this folder's root, the daily transfer with its log, its four procedures
// and its screen KNTI0901_1 (transfer/), the views of the mill's production the transfer reads,
// the area's checks and the stand-in's demo (docs/areas/scm.md).
#include <QString>
#include <vector>

#include "app/area.h"

const app::Area& fnScmArea();

namespace db {
class DbSession;
}

namespace scm {

std::vector<db::SchemaObject> fnScmSchema();
// The ledger checks (knt-admin check DB scm): they only read; the subsidiary's side is read
// where the stand-in is reachable.
std::vector<app::AreaCheck> fnScmChecks();

// The stand-in's demo over a demo database on `db` (which reaches the stand-in): maps most of the
// subsidiary customer's styles (a few not), delivers the shipment copies already queued,
// transfers every working day of the demo year, approves some days and changes a few mill
// documents afterwards. Progress lines through `say`.
bool fnScmDemo(db::DbSession& db, void (*say)(const QString&), QString* error);

// The demo's mapping of the styles a caller listed in the temporary table #SCM_MAPPED (PO_NO,
// COM_CODE): their order numbers, yarn codes and colours, fabric numbers, combination colours and
// every ship-to's code, then the stand-in's orders of every mapped style; the table is dropped.
// Inside the caller's transaction.
bool fnScmMapMarkedStyles(db::DbSession& db, QString* error);

} // namespace scm
