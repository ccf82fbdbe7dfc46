/*
 * Answers the printed requirement log and the three parts of a ship line's notice, handing the
 * rows to the procedure context. The log borrows the statement and work steps of
 * fnStyleRequirementQuery and reworks the rows in memory. Each notice part instead runs one
 * statement of its own on the values that shipLine reads. Those values are positional: shipLine,
 * lineWhere and the conditions in noticeHead must keep the same order, or a value is compared with
 * the wrong column.
 */
#include "queries/fabric/style_log_print_procedures.h"

#include <stdexcept>

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/ship_lines.h"
#include "fabric/shipped_kg.h"
#include "queries/fabric/style_requirement_procedures.h"

namespace queries {
namespace {

// KNTQ0107_4's fields: 0 COM_CODE, 1 SNAME, 5 STEP, 7 NAME_NO, 9 ORDER_KG, 13 BALANCE, 16 SUB_COM,
// 17 OUT_COM, 19 PO_NO, 20 WS_SERL; the team after the last.
constexpr int kOrder = 9, kBalance = 13, kTeam = 21;
// The fields that together tell one ship line from the next: PO, customer, worksheet, round,
// combination, knitter and ship-to. The lot is left out, so the lot rows of one line compare
// equal.
const int kLineKey[] = {19, 0, 20, 5, 7, 16, 17};

// Gives the progress in the form workSteps compares with, "1" or "2". Other text passes through
// trimmed, so "3" still selects the held combinations and an empty text sets no condition.
QString progressIndex(const QString& text)
{
    const QString t = text.trimmed();
    if (t == QStringLiteral("진행")) return QStringLiteral("1");
    if (t == QStringLiteral("미진행")) return QStringLiteral("2");
    return t;
}

// Relies on the statement's ORDER BY, which ends with the ship line's fields and then the lot. The
// lot rows of a line are therefore adjacent, and comparing with the row before is enough to find
// its first.
void printedLog(db::ProcedureContext& ctx)
{
    // Counts from 1, as the procedure's values are listed, while ctx.arg counts from 0.
    const auto a = [&](int n) { return QString::fromStdString(ctx.arg(std::size_t(n - 1))); };
    // Reorders the values for fnStyleRequirementQuery: buyer and division (10, 11) come before the
    // needle count (6) and team (9), and structure, sub-structure and yarn kind are taken as 14,
    // 13, 12. The empty thirteenth is the combination, which this print does not filter by.
    const QStringList inputs = {a(1), a(2), a(3), progressIndex(a(4)), a(5), a(10), a(11), a(6), a(9), a(14), a(13), a(12), {}, a(15), a(16)};
    const bool byCustomer = a(7).trimmed() == QLatin1String("1");
    // Both choices add TEAM_NAME; First also sorts by it, which keeps each team's rows together.
    // Amounts must stay false: UNIT_PRICE would otherwise take field 21 and push the team to 22,
    // past kTeam.
    const RequirementLogQuery q = fnStyleRequirementQuery(inputs, false, byCustomer ? StyleLogTeam::Column : StyleLogTeam::First);
    fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) {
        std::vector<std::string> names = rs.columnNames();
        names.push_back("GROUP_CODE");
        names.push_back("GROUP_NAME");
        db::ResultSet out(names);
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            bool first = r == 0;
            // On row 0 `first` is already true, so the comparison is skipped and r - 1 is never
            // evaluated below zero. One differing field is enough to start a new line.
            for (int k : kLineKey) first = first || rs.text(r, k) != rs.text(r - 1, k);
            std::vector<db::Value> row;
            // A line of 500 kg ordered with three lots gives 500, 0, 0, and its balance likewise,
            // so a sum over the rows counts it once. The shipped figures belong to the lot and
            // stay on each row.
            for (int c = 0; c < rs.columnCount(); ++c)
                row.push_back((c == kOrder || c == kBalance) && !first ? db::Value(0.0) : rs.value(r, c));
            row.emplace_back((byCustomer ? rs.text(r, 0) : rs.text(r, kTeam)).toStdString());
            row.emplace_back((byCustomer ? rs.text(r, 1) : rs.text(r, kTeam)).toStdString());
            out.appendRow(row);
        }
        ctx.addResult(std::move(out));
    });
}

// The seven values naming a ship line, bound: PO, customer, combination, worksheet, round,
// knitter, ship-to.
std::vector<db::Value> shipLine(const db::ProcedureContext& ctx)
{
    // Trimmed here because the values are compared with columns whose blanks may be cut, and so
    // that a number with blanks around it still parses.
    const auto text = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
    const auto whole = [&](std::size_t i) {
        bool ok = false;
        const qlonglong n = text(i).toLongLong(&ok);
        // An empty text or "1.5" fails too, so the procedure stops before any statement runs
        // instead of searching for number 0.
        if (!ok) throw std::invalid_argument("not a whole number: " + text(i).toStdString());
        return db::Value(std::int64_t(n));
    };
    // Combination comes before worksheet, matching NAME_NO before WS_SERL in the conditions below.
    return {db::Value(text(0).toStdString()), db::Value(text(1).toStdString()), whole(2), whole(3), whole(4),
            db::Value(text(5).toStdString()), db::Value(text(6).toStdString())};
}

