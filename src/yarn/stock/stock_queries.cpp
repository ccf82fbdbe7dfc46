#include "yarn/stock/stock_queries.h"

#include <QDate>
#include <QRegularExpression>

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/sql/identifiers.h"
#include "db/value.h"
#include "orders/style_chain.h"
#include "yarn/stock/stock_settings.h"

namespace yarn {
namespace {

// What a box (alias A) belongs to: its receipt G, which names the sample behind it, and the style
// chain of orders/style_chain.h over the box's customer, PO and that sample. The receipt is
// found by its number and date, so one box meets one receipt.
const QString kStyleChain = QStringLiteral(
    " LEFT JOIN MK_YARN_IPHA_MAIN G ON G.IPHA_NO = A.IPHA_NO AND G.IPHA_DATE = A.IPGO_DATE AND G.COM_CODE = A.COM_CODE "
    "AND G.PO_NO = A.PO_NO") + orders::fnStyleChainJoins({QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"), QStringLiteral("G.SMP_NO")});

void chainConditions(data::SqlFilter& f, const QString& team, const QString& buyer, const QString& division)
{
    f.equal(orders::kChainTeam, db::trimmedUtf8(team));
    f.equal(orders::kChainBuyer, db::trimmedUtf8(buyer));
    f.equal(orders::kChainDivision, db::trimmedUtf8(division));
}

data::SqlFilter boxConditions(const BlockConditions& c)
{
    data::SqlFilter f;
    f.equal(QStringLiteral("A.COM_CODE"), db::trimmedUtf8(c.customer));
    f.equal(QStringLiteral("A.PO_NO"), db::trimmedUtf8(c.poNo));
    chainConditions(f, c.team, c.buyer, c.division);
    return f;
}

// The style chain where a team, buyer or division is asked for; else none: every table of the
// chain is joined by its key, so it neither adds nor drops boxes, and reading it for every box
// of the stock only to count them cost ten times the count.
QString chainWhenAsked(const BlockConditions& c)
{
    const bool asked = !db::trimmedUtf8(c.team).empty() || !db::trimmedUtf8(c.buyer).empty() || !db::trimmedUtf8(c.division).empty();
    return asked ? kStyleChain : QString();
}

void stockProcedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < 18; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const StockQuery q = fnStockQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

QString fnYarnGradeOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t == QLatin1String("R/W")) return QStringLiteral("1");
    if (t == QStringLiteral("선염")) return QStringLiteral("2");
    if (t == QLatin1String("MELANGE")) return QStringLiteral("3");
    if (t == QLatin1String("SP")) return QStringLiteral("4");
    return {};
}

StockQuery fnStockQuery(const QStringList& inputs)
{
    auto in = [&](int n) { return inputs.value(n - 1).trimmed(); };
    const bool byDate = in(12) == QLatin1String("1");
    data::SqlFilter f;
    f.equal(QStringLiteral("A.CG_CODE"), db::trimmedUtf8(in(1)));
    f.equal(QStringLiteral("A.COM_CODE"), db::trimmedUtf8(in(2)));
    f.equal(QStringLiteral("T.TG_CODE"), db::trimmedUtf8(in(3)));
    f.equal(QStringLiteral("A.PO_NO"), db::trimmedUtf8(in(4)));
    f.prefix(QStringLiteral("A.LOT_NO"), db::trimmedUtf8(in(5)));
    f.equal(QStringLiteral("Y.YARN_GRADE"), db::trimmedUtf8(fnYarnGradeOf(in(6))));
    f.equal(QStringLiteral("Y.YARN_GROUP_NAME"), db::trimmedUtf8(in(7)));
    f.equal(QStringLiteral("Y.THICK"), db::trimmedUtf8(in(8)));
    f.prefix(QStringLiteral("Y.COLOR"), db::trimmedUtf8(in(9)));
    chainConditions(f, in(14), in(15), in(16));
    f.equal(QStringLiteral("H.STYLE_NO"), db::trimmedUtf8(in(17)));
    f.equal(QStringLiteral("Y.ETC"), db::trimmedUtf8(in(18)));
    const QString from = in(10).isEmpty() ? fnReceiptDateFloor() : in(10);
    const QString to = in(11).isEmpty() ? fnReceiptDateCeiling() : in(11);
    // The boxes are grouped first and the names joined to the groups after: every name is joined by
    // its table's key, so it neither splits nor merges a group, and joining each of the stock's boxes
    // to its receipt, style chain and names before grouping cost more than the grouping (the whole
    // stock of a year, 19,249 boxes in 3,603 rows, on SQLite 96 -> 41 ms). Only the tables a
    // condition asks of are joined to the boxes.
    const bool worksheetAsked = !in(3).isEmpty();
    const bool yarnAsked = !fnYarnGradeOf(in(6)).isEmpty() || !in(7).isEmpty() || !in(8).isEmpty() || !in(9).isEmpty() || !in(18).isEmpty();
    const bool chainAsked = !in(14).isEmpty() || !in(15).isEmpty() || !in(16).isEmpty() || !in(17).isEmpty();
    const QString keys = QStringLiteral("A.COM_CODE, A.PO_NO, A.YARN_CODE, A.LOT_NO, A.IPGO_COM, A.BRAND, A.CG_CODE, A.BL_CODE, A.JANSA_YN");
    const QString boxes = QStringLiteral("SELECT ") + keys
        + (byDate ? QStringLiteral(", A.IPGO_DATE") : QStringLiteral(", MAX(A.IPGO_DATE) AS IPGO_DATE"))
        + QStringLiteral(", COUNT(*) AS BOX_CNT, SUM(A.YARN_KG) AS YARN_KG FROM MK_BLOCKSTATUS A")
        + (worksheetAsked ? QStringLiteral(" LEFT JOIN MK_WORKSHEET T ON T.COM_CODE = A.COM_CODE AND T.PO_NO = A.PO_NO AND T.WS_SERL = A.WS_SERL")
                          : QString())
        + (yarnAsked ? QStringLiteral(" LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = A.YARN_CODE") : QString())
        + (chainAsked ? kStyleChain : QString()) + QStringLiteral(" WHERE A.IPGO_DATE BETWEEN ? AND ?") + f.sql
        + QStringLiteral(" GROUP BY ") + keys + (byDate ? QStringLiteral(", A.IPGO_DATE") : QString());
    StockQuery q;
    q.sql = QStringLiteral(
                "SELECT C.SNAME AS COM_NAME, Z.STYLE_NO, Y.YARN_NAME, A.LOT_NO, D.SNAME AS IPGO_NAME, A.BRAND, K.BL_NAME, "
                "A.BOX_CNT, ROUND(A.YARN_KG / A.BOX_CNT, 2) AS BOX_KG, A.YARN_KG, "
                "CASE WHEN A.JANSA_YN = 'Y' THEN N'잔사' ELSE N'정규' END AS GUBUN, A.IPGO_DATE FROM (")
        + boxes
        + QStringLiteral(") A LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE LEFT JOIN TSL15 D ON D.CODE = A.IPGO_COM"
                         " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = A.YARN_CODE"
                         " LEFT JOIN MK_BLOCK K ON K.CG_CODE = A.CG_CODE AND K.BL_CODE = A.BL_CODE"
                         " LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = A.PO_NO AND Z.COM_CODE = A.COM_CODE")
        + QStringLiteral(" ORDER BY COALESCE(C.SNAME, ''), A.COM_CODE, A.LOT_NO, COALESCE(Z.STYLE_NO, ''), A.PO_NO, Y.YARN_NAME, A.YARN_CODE, A.IPGO_COM, "
                         "A.BRAND, A.CG_CODE, A.BL_CODE, A.JANSA_YN")
        + (byDate ? QStringLiteral(", A.IPGO_DATE") : QString());
    q.params = {db::trimmedUtf8(from), db::trimmedUtf8(to)};
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

void registerStockQueryProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0213", stockProcedure); }

StockQuery fnBlockListQuery(const BlockConditions& c)
{
    const data::SqlFilter f = boxConditions(c);
    data::SqlFilter w;
    w.equal(QStringLiteral("A.CG_CODE"), db::trimmedUtf8(c.warehouse));
    StockQuery q;
    // The boxes are counted per block first and the blocks joined to the counts, rather than
    // every box joined to its block and the blocks grouped. "BOX수" counts the weighed boxes, as
    // the kind line under the boxes does.
    q.sql = QStringLiteral("SELECT A.CG_CODE, A.BL_CODE, RTRIM(A.BL_NAME) AS CGBL_NAME, COALESCE(B.BOX_CNT, 0) AS BOX_CNT, "
                           "COALESCE(B.YARN_KG, 0) AS YARN_KG FROM MK_BLOCK A LEFT JOIN (SELECT A.CG_CODE, A.BL_CODE, "
                           "COUNT(A.YARN_KG) AS BOX_CNT, SUM(A.YARN_KG) AS YARN_KG FROM MK_BLOCKSTATUS A")
        + chainWhenAsked(c) + QStringLiteral(" WHERE 1 = 1") + f.sql
        + QStringLiteral(" GROUP BY A.CG_CODE, A.BL_CODE) B ON B.CG_CODE = A.CG_CODE AND B.BL_CODE = A.BL_CODE WHERE 1 = 1") + w.sql
        + QStringLiteral(" ORDER BY A.CG_CODE, A.BL_CODE");
    q.params = f.params;
    q.params.insert(q.params.end(), w.params.begin(), w.params.end());
    return q;
}

StockQuery fnBlockDetailQuery(const BlockConditions& c, const QString& cg, const QString& bl)
{
    const data::SqlFilter f = boxConditions(c);
    StockQuery q;
    // The style as shown, a sample's with its receipt's truck: the screen subtotals at every change
    // of it, so the boxes are taken in its order and one truck's boxes come together.
    const QString style = QStringLiteral("CASE WHEN Z.STYLE_NO = N'샘플' THEN Z.STYLE_NO + ' (' + COALESCE(G.TRUCK_NO, '') + ')' "
                                         "ELSE Z.STYLE_NO END");
    q.sql = QStringLiteral("SELECT B.SNAME, ") + style
        + QStringLiteral(" AS STYLE_NO, C.YARN_NAME, A.LOT_NO, D.SNAME AS IPGO_NAME, A.BRAND, A.YARN_KG, "
                           "A.HS_YN, CASE WHEN A.JANSA_YN = 'Y' THEN N'잔사' ELSE N'정규' END AS JANSA, A.LONG_YN, A.IPGO_DATE "
                           "FROM MK_BLOCKSTATUS A LEFT JOIN TSL15 B ON B.CODE = A.COM_CODE "
                           "LEFT JOIN MK_YARN_CODE C ON C.YARN_CODE = A.YARN_CODE LEFT JOIN TSL15 D ON D.CODE = A.IPGO_COM")
        + kStyleChain + QStringLiteral(" WHERE A.CG_CODE = ? AND A.BL_CODE = ?") + f.sql
        + QStringLiteral(" ORDER BY COALESCE(") + style + QStringLiteral(", ''), A.COM_CODE, A.PO_NO, A.LOT_NO, A.BARCODE");
    q.params = {db::trimmedUtf8(cg), db::trimmedUtf8(bl)};
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

StockQuery fnBlockKindQuery(const BlockConditions& c, const QString& cg, const QString& bl)
{
    const data::SqlFilter f = boxConditions(c);
    auto pair = [](const char* grades) {
        return QStringLiteral("COALESCE(SUM(CASE WHEN C.YARN_GRADE IN (%1) AND A.YARN_KG IS NOT NULL THEN 1 ELSE 0 END), 0), "
                              "COALESCE(SUM(CASE WHEN C.YARN_GRADE IN (%1) THEN A.YARN_KG ELSE 0 END), 0)")
            .arg(QLatin1String(grades));
    };
    StockQuery q;
    q.sql = QStringLiteral("SELECT ") + pair("'1', '4'") + QStringLiteral(", ") + pair("'3'") + QStringLiteral(", ") + pair("'2'")
        + QStringLiteral(" FROM MK_BLOCKSTATUS A LEFT JOIN MK_YARN_CODE C ON C.YARN_CODE = A.YARN_CODE") + chainWhenAsked(c)
        + QStringLiteral(" WHERE A.CG_CODE = ? AND A.BL_CODE = ?") + f.sql;
    q.params = {db::trimmedUtf8(cg), db::trimmedUtf8(bl)};
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

StockQuery fnSnapshotQuery(const QString& step, const QString& key, const QString& kind, const QString& brand, const QString& lot)
{
    const QString table = QLatin1String(kPartnerStockTable);
    StockQuery q;
    QString pick;
    if (step == QLatin1String("F")) pick = QStringLiteral("SELECT MIN(TRANS_TIME) FROM %1").arg(table);
    else if (step == QLatin1String("L")) pick = QStringLiteral("SELECT MAX(TRANS_TIME) FROM %1").arg(table);
    else if (step == QLatin1String("N")) pick = QStringLiteral("SELECT MIN(TRANS_TIME) FROM %1 WHERE TRANS_TIME > ?").arg(table);
    else if (step == QLatin1String("P")) pick = QStringLiteral("SELECT MAX(TRANS_TIME) FROM %1 WHERE TRANS_TIME < ?").arg(table);
    else pick = QStringLiteral("SELECT MAX(TRANS_TIME) FROM %1 WHERE SUBSTRING(TRANS_TIME, 1, LEN(?)) = ?").arg(table);
    if (step == QLatin1String("N") || step == QLatin1String("P")) q.params.emplace_back(db::trimmedUtf8(key));
    else if (step != QLatin1String("F") && step != QLatin1String("L")) q.params.insert(q.params.end(), {db::trimmedUtf8(key), db::trimmedUtf8(key)});
    data::SqlFilter f;
    f.add(!kind.trimmed().isEmpty(), QStringLiteral("YARN_NAME = ?"), {db::trimmedUtf8(kind)});
    f.add(!brand.trimmed().isEmpty(), QStringLiteral("YARN_BRAND = ?"), {db::trimmedUtf8(brand)});
    f.add(!lot.trimmed().isEmpty(), QStringLiteral("YARN_LOT = ?"), {db::trimmedUtf8(lot)});
    q.sql = QStringLiteral("SELECT YARN_NAME, YARN_COLOR, INPUT_DATE, INPUT_NATION, YARN_BRAND, YARN_LOT, QTY_INPUT, QTY_BOOKING, "
                           "QTY_INVENTORY, TRANS_USER, TRANS_TIME, YARN_CODE, REMARKS FROM %1 WHERE TRANS_TIME = (%2)")
                .arg(table, pick)
        + f.sql + QStringLiteral(" ORDER BY YARN_NAME, YARN_COLOR, INPUT_DATE, INPUT_NATION, YARN_BRAND, YARN_LOT");
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

QString fnPartnerTableOn(const db::Connection& c)
{
    return c.isServer() ? QLatin1String(kPartnerStockTable) : QStringLiteral("YARN_INVENTORY");
}

void fnCreatePartnerTable(db::Connection& c)
{
    if (c.isServer()) c.execNative("CREATE SCHEMA " + db::sql::pgIdentifier(kPartnerDatabase));
    c.run(QStringLiteral("CREATE TABLE %1 (YARN_NAME NVARCHAR(100), YARN_COLOR NVARCHAR(30), INPUT_DATE VARCHAR(10), "
                         "INPUT_NATION NVARCHAR(30), YARN_BRAND NVARCHAR(30), YARN_LOT NVARCHAR(30), QTY_INPUT DECIMAL(12,2), "
                         "QTY_BOOKING DECIMAL(12,2), QTY_INVENTORY DECIMAL(12,2), TRANS_USER NVARCHAR(30), "
                         "TRANS_TIME VARCHAR(14) NOT NULL, YARN_CODE VARCHAR(10), REMARKS NVARCHAR(100))")
              .arg(fnPartnerTableOn(c))
              .toStdString());
}

bool fnIsTransferKey(const QString& key)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (!digits.match(key).hasMatch()) return false;
    if (key.size() >= 6) {
        const int month = key.mid(4, 2).toInt();
        if (month < 1 || month > 12) return false;
    }
    if (key.size() >= 8 && !QDate::fromString(key.left(8), QStringLiteral("yyyyMMdd")).isValid()) return false;
    return true;
}

} // namespace yarn
