#include "reports/billing/billing_day.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/ship_period_lines.h"
#include "finance/billed_items.h"
#include "orders/work_kind.h"
#include "reports/orders/order_balance.h"
#include "reports/summary/summary_sources.h"
#include "settlement/settlement_rules.h"

namespace reports {

namespace {

std::string text(const QStringList& values, int i) { return values.value(i).trimmed().toStdString(); }

// the figures of a row, in the order every part of the union gives them
const char* const kFigures[] = {"ORDER_KG", "SHIP_MONTH_KG", "SHIP_KG", "CARRIED_KG", "ASK_KG", "ASK_MONEY", "ASK_TAX", "ASK_US",
                                "ASK_KG_YEAR", "ASK_MONEY_YEAR", "ASK_TAX_YEAR", "ASK_US_YEAR", "HELD_KG", "HELD_US"};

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
    // the items billed: one by the panel's code, every one for ""; 대체 ("3") none
    std::vector<const finance::BilledItemLedger*> items;
    if (itemKind.empty())
        for (const finance::BilledItemLedger& i : finance::fnBilledItemLedgers()) items.push_back(&i);
    else if (const finance::BilledItemLedger* i = finance::fnBilledItemOfBillingCode(QString::fromStdString(itemKind)))
        items.push_back(i);
    else if (itemKind != "3")
        return {};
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
    // the rows below read only the combinations: the server's statistics of the other work tables
    // would be gathered for nothing
    q.analyze = QStringList{kOrderBalanceCombos};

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
    // the items held unbilled at the customer's latest cut-off on or before the day, free ones not
    parts << part(kRoundKey, {{"HELD_KG", "SUM(X.NOASK_KG)"}, {"HELD_US", "SUM(X.NO_ASK_MONEY)"}},
                  QStringLiteral("MK_NO_ASK X WHERE X.STD_DATE = (SELECT MAX(N.STD_DATE) FROM MK_NO_ASK N WHERE N.COM_CODE = X.COM_CODE"
                                 " AND N.STD_DATE <= ?) AND ISNULL(X.ASK_GUBN, '') <> '1'")
                      + customer + kRoundGroup);
    params.emplace_back(day);
    if (!customer.isEmpty()) params.emplace_back(c.customer);

    // the items billed: kilograms, dong and VAT of each item's ledger, the dollars of its dollar ledger
    const QString months = QStringLiteral(" BETWEEN ? AND ?");
    for (const finance::BilledItemLedger* i : items) {
        const auto add = [&](const std::map<QString, QString>& figures, bool dollars, std::initializer_list<std::string> monthValues) {
            parts << part(kRoundKey, figures,
                          QStringLiteral("(") + finance::fnBilledItemRowsSql(*i, months, !c.customer.empty(), {}, dollars) + QStringLiteral(") X")
                              + kRoundGroup);
            params.insert(params.end(), monthValues.begin(), monthValues.end());
            params.insert(params.end(), {yearFirst, month});
            if (!c.customer.empty()) params.emplace_back(c.customer);
        };
        add({{"ASK_KG", "SUM(CASE WHEN X.YYYYMM = ? THEN X.ASK_KG ELSE 0 END)"},
             {"ASK_MONEY", "SUM(CASE WHEN X.YYYYMM = ? THEN X.ASK_MONEY ELSE 0 END)"},
             {"ASK_TAX", "SUM(CASE WHEN X.YYYYMM = ? THEN X.ASK_TAX ELSE 0 END)"},
             {"ASK_KG_YEAR", "SUM(X.ASK_KG)"},
             {"ASK_MONEY_YEAR", "SUM(X.ASK_MONEY)"},
             {"ASK_TAX_YEAR", "SUM(X.ASK_TAX)"}},
            false, {month, month, month});
        if (!i->dollarTable.isEmpty())
            add({{"ASK_US", "SUM(CASE WHEN X.YYYYMM = ? THEN X.ASK_MONEY ELSE 0 END)"}, {"ASK_US_YEAR", "SUM(X.ASK_MONEY)"}}, true, {month});
    }

