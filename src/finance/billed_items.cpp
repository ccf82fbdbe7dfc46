/*
 * Maps each billed item to the ledger table that keeps it and builds the SELECT that reads the
 * ledger's rows in one common shape. The lookups return pointers into one static list, so callers
 * may hold them but must not free them. Callers pick an item by receivables kind or by billing
 * panel code, then pass it to fnBilledItemRowsSql and bind the values themselves.
 */
#include "finance/billed_items.h"

namespace finance {

const std::vector<BilledItemLedger>& fnBilledItemLedgers()
{
    static const std::vector<BilledItemLedger> items = {
        {QStringLiteral("1"), QStringLiteral("편직료"), QStringLiteral("MK_MONTH_ASK"), QStringLiteral("MK_MONTH_ASK_US")},
        {QStringLiteral("3"), QStringLiteral("운송료"), QStringLiteral("MK_TRUCK_ASK"), {}},
        {QStringLiteral("4"), QStringLiteral("재고대금"), QStringLiteral("MK_JAEGO_ASK"), {}},
    };
    return items;
}

const BilledItemLedger* fnBilledItemLedger(const QString& kind)
{
    for (const BilledItemLedger& i : fnBilledItemLedgers())
        if (i.kind == kind) return &i;
    return nullptr;
}

// The panel's numbering differs from the kinds: code "2" gives kind "3", the MK_TRUCK_ASK ledger,
// while code "3" falls through to nullptr.
const BilledItemLedger* fnBilledItemOfBillingCode(const QString& code)
{
    const QString c = code.trimmed();
    if (c == QLatin1String("1")) return fnBilledItemLedger(QStringLiteral("1"));
    if (c == QLatin1String("2")) return fnBilledItemLedger(QStringLiteral("3"));
    if (c == QLatin1String("4")) return fnBilledItemLedger(QStringLiteral("4"));
    return nullptr;
}

QString fnBilledItemRowsSql(const BilledItemLedger& item, const QString& monthTest, bool oneCustomer, const QString& extra, bool dollars)
{
    if (dollars && item.dollarTable.isEmpty()) return {};
    QString figures;
    if (item.table == QLatin1String("MK_TRUCK_ASK"))
        // a fee document names no round and carries no kilograms of its own
        figures = QStringLiteral("0 AS WS_SERL, 0 AS STEP, 0 AS ASK_KG, ASK_AMT AS ASK_MONEY, ASK_VAT AS ASK_TAX");
    else if (item.table == QLatin1String("MK_JAEGO_ASK"))
        figures = QStringLiteral("WS_SERL, 0 AS STEP, ASK_KG, ASK_MONEY, ASK_TAX");
    else if (dollars)
        figures = QStringLiteral("WS_SERL, STEP, ASK_KG, ASK_MONEY, 0 AS ASK_TAX");
    else
        figures = QStringLiteral("WS_SERL, STEP, ASK_KG, ASK_MONEY, ASK_TAX");
    // The month values are bound first and the customer last: " BETWEEN ? AND ?" with oneCustomer
    // takes from-month, to-month, customer. monthTest and extra go in as SQL text, so they must
    // not carry typed input.
    return QStringLiteral("SELECT YYYYMM, COM_CODE, PO_NO, ") + figures + (extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
        + QStringLiteral(" FROM ") + (dollars ? item.dollarTable : item.table) + QStringLiteral(" WHERE YYYYMM") + monthTest
        + (oneCustomer ? QStringLiteral(" AND COM_CODE = ?") : QString());
}

} // namespace finance
