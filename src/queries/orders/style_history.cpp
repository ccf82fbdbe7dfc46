#include "queries/orders/style_history.h"

#include <map>

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "db/value.h"
#include "fabric/shipped_kg.h"
#include "orders/style_chain.h"

namespace queries {
namespace {

// An empty or unreadable figure counts 0.
double typedNumber(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

QString kg(double d) { return QString::number(d + 0.0, 'f', 2).replace(QStringLiteral("-0.00"), QStringLiteral("0.00")); }
// A measure of the worksheet as it reads on either server ("62.5", not "62.50").
QString plain(const QString& text) { return text.trimmed().isEmpty() ? QString() : QString::number(typedNumber(text)); }
QString rolls(double d) { return QString::number(qRound64(d)); }

StyleHistoryKeys keysOf(const db::ProcedureContext& ctx, bool withSerial)
{
    const auto a = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
    StyleHistoryKeys k{a(0), a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), QString(), QString()};
    if (ctx.args().size() > 9) k.poNo = a(9);
    if (withSerial) k.wsSerl = a(10);
    return k;
}

// The selection as a derived table, with its values appended to `params`.
QString selection(const StyleHistoryKeys& keys, std::vector<db::Value>& params)
{
    const StyleHistoryQuery q = fnStyleHistorySelection(keys);
    params.insert(params.end(), q.params.begin(), q.params.end());
    return QStringLiteral("(") + q.sql + QStringLiteral(")");
}

// A statement that reads the selection more than once reads it as the common table SEL, made
// once: each reading of it as a derived table called the status function again for every
// allocation line of the period.
const QString kSelected = QStringLiteral("SEL");
QString withSelection(const StyleHistoryKeys& keys, std::vector<db::Value>& params)
{
    return QStringLiteral("WITH ") + kSelected + QStringLiteral(" AS ") + selection(keys, params) + QStringLiteral(" ");
}

// The yarns (COM_CODE, PO_NO, WS_SERL, YARN_CODE) that the selection's combinations need: the
// receipts counted are those of these yarns only, as the yarn detail lists them.
QString worksheets(const StyleHistoryKeys& keys, std::vector<db::Value>& params)
{
    return QStringLiteral("(SELECT DISTINCT S0.COM_CODE, S0.PO_NO, S0.WS_SERL, PS0.YARN_CODE FROM ") + selection(keys, params)
        + QStringLiteral(" S0 INNER JOIN MK_WS_PATTERN_SUB PS0 ON PS0.PO_NO = S0.PO_NO AND PS0.COM_CODE = S0.COM_CODE"
                         " AND PS0.WS_SERL = S0.WS_SERL AND PS0.NAME_NO = S0.NAME_NO)");
}

std::vector<QStringList> rowsOf(db::ProcedureContext& ctx, const QString& sql, const std::vector<db::Value>& params)
{
    std::vector<db::ResultSet> sets = ctx.connection().run(sql.toStdString(), params);
    std::vector<QStringList> rows;
    if (sets.empty()) return rows;
    const db::ResultSet& rs = sets.front();
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        QStringList f;
        for (int c = 0; c < rs.columnCount(); ++c) f << rs.text(r, c);
        rows.push_back(f);
    }
    return rows;
}

void addRows(db::ProcedureContext& ctx, int fields, const std::vector<QStringList>& rows)
{
    std::vector<std::string> names;
    for (int i = 0; i < fields; ++i) names.push_back("F" + std::to_string(i));
    db::ResultSet out(names);
    std::vector<db::Value> row(static_cast<std::size_t>(fields));
    for (const QStringList& f : rows) {
        for (int c = 0; c < fields; ++c) row[std::size_t(c)] = f.value(c).toStdString();
        out.appendRow(row);
    }
    ctx.addResult(std::move(out));
}

// The yarn required of an allocation row Q joined to its combination's yarns PS and their loss Y.
const QString kRequired = QStringLiteral("Q.KG * ISNULL(PS.YARN_CODE_RATE, 0) / 100 * (1 + ISNULL(Y.LOSS_RATIO, 0) / 100)");
const QString kYarnJoins = QStringLiteral(
    " INNER JOIN MK_WS_PATTERN_SUB PS ON PS.PO_NO = Q.PO_NO AND PS.COM_CODE = Q.COM_CODE AND PS.WS_SERL = Q.WS_SERL AND PS.NAME_NO = Q.NAME_NO"
    " LEFT JOIN MK_YARN Y ON Y.PO_NO = Q.PO_NO AND Y.COM_CODE = Q.COM_CODE AND Y.WS_SERL = Q.WS_SERL AND Y.YARN_CODE = PS.YARN_CODE");
// The receipt lines of a worksheet's yarn K: the receipt A of the customer and PO, its line B of the worksheet and yarn.
const QString kReceiptJoins = QStringLiteral(
    " INNER JOIN MK_YARN_IPHA_MAIN A ON A.COM_CODE = K.COM_CODE AND A.PO_NO = K.PO_NO"
    " INNER JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE AND B.WS_SERL = K.WS_SERL"
    " AND B.YARN_CODE = K.YARN_CODE");

// "(<the selection's allocations and their shipments to the to date>) O" per worksheet, or with
// `perCombination` per worksheet and combination: COM_CODE, PO_NO, WS_SERL [, NAME_NO], KG, ROLLS
// and OUT_KG. The allocations and the shipments are each summed to that level by themselves
// before they meet, so that neither multiplies the other and the two meet as few rows.
QString allocationsWithShipments(const StyleHistoryKeys& keys, const QString& source, std::vector<db::Value>& p, bool perCombination)
{
    const fabric::ShippedToDate shipped = fabric::fnShippedToDate(QStringLiteral("Q"), QStringLiteral("L"));
    const QString level = perCombination ? QStringLiteral("COM_CODE, PO_NO, WS_SERL, NAME_NO") : QStringLiteral("COM_CODE, PO_NO, WS_SERL");
    const QString qLevel = perCombination ? QStringLiteral("Q.COM_CODE, Q.PO_NO, Q.WS_SERL, Q.NAME_NO") : QStringLiteral("Q.COM_CODE, Q.PO_NO, Q.WS_SERL");
    QString sql = QStringLiteral("(SELECT ") + qLevel + QStringLiteral(", Q.KG, SH.ROLLS, SH.KG AS OUT_KG FROM (SELECT ") + level
        + QStringLiteral(", SUM(KG) AS KG FROM ") + source + QStringLiteral(" S0 GROUP BY ") + level
        + QStringLiteral(") Q LEFT JOIN (SELECT ") + qLevel + QStringLiteral(", SUM(") + shipped.rolls + QStringLiteral(") AS ROLLS, SUM(")
        + shipped.kg + QStringLiteral(") AS KG FROM ") + source;
    sql += QStringLiteral(" Q") + shipped.join;
    p.emplace_back(db::trimmedUtf8(keys.to.isEmpty() ? QStringLiteral("9999/12/31") : keys.to));
    sql += QStringLiteral(" GROUP BY ") + qLevel
        + QStringLiteral(") SH ON SH.COM_CODE = Q.COM_CODE AND SH.PO_NO = Q.PO_NO AND SH.WS_SERL = Q.WS_SERL");
    if (perCombination) sql += QStringLiteral(" AND SH.NAME_NO = Q.NAME_NO");
    return sql + QStringLiteral(") O");
}

// Per worksheet and yarn of the selection (COM_CODE, PO_NO, WS_SERL, YARN_CODE): the yarn's share
// of the allocations (QTY), its loss rate (LOSS), the yarn required (REQ) and the receipt lines
// dated within the period (IN_KG). The order list sums it per worksheet, the yarn detail per yarn,
// so that the detail adds up to the list: REQ to the hundredth, as the detail shows it, since the
// unrounded figures of a worksheet's yarns summed to a hundredth more or less than their lines.
QString yarnFigures(const StyleHistoryKeys& keys, const QString& source, std::vector<db::Value>& p)
{
    // The receipt lines meet the worksheet's yarns row by row (by the PO's receipts), not as a
    // table summed over the selection beside them: a server that takes the yarns for few rows
    // would sum that table again for each of them.
    QString sql = QStringLiteral("(SELECT SO.COM_CODE, SO.PO_NO, SO.WS_SERL, SO.YARN_CODE, SO.QTY, SO.LOSS, SO.REQ,"
                                 " SUM(ISNULL(B.YARN_KG, 0)) AS IN_KG"
                                 " FROM (SELECT Q.COM_CODE, Q.PO_NO, Q.WS_SERL, PS.YARN_CODE, SUM(Q.KG * ISNULL(PS.YARN_CODE_RATE, 0) / 100) AS QTY,"
                                 " MAX(ISNULL(Y.LOSS_RATIO, 0)) AS LOSS, ROUND(SUM(")
        + kRequired + QStringLiteral("), 2) AS REQ FROM ") + source;
    sql += QStringLiteral(" Q") + kYarnJoins
        + QStringLiteral(" GROUP BY Q.COM_CODE, Q.PO_NO, Q.WS_SERL, PS.YARN_CODE) SO"
                         " LEFT JOIN MK_YARN_IPHA_MAIN A ON A.COM_CODE = SO.COM_CODE AND A.PO_NO = SO.PO_NO AND A.IPHA_DATE BETWEEN ? AND ?"
                         " LEFT JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE AND B.WS_SERL = SO.WS_SERL"
                         " AND B.YARN_CODE = SO.YARN_CODE"
                         " GROUP BY SO.COM_CODE, SO.PO_NO, SO.WS_SERL, SO.YARN_CODE, SO.QTY, SO.LOSS, SO.REQ)");
    p.emplace_back(db::trimmedUtf8(keys.from));
    p.emplace_back(db::trimmedUtf8(keys.to.isEmpty() ? QStringLiteral("9999/12/31") : keys.to));
    return sql;
}

void orderList(db::ProcedureContext& ctx)
{
    const StyleHistoryKeys keys = keysOf(ctx, false);
    std::vector<db::Value> p;
    QString sql = withSelection(keys, p) + QStringLiteral(
        "SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, ISNULL(W.WS_PART, '') AS WS_PART, ISNULL(C.SNAME, '') AS SNAME,"
        " ISNULL(Z.CUST_EMP, '') AS CUST_EMP, ISNULL(BY1.BUY_NAME, '') AS BUY_NAME, ISNULL(Z.STYLE_NO, '') AS STYLE_NO,"
        " ISNULL(BG.CLASS_NAME, '') AS BODY_NAME, ISNULL(TG.TG_NAME, '') AS TG_NAME, ISNULL(W.WS_NAME, '') AS WS_NAME,"
        " W.CHIM_CNT, W.WIDTH, W.YD_WEIGHT, O.KG, YF.REQ, YF.IN_KG, O.ROLLS, O.OUT_KG, ISNULL(Z.BUY_CODE, '') AS BUY_CODE"
        " FROM ");
    sql += allocationsWithShipments(keys, kSelected, p, false);
    sql += QStringLiteral(" LEFT JOIN (SELECT YF0.COM_CODE, YF0.PO_NO, YF0.WS_SERL, SUM(YF0.REQ) AS REQ, SUM(YF0.IN_KG) AS IN_KG FROM ");
    sql += yarnFigures(keys, kSelected, p);
    sql += QStringLiteral(
        " YF0 GROUP BY YF0.COM_CODE, YF0.PO_NO, YF0.WS_SERL) YF ON YF.COM_CODE = O.COM_CODE AND YF.PO_NO = O.PO_NO AND YF.WS_SERL = O.WS_SERL"
        " LEFT JOIN MK_WORKSHEET W ON W.PO_NO = O.PO_NO AND W.COM_CODE = O.COM_CODE AND W.WS_SERL = O.WS_SERL"
        " LEFT JOIN MK_JSTYLE Z ON Z.COM_CODE = O.COM_CODE AND Z.PO_NO = O.PO_NO"
        " LEFT JOIN MK_BUYER BY1 ON BY1.BUY_CODE = Z.BUY_CODE"
        " LEFT JOIN TSL15 C ON C.CODE = O.COM_CODE"
        " LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = W.TG_CODE"
        " LEFT JOIN TCF011 BG ON BG.UPMUGU_CODE = '30' AND BG.BULRU_CODE = '20' AND BG.CLASS_CODE = W.BODY_GUBUN"
        " ORDER BY ISNULL(C.SNAME, ''), O.COM_CODE, ISNULL(Z.CUST_EMP, ''), ISNULL(BY1.BUY_NAME, ''), ISNULL(Z.BUY_CODE, ''),"
        " ISNULL(Z.STYLE_NO, ''), O.PO_NO, O.WS_SERL");
    std::vector<QStringList> rows = rowsOf(ctx, sql, p);
    for (QStringList& r : rows) {
        const double order = typedNumber(r[14]), required = typedNumber(r[15]), received = typedNumber(r[16]), shippedKg = typedNumber(r[18]);
        r = QStringList{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], plain(r[11]), plain(r[12]), plain(r[13]),
                        kg(order), kg(required), kg(received), kg(typedNumber(kg(required)) - typedNumber(kg(received))),
                        rolls(typedNumber(r[17])), kg(shippedKg), kg(typedNumber(kg(order)) - typedNumber(kg(shippedKg))), r[19]};
    }
    addRows(ctx, 22, rows);
}

