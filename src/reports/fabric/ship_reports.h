#pragma once
// The sources of the fabric panel's shipment reports, server procedures in C++ (both backends,
// every value bound), over the shipment lines of a period (fabric/ship_period_lines.h) and the
// order balance of a day (reports/orders/order_balance.h):
//
//   EXEC KNTQ0940_SHIP_SALES day, scope, work kind, customer, PO, room, -, item class, progress,
//        grouping, sales team, buyer, division
//     the day's shipment lines per customer, style, inspection room, item class and sales team:
//     INVOICES (the invoices of the row), ROLLS, KG (a return minus) and AMOUNT in whole dong,
//     each line's kilograms at its round's prices by the amounts rule (settlement::fnOrderAmount,
//     the customer's dollar rate of the day), summed exactly; a row with a line without a price
//     counts that line's kilograms in AMOUNT and is marked "단가없음" in NO_PRICE. Scope "1" the
//     mill's knitting (knitter "0001"), "2" the knitters'; work kind "1" the main work, "2"
//     the sample work, by the style (orders/work_kind.h); progress "1" the rounds open on the day ("N", "H"), "2" those complete ("M",
//     "Y"), "3" all. Grouping "2" orders the rows by room first, "3" by item class, "" by sales
//     team, else by customer.
//
//   EXEC KNTQ0940_SHIP_CONTROL day, scope, work kind, item group, customer, PO, needle count,
//        progress, detail, grouping, sales-team flag, team, buyer, division, quantity or amount,
//        level, headquarters, division, team, structure, sub-structure, yarn kind
//     the daily production control's rows (reports/production/control/production_control.h) of the
//     order combinations only: ORDER_KG allocated, MADE_KG knitted up to the day, DAY_SHIP_KG
//     shipped on the day, SHIP_KG up to it, SHIP_REMAIN_KG (allocated − shipped, never below 0 per
//     combination), STOCK_KG (the combination's fabric stock at the end of the day,
//     fabric/stock/fabric_stock.h; with scope "1" or "2" as the rooms hold it, of the mill's or
//     the knitters' knitting) and CHIM_CNT the worksheet's
//     needle count (0 on a row of several worksheets); in kilograms or, with 15 "2", in dong.
//
//   EXEC KNTQ0940_STYLE_SHIP from, to, customer, PO, scope, room, knitter, representative
//     the style's (with "1" its member styles') shipment lines of the period per style,
//     worksheet, combination and invoice: CHULHA_DATE, BOOK_NO, PAPER_NO, the ship-to CHULHA_COM
//     and its SHIP_NAME, the room IPT_CODE and IPT_NAME, SHIP_ROLLS and SHIP_KG shipped,
//     RET_ROLLS and RET_KG returned (as positive figures), NET_KG; scope "1" the mill's knitting
//     of one room when given, "2" one knitter's when given. No end of period, customer or style:
//     no rows.
#include <QStringList>
#include <vector>

#include "db/value.h"

namespace db {
class Registry;
class Connection;
class ResultSet;
} // namespace db

namespace reports {

db::ResultSet fnShipSales(db::Connection& c, const QStringList& inputs);
db::ResultSet fnShipControl(db::Connection& c, const QStringList& inputs);
// The management's stock statement for its 22 values: COM_CODE, PO_NO, WS_SERL, NAME_NO, STOCK_KG
// per combination of the day's end, in kilograms.
struct ShipControlStock {
    QString sql;
    std::vector<db::Value> params;
};
ShipControlStock fnShipControlStockSql(const QStringList& inputs);
db::ResultSet fnStyleShip(db::Connection& c, const QStringList& inputs);

void sbRegisterShipReports(db::Registry& registry);

} // namespace reports