// " AND <alias>.PO_NO = ? ... " for the ship line's lot lines or knitting receipts: PO, customer,
// worksheet, combination (and round), knitter, ship-to, in that order of values.
QString lineWhere(const QString& alias, bool withRoundAndShipTo)
{
    // Takes seven values in shipLine's order with the flag, or five without it: the round and the
    // ship-to drop out, and the caller must leave out v[4] and v[6].
    QString w = QStringLiteral(" WHERE %1.PO_NO = ? AND %1.COM_CODE = ? AND %1.NAME_NO = ? AND %1.WS_SERL = ?").arg(alias);
    if (withRoundAndShipTo) w += QStringLiteral(" AND %1.STEP = ?").arg(alias);
    w += QStringLiteral(" AND ") + fabric::fnShipLineKnitter(alias + QStringLiteral(".SUB_COM")) + QStringLiteral(" = ?");
    if (withRoundAndShipTo) w += QStringLiteral(" AND ISNULL(RTRIM(%1.CHULHA_COM), '') = ?").arg(alias);
    return w;
}

// The ship line is built from its allocations, and the shipped kilograms come from a subquery tied
// to its columns. The inner joins require the round and the style; the left joins only add names,
// so a missing worksheet or buyer leaves defaults and keeps the row.
void noticeHead(db::ProcedureContext& ctx)
{
    const std::vector<db::Value> v = shipLine(ctx);
    // The first five values narrow the allocations inside the derived table. Knitter and ship-to
    // are compared outside, on the SUB_COM and OUT_COM it gives out, so their two question marks
    // come last.
    const QString lines = fabric::fnShipLinesSql({}, QStringLiteral(" AND A.PO_NO = ? AND A.COM_CODE = ? AND A.NAME_NO = ? AND A.WS_SERL = ? AND A.STEP = ?"));
    const QString sql = QStringLiteral(
        "SELECT SL.PO_NO, SL.COM_CODE, SL.WS_SERL, SL.NAME_NO, SL.STEP, SL.SUB_COM, SL.OUT_COM, SL.ORDER_KG, "
        "ISNULL(C.SNAME, '') AS SNAME, ISNULL(BU.BUY_NAME, '') AS BUY_NAME, ISNULL(DV.DIVISION, '') AS DIVISION, "
        "ISNULL(J.STYLE_NO, '') AS STYLE_NO, ISNULL(J.CUST_EMP, '') AS CUST_EMP, ISNULL(WS.WS_NAME, '') AS WS_NAME, "
        "ISNULL(TG.TG_NAME, '') AS TG_NAME, ISNULL(TF.TF_NAME, '') AS TF_NAME, ISNULL(TFS.TFS_NAME, '') AS TFS_NAME, "
        "ISNULL(WS.YARN_GUBUN, '') AS YARN_GUBUN, ISNULL(WS.CHIM_CNT, 0) AS CHIM_CNT, ISNULL(WS.WIDTH, 0) AS WIDTH, "
        "ISNULL(WS.YD_WEIGHT, 0) AS YD_WEIGHT, ISNULL(WS.M2_WEIGHT, 0) AS M2_WEIGHT, ISNULL(PT.GUBUN_NAME, '') AS GUBUN_NAME, "
        "ISNULL(PT.LL_STD, '') AS LL_STD, ISNULL(PT.LL_F, 0) AS LL_F, ISNULL(PT.LL_B, 0) AS LL_B, ISNULL(PT.LL_T, 0) AS LL_T, "
        "ISNULL(PT.LL_SP, 0) AS LL_SP, ISNULL(R.ORDER_DATE, '') AS ORDER_DATE, ISNULL(R.DELI_DATE, '') AS DELI_DATE, "
        "ISNULL(R.STATUS, '') AS STATUS, ISNULL(R.UNIT_PRICE, 0) AS UNIT_PRICE, ISNULL(R.SOYO_MEMO, '') AS SOYO_MEMO, "
        "ISNULL(KN.SNAME, '') AS SUB_NAME, ISNULL(OC.SNAME, '') AS OUT_NAME, "
        "ISNULL((SELECT SUM(") + fabric::fnSignedLineKg(QStringLiteral("L")) + QStringLiteral(
        ") FROM MK_CHULHA_LOT L WHERE L.PO_NO = SL.PO_NO AND L.COM_CODE = SL.COM_CODE AND L.WS_SERL = SL.WS_SERL AND L.NAME_NO = SL.NAME_NO "
        "AND L.STEP = SL.STEP AND ") + fabric::fnShipLineKnitter(QStringLiteral("L.SUB_COM")) + QStringLiteral(
        " = SL.SUB_COM AND ISNULL(RTRIM(L.CHULHA_COM), '') = SL.OUT_COM), 0) AS SHIPPED_KG FROM (") + lines + QStringLiteral(
        ") SL INNER JOIN MK_WS_STYLE R ON R.PO_NO = SL.PO_NO AND R.COM_CODE = SL.COM_CODE AND R.WS_SERL = SL.WS_SERL AND R.STEP = SL.STEP"
        " INNER JOIN MK_JSTYLE J ON J.PO_NO = SL.PO_NO AND J.COM_CODE = SL.COM_CODE"
        " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = SL.PO_NO AND WS.COM_CODE = SL.COM_CODE AND WS.WS_SERL = SL.WS_SERL"
        " LEFT JOIN MK_WS_PATTERN PT ON PT.PO_NO = SL.PO_NO AND PT.COM_CODE = SL.COM_CODE AND PT.WS_SERL = SL.WS_SERL AND PT.NAME_NO = SL.NAME_NO"
        " LEFT JOIN TSL15 C ON C.CODE = SL.COM_CODE LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = J.BUY_CODE"
        " LEFT JOIN MK_DIVISION DV ON DV.BUY_CODE = J.BUY_CODE AND DV.DIV_CODE = J.DIV_CODE"
        " LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = WS.TG_CODE"
        " LEFT JOIN MK_FORMATION TF ON TF.TG_CODE = WS.TG_CODE AND TF.TF_CODE = WS.TF_CODE"
        " LEFT JOIN MK_TEXTILE_FORMATION TFS ON TFS.TG_CODE = WS.TG_CODE AND TFS.TF_CODE = WS.TF_CODE AND TFS.TFS_CODE = WS.TFS_CODE"
        " LEFT JOIN TSL15 KN ON KN.CODE = SL.SUB_COM LEFT JOIN TSL15 OC ON OC.CODE = SL.OUT_COM"
        " WHERE SL.SUB_COM = ? AND SL.OUT_COM = ?");
    std::vector<db::ResultSet> rs = ctx.connection().run(sql.toStdString(), v);
    for (auto& r : rs) ctx.addResult(std::move(r));
}

