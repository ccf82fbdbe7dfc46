/*
 * Builds the statements of two period lists, the yarn returned (KNTQ0202) and the yarn received
 * (KNTQ0201), and runs them through one shared procedure template. Each builder reads its inputs
 * by number, gathers the optional conditions in a SqlFilter, and joins text and values into a
 * ListQuery. The placeholders are positional, so the two period dates come first in both the text
 * and the values, and the filter's follow.
 */
#include "queries/yarn/receipts/return_list.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/value.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"

namespace queries {
namespace {

// An open date is no bound: the period takes every day on that side.
std::vector<db::Value> period(const std::string& from, const std::string& to)
{
    // An empty from date needs no replacement: as text it sorts below every "YYYY/MM/DD".
    return {from, to.empty() ? std::string("9999/12/31") : to};
}

// Build is a template argument, so each instance is a plain function the registry can take by
// name. N must cover the highest input Build reads: a text not passed on reads as empty, and its
// condition would silently drop out.
template <ListQuery (*Build)(const QStringList&), std::size_t N>
void procedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < N; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const ListQuery q = Build(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

ListQuery fnReturnListQuery(const QStringList& inputs)
{
    // Numbers count from 1 as in the header's list, and value() gives an empty text past the end,
    // so a short list leaves its last conditions open.
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.equal(QStringLiteral("A.COM_CODE"), in(3));
    f.equal(QStringLiteral("A.PO_NO"), in(4));
    f.equal(QStringLiteral("B.CG_CODE"), in(5));
    f.equal(QStringLiteral("YC.YARN_GROUP_NAME"), in(6));
    f.equal(QStringLiteral("YC.THICK"), in(7));
    // From the beginning: "LT2512" finds lot "LT25120001-1".
    f.prefix(QStringLiteral("B.LOT_NO"), in(8));
    f.prefix(QStringLiteral("B.BRAND"), in(9));
    f.equal(orders::kChainTeam, in(10));
    f.equal(orders::kChainBuyer, in(11));
    f.equal(orders::kChainDivision, in(12));
    // The chain only where it is asked for: it adds no rows, but a join a line of a year only
    // to list the lines is what the query would spend most on.
    const bool chain = !in(10).empty() || !in(11).empty() || !in(12).empty();
    // The chain conditions above refer to tables that only the chain's joins bring in, so the test
    // for chain must name the same three inputs, 10 to 12. The yarn code is joined in any case,
    // since the yarn name is listed.
    ListQuery q;
    // The sort goes on past the names to customer code, PO and the line's own columns, which keeps
    // two styles of one number apart and the lines in a steady order.
    q.sql = QStringLiteral(
                "SELECT B.BANSONG_DATE, C.SNAME AS COM_NAME, S.STYLE_NO, YC.YARN_NAME, B.LOT_NO, D.SNAME AS IPGO_NAME,"
                " E.SNAME AS BANSONG_NAME, B.BRAND, B.BOX_CNT, B.YARN_KG"
                " FROM MK_BANSONG A JOIN MK_BANSONG_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.BANSONG_DATE = A.BANSONG_DATE"
                " LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = B.YARN_CODE"
                " LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE LEFT JOIN TSL15 D ON D.CODE = B.IPGO_COM"
                " LEFT JOIN TSL15 E ON E.CODE = A.BANSONG_COM"
                " LEFT JOIN MK_JSTYLE S ON S.PO_NO = A.PO_NO AND S.COM_CODE = A.COM_CODE")
        + (chain ? orders::fnStyleChainJoins({QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"), QStringLiteral("A.SMP_NO")})
                 : QString())
        + QStringLiteral(" WHERE A.BANSONG_DATE BETWEEN ? AND ?") + f.sql
        + QStringLiteral(" ORDER BY B.BANSONG_DATE, COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, ''), A.COM_CODE, A.PO_NO,"
                         " B.PAPER_NO, B.YARN_CODE, B.WS_SERL, B.LOT_NO, B.IPGO_COM, B.PASS_COM, B.CG_CODE, B.BL_CODE");
    q.params = period(in(1), in(2));
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

ListQuery fnReceiptDayListQuery(const QStringList& inputs)
{
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.equal(QStringLiteral("A.COM_CODE"), in(3));
    // The style is a left join, so a receipt without one is listed while this is open; asking for
    // a number drops it.
    f.equal(QStringLiteral("S.STYLE_NO"), in(4));
    const QString kind = orders::fnWorkKindOnStyleSql(in(5), QStringLiteral("S"));
    f.add(!kind.isEmpty(), kind);
    ListQuery q;
    q.sql = QStringLiteral(
                "SELECT B.IPHA_DATE, C.SNAME AS COM_NAME, S.STYLE_NO, Y.YARN_NAME, B.LOT_NO, D.SNAME AS IPGO_NAME, B.BRAND,"
                " B.BOX_SUM, B.YARN_KG"
                " FROM MK_YARN_IPHA_MAIN A JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE"
                " LEFT JOIN MK_JSTYLE S ON S.PO_NO = A.PO_NO AND S.COM_CODE = A.COM_CODE"
                " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = B.YARN_CODE"
                " LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE LEFT JOIN TSL15 D ON D.CODE = B.IPGO_COM"
                " WHERE A.IPHA_DATE BETWEEN ? AND ?")
        + f.sql
        + QStringLiteral(" ORDER BY B.IPHA_DATE, COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, ''), A.COM_CODE, A.PO_NO, B.IPHA_NO,"
                         " B.YARN_CODE, B.WS_SERL, B.LOT_NO, B.CG_CODE, B.BL_CODE");
    q.params = period(in(1), in(2));
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

void registerReturnListProcedures(db::Registry& registry)
{
    // 12 and 5 are the numbers of texts the two builders read; a new input means raising its
    // number here too.
    registry.addProcedure("KNTQ0202", procedure<fnReturnListQuery, 12>);
    registry.addProcedure("KNTQ0201", procedure<fnReceiptDayListQuery, 5>);
}

} // namespace queries
