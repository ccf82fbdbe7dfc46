// The residual write-offs' ledger checks: each write-off has exactly its loss line in the month's
// consumption, and each loss line its write-off.
#include "app/area_checks.h"
#include "data/sql_text.h"
#include "settlement/residual/residual_writes.h"

namespace settlement {

namespace {

// The pairing is tested from both sides, because a NOT EXISTS from the write-offs cannot see a
// loss line that has no write-off. A row returned is a finding, so matching tables return nothing.
std::vector<app::FindingQuery> writeOffLossLines()
{
    // Both queries share this key, so they agree on what a pair is. WS_SERL 0 with STEP 0 sets the
    // loss line apart from other consumption rows of the same yarn.
    const QString same = QStringLiteral("C.YYYYMM = J.YYYYMM AND C.COM_CODE = J.COM_CODE AND C.PO_NO = J.PO_NO AND C.YARN_CODE = J.YARN_CODE "
                                        "AND C.WS_SERL = 0 AND C.STEP = 0");
    // Only the first query compares kilograms and requires the other amounts to be zero, so a
    // write-off of 5 kg beside a loss line of 4 kg is reported there and not again by the second.
    // ISNULL makes an empty amount count as zero.
    return {
        {QStringLiteral("write-off without its loss line of the same kilograms"),
         QStringLiteral("SELECT J.YYYYMM + ' ' + J.COM_CODE + ' ' + RTRIM(J.PO_NO) + ' ' + J.YARN_CODE AS WRITE_OFF, J.DONEOFF_KG "
                        "FROM MK_JANSA_OFF J WHERE NOT EXISTS (SELECT 1 FROM MK_MONTH_CONSUME C WHERE ")
             + same
             + QStringLiteral(" AND ISNULL(C.LOSS_KG, 0) = ISNULL(J.DONEOFF_KG, 0) AND ISNULL(C.CONSUME_KG, 0) = 0 "
                              "AND ISNULL(C.ORDER_AMT, 0) = 0 AND ISNULL(C.ORDER_LOSS, 0) = 0 AND ISNULL(C.IPGO_AMT, 0) = 0 "
                              "AND ISNULL(C.LOSS_RATIO, 0) = 0) ORDER BY 1")},
        {QStringLiteral("loss line without its write-off"),
         QStringLiteral("SELECT C.YYYYMM + ' ' + C.COM_CODE + ' ' + RTRIM(C.PO_NO) + ' ' + C.YARN_CODE AS LOSS_LINE, C.LOSS_KG "
                        "FROM MK_MONTH_CONSUME C WHERE C.WS_SERL = 0 AND C.STEP = 0 AND NOT EXISTS (SELECT 1 FROM MK_JANSA_OFF J WHERE ")
             + same + QStringLiteral(") ORDER BY 1")},
    };
}

// An offset's receipt line (LOT_NO "상계처리", TRANS_YN "S") stands for one side of an MK_SETOFF
// row: minus its kilograms on the return side, plus on the receipt side, in whole boxes of
// 22.68 kg; and each offset has both lines.
std::vector<app::FindingQuery> offsetReceipts()
{
    // %1 picks the P_ or C_ columns and %2 the sign: an offset of 45.36 kg needs a line of -45.36
    // on its P_ side and one of 45.36 on its C_ side. The text relies on the aliases S, M and L of
    // the query around it.
    const QString side = QStringLiteral("(S.%1PO_NO = M.PO_NO AND S.%1WS_SERL = L.WS_SERL AND S.%1YARN_CODE = L.YARN_CODE "
                                        "AND L.YARN_KG = %2S.YARN_KG)");
    const QString offsetLine = QStringLiteral("L.LOT_NO = %1 AND L.TRANS_YN = 'S'").arg(fnSqlStr(QStringLiteral("상계처리")));
    const QString lines = QStringLiteral("FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO AND M.IPHA_DATE = L.IPHA_DATE ");
    // Correlated with the outer MK_SETOFF row S, so it fits only inside a query that selects from
    // that table under this alias.
    const auto sideLine = [&](const char* prefix, const char* sign) {
        return QStringLiteral("EXISTS (SELECT 1 ") + lines + QStringLiteral("WHERE ") + offsetLine
               + QStringLiteral(" AND L.IPHA_DATE = S.CHANGE_DATE AND M.COM_CODE = S.COM_CODE AND ")
               + side.arg(QLatin1String(prefix), QLatin1String(sign)) + QStringLiteral(")");
    };
    // Boxes are rounded to the nearest whole and keep the line's sign: -45.36 kg gives -2, and 10
    // kg gives 0, which an empty BOX_SUM also meets. In the second query OR reports an offset
    // lacking either line, once even when both are absent.
    return {
        {QStringLiteral("offset receipt line without its offset, or its kilograms or boxes differ"),
         QStringLiteral("SELECT L.IPHA_DATE + ' ' + L.IPHA_NO + ' ' + L.YARN_CODE AS RECEIPT_LINE, L.YARN_KG, L.BOX_SUM ") + lines
             + QStringLiteral("WHERE ") + offsetLine
             + QStringLiteral(" AND (ISNULL(L.BOX_SUM, 0) <> ROUND(L.YARN_KG / 22.68, 0) OR NOT EXISTS (SELECT 1 FROM MK_SETOFF S "
                              "WHERE S.CHANGE_DATE = L.IPHA_DATE AND S.COM_CODE = M.COM_CODE AND (")
             + side.arg(QStringLiteral("P_"), QStringLiteral("-")) + QStringLiteral(" OR ")
             + side.arg(QStringLiteral("C_"), QString()) + QStringLiteral("))) ORDER BY 1")},
        {QStringLiteral("offset without both its receipt lines"),
         QStringLiteral("SELECT S.CHANGE_DATE + ' ' + S.COM_CODE + ' ' + RTRIM(S.P_PO_NO) + ' ' + RTRIM(S.C_PO_NO) AS OFFSET_KEY, "
                        "S.YARN_KG FROM MK_SETOFF S WHERE NOT ")
             + sideLine("P_", "-") + QStringLiteral(" OR NOT ") + sideLine("C_", "") + QStringLiteral(" ORDER BY 1")},
    };
}

} // namespace

std::vector<app::AreaCheck> fnResidualChecks()
{
    return {app::fnQueryCheck("residual-write-offs", writeOffLossLines()), app::fnQueryCheck("offset-receipts", offsetReceipts())};
}

} // namespace settlement
