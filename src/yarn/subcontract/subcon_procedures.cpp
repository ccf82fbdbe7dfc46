/*
 * Answers two listing requests on subcontract yarn documents with plain SELECTs, changing no data.
 * Each handler takes its arguments by position from the procedure context, turns the optional ones
 * into filter conditions, and hands the rows of its one statement back through the same context.
 * The SQL marks are positional, so the values must be gathered in the order in which their
 * conditions stand in the text. Registration ties the handlers to the names callers use.
 */
#include "yarn/subcontract/subcon_procedures.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"

namespace yarn {

namespace {

using Filter = data::SqlFilter;

// Trims both ends, so an argument of blanks alone reaches the filters as an empty string and " A01
// " as "A01".
std::string subconArg(const db::ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed().toStdString(); }

// Joins two sources: boxes still away, counted from the out-log, and re-receipts as recorded on
// their "I" lines. A box stops being away once a '5' row has its document number and barcode,
// whatever that row's date. Of 10 boxes shipped with 3 back, the shipment row shows 7; with all 10
// back it has no row.
void openShipments(db::ProcedureContext& ctx)
{
    const std::string from = subconArg(ctx, 0), to = subconArg(ctx, 1);
    // Each half of the UNION needs its own filter because the same conditions sit under other
    // aliases there: C holds customer and CG_CODE in the out-log, H and L share them in the
    // documents.
    Filter away, back;
    away.equal("C.COM_CODE", subconArg(ctx, 2));
    away.equal("C.CG_CODE", subconArg(ctx, 3));
    away.prefix("J.STYLE_NO", subconArg(ctx, 4));
    back.equal("H.COM_CODE", subconArg(ctx, 2));
    back.equal("L.CG_CODE", subconArg(ctx, 3));
    back.prefix("J.STYLE_NO", subconArg(ctx, 4));

    // The columns under MAX do not split a group; each shows the highest value among its boxes.
    // KIND DESC puts '출고' before '반입'.
    const QString sql =
        QStringLiteral(
            "SELECT J.STYLE_NO, Y.YARN_NAME, S.SNAME AS SUB_NAME, I.SNAME AS IPGO_NAME, A.LOT_NO, A.BOX_CNT, A.YARN_KG, "
            "A.MOVE_DATE, A.KIND, A.PAPER_NO, A.COM_CODE, A.YARN_CODE, A.IPGO_COM, A.BRAND, A.GUBUN, A.SUNYUM, A.CG_CODE, "
            "A.BL_CODE, Y.MILANGE, Y.COLOR, A.PASS_COM, W.WS_NAME, A.WS_SERL, A.PO_NO, A.SMP_NO, A.BODY_GUBUN FROM ("
            // boxes still away, per shipment and yarn line
            "SELECT C.PAPER_NO, C.CHULGO_DATE AS MOVE_DATE, '출고' AS KIND, C.COM_CODE, C.PO_NO, C.WS_SERL, C.YARN_CODE, "
            "C.LOT_NO, C.IPGO_COM, C.BRAND, 'O' AS GUBUN, MAX(C.SUNYUM) AS SUNYUM, MAX(C.CG_CODE) AS CG_CODE, "
            "MAX(C.BL_CODE) AS BL_CODE, MAX(C.PASS_COM) AS PASS_COM, MAX(C.SMP_NO) AS SMP_NO, "
            "MAX(C.BODY_GUBUN) AS BODY_GUBUN, COUNT(*) AS BOX_CNT, SUM(C.BOX_KG) AS YARN_KG "
            "FROM MK_CHULGO_LOG C LEFT OUTER JOIN MK_JSTYLE J ON J.COM_CODE = C.COM_CODE AND J.PO_NO = C.PO_NO "
            "WHERE C.OUT_GUBUN = '1' AND C.CHULGO_DATE BETWEEN ? AND ? AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG F "
            "WHERE F.PAPER_NO = C.PAPER_NO AND F.OUT_GUBUN = '5' AND F.BARCODE = C.BARCODE)")
        + away.sql
        + QStringLiteral(
            " GROUP BY C.PAPER_NO, C.CHULGO_DATE, C.COM_CODE, C.PO_NO, C.WS_SERL, C.YARN_CODE, C.LOT_NO, C.IPGO_COM, C.BRAND "
            "UNION ALL "
            // re-receipts recorded
            "SELECT L.PAPER_NO, L.MOVE_DATE, '반입', H.COM_CODE, H.PO_NO, H.WS_SERL, L.YARN_CODE, L.LOT_NO, L.IPGO_COM, "
            "L.BRAND, L.GUBUN, L.SUNYUM, L.CG_CODE, L.BL_CODE, L.PASS_COM, H.SMP_NO, H.BODY_GUBUN, L.BOX_CNT, L.YARN_KG "
            "FROM MK_F2MOVE_SUB L JOIN MK_F2MOVE H ON H.PAPER_NO = L.PAPER_NO AND H.MOVE_DATE = L.MOVE_DATE "
            "LEFT OUTER JOIN MK_JSTYLE J ON J.COM_CODE = H.COM_CODE AND J.PO_NO = H.PO_NO "
            "WHERE L.GUBUN = 'I' AND L.MOVE_DATE BETWEEN ? AND ?")
        + back.sql
        + QStringLiteral(
            ") A LEFT OUTER JOIN MK_JSTYLE J ON J.COM_CODE = A.COM_CODE AND J.PO_NO = A.PO_NO "
            "LEFT OUTER JOIN MK_YARN_CODE Y ON Y.YARN_CODE = A.YARN_CODE "
            "LEFT OUTER JOIN MK_F2MOVE M ON M.PAPER_NO = A.PAPER_NO AND M.MOVE_DATE = A.MOVE_DATE "
            "LEFT OUTER JOIN TSL15 S ON S.CODE = M.SUB_COM LEFT OUTER JOIN TSL15 I ON I.CODE = A.IPGO_COM "
            "LEFT OUTER JOIN MK_WORKSHEET W ON W.COM_CODE = A.COM_CODE AND W.PO_NO = A.PO_NO AND W.WS_SERL = A.WS_SERL "
            "ORDER BY A.KIND DESC, A.MOVE_DATE, A.PAPER_NO, A.YARN_CODE, A.LOT_NO");
    // Follows the marks through the text: period and filter of the first half, then the period
    // again and the filter of the second.
    std::vector<db::Value> params{from, to};
    params.insert(params.end(), away.params.begin(), away.params.end());
    params.insert(params.end(), {from, to});
    params.insert(params.end(), back.params.begin(), back.params.end());
    for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
}

// Reads the counts stored on the "O" lines, not the out-log, so boxes that came back are not taken
// off here.
void shipmentQuery(db::ProcedureContext& ctx)
{
    Filter f;
    f.equal("H.COM_CODE", subconArg(ctx, 2));
    f.equal("H.PO_NO", subconArg(ctx, 3));
    f.equal("L.CG_CODE", subconArg(ctx, 4));
    // The yarn table is outer joined, but a condition on it drops lines whose yarn code has no row
    // there, since NULL matches nothing.
    f.equal("Y.YARN_GROUP_NAME", subconArg(ctx, 5));
    f.equal("Y.THICK", subconArg(ctx, 6));
    f.prefix("L.LOT_NO", subconArg(ctx, 7));
    f.prefix("L.BRAND", subconArg(ctx, 8));
    f.equal("H.SUB_COM", subconArg(ctx, 9));
    const QString sql =
        QStringLiteral("SELECT L.MOVE_DATE, C.SNAME AS COM_NAME, J.STYLE_NO, Y.YARN_NAME, W.WS_NAME, L.LOT_NO, S.SNAME AS SUB_NAME, "
                       "L.BRAND, L.BOX_CNT, L.YARN_KG, L.PAPER_NO, H.COM_CODE, H.PO_NO, L.YARN_CODE, L.CG_CODE, L.BL_CODE "
                       "FROM MK_F2MOVE_SUB L JOIN MK_F2MOVE H ON H.PAPER_NO = L.PAPER_NO AND H.MOVE_DATE = L.MOVE_DATE "
                       "LEFT OUTER JOIN TSL15 C ON C.CODE = H.COM_CODE LEFT OUTER JOIN TSL15 S ON S.CODE = H.SUB_COM "
                       "LEFT OUTER JOIN MK_JSTYLE J ON J.COM_CODE = H.COM_CODE AND J.PO_NO = H.PO_NO "
                       "LEFT OUTER JOIN MK_YARN_CODE Y ON Y.YARN_CODE = L.YARN_CODE "
                       "LEFT OUTER JOIN MK_WORKSHEET W ON W.COM_CODE = H.COM_CODE AND W.PO_NO = H.PO_NO AND W.WS_SERL = H.WS_SERL "
                       "WHERE L.GUBUN = 'O' AND L.MOVE_DATE BETWEEN ? AND ?")
        + f.sql + QStringLiteral(" ORDER BY L.MOVE_DATE, C.SNAME, H.COM_CODE, J.STYLE_NO, H.PO_NO, L.PAPER_NO, L.YARN_CODE, L.LOT_NO");
    // The period goes first because its two marks precede the appended filter.
    std::vector<db::Value> params{subconArg(ctx, 0), subconArg(ctx, 1)};
    params.insert(params.end(), f.params.begin(), f.params.end());
    for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
}

} // namespace

void registerSubconProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTI0223", openShipments);
    // Argument 3 is the order number here and CG_CODE comes fifth, while the other procedure takes
    // CG_CODE as argument 3; the two argument lists cannot be swapped.
    registry.addProcedure("KNTQ0218_form", shipmentQuery);
}

} // namespace yarn
