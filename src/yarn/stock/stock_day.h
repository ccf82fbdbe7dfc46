#pragma once
// The yarn book stock of a day per stock key beside that day's physical count: what every report
// of warehouse yarn stock, its differences and its count sheet reads.
#include <QString>

namespace db {
class DbSession;
}

namespace yarn {

// One row per stock key (COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, MAKE_COM the supplier,
// BRAND, CG_CODE, BL_CODE; empty texts for missing ones) held in the book at the end of `date`
// ("YYYY/MM/DD") or counted on it: BOX_CNT and YARN_KG of the book (0 for a key only counted),
// REAL_BOX and REAL_KG of the count stored for the date itself (NULL where the key was not
// counted, so on a day without a count every row), then the style chain (STYLE_NO, IS_OVER,
// DEPT_CODE, PART_CODE, TEAM_CODE, BUY_CODE, DIV_CODE) and the yarn (YARN_NAME, YARN_GROUP_NAME,
// THICK, YARN_GRADE the dyeing class, COLOR). A SELECT for `db`'s dialect, the book read once
// through fnStockAsOfSql; "" when `date` is no date.
QString fnStockDaySql(db::DbSession& db, const QString& date);

} // namespace yarn
