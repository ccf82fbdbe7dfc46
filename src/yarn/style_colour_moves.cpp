/*
 * Builds one grouped statement over the yarn moves of a period and hands its result sets to the
 * calling procedure. Both registered procedures run the same function and differ only in the side,
 * which selects the moves and the kind counted as the first quantity. Placeholders are positional,
 * so the order of the values must follow the order of the SQL text.
 */
#include "yarn/style_colour_moves.h"

#include "data/dates.h"
#include "db/connection.h"
#include "db/registry.h"
#include "yarn/period_moves.h"

namespace yarn {
namespace {

void colourMoves(db::ProcedureContext& ctx, YarnMoveSide side, const char* name)
{
    // Positions count from 1 as the procedure's parameters are listed, so a(8) reads argument 7.
    const auto a = [&](int position) { return QString::fromStdString(ctx.arg(std::size_t(position - 1))).trimmed(); };
    const QString from = a(1), to = a(2), cust = a(3), po = a(4);
    if (!data::fnIsStrictDate(from) || !data::fnIsStrictDate(to)) throw db::DbError(std::string(name) + ": the period is no period");
    const bool members = a(8).compare(QStringLiteral("U"), Qt::CaseInsensitive) == 0;
    // a style is one customer's: without both codes there is no style to report
    const QString narrow = members ? QStringLiteral(" AND A.COM_CODE = ? AND A.PO_NO IN (SELECT S.PO_NO FROM MK_MSTYLE_SUB S WHERE S.COM_CODE = ? AND S.MPO_NO = ?)")
                                   : QStringLiteral(" AND A.COM_CODE = ? AND A.PO_NO = ?");
    std::vector<db::Value> params;
    // The moves SQL repeats the narrowing in each of its parts, so the values repeat too: first
    // day, last day, customer and PO, with the customer a second time for the subquery on members.
    // Two parts would take 8 values for one PO and 10 for members.
    for (int p = 0; p < fnYarnMovesParts(side); ++p) {
        params.insert(params.end(), {db::Value(from.toStdString()), db::Value(to.toStdString()), db::Value(cust.toStdString())});
        if (members) params.emplace_back(cust.toStdString());
        params.emplace_back(po.toStdString());
    }
    const char* in = side == YarnMoveSide::Receipt ? kMoveReceipt : kMoveIssue;
    // This one condition splits the quantities: a kind other than the first counts as a return and
    // is subtracted in the net. 10 boxes received and 3 sent back on one day give IN_BOX 10,
    // BACK_BOX 3 and NET_BOX 7.
    const QString first = QStringLiteral("M.KIND = '%1'").arg(QLatin1String(in));
    const QString sum = QStringLiteral("SUM(CASE WHEN %1 THEN M.%2 ELSE 0 END)");
    const QString back = QStringLiteral("SUM(CASE WHEN %1 THEN 0 ELSE M.%2 END)");
    const QString sql =
        QStringLiteral("SELECT ") + (members ? QStringLiteral("CAST(? AS VARCHAR(10)) AS MPO_NO, ") : QStringLiteral("'' AS MPO_NO, "))
        + QStringLiteral("M.PO_NO, J.STYLE_NO, COALESCE(Y.COLOR, '') AS COLOR, M.YARN_CODE, Y.YARN_NAME, M.LOT_NO, M.MOVE_DATE, ")
        + sum.arg(first, QStringLiteral("BOX_CNT")) + QStringLiteral(" AS IN_BOX, ") + sum.arg(first, QStringLiteral("YARN_KG")) + QStringLiteral(" AS IN_KG, ")
        + back.arg(first, QStringLiteral("BOX_CNT")) + QStringLiteral(" AS BACK_BOX, ") + back.arg(first, QStringLiteral("YARN_KG"))
        + QStringLiteral(" AS BACK_KG, SUM(CASE WHEN ") + first + QStringLiteral(" THEN M.BOX_CNT ELSE -M.BOX_CNT END) AS NET_BOX, SUM(CASE WHEN ") + first
        + QStringLiteral(" THEN M.YARN_KG ELSE -M.YARN_KG END) AS NET_KG FROM (") + fnYarnMovesSql(side, narrow)
        + QStringLiteral(") M LEFT JOIN MK_JSTYLE J ON J.COM_CODE = M.COM_CODE AND J.PO_NO = M.PO_NO "
                         "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = M.YARN_CODE "
                         "GROUP BY M.PO_NO, J.STYLE_NO, Y.COLOR, M.YARN_CODE, Y.YARN_NAME, M.LOT_NO, M.MOVE_DATE "
                         "ORDER BY J.STYLE_NO, M.PO_NO, COLOR, M.YARN_CODE, M.LOT_NO, M.MOVE_DATE");
    // The MPO_NO placeholder stands in the select list, ahead of those in the moves subquery, so
    // its value goes in front; appended, it would shift every other value by one.
    if (members) params.insert(params.begin(), db::Value(po.toStdString()));
    for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
}

} // namespace

void registerStyleColourProcedures(db::Registry& registry)
{
    // The name passed on serves only the error text for a bad period.
    registry.addProcedure("KNTQ0920_COLOR_IN", [](db::ProcedureContext& ctx) { colourMoves(ctx, YarnMoveSide::Receipt, "KNTQ0920_COLOR_IN"); });
    registry.addProcedure("KNTQ0920_COLOR_TUIP", [](db::ProcedureContext& ctx) { colourMoves(ctx, YarnMoveSide::Issue, "KNTQ0920_COLOR_TUIP"); });
}

} // namespace yarn
