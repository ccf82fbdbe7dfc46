#include "queries/yarn/issues/floor_return_list.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/value.h"
#include "orders/style_chain.h"

namespace queries {
namespace {

void procedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < 12; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const FloorReturnQuery q = fnFloorReturnQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

FloorReturnQuery fnFloorReturnQuery(const QStringList& inputs)
{
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.equal(QStringLiteral("A.COM_CODE"), in(3));
    f.equal(QStringLiteral("A.PO_NO"), in(4));
    f.equal(QStringLiteral("A.PAPER_NO"), in(5));
    f.prefix(QStringLiteral("B.LOT_NO"), in(6));
    f.equal(orders::kChainTeam, in(7));
    f.equal(orders::kChainBuyer, in(8));
    f.equal(orders::kChainDivision, in(9));
    f.equal(QStringLiteral("YC.YARN_GROUP_NAME"), in(10));
    f.equal(QStringLiteral("YC.THICK"), in(11));
    f.prefix(QStringLiteral("B.BRAND"), in(12));
    // The chain and the yarn code only where they are asked for: each is joined by its key and
    // adds no rows, but reading them for every box of a year only to list the boxes would cost a
    // join a box.
    const bool chain = !in(7).empty() || !in(8).empty() || !in(9).empty();
    const bool yarn = !in(10).empty() || !in(11).empty();
    // A box group: the boxes of one document and day of one yarn, lot, block, kind and machine
    // (and receipt place, which the row shows), counted before the names are joined to it.
    const QString keys = QStringLiteral(
        "A.PAPER_NO, A.IPGO_DATE, A.PO_NO, A.COM_CODE, B.YARN_CODE, B.LOT_NO, B.IPGO_COM, B.CG_CODE, B.BL_CODE, B.JANSA_YN, "
        "B.MACH_CODE");
    FloorReturnQuery q;
    q.sql = QStringLiteral(
                "SELECT G.PAPER_NO, C.SNAME AS COM_NAME, S.STYLE_NO, Y.YARN_NAME, G.LOT_NO, D.SNAME AS IPGO_NAME, G.BOX_CNT, "
                "G.YARN_KG, M.MACH_NAME, G.IPGO_DATE, CASE WHEN G.JANSA_YN = 'Y' THEN N'잔사' ELSE N'BOX' END AS GUBUN, K.BL_NAME"
                " FROM (SELECT ")
        + keys
        + QStringLiteral(", COUNT(*) AS BOX_CNT, SUM(B.YARN_KG) AS YARN_KG"
                         " FROM MK_JANSA A JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE")
        + (yarn ? QStringLiteral(" LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = B.YARN_CODE") : QString())
        + (chain ? orders::fnStyleChainJoins({QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"), QStringLiteral("A.SMP_NO")})
                 : QString())
        + QStringLiteral(" WHERE A.IPGO_DATE BETWEEN ? AND ?") + f.sql + QStringLiteral(" GROUP BY ") + keys
        + QStringLiteral(") G LEFT JOIN TSL15 C ON C.CODE = G.COM_CODE LEFT JOIN TSL15 D ON D.CODE = G.IPGO_COM"
                         " LEFT JOIN MK_JSTYLE S ON S.PO_NO = G.PO_NO AND S.COM_CODE = G.COM_CODE"
                         " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = G.YARN_CODE"
                         " LEFT JOIN MK_BLOCK K ON K.CG_CODE = G.CG_CODE AND K.BL_CODE = G.BL_CODE"
                         " LEFT JOIN MK_MACHINE M ON M.MACH_CODE = G.MACH_CODE"
                         " ORDER BY G.IPGO_DATE, G.PAPER_NO, COALESCE(S.STYLE_NO, ''), G.YARN_CODE, G.LOT_NO, G.BL_CODE, G.JANSA_YN, "
                         "G.MACH_CODE, G.IPGO_COM, G.CG_CODE");
    // An open date is no bound: the period takes every day on that side.
    const std::string from = in(1), to = in(2);
    q.params = {from, to.empty() ? std::string("9999/12/31") : to};
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

void registerFloorReturnProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0210", procedure); }

} // namespace queries
