/*
 * Builds the SQL of two billing reports and registers a procedure for each. The month statement
 * stacks the day's rows once per billing item and sums them per round or per customer. The style
 * history stacks shipments, billing and deposits, or unbilled items and later shipments, and sums
 * them per round. In both, the texts are joined with UNION ALL and their values are bound by
 * position, so values must be appended in the order their placeholders appear in the final text.
 * An input the builders refuse comes back as empty sql, which the procedures turn into an error.
 */
#include "reports/billing/billing_statements.h"

#include <QDate>

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/ship_period_lines.h"
#include "finance/billed_items.h"
#include "orders/style_chain.h"
#include "reports/billing/billing_day.h"

namespace reports {

namespace {

// A position past the end of the list reads as empty text, so a short list behaves like one with
// blank values.
QString value(const QStringList& values, int i) { return values.value(i).trimmed(); }

// the columns a statement line is keyed by, as the day's rows name them
const char* const kLineKeys[] = {"COM_CODE", "SNAME",      "DEPT_CODE", "DEPT_NAME", "PART_CODE", "PART_NAME", "TEAM_CODE", "TEAM_NAME",
                                 "SALE_TEAM", "SALE_TEAM_NAME", "TG_CODE", "TG_NAME", "PO_NO",     "STYLE_NO",  "WS_SERL",   "STEP"};

// the figure of an item's column: its kilograms or its dong
QString itemFigure(const char* item, const char* figure)
{
    // Rows of other items add 0 instead of being filtered out, which lets the items' sums stand
    // side by side on one grouped line.
    return QStringLiteral("SUM(CASE WHEN U.ITEM_CODE = '%1' THEN U.%2 ELSE 0 END)").arg(QLatin1String(item), QLatin1String(figure));
}

} // namespace

queries::RequirementLogQuery fnBillingStatementQuery(const QStringList& values)
{
    // An empty item takes knitting, truck and stock together. The truck fees are read only that
    // way, since "2" by itself is refused below.
    const QString item = value(values, 0);
    const bool kilograms = value(values, 1) == QLatin1String("0");
    // the month's last day: the whole month shipped, its billing read
    const QDate first = QDate::fromString(value(values, 2).left(7) + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!first.isValid()) return {};
    // Stepping a month on and a day back finds the last day at any month length: "2024/02" gives
    // 2024/02/01, then 2024/03/01, then 2024/02/29.
    const QString day = first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
    QStringList items;
    if (item.isEmpty()) items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};
    else if (item == QLatin1String("1") || item == QLatin1String("3") || item == QLatin1String("4")) items = {item};
    else return {};

