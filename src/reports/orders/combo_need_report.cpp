/*
 * Builds and registers the SQL that compares, for each combination of a worksheet, the ordered,
 * needed, issued and knitted weights and what is still to knit and to issue. The order balance
 * steps come first and leave the list of combinations; need and issues are then read for those
 * combinations, joined into one work table, and totalled by a final SELECT. The steps run in the
 * order they are queued, since each reads tables made by earlier ones. The input positions decide
 * whether the result has yarn lines, one line per combination, or one line per customer.
 */
#include "reports/orders/combo_need_report.h"

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "orders/style_chain.h"
#include "reports/orders/order_balance.h"
#include "yarn/issues/issue_need.h"

namespace reports {

namespace {

// Blanks around an input are cut, so an input of spaces only counts as empty; the tests on
// positions 8 and 10 depend on that.
std::string trimmedStd(const QString& s) { return s.trimmed().toStdString(); }

// The leading # makes these SQL Server temporary tables, seen only by the connection that created
// them, so all steps and the final SELECT must run on one connection.
const QString kNeeds = QStringLiteral("#KNT_CN_NEED");
const QString kYarnNeed = QStringLiteral("#KNT_CN_YARN");
const QString kIssued = QStringLiteral("#KNT_CN_ISSUE");
const QString kComboNeedLines = QStringLiteral("#KNT_CN_LINES");

} // namespace

// Only composes the statements; nothing is executed here. Position 8 selects the form: "2" keeps
// combinations with movement on the day, empty adds yarn lines, and other values give plain
// combination lines. Position 15 = "1" folds the result to customers and rules out yarn lines.
queries::RequirementLogQuery fnComboNeedQuery(const QStringList& inputs)
{
    // Positions count from 1 while the list counts from 0, so in(1) is inputs[0]. A position
    // beyond the end of the list reads as empty instead of failing.
    auto in = [&](int n) { return trimmedStd(inputs.value(n - 1)); };
    OrderBalanceConditions c;
    c.day = in(1);
    c.workKind = in(3);
    c.customer = in(4);
    c.poNo = in(5);
    // Only "1" and "2" pass as a progress condition; another value, such as "3", becomes empty.
    c.progress = in(7) == "1" || in(7) == "2" ? in(7) : std::string();
    c.salesTeam = in(11);
    c.buyer = in(12);
    c.division = in(13);
    c.fabricGroup = in(14);
    c.dept = in(16);
    c.part = in(17);
    c.unitTeam = in(18);
    queries::RequirementLogQuery q = fnOrderBalanceSteps(c);
    // SELECT INTO fails when its target exists, so each work table is dropped before it is built
    // as well as afterwards; a table left by an interrupted run on the same connection then does
    // no harm.
    q.before.push_back({QStringLiteral("DROP TABLE IF EXISTS ") + kNeeds, {}});
    q.after << QStringLiteral("DROP TABLE IF EXISTS ") + kNeeds;

    // per combination of a worksheet: its rounds summed, its need and issues read set by set (the
    // rules of FNMNEED_QTY_TOT_ALL_COMBO and FNTUBANIP_TOT_CHK_COMBO, yarn/issues/issue_need.h)
    const std::string& day = c.day;
    // Independent of position 15: with "2" here and "1" there, combinations without movement are
    // removed first, so the customer totals cover only the remaining ones.
    const bool daily = in(8) == "2";
    for (const QString& t : {kYarnNeed, kIssued}) {
        q.before.push_back({QStringLiteral("DROP TABLE IF EXISTS ") + t, {}});
        q.after << QStringLiteral("DROP TABLE IF EXISTS ") + t;
    }
    // %1 takes the worksheet comparison, because the need side holds WS_SERL as a number and the
    // issue side as text. For issues the number is cast to text, worksheet 3 matching '3';
    // comparing directly would make the server convert the text, which fails on a value that is
    // not numeric.
    const QString listed = QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + kOrderBalanceCombos
        + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE AND %1 AND K.NAME_NO = A.NAME_NO)");
    // a round the balance lists is not cancelled on the day (its cancelled ones are left out)
    const QString listedOpen = QStringLiteral("EXISTS (SELECT 1 FROM ") + kOrderBalanceCombos
        + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE AND K.WS_SERL = A.WS_SERL AND K.NAME_NO = A.NAME_NO"
                         " AND K.STEP = A.STEP)");
    // Yarn rows are summed to one row per combination, so yarns needing 60 and 40 give 100. The
    // later join relies on this: two rows for a combination would repeat its ordered weight. The
    // day is bound twice, for the two markers in the need query.
    q.before.push_back({QStringLiteral("SELECT Y.PO_NO, Y.COM_CODE, Y.WS_SERL, Y.NAME_NO, SUM(Y.NEED_KG) AS NEED_KG INTO ") + kYarnNeed
                            + QStringLiteral(" FROM (") + yarn::fnIssueNeedByYarnSql(listed.arg(QStringLiteral("K.WS_SERL = A.WS_SERL")), listedOpen)
                            + QStringLiteral(") Y GROUP BY Y.PO_NO, Y.COM_CODE, Y.WS_SERL, Y.NAME_NO"),
                        {day, day}});
    // the issue header keeps the worksheet as text
    q.before.push_back({QStringLiteral("SELECT * INTO ") + kIssued + QStringLiteral(" FROM (")
                            + yarn::fnIssuedByComboSql(listed.arg(QStringLiteral("CAST(K.WS_SERL AS VARCHAR(10)) = A.WS_SERL")))
                            + QStringLiteral(") I"),
                        {day, day}});
    // The balance rows are summed over their rounds before joining, giving one row per
    // combination. LEFT JOIN with ISNULL keeps a combination that has no need, issue or knitting
    // yet and gives it 0, so the later subtractions do not turn NULL.
    q.before.push_back(
        {QStringLiteral("SELECT B.PO_NO, B.COM_CODE, B.WS_SERL, B.NAME_NO, B.ORDER_KG, B.DAY_KG, ISNULL(Y.NEED_KG, 0) AS NEED_KG, "
                        "ISNULL(I.ISSUE_KG, 0) AS ISSUE_KG, ISNULL(I.DAY_ISSUE_KG, 0) AS DAY_ISSUE_KG, "
                        "ISNULL(M.MADE_KG, 0) AS MADE_KG, ISNULL(M.DAY_MADE_KG, 0) AS DAY_MADE_KG INTO ")
             + kNeeds + QStringLiteral(" FROM (SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, SUM(ORDER_KG) AS ORDER_KG, SUM(DAY_KG) AS DAY_KG FROM ")
             + kOrderBalanceCombos + QStringLiteral(" GROUP BY PO_NO, COM_CODE, WS_SERL, NAME_NO) B LEFT JOIN ") + kOrderBalanceMade
             + QStringLiteral(" M ON M.PO_NO = B.PO_NO AND M.COM_CODE = B.COM_CODE AND M.WS_SERL = B.WS_SERL AND M.NAME_NO = B.NAME_NO LEFT JOIN ")
             + kYarnNeed + QStringLiteral(" Y ON Y.PO_NO = B.PO_NO AND Y.COM_CODE = B.COM_CODE AND Y.WS_SERL = B.WS_SERL AND Y.NAME_NO = B.NAME_NO LEFT JOIN ")
             + kIssued
             + QStringLiteral(" I ON I.PO_NO = B.PO_NO AND I.COM_CODE = B.COM_CODE AND I.WS_SERL = CAST(B.WS_SERL AS VARCHAR(10)) AND I.NAME_NO = B.NAME_NO"),
         {}});
    // The three day figures are tested separately, so 5 ordered and -5 issued do not cancel out. A
    // row goes only if all three round to zero at two decimals: 0.004 counts as nothing, 0.01
    // keeps the row. The DAY_ columns serve this filter alone; the report still prints the full
    // figures.
    if (daily)
        q.before.push_back({QStringLiteral("DELETE FROM ") + kNeeds
                                + QStringLiteral(" WHERE ROUND(DAY_KG, 2) = 0 AND ROUND(DAY_ISSUE_KG, 2) = 0 AND ROUND(DAY_MADE_KG, 2) = 0"),
                            {}});

    const bool perCustomer = in(15) == "1";
    // detail ("세부", position 8 empty): under each combination's line (LINE_NO 0, its ordered,
    // knitted and still to knit) a line per yarn (LINE_NO 1, its need, issued and still to
    // issue), each figure on one line only so that every sum above counts it once
    const bool yarnLines = in(8).empty() && !perCustomer;
    if (yarnLines) {
        q.before.push_back({QStringLiteral("DROP TABLE IF EXISTS ") + kComboNeedLines, {}});
        q.after << QStringLiteral("DROP TABLE IF EXISTS ") + kComboNeedLines;
        // Need and issues arrive as separate rows and the outer GROUP BY merges them per yarn:
        // need 10 and issued 4 become one line with 6 to issue. A yarn issued without a need still
        // gets its line, with a negative rest. The join to the combination table restores the
        // numeric WS_SERL for issues. The day is bound four times, two for each yarn query in text
        // order.
        q.before.push_back(
            {QStringLiteral("SELECT L.PO_NO, L.COM_CODE, L.WS_SERL, L.NAME_NO, L.LINE_NO, L.YARN_CODE, SUM(L.NEED_KG) AS NEED_KG, "
                            "SUM(L.ISSUE_KG) AS ISSUE_KG INTO ")
                 + kComboNeedLines + QStringLiteral(" FROM (SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, 0 AS LINE_NO, '' AS YARN_CODE, 0 AS NEED_KG, "
                                           "0 AS ISSUE_KG FROM ")
                 + kNeeds + QStringLiteral(" UNION ALL SELECT Y.PO_NO, Y.COM_CODE, Y.WS_SERL, Y.NAME_NO, 1, ISNULL(Y.YARN_CODE, ''), Y.NEED_KG, 0 FROM (")
                 + yarn::fnIssueNeedByYarnSql(listed.arg(QStringLiteral("K.WS_SERL = A.WS_SERL")), listedOpen)
                 + QStringLiteral(") Y UNION ALL SELECT N.PO_NO, N.COM_CODE, N.WS_SERL, N.NAME_NO, 1, ISNULL(I.YARN_CODE, ''), 0, I.ISSUE_KG FROM (")
                 + yarn::fnIssuedByYarnSql(listed.arg(QStringLiteral("CAST(K.WS_SERL AS VARCHAR(10)) = A.WS_SERL")))
                 + QStringLiteral(") I INNER JOIN ") + kNeeds
                 + QStringLiteral(" N ON N.PO_NO = I.PO_NO AND N.COM_CODE = I.COM_CODE AND CAST(N.WS_SERL AS VARCHAR(10)) = I.WS_SERL"
                                  " AND N.NAME_NO = I.NAME_NO) L GROUP BY L.PO_NO, L.COM_CODE, L.WS_SERL, L.NAME_NO, L.LINE_NO, L.YARN_CODE"),
             {day, day, day, day}});
    }
    const bool salesTeamFirst = in(10).empty();
    QStringList columns, groupBy;
    // Adds a result column and, if grouped, its expression to the grouping. Constants must be
    // passed as not grouped, since SQL Server rejects them in GROUP BY and ORDER BY. The call
    // order also becomes the sort order.
    const auto column = [&](const QString& expr, const char* name, bool grouped) {
        columns << expr + QStringLiteral(" AS ") + QLatin1String(name);
        if (grouped) groupBy << expr;
    };
    column(salesTeamFirst ? QStringLiteral("ISNULL(TM.TEAM_NAME, '')") : QStringLiteral("''"), "TEAM_NAME", salesTeamFirst);
    column(QStringLiteral("N.COM_CODE"), "COM_CODE", true);
    column(QStringLiteral("ISNULL(CU.SNAME, '')"), "SNAME", true);
    const struct {
        const char* expr;
        const char* name;
    } detail[] = {{"ISNULL(J.DEPT_CODE, '')", "DEPT_CODE"}, {"ISNULL(D1.DEPT_NAME, '')", "DEPT_NAME"},
                  {"ISNULL(J.PART_CODE, '')", "PART_CODE"}, {"ISNULL(D2.PART_NAME, '')", "PART_NAME"},
                  {"ISNULL(J.TEAM_CODE, '')", "UNIT_TEAM"}, {"ISNULL(D3.TEAM_NAME, '')", "UNIT_TEAM_NAME"},
                  {"N.PO_NO", "PO_NO"},                     {"ISNULL(J.STYLE_NO, '')", "STYLE_NO"},
                  {"N.WS_SERL", "WS_SERL"},                 {"ISNULL(WS.WS_NAME, '')", "WS_NAME"},
                  {"N.NAME_NO", "NAME_NO"},                 {"ISNULL(PT.GUBUN_NAME, '')", "COMBO_NAME"}};
    // Per customer these columns remain in the result as '' or 0, so its shape is the same in each
    // form. The two numeric keys get 0 to keep their type.
    for (const auto& d : detail) {
        const bool number = QByteArray(d.name) == "WS_SERL" || QByteArray(d.name) == "NAME_NO";
        column(perCustomer ? (number ? QStringLiteral("0") : QStringLiteral("''")) : QLatin1String(d.expr), d.name, !perCustomer);
    }
    if (yarnLines) {
        column(QStringLiteral("L.LINE_NO"), "LINE_NO", true);
        column(QStringLiteral("L.YARN_CODE"), "YARN_CODE", true);
        column(QStringLiteral("ISNULL(YC.YARN_NAME, '')"), "YARN_NAME", true);
    } else {
        column(QStringLiteral("0"), "LINE_NO", false);
        column(QStringLiteral("''"), "YARN_CODE", false);
        column(QStringLiteral("''"), "YARN_NAME", false);
    }
    // on a yarn line the combination's figures are empty, on its combination line the yarn's
    const QString combo = QStringLiteral("CASE WHEN L.LINE_NO = 0 THEN N.%1 END"), yarn = QStringLiteral("CASE WHEN L.LINE_NO = 1 THEN L.%1 END");
    // With yarn lines, ORDER_KG becomes SUM(CASE WHEN L.LINE_NO = 0 THEN N.ORDER_KG END),
    // otherwise SUM(N.ORDER_KG). The CASE has no ELSE, so the figure is NULL on the other kind of
    // line, and so is a difference made from it.
    const auto figure = [&](const char* name, bool ofYarn) {
        return QStringLiteral("SUM(") + (yarnLines ? (ofYarn ? yarn : combo).arg(QLatin1String(name)) : QStringLiteral("N.") + QLatin1String(name))
            + QStringLiteral(")");
    };
    // What is left is a plain difference: 100 ordered and 30 knitted leave 70, and knitting 110
    // shows -10. The name tables must match at most one row per key, because a second match would
    // double the sums. A combination without its MK_JSTYLE row drops out through the INNER JOIN.
    QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(", ") + figure("ORDER_KG", false)
        + QStringLiteral(" AS ORDER_KG, ") + figure("NEED_KG", true) + QStringLiteral(" AS NEED_KG, ") + figure("ISSUE_KG", true)
        + QStringLiteral(" AS ISSUE_KG, ") + figure("MADE_KG", false) + QStringLiteral(" AS MADE_KG, ") + figure("ORDER_KG", false)
        + QStringLiteral(" - ") + figure("MADE_KG", false) + QStringLiteral(" AS TO_KNIT, ") + figure("NEED_KG", true) + QStringLiteral(" - ")
        + figure("ISSUE_KG", true) + QStringLiteral(" AS TO_ISSUE FROM ") + kNeeds
        + QStringLiteral(" N INNER JOIN MK_JSTYLE J ON J.PO_NO = N.PO_NO AND J.COM_CODE = N.COM_CODE"
                         " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = N.PO_NO AND WS.COM_CODE = N.COM_CODE AND WS.WS_SERL = N.WS_SERL"
                         " LEFT JOIN MK_WS_PATTERN PT ON PT.PO_NO = N.PO_NO AND PT.COM_CODE = N.COM_CODE AND PT.WS_SERL = N.WS_SERL"
                         " AND PT.NAME_NO = N.NAME_NO LEFT JOIN TSL15 CU ON CU.CODE = N.COM_CODE"
                         " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = J.COM_CODE AND D1.DEPT_CODE = J.DEPT_CODE"
                         " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = J.COM_CODE AND D2.DEPT_CODE = J.DEPT_CODE AND D2.PART_CODE = J.PART_CODE"
                         " LEFT JOIN TSL157 D3 ON D3.CUST_CODE = J.COM_CODE AND D3.DEPT_CODE = J.DEPT_CODE AND D3.PART_CODE = J.PART_CODE"
                         " AND D3.TEAM_CODE = J.TEAM_CODE");
    // The INNER JOIN loses no combination, since each has its LINE_NO 0 row even when it has no
    // yarn.
    if (yarnLines)
        sql += QStringLiteral(" INNER JOIN ") + kComboNeedLines
            + QStringLiteral(" L ON L.PO_NO = N.PO_NO AND L.COM_CODE = N.COM_CODE AND L.WS_SERL = N.WS_SERL AND L.NAME_NO = N.NAME_NO"
                             " LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = L.YARN_CODE");
    // TM is joined under the same condition that selects TEAM_NAME; the two must change together.
    // X comes from the style chain joins, which therefore have to precede this join.
    if (salesTeamFirst)
        sql += orders::fnStyleChainJoins({QStringLiteral("N.COM_CODE"), QStringLiteral("N.PO_NO"), QString()})
            + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE");
    sql += QStringLiteral(" GROUP BY ") + groupBy.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") + groupBy.join(QStringLiteral(", "));
    q.sql = sql;
    q.analyze << kYarnNeed << kIssued << kNeeds;
    // Named only when the steps above create it.
    if (yarnLines) q.analyze << kComboNeedLines;
    return q;
}

void sbRegisterComboNeedReport(db::Registry& registry)
{
    registry.addProcedure("KNTQ0910_COMBO_NEED", [](db::ProcedureContext& ctx) {
        QStringList inputs;
        // The bound has to cover the highest position read, 18; ctx.arg(0) becomes position 1, the
        // day.
        for (std::size_t i = 0; i < 18; ++i) inputs << QString::fromStdString(ctx.arg(i));
        queries::fnRunWorkSteps(ctx.connection(), fnComboNeedQuery(inputs), [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
}

} // namespace reports
