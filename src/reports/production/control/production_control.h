#pragma once
// The source of the daily production control reports (KNTQ08C4_21_*), a server procedure in C++
// (both backends, every value bound):
//
//   EXEC KNTQ0930_CONTROL day, scope, work kind, customer, PO, fabric group, needle count,
//        progress, detail, grouping, sales-team flag, team, buyer, division, quantity or amount,
//        level, headquarters, division, team, structure, sub-structure, yarn kind
//
// Over the order balance of the day (reports/orders/order_balance.h): per order combination
// (customer, style, worksheet, combination) of the rounds whose status at the day is not "C"
// (progress "1": nor "M" or "Y"; "2": only those), the allocated kilograms of the scope (empty
// all, "1" the mill's own knitting, the allocations without a knitter or of "0001", "2" the
// subcontract knitters'); knitted on the day and up to it (the mill: the production of the order
// line, equal to the production figures of production/rolls/production_facts.h; a subcontract
// knitter: what it delivered, fabric/receipts/received_production.h); remaining the allocated
// less the knitted, never below 0, per combination; shipped up to the day (a return counting
// minus); the progress ratio, knitted over allocated in per cent to one decimal (0 without an
// allocation). Work kind "1" the main work rounds, "2" the sample lines' production instead
// (production figures, no allocation; only without a progress condition, a sample line having
// no round), empty both; a sample line names its sample request in PO_NO. The structure,
// sub-structure and yarn kind are the worksheet's (the request's). A needle count (0 or empty:
// any) that is no whole number fails the statement.
//
// Rows: level "1" one per customer; otherwise detail "1" one per style, else one per
// combination, ordered by customer, the style's headquarters, division and team codes, PO,
// worksheet and combination. Grouping "2" keys and orders a row by fabric group first (GRP_KEY,
// GRP_NAME), "3" by needle count; an empty sales-team flag orders by the sales team (TEAM_NAME)
// before all. Columns: TEAM_NAME, GRP_KEY, GRP_NAME, COM_CODE, SNAME, DEPT_CODE, DEPT_NAME,
// PART_CODE, PART_NAME, UNIT_TEAM, UNIT_TEAM_NAME, PO_NO, STYLE_NO, WS_SERL, WS_NAME, NAME_NO,
// ORDER_KG, DAY_KG, MADE_KG, REMAIN_KG, SHIP_KG, RATE, NO_PRICE, ORDER_QTY, MADE_QTY (the
// allocated and knitted kilograms also under "금액", so that a report forms the ratio of a group);
// numbers never empty. Quantity or amount "2": the figures in whole dong, each round's at its
// prices by the amounts rule (settlement::fnOrderAmount), the knitted at the combination's first
// listed round; a round without a price, and a sample line, counts in kilograms and marks its
// row "단가없음"; the ratio stays the kilograms'. Last DAY_SHIP_KG, shipped on the day, and
// SHIP_REMAIN_KG, the allocated less the shipped up to the day, never below 0 per combination: the
// shipment management of the fabric panel reads the same rows (reports/fabric/ship_reports.h).
#include <QStringList>
#include <map>

#include "data/money.h"

#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace db {
class Registry;
class Connection;
class ResultSet;
}

namespace reports {

// The statements the rows are read from: per round of a combination (`combos`, its work-table
// steps with it; no statement when only samples are asked for) and per sample line (`samples`
// with `samplesParams`; empty when none are), each row the key columns TEAM_NAME .. NAME_NO as
// above, then ORDER_KG, SHIP_KG, MADE_KG, DAY_MADE_KG, UNIT_PRICE, VND_PRICE, DAY_SHIP_KG.
struct ProductionControlSql {
    queries::RequirementLogQuery combos;
    QString samples;
    std::vector<db::Value> samplesParams;
};
// `ordersOnly`: the order combinations alone, work kind "2" the rounds other than the main work (as
// the order balance reads it), no sample line.
ProductionControlSql fnProductionControlSql(const QStringList& inputs, bool ordersOnly = false);

// The rows for the 22 values as the report passes them, run on `c`.
// Figures per order combination, keyed by fnControlComboKey.
using ComboFigures = std::map<QString, data::Decimal>;
QString fnControlComboKey(const QString& com, const QString& po, const QString& ws, const QString& nameNo);
// With `stock` the rows end in STOCK_KG: each listed combination's figure (in dong at its first
// listed round's prices under "금액"), summed like the others.
db::ResultSet fnProductionControl(db::Connection& c, const QStringList& inputs, bool ordersOnly = false, const ComboFigures* stock = nullptr);

void sbRegisterProductionControl(db::Registry& registry);

} // namespace reports