    data::SqlFilter f;
    sbSummaryScopeFilter(f, c);
    const QString kind = orders::fnWorkKindOfRowSql(c.workKind, QStringLiteral("F.COM_CODE"), QStringLiteral("F.PO_NO"));
    f.add(!kind.isEmpty(), kind);
    params.insert(params.end(), f.params.begin(), f.params.end());
    QStringList sums;
    for (const char* fig : kFigures) sums << QStringLiteral("SUM(F.%1) AS %1").arg(QLatin1String(fig));
    q.sql = QStringLiteral("SELECT ") + fnSummaryScopeColumns() + QStringLiteral(", CAST(F.WS_SERL AS INT) AS WS_SERL, F.STEP, ")
        + sums.join(QStringLiteral(", ")) + QStringLiteral(", SUM(F.CARRIED_KG) + SUM(F.SHIP_MONTH_KG) AS TO_BILL_KG FROM (")
        + parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") F") + fnSummaryScopeJoins()
        + QStringLiteral(" WHERE 1 = 1") + f.sql + QStringLiteral(" GROUP BY ") + fnSummaryScopeGroupBy() + QStringLiteral(", F.WS_SERL, F.STEP");
    q.params = std::move(params);
    return q;
}

namespace {

// A key of the lines: its expression over the day's rows D and its name; a constant (a text or 0)
// groups nothing (and the server refuses it in GROUP BY and ORDER BY).
using LineKey = std::pair<QString, const char*>;

// The lines of a report over the day's rows `q`: a line per value of the keys, in their order,
// with `figures` (select expressions over D); with `having`, the lines it keeps.
void sbShapeLines(queries::RequirementLogQuery& q, const QList<LineKey>& keys, const QStringList& figures, const QString& having = {})
{
    QStringList columns, groupBy;
    for (const auto& [expr, name] : keys) {
        columns << expr + QStringLiteral(" AS ") + QLatin1String(name);
        if (!expr.startsWith(QLatin1Char('\'')) && expr != QLatin1String("0")) groupBy << expr;
    }
    columns << figures;
    const QString order = groupBy.join(QStringLiteral(", "));
    q.sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + q.sql + QStringLiteral(") D")
        + (order.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + order) + (having.isEmpty() ? QString() : QStringLiteral(" HAVING ") + having)
        + (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order);
}

QStringList sums(std::initializer_list<const char*> figures)
{
    QStringList out;
    for (const char* f : figures) out << QStringLiteral("SUM(D.%1) AS %1").arg(QLatin1String(f));
    return out;
}

// The 14 values of the day's rows from a button's positions: `at` the position of each value but
// the item kind (0 for an empty value), then the item kind.
QStringList dayValues(const QStringList& positions, std::initializer_list<int> at, const QString& itemKind)
{
    QStringList out;
    for (int n : at) out << (n > 0 ? positions.value(n - 1) : QString());
    out << itemKind;
    return out;
}

// The line keys of the item rows (the billing stock and the unbilled items): the unit by the
// grouping ("2" item group, "1" customer, else sales team), with `detail` the styles under each
// unit, with `teamAbove` the sales team above (not when the units are the sales teams).
QList<LineKey> itemLineKeys(const std::string& grouping, bool detail, bool teamAbove)
{
    QString code = QStringLiteral("D.SALE_TEAM"), name = QStringLiteral("D.SALE_TEAM_NAME");
    if (grouping == "2") code = QStringLiteral("D.TG_CODE"), name = QStringLiteral("D.TG_NAME");
    else if (grouping == "1") code = QStringLiteral("D.COM_CODE"), name = QStringLiteral("D.SNAME");
    const QString none = QStringLiteral("''");
    return {{teamAbove && !grouping.empty() ? QStringLiteral("D.SALE_TEAM_NAME") : none, "SALE_GROUP"},
            {detail ? code : none, "GROUP_CODE"},
            {detail ? name : none, "GROUP_NAME"},
            {detail ? QStringLiteral("D.PO_NO") : code, "LINE_CODE"},
            {detail ? QStringLiteral("D.STYLE_NO") : name, "LINE_NAME"}};
}

} // namespace

queries::RequirementLogQuery fnBillingOrderReportQuery(const QString& figures, const QStringList& positions)
{
    if (figures.trimmed() != QLatin1String("1")) return {};
    const auto at = [&](int n) { return text(positions, n - 1); };
    queries::RequirementLogQuery q = fnBillingDayQuery(dayValues(positions, {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 15, 16, 17}, QStringLiteral("1")));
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
    sbShapeLines(q,
                 {{sale, "SALE_GROUP"}, {groupCode, "GROUP_CODE"}, {groupName, "GROUP_NAME"}, {lineCode, "LINE_CODE"}, {lineName, "LINE_NAME"},
                  {detail ? QStringLiteral("D.WS_SERL") : QStringLiteral("0"), "WS_SERL"}, {detail ? QStringLiteral("D.STEP") : QStringLiteral("0"), "STEP"}},
                 sums({"ORDER_KG", "SHIP_MONTH_KG", "SHIP_KG", "CARRIED_KG", "TO_BILL_KG", "ASK_KG"}));
    return q;
}

