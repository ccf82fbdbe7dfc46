#pragma once
// The book stock of a day by place, for the receipts-and-disbursements panel's daily stock and
// difference reports. It keeps no rule of its own: per customer, style and yarn it sets side by
// side what the owning areas hold at the end of the day,
//   the warehouse's yarn per warehouse (the yarn book stock of a day, yarn/stock/stock_day.h),
//   the floors' yarn per section (the floor yarn of a date, production/floor_stock/floor_yarn.h)
//   and per knitter (the settlement's subcontract yarn at the day, settlement/runs/subcon_run.h),
//   the fabric per inspection room (the fabric stock as the rooms hold it, fabric/stock/
//   fabric_stock.h; the rolls not inspected yet under the room ""), in kilograms and turned into
//   yarn by the combination's shares (MK_WS_PATTERN_SUB), as the physical stock turns the rooms'
//   counts (fabric/stock/physical_stock.h).
//
// EXEC KNTQ0950_BOOK_STOCK: 1 the day "YYYY/MM/DD", 2-17 the sixteen statement conditions
// (statement_conditions.h), then the reports' own:
//   18 the family: "S" the stock, "D" the differences;
//   19 the form: with "S" "1" the physical stock of the day (KNTQ0950_REAL_STOCK's counts, a place
//      kind a line, its count date in COUNT_DATE), else the book by place; with "D" the two sides
//      and their difference, "1" physical − book (실물 전산), "2" book − the yarn ledger's balance
//      to the day (전산 수불), "3" the ledger − physical (수불 실물);
//   20 the lines: "C" one per customer, "S" one per style, "K" one per yarn kind and count, else
//      one per style, yarn and (stock family) place.
// Columns: COM_CODE, COM_NAME, DEPT_CODE, DEPT_NAME, PART_CODE, PART_NAME, CUST_TEAM,
// CUST_TEAM_NAME, PO_NO, STYLE_NO, YARN_CODE, YARN_NAME, YARN_KIND, YARN_COUNT, PLACE_KIND ("1"
// warehouse, "2" floor, "3" room), PLACE_CODE, PLACE_NAME, COUNT_DATE; the stock family WH_KG,
// FLOOR_KG, FAB_KG (the fabric itself, on a line of its own without a yarn), ROOM_KG (the fabric in
// yarn), TOTAL_KG (the yarn: WH + FLOOR + ROOM); the difference family A_WH, A_FLOOR, A_ROOM,
// A_KG (the first side), B_WH, B_FLOOR, B_ROOM, B_KG (the second), D_WH, D_FLOOR, D_ROOM, D_KG
// (first − second; by place only where both sides have places, the ledger having none). Yarn
// kilograms, two places; lines all of zeros left out; in the order customer, headquarters,
// division, team, style, yarn, place.
#include <QString>
#include <optional>
#include <vector>

#include "data/money.h"
#include "reports/inout/statement_conditions.h"

namespace db {
class DbSession;
class Registry;
} // namespace db

namespace reports {

// One customer, style and yarn in one place at the end of a day (yarn "" the rooms' fabric line).
struct BookStockLine {
    QString placeKind, place, customer, po, yarn;
    data::Decimal yarnKg, fabricKg;
};

// The book stock of `day` by place under the conditions (the customer and PO bound in the read;
// the others by the style and yarn the conditions keep), rows with any kilograms; nullopt with the
// reason when it cannot be read.
std::optional<std::vector<BookStockLine>> fnBookStockOfDay(db::DbSession& db, const QString& day, const StatementConditions& c,
                                                           QString* error);

void sbRegisterBookStock(db::Registry& registry);

} // namespace reports
