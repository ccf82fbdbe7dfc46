#include "production/rolls/production_facts.h"

#include "data/order_date.h"
#include "data/sql_filter.h"
#include "data/sql_text.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"

namespace production {

namespace {

// What a line's rolls ran, summed over the rolls D: the R.P.M and the counter with the number of
// rolls carrying one (a mean is of those), and the cuts.
const QString kRollRuns = QStringLiteral("SUM(ISNULL(D.RPM, 0)) AS RPM_SUM, COUNT(D.RPM) AS RPM_N, "
                                         "SUM(ISNULL(D.THIS_COUNT, 0)) AS CNT_SUM, "
                                         "COUNT(D.THIS_COUNT) AS CNT_N, SUM(ISNULL(D.CUT_CNT, 0)) AS CUT_CNT");

// The period on a roll-side column, both ends bound (or, with `periodInText`, quoted into the
// text); one day as one value, so that the server knows the day is one and groups the day's
// rolls by the rest of their key.
void period(data::SqlFilter& f, const QString& column, const ProductionFactsConditions& c)
{
    if (c.periodInText) {
        const QString to = fnSqlStr(QString::fromStdString(c.to));
        if (c.from == c.to) return f.add(true, column + QStringLiteral(" = ") + to);
        f.add(!c.from.empty(), column + QStringLiteral(" >= ") + fnSqlStr(QString::fromStdString(c.from)));
        return f.add(true, column + QStringLiteral(" <= ") + to);
    }
    if (c.from == c.to) return f.add(true, column + QStringLiteral(" = ?"), {c.to});
    f.add(!c.from.empty(), column + QStringLiteral(" >= ?"), {c.from});
    f.add(true, column + QStringLiteral(" <= ?"), {c.to});
}

// A customer or style asked narrows each roll-side branch to the rolls of its lines before they
// are summed: the lines (MK_DAY_ORDER LO, one per key) joined to the rolls of alias `a` by the
// rolls' line key, so that the server starts from the few lines of the style (by their customer
// and PO index) and reads only their rolls, instead of summing every roll of the period and
// dropping the others at the lines. The same rolls reach the lines' join as before: a roll of
// another customer or style, or of no line, was left there anyway. Empty without a narrowing.
QString narrowedToLines(const ProductionFactsConditions& c, const QString& a, data::SqlFilter& f)
{
    if (c.customer.empty() && c.poNo.empty()) return {};
    f.equal(QStringLiteral("LO.COM_CODE"), c.customer);
    f.equal(QStringLiteral("LO.PO_NO"), c.poNo);
    return QStringLiteral(" INNER JOIN MK_DAY_ORDER LO ON ") + data::fnOrderDateJoin(QStringLiteral("LO.ORDER_DATE"), a + QStringLiteral(".JOB_DATE"))
           + QStringLiteral(" AND LO.MACH_CODE = %1.MACH_CODE AND LO.DAY_GUBUN = %1.DAY_GUBUN AND LO.ORD_SERL = %1.ORD_SERL").arg(a);
}

} // namespace

ProductionFactsStatement fnProductionFactsSql(const ProductionFactsConditions& c)
{
    // The production and the inspections are summed apart per line key (and lot or worker) and
    // only then put side by side: an inspection is a row of its own, not one per roll.
    data::SqlFilter rolls, checks, runs;
    const bool keptAsTheyStand = c.keptTotals && !c.perWorker && !c.inspections && !c.runs;
    QString made, inspected, ran, key;
    // a branch without the rolls' run gives it as zeros
    const QString noRuns = c.runs ? QStringLiteral(", 0 AS RPM_SUM, 0 AS RPM_N, 0 AS CNT_SUM, 0 AS CNT_N, 0 AS CUT_CNT") : QString();
    if (c.perWorker) {
        key = QStringLiteral("JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, MANAGER");
        const QString rollLines = narrowedToLines(c, QStringLiteral("D"), rolls);
        period(rolls, QStringLiteral("D.JOB_DATE"), c);
        rolls.equal(QStringLiteral("ISNULL(D.LOT_NO, '')"), c.lot);
        rolls.equal(QStringLiteral("ISNULL(D.MANAGER, '')"), c.worker);
        made = QStringLiteral("SELECT D.JOB_DATE, D.MACH_CODE, D.DAY_GUBUN, D.ORD_SERL, ISNULL(D.LOT_NO, '') AS LOT_NO, "
                              "ISNULL(D.MANAGER, '') AS MANAGER, COUNT(*) AS ROLL_CNT, SUM(ISNULL(D.WEIGHT, 0)) AS WEIGHT, "
                              "SUM(ISNULL(D.BAD_KG, 0)) AS BAD_KG, 0 AS BAD_TOT")
            + (c.runs ? QStringLiteral(", ") + kRollRuns : QString()) + QStringLiteral(" FROM MK_DAYMAKE D") + rollLines
            + QStringLiteral(" WHERE 1 = 1") + rolls.sql + QStringLiteral(" GROUP BY D.JOB_DATE, D.MACH_CODE, D.DAY_GUBUN, D.ORD_SERL, ISNULL(D.LOT_NO, ''), ISNULL(D.MANAGER, '')");
        const QString checkLines = narrowedToLines(c, QStringLiteral("K"), checks);
        period(checks, QStringLiteral("K.JOB_DATE"), c);
        checks.equal(QStringLiteral("ISNULL(K.LOT_NO, '')"), c.lot);
        checks.equal(QStringLiteral("ISNULL(D.MANAGER, '')"), c.worker);
        inspected = QStringLiteral("SELECT K.JOB_DATE, K.MACH_CODE, K.DAY_GUBUN, K.ORD_SERL, ISNULL(K.LOT_NO, '') AS LOT_NO, "
                                   "ISNULL(D.MANAGER, '') AS MANAGER, 0, 0, 0, SUM(ISNULL(K.BAD_TOT, 0))")
            + noRuns + QStringLiteral(" FROM MK_CHECK K INNER JOIN MK_DAYMAKE D ON D.ROLL_NUM = K.ROLL_NUM") + checkLines
            + QStringLiteral(" WHERE 1 = 1") + checks.sql
            + QStringLiteral(" GROUP BY K.JOB_DATE, K.MACH_CODE, K.DAY_GUBUN, K.ORD_SERL, ISNULL(K.LOT_NO, ''), ISNULL(D.MANAGER, '')");
    } else {
        key = QStringLiteral("JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, MANAGER");
        const QString rollLines = narrowedToLines(c, QStringLiteral("M"), rolls);
        period(rolls, QStringLiteral("M.JOB_DATE"), c);
        rolls.equal(QStringLiteral("M.LOT_NO"), c.lot);
        // the table holds one row per key (its primary key), and a line of the narrowing joins it once
        made = keptAsTheyStand
                   ? QStringLiteral("SELECT M.JOB_DATE, M.MACH_CODE, M.DAY_GUBUN, M.ORD_SERL, M.LOT_NO, '' AS MANAGER, M.ROLL_CNT, "
                                    "M.WEIGHT, M.BAD_KG, 0 AS BAD_TOT FROM MK_DAYMAKE_MAIN M")
                         + rollLines + QStringLiteral(" WHERE 1 = 1") + rolls.sql
                   : QStringLiteral("SELECT M.JOB_DATE, M.MACH_CODE, M.DAY_GUBUN, M.ORD_SERL, M.LOT_NO, '' AS MANAGER, "
                                    "SUM(M.ROLL_CNT) AS ROLL_CNT, SUM(M.WEIGHT) AS WEIGHT, SUM(M.BAD_KG) AS BAD_KG, 0 AS BAD_TOT")
                         + noRuns + QStringLiteral(" FROM MK_DAYMAKE_MAIN M") + rollLines + QStringLiteral(" WHERE 1 = 1") + rolls.sql
                         + QStringLiteral(" GROUP BY M.JOB_DATE, M.MACH_CODE, M.DAY_GUBUN, M.ORD_SERL, M.LOT_NO");
        // The totals of the line and lot are the kept ones; what its rolls ran is summed from the
        // rolls beside them, in the same pass as the totals' own grouping. The rolls are grouped
        // in a query of their own, which the server groups by sorting: hashing the mill's collated
        // texts of a day's thousands of rolls costs it twice the sort.
        if (c.runs) {
            const QString runLines = narrowedToLines(c, QStringLiteral("D"), runs);
            period(runs, QStringLiteral("D.JOB_DATE"), c);
            runs.equal(QStringLiteral("ISNULL(D.LOT_NO, '')"), c.lot);
            ran = QStringLiteral("SELECT RR.JOB_DATE, RR.MACH_CODE, RR.DAY_GUBUN, RR.ORD_SERL, RR.LOT_NO, '' AS MANAGER, 0, 0, 0, 0, "
                                 "RR.RPM_SUM, RR.RPM_N, RR.CNT_SUM, RR.CNT_N, RR.CUT_CNT FROM (SELECT D.JOB_DATE, D.MACH_CODE, D.DAY_GUBUN, "
                                 "D.ORD_SERL, ISNULL(D.LOT_NO, '') AS LOT_NO, ")
                + kRollRuns + QStringLiteral(" FROM MK_DAYMAKE D") + runLines + QStringLiteral(" WHERE 1 = 1") + runs.sql
                + QStringLiteral(" GROUP BY D.JOB_DATE, D.MACH_CODE, D.DAY_GUBUN, D.ORD_SERL, ISNULL(D.LOT_NO, '')) RR");
        }
        const QString checkLines = narrowedToLines(c, QStringLiteral("K"), checks);
        period(checks, QStringLiteral("K.JOB_DATE"), c);
        checks.equal(QStringLiteral("ISNULL(K.LOT_NO, '')"), c.lot);
        inspected = QStringLiteral("SELECT K.JOB_DATE, K.MACH_CODE, K.DAY_GUBUN, K.ORD_SERL, ISNULL(K.LOT_NO, '') AS LOT_NO, "
                                   "'' AS MANAGER, 0, 0, 0, SUM(ISNULL(K.BAD_TOT, 0))")
            + noRuns + QStringLiteral(" FROM MK_CHECK K") + checkLines + QStringLiteral(" WHERE 1 = 1") + checks.sql + QStringLiteral(" GROUP BY K.JOB_DATE, K.MACH_CODE, K.DAY_GUBUN, K.ORD_SERL, ISNULL(K.LOT_NO, '')");
    }
    ProductionFactsStatement out;
    out.params = rolls.params;
    if (c.inspections) out.params.insert(out.params.end(), checks.params.begin(), checks.params.end());
    out.params.insert(out.params.end(), runs.params.begin(), runs.params.end());

    // the style chain's joins, unless the caller reads none of it and no condition of it is asked
    const bool chain = c.styleChain || !c.fabricGroup.empty() || !c.structure.empty() || !c.subStructure.empty() || !c.yarnKind.empty()
                       || c.needles != 0 || !c.buyer.empty() || !c.division.empty() || !c.salesTeam.empty() || !c.dept.empty()
                       || !c.part.empty() || !c.unitTeam.empty();
    data::SqlFilter f;
    // every line: the lines of the period lead and their rolls join them, so a line's key is its own
    const QString k = c.everyLine ? QStringLiteral("O.") : QStringLiteral("R.");
    if (c.everyLine) {
        std::vector<db::Value> days;
        const QString when = c.from.empty() || c.from == c.to
                                 ? data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), QString::fromStdString(c.to), days)
                                 : data::fnOrderDateRangeBound(QStringLiteral("O.ORDER_DATE"), QString::fromStdString(c.from),
                                                               QString::fromStdString(c.to), days);
        f.add(true, when, days);
    }
    f.equal(QStringLiteral("O.COM_CODE"), c.customer);
    f.equal(QStringLiteral("O.PO_NO"), c.poNo);
    f.equal(k + QStringLiteral("MACH_CODE"), c.machine);
    f.equal(QStringLiteral("MC.FT_CODE"), c.section);
    f.equal(QStringLiteral("FT.DEPT_CODE"), c.department);
    f.equal(k + QStringLiteral("DAY_GUBUN"), c.shift);
    f.equal(QStringLiteral("ISNULL(WS.TG_CODE, SR.TG_CODE)"), c.fabricGroup);
    f.equal(QStringLiteral("ISNULL(WS.TF_CODE, SR.TF_CODE)"), c.structure);
    f.equal(QStringLiteral("ISNULL(WS.TFS_CODE, SR.TFS_CODE)"), c.subStructure);
    f.equal(QStringLiteral("ISNULL(WS.YARN_GUBUN, SR.YARN_GUBUN)"), c.yarnKind);
    f.add(c.needles != 0, QStringLiteral("WS.CHIM_CNT = ?"), {db::Value(c.needles)});
    f.equal(orders::kChainBuyer, c.buyer);
    f.equal(orders::kChainDivision, c.division);
    f.equal(orders::kChainTeam, c.salesTeam);
    f.equal(QStringLiteral("Z.DEPT_CODE"), c.dept);
    f.equal(QStringLiteral("Z.PART_CODE"), c.part);
    f.equal(QStringLiteral("Z.TEAM_CODE"), c.unitTeam);
    const QString kind = orders::fnWorkKindOfRowSql(c.workKind, QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"));
    f.add(!kind.isEmpty(), kind);
    out.params.insert(out.params.end(), f.params.begin(), f.params.end());

    const QString rollSide = c.everyLine ? QStringLiteral("ISNULL(R.JOB_DATE, '') AS JOB_DATE, O.MACH_CODE, O.DAY_GUBUN, O.ORD_SERL, "
                                                          "ISNULL(R.LOT_NO, '') AS LOT_NO, ISNULL(R.MANAGER, '') AS MANAGER, "
                                                          "ISNULL(R.ROLL_CNT, 0) AS ROLL_CNT, ISNULL(R.WEIGHT, 0) AS WEIGHT, "
                                                          "ISNULL(R.BAD_KG, 0) AS BAD_KG, ISNULL(R.BAD_TOT, 0) AS BAD_TOT, ")
                                         : QStringLiteral("R.JOB_DATE, R.MACH_CODE, R.DAY_GUBUN, R.ORD_SERL, R.LOT_NO, R.MANAGER, R.ROLL_CNT, "
                                                          "R.WEIGHT, R.BAD_KG, R.BAD_TOT, ");
    const QString rollsJoin = QStringLiteral(" AND O.MACH_CODE = R.MACH_CODE AND O.ORD_SERL = R.ORD_SERL AND O.DAY_GUBUN = R.DAY_GUBUN");
    out.sql = QStringLiteral("SELECT ") + rollSide
        + QStringLiteral(
                  "O.ORDER_DATE, ISNULL(O.COM_CODE, '') AS COM_CODE, ISNULL(O.PO_NO, '') AS PO_NO, ISNULL(O.WS_SERL, 0) AS WS_SERL, "
                  "ISNULL(O.NAME_NO, 0) AS NAME_NO, ISNULL(O.SMP_NO, '') AS SMP_NO, ISNULL(O.BODY_GUBUN, '') AS BODY_GUBUN, "
                  "ISNULL(O.ORDER_KG, 0) AS TGT_KG, ISNULL(O.ROLL_CNT, 0) AS TGT_ROLLS, ISNULL(MC.MACH_NAME, %1MACH_CODE) AS MACH_NAME, "
                  "ISNULL(MC.FT_CODE, '') AS FT_CODE, ISNULL(FT.DEPT_CODE, '') AS DEPT_CODE, ").arg(k)
        + (chain ? QStringLiteral(
                  "ISNULL(CU.SNAME, '') AS SNAME, "
                  "ISNULL(Z.STYLE_NO, ISNULL(H.STYLE_NO, '')) AS STYLE_NO, ISNULL(WS.TG_CODE, ISNULL(SR.TG_CODE, '')) AS TG_CODE, "
                  "ISNULL(WS.TF_CODE, ISNULL(SR.TF_CODE, '')) AS TF_CODE, ISNULL(WS.TFS_CODE, ISNULL(SR.TFS_CODE, '')) AS TFS_CODE, "
                  "ISNULL(WS.YARN_GUBUN, ISNULL(SR.YARN_GUBUN, '')) AS YARN_GUBUN, ISNULL(WS.CHIM_CNT, 0) AS CHIM_CNT, "
                  "ISNULL(W.BUY_CODE, '') AS BUY_CODE, ISNULL(W.DIV_CODE, '') AS DIV_CODE, ISNULL(Z.DEPT_CODE, '') AS CUST_DEPT, "
                  "ISNULL(Z.PART_CODE, '') AS CUST_PART, ISNULL(Z.TEAM_CODE, '') AS CUST_TEAM, ISNULL(X.TEAM_CODE, '') AS SALE_TEAM, ")
                 : QStringLiteral("'' AS SNAME, '' AS STYLE_NO, '' AS TG_CODE, '' AS TF_CODE, '' AS TFS_CODE, '' AS YARN_GUBUN, 0 AS CHIM_CNT, "
                                  "'' AS BUY_CODE, '' AS DIV_CODE, '' AS CUST_DEPT, '' AS CUST_PART, '' AS CUST_TEAM, '' AS SALE_TEAM, "))
        + orders::fnWorkKindColumnSql(QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO")) + QStringLiteral(" AS WORK_KIND")
        + (c.runs ? (c.everyLine ? QStringLiteral(", ISNULL(R.RPM_SUM, 0) AS RPM_SUM, ISNULL(R.RPM_N, 0) AS RPM_N, ISNULL(R.CNT_SUM, 0) AS CNT_SUM, "
                                                  "ISNULL(R.CNT_N, 0) AS CNT_N, ISNULL(R.CUT_CNT, 0) AS CUT_CNT")
                                 : QStringLiteral(", R.RPM_SUM, R.RPM_N, R.CNT_SUM, R.CNT_N, R.CUT_CNT"))
                  : QString())
        + (c.everyLine ? QStringLiteral(" FROM MK_DAY_ORDER O LEFT JOIN (") : QStringLiteral(" FROM ("))
        + (keptAsTheyStand
               ? made
               : QStringLiteral("SELECT ") + key
                     + QStringLiteral(", SUM(ROLL_CNT) AS ROLL_CNT, SUM(WEIGHT) AS WEIGHT, SUM(BAD_KG) AS BAD_KG, SUM(BAD_TOT) AS BAD_TOT")
                     + (c.runs ? QStringLiteral(", SUM(RPM_SUM) AS RPM_SUM, SUM(RPM_N) AS RPM_N, SUM(CNT_SUM) AS CNT_SUM, SUM(CNT_N) AS CNT_N, "
                                                "SUM(CUT_CNT) AS CUT_CNT")
                               : QString())
                     + QStringLiteral(" FROM (") + made + (c.inspections ? QStringLiteral(" UNION ALL ") + inspected : QString())
                     + (ran.isEmpty() ? QString() : QStringLiteral(" UNION ALL ") + ran) + QStringLiteral(") U GROUP BY ") + key)
        // the one roll-to-line rule of the production of an order line
        + (c.everyLine ? QStringLiteral(") R ON ") : QStringLiteral(") R INNER JOIN MK_DAY_ORDER O ON "))
        + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("R.JOB_DATE")) + rollsJoin
        + QStringLiteral(" LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = %1MACH_CODE LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = MC.FT_CODE").arg(k)
        + (chain ? QStringLiteral(" LEFT JOIN TSL15 CU ON CU.CODE = O.COM_CODE"
                                  " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = O.PO_NO AND WS.COM_CODE = O.COM_CODE AND WS.WS_SERL = O.WS_SERL"
                                  " AND ISNULL(O.SMP_NO, '') = ''"
                                  " LEFT JOIN SMP_REQ SR ON SR.SMP_NO = O.SMP_NO AND SR.BODY_GUBUN = O.BODY_GUBUN AND SR.SERL = O.WS_SERL")
                       + orders::fnStyleChainJoins({QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"), QStringLiteral("O.SMP_NO")})
                 : QString())
        + QStringLiteral(" WHERE 1 = 1") + f.sql;
    return out;
}

} // namespace production