// One row per lot line, not summed, so several lines of one invoice stay apart; LINE_NUM fixes
// their order within it.
void noticeShipments(db::ProcedureContext& ctx)
{
    const std::vector<db::Value> v = shipLine(ctx);
    const fabric::ShippedToDate signs = fabric::fnShippedToDate(QStringLiteral("S"), QStringLiteral("L"));
    const QString sql = QStringLiteral("SELECT L.CHULHA_DATE, RTRIM(L.CHUL_YYMM) AS CHUL_YYMM, RTRIM(L.BOOK_NO) AS BOOK_NO, "
                                       "RTRIM(L.PAPER_NO) AS PAPER_NO, ISNULL(L.LOT_NO, '') AS LOT_NO, ")
        + signs.rolls + QStringLiteral(" AS ROLLS, ") + signs.kg + QStringLiteral(" AS KG FROM MK_CHULHA_LOT L") + lineWhere(QStringLiteral("L"), true)
        + QStringLiteral(" ORDER BY L.CHULHA_DATE, L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.LINE_NUM");
    std::vector<db::ResultSet> rs = ctx.connection().run(sql.toStdString(), v);
    for (auto& r : rs) ctx.addResult(std::move(r));
}

// Finds the lots shipped on the line, then sums the receipts of those lots. Receipts are not
// narrowed by round or ship-to, so a lot of 300 kg knitted and shipped over two rounds shows 300
// in the notice of either. A shipped lot without matching receipts gives no row.
void noticeProduction(db::ProcedureContext& ctx)
{
    const std::vector<db::Value> v = shipLine(ctx);
    // Five values for the receipts, then all seven for the lot lines in the subquery: twelve, in
    // the order the question marks stand in the text.
    std::vector<db::Value> params = {v[0], v[1], v[2], v[3], v[5]};
    params.insert(params.end(), v.begin(), v.end());
    const QString sql = QStringLiteral("SELECT P.LOT_NO, SUM(P.TOT_ROLLS) AS ROLLS, SUM(P.TOT_KG) AS KG FROM MK_PROD_IPHA P")
        + lineWhere(QStringLiteral("P"), false) + QStringLiteral(" AND P.LOT_NO IN (SELECT L.LOT_NO FROM MK_CHULHA_LOT L")
        + lineWhere(QStringLiteral("L"), true) + QStringLiteral(") GROUP BY P.LOT_NO ORDER BY P.LOT_NO");
    std::vector<db::ResultSet> rs = ctx.connection().run(sql.toStdString(), params);
    for (auto& r : rs) ctx.addResult(std::move(r));
}

} // namespace

// Called from registerStyleRequirementProcedures, so registering the log brings its prints along.
void registerStyleLogPrintProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTR0107_1", printedLog);
    registry.addProcedure("KNTQ0107_1_HEAD", noticeHead);
    registry.addProcedure("KNTQ0107_1_SHIP", noticeShipments);
    registry.addProcedure("KNTQ0107_1_PROD", noticeProduction);
}

} // namespace queries
