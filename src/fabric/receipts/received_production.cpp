/*
 * Puts one grouped SELECT together, with the caller's text set between WHERE and GROUP BY, so that
 * text has to begin with AND.
 */
#include "fabric/receipts/received_production.h"

namespace fabric {

QString fnReceivedProductionSql(const QString& narrow)
{
    // Rows after the day are already out, so the plain SUM is the running total.
    return QStringLiteral("SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, A.SUB_COM, A.LOT_NO, "
                          "SUM(CASE WHEN A.IPHA_DATE = ? THEN A.TOT_KG ELSE 0 END) AS DAY_KG, SUM(A.TOT_KG) AS TO_DATE_KG, "
                          "0 AS DAY_BAD_KG, 0 AS BAD_KG FROM MK_PROD_IPHA A WHERE A.IPHA_DATE <= ? AND A.SMP_NO = ''")
        + narrow + QStringLiteral(" GROUP BY A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, A.SUB_COM, A.LOT_NO");
}

} // namespace fabric
