#include "production/rolls/line_production.h"

#include "data/order_date.h"

namespace production {

QString fnMillProductionSql(const QString& narrow, ProductionRows rows)
{
    const QString lot = rows == ProductionRows::PerLot ? QStringLiteral(", M.LOT_NO") : QString();
    // From the lines to their production rows by the rows' key: the lines of the combinations
    // asked for are few, the rows up to the day are the year's.
    return QStringLiteral("SELECT O.PO_NO, O.COM_CODE, O.WS_SERL, O.NAME_NO") + lot
        + QStringLiteral(", SUM(CASE WHEN M.JOB_DATE = ? THEN M.WEIGHT ELSE 0 END) AS DAY_KG, SUM(M.WEIGHT) AS TO_DATE_KG, "
                          "SUM(CASE WHEN M.JOB_DATE = ? THEN M.BAD_KG ELSE 0 END) AS DAY_BAD_KG, SUM(M.BAD_KG) AS BAD_KG "
                          "FROM MK_DAY_ORDER O INNER JOIN MK_DAYMAKE_MAIN M ON ")
        + data::fnOrderDateProbe(QStringLiteral("M.JOB_DATE"), QStringLiteral("O.ORDER_DATE"))
        + QStringLiteral(" AND M.MACH_CODE = O.MACH_CODE AND M.ORD_SERL = O.ORD_SERL AND M.DAY_GUBUN = O.DAY_GUBUN"
                         " WHERE M.JOB_DATE <= ? AND ISNULL(O.SMP_NO, '') = '' AND O.PO_NO IS NOT NULL")
        + narrow + QStringLiteral(" GROUP BY O.PO_NO, O.COM_CODE, O.WS_SERL, O.NAME_NO") + lot;
}

} // namespace production
