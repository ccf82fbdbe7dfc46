#include "queries/yarn/receipts/receipt_list.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/value.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"

namespace queries {
namespace {

void receiptListProcedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < 15; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const ReceiptListQuery q = fnReceiptListQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

ReceiptListQuery fnReceiptListQuery(const QStringList& inputs)
{
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.equal(QStringLiteral("A.COM_CODE"), in(3));
    f.equal(QStringLiteral("A.PO_NO"), in(4));
    const QString kind = orders::fnWorkKindOfRowSql(in(5), QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"));
    f.add(!kind.isEmpty(), kind);
    f.equal(QStringLiteral("B.CG_CODE"), in(6));
    f.equal(QStringLiteral("YC.YARN_GROUP_NAME"), in(9));
    f.equal(QStringLiteral("YC.THICK"), in(10));
    f.prefix(QStringLiteral("B.LOT_NO"), in(11));
    f.prefix(QStringLiteral("B.BRAND"), in(12));
    f.equal(orders::kChainTeam, in(13));
    f.equal(orders::kChainBuyer, in(14));
    f.equal(orders::kChainDivision, in(15));
    const std::string sort = in(7);
    const bool split = in(8) == "1";
    // The chain and the yarn code only where they are asked for: each is joined by its key and
    // adds no rows, but reading them for every line of a year only to list the lines costs a join
    // a line.
    const bool chain = !in(13).empty() || !in(14).empty() || !in(15).empty();
    const bool yarnCode = !in(9).empty() || !in(10).empty();

    const QString lineColumns = QStringLiteral(
        "A.IPHA_DATE, A.IPHA_NO, A.COM_CODE, A.PO_NO, B.YARN_CODE, B.WS_SERL, B.LOT_NO, B.CG_CODE, B.BL_CODE, B.BRAND, B.IPGO_COM, "
        "B.PASS_COM");
    // Split, the groups are a line's key (which its boxes in the in-log repeat) and a weight; the line's other columns ride along (one
    // value a line), so that the server sorts the boxes by eight keys and not thirteen.
    const QString lineKey = QStringLiteral("B.IPHA_DATE, B.IPHA_NO, B.YARN_CODE, B.WS_SERL, B.LOT_NO, B.CG_CODE, B.BL_CODE");
    QString lines = QStringLiteral("SELECT ")
        + (split ? QStringLiteral("B.IPHA_DATE, B.IPHA_NO, MAX(A.COM_CODE) AS COM_CODE, MAX(A.PO_NO) AS PO_NO, B.YARN_CODE, B.WS_SERL, "
                                  "B.LOT_NO, B.CG_CODE, B.BL_CODE, MAX(B.BRAND) AS BRAND, MAX(B.IPGO_COM) AS IPGO_COM, "
                                  "MAX(B.PASS_COM) AS PASS_COM")
                 : lineColumns);
    // Split, a line's boxes come from the in-log by their weight, each line reading its
    // receipt's boxes by the log's receipt index: a plan the server keeps for any period. (The
    // period's boxes grouped apart and then joined to the period's lines was planned, for values
    // not known, as a loop of the one over the other.) A line whose boxes are not there keeps one
    // row of its own count and kilograms rather than vanishing from the list.
    if (split)
        lines += QStringLiteral(", L.BOX_KG, CASE WHEN COUNT(L.BARCODE) = 0 THEN MAX(B.BOX_SUM) ELSE COUNT(L.BARCODE) END AS BOX_CNT, "
                                "CASE WHEN COUNT(L.BARCODE) = 0 THEN MAX(B.YARN_KG) ELSE SUM(L.BOX_KG) END AS YARN_KG");
    else
        lines += QStringLiteral(", NULL AS BOX_KG, B.BOX_SUM AS BOX_CNT, B.YARN_KG");
    lines += QStringLiteral(" FROM MK_YARN_IPHA_MAIN A JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE");
    if (split)
        lines += QStringLiteral(
            " LEFT JOIN MK_IPGO_LOG L ON L.IPHA_NO = B.IPHA_NO AND L.GUBUN = '1' AND L.LOG_CNT = 1 AND L.IPGO_DATE = B.IPHA_DATE"
            " AND L.YARN_CODE = B.YARN_CODE AND L.WS_SERL = B.WS_SERL AND L.LOT_NO = B.LOT_NO AND L.CG_CODE = B.CG_CODE"
            " AND L.BL_CODE = B.BL_CODE");
    if (yarnCode) lines += QStringLiteral(" LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = B.YARN_CODE");
    if (chain)
        lines += orders::fnStyleChainJoins({QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"), QStringLiteral("A.SMP_NO")});
    lines += QStringLiteral(" WHERE A.IPHA_DATE BETWEEN ? AND ?") + f.sql;
    if (split) lines += QStringLiteral(" GROUP BY ") + lineKey + QStringLiteral(", L.BOX_KG");

    const QString warehouse = QStringLiteral("COALESCE(CG.CG_NAME, '')"), customer = QStringLiteral("COALESCE(C.SNAME, '')");
    const bool byCustomer = sort == "2";
    const QString first = byCustomer ? customer : warehouse, second = byCustomer ? warehouse : customer;
    const QString style = QStringLiteral("COALESCE(S.STYLE_NO, '')");
    QString order = QStringLiteral("G.IPHA_DATE, ") + first + QStringLiteral(", ") + second + QStringLiteral(", ");
    if (sort != "1" && sort != "2") order += QStringLiteral("COALESCE(Y.YARN_GROUP_NAME, ''), ");
    order += style
        + QStringLiteral(", Y.YARN_NAME, G.LOT_NO, G.IPHA_NO, G.YARN_CODE, G.WS_SERL, G.CG_CODE, G.BL_CODE") + (split ? QStringLiteral(", G.BOX_KG") : QString());

    ReceiptListQuery q;
    q.sql = QStringLiteral("SELECT G.IPHA_DATE, ") + first + QStringLiteral(" AS KEY1, ") + second + QStringLiteral(" AS KEY2, ") + style
        + QStringLiteral(" AS STYLE_NO, Y.YARN_NAME, G.LOT_NO, D.SNAME AS IPGO_NAME, P.SNAME AS PASS_NAME, G.BRAND, G.BOX_CNT, G.BOX_KG, "
                         "G.YARN_KG FROM (")
        + lines
        + QStringLiteral(") G LEFT JOIN MK_CHANGGO CG ON CG.CG_CODE = G.CG_CODE LEFT JOIN TSL15 C ON C.CODE = G.COM_CODE"
                         " LEFT JOIN TSL15 D ON D.CODE = G.IPGO_COM LEFT JOIN TSL15 P ON P.CODE = G.PASS_COM"
                         " LEFT JOIN MK_JSTYLE S ON S.PO_NO = G.PO_NO AND S.COM_CODE = G.COM_CODE"
                         " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = G.YARN_CODE ORDER BY ")
        + order;
    // An open date is no bound: the period takes every day on that side.
    const std::string from = in(1), to = in(2);
    q.params = {from, to.empty() ? std::string("9999/12/31") : to};
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

void registerReceiptListProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0201_2", receiptListProcedure); }

} // namespace queries
