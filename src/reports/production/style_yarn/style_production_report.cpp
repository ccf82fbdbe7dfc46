#include "reports/production/style_yarn/style_production_report.h"

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "production/rolls/production_facts.h"

namespace reports {

StyleProductionStatement fnStyleProductionSql(const StyleProductionInput& in)
{
    StyleProductionStatement st;
    // The styles: the one asked, or the representative's members. Every row of both parts is of
    // the customer asked, so the members are matched by their PO alone, and the one style is only
    // required to exist: an equality of the parts' PO (or customer) with a value would be carried
    // by the server onto the lines' own columns a second time, and its guess of the style's lines
    // (then one) made it compare every line with every summed roll of the style.
    const QString styles = in.representative
                               ? QStringLiteral(" INNER JOIN (SELECT PO_NO, MPO_NO FROM MK_MSTYLE_SUB WHERE COM_CODE = ? AND MPO_NO = ?) S "
                                                "ON S.PO_NO = U.PO_NO")
                               : QString();
    const QString styleExists = in.representative
                                    ? QString()
                                    : QStringLiteral(" WHERE EXISTS (SELECT 1 FROM MK_JSTYLE WHERE COM_CODE = ? AND PO_NO = ?)");
    const bool mill = in.scope != "2", knitters = in.scope != "1";
    QStringList parts;
    std::vector<db::Value> partParams;
    if (mill) {
        production::ProductionFactsConditions c;
        c.from = in.from;
        c.to = in.to;
        c.customer = in.customer;
        // one style narrows the rolls to its lines (a representative's members by their customer)
        if (!in.representative) c.poNo = in.poNo;
        if (in.scope == "1") c.section = in.section;
        const production::ProductionFactsStatement facts = production::fnProductionFactsSql(c);
        parts << QStringLiteral("SELECT F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO, F.JOB_DATE, F.ROLL_CNT, F.WEIGHT, "
                                "F.BAD_KG + F.BAD_TOT AS BAD_KG FROM (")
                     + facts.sql + QStringLiteral(") F");
        partParams.insert(partParams.end(), facts.params.begin(), facts.params.end());
    }
    if (knitters) {
        QString p = QStringLiteral("SELECT P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO, P.IPHA_DATE AS JOB_DATE, P.TOT_ROLLS AS ROLL_CNT, P.TOT_KG AS WEIGHT, "
                                   "0 AS BAD_KG "
                                   "FROM MK_PROD_IPHA P WHERE P.COM_CODE = ? AND P.IPHA_DATE >= ? AND P.IPHA_DATE <= ?");
        partParams.insert(partParams.end(), {in.customer, in.from, in.to});
        // the style's receipts only (a representative's: its members')
        if (in.representative) {
            p += QStringLiteral(" AND P.PO_NO IN (SELECT PO_NO FROM MK_MSTYLE_SUB WHERE COM_CODE = ? AND MPO_NO = ?)");
            partParams.insert(partParams.end(), {in.customer, in.poNo});
        } else {
            p += QStringLiteral(" AND P.PO_NO = ?");
            partParams.emplace_back(in.poNo);
        }
        if (in.scope == "2" && !in.knitter.empty()) {
            p += QStringLiteral(" AND P.SUB_COM = ?");
            partParams.emplace_back(in.knitter);
        }
        parts << p;
    }
    const QString mpo = in.representative ? QStringLiteral("S.MPO_NO") : QStringLiteral("U.PO_NO");
    st.sql = QStringLiteral("SELECT ") + mpo
             + QStringLiteral(" AS MPO_NO, U.COM_CODE, U.PO_NO, ISNULL(J.STYLE_NO, '') AS STYLE_NO, U.WS_SERL, U.NAME_NO, "
                              "U.JOB_DATE, SUM(U.ROLL_CNT) AS ROLL_CNT, SUM(U.WEIGHT) AS WEIGHT, SUM(U.BAD_KG) AS BAD_KG, "
                              "CASE WHEN SUM(U.WEIGHT) = 0 THEN NULL ELSE SUM(U.BAD_KG) * 100 / SUM(U.WEIGHT) END AS BAD_RATE "
                              "FROM (")
             + parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") U") + styles
             + QStringLiteral(" LEFT JOIN MK_JSTYLE J ON J.COM_CODE = U.COM_CODE AND J.PO_NO = U.PO_NO") + styleExists
             + QStringLiteral(" GROUP BY ") + mpo
             + QStringLiteral(", U.COM_CODE, U.PO_NO, J.STYLE_NO, U.WS_SERL, U.NAME_NO, U.JOB_DATE "
                              "ORDER BY U.PO_NO, U.WS_SERL, U.NAME_NO, U.JOB_DATE");
    st.params = partParams;
    st.params.insert(st.params.end(), {in.customer, in.poNo});
    return st;
}

void sbRegisterStyleProductionReport(db::Registry& registry)
{
    registry.addProcedure("KNTQ0930_STYLE_MAKE", [](db::ProcedureContext& ctx) {
        StyleProductionInput in{ctx.arg(0), ctx.arg(1), ctx.arg(2), ctx.arg(3), ctx.arg(4), ctx.arg(5), ctx.arg(6), ctx.arg(7) == "1"};
        // no period end, no customer or style: nothing to report
        if (in.to.empty() || in.customer.empty() || in.poNo.empty()) {
            ctx.addResult(db::ResultSet({"MPO_NO", "COM_CODE", "PO_NO", "STYLE_NO", "WS_SERL", "NAME_NO", "JOB_DATE", "ROLL_CNT", "WEIGHT",
                                         "BAD_KG", "BAD_RATE"}));
            return;
        }
        const StyleProductionStatement st = fnStyleProductionSql(in);
        std::vector<db::ResultSet> got = ctx.connection().run(st.sql.toStdString(), st.params);
        if (!got.empty()) ctx.addResult(std::move(got.back()));
    });
}

} // namespace reports
