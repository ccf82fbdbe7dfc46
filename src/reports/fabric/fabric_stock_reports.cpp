/*
 * Answers the two stock reports by wrapping the fabric area's room stock query in further SQL: the
 * stock rows become D, the style chain is joined to them, the conditions are applied, and the
 * result becomes S, to which the names are joined. Both procedures share the leading conditions,
 * the chain and the filter. Bound values must be collected in the order their question marks stand
 * in the text: the stock query's first, then the count's date if there is one, then the filter's.
 * The fabric stock hands the query's rows straight on, while the room stock sums them in memory
 * because its amount is worked out row by row.
 */
#include "reports/fabric/fabric_stock_reports.h"

#include <map>
#include <tuple>

#include "data/dates.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "fabric/name_pairs.h"
#include "fabric/stock/fabric_stock.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"
#include "reports/production/production_amounts.h"
#include "settlement/settlement_rules.h"

namespace reports {

namespace {

// The report's value at a position (1-based), trimmed.
std::string at(const db::ProcedureContext& ctx, int position)
{
    // Position 1 is argument 0, so a position below 1 must not be passed. Trimming makes a value
    // of blanks count as empty, which leaves its condition open.
    return QString::fromStdString(ctx.arg(std::size_t(position - 1))).trimmed().toStdString();
}

// Holds the trimmed conditions of one call. A field that a procedure does not fill stays empty and
// so does not narrow its rows: the room stock leaves room, knitter, receipt place and lot empty,
// the fabric stock the headquarters, division and customer's team.
struct StockConditions {
    std::string day, scope, workKind, customer, poNo, progress, room, knitter, receiptPlace, lot, fabricGroup, salesTeam, buyer, division;
    std::string dept, part, unitTeam;
};

// The conditions both stock sources take in the same positions: the date, scope, work kind,
// customer, PO_NO and progress.
StockConditions fnLeadingConditions(const db::ProcedureContext& ctx)
{
    using S = StockConditions;
    // Pairs each field with its position, so a shared condition is added in one place. Position 6
    // is left out because no condition reads it.
    const std::pair<std::string S::*, int> leading[] = {{&S::day, 1}, {&S::scope, 2}, {&S::workKind, 3}, {&S::customer, 4}, {&S::poNo, 5}, {&S::progress, 7}};
    S c;
    for (const auto& [field, position] : leading) c.*field = at(ctx, position);
    return c;
}

// The chain's columns beside a stock row D, and the conditions on them and on the row.
const QString kChainColumns = QStringLiteral(
    "Z.STYLE_NO, Z.DEPT_CODE, Z.PART_CODE, Z.TEAM_CODE AS CUST_TEAM, X.TEAM_CODE AS SALE_TEAM, W.BUY_CODE, W.DIV_CODE, WS.TG_CODE");

// The rows given must offer COM_CODE, PO_NO and WS_SERL, on which the joins rest. The worksheet is
// joined from the left, so stock without a worksheet stays in the list with no fabric group and
// drops out only when a group is asked for.
QString fnChainFrom(const QString& rows)
{
    return QStringLiteral(" FROM (") + rows + QStringLiteral(") D")
        + orders::fnStyleChainJoins({QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), QString()})
        + QStringLiteral(" LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = D.PO_NO AND WS.COM_CODE = D.COM_CODE AND WS.WS_SERL = D.WS_SERL");
}

// Gives the condition text with its bound values in the same order. It names the aliases D, Z and
// WS and the chain's own columns, so it can only stand inside the query that fnChainFrom opens,
// not on the outer S.
data::SqlFilter fnStockFilter(const StockConditions& c)
{
    data::SqlFilter f;
    const QString mill = fabric::kMillCode;
    // A scope other than "1" or "2" adds no condition. A row whose SUB_COM is NULL would meet
    // neither comparison and shows only without a scope.
    if (c.scope == "1") f.add(true, QStringLiteral("D.SUB_COM = ?"), {mill.toStdString()});
    else if (c.scope == "2") f.add(true, QStringLiteral("D.SUB_COM <> ?"), {mill.toStdString()});
    // sample work lies under the customer's style numbered "샘플"
    const QString kind = orders::fnWorkKindOnStyleSql(c.workKind, QStringLiteral("Z"));
    f.add(!kind.isEmpty(), kind);
    f.equal(QStringLiteral("D.COM_CODE"), c.customer);
    f.equal(QStringLiteral("D.PO_NO"), c.poNo);
    // A round counts as open when its status on the date is N or H; a NULL status becomes blank
    // and is not open. "2" is the plain negation, so a combination without a single round also
    // passes it.
    if (c.progress == "1" || c.progress == "2")
        f.add(true,
              QStringLiteral("%1 EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB A WHERE A.COM_CODE = D.COM_CODE AND A.PO_NO = D.PO_NO "
                             "AND A.WS_SERL = D.WS_SERL AND A.NAME_NO = D.NAME_NO "
                             "AND ISNULL(DBO.FN_STATUS_CHK1(A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ?), '') IN ('N', 'H'))")
                  .arg(c.progress == "1" ? QString() : QStringLiteral("NOT")),
              {c.day});
    f.equal(QStringLiteral("D.IPT_CODE"), c.room);
    f.equal(QStringLiteral("D.SUB_COM"), c.knitter);
    // The log is tested with EXISTS and not joined, since several receipts of one PO would repeat
    // the stock row and multiply its figures. The match is on customer and PO, so one receipt from
    // the place lets every worksheet of that PO through.
    if (!c.receiptPlace.empty())
        f.add(true, QStringLiteral("EXISTS (SELECT 1 FROM MK_IPGO_LOG L WHERE L.COM_CODE = D.COM_CODE AND L.PO_NO = D.PO_NO AND L.IPGO_COM = ?)"),
              {c.receiptPlace});
    f.equal(QStringLiteral("D.LOT_NO"), c.lot);
    f.equal(QStringLiteral("WS.TG_CODE"), c.fabricGroup);
    f.equal(orders::kChainTeam, c.salesTeam);
    f.equal(orders::kChainBuyer, c.buyer);
    f.equal(orders::kChainDivision, c.division);
    f.equal(QStringLiteral("Z.DEPT_CODE"), c.dept);
    f.equal(QStringLiteral("Z.PART_CODE"), c.part);
    f.equal(QStringLiteral("Z.TEAM_CODE"), c.unitTeam);
    return f;
}

// Expects an outer row S with COM_CODE, SUB_COM, IPT_CODE, TG_CODE and SALE_TEAM. The joins are
// from the left, so a code without a master row keeps its stock and only lacks the name.
const QString kNames = QStringLiteral(
    " LEFT JOIN TSL15 C ON C.CODE = S.COM_CODE LEFT JOIN TSL15 K ON K.CODE = S.SUB_COM LEFT JOIN MK_INSPECT I ON I.IPT_CODE = S.IPT_CODE "
    "LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = S.TG_CODE LEFT JOIN THU02 T ON T.TEAM_CODE = S.SALE_TEAM");

// KNTQ0940_FABRIC_STOCK
void fabricStock(db::ProcedureContext& ctx)
{
    StockConditions c = fnLeadingConditions(ctx);
    // The date is tested before a query is built, since the stock parameters, the progress test
    // and the count all rest on it.
    if (!data::fnIsStrictDate(QString::fromStdString(c.day))) throw db::ProcedureError("KNTQ0940_FABRIC_STOCK: the date is no date");
    c.room = at(ctx, 9);
    c.knitter = at(ctx, 10);
    c.receiptPlace = at(ctx, 11);
    c.lot = at(ctx, 12);
    c.fabricGroup = at(ctx, 13);
    c.salesTeam = at(ctx, 16);
    c.buyer = at(ctx, 17);
    c.division = at(ctx, 18);
    // Anything but "DIFF" is read as the book, so a blank or unknown value gives the stock without
    // a count.
    const bool diff = at(ctx, 19) == "DIFF";
    const std::string sheet = at(ctx, 20);

    const QString key = QStringLiteral("K.COM_CODE, K.PO_NO, K.WS_SERL, K.NAME_NO, K.LOT_NO, K.IPT_CODE, K.SUB_COM");
    // For the difference the book rows carry NULL as their count, not 0. SUM skips NULL, so after
    // the grouping a NULL count means nobody counted, while 0 means a count of nothing; the row
    // filter below depends on that distinction.
    QString rows = QStringLiteral("SELECT R.COM_CODE, R.PO_NO, R.WS_SERL, R.NAME_NO, R.LOT_NO, R.IPT_CODE, R.SUB_COM, R.FLOOR_ROLLS, R.FLOOR_KG, "
                                  "R.CHECK_ROLLS + R.RECEIVED_ROLLS AS ROOM_ROLLS, ROUND(R.CHECK_KG + R.RECEIVED_KG, 2) AS ROOM_KG, R.STOCK_ROLLS, "
                                  "R.STOCK_KG, R.CHECK_ROLLS, R.CHECK_KG, ")
        + (diff ? QStringLiteral("CAST(NULL AS INT) AS C_ROLLS, CAST(NULL AS DECIMAL(12,2)) AS C_KG")
                // the book alone reads no count: no cast, whose helper keeps the server's read on one process
                : QStringLiteral("0 AS C_ROLLS, 0 AS C_KG"))
        + QStringLiteral(" FROM (") + fabric::fnFabricRoomStockSql(ctx.connection().isServer()) + QStringLiteral(") R");
    std::vector<db::Value> params = fabric::fnFabricRoomStockParams(QString::fromStdString(c.day));
    // Book rows and count rows are stacked and summed per key, so a count without book stock still
    // gets a line. Five inspected rolls and a count of four come out as CHECK_ROLLS 5 + 0 = 5 and
    // C_ROLLS 4. UNION ALL is needed: a plain UNION would merge two equal counts that differ only
    // in keys not selected here.
    if (diff) {
        // the count of the date beside the book, summed over the maker and brand
        rows = QStringLiteral("SELECT ") + key
            + QStringLiteral(", SUM(K.FLOOR_ROLLS) AS FLOOR_ROLLS, SUM(K.FLOOR_KG) AS FLOOR_KG, SUM(K.ROOM_ROLLS) AS ROOM_ROLLS, "
                             "ROUND(SUM(K.ROOM_KG), 2) AS ROOM_KG, SUM(K.STOCK_ROLLS) AS STOCK_ROLLS, ROUND(SUM(K.STOCK_KG), 2) AS STOCK_KG, "
                             "SUM(K.CHECK_ROLLS) AS CHECK_ROLLS, ROUND(SUM(K.CHECK_KG), 2) AS CHECK_KG, "
                             "SUM(K.C_ROLLS) AS C_ROLLS, ROUND(SUM(K.C_KG), 2) AS C_KG FROM (")
            + rows
            + QStringLiteral(" UNION ALL SELECT F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO, F.LOT_NO, F.IPT_CODE, F.SUB_COM, 0, 0, 0, 0, 0, 0, "
                             "0, 0, F.IPGO_ROLLS, F.IPGO_KG FROM MK_REAL_FAB F WHERE F.STD_DATE = ?) K GROUP BY ")
            + key;
        // This date belongs to the count's question mark, which stands after those of the stock
        // query and before those of the filter.
        params.emplace_back(c.day);
    }
    const data::SqlFilter f = fnStockFilter(c);
    QString counts = QStringLiteral(", 0 AS C_ROLLS, 0 AS C_KG, 0 AS D_ROLLS, 0 AS D_KG");
    // The test is for unequal to zero, so negative stock is listed too, as is a row whose rolls
    // are used up but whose kilograms are not.
    QString keep = QStringLiteral(" AND (D.STOCK_ROLLS <> 0 OR D.STOCK_KG <> 0)");
    if (diff) {
        // a count is of a room: it stands against the mill's inspected rolls the room holds (a
        // knitter's deliveries carry no room); a row without rolls in the room nor a count is no
        // stock there (the kilograms shipped need not be those knitted)
        keep = QStringLiteral(" AND D.IPT_CODE <> '' AND (D.CHECK_ROLLS <> 0 OR D.C_ROLLS IS NOT NULL)");
        // All variants yield the same four columns, so the shape of the result does not depend on
        // the sheet. A missing count is taken as 0 in the difference: 5 rolls in the book and none
        // counted give -5, and sheet "3" keeps that line. A sheet other than "1" or "3" lists the
        // count beside the book.
        counts = sheet == "1" ? QStringLiteral(", CAST(NULL AS INT) AS C_ROLLS, CAST(NULL AS DECIMAL(12,2)) AS C_KG, "
                                               "CAST(NULL AS INT) AS D_ROLLS, CAST(NULL AS DECIMAL(12,2)) AS D_KG")
                              : QStringLiteral(", S.C_ROLLS, S.C_KG, ISNULL(S.C_ROLLS, 0) - S.CHECK_ROLLS AS D_ROLLS, "
                                               "ROUND(ISNULL(S.C_KG, 0) - S.CHECK_KG, 2) AS D_KG");
        if (sheet == "3") keep += QStringLiteral(" AND (ISNULL(D.C_ROLLS, 0) <> D.CHECK_ROLLS OR ISNULL(D.C_KG, 0) <> D.CHECK_KG)");
    }
    // The filter works in the inner query, where the chain's aliases exist; only the rows that
    // remain get their names. K is the knitter's master row here and has nothing to do with the K
    // inside the stacked rows.
    const QString sql =
        QStringLiteral("SELECT S.COM_CODE, C.SNAME AS COM_NAME, S.PO_NO, S.STYLE_NO, S.WS_SERL, S.NAME_NO, S.LOT_NO, S.IPT_CODE, "
                       "I.IPT_NAME, S.SUB_COM, K.SNAME AS SUB_NAME, S.TG_CODE, G.TG_NAME, S.SALE_TEAM, T.TEAM_NAME, S.FLOOR_ROLLS, S.FLOOR_KG, "
                       "S.ROOM_ROLLS, S.ROOM_KG, S.STOCK_ROLLS, S.STOCK_KG, S.CHECK_ROLLS, S.CHECK_KG")
        + counts + QStringLiteral(" FROM (SELECT D.*, ") + kChainColumns + fnChainFrom(rows) + QStringLiteral(" WHERE 1 = 1") + keep + f.sql
        + QStringLiteral(") S") + kNames
        + QStringLiteral(" ORDER BY S.COM_CODE, S.STYLE_NO, S.PO_NO, S.WS_SERL, S.NAME_NO, S.LOT_NO, S.IPT_CODE, S.SUB_COM");
    params.insert(params.end(), f.params.begin(), f.params.end());
    // The settings object has to stay alive until the run below is over, so it must remain a named
    // variable in this scope.
    const fabric::RoomStockReadSettings settings(ctx.connection());
    for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) ctx.addResult(std::move(rs));
}