// Per yarn of each style: the worksheets' figures (where its receipts are read) summed per yarn.
void yarnList(db::ProcedureContext& ctx)
{
    const StyleHistoryKeys keys = keysOf(ctx, false);
    std::vector<db::Value> p;
    QString sql = QStringLiteral("SELECT YF.COM_CODE, YF.PO_NO, YF.YARN_CODE, ISNULL(W.YARN_GUBUN, '') AS YARN_GUBUN,"
                                 " ISNULL(YC.YARN_NAME, '') AS YARN_NAME, YF.QTY, YF.LOSS, YF.REQ, YF.IN_KG FROM ");
    sql += yarnFigures(keys, selection(keys, p), p);
    sql += QStringLiteral(" YF LEFT JOIN MK_WORKSHEET W ON W.PO_NO = YF.PO_NO AND W.COM_CODE = YF.COM_CODE AND W.WS_SERL = YF.WS_SERL"
                          " LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = YF.YARN_CODE"
                          " ORDER BY YF.COM_CODE, YF.PO_NO, YF.YARN_CODE, YF.WS_SERL");
    // One row per customer, PO and yarn, in the order read; figures summed as shown per worksheet.
    std::vector<QStringList> out;
    std::map<QString, std::size_t> at;
    for (const QStringList& r : rowsOf(ctx, sql, p)) {
        const QString key = r[0] + QChar(1) + r[1] + QChar(1) + r[2];
        auto it = at.find(key);
        if (it == at.end()) {
            at.emplace(key, out.size());
            out.push_back({r[0], r[1], r[2], r[3], r[4], kg(0), kg(typedNumber(r[6])), kg(0), kg(0), kg(0)});
            it = at.find(key);
        }
        QStringList& o = out[it->second];
        o[5] = kg(typedNumber(o[5]) + typedNumber(kg(typedNumber(r[5]))));
        o[7] = kg(typedNumber(o[7]) + typedNumber(kg(typedNumber(r[7]))));
        o[8] = kg(typedNumber(o[8]) + typedNumber(kg(typedNumber(r[8]))));
    }
    for (QStringList& o : out) o[9] = kg(typedNumber(o[7]) - typedNumber(o[8]));
    addRows(ctx, 10, out);
}

