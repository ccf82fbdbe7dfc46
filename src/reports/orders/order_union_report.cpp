/*
 * Builds and registers the statement that sums the day's order balance per representative style.
 * The balance steps from fnOrderBalanceSteps come first; the final SELECT then joins the members
 * to the combinations they leave behind and adds what was knitted. The registered procedure hands
 * its eight arguments over as strings, and fnRunWorkSteps runs the whole on the caller's
 * connection.
 */
#include "reports/orders/order_union_report.h"

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "reports/orders/order_balance.h"

namespace reports {

queries::RequirementLogQuery fnOrderUnionQuery(const QStringList& inputs)
{
    // Positions count from 1 as in the EXEC line; one beyond the list reads as empty. Position 2
    // is not read here.
    auto in = [&](int n) { return inputs.value(n - 1).trimmed().toStdString(); };
    OrderBalanceConditions c;
    c.day = in(1);
    c.workKind = in(3);
    c.customer = in(4);
    c.fabricGroup = in(6);
    c.progress = in(7);
    queries::RequirementLogQuery q = fnOrderBalanceSteps(c);

    // Only "0" groups by fabric group; an empty or other value groups by customer. A
    // representative whose members' worksheets lie in two fabric groups gives two lines, each with
    // the full MEMBERS count.
    const bool perGroup = in(8) == "0";
    const QString groupKey = perGroup ? QStringLiteral("ISNULL(WS.TG_CODE, '')") : QStringLiteral("C.COM_CODE");
    const QString groupName = perGroup ? QStringLiteral("ISNULL(G.TG_NAME, '')") : QStringLiteral("ISNULL(CU.SNAME, '')");
    // MEMBERS counts all members of the representative, also those without a combination: five
    // members of which two have orders still show 5.
    QString sql = QStringLiteral("SELECT ") + groupKey + QStringLiteral(" AS GRP_KEY, ") + groupName
        + QStringLiteral(" AS GRP_NAME, C.COM_CODE, ISNULL(CU.SNAME, '') AS SNAME, S.MPO_NO, ISNULL(MJ.STYLE_NO, '') AS STYLE_NO, "
                         "(SELECT COUNT(*) FROM MK_MSTYLE_SUB K WHERE K.COM_CODE = S.COM_CODE AND K.MPO_NO = S.MPO_NO) AS MEMBERS, "
                         "SUM(C.ORDER_KG) AS ORDER_KG, SUM(ISNULL(M.MADE_KG, 0)) AS MADE_KG, SUM(C.DAY_KG) AS DAY_KG, SUM(C.SHIP_KG) AS SHIP_KG, "
                         "SUM(C.ORDER_KG) - SUM(C.SHIP_KG) AS BALANCE FROM ")
        // from the members to their combinations: the work table is keyed by PO, the members are not
        + QStringLiteral("MK_MSTYLE_SUB S INNER JOIN ") + kOrderBalanceCombos
        + QStringLiteral(" C ON C.PO_NO = S.PO_NO AND C.COM_CODE = S.COM_CODE"
                         " LEFT JOIN MK_JSTYLE MJ ON MJ.COM_CODE = S.COM_CODE AND MJ.PO_NO = S.MPO_NO"
                         " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = C.PO_NO AND WS.COM_CODE = C.COM_CODE AND WS.WS_SERL = C.WS_SERL"
                         " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = WS.TG_CODE LEFT JOIN TSL15 CU ON CU.CODE = C.COM_CODE LEFT JOIN ")
        + kOrderBalanceMade
        + QStringLiteral(" M ON M.PO_NO = C.PO_NO AND M.COM_CODE = C.COM_CODE AND M.WS_SERL = C.WS_SERL AND M.NAME_NO = C.NAME_NO"
                         " AND M.STEP = C.STEP WHERE 1 = 1");
    // The marker and its value are added together, since values bind by position.
    if (!in(5).empty()) {
        sql += QStringLiteral(" AND S.MPO_NO = ?");
        q.params.emplace_back(in(5));
    }
    // The keys repeat the selected expressions word for word, as grouping demands. S.COM_CODE is
    // among them because the MEMBERS subquery refers to it.
    const QString keys = groupKey + QStringLiteral(", ") + groupName
        + QStringLiteral(", C.COM_CODE, ISNULL(CU.SNAME, ''), S.COM_CODE, S.MPO_NO, ISNULL(MJ.STYLE_NO, '')");
    sql += QStringLiteral(" GROUP BY ") + keys + QStringLiteral(" ORDER BY ") + groupKey + QStringLiteral(", C.COM_CODE, ISNULL(MJ.STYLE_NO, ''), S.MPO_NO");
    q.sql = sql;
    return q;
}

void sbRegisterOrderUnionReport(db::Registry& registry)
{
    registry.addProcedure("KNTQ0910_ORDER_UNION", [](db::ProcedureContext& ctx) {
        QStringList inputs;
        for (std::size_t i = 0; i < 8; ++i) inputs << QString::fromStdString(ctx.arg(i));
        queries::fnRunWorkSteps(ctx.connection(), fnOrderUnionQuery(inputs), [&](db::ResultSet& rs) { ctx.addResult(std::move(rs)); });
    });
}

} // namespace reports
