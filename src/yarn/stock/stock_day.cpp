#include "yarn/stock/stock_day.h"

#include "data/dates.h"
#include "data/sql_filter.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "orders/style_chain.h"
#include "yarn/stock/stock_as_of.h"

namespace yarn {

QString fnStockDaySql(db::DbSession& db, const QString& date)
{
    if (!data::fnIsStrictDate(date)) return {};
    const QString stock = fnStockAsOfSql(db, date);
    // the book's boxes and the stored counts in one pass, summed per key: a key without a count
    // keeps NULL counts, one only counted a book of 0
    const QString book = QStringLiteral(
        "SELECT COALESCE(S.COM_CODE, '') AS COM_CODE, COALESCE(S.PO_NO, '') AS PO_NO, S.WS_SERL, COALESCE(S.YARN_CODE, '') AS YARN_CODE, "
        "COALESCE(S.LOT_NO, '') AS LOT_NO, COALESCE(S.IPGO_COM, '') AS MAKE_COM, COALESCE(S.BRAND, '') AS BRAND, "
        "COALESCE(S.CG_CODE, '') AS CG_CODE, COALESCE(S.BL_CODE, '') AS BL_CODE, 1 AS BOOK_BOX, S.YARN_KG AS BOOK_KG, "
        "CAST(NULL AS DECIMAL(7,0)) AS REAL_BOX, CAST(NULL AS DECIMAL(12,2)) AS REAL_KG FROM (");
    const QString counted = QStringLiteral(
        ") S UNION ALL SELECT R.COM_CODE, R.PO_NO, R.WS_SERL, R.YARN_CODE, R.LOT_NO, R.MAKE_COM, R.BRAND, R.CG_CODE, R.BL_CODE, "
        "0, 0, R.BOX_CNT, R.YARN_KG FROM MK_REAL_YARN R WHERE R.STD_DATE = ");
    const QString key = QStringLiteral("K.COM_CODE, K.PO_NO, K.WS_SERL, K.YARN_CODE, K.LOT_NO, K.MAKE_COM, K.BRAND, K.CG_CODE, K.BL_CODE");
    return QStringLiteral("SELECT D.COM_CODE, D.PO_NO, D.WS_SERL, D.YARN_CODE, D.LOT_NO, D.MAKE_COM, D.BRAND, D.CG_CODE, D.BL_CODE, "
                          "D.BOX_CNT, D.YARN_KG, D.REAL_BOX, D.REAL_KG, Z.STYLE_NO, Z.IS_OVER, Z.DEPT_CODE, Z.PART_CODE, "
                          "Z.TEAM_CODE AS CUST_TEAM, ")
        + orders::kChainTeam + QStringLiteral(" AS SALE_TEAM, ") + orders::kChainBuyer + QStringLiteral(" AS BUY_CODE, ") + orders::kChainDivision
        + QStringLiteral(" AS DIV_CODE, Y.YARN_NAME, Y.YARN_GROUP_NAME, Y.THICK, Y.YARN_GRADE, Y.COLOR FROM (SELECT ")
        + key + QStringLiteral(", SUM(K.BOOK_BOX) AS BOX_CNT, SUM(K.BOOK_KG) AS YARN_KG, SUM(K.REAL_BOX) AS REAL_BOX, SUM(K.REAL_KG) AS REAL_KG FROM (")
        + book + stock + counted + fnSqlStr(date) + QStringLiteral(") K GROUP BY ") + key + QStringLiteral(") D")
        + orders::fnStyleChainJoins({QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), QString()})
        + QStringLiteral(" LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = D.YARN_CODE");
}