void receiptList(db::ProcedureContext& ctx)
{
    const StyleHistoryKeys keys = keysOf(ctx, false);
    std::vector<db::Value> p;
    QString sql = QStringLiteral("SELECT ISNULL(YC.YARN_NAME, '') AS YARN_NAME, A.IPHA_DATE, B.LOT_NO, ISNULL(B.BRAND, '') AS BRAND,"
                                 " ISNULL(B.YARN_KG, 0) AS YARN_KG FROM ");
    sql += worksheets(keys, p);
    sql += QStringLiteral(" K") + kReceiptJoins
        + QStringLiteral(" LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = B.YARN_CODE WHERE B.YARN_CODE = ? AND A.IPHA_DATE BETWEEN ? AND ?"
                         " ORDER BY A.IPHA_DATE, B.LOT_NO, A.IPHA_NO, B.WS_SERL, B.CG_CODE, B.BL_CODE");
    p.emplace_back(db::trimmedUtf8(QString::fromStdString(ctx.arg(10))));
    p.emplace_back(db::trimmedUtf8(QString::fromStdString(ctx.arg(11))));
    const QString last = QString::fromStdString(ctx.arg(12)).trimmed();
    p.emplace_back(db::trimmedUtf8(last.isEmpty() ? QStringLiteral("9999/12/31") : last));
    std::vector<QStringList> rows = rowsOf(ctx, sql, p);
    for (QStringList& r : rows) r[4] = kg(typedNumber(r[4]));
    addRows(ctx, 5, rows);
}