// The running sums of one printed line, with the names that are not part of its key. Once unpriced
// is set it stays set, so a single row without an amount marks the whole line.
struct RoomRow {
    QString grpName, deptName, partName, comName, styleNo, roomName;
    data::Decimal rolls{0}, kg{0}, amt{0};
    bool unpriced = false;
};

// KNTQ0940_ROOM_STOCK
void roomStock(db::ProcedureContext& ctx)
{
    StockConditions c = fnLeadingConditions(ctx);
    sbRequireProductionDay(QString::fromStdString(c.day), "KNTQ0940_ROOM_STOCK");
    // level "1" (every customer) a line per group; the others per style, with "세부" per
    // combination, lot and room
    const bool perGroup = at(ctx, 16) == "1";
    // Level "1" outranks the detail switch: with "1" at 16 a blank at 8 still gives group lines,
    // while with "2" at 16 the same blank gives combination lines.
    const bool detail = !perGroup && at(ctx, 8).empty();
    const std::string grouping = at(ctx, 9);
    c.salesTeam = at(ctx, 11);
    c.buyer = at(ctx, 12);
    c.division = at(ctx, 13);
    c.fabricGroup = at(ctx, 14);
    const bool amount = at(ctx, 15) == "2";
    c.dept = at(ctx, 17);
    c.part = at(ctx, 18);
    c.unitTeam = at(ctx, 19);

    const QString rows = QStringLiteral("SELECT R.COM_CODE, R.PO_NO, R.WS_SERL, R.NAME_NO, R.LOT_NO, R.IPT_CODE, R.SUB_COM, '' AS SMP_NO, "
                                        "R.CHECK_ROLLS + R.RECEIVED_ROLLS AS ROOM_ROLLS, ROUND(R.CHECK_KG + R.RECEIVED_KG, 2) AS ROOM_KG FROM (")
        + fabric::fnFabricRoomStockSql(ctx.connection().isServer()) + QStringLiteral(") R");
    std::vector<db::Value> params = fabric::fnFabricRoomStockParams(QString::fromStdString(c.day));
    const data::SqlFilter f = fnStockFilter(c);
    // Must stay exactly two columns, code then name, because the columns after them are read by
    // number. A grouping other than "2" or "3" falls back to the customer.
    const QString grp = grouping == "2" ? QStringLiteral("S.SALE_TEAM, T.TEAM_NAME")
        : grouping == "3"               ? QStringLiteral("S.TG_CODE, G.TG_NAME")
                                        : QStringLiteral("S.COM_CODE, C.SNAME");
    // The loop below reads these columns by number, as some have no name and some names occur
    // twice: 0 and 1 the group, 2 to 6 the headquarters, division and team, 7 and 8 the customer,
    // 9 and 10 PO and style, 11 to 15 combination, lot and room, 16 and 17 rolls and kilograms, 18
    // and 19 the prices. A column added in between shifts all that follow.
    const QString sql =
        QStringLiteral("SELECT ") + grp
        + QStringLiteral(", S.DEPT_CODE, DP.DEPT_NAME, S.PART_CODE, PT.PART_NAME, S.CUST_TEAM, S.COM_CODE, C.SNAME, S.PO_NO, S.STYLE_NO, "
                         "S.WS_SERL, S.NAME_NO, S.LOT_NO, S.IPT_CODE, I.IPT_NAME, S.ROOM_ROLLS, S.ROOM_KG, "
                         "ISNULL(P.UNIT_PRICE, 0), ISNULL(P.VND_PRICE, 0) FROM (SELECT D.*, ")
        + kChainColumns + fnChainFrom(rows) + QStringLiteral(" WHERE (D.ROOM_ROLLS <> 0 OR D.ROOM_KG <> 0)") + f.sql + QStringLiteral(") S ")
        + QString::fromStdString(fnFirstRoundPriceJoin("S")) + kNames
        + QStringLiteral(" LEFT JOIN TSL154 DP ON DP.CUST_CODE = S.COM_CODE AND DP.DEPT_CODE = S.DEPT_CODE "
                         "LEFT JOIN TSL155 PT ON PT.CUST_CODE = S.COM_CODE AND PT.DEPT_CODE = S.DEPT_CODE AND PT.PART_CODE = S.PART_CODE");
    params.insert(params.end(), f.params.begin(), f.params.end());

    // group, headquarters, division, team, customer, style, PO, worksheet, combination, lot, room
    using Key = std::tuple<QString, QString, QString, QString, QString, QString, QString, int, int, QString, QString>;
    // The map both sums and sorts: the query has no ORDER BY, and the lines come out in the order
    // of the key's parts, with the style ahead of the PO.
    std::map<Key, RoomRow> out;
    ProductionDong dongs(ctx.connection(), c.day, "KNTQ0940_ROOM_STOCK");
    std::vector<db::ResultSet> read;
    {
        // The block ends the life of the settings object right after the read, so it is not held
        // while the rows are summed.
        const fabric::RoomStockReadSettings settings(ctx.connection());
        read = ctx.connection().run(sql.toStdString(), params);
    }
    for (db::ResultSet& rs : read) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const auto t = [&](int col) { return rs.text(r, col).trimmed(); };
            // Parts that the chosen level of detail does not show are left blank or 0, so rows
            // differing only in them fall on one key. Two lots of 30 and 20 kg in one style make
            // one line of 50 kg without detail and two lines with it.
            Key k = perGroup ? Key{t(0), {}, {}, {}, {}, {}, {}, 0, 0, {}, {}}
                             : Key{t(0), t(2), t(4), t(6), t(7), t(10), t(9), detail ? t(11).toInt() : 0, detail ? t(12).toInt() : 0,
                                   detail ? t(13) : QString(), detail ? t(14) : QString()};
            RoomRow& a = out[k];
            a.grpName = t(1);
            if (!perGroup) a.deptName = t(3), a.partName = t(5), a.comName = t(8), a.styleNo = t(10);
            if (detail) a.roomName = t(15);
            const data::Decimal kg = fnProductionFigure(t(17));
            a.rolls += fnProductionFigure(t(16));
            a.kg += kg;
            if (amount) {
                // The amount is worked out for each source row from its own kilograms and prices
                // and then added, since the rows of a line may be priced differently. A row for
                // which no amount comes back adds nothing and marks the line.
                const std::optional<data::Decimal> dong = dongs.of(t(7), kg, fnProductionFigure(t(18)), fnProductionFigure(t(19)));
                if (dong) a.amt += *dong;
                else a.unpriced = true;
            }
        }
    }
    db::ResultSet result({"GRP_CODE", "GRP_NAME", "DEPT_CODE", "DEPT_NAME", "PART_CODE", "PART_NAME", "CUST_TEAM", "COM_CODE", "COM_NAME", "PO_NO",
                          "STYLE_NO", "WS_SERL", "NAME_NO", "LOT_NO", "IPT_CODE", "IPT_NAME", "ROLLS", "KG", "AMT", "NO_PRICE"});
    for (const auto& [k, a] : out) {
        const auto s = [](const QString& v) { return db::Value(v.toStdString()); };
        const auto num = [](const data::Decimal& v, int places) { return db::Value(v.text(places).toDouble()); };
        // The order must follow the column names above; the key holds the style before the PO, but
        // the result shows the PO first. Worksheet and combination are NULL without detail, so the
        // key's placeholder 0 is not printed as a number. Figures are cut to their printed places
        // only here, after the summing.
        result.appendRow({s(std::get<0>(k)), s(a.grpName), s(std::get<1>(k)), s(a.deptName), s(std::get<2>(k)), s(a.partName), s(std::get<3>(k)),
                          s(std::get<4>(k)), s(a.comName), s(std::get<6>(k)), s(a.styleNo),
                          detail ? db::Value(std::int64_t(std::get<7>(k))) : db::Value(), detail ? db::Value(std::int64_t(std::get<8>(k))) : db::Value(),
                          s(std::get<9>(k)), s(std::get<10>(k)), s(a.roomName), num(a.rolls, 0), num(a.kg, 2), num(a.amt, 0),
                          a.unpriced && amount ? settlement::kNoPrice.toStdString() : std::string()});
    }
    ctx.addResult(std::move(result));
}

} // namespace

void sbRegisterFabricStockReports(db::Registry& registry)
{
    // The names must match those the reports ask for, and the procedures repeat them in their
    // error texts.
    registry.addProcedure("KNTQ0940_FABRIC_STOCK", fabricStock);
    registry.addProcedure("KNTQ0940_ROOM_STOCK", roomStock);
}

} // namespace reports