    queries::RequirementLogQuery q;
    QStringList parts;
    for (const QString& i : items) {
        // the day's values: date, scope, work kind, customer, PO_NO, item class, progress, sales
        // team, buyer, buyer division, headquarters, division, team, item kind
        const QStringList day14{day,
                                values.value(3),
                                values.value(4),
                                values.value(5),
                                QString(),
                                QString(),
                                values.value(6),
                                values.value(7),
                                QString(),
                                QString(),
                                values.value(8),
                                values.value(9),
                                values.value(10),
                                i};
        // The same thirteen conditions go in for each item and just the last value, the item kind,
        // differs. One refusal drops the whole statement, so a total never lacks an item
        // unnoticed.
        const queries::RequirementLogQuery d = fnBillingDayQuery(day14);
        if (d.sql.isEmpty()) return {};
        // every item's rows read the same work tables: their steps once
        if (parts.isEmpty()) q.before = d.before, q.after = d.after, q.analyze = d.analyze, q.analyzeAfterStep = d.analyzeAfterStep;
        // the shipments once, with the first item's rows
        parts << QStringLiteral("SELECT D.*, %1 AS SHIP_ONCE, '%2' AS ITEM_CODE FROM (")
                         .arg(parts.isEmpty() ? QStringLiteral("D.SHIP_MONTH_KG") : QStringLiteral("0"), i)
                     + d.sql + QStringLiteral(") D");
        // Appended in the same pass as the part's text, so the values of the second item follow
        // those of the first, as their placeholders do in the union.
        q.params.insert(q.params.end(), d.params.begin(), d.params.end());
    }
    // a line per round, or (lines "CUST") per customer; with order "BUYER" the rounds of a
    // division by their style's buyer
    const bool perCustomer = value(values, 11) == QLatin1String("CUST");
    // The buyer order needs the style chain's joins, which the customer lines leave out, so it is
    // ignored for them.
    const bool byBuyer = !perCustomer && value(values, 12) == QLatin1String("BUYER");
    // The keys go to GROUP BY and the columns to SELECT. Both line kinds return the same column
    // names in the same order, so a reader needs no second layout.
    QStringList keys, columns;
    for (const char* k : kLineKeys) {
        const QLatin1String name(k);
        if (!perCustomer || name == QLatin1String("COM_CODE") || name == QLatin1String("SNAME")) {
            keys << QStringLiteral("U.") + name;
            columns << QStringLiteral("U.") + name;
        } else {
            // A key the customer lines don't group by becomes a constant of its own type, number 0
            // for worksheet and round and empty text for the rest.
            columns << (name == QLatin1String("WS_SERL") || name == QLatin1String("STEP") ? QStringLiteral("0 AS ") : QStringLiteral("'' AS ")) + name;
        }
    }
    // the style's buyer by the style chain (a round without a style row has none)
    if (perCustomer) {
        columns << QStringLiteral("'' AS BUY_CODE") << QStringLiteral("'' AS BUY_NAME");
    } else {
        // The keys take the bare buyer code and name while the columns wrap them in ISNULL. Rounds
        // without a buyer therefore group under null and show as empty text.
        keys << orders::kChainBuyer << QStringLiteral("BU.BUY_NAME");
        columns << QStringLiteral("ISNULL(%1, '') AS BUY_CODE").arg(orders::kChainBuyer) << QStringLiteral("ISNULL(BU.BUY_NAME, '') AS BUY_NAME");
    }
    // a null name sorts first on one server and last on the other: the empty text on both
    QStringList order;
    // With customer lines just COM_CODE passes the key check below, because ordering by a column
    // outside GROUP BY would fail.
    for (const char* k : {"COM_CODE", "DEPT_CODE", "PART_CODE", "TEAM_CODE", "PO_NO"}) {
        // The buyer goes in just before the team, giving customer, headquarters, division, buyer
        // name, buyer code, team, PO_NO. The code after the name keeps two buyers of the same name
        // apart.
        if (byBuyer && QLatin1String(k) == QLatin1String("TEAM_CODE"))
            order << QStringLiteral("ISNULL(BU.BUY_NAME, '')") << QStringLiteral("ISNULL(%1, '')").arg(orders::kChainBuyer);
        if (keys.contains(QStringLiteral("U.") + QLatin1String(k))) order << QStringLiteral("ISNULL(U.%1, '')").arg(QLatin1String(k));
    }
    if (!perCustomer) order << QStringLiteral("U.WS_SERL") << QStringLiteral("U.STEP");
    // The measure decides KNIT, TRUCK, STOCK and ITEMS_TOTAL. The columns ending in _KG or _MONEY
    // keep their unit whatever the measure.
    const char* const figure = kilograms ? "ASK_KG" : "ASK_MONEY";
    // SHIP_ONCE holds the shipped kilograms in the first part and 0 in the others: 500 kg present
    // in three parts sums to 500, not 1500. PRICE divides the money of the chosen items by their
    // kilograms, 1,000,000 dong over 300 kg giving 3333. The factor 1.0 prevents whole-number
    // division and the CASE a division by zero.
    columns << QStringLiteral("SUM(U.SHIP_ONCE) AS SHIP_KG") << QStringLiteral("SUM(U.ASK_KG) AS ASK_KG")
            << QStringLiteral("SUM(U.ASK_MONEY) AS ASK_MONEY") << QStringLiteral("SUM(U.ASK_TAX) AS ASK_TAX")
            << QStringLiteral("SUM(U.ASK_US) AS ASK_USD")
            << QStringLiteral("CASE WHEN SUM(U.ASK_KG) <> 0 THEN ROUND(SUM(U.ASK_MONEY) * 1.0 / SUM(U.ASK_KG), 0) ELSE 0 END AS PRICE")
            << itemFigure("1", figure) + QStringLiteral(" AS KNIT") << itemFigure("2", figure) + QStringLiteral(" AS TRUCK")
            << itemFigure("4", figure) + QStringLiteral(" AS STOCK") << QStringLiteral("SUM(U.%1) AS ITEMS_TOTAL").arg(QLatin1String(figure))
            << itemFigure("1", "ASK_KG") + QStringLiteral(" AS KNIT_KG") << itemFigure("1", "ASK_MONEY") + QStringLiteral(" AS KNIT_MONEY")
            << itemFigure("2", "ASK_MONEY") + QStringLiteral(" AS TRUCK_MONEY") << itemFigure("4", "ASK_MONEY") + QStringLiteral(" AS STOCK_MONEY")
            << QStringLiteral("SUM(U.ASK_MONEY) AS TOTAL_MONEY") << QStringLiteral("SUM(U.ASK_TAX) AS TOTAL_TAX")
            << QStringLiteral("SUM(U.ASK_MONEY) + SUM(U.ASK_TAX) AS TOTAL_BILLED");
    // The joins and the buyer columns and keys depend on the same switch and must change together.
    // HAVING drops a line whose billed sums are all 0, even if it shipped something in the month.
    q.sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + parts.join(QStringLiteral(" UNION ALL "))
        + QStringLiteral(") U") + (perCustomer ? QString() : orders::fnStyleChainJoins({QStringLiteral("U.COM_CODE"), QStringLiteral("U.PO_NO"), QString()})
                                                        + QStringLiteral(" LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = ") + orders::kChainBuyer)
        + QStringLiteral(" GROUP BY ") + keys.join(QStringLiteral(", "))
        + QStringLiteral(" HAVING SUM(U.ASK_KG) <> 0 OR SUM(U.ASK_MONEY) <> 0 OR SUM(U.ASK_TAX) <> 0 OR SUM(U.ASK_US) <> 0 ORDER BY ")
        + order.join(QStringLiteral(", "));
    return q;
}

