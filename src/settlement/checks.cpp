// The settlement area's ledger checks (knt-admin check DB settlement). They only read.
#include "app/area_checks.h"
#include "db/db_session.h"
#include "settlement/area.h"

namespace settlement {

namespace {

using app::fnCollectFindings;

// Every saved change of a lock leaves a history row: the latest ones of a lock (several may share
// a second) must include its flag as it stands.
bool closingHistory(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    return fnCollectFindings(
        db, QStringLiteral("closing lock differs from its last history row"),
        QStringLiteral("SELECT J.YYYYMM + ' ' + J.COM_CODE AS LOCK_KEY, ISNULL(J.GUBN, '') AS GUBN FROM MK_MAGAM_JUNG J "
                       "WHERE NOT EXISTS (SELECT 1 FROM MK_MAGAM_HIS H WHERE H.YYYYMM = J.YYYYMM AND H.COM_CODE = J.COM_CODE "
                       "AND UPPER(ISNULL(H.GUBN, 'N')) = UPPER(ISNULL(J.GUBN, 'N')) AND H.INS_DATE = (SELECT MAX(H2.INS_DATE) "
                       "FROM MK_MAGAM_HIS H2 WHERE H2.YYYYMM = J.YYYYMM AND H2.COM_CODE = J.COM_CODE)) "
                       "AND (EXISTS (SELECT 1 FROM MK_MAGAM_HIS H3 WHERE H3.YYYYMM = J.YYYYMM AND H3.COM_CODE = J.COM_CODE) "
                       "OR UPPER(ISNULL(J.GUBN, 'N')) <> 'N') ORDER BY 1"),
        findings, error);
}

// Money is whole minor units: cents in the dollar ledgers, whole dong in the dong ones.
bool amountUnits(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    struct Ledger {
        const char* table;
        const char* key;
        int decimals;
    };
    const Ledger ledgers[] = {
        {"MK_MONTH_ASK_US", "YYYYMM + ' ' + COM_CODE + ' ' + RTRIM(PO_NO)", 2},
        {"MK_NO_ASK", "STD_DATE + ' ' + COM_CODE + ' ' + RTRIM(PO_NO)", 2},
        {"MK_MONTH_ASK", "YYYYMM + ' ' + COM_CODE + ' ' + RTRIM(PO_NO)", 0},
        {"MK_SUBCON_ASK", "YYYYMM + ' ' + SUB_COM + ' ' + RTRIM(PO_NO)", 0},
    };
    for (const Ledger& l : ledgers) {
        const bool billing = QLatin1String(l.table) != QLatin1String("MK_NO_ASK");
        const QString money = QLatin1String(billing ? "ASK_MONEY" : "NO_ASK_MONEY");
        const QString tax = QLatin1String(billing ? "ASK_TAX" : "NO_ASK_TAX");
        const QString sql = QStringLiteral("SELECT %1 AS ROW_KEY, %2 AS MONEY, %3 AS TAX FROM %4 WHERE "
                                           "ROUND(ISNULL(%2, 0), %5) <> ISNULL(%2, 0) OR ROUND(ISNULL(%3, 0), %5) <> ISNULL(%3, 0) ORDER BY 1")
                                .arg(QLatin1String(l.key), money, tax, QLatin1String(l.table))
                                .arg(l.decimals);
        if (!fnCollectFindings(db, QStringLiteral("amount finer than its unit in ") + QLatin1String(l.table), sql, findings, error))
            return false;
    }
    return true;
}

} // namespace

std::vector<app::AreaCheck> fnSettlementChecks()
{
    return {{"closing-history", closingHistory}, {"amount-units", amountUnits}};
}

} // namespace settlement
