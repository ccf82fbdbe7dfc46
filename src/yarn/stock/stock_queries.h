#pragma once
// The statements of the three stock queries: the procedure KNTQ0213 (stock by customer, style,
// yarn, lot, supplier, brand and block), the block, detail and kind statements of KNTQ0212 (the
// boxes lying in each block) and the snapshot statement of KNTQ0204 (the partner firm's stock
// table in its own database). Every value is bound.
#include <vector>

#include <QString>
#include <QStringList>

#include "db/value.h"

namespace db {
class Connection;
class Registry;
} // namespace db

namespace yarn {

struct StockQuery {
    QString sql;
    std::vector<db::Value> params;
};

// KNTQ0213, 18 texts (empty = open): warehouse, customer, fabric group (the box's worksheet),
// PO, lot (beginning), yarn line ("R/W", "선염", "MELANGE", "SP" pick the grade; "전체" or any other
// text none), yarn group, thickness, colour (beginning), receipt dates from / to (blank: the settings'
// floor and ceiling, "2009/01/01" and "9999/12/31"), by receipt date ("1": a row per receipt date; otherwise
// the rows are not split by date and show the group's latest receipt date), always empty (not
// read), sales team, buyer, division (of the style, or of the sample receipt behind the box),
// sample style number (the receipt's sample), yarn other name. Rows of the box stock now, 12
// columns: customer, style number, yarn name, lot, supplier, brand, block, boxes, box weight
// (the group's kilograms per box), kilograms, kind ("잔사"/"정규"), receipt date; ordered so that
// a customer's rows come together and, within them, a lot's.
StockQuery fnStockQuery(const QStringList& inputs);
// The yarn grade (MK_YARN_CODE.YARN_GRADE) of a yarn-grade item as the lists show it: "R/W" '1',
// "선염" '2', "MELANGE" '3', "SP" '4'; any other text (empty, "전체", typed) none.
QString fnYarnGradeOf(const QString& line);
void registerStockQueryProcedures(db::Registry& registry);

// KNTQ0212's six conditions, as codes (empty = open).
struct BlockConditions {
    QString warehouse, customer, poNo, team, buyer, division;
};
// The blocks of the warehouse condition with their boxes and kilograms under the other conditions
// (blocks holding none with 0 and 0): CG_CODE, BL_CODE, CGBL_NAME, BOX_CNT, YARN_KG.
StockQuery fnBlockListQuery(const BlockConditions& c);
// The boxes of one block under the conditions, ordered by style, lot and barcode: customer, style
// (a sample style with the receipt's sample file number in parentheses), yarn, lot, supplier,
// brand, weight, HS_YN, "잔사"/"정규", LONG_YN, IPGO_DATE. A box whose style row is missing is
// listed with an empty style.
StockQuery fnBlockDetailQuery(const BlockConditions& c, const QString& cg, const QString& bl);
// One row: R/W (grades '1' and '4'), melange ('3') and yarn-dyed ('2') boxes and kilograms of the
// block, 0 where none.
StockQuery fnBlockKindQuery(const BlockConditions& c, const QString& cg, const QString& bl);

// The partner's table as the statements name it: in its own database QV_DATA, attached to an SQLite
// database file, a schema of the same database on a server.
inline const char* kPartnerDatabase = "QV_DATA";
inline const char* kPartnerStockTable = "QV_DATA.DBO.YARN_INVENTORY";
// Where the partner's table is written from `c`: the bare name in the partner's own SQLite file,
// kPartnerStockTable on a server.
QString fnPartnerTableOn(const db::Connection& c);
// Makes the partner's table on `c` (on a server its schema first; both fail when they exist).
// Throws db::DbError.
void fnCreatePartnerTable(db::Connection& c);
// A snapshot of the partner's stock: `step` "V" the last transfer whose time begins with `key`,
// "F"/"L" the first/last of the table, "N"/"P" the nearest after/before `key`; then the kind,
// brand and lot filters (empty = open). The thirteen columns, ordered by kind, grade, receipt
// date, origin, brand and lot.
StockQuery fnSnapshotQuery(const QString& step, const QString& key, const QString& kind, const QString& brand,
                           const QString& lot);
// Whether a typed transfer-time key can begin a transfer time: digits only, a real month from six
// digits on and a real date from eight. "" is no key.
bool fnIsTransferKey(const QString& key);

} // namespace yarn
