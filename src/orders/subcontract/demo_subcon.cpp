// Subcontract sheets and style-number changes of the demo: a sheet for each worksheet whose latest
// round gives kilograms to a subcontract knitter, with that knitter's loss rate for the
// worksheet's yarns (the worksheet's own rate plus a half point), knitted at 4,500 dong a kilogram
// (the subcontract run bills the sheet's price in dong); and a renumbered style in every
// fiftieth, its change recorded by the trigger on the styles under the day it was stamped: the
// 20th of the style's month, or now where that day is still to come.
#include <QDate>

#include "app/demo_data.h"
#include "masters/demo_sql.h"
#include "orders/orders.h"
#include "platform/clock.h"

QStringList fnDemoSubconStatements()
{
    using masters::demo::q;
    const QString user = q(kDemoSuperuser);
    // The first month (of the PO numbers' "YYYYMM") whose 20th is after today.
    const QDate today = platform::Clock::today();
    const QDate firstMonthAhead = QDate(today.year(), today.month(), 1).addMonths(today.day() >= 20 ? 1 : 0);
    QStringList sql;
    sql << QStringLiteral(
               "INSERT INTO MK_SUBCON_SHEET (PO_NO, SUB_COM, COM_CODE, WS_SERL, IS_OVER, OVER_DATE, MACH_CNT, UNIT_PRICE, "
               "DAY_PLAN, Start_Date, Deli_Date, INS_SCODE, INS_DATE)\n"
               "SELECT A.PO_NO, A.SUBCON_COM, A.COM_CODE, A.WS_SERL, CASE WHEN MAX(R.STATUS) IN ('Y', 'C') THEN MAX(R.STATUS) "
               "ELSE 'N' END, MAX(R.ORDER_DATE), ROUND(2 + SUM(A.ALLOC_KG) / 2000, 0), 4500, ROUND(SUM(A.ALLOC_KG) / 12, 0), "
               "MAX(R.ORDER_DATE), MAX(R.DELI_DATE), %1, GETDATE()\n"
               "  FROM MK_WS_STYLE_SUB A JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE "
               "AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP\n"
               " WHERE A.SUBCON_COM <> '0001' AND A.ALLOC_KG > 0\n"
               " GROUP BY A.PO_NO, A.SUBCON_COM, A.COM_CODE, A.WS_SERL")
               .arg(user)
        << QStringLiteral(
               "INSERT INTO MK_YARN_SUB (PO_NO, COM_CODE, WS_SERL, SUB_COM, YARN_CODE, LOSS_SUBCON, INS_DATE, INS_SCODE)\n"
               "SELECT S.PO_NO, S.COM_CODE, S.WS_SERL, S.SUB_COM, Y.YARN_CODE, ISNULL(Y.LOSS_RATIO, 3) + 0.5, GETDATE(), %1\n"
               "  FROM MK_SUBCON_SHEET S JOIN MK_YARN Y ON Y.PO_NO = S.PO_NO AND Y.COM_CODE = S.COM_CODE "
               "AND Y.WS_SERL = S.WS_SERL")
               .arg(user)
        << QStringLiteral("UPDATE MK_YARN SET LOSS_SUBCON = ISNULL(LOSS_RATIO, 3) + 0.5 WHERE EXISTS (SELECT 1 FROM "
                          "MK_YARN_SUB S WHERE S.PO_NO = MK_YARN.PO_NO AND S.COM_CODE = MK_YARN.COM_CODE AND "
                          "S.WS_SERL = MK_YARN.WS_SERL AND S.YARN_CODE = MK_YARN.YARN_CODE)")
        << QStringLiteral("UPDATE MK_JSTYLE SET STYLE_NO = STYLE_NO + '-R', UP_SCODE = %1, "
                          "UP_DATE = CASE WHEN SUBSTRING(PO_NO, 1, 6) < %2 THEN SUBSTRING(PO_NO, 1, 4) + '-' + "
                          "SUBSTRING(PO_NO, 5, 2) + '-20 11:00:00.000' ELSE GETDATE() END\n"
                          " WHERE CAST(SUBSTRING(PO_NO, 7, 4) AS INT) % 50 = 7 AND STYLE_NO <> '샘플'")
               .arg(user, q(firstMonthAhead.toString(QStringLiteral("yyyyMM"))));
    return sql;
}
