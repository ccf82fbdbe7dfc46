// The checks of the unbilled items and the subcontract sample invoices (knt-admin check DB
// finance). They only read.
#include "app/area_checks.h"
#include "db/db_session.h"
#include "finance/unbilled/unbilled.h"

namespace finance {

namespace {

// An unbilled item is stored only with an amount: a row of 0 is deleted, never kept.
std::vector<app::FindingQuery> unbilledAmounts()
{
    return {
        {QStringLiteral("unbilled item of amount 0"),
         QStringLiteral("SELECT STD_DATE + ' ' + COM_CODE + ' ' + RTRIM(PO_NO) AS ROW_KEY, WS_SERL, STEP, NOASK_KG "
                        "FROM MK_NO_ASK WHERE ISNULL(NO_ASK_MONEY, 0) = 0 ORDER BY 1, 2, 3")},
    };
}

// Every subcontract sample line has its invoice, its row of the subcontractor's billing with the
// same figures and its payment marker; every billing row of an invoice has its line.
std::vector<app::FindingQuery> subconLines()
{
    const QString line = QStringLiteral("A.TRAN_DATE + ' ' + A.COM_CODE + ' ' + A.PAPER_NO AS INVOICE, A.LINE_NO");
    return {
        {QStringLiteral("subcontract sample line without its invoice"),
         QStringLiteral("SELECT %1 FROM MK_TRAN_ASK_AFT_SUBCON A WHERE NOT EXISTS (SELECT 1 FROM MK_TRAN_MST_SUBCON M "
                        "WHERE M.TRAN_DATE = A.TRAN_DATE AND M.COM_CODE = A.COM_CODE AND M.PAPER_NO = A.PAPER_NO "
                        "AND M.SUB_COM = A.SUB_COM) ORDER BY 1, 2")
             .arg(line)},
        {QStringLiteral("subcontract sample line without its billing row"),
         QStringLiteral("SELECT %1 FROM MK_TRAN_ASK_AFT_SUBCON A WHERE NOT EXISTS (SELECT 1 FROM MK_SUBCON_ASK S "
                        "WHERE S.YYYYMM = A.YYYYMM AND S.SUB_COM = A.SUB_COM AND S.PO_NO = A.PO_NO AND "
                        "S.COM_CODE = A.COM_CODE AND S.WS_SERL = A.LINE_NO AND S.PAPER_NO = A.PAPER_NO AND "
                        "S.MAKE_GUBN = 'N' AND ISNULL(S.ASK_KG, 0) = ISNULL(A.ASK_KG, 0) AND "
                        "ISNULL(S.ASK_MONEY, 0) = ISNULL(A.ASK_MONEY, 0) AND ISNULL(S.ASK_TAX, 0) = ISNULL(A.ASK_TAX, 0)) "
                        "ORDER BY 1, 2")
             .arg(line)},
        {QStringLiteral("subcontract sample line without its payment marker"),
         QStringLiteral("SELECT %1 FROM MK_TRAN_ASK_AFT_SUBCON A WHERE NOT EXISTS (SELECT 1 FROM MK_PAY_STYLE P "
                        "WHERE P.COM_CODE = A.COM_CODE AND P.SUB_COM = A.SUB_COM AND P.PO_NO = A.PO_NO AND "
                        "P.WS_SERL = A.LINE_NO) ORDER BY 1, 2")
             .arg(line)},
        {QStringLiteral("subcontract sample billing row without its line"),
         QStringLiteral("SELECT S.YYYYMM + ' ' + S.SUB_COM + ' ' + S.PAPER_NO AS INVOICE, S.WS_SERL FROM MK_SUBCON_ASK S "
                        "WHERE S.PAPER_NO <> '' AND NOT EXISTS (SELECT 1 FROM MK_TRAN_ASK_AFT_SUBCON A WHERE "
                        "A.YYYYMM = S.YYYYMM AND A.SUB_COM = S.SUB_COM AND A.PO_NO = S.PO_NO AND A.COM_CODE = S.COM_CODE "
                        "AND A.LINE_NO = S.WS_SERL AND A.PAPER_NO = S.PAPER_NO) ORDER BY 1, 2")},
    };
}

} // namespace

std::vector<app::AreaCheck> fnUnbilledChecks()
{
    return {app::fnQueryCheck("unbilled-amounts", unbilledAmounts()), app::fnQueryCheck("subcontract-sample-lines", subconLines())};
}

} // namespace finance