queries::RequirementLogQuery fnStyleBillingQuery(const QStringList& values)
{
    const QString kind = value(values, 0), from = value(values, 1), to = value(values, 2), customer = value(values, 3), poNo = value(values, 4);
    // Decides both the text of the style condition and the number of its values: two placeholders
    // for member styles, one for a single style.
    const bool members = value(values, 5) == QLatin1String("1");
    if (kind != QLatin1String("ASK") && kind != QLatin1String("NOASK")) return {};
    queries::RequirementLogQuery q;
    // the style itself, or the member styles of the representative style
    const QString styles = members ? QStringLiteral(" AND X.PO_NO IN (SELECT M.PO_NO FROM MK_MSTYLE_SUB M WHERE M.COM_CODE = ? AND M.MPO_NO = ?)")
                                   : QStringLiteral(" AND X.PO_NO = ?");
    // Must match the condition above in count and order, customer before PO_NO. The target list is
    // a parameter because one caller collects its values aside.
    const auto bindStylesTo = [&](std::vector<db::Value>& into) {
        if (members) into.emplace_back(customer.toStdString());
        into.emplace_back(poNo.toStdString());
    };
    const auto bindStyles = [&] { bindStylesTo(q.params); };
    const auto bind = [&](const QString& v) { q.params.emplace_back(v.toStdString()); };
    // The worksheet number is cast to text so that the stacked sources agree on its type. The
    // outer statements cast it back to INT, since as text "10" would sort before "2".
    const QString round = QStringLiteral("X.PO_NO, CAST(X.WS_SERL AS VARCHAR(10)) AS WS_SERL, X.STEP");
    fabric::ShipPeriodConditions sc;
    sc.from = from.toStdString(), sc.to = to.toStdString(), sc.customer = customer.toStdString(), sc.poNo = poNo.toStdString();
    sc.members = members, sc.styleChain = false;
    const fabric::ShipPeriodStatement ship = fabric::fnShipPeriodLinesSql(sc);
    // the billed rows of every item of the months from `from` to `to`, of the style, their values
    // into `into`
    const auto billed = [&](const QString& select, const QString& group, std::vector<db::Value>& into) {
        // One grouped SELECT per ledger. The results are not yet added together across ledgers;
        // the statement around them does that.
        QStringList out;
        for (const finance::BilledItemLedger& i : finance::fnBilledItemLedgers()) {
            out << QStringLiteral("SELECT ") + select + QStringLiteral(" FROM (") + finance::fnBilledItemRowsSql(i, QStringLiteral(" BETWEEN ? AND ?"), true)
                       + QStringLiteral(") X WHERE 1 = 1") + styles + group;
            // The ledgers are matched by month: from 2024/03/10 to 2024/05/20 the billing of
            // March, April and May counts whole, while the shipments get the exact days. The two
            // months and the customer belong to the ledger's rows and so precede the style values.
            for (const QString& v : {from.left(7), to.left(7), customer}) into.emplace_back(v.toStdString());
            bindStylesTo(into);
        }
        return out;
    };
    QStringList parts;
    QString sql;
    if (kind == QLatin1String("ASK")) {
        // The first SELECT names the union's columns and the later parts fill them by position,
        // with 0 where they have no figure. A column added here needs its place in each part.
        parts << QStringLiteral("SELECT SUBSTRING(X.CHULHA_DATE, 1, 7) AS YYYYMM, ") + round
                     + QStringLiteral(", SUM(X.KG) AS SHIP_KG, 0 AS ASK_KG, 0 AS ASK_MONEY, 0 AS ASK_TAX, 0 AS DEPOSIT FROM (") + ship.sql
                     + QStringLiteral(") X GROUP BY SUBSTRING(X.CHULHA_DATE, 1, 7), X.PO_NO, X.WS_SERL, X.STEP");
        // Must come before the call below, which appends the ledgers' values straight to the same
        // list.
        q.params.insert(q.params.end(), ship.params.begin(), ship.params.end());
        parts << billed(QStringLiteral("X.YYYYMM, ") + round + QStringLiteral(", 0, SUM(X.ASK_KG), SUM(X.ASK_MONEY), SUM(X.ASK_TAX), 0"),
                        QStringLiteral(" GROUP BY X.YYYYMM, X.PO_NO, X.WS_SERL, X.STEP"), q.params);
        // what the customer has paid of each month's billing of the round, up to the day
        parts << QStringLiteral("SELECT X.YYYYMM, ") + round
                     + QStringLiteral(", 0, 0, 0, 0, SUM(ISNULL(X.INCOME_MONEY, 0) + ISNULL(X.INCOME_TAX, 0)) FROM MK_INCOME_WS X"
                                      " WHERE X.COM_CODE = ? AND X.INCOME_DATE <= ? AND X.YYYYMM BETWEEN ? AND ?")
                     + styles + QStringLiteral(" GROUP BY X.YYYYMM, X.PO_NO, X.WS_SERL, X.STEP");
        // A deposit counts in the month whose billing it pays, not the month it came in. Money
        // received in 2024/05 for 2024/03 stands on the March row, provided the end day is not
        // before the receipt.
        bind(customer), bind(to), bind(from.left(7)), bind(to.left(7));
        bindStyles();
        // Grouping again folds the parts into one row per month and round, so a round shipped but
        // not billed, or billed but not shipped, still appears. The left join keeps rounds whose
        // style has no MK_JSTYLE row.
        sql = QStringLiteral("SELECT F.YYYYMM, F.PO_NO, ISNULL(S.STYLE_NO, '') AS STYLE_NO, CAST(F.WS_SERL AS INT) AS WS_SERL, F.STEP, "
                             "SUM(F.SHIP_KG) AS SHIP_KG, SUM(F.ASK_KG) AS ASK_KG, SUM(F.ASK_MONEY) AS ASK_MONEY, SUM(F.ASK_TAX) AS ASK_TAX, "
                             "CASE WHEN SUM(F.ASK_KG) <> 0 THEN ROUND(SUM(F.ASK_MONEY) * 1.0 / SUM(F.ASK_KG), 0) ELSE 0 END AS PRICE, "
                             "SUM(F.DEPOSIT) AS DEPOSIT FROM (")
            + parts.join(QStringLiteral(" UNION ALL "))
            + QStringLiteral(") F LEFT JOIN MK_JSTYLE S ON S.COM_CODE = ? AND S.PO_NO = F.PO_NO"
                             " GROUP BY F.YYYYMM, F.PO_NO, S.STYLE_NO, F.WS_SERL, F.STEP ORDER BY F.YYYYMM, F.PO_NO, CAST(F.WS_SERL AS INT), F.STEP");
        // The style join stands after the whole union, so its customer is bound last.
        bind(customer);
    } else {
        // section 1: the unbilled items of each cut-off in the range, those written off as free marked
        parts << QStringLiteral("SELECT 1 AS SECTION, X.STD_DATE AS CUTOFF, ") + round
                     + QStringLiteral(", SUM(X.NOASK_KG) AS NOASK_KG, SUM(X.NO_ASK_MONEY) AS NOASK_US, "
                                      "SUM(CASE WHEN ISNULL(X.ASK_GUBN, '') = '1' THEN X.NOASK_KG ELSE 0 END) AS FREE_KG, 0 AS SHIP_AFTER_KG "
                                      "FROM MK_NO_ASK X WHERE X.COM_CODE = ? AND X.STD_DATE BETWEEN ? AND ?")
                     + styles + QStringLiteral(" GROUP BY X.STD_DATE, X.PO_NO, X.WS_SERL, X.STEP");
        // Cut-offs are compared by full day here, unlike the ledgers' months.
        bind(customer), bind(from), bind(to);
        bindStyles();
        // section 2: per round, what was shipped after the last month it was billed in
        std::vector<db::Value> lastParams;
        // Each ledger gives its own last month and the outer MAX takes the latest: knitting billed
        // to 2024/03 and stock to 2024/04 leaves shipments from 2024/05 on. A round with no
        // billing in the range compares with empty text, so its shipments all count.
        const QStringList last =
            billed(round + QStringLiteral(", MAX(X.YYYYMM) AS LAST_MONTH"), QStringLiteral(" GROUP BY X.PO_NO, X.WS_SERL, X.STEP"), lastParams);
        // The ledgers' values were collected aside because the shipment text stands before them in
        // the statement below.
        q.params.insert(q.params.end(), ship.params.begin(), ship.params.end());
        q.params.insert(q.params.end(), lastParams.begin(), lastParams.end());
        // The empty cut-off fills the date's place, and the section number in the outer grouping
        // keeps these rows apart from section 1.
        parts << QStringLiteral("SELECT 2, '', ") + round
                     + QStringLiteral(", 0, 0, 0, SUM(X.KG) FROM (") + ship.sql + QStringLiteral(") X LEFT JOIN (SELECT B.PO_NO, B.WS_SERL, B.STEP, "
                                                                                 "MAX(B.LAST_MONTH) AS LAST_MONTH FROM (")
                     + last.join(QStringLiteral(" UNION ALL "))
                     + QStringLiteral(") B GROUP BY B.PO_NO, B.WS_SERL, B.STEP) L ON L.PO_NO = X.PO_NO AND L.WS_SERL = CAST(X.WS_SERL AS VARCHAR(10))"
                                      " AND L.STEP = X.STEP WHERE SUBSTRING(X.CHULHA_DATE, 1, 7) > ISNULL(L.LAST_MONTH, '')"
                                      " GROUP BY X.PO_NO, X.WS_SERL, X.STEP");
        sql = QStringLiteral("SELECT F.SECTION, F.CUTOFF, F.PO_NO, ISNULL(S.STYLE_NO, '') AS STYLE_NO, CAST(F.WS_SERL AS INT) AS WS_SERL, F.STEP, "
                             "SUM(F.NOASK_KG) AS NOASK_KG, SUM(F.NOASK_US) AS NOASK_US, SUM(F.FREE_KG) AS FREE_KG, "
                             "SUM(F.SHIP_AFTER_KG) AS SHIP_AFTER_KG FROM (")
            + parts.join(QStringLiteral(" UNION ALL "))
            + QStringLiteral(") F LEFT JOIN MK_JSTYLE S ON S.COM_CODE = ? AND S.PO_NO = F.PO_NO"
                             " GROUP BY F.SECTION, F.CUTOFF, F.PO_NO, S.STYLE_NO, F.WS_SERL, F.STEP"
                             " ORDER BY F.SECTION, F.CUTOFF, F.PO_NO, CAST(F.WS_SERL AS INT), F.STEP");
        bind(customer);
    }
    q.sql = sql;
    return q;
}

void sbRegisterBillingStatements(db::Registry& registry)
{
    // An empty statement raises the error before any work step runs, so a refused call leaves no
    // work tables behind.
    registry.addProcedure("KNTQ08HI1_BILLING", [](db::ProcedureContext& ctx) {
        QStringList values;
        for (std::size_t i = 0; i < 13; ++i) values << QString::fromStdString(ctx.arg(i));
        const queries::RequirementLogQuery q = fnBillingStatementQuery(values);
        if (q.sql.isEmpty()) throw db::DbError("KNTQ08HI1_BILLING: no such billing item or month");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
    // The six values are passed by position, in the order the builder reads them: kind, from, to,
    // customer, PO_NO, members.
    registry.addProcedure("KNTQ0303_1_STYLE", [](db::ProcedureContext& ctx) {
        QStringList values;
        for (std::size_t i = 0; i < 6; ++i) values << QString::fromStdString(ctx.arg(i));
        const queries::RequirementLogQuery q = fnStyleBillingQuery(values);
        if (q.sql.isEmpty()) throw db::DbError("KNTQ0303_1_STYLE: no such kind");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
}

} // namespace reports
