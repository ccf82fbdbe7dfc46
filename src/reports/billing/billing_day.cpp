#include "reports/billing/billing_day.h"

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/ship_period_lines.h"
#include "reports/orders/order_balance.h"
#include "reports/summary/summary_sources.h"
#include "yarn/sql_filter.h"

namespace reports {

namespace {

std::string text(const QStringList& values, int i) { return values.value(i).trimmed().toStdString(); }

// the figures of a row, in the order every part of the union gives them
const char* const kFigures[] = {"ORDER_KG", "SHIP_MONTH_KG", "SHIP_KG", "CARRIED_KG", "ASK_KG", "ASK_MONEY", "ASK_TAX", "ASK_US",
                                "ASK_KG_YEAR", "ASK_MONEY_YEAR", "ASK_TAX_YEAR", "ASK_US_YEAR"};

// One part of the union: a round's key from `from` and the figures it names (the rest 0).
QString part(const QString& key, const std::map<QString, QString>& figures, const QString& from)
{
    QStringList columns{key};
    for (const char* f : kFigures) {
        const auto it = figures.find(QLatin1String(f));
        columns << (it == figures.end() ? QStringLiteral("0") : it->second) + QStringLiteral(" AS ") + QLatin1String(f);
    }
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + from;
}

const QString kRoundKey = QStringLiteral("X.COM_CODE, X.PO_NO, CAST(X.WS_SERL AS VARCHAR(10)) AS WS_SERL, X.STEP");
const QString kRoundGroup = QStringLiteral(" GROUP BY X.COM_CODE, X.PO_NO, X.WS_SERL, X.STEP");

} // namespace

queries::RequirementLogQuery fnBillingDayQuery(const QStringList& values)
{
    const std::string day = text(values, 0), itemKind = text(values, 13);
    if (!itemKind.empty() && itemKind != "1" && itemKind != "3") return {};
    // the conditions in the summary sources' order
    const SummaryConditions c = fnSummaryConditions(
        {values.value(1), values.value(2), values.value(3), values.value(4), values.value(6), values.value(7), values.value(8),
         values.value(9), values.value(5), values.value(10), values.value(11), values.value(12)},
        0);
    const std::string month = day.substr(0, 7), monthFirst = month + "/01", yearFirst = day.substr(0, 4) + "/01";

    OrderBalanceConditions ob;
    ob.day = day, ob.workKind = c.workKind, ob.customer = c.customer, ob.poNo = c.poNo, ob.scope = c.scope;
    ob.knitted = false, ob.shipped = false;
    queries::RequirementLogQuery q = fnOrderBalanceSteps(ob);

    std::vector<db::Value> params;
    QStringList parts;
    parts << part(kRoundKey, {{"ORDER_KG", "SUM(X.ORDER_KG)"}}, kOrderBalanceCombos + QStringLiteral(" X") + kRoundGroup);

    fabric::ShipPeriodConditions sc;
    sc.from = "2000/01/01", sc.to = day, sc.customer = c.customer, sc.poNo = c.poNo, sc.scope = c.scope;
    const fabric::ShipPeriodStatement ship = fabric::fnShipPeriodLinesSql(sc);
    parts << part(kRoundKey, {{"SHIP_MONTH_KG", "SUM(CASE WHEN X.CHULHA_DATE >= ? THEN X.KG ELSE 0 END)"}, {"SHIP_KG", "SUM(X.KG)"}},
                  QStringLiteral("(") + ship.sql + QStringLiteral(") X") + kRoundGroup);
    params.emplace_back(monthFirst);
    params.insert(params.end(), ship.params.begin(), ship.params.end());

    // the customer's latest cut-off before the month
    QString customer = c.customer.empty() ? QString() : QStringLiteral(" AND X.COM_CODE = ?");
    parts << part(kRoundKey, {{"CARRIED_KG", "SUM(X.NOASK_KG)"}},
                  QStringLiteral("MK_NO_ASK X WHERE X.STD_DATE = (SELECT MAX(N.STD_DATE) FROM MK_NO_ASK N WHERE N.COM_CODE = X.COM_CODE"
                                 " AND N.STD_DATE < ?) AND ISNULL(X.ASK_GUBN, '') <> '1'")
                      + customer + kRoundGroup);
    params.emplace_back(monthFirst);
    if (!customer.isEmpty()) params.emplace_back(c.customer);

    if (itemKind != "3") {
        // the knitting billed: kilograms, dong and VAT of the dong ledger, dollars of every kind
        parts << part(kRoundKey,
                      {{"ASK_KG", "SUM(CASE WHEN X.YYYYMM = ? THEN X.ASK_KG ELSE 0 END)"},
                       {"ASK_MONEY", "SUM(CASE WHEN X.YYYYMM = ? THEN X.ASK_MONEY ELSE 0 END)"},
                       {"ASK_TAX", "SUM(CASE WHEN X.YYYYMM = ? THEN X.ASK_TAX ELSE 0 END)"},
                       {"ASK_KG_YEAR", "SUM(X.ASK_KG)"},
                       {"ASK_MONEY_YEAR", "SUM(X.ASK_MONEY)"},
                       {"ASK_TAX_YEAR", "SUM(X.ASK_TAX)"}},
                      QStringLiteral("MK_MONTH_ASK X WHERE X.YYYYMM >= ? AND X.YYYYMM <= ?") + customer + kRoundGroup);
        params.insert(params.end(), {month, month, month, yearFirst, month});
        if (!customer.isEmpty()) params.emplace_back(c.customer);
        parts << part(kRoundKey, {{"ASK_US", "SUM(CASE WHEN X.YYYYMM = ? THEN X.ASK_MONEY ELSE 0 END)"}, {"ASK_US_YEAR", "SUM(X.ASK_MONEY)"}},
                      QStringLiteral("MK_MONTH_ASK_US X WHERE X.YYYYMM >= ? AND X.YYYYMM <= ?") + customer + kRoundGroup);
        params.insert(params.end(), {month, yearFirst, month});
        if (!customer.isEmpty()) params.emplace_back(c.customer);
    }

    yarn::SqlFilter f;
    sbSummaryScopeFilter(f, c);
    f.add(c.workKind == "1", QStringLiteral("ISNULL(R.SMP_GUBN, '') = 'J'"));
    f.add(c.workKind == "2", QStringLiteral("ISNULL(R.SMP_GUBN, '') <> 'J'"));
    params.insert(params.end(), f.params.begin(), f.params.end());
    QStringList sums;
    for (const char* fig : kFigures) sums << QStringLiteral("SUM(F.%1) AS %1").arg(QLatin1String(fig));
    q.sql = QStringLiteral("SELECT ") + fnSummaryScopeColumns() + QStringLiteral(", CAST(F.WS_SERL AS INT) AS WS_SERL, F.STEP, ")
        + sums.join(QStringLiteral(", ")) + QStringLiteral(", SUM(F.CARRIED_KG) + SUM(F.SHIP_MONTH_KG) AS TO_BILL_KG FROM (")
        + parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") F") + fnSummaryScopeJoins()
        + QStringLiteral(" LEFT JOIN MK_WS_STYLE R ON R.PO_NO = F.PO_NO AND R.COM_CODE = F.COM_CODE"
                         " AND CAST(R.WS_SERL AS VARCHAR(10)) = F.WS_SERL AND R.STEP = F.STEP WHERE 1 = 1")
        + f.sql + QStringLiteral(" GROUP BY ") + fnSummaryScopeGroupBy() + QStringLiteral(", F.WS_SERL, F.STEP");
    q.params = std::move(params);
    return q;
}