void fabricList(db::ProcedureContext& ctx)
{
    const StyleHistoryKeys keys = keysOf(ctx, true);
    std::vector<db::Value> p;
    QString sql = withSelection(keys, p) + QStringLiteral(
        "SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(W.WS_NAME, '') AS WS_NAME, ISNULL(P.GUBUN_NAME, '') AS GUBUN_NAME,"
        " O.KG, O.ROLLS, O.OUT_KG FROM ");
    sql += allocationsWithShipments(keys, kSelected, p, true);
    sql += QStringLiteral(
        " LEFT JOIN MK_WORKSHEET W ON W.PO_NO = O.PO_NO AND W.COM_CODE = O.COM_CODE AND W.WS_SERL = O.WS_SERL"
        " LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = O.PO_NO AND P.COM_CODE = O.COM_CODE AND P.WS_SERL = O.WS_SERL AND P.NAME_NO = O.NAME_NO"
        " ORDER BY O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO");
    std::vector<QStringList> rows = rowsOf(ctx, sql, p);
    for (QStringList& r : rows) {
        const QString order = kg(typedNumber(r[6])), out = kg(typedNumber(r[8]));
        r = QStringList{r[0], r[1], r[2], r[3], r[4], r[5], order, rolls(typedNumber(r[7])), out, kg(typedNumber(order) - typedNumber(out))};
    }
    addRows(ctx, 10, rows);
}