queries::RequirementLogQuery fnBillingSalesReportQuery(const QString& lines, const QStringList& positions)
{
    const std::string grouping = text(positions, 7), unit = lines.trimmed().toStdString();
    if (grouping == "1" && unit != "COM" && unit != "STYLE") return {};
    // every item billed
    queries::RequirementLogQuery q = fnBillingDayQuery(dayValues(positions, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15}, QString()));
    // the line's unit; under a style the customer's rounds
    QString code = QStringLiteral("D.COM_CODE"), name = QStringLiteral("D.SNAME");
    if (grouping == "2") code = QStringLiteral("D.TG_CODE"), name = QStringLiteral("D.TG_NAME");
    else if (grouping.empty()) code = QStringLiteral("D.SALE_TEAM"), name = QStringLiteral("D.SALE_TEAM_NAME");
    const bool rounds = grouping == "1" && unit == "STYLE";
    const QString none = QStringLiteral("''"), zero = QStringLiteral("0");
    QStringList figures;
    for (const char* period : {"", "_YEAR"})
        figures << QStringLiteral("SUM(D.ASK_MONEY%1) AS ASK_MONEY%1, SUM(D.ASK_TAX%1) AS ASK_TAX%1, SUM(D.ASK_MONEY%1) + SUM(D.ASK_TAX%1) AS ASK_TOTAL%1")
                       .arg(QLatin1String(period));
    // a line that billed nothing this year is no sale
    sbShapeLines(q,
                 {{rounds ? QStringLiteral("D.PO_NO") : none, "GROUP_CODE"}, {rounds ? QStringLiteral("D.STYLE_NO") : none, "GROUP_NAME"},
                  {code, "LINE_CODE"}, {name, "LINE_NAME"}, {rounds ? QStringLiteral("D.WS_SERL") : zero, "WS_SERL"},
                  {rounds ? QStringLiteral("D.STEP") : zero, "STEP"}},
                 figures, QStringLiteral("SUM(D.ASK_MONEY_YEAR) <> 0 OR SUM(D.ASK_TAX_YEAR) <> 0"));
    return q;
}

queries::RequirementLogQuery fnBillingStockReportQuery(const QString& job, const QStringList& positions)
{
    const auto at = [&](int n) { return text(positions, n - 1); };
    // the stock money billed (item "4", 기타)
    queries::RequirementLogQuery q = fnBillingDayQuery(dayValues(positions, {1, 2, 3, 5, 6, 4, 7, 11, 12, 13, 15, 16, 17}, QStringLiteral("4")));
    // the figure of one kind: kilograms for job "1", else the amounts
    const QLatin1String kind(job.trimmed() == QLatin1String("1") ? "KG" : "MONEY");
    QStringList figures = sums({"ASK_KG", "ASK_MONEY", "ASK_TAX", "ASK_KG_YEAR", "ASK_MONEY_YEAR", "ASK_TAX_YEAR"});
    figures << QStringLiteral("SUM(D.ASK_%1) AS FIGURE, SUM(D.ASK_%1_YEAR) AS FIGURE_YEAR").arg(kind);
    sbShapeLines(q, itemLineKeys(at(9), at(8).empty(), at(10).empty()), figures,
                 QStringLiteral("SUM(D.ASK_KG_YEAR) <> 0 OR SUM(D.ASK_MONEY_YEAR) <> 0 OR SUM(D.ASK_TAX_YEAR) <> 0"));
    return q;
}

