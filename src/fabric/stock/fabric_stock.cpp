#include "fabric/stock/fabric_stock.h"

#include "fabric/name_pairs.h"
#include "fabric/receipts/received_production.h"
#include "production/rolls/line_production.h"

namespace fabric {

QString fnFabricStockSql()
{
    // Each source as rows of the key and, per kind, its kilograms on the day and up to it.
    const QString made = QStringLiteral("SELECT P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO, P.LOT_NO, P.DAY_KG AS IN_DAY, P.TO_DATE_KG AS IN_ALL, "
                                        "0 AS RET_DAY, 0 AS RET_ALL, 0 AS PROC_DAY, 0 AS PROC_ALL, 0 AS SHIP_DAY, 0 AS SHIP_ALL FROM (");
    const QString ret = QStringLiteral("RTRIM(L.BOOK_NO) = 'R1'");
    const QString moves =
        made + production::fnMillProductionSql() + QStringLiteral(") P UNION ALL ") + made
        + fnReceivedProductionSql(QStringLiteral(" AND A.SUB_COM <> '%1'").arg(kMillCode))
        + QStringLiteral(") P UNION ALL SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, ISNULL(L.LOT_NO, ''), 0, 0, "
                         "SUM(CASE WHEN %1 AND L.CHULHA_DATE = ? THEN ABS(ISNULL(L.TOT_KG, 0)) ELSE 0 END), "
                         "SUM(CASE WHEN %1 THEN ABS(ISNULL(L.TOT_KG, 0)) ELSE 0 END), 0, 0, "
                         "SUM(CASE WHEN NOT %1 AND L.CHULHA_DATE = ? THEN ISNULL(L.TOT_KG, 0) ELSE 0 END), "
                         "SUM(CASE WHEN NOT %1 THEN ISNULL(L.TOT_KG, 0) ELSE 0 END) "
                         "FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE <= ? AND ISNULL(L.SMP_NO, '') = '' "
                         "GROUP BY L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, ISNULL(L.LOT_NO, '') "
                         "UNION ALL SELECT S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.LOT_NO, 0, 0, 0, 0, "
                         "SUM(CASE WHEN S.SALE_DATE = ? THEN S.TOT_KG ELSE 0 END), SUM(S.TOT_KG), 0, 0 "
                         "FROM MK_FAB_SALE_DET S WHERE S.SALE_DATE <= ? GROUP BY S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.LOT_NO")
              .arg(ret);
    return QStringLiteral("SELECT M.COM_CODE, M.PO_NO, M.WS_SERL, M.NAME_NO, M.LOT_NO, "
                          "SUM(M.IN_ALL - M.IN_DAY + M.RET_ALL - M.RET_DAY - M.PROC_ALL + M.PROC_DAY - M.SHIP_ALL + M.SHIP_DAY) AS BEFORE_KG, "
                          "SUM(M.IN_DAY) AS IN_KG, SUM(M.RET_DAY) AS RETURN_KG, SUM(M.PROC_DAY) AS PROCESSED_KG, SUM(M.SHIP_DAY) AS SHIPPED_KG, "
                          "SUM(M.IN_ALL + M.RET_ALL - M.PROC_ALL - M.SHIP_ALL) AS STOCK_KG FROM (")
        + moves + QStringLiteral(") M GROUP BY M.COM_CODE, M.PO_NO, M.WS_SERL, M.NAME_NO, M.LOT_NO");
}

std::vector<db::Value> fnFabricStockParams(const QString& day)
{
    const db::Value d(day.toStdString());
    // the mill's three, the receipts' two, the lot lines' three, the slips' two
    return std::vector<db::Value>(10, d);
}

} // namespace fabric
