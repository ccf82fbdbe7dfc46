/*
 * Builds one parameterised SELECT over the slip lines and serves it as a registered procedure. The
 * handler collects the call's arguments into a list, the builder turns them into SQL text and
 * matching parameters, and the handler passes the results back to the caller. The builder touches
 * no database itself.
 */
#include "yarn/processing/processing_query.h"

#include "db/connection.h"
#include "db/registry.h"

namespace yarn {

LineQuery fnProcessingLinesQuery(const QStringList& inputs)
{
    auto in = [&](int i) { return i < inputs.size() ? inputs[i].trimmed() : QString(); };
    LineQuery q;
    // The inner join to MK_HS_YARN drops a line that has no slip header. The left joins keep a
    // line whose code is missing from a master, with that name NULL.
    q.sql = QStringLiteral(
        "SELECT S.STD_DATE, S.COM_CODE, C.SNAME AS COM_NAME, J.STYLE_NO, S.WS_SERL, W.WS_NAME, S.YARN_CODE, Y.YARN_NAME, "
        "S.IPGO_COM, I.SNAME AS IPGO_NAME, S.PASS_COM, P.SNAME AS PASS_NAME, S.BRAND, S.LOT_NO, S.CG_CODE, S.BL_CODE, "
        "B.BL_NAME, H.SALE_COM, T.SNAME AS SALE_NAME, S.BOX_KG, S.BOX_CNT, S.YARN_KG, S.PAPER_NO, '0' AS DEL_CHK, "
        "S.BOX_CNT AS OLD_BOX_CNT, S.PO_NO"
        "\n FROM MK_HS_YARN_SUB S"
        "\n JOIN MK_HS_YARN H ON H.PAPER_NO = S.PAPER_NO AND H.STD_DATE = S.STD_DATE"
        "\n LEFT JOIN TSL15 C ON C.CODE = S.COM_CODE"
        "\n LEFT JOIN MK_JSTYLE J ON J.COM_CODE = S.COM_CODE AND J.PO_NO = S.PO_NO"
        "\n LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = S.COM_CODE AND W.PO_NO = S.PO_NO AND W.WS_SERL = S.WS_SERL"
        "\n LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE"
        "\n LEFT JOIN TSL15 I ON I.CODE = S.IPGO_COM"
        "\n LEFT JOIN TSL15 P ON P.CODE = S.PASS_COM"
        "\n LEFT JOIN MK_BLOCK B ON B.CG_CODE = S.CG_CODE AND B.BL_CODE = S.BL_CODE"
        "\n LEFT JOIN TSL15 T ON T.CODE = H.SALE_COM"
        "\n WHERE S.STD_DATE >= ? AND S.STD_DATE <= ?");
    q.params = {db::Value(in(0).toStdString()), db::Value(in(1).toStdString())};
    // Input number (1-based) and the column it matches.
    static const std::vector<std::pair<int, const char*>> conditions = {
        {3, "S.COM_CODE"}, {4, "S.PO_NO"},   {5, "S.CG_CODE"},   {6, "Y.YARN_GRADE"}, {7, "Y.YARN_GROUP_NAME"},
        {8, "Y.THICK"},    {9, "S.LOT_NO"},  {10, "S.BRAND"},    {11, "Y.COLOR"},     {14, "H.SALE_COM"},
        {15, "S.PAPER_NO"}, {16, "H.SALE_CODE"},
    };
    // Text and parameter are added together, so the question marks and q.params stay in the same
    // order. With only inputs 3 and 15 filled, the customer is the third parameter and the paper
    // number the fourth. A condition on a Y column also drops lines whose yarn is not in the
    // master.
    for (const auto& [n, column] : conditions) {
        if (in(n - 1).isEmpty()) continue;
        q.sql += QStringLiteral("\n AND ") + QLatin1String(column) + QStringLiteral(" = ?");
        q.params.emplace_back(in(n - 1).toStdString());
    }
    // Added last because ORDER BY must follow every AND condition.
    q.sql += QStringLiteral(
        "\n ORDER BY S.STD_DATE, S.PAPER_NO, S.COM_CODE, S.PO_NO, S.WS_SERL, S.YARN_CODE, S.LOT_NO, S.CG_CODE, S.BL_CODE, "
        "S.BOX_KG");
    return q;
}

namespace {

void processingLines(db::ProcedureContext& ctx)
{
    QStringList inputs;
    // The bound matches the highest input number in the builder's condition table, 16, which is
    // read at index 15.
    for (std::size_t i = 0; i < 16; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const LineQuery q = fnProcessingLinesQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

void sbRegisterProcessingProcedures(db::Registry& registry) { registry.addProcedure("KNTI0237", processingLines); }

} // namespace yarn
