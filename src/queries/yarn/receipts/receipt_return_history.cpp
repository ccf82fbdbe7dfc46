/*
 * Turns eighteen positional texts into one SELECT and runs it as the procedure KNTQ0203. Receipts
 * and returns are each described to fnPairedHistory as a document table D with its line table L,
 * under the same filter and contact join; the paired rows come back as P, and the outer SELECT
 * adds the names, the layout's column order and the sort. The builder needs no connection: the
 * procedure only collects the arguments and hands on the result sets.
 */
#include "queries/yarn/receipts/receipt_return_history.h"

#include "db/connection.h"
#include "db/registry.h"
#include "orders/work_kind.h"
#include "queries/yarn/paired_history.h"

namespace queries {
namespace {

// Must reach the highest input number read below (18, the work kind); a text beyond it would never
// be fetched from the call.
constexpr int kReceiptHistoryInputs = 18;

// The lot from its beginning, the style's contact and the work kind ("1" main work, "2" samples,
// else all; by the style, orders/work_kind.h).
data::SqlFilter sideFilter(const QStringList& inputs)
{
    data::SqlFilter f;
    f.prefix(QStringLiteral("L.LOT_NO"), fnHistoryInput(inputs, 9));
    // JX exists only through contactJoin, which tests the same input 16. The two must change
    // together, or the filter names a table the statement has not joined.
    f.equal(QStringLiteral("JX.CUST_EMP"), fnHistoryInput(inputs, 16));
    // Both document tables carry COM_CODE and PO_NO under the alias D, so one text serves receipts
    // and returns alike.
    const QString work = orders::fnWorkKindOfRowSql(fnHistoryInput(inputs, 18), QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"));
    f.add(!work.isEmpty(), work);
    return f;
}

// The style's contact, joined only where it is asked.
QString contactJoin(const QStringList& inputs)
{
    return fnHistoryInput(inputs, 16).empty() ? QString()
                                               : QStringLiteral(" LEFT JOIN MK_JSTYLE JX ON JX.PO_NO = D.PO_NO AND JX.COM_CODE = D.COM_CODE");
}

void receiptHistoryProcedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    // Arguments are fetched from 0 while fnHistoryInput counts from 1: argument 16 is input 17,
    // the layout.
    for (std::size_t i = 0; i < kReceiptHistoryInputs; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const ReceiptReturnQuery q = fnReceiptReturnQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

ReceiptReturnQuery fnReceiptReturnQuery(const QStringList& inputs)
{
    // fnPairedHistory fills q.params for its own placeholders. The text wrapped around it holds no
    // "?", so nothing may be added to the list afterwards.
    ReceiptReturnQuery q;
    // Receipt lines are summed per source and day, return lines per party returned to and day.
    const QString paired = fnPairedHistory(
        {{QStringLiteral("D.COM_CODE"), QStringLiteral("COM_CODE")}, {QStringLiteral("COALESCE(D.PO_NO, '')"), QStringLiteral("PO_NO")},
         {QStringLiteral("L.YARN_CODE"), QStringLiteral("YARN_CODE")}, {QStringLiteral("L.LOT_NO"), QStringLiteral("LOT_NO")}},
        {QStringLiteral("MK_YARN_IPHA_MAIN"), QStringLiteral("MK_YARN_IPHA"), QStringLiteral("L.IPHA_NO = D.IPHA_NO AND L.IPHA_DATE = D.IPHA_DATE"),
         QStringLiteral("D.IPHA_DATE"), QStringLiteral("IPGO"), {{QStringLiteral("COALESCE(L.IPGO_COM, '')"), QStringLiteral("COM")}},
         QStringLiteral("L.BOX_SUM"), QStringLiteral("L.YARN_KG"), sideFilter(inputs), contactJoin(inputs)},
        {QStringLiteral("MK_BANSONG"), QStringLiteral("MK_BANSONG_SUB"), QStringLiteral("L.PAPER_NO = D.PAPER_NO AND L.BANSONG_DATE = D.BANSONG_DATE"),
         QStringLiteral("D.BANSONG_DATE"), QStringLiteral("BANSONG"), {{QStringLiteral("COALESCE(D.BANSONG_COM, '')"), QStringLiteral("COM")}},
         QStringLiteral("L.BOX_CNT"), QStringLiteral("L.YARN_KG"), sideFilter(inputs), contactJoin(inputs)},
        inputs, q.params);
    const bool byStyle = fnHistoryInput(inputs, 17) == "1";
    const QString style = QStringLiteral("COALESCE(S.STYLE_NO, '')"), yarnName = QStringLiteral("COALESCE(Y.YARN_NAME, '')");
    const QString group = byStyle ? style : yarnName, other = byStyle ? yarnName : style;
    // The arg call works on this first literal only, before the paired text is appended, so a
    // percent sign in that text is left alone. With layout "1", V2 is the style number and V4 the
    // yarn name; otherwise they swap, and the ORDER BY swaps with them.
    q.sql = QStringLiteral("SELECT P.COM_CODE, C.SNAME AS COM_NAME, %1 AS V2, P.YARN_CODE, %2 AS V4, P.LOT_NO, P.IPGO_COM, "
                           "I.SNAME AS IPGO_NAME, P.IPGO_DATE, P.IPGO_BOX, P.IPGO_KG, P.BANSONG_COM, B.SNAME AS BANSONG_NAME, "
                           "P.BANSONG_DATE, P.BANSONG_BOX, P.BANSONG_KG, P.PO_NO"
                           " FROM (")
                .arg(group, other)
        + paired
        + QStringLiteral(") P"
                         " LEFT JOIN TSL15 C ON C.CODE = P.COM_CODE"
                         " LEFT JOIN MK_JSTYLE S ON S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE"
                         " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = P.YARN_CODE"
                         " LEFT JOIN TSL15 I ON I.CODE = P.IPGO_COM"
                         " LEFT JOIN TSL15 B ON B.CODE = P.BANSONG_COM"
                         " ORDER BY P.COM_CODE, ")
        + group + QStringLiteral(", ") + other + QStringLiteral(", P.PO_NO, P.YARN_CODE, P.LOT_NO, P.K");
    return q;
}

void registerReceiptReturnProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0203", receiptHistoryProcedure); }

std::vector<db::SchemaObject> fnReceiptReturnSchema()
{
    // RTRIM makes a contact of blanks count as none, so such a style has no row in the view.
    return {
        {"MK_CHARGE_MAN_VIEW", "CREATE VIEW MK_CHARGE_MAN_VIEW AS SELECT COM_CODE, PO_NO, CUST_EMP AS CHARGE_MAN FROM MK_JSTYLE "
                               "WHERE RTRIM(COALESCE(CUST_EMP, '')) <> ''"},
    };
}

} // namespace queries