queries::RequirementLogQuery fnUnbilledReportQuery(const QString& job, const QStringList& positions, const std::map<QString, data::Decimal>& rates)
{
    const auto at = [&](int n) { return text(positions, n - 1); };
    // the held items need no billed figures: the item kind that has none
    queries::RequirementLogQuery q = fnBillingDayQuery(dayValues(positions, {1, 2, 3, 5, 6, 4, 7, 11, 12, 13, 16, 17, 18}, QStringLiteral("3")));
    // the dong of each round's dollars at its customer's rate, whole dong (none without a rate)
    QString rate = QStringLiteral("NULL");
    std::vector<db::Value> rateValues;
    if (!rates.empty()) {
        rate = QStringLiteral("CASE D.COM_CODE");
        for (const auto& [customer, r] : rates) {
            rate += QStringLiteral(" WHEN ? THEN ") + r.text(r.scale());
            rateValues.emplace_back(customer.toStdString());
        }
        rate += QStringLiteral(" END");
    }
    const QString dong = QStringLiteral("ROUND(D.HELD_US * ") + rate + QStringLiteral(", 0)");
    const QString figure = job.trimmed() == QLatin1String("1") ? QStringLiteral("D.HELD_KG") : at(14) == "1" ? dong : QStringLiteral("D.HELD_US");
    QStringList figures = sums({"HELD_KG", "HELD_US"});
    figures << QStringLiteral("SUM(%1) AS HELD_DONG, SUM(%2) AS FIGURE").arg(dong, figure);
    sbShapeLines(q, itemLineKeys(at(9), at(8).empty(), at(10).empty()), figures, QStringLiteral("SUM(D.HELD_KG) <> 0 OR SUM(D.HELD_US) <> 0"));
    // the rate's values stand in the select list, before the day's own
    const std::size_t uses = figure == dong ? 2 : 1;
    std::vector<db::Value> params;
    for (std::size_t i = 0; i < uses; ++i) params.insert(params.end(), rateValues.begin(), rateValues.end());
    params.insert(params.end(), q.params.begin(), q.params.end());
    q.params = std::move(params);
    return q;
}