queries::RequirementLogQuery fnBillingOrderReportQuery(const QString& figures, const QStringList& positions)
{
    if (figures.trimmed() != QLatin1String("1")) return {};
    const auto at = [&](int n) { return text(positions, n - 1); };
    const auto v = [&](int n) { return positions.value(n - 1); };
    queries::RequirementLogQuery q = fnBillingDayQuery(
        {v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(11), v(12), v(13), v(15), v(16), v(17), QStringLiteral("1")});
    const std::string level = at(14);
    const bool bySalesTeam = at(9).empty();
    // the unit of a line by the level; styles at the two style levels and by sales team
    QString lineCode = QStringLiteral("D.PO_NO"), lineName = QStringLiteral("D.STYLE_NO");
    if (!bySalesTeam && level == "1") lineCode = QStringLiteral("D.COM_CODE"), lineName = QStringLiteral("D.SNAME");
    else if (!bySalesTeam && level == "2") lineCode = QStringLiteral("D.DEPT_CODE"), lineName = QStringLiteral("D.DEPT_NAME");
    else if (!bySalesTeam && level == "3") lineCode = QStringLiteral("D.PART_CODE"), lineName = QStringLiteral("D.PART_NAME");
    else if (!bySalesTeam && level == "4") lineCode = QStringLiteral("D.TEAM_CODE"), lineName = QStringLiteral("D.TEAM_NAME");
    // the group around the lines: the customer, none for the customers' lines, the sales team by sales team
    QString groupCode = QStringLiteral("D.COM_CODE"), groupName = QStringLiteral("D.SNAME");
    if (bySalesTeam) groupCode = QStringLiteral("D.SALE_TEAM"), groupName = QStringLiteral("D.SALE_TEAM_NAME");
    else if (level == "1") groupCode = groupName = QStringLiteral("''");
    const QString sale = at(10).empty() && !bySalesTeam ? QStringLiteral("D.SALE_TEAM_NAME") : QStringLiteral("''");
    const bool detail = at(8).empty();
    QStringList keys = {sale, groupCode, groupName, lineCode, lineName};
    QStringList columns = {sale + QStringLiteral(" AS SALE_GROUP"), groupCode + QStringLiteral(" AS GROUP_CODE"), groupName + QStringLiteral(" AS GROUP_NAME"),
                           lineCode + QStringLiteral(" AS LINE_CODE"), lineName + QStringLiteral(" AS LINE_NAME")};
    columns << (detail ? QStringLiteral("D.WS_SERL") : QStringLiteral("0")) + QStringLiteral(" AS WS_SERL")
            << (detail ? QStringLiteral("D.STEP") : QStringLiteral("0")) + QStringLiteral(" AS STEP");
    for (const char* fig : {"ORDER_KG", "SHIP_MONTH_KG", "SHIP_KG", "CARRIED_KG", "TO_BILL_KG", "ASK_KG"})
        columns << QStringLiteral("SUM(D.%1) AS %1").arg(QLatin1String(fig));
    // a constant key groups nothing (and the server refuses it in GROUP BY and ORDER BY)
    QStringList groupBy;
    for (const QString& k : keys)
        if (k != QLatin1String("''")) groupBy << k;
    if (detail) groupBy << QStringLiteral("D.WS_SERL") << QStringLiteral("D.STEP");
    q.sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + q.sql + QStringLiteral(") D GROUP BY ")
        + groupBy.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") + groupBy.join(QStringLiteral(", "));
    return q;
}

void sbRegisterBillingDay(db::Registry& registry)
{
    registry.addProcedure("KNTQ0960_BILLING_DAY", [](db::ProcedureContext& ctx) {
        QStringList values;
        for (std::size_t i = 0; i < 14; ++i) values << QString::fromStdString(ctx.arg(i));
        queries::RequirementLogQuery q = fnBillingDayQuery(values);
        if (q.sql.isEmpty()) throw db::DbError("KNTQ0960_BILLING_DAY: no such billing item");
        q.sql += QStringLiteral(" ORDER BY 1, 13, 15, 16");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
    registry.addProcedure("KNTQ08C4_2_BILLING", [](db::ProcedureContext& ctx) {
        QStringList positions;
        for (std::size_t i = 1; i <= 17; ++i) positions << QString::fromStdString(ctx.arg(i));
        const queries::RequirementLogQuery q = fnBillingOrderReportQuery(QString::fromStdString(ctx.arg(0)), positions);
        if (q.sql.isEmpty()) throw db::DbError("KNTQ08C4_2_BILLING: no such figures");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
}

} // namespace reports
