/*
 * Lists yarn receipts, yarn issues or fabric shipments from the start of a month up to a day, as
 * single lines or summed. The kind picks an inner query; a common outer query adds names, the
 * conditions and a second pair of quantities counting only the last day, so one row can carry both
 * period and day. A shape wraps that in a GROUP BY, and rows by headquarters and division are then
 * rearranged in memory. Values are bound by position, so SQL pieces and their parameters must be
 * joined in the same order.
 */
#include "reports/inout/statements/statement_day_moves.h"

#include <algorithm>
#include <optional>

#include "data/dates.h"
#include "db/connection.h"
#include "db/registry.h"
#include "fabric/ship_period_lines.h"
#include "reports/inout/statement_conditions.h"
#include "yarn/period_moves.h"

namespace reports {

namespace {

// The lines D of the period, in one shape for both kinds, with their values.
struct DayMoveLines {
    QString sql;
    // In the order of the placeholders in `sql`.
    std::vector<db::Value> params;
};

// The receipt side (a return to the supplier minus) or the issue side (yarn back from the floor
// minus) of the yarn moves of the period.
DayMoveLines dayMovesYarn(yarn::YarnMoveSide side, const std::string& from, const std::string& to)
{
    DayMoveLines out;
    const char* back = side == yarn::YarnMoveSide::Receipt ? yarn::kMoveSupplierReturn : yarn::kMoveFloorReturn;
    const QString returned = QStringLiteral("M.KIND = '") + QLatin1String(back) + QStringLiteral("'");
    // arg() replaces all three %1 with the same test on the kind: a return of 2 boxes and 50 kg
    // comes out as RETURNED 1, QTY -2 and KG -50, and plain sums further out are then net of
    // returns. It is applied before the moves' SQL is appended, so it leaves that text alone.
    out.sql = QStringLiteral("SELECT M.KIND, M.MOVE_DATE, CASE WHEN %1 THEN 1 ELSE 0 END AS RETURNED, M.COM_CODE, M.PO_NO, "
                             "CAST(M.WS_SERL AS VARCHAR(10)) AS WS_SERL, M.YARN_CODE, M.DOC_NO, M.LOT_NO, "
                             "CASE WHEN %1 THEN -M.BOX_CNT ELSE M.BOX_CNT END AS QTY, CASE WHEN %1 THEN -M.YARN_KG ELSE M.YARN_KG END AS KG "
                             "FROM (")
                  .arg(returned)
        + yarn::fnYarnMovesSql(side) + QStringLiteral(") M");
    // Every part of the moves' SQL takes its own pair of dates; two parts need from, to, from, to.
    for (int i = 0; i < yarn::fnYarnMovesParts(side); ++i) out.params.insert(out.params.end(), {from, to});
    return out;
}

DayMoveLines dayMovesFabric(const std::string& from, const std::string& to)
{
    fabric::ShipPeriodConditions pc;
    pc.from = from;
    pc.to = to;
    const fabric::ShipPeriodStatement st = fabric::fnShipPeriodLinesSql(pc);
    DayMoveLines out;
    // ROLLS and KG keep the sign the shipment statement gives them; unlike the yarn side, nothing
    // is negated here. NAME_NO and SUB_COM replace the yarn code, which is why the caller builds
    // different keys for this kind.
    out.sql = QStringLiteral("SELECT '2' AS KIND, L.CHULHA_DATE AS MOVE_DATE, L.RETURNED, L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, "
                             "L.SUB_COM, L.PAPER_NO AS DOC_NO, L.LOT_NO, L.ROLLS AS QTY, L.KG FROM (")
        + st.sql + QStringLiteral(") L");
    out.params = st.params;
    return out;
}

// The lines T summed to a report's rows: "C" per customer, "D" per group and style (the grouping
// "4" per sales team and customer, else per headquarters and division; "2" the styles by buyer),
// "S" per customer, style and yarn, "L" per customer, style, yarn, document and lot. Every shape
// gives the same columns: the group GRP_CODE/GRP_NAME and its subgroup SUB_CODE/SUB_NAME, the kept
// descriptive columns (the others empty) and the sums.
QString dayMovesShaped(const QString& lineSql, const std::string& shape, const std::string& grouping)
{
    if (shape != "C" && shape != "D" && shape != "S" && shape != "L")
        throw db::ProcedureError("KNTQ0950_DAY_MOVES: the shape is \"C\", \"D\", \"S\" or \"L\"");
    // "D" by sales team and customer with "4"; "S" and "L" under their sales team with "T"
    const bool byTeam = (shape == "D" && grouping == "4") || ((shape == "S" || shape == "L") && grouping == "T");
    const bool byUnit = shape == "D" && !byTeam;
    struct Kept {
        const char* name;
        QString expr;
    };
    // Marks a column this shape does not fill. The column is still selected, so readers find the
    // same columns in every shape, but as a constant it must stay out of GROUP BY and ORDER BY.
    const QString none = QStringLiteral("''");
    // The positions matter: the ordering below uses entries 0, 2, 9 and 11 to 13, and
    // dayMovesUnitless reads 0, 1, 2, 4 and 5 of the finished rows. A column inserted in the
    // middle means changing both. For example, "S" without "T" has the customer as its group and
    // the PO as its subgroup, while with "T" the group is the sales team.
    const QList<Kept> kept = {
        {"GRP_CODE", byTeam ? QStringLiteral("T.SALE_TEAM") : byUnit ? QStringLiteral("T.DEPT_CODE") : QStringLiteral("T.COM_CODE")},
        {"GRP_NAME", byTeam ? QStringLiteral("T.SALE_TEAM_NAME") : byUnit ? QStringLiteral("T.DEPT_NAME") : QStringLiteral("T.COM_NAME")},
        {"SUB_CODE", byTeam && shape == "D" ? QStringLiteral("T.COM_CODE") : byUnit ? QStringLiteral("T.PART_CODE") : shape == "C" ? none : QStringLiteral("T.PO_NO")},
        {"SUB_NAME", byTeam && shape == "D" ? QStringLiteral("T.COM_NAME") : byUnit ? QStringLiteral("T.PART_NAME") : shape == "C" ? none : QStringLiteral("T.STYLE_NO")},
        {"COM_CODE", QStringLiteral("T.COM_CODE")},
        {"COM_NAME", QStringLiteral("T.COM_NAME")},
        {"BUY_NAME", shape == "C" ? none : QStringLiteral("T.BUY_NAME")},
        {"PO_NO", shape == "C" ? none : QStringLiteral("T.PO_NO")},
        {"STYLE_NO", shape == "C" ? none : QStringLiteral("T.STYLE_NO")},
        {"YARN_CODE", shape == "S" || shape == "L" ? QStringLiteral("T.YARN_CODE") : none},
        {"YARN_NAME", shape == "S" || shape == "L" ? QStringLiteral("T.YARN_NAME") : none},
        {"MOVE_DATE", shape == "L" ? QStringLiteral("T.MOVE_DATE") : none},
        {"DOC_NO", shape == "L" ? QStringLiteral("T.DOC_NO") : none},
        {"LOT_NO", shape == "L" ? QStringLiteral("T.LOT_NO") : none},
    };
    QStringList columns, groupBy;
    for (const Kept& k : kept) {
        columns << k.expr + QStringLiteral(" AS ") + QLatin1String(k.name);
        // One expression can serve several columns, such as T.COM_CODE for both GRP_CODE and
        // COM_CODE in shape "C", but is grouped by once.
        if (k.expr != none && !groupBy.contains(k.expr)) groupBy << k.expr;
    }
    // the order: the group, the subgroup, with "2" the buyer, then the rest as listed
    QStringList order = {kept[0].expr, kept[2].expr};
    if (byUnit && grouping == "2") order << QStringLiteral("T.BUY_NAME");
    // Only grouped expressions may be sorted by, and none is listed twice. For "C" the order
    // starts as T.COM_CODE and the empty constant; style, PO and the rest are not grouped and are
    // skipped, the constant is removed, and T.COM_CODE alone remains.
    for (const QString& e : {QStringLiteral("T.COM_CODE"), QStringLiteral("T.STYLE_NO"), QStringLiteral("T.PO_NO"), kept[9].expr, kept[11].expr,
                             kept[12].expr, kept[13].expr})
        if (groupBy.contains(e) && !order.contains(e)) order << e;
    order.removeAll(none);
    // Kilograms are rounded after summing, so the rounding of single lines does not pile up.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(", SUM(T.QTY) AS QTY, ROUND(SUM(T.KG), 2) AS KG, SUM(T.DAY_QTY) AS DAY_QTY, ROUND(SUM(T.DAY_KG), 2) AS DAY_KG FROM (")
        + lineSql + QStringLiteral(") T GROUP BY ") + groupBy.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
}

// The rows "D" by headquarters and division, a style on none of its customer's units moved to
// its customer's own group. The order put those rows first (their empty unit); they are kept
// together per customer, in their order otherwise.
db::ResultSet dayMovesUnitless(const db::ResultSet& rows)
{
    // the columns as dayMovesShaped gives them
    constexpr int grpCode = 0, grpName = 1, subCode = 2, comCode = 4, comName = 5;
    std::vector<std::vector<db::Value>> values(rows.rowCount());
    std::vector<std::pair<QString, std::size_t>> order; // the customer's group ("" a unit's), the row
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columnCount(); ++c) values[r].push_back(rows.value(r, c));
        // Columns 0 and 2 are the headquarters and division codes only in shape "D" by unit, so
        // this function must be given no other rows.
        const std::optional<StatementGroup> own =
            fnUnitlessGroup(rows.text(r, comCode), rows.text(r, comName), rows.text(r, grpCode), rows.text(r, subCode));
        // Only the group's code and name are replaced; the subgroup and the sums stay as they
        // came.
        if (own) values[r][grpCode] = db::Value(own->code.toStdString()), values[r][grpName] = db::Value(own->name.toStdString());
        order.emplace_back(own ? own->code : QString(), r);
    }
    // Customers' own groups come first, by code, and the rows of units compare as equal behind
    // them. Groups "", "B", "A", "" become "A", "B", "", "". The sort has to be stable, because
    // the order the query gave within a group and among all unit rows would otherwise be lost.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return !a.first.isEmpty() && (b.first.isEmpty() || a.first < b.first);
    });
    db::ResultSet out(rows.columnNames());
    for (const auto& [group, r] : order) out.appendRow(values[r]);
    return out;
}

