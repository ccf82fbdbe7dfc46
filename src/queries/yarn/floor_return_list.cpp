#include "queries/yarn/floor_return_list.h"

#include "db/connection.h"
#include "db/registry.h"
#include "orders/style_chain.h"
#include "yarn/sql_filter.h"

namespace queries {
namespace {

std::string value(const QString& s) { return s.trimmed().toStdString(); }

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
    auto in = [&](int n) { return value(inputs.value(n - 1)); };
    yarn::SqlFilter f;
    f.equal(QStringLiteral("A.COM_CODE"), in(3));
    f.equal(QStringLiteral("A.PO_NO"), in(4));
    f.equal(QStringLiteral("A.PAPER_NO"), in(5));
    f.prefix(QStringLiteral("B.LOT_NO"), in(6));
    f.equal(orders::kChainTeam, in(7));
    f.equal(orders::kChainBuyer, in(8));
    f.equal(orders::kChainDivision, in(9));
    f.equal(QStringLiteral("Y.YARN_GROUP_NAME"), in(10));
    f.equal(QStringLiteral("Y.THICK"), in(11));
    f.prefix(QStringLiteral("B.BRAND"), in(12));
    // The chain only where it is asked for: each of its tables is joined by its key and adds no
    // rows, but reading it for every box of a year only to list them would cost a join a box.
    const bool chain = !in(7).empty() || !in(8).empty() || !in(9).empty();
    // A box group: the boxes of one document and day of one yarn, lot, block, kind and machine
    // (and receipt place, which the row shows).
    const QString group = QStringLiteral(
        "A.PAPER_NO, A.IPGO_DATE, A.PO_NO, A.COM_CODE, B.YARN_CODE, B.LOT_NO, B.IPGO_COM, B.CG_CODE, B.BL_CODE, B.JANSA_YN, "
        "B.MACH_CODE");
    FloorReturnQuery q;
    q.sql = QStringLiteral(
                "SELECT A.PAPER_NO, MAX(C.SNAME) AS COM_NAME, MAX(S.STYLE_NO) AS STYLE_NO, MAX(Y.YARN_NAME) AS YARN_NAME, B.LOT_NO, "
                "MAX(D.SNAME) AS IPGO_NAME, COUNT(*) AS BOX_CNT, SUM(B.YARN_KG) AS YARN_KG, MAX(M.MACH_NAME) AS MACH_NAME, "
                "A.IPGO_DATE, CASE WHEN B.JANSA_YN = 'Y' THEN N'잔사' ELSE N'BOX' END AS GUBUN, MAX(K.BL_NAME) AS BL_NAME"
                " FROM MK_JANSA A JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE"
                " LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE LEFT JOIN TSL15 D ON D.CODE = B.IPGO_COM"
                " LEFT JOIN MK_JSTYLE S ON S.PO_NO = A.PO_NO AND S.COM_CODE = A.COM_CODE"
                " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = B.YARN_CODE"
                " LEFT JOIN MK_BLOCK K ON K.CG_CODE = B.CG_CODE AND K.BL_CODE = B.BL_CODE"
                " LEFT JOIN MK_MACHINE M ON M.MACH_CODE = B.MACH_CODE")
        + (chain ? orders::fnStyleChainJoins({QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"), QStringLiteral("A.SMP_NO")})
                 : QString()) + QStringLiteral(" WHERE A.IPGO_DATE BETWEEN ? AND ?") + f.sql
        + QStringLiteral(" GROUP BY ") + group
        + QStringLiteral(" ORDER BY A.IPGO_DATE, A.PAPER_NO, COALESCE(MAX(S.STYLE_NO), ''), B.YARN_CODE, B.LOT_NO, B.BL_CODE, "
                         "B.JANSA_YN, B.MACH_CODE, B.IPGO_COM, B.CG_CODE");
    // An open date is no bound: the period takes every day on that side.
    const std::string from = in(1), to = in(2);
    q.params = {from, to.empty() ? std::string("9999/12/31") : to};
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

void registerFloorReturnProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0210", procedure); }

} // namespace queries