void lotList(db::ProcedureContext& ctx)
{
    const StyleHistoryKeys keys = keysOf(ctx, false);
    std::vector<db::Value> p;
    const fabric::ShippedToDate shipped = fabric::fnShippedToDate(QStringLiteral("Q"), QStringLiteral("L"));
    QString sql = QStringLiteral("SELECT ISNULL(P.GUBUN_NAME, '') AS GUBUN_NAME, L.CHULHA_DATE, ISNULL(L.LOT_NO, '') AS LOT_NO, L.BOOK_NO,"
                                 " L.PAPER_NO, ")
        + shipped.rolls + QStringLiteral(" AS ROLLS, ") + shipped.kg
        + QStringLiteral(" AS KG, ISNULL(C.SNAME, '') AS SNAME FROM (SELECT DISTINCT S0.COM_CODE, S0.PO_NO, S0.WS_SERL, S0.NAME_NO, S0.STEP FROM ");
    sql += selection(keys, p);
    sql += QStringLiteral(
        " S0) Q INNER JOIN MK_WORKSHEET W ON W.PO_NO = Q.PO_NO AND W.COM_CODE = Q.COM_CODE AND W.WS_SERL = Q.WS_SERL"
        " INNER JOIN MK_WS_PATTERN P ON P.PO_NO = Q.PO_NO AND P.COM_CODE = Q.COM_CODE AND P.WS_SERL = Q.WS_SERL AND P.NAME_NO = Q.NAME_NO"
        " INNER JOIN MK_CHULHA_LOT L ON L.COM_CODE = Q.COM_CODE AND L.PO_NO = Q.PO_NO AND L.WS_SERL = Q.WS_SERL"
        " AND L.NAME_NO = Q.NAME_NO AND L.STEP = Q.STEP"
        " LEFT JOIN TSL15 C ON C.CODE = L.CHULHA_COM"
        " WHERE W.WS_NAME = ? AND P.GUBUN_NAME = ? AND L.CHULHA_DATE BETWEEN ? AND ?"
        " ORDER BY L.CHULHA_DATE, L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.LINE_NUM");
    p.emplace_back(db::trimmedUtf8(QString::fromStdString(ctx.arg(10))));
    p.emplace_back(db::trimmedUtf8(QString::fromStdString(ctx.arg(11))));
    p.emplace_back(db::trimmedUtf8(QString::fromStdString(ctx.arg(12))));
    const QString last = QString::fromStdString(ctx.arg(13)).trimmed();
    p.emplace_back(db::trimmedUtf8(last.isEmpty() ? QStringLiteral("9999/12/31") : last));
    std::vector<QStringList> rows = rowsOf(ctx, sql, p);
    for (QStringList& r : rows)
        r = QStringList{r[0], r[1], r[2], r[3].trimmed() + QStringLiteral("-") + r[4].trimmed(), rolls(typedNumber(r[5])), kg(typedNumber(r[6])), r[7]};
    addRows(ctx, 7, rows);
}

} // namespace