void dayMoves(db::ProcedureContext& ctx)
{
    // a day is its month to the day, a month the whole month
    const StatementPeriod period = fnStatementPeriod(QString::fromStdString(ctx.arg(0)), QString());
    const std::string kind = db::trimmedUtf8(QString::fromStdString(ctx.arg(1)));
    if (!period.valid()) throw db::ProcedureError("KNTQ0950_DAY_MOVES: the day is no date nor month");
    if (kind != "1" && kind != "2" && kind != "3") throw db::ProcedureError("KNTQ0950_DAY_MOVES: the kind is \"1\", \"2\" or \"3\"");
    const bool yarnSide = kind != "2";
    // `day` is the last day of the period: the 10th of a month gives the 1st to the 10th, with the
    // DAY_ columns counting the 10th. For a whole month they count its last day.
    const std::string from = period.fromText().toStdString(), day = period.toText().toStdString();
    const StatementConditions c = fnStatementConditions(ctx, 2);
    const DayMoveLines lines = kind == "1"   ? dayMovesYarn(yarn::YarnMoveSide::Receipt, from, day)
                               : kind == "3" ? dayMovesYarn(yarn::YarnMoveSide::Issue, from, day)
                                             : dayMovesFabric(from, day);
    const StatementRowKeys keys = yarnSide ? StatementRowKeys{QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), {}, {},
                                                              QStringLiteral("D.YARN_CODE"), {}}
                                           : StatementRowKeys{QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), QStringLiteral("D.WS_SERL"),
                                                              QStringLiteral("D.NAME_NO"), {}, QStringLiteral("D.SUB_COM")};
    const data::SqlFilter f = fnStatementFilter(c, keys, day);
    // The alias SY is used only for yarn, whose keys name a yarn column; fabric selects empty
    // constants under the same names so that the outer columns do not change.
    const QString yarnColumns = yarnSide ? QStringLiteral("D.YARN_CODE, ISNULL(SY.YARN_NAME, '') AS YARN_NAME, ISNULL(SY.YARN_GROUP_NAME, '') "
                                                          "AS YARN_GROUP_NAME, ISNULL(SY.THICK, '') AS THICK")
                                         : QStringLiteral("'' AS YARN_CODE, '' AS YARN_NAME, '' AS YARN_GROUP_NAME, '' AS THICK");
    const QString lineSql =
        QStringLiteral("SELECT D.KIND, D.MOVE_DATE, D.RETURNED, D.COM_CODE, ISNULL(CU.SNAME, '') AS COM_NAME, ISNULL(Z.DEPT_CODE, '') AS DEPT_CODE, "
                       "ISNULL(D1.DEPT_NAME, '') AS DEPT_NAME, ISNULL(Z.PART_CODE, '') AS PART_CODE, ISNULL(D2.PART_NAME, '') AS PART_NAME, "
                       "ISNULL(Z.TEAM_CODE, '') AS UNIT_TEAM, ISNULL(D3.TEAM_NAME, '') AS UNIT_TEAM_NAME, ISNULL(X.TEAM_CODE, '') AS SALE_TEAM, "
                       "ISNULL(TM.TEAM_NAME, '') AS SALE_TEAM_NAME, ISNULL(W.BUY_CODE, '') AS BUY_CODE, ISNULL(BU.BUY_NAME, '') AS BUY_NAME, "
                       "ISNULL(W.DIV_CODE, '') AS DIV_CODE, ISNULL(W.DIVISION, '') AS DIVISION, D.PO_NO, ISNULL(Z.STYLE_NO, '') AS STYLE_NO, ")
        + yarnColumns
        + QStringLiteral(", D.DOC_NO, ISNULL(D.LOT_NO, '') AS LOT_NO, D.QTY, D.KG, CASE WHEN D.MOVE_DATE = ? THEN 1 ELSE 0 END AS ON_DAY, "
                         "CASE WHEN D.MOVE_DATE = ? THEN D.QTY ELSE 0 END AS DAY_QTY, CASE WHEN D.MOVE_DATE = ? THEN D.KG ELSE 0 END AS DAY_KG "
                         "FROM (")
        + lines.sql + QStringLiteral(") D") + fnStatementJoins(keys)
        + QStringLiteral(" LEFT JOIN TSL15 CU ON CU.CODE = D.COM_CODE"
                         " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = D.COM_CODE AND D1.DEPT_CODE = Z.DEPT_CODE"
                         " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = D.COM_CODE AND D2.DEPT_CODE = Z.DEPT_CODE AND D2.PART_CODE = Z.PART_CODE"
                         " LEFT JOIN TSL157 D3 ON D3.CUST_CODE = D.COM_CODE AND D3.DEPT_CODE = Z.DEPT_CODE AND D3.PART_CODE = Z.PART_CODE"
                         " AND D3.TEAM_CODE = Z.TEAM_CODE"
                         " LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = W.BUY_CODE"
                         " WHERE 1 = 1")
        + f.sql;
    const std::string shape = db::trimmedUtf8(QString::fromStdString(ctx.arg(2 + kStatementConditionCount)));
    const std::string grouping = db::trimmedUtf8(QString::fromStdString(ctx.arg(3 + kStatementConditionCount)));
    // Without a shape the lines themselves are the result. The ORDER BY is added only in this
    // branch, because a shape uses lineSql as a subquery and sorts its own sums.
    const QString sql = shape.empty()
        ? lineSql + QStringLiteral(" ORDER BY D.COM_CODE, ISNULL(Z.STYLE_NO, ''), D.PO_NO, ")
              + (yarnSide ? QStringLiteral("D.YARN_CODE, ") : QString()) + QStringLiteral("D.MOVE_DATE, D.DOC_NO, ISNULL(D.LOT_NO, '')")
        : dayMovesShaped(lineSql, shape, grouping);
    // The three days belong to ON_DAY, DAY_QTY and DAY_KG, which stand in the SELECT list ahead of
    // the inner query; then come that query's values and last the filter's. Any other order would
    // bind dates to the wrong placeholders without changing their number.
    std::vector<db::Value> params = {day, day, day};
    params.insert(params.end(), lines.params.begin(), lines.params.end());
    params.insert(params.end(), f.params.begin(), f.params.end());
    // Must agree with byUnit in dayMovesShaped: only those rows have headquarters and division in
    // the columns dayMovesUnitless reads. The others are passed on as the database ordered them.
    const bool byUnit = shape == "D" && grouping != "4";
    for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(byUnit ? dayMovesUnitless(rs) : std::move(rs));
}

} // namespace

void sbRegisterStatementDayMoves(db::Registry& registry) { registry.addProcedure("KNTQ0950_DAY_MOVES", dayMoves); }

} // namespace reports