namespace {

// The daily yarn stock's source: the day's book and count per key under the report's
// twenty-three values (1 the date, 3 the work kind, 4 the customer, 5 the PO, 7 the progress, 9 to
// 15 warehouse, receipt source, lot, dyeing class, yarn kind, count, colour, 18 to 20 sales team,
// buyer, division, 22 and 23 the customer's division and team; the others shape the report), and
// at 24 the kind of sheet.
void stockDay(db::ProcedureContext& ctx)
{
    const auto a = [&](int position) { return QString::fromStdString(ctx.arg(std::size_t(position - 1))).trimmed().toStdString(); };
    const QString date = QString::fromStdString(a(1));
    if (!data::fnIsStrictDate(date)) throw db::DbError("KNTQ0920_STOCK: the date is no date");
    db::DbSession session(ctx.connection().shared_from_this());
    data::SqlFilter f;
    // sample work lies under the customer's style numbered "샘플", as the count screen reads it
    if (a(3) == "2") f.add(true, QStringLiteral("S.STYLE_NO = N'샘플'"));
    else if (a(3) == "1") f.add(true, QStringLiteral("(S.STYLE_NO IS NULL OR S.STYLE_NO <> N'샘플')"));
    f.equal(QStringLiteral("S.COM_CODE"), a(4));
    f.equal(QStringLiteral("S.PO_NO"), a(5));
    if (a(7) == "1") f.add(true, QStringLiteral("COALESCE(S.IS_OVER, 'N') = 'N'"));
    else if (a(7) == "2") f.add(true, QStringLiteral("COALESCE(S.IS_OVER, 'N') <> 'N'"));
    f.equal(QStringLiteral("S.CG_CODE"), a(9));
    f.equal(QStringLiteral("S.MAKE_COM"), a(10));
    f.equal(QStringLiteral("S.LOT_NO"), a(11));
    f.equal(QStringLiteral("S.YARN_GRADE"), a(12));
    f.equal(QStringLiteral("S.YARN_GROUP_NAME"), a(13));
    f.equal(QStringLiteral("S.THICK"), a(14));
    f.equal(QStringLiteral("S.COLOR"), a(15));
    f.equal(QStringLiteral("S.SALE_TEAM"), a(18));
    f.equal(QStringLiteral("S.BUY_CODE"), a(19));
    f.equal(QStringLiteral("S.DIV_CODE"), a(20));
    f.equal(QStringLiteral("S.PART_CODE"), a(22));
    f.equal(QStringLiteral("S.CUST_TEAM"), a(23));
    // 24, the counted reports' kind: "1" the count sheet (the count columns left to fill), "3"
    // only the keys whose count differs from the book, else the book beside the count
    const std::string job = a(24);
    const QString counts = job == "1" ? QStringLiteral("CAST(NULL AS DECIMAL(7,0)) AS C_BOX, CAST(NULL AS DECIMAL(12,2)) AS C_KG, "
                                                       "CAST(NULL AS DECIMAL(7,0)) AS D_BOX, CAST(NULL AS DECIMAL(12,2)) AS D_KG")
                                      : QStringLiteral("S.REAL_BOX AS C_BOX, S.REAL_KG AS C_KG, COALESCE(S.REAL_BOX, 0) - S.BOX_CNT AS D_BOX, "
                                                       "COALESCE(S.REAL_KG, 0) - S.YARN_KG AS D_KG");
    if (job == "3") f.add(true, QStringLiteral("(COALESCE(S.REAL_BOX, 0) <> S.BOX_CNT OR COALESCE(S.REAL_KG, 0) <> S.YARN_KG)"));
    const QString sql = QStringLiteral("SELECT S.*, ") + counts + QStringLiteral(", C.SNAME AS COM_NAME, M.SNAME AS MAKE_NAME, G.CG_NAME, B.BL_NAME FROM (") + fnStockDaySql(session, date)
        + QStringLiteral(") S LEFT JOIN TSL15 C ON C.CODE = S.COM_CODE LEFT JOIN TSL15 M ON M.CODE = S.MAKE_COM "
                         "LEFT JOIN MK_CHANGGO G ON G.CG_CODE = S.CG_CODE LEFT JOIN MK_BLOCK B ON B.CG_CODE = S.CG_CODE AND B.BL_CODE = S.BL_CODE "
                         "WHERE 1 = 1")
        + f.sql
        + QStringLiteral(" ORDER BY S.COM_CODE, S.STYLE_NO, S.PO_NO, S.WS_SERL, S.YARN_CODE, S.LOT_NO, S.MAKE_COM, S.BRAND, S.CG_CODE, S.BL_CODE");
    for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), f.params)) ctx.addResult(std::move(rs));
}

} // namespace

void registerStockDayProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0920_STOCK", stockDay); }

} // namespace yarn