StyleHistoryQuery fnStyleHistorySelection(const StyleHistoryKeys& keys)
{
    const std::string from = db::trimmedUtf8(keys.from), to = db::trimmedUtf8(keys.to);
    const std::string last = to.empty() ? std::string("9999/12/31") : to;
    data::SqlFilter f;
    f.equal(QStringLiteral("A.COM_CODE"), db::trimmedUtf8(keys.comCode));
    f.equal(QStringLiteral("A.PO_NO"), db::trimmedUtf8(keys.poNo));
    f.equal(QStringLiteral("A.WS_SERL"), db::trimmedUtf8(keys.wsSerl));
    f.equal(QStringLiteral("WK.TG_CODE"), db::trimmedUtf8(keys.tgCode));
    const std::string style = db::trimmedUtf8(keys.style);
    if (db::trimmedUtf8(keys.flag) == "1")
        f.add(!style.empty(),
              QStringLiteral("(A.PO_NO = ? OR A.PO_NO IN (SELECT MS.PO_NO FROM MK_MSTYLE_SUB MS WHERE MS.COM_CODE = A.COM_CODE AND MS.MPO_NO = ?))"),
              {style, style});
    else
        f.prefix(QStringLiteral("Z.STYLE_NO"), style);
    f.equal(orders::kChainTeam, db::trimmedUtf8(keys.team));
    f.equal(orders::kChainBuyer, db::trimmedUtf8(keys.buyCode));
    f.equal(QStringLiteral("Z.CUST_EMP"), db::trimmedUtf8(keys.contact));
    StyleHistoryQuery q;
    q.sql = QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, SUM(ISNULL(A.ALLOC_KG, 0)) AS KG"
                           " FROM MK_WS_STYLE_SUB A INNER JOIN MK_WS_STYLE R0 ON R0.PO_NO = A.PO_NO AND R0.COM_CODE = A.COM_CODE"
                           " AND R0.WS_SERL = A.WS_SERL AND R0.STEP = A.STEP"
                           " INNER JOIN MK_WORKSHEET WK ON WK.PO_NO = A.PO_NO AND WK.COM_CODE = A.COM_CODE AND WK.WS_SERL = A.WS_SERL")
        + orders::fnStyleChainJoins({QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"), QString()})
        + QStringLiteral(" WHERE R0.ORDER_DATE BETWEEN ? AND ?") + f.sql
        // the status read from its history by the allocation's key in the statement, not by
        // FN_STATUS_CHK1 once per allocation line (a server runs the function's own statements per
        // call: 2.8 times the same rows by hand for a month at the mill's volume)
        // (the round R0 joined gives its own status)
        + QStringLiteral(" AND ") + orders::fnStatusAtSql(QStringLiteral("A"), QStringLiteral("R0"))
        + QStringLiteral(" <> 'C' GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP");
    q.params = {from, last};
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    q.params.emplace_back(last);
    q.params.emplace_back(last);
    return q;
}

void registerStyleHistoryProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTQ0118", orderList);
    registry.addProcedure("KNTQ0118_1", yarnList);
    registry.addProcedure("KNTQ0118_2", receiptList);
    registry.addProcedure("KNTQ0118_3", fabricList);
    registry.addProcedure("KNTQ0118_4", lotList);
}

} // namespace queries