queries::RequirementLogQuery fnBillingQuantityReportQuery(const QString& lines, const QStringList& positions)
{
    const auto at = [&](int n) { return text(positions, n - 1); };
    const std::string unit = lines.trimmed().toStdString(), item = at(4);
    if (unit != "ITEM" && unit != "DET") return {};
    // the customers (10 "1") or the sales teams, with 11 "" the sales team above the customers
    const bool byCustomer = at(10) == "1";
    const QString none = QStringLiteral("''");
    const QString code = byCustomer ? QStringLiteral("D.COM_CODE") : QStringLiteral("D.SALE_TEAM");
    const QString name = byCustomer ? QStringLiteral("D.SNAME") : QStringLiteral("D.SALE_TEAM_NAME");
    const QString sale = byCustomer && at(11).empty() ? QStringLiteral("D.SALE_TEAM_NAME") : none;
    // every item: a line per item and customer (9 "" its styles under each); one item: per customer,
    // style and round
    const bool detail = unit == "DET" || at(9).empty();
    const bool rounds = unit == "DET";
    QStringList items;
    if (unit == "DET") items << QString::fromStdString(item);
    else
        for (const char* i : {"1", "3", "4", "2"}) items << QLatin1String(i);
    static const std::map<QString, const char*> names = {{"1", "편직"}, {"3", "대체"}, {"4", "기타"}, {"2", "운송"}};
    queries::RequirementLogQuery q;
    QStringList parts;
    for (const QString& i : items) {
        queries::RequirementLogQuery d = fnBillingDayQuery(dayValues(positions, {1, 2, 3, 5, 6, 0, 8, 12, 13, 14, 16, 17, 18}, i));
        if (d.sql.isEmpty()) return {};
        // 대체 bills nothing of its own: its lines are none
        if (i == QLatin1String("3")) continue;
        const auto n = names.find(i);
        const QString itemCode = QLatin1Char('\'') + i + QLatin1Char('\''), itemName = QLatin1Char('\'') + QString::fromUtf8(n->second) + QLatin1Char('\'');
        sbShapeLines(d,
                     {{sale, "SALE_GROUP"}, {itemCode, "ITEM_CODE"}, {itemName, "ITEM_NAME"}, {code, "GROUP_CODE"}, {name, "GROUP_NAME"},
                      {detail ? QStringLiteral("D.PO_NO") : none, "LINE_CODE"}, {detail ? QStringLiteral("D.STYLE_NO") : none, "LINE_NAME"},
                      {rounds ? QStringLiteral("D.WS_SERL") : QStringLiteral("0"), "WS_SERL"}, {rounds ? QStringLiteral("D.STEP") : QStringLiteral("0"), "STEP"}},
                     sums({"ASK_KG", "ASK_MONEY", "ASK_TAX", "ASK_KG_YEAR", "ASK_MONEY_YEAR", "ASK_TAX_YEAR"}),
                     QStringLiteral("SUM(D.ASK_KG_YEAR) <> 0 OR SUM(D.ASK_MONEY_YEAR) <> 0 OR SUM(D.ASK_TAX_YEAR) <> 0"));
        // the order balance's steps once: every item's lines read the same work tables
        if (parts.isEmpty()) q.before = d.before, q.after = d.after, q.analyze = d.analyze, q.analyzeAfterStep = d.analyzeAfterStep;
        parts << QStringLiteral("SELECT * FROM (") + d.sql + QStringLiteral(") I") + QString::number(parts.size());
        q.params.insert(q.params.end(), d.params.begin(), d.params.end());
    }
    if (parts.isEmpty()) {
        // no item with a billing of its own: the heading alone
        q = fnBillingDayQuery(dayValues(positions, {1, 2, 3, 5, 6, 0, 8, 12, 13, 14, 16, 17, 18}, QStringLiteral("3")));
        sbShapeLines(q,
                     {{none, "SALE_GROUP"}, {none, "ITEM_CODE"}, {none, "ITEM_NAME"}, {none, "GROUP_CODE"}, {none, "GROUP_NAME"}, {none, "LINE_CODE"},
                      {none, "LINE_NAME"}, {QStringLiteral("0"), "WS_SERL"}, {QStringLiteral("0"), "STEP"}},
                     sums({"ASK_KG", "ASK_MONEY", "ASK_TAX", "ASK_KG_YEAR", "ASK_MONEY_YEAR", "ASK_TAX_YEAR"}), QStringLiteral("1 = 0"));
        return q;
    }
    q.sql = parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 4, 6, 8, 9");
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
    registry.addProcedure("KNTQ08C4_3_BILLING", [](db::ProcedureContext& ctx) {
        QStringList positions;
        for (std::size_t i = 1; i <= 18; ++i) positions << QString::fromStdString(ctx.arg(i));
        const queries::RequirementLogQuery q = fnBillingQuantityReportQuery(QString::fromStdString(ctx.arg(0)), positions);
        if (q.sql.isEmpty()) throw db::DbError("KNTQ08C4_3_BILLING: no such lines or billing item");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
    registry.addProcedure("KNTQ08C4_28_BILLING", [](db::ProcedureContext& ctx) {
        QStringList positions;
        for (std::size_t i = 1; i <= 17; ++i) positions << QString::fromStdString(ctx.arg(i));
        queries::fnRunWorkSteps(ctx.connection(), fnBillingStockReportQuery(QString::fromStdString(ctx.arg(0)), positions),
                                [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
    registry.addProcedure("KNTQ08C4_26_BILLING", [](db::ProcedureContext& ctx) {
        QStringList positions;
        for (std::size_t i = 1; i <= 18; ++i) positions << QString::fromStdString(ctx.arg(i));
        // the rate of each customer's latest cut-off month on or before the day, by its basis
        db::DbSession s(ctx.connection().shared_from_this());
        std::map<QString, data::Decimal> rates;
        std::vector<std::pair<QString, QString>> cutoffs;
        if (!s.OpenResult(QStringLiteral("SELECT COM_CODE, MAX(STD_DATE) FROM MK_NO_ASK WHERE STD_DATE <= ? GROUP BY COM_CODE"),
                          {db::Value(positions.value(0).trimmed().toStdString())}))
            throw db::DbError("KNTQ08C4_26_BILLING: " + s.ErrorText().toStdString());
        for (; !s.EOF(); s.MoveNext()) cutoffs.emplace_back(s.GData(0).trimmed(), s.GData(1).trimmed());
        for (const auto& [customer, cutoff] : cutoffs) {
            QString error;
            const std::optional<QString> basis = settlement::fnCustomerRateBasis(s, customer, &error);
            if (!basis) throw db::DbError("KNTQ08C4_26_BILLING: " + error.toStdString());
            if (const auto r = settlement::fnDongRateOf(s, cutoff.left(7), *basis, &error)) rates[customer] = *r;
        }
        queries::fnRunWorkSteps(ctx.connection(), fnUnbilledReportQuery(QString::fromStdString(ctx.arg(0)), positions, rates),
                                [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
    registry.addProcedure("KNTQ0405_AMT_BILLING", [](db::ProcedureContext& ctx) {
        QStringList positions;
        for (std::size_t i = 1; i <= 15; ++i) positions << QString::fromStdString(ctx.arg(i));
        const queries::RequirementLogQuery q = fnBillingSalesReportQuery(QString::fromStdString(ctx.arg(0)), positions);
        if (q.sql.isEmpty()) throw db::DbError("KNTQ0405_AMT_BILLING: no such lines");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
}

} // namespace reports
