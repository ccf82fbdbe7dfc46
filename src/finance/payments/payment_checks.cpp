// What the payment writer never leaves: a payment of no subcontract billing line, a stored row of
// nothing but zeros.
#include "app/area_checks.h"
#include "db/db_session.h"
#include "finance/payments/payments.h"

namespace finance {

namespace {

// Select-list fragment put in for %1 by both queries below, so each must alias MK_PAY_WS as P. It
// is the first column, which ORDER BY 1 sorts on; the cast keeps + joining text even where WS_SERL
// is numeric.
const char* const kPaymentText = "P.YYYYMM + ' ' + P.SUB_COM + ' ' + P.COM_CODE + ' ' + P.PO_NO + ' ' + CAST(P.WS_SERL AS VARCHAR(10)) + ' ' + "
                                 "P.PAPER_NO + ' ' + P.PAY_DATE AS PAYMENT";

// The match takes six key columns but not PAY_DATE, so two part payments of one billing line on
// different days both find it.
std::vector<app::FindingQuery> paymentLines()
{
    return {
        {QStringLiteral("payment without its subcontract billing line"),
         QStringLiteral("SELECT %1, P.PAY_MONEY FROM MK_PAY_WS P WHERE NOT EXISTS (SELECT 1 FROM MK_SUBCON_ASK A "
                        "WHERE A.YYYYMM = P.YYYYMM AND A.SUB_COM = P.SUB_COM AND A.PO_NO = P.PO_NO AND A.COM_CODE = P.COM_CODE "
                        "AND A.WS_SERL = P.WS_SERL AND A.PAPER_NO = P.PAPER_NO) ORDER BY 1")
             .arg(QLatin1String(kPaymentText))},
    };
}

std::vector<app::FindingQuery> zeroPayments()
{
    // Null counts as zero, and each figure is tested by itself: 100 and -100 do not cancel out,
    // and a row with only a TRUCK_FEE of 30000 is not listed.
    return {
        {QStringLiteral("payment of nothing but zeros"),
         QStringLiteral("SELECT %1 FROM MK_PAY_WS P WHERE ISNULL(P.PAY_MONEY, 0) = 0 AND ISNULL(P.PAY_TAX, 0) = 0 "
                        "AND ISNULL(P.CLAIM_KG, 0) = 0 AND ISNULL(P.CLAIM_MONEY, 0) = 0 AND ISNULL(P.CLAIM_TAX, 0) = 0 "
                        "AND ISNULL(P.TRUCK_FEE, 0) = 0 ORDER BY 1")
             .arg(QLatin1String(kPaymentText))},
    };
}

} // namespace

std::vector<app::AreaCheck> fnPaymentChecks()
{
    return {app::fnQueryCheck("payment-lines", paymentLines()), app::fnQueryCheck("zero-payments", zeroPayments())};
}

} // namespace finance
