#pragma once
// The yarn book stock of a day per stock key beside that day's physical count: what every report
// of warehouse yarn stock, its differences and its count sheet reads.
#include <QString>

namespace db {
class DbSession;
class Registry;
} // namespace db

namespace yarn {

// One row per stock key (COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, MAKE_COM the supplier,
// BRAND, CG_CODE, BL_CODE; empty texts for missing ones) held in the book at the end of `date`
// ("YYYY/MM/DD") or counted on it: BOX_CNT and YARN_KG of the book (0 for a key only counted),
// REAL_BOX and REAL_KG of the count stored for the date itself (NULL where the key was not
// counted, so on a day without a count every row), then the style and its chain (STYLE_NO,
// IS_OVER, DEPT_CODE, PART_CODE, CUST_TEAM the customer's team, SALE_TEAM the sales team, BUY_CODE,
// DIV_CODE: orders/style_chain.h) and the yarn (YARN_NAME, YARN_GROUP_NAME,
// THICK, YARN_GRADE the dyeing class, COLOR). A SELECT for `db`'s dialect, the book read once
// through fnStockAsOfSql; "" when `date` is no date.
QString fnStockDaySql(db::DbSession& db, const QString& date);

// KNTQ0920_STOCK, the source of the daily yarn stock reports: those rows under the report's
// twenty-three values, every condition bound and exact (an empty value any), with the customer's,
// supplier's, warehouse's and block's names.
void registerStockDayProcedures(db::Registry& registry);

} // namespace yarn
