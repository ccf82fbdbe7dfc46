/*
 * Answers the issued-yarn list by turning a fixed list of text conditions into one parameterised
 * SELECT and running it on the caller's connection. The registered procedure gathers its arguments
 * by position and passes them to the query builder, which returns the SQL with its values in
 * placeholder order. The result sets then move into the procedure context unchanged. Argument
 * positions, filter order and optional joins have to stay in step.
 */
#include "queries/yarn/issues/issue_list.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/value.h"
#include "orders/style_chain.h"
#include "yarn/stock/stock_queries.h"

namespace queries {
namespace {

// Must equal the highest number passed to in() below; a condition beyond it would never be read
// from the call.
constexpr int kInputs = 18;

void issueListProcedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < kInputs; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const IssueListQuery q = fnIssueListQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

IssueListQuery fnIssueListQuery(const QStringList& inputs)
{
    // Counts from 1, as the procedure's arguments do: in(3) reads inputs[2]. A list that is too
    // short yields empty text rather than failing.
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.equal(QStringLiteral("L.COM_CODE"), in(3));
    f.equal(QStringLiteral("M.FT_CODE"), in(4));
    f.equal(QStringLiteral("L.MACH_CODE"), in(5));
    // K is joined only when in(6) is filled, so this filter and the worksheet flag below must test
    // the same input.
    f.equal(QStringLiteral("K.TG_CODE"), in(6));
    f.equal(QStringLiteral("L.PO_NO"), in(7));
    f.equal(QStringLiteral("L.PAPER_NO"), in(8));
    f.equal(QStringLiteral("L.LOT_NO"), in(9));
    // The tenth input, read raw because it is converted to a grade before trimming; index 9 here
    // is in(10) elsewhere.
    f.equal(QStringLiteral("Y.YARN_GRADE"), db::trimmedUtf8(yarn::fnYarnGradeOf(inputs.value(9))));
    f.equal(QStringLiteral("Y.YARN_GROUP_NAME"), in(11));
    f.equal(QStringLiteral("Y.THICK"), in(12));
    f.prefix(QStringLiteral("Y.COLOR"), in(13));
    f.equal(QStringLiteral("L.CG_CODE"), in(14));
    f.equal(orders::kChainTeam, in(15));
    f.equal(orders::kChainBuyer, in(16));
    f.equal(orders::kChainDivision, in(17));
    f.prefix(QStringLiteral("L.BRAND"), in(18));
    // The worksheet and the chain only where they are asked for: each is joined by its key and
    // adds no rows, but reading them for every line of a year only to list the lines costs a
    // join a line.
    const bool worksheet = !in(6).empty();
    const bool chain = !in(15).empty() || !in(16).empty() || !in(17).empty();
    IssueListQuery q;
    // The inner join drops a line whose paper and day have no MK_INPUT_PAPER row, while the left
    // joins keep lines with missing names. GUBUN_NAME comes from the class table when the paper
    // has a SMP_NO, otherwise from the worksheet pattern. Sorting by day, customer and style keeps
    // the rows of each subtotal level together.
    q.sql = QStringLiteral(
                "SELECT L.OUT_DATE, RTRIM(C.SNAME) AS COM_NAME, COALESCE(J.STYLE_NO, '') AS STYLE_NO, "
                "LTRIM(RTRIM(M.MACH_NAME)) AS MACH_NAME, "
                "CASE WHEN COALESCE(P.SMP_NO, '') <> '' THEN T.CLASS_NAME ELSE G.GUBUN_NAME END AS GUBUN_NAME, "
                "Y.YARN_NAME, L.LOT_NO, RTRIM(I.SNAME) AS IPGO_NAME, L.BRAND, L.BOX_CNT, L.WEIGHT, RTRIM(B.BL_NAME) AS BL_NAME, "
                "COALESCE(U.EMP_KNAME, L.INS_SCODE) AS INS_NAME"
                " FROM MK_YI_CONTENT L"
                " JOIN MK_INPUT_PAPER P ON P.PAPER_NO = L.PAPER_NO AND P.OUT_DATE = L.OUT_DATE"
                " LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE"
                " LEFT JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE"
                " LEFT JOIN MK_MACHINE M ON M.MACH_CODE = L.MACH_CODE"
                " LEFT JOIN MK_WS_PATTERN G ON G.PO_NO = P.PO_NO AND G.COM_CODE = P.COM_CODE AND G.WS_SERL = P.WS_SERL "
                "AND G.NAME_NO = P.NAME_NO"
                " LEFT JOIN TCF011 T ON T.UPMUGU_CODE = '30' AND T.BULRU_CODE = '20' AND T.CLASS_CODE = P.BODY_GUBUN"
                " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = L.YARN_CODE"
                " LEFT JOIN TSL15 I ON I.CODE = L.IPGO_COM"
                " LEFT JOIN MK_BLOCK B ON B.CG_CODE = L.CG_CODE AND B.BL_CODE = L.BL_CODE"
                " LEFT JOIN TCFUSER U ON U.EMP_CODE = L.INS_SCODE")
        + (worksheet ? QStringLiteral(" LEFT JOIN MK_WORKSHEET K ON K.PO_NO = P.PO_NO AND K.COM_CODE = P.COM_CODE AND K.WS_SERL = P.WS_SERL")
                     : QString())
        + (chain ? orders::fnStyleChainJoins({QStringLiteral("P.COM_CODE"), QStringLiteral("P.PO_NO"), QStringLiteral("P.SMP_NO")})
                 : QString())
        + QStringLiteral(" WHERE L.OUT_DATE BETWEEN ? AND ?") + f.sql
        + QStringLiteral(" ORDER BY L.OUT_DATE, COALESCE(RTRIM(C.SNAME), ''), COALESCE(J.STYLE_NO, ''), L.MACH_CODE, L.PAPER_NO, "
                         "L.YARN_CODE, L.LOT_NO, L.BL_CODE");
    // An open date is no bound: the period takes every day on that side.
    const std::string from = in(1), to = in(2);
    q.params = {from, to.empty() ? std::string("9999/12/31") : to};
    // The date placeholders precede f.sql in the WHERE clause, so the filter values must follow
    // the two dates.
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

void registerIssueListProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0211", issueListProcedure); }

} // namespace queries
