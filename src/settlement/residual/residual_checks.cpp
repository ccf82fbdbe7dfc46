// The residual write-offs' ledger checks: each write-off has exactly its loss line in the month's
// consumption, and each loss line its write-off.
#include "app/area_checks.h"
#include "settlement/residual/residual_writes.h"

namespace settlement {

namespace {

bool writeOffLossLines(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    const QString same = QStringLiteral("C.YYYYMM = J.YYYYMM AND C.COM_CODE = J.COM_CODE AND C.PO_NO = J.PO_NO AND C.YARN_CODE = J.YARN_CODE "
                                        "AND C.WS_SERL = 0 AND C.STEP = 0");
    return app::fnCollectFindings(
               db, QStringLiteral("write-off without its loss line of the same kilograms"),
               QStringLiteral("SELECT J.YYYYMM + ' ' + J.COM_CODE + ' ' + RTRIM(J.PO_NO) + ' ' + J.YARN_CODE AS WRITE_OFF, J.DONEOFF_KG "
                              "FROM MK_JANSA_OFF J WHERE NOT EXISTS (SELECT 1 FROM MK_MONTH_CONSUME C WHERE ")
                   + same
                   + QStringLiteral(" AND ISNULL(C.LOSS_KG, 0) = ISNULL(J.DONEOFF_KG, 0) AND ISNULL(C.CONSUME_KG, 0) = 0 "
                                    "AND ISNULL(C.ORDER_AMT, 0) = 0 AND ISNULL(C.ORDER_LOSS, 0) = 0 AND ISNULL(C.IPGO_AMT, 0) = 0 "
                                    "AND ISNULL(C.LOSS_RATIO, 0) = 0) ORDER BY 1"),
               findings, error)
        && app::fnCollectFindings(
               db, QStringLiteral("loss line without its write-off"),
               QStringLiteral("SELECT C.YYYYMM + ' ' + C.COM_CODE + ' ' + RTRIM(C.PO_NO) + ' ' + C.YARN_CODE AS LOSS_LINE, C.LOSS_KG "
                              "FROM MK_MONTH_CONSUME C WHERE C.WS_SERL = 0 AND C.STEP = 0 AND NOT EXISTS (SELECT 1 FROM MK_JANSA_OFF J WHERE ")
                   + same + QStringLiteral(") ORDER BY 1"),
               findings, error);
}

} // namespace

std::vector<app::AreaCheck> fnResidualChecks()
{
    return {{"residual-write-offs", writeOffLossLines}};
}

} // namespace settlement
