#include "yarn/stock/stock_day.h"

#include "data/dates.h"
#include "data/sql_text.h"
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
    return QStringLiteral("SELECT X.COM_CODE, X.PO_NO, X.WS_SERL, X.YARN_CODE, X.LOT_NO, X.MAKE_COM, X.BRAND, X.CG_CODE, X.BL_CODE, "
                          "X.BOX_CNT, X.YARN_KG, X.REAL_BOX, X.REAL_KG, J.STYLE_NO, J.IS_OVER, J.DEPT_CODE, J.PART_CODE, J.TEAM_CODE, "
                          "J.BUY_CODE, J.DIV_CODE, Y.YARN_NAME, Y.YARN_GROUP_NAME, Y.THICK, Y.YARN_GRADE, Y.COLOR FROM (SELECT ")
        + key + QStringLiteral(", SUM(K.BOOK_BOX) AS BOX_CNT, SUM(K.BOOK_KG) AS YARN_KG, SUM(K.REAL_BOX) AS REAL_BOX, SUM(K.REAL_KG) AS REAL_KG FROM (")
        + book + stock + counted + fnSqlStr(date) + QStringLiteral(") K GROUP BY ") + key
        + QStringLiteral(") X LEFT JOIN MK_JSTYLE J ON J.COM_CODE = X.COM_CODE AND J.PO_NO = X.PO_NO "
                         "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = X.YARN_CODE");
}

} // namespace yarn
