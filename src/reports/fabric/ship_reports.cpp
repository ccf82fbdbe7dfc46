/*
 * Answers three shipping reports, each a function that takes the connection and the report's
 * values as a list of texts and returns one result set. The sales and style reports build on the
 * fabric area's statement of shipped lines for a period; the first sums them in memory to price
 * each line, the second lets the server group them. The control report hands the stock per
 * combination to the production control and adds the needle count to its rows. Registration wraps
 * each function as a procedure and fixes how many arguments reach it.
 */
#include "reports/fabric/ship_reports.h"

#include <map>
#include <set>
#include <tuple>

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/ship_period_lines.h"
#include "fabric/stock/fabric_stock.h"
#include "orders/work_kind.h"
#include "reports/orders/order_balance.h"
#include "reports/production/control/production_control.h"
#include "settlement/settlement_rules.h"

namespace reports {

namespace {

// Positions count from 1. QStringList::value gives an empty text beyond the end, so a position
// that was not passed reads as an open condition and not as an error.
std::string value(const QStringList& inputs, int position) { return inputs.value(position - 1).trimmed().toStdString(); }

// Text that is no number counts as 0, so a price missing after a left join is treated as no price.
data::Decimal decimal(const QString& s) { return data::Decimal::parse(s.trimmed()).value_or(data::Decimal(0)); }

// Finds the column by its exact name, case included. A missing column stops the report instead of
// letting a wrong one be read.
int column(const db::ResultSet& rs, const char* name)
{
    for (int k = 0; k < rs.columnCount(); ++k)
        if (rs.columnName(k) == name) return k;
    throw db::ProcedureError(std::string("no column ") + name);
}

// Keeps the last result set the statement gave and drops earlier ones. A result set with no rows
// is fine; only the lack of a result set is an error.
db::ResultSet only(std::vector<db::ResultSet> got)
{
    if (got.empty()) throw db::ProcedureError("the statement gave no rows");
    return std::move(got.back());
}

} // namespace

db::ResultSet fnShipSales(db::Connection& c, const QStringList& inputs)
{
    const std::string day = value(inputs, 1);
    const std::vector<std::string> names = {"COM_CODE", "SNAME",   "PO_NO",    "STYLE_NO", "IPT_CODE", "IPT_NAME", "TG_CODE", "TG_NAME",
                                            "TEAM_CODE", "TEAM_NAME", "INVOICES", "ROLLS", "KG",       "AMOUNT",   "NO_PRICE"};
    db::ResultSet out(names);
    // Without a day no query is run; the caller still gets the full set of column names.
    if (day.empty()) return out;
    fabric::ShipPeriodConditions pc;
    // The shipped lines are asked for as a period, so a single day is one that starts and ends on
    // it.
    pc.from = pc.to = day;
    pc.scope = value(inputs, 2);
    pc.customer = value(inputs, 4);
    pc.poNo = value(inputs, 5);
    pc.room = value(inputs, 6);
    pc.itemClass = value(inputs, 8);
    pc.salesTeam = value(inputs, 11);
    pc.buyer = value(inputs, 12);
    pc.division = value(inputs, 13);
    const fabric::ShipPeriodStatement lines = fabric::fnShipPeriodLinesSql(pc);
    const std::string workKind = value(inputs, 3), progress = value(inputs, 9), grouping = value(inputs, 10);

    // The loop reads these by number: 0 to 9 the codes and names of the line, 10 to 12 the
    // invoice, 13 and 14 rolls and kilograms, 15 and 16 the prices, 17 the status added below.
    QString sql = QStringLiteral("SELECT S.COM_CODE, ISNULL(CU.SNAME, ''), S.PO_NO, S.STYLE_NO, S.IPT_CODE, ISNULL(I.IPT_NAME, ''), S.TG_CODE, "
                                 "ISNULL(G.TG_NAME, ''), S.TEAM_CODE, ISNULL(TM.TEAM_NAME, ''), S.CHUL_YYMM, S.BOOK_NO, S.PAPER_NO, S.ROLLS, S.KG, "
                                 "R.UNIT_PRICE, R.VND_PRICE");
    std::vector<db::Value> params;
    // The status is worked out on the server only when the progress needs it; otherwise a blank
    // holds column 17. Its question mark stands in the select list, ahead of those in the lines'
    // statement, so the day must be bound first.
    if (progress == "1" || progress == "2") {
        sql += QStringLiteral(", ISNULL(DBO.FN_STATUS_CHK1(S.COM_CODE, S.PO_NO, S.WS_SERL, S.NAME_NO, S.STEP, ?), '')");
        params.emplace_back(day);
    } else {
        sql += QStringLiteral(", ''");
    }
    // The price comes from the round the line was shipped under, as STEP is part of the join. The
    // 1 = 1 lets the work kind be added with AND whether or not it is there.
    sql += QStringLiteral(" FROM (") + lines.sql
         + QStringLiteral(") S LEFT JOIN MK_WS_STYLE R ON R.PO_NO = S.PO_NO AND R.COM_CODE = S.COM_CODE AND R.WS_SERL = S.WS_SERL"
                          " AND R.STEP = S.STEP LEFT JOIN TSL15 CU ON CU.CODE = S.COM_CODE LEFT JOIN MK_INSPECT I ON I.IPT_CODE = S.IPT_CODE"
                          " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = S.TG_CODE LEFT JOIN THU02 TM ON TM.TEAM_CODE = S.TEAM_CODE"
                          " WHERE 1 = 1");
    params.insert(params.end(), lines.params.begin(), lines.params.end());
    const QString kind = orders::fnWorkKindOfRowSql(workKind, QStringLiteral("S.COM_CODE"), QStringLiteral("S.PO_NO"));
    if (!kind.isEmpty()) sql += QStringLiteral(" AND ") + kind;
    const db::ResultSet rs = only(c.run(sql.toStdString(), params));

    // One report line: its ten codes and names, the distinct invoices and the sums. The set keeps
    // an invoice from counting twice when several of its lines fall on the same report line.
    struct Row {
        QStringList key;
        std::set<QString> invoices;
        data::Decimal rolls, kg, amount;
        bool unpriced = false;
    };
    std::map<QStringList, Row> rows;
    OrderDongRates rates(c, day);
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        const QString status = rs.text(r, 17).trimmed();
        // "1" keeps N and H, "2" keeps M and Y, and any other progress keeps every line. A line
        // with a blank status therefore shows in neither "1" nor "2".
        if (progress == "1" && status != QLatin1String("N") && status != QLatin1String("H")) continue;
        if (progress == "2" && status != QLatin1String("M") && status != QLatin1String("Y")) continue;
        QStringList key;
        for (int k = 0; k < 10; ++k) key << rs.text(r, k).trimmed();
        // the grouping's unit first, so that the rows come in the report's order
        QStringList sortKey = {key[0], key[2], key[4], key[6], key[8]};
        // The unit put in front is already part of the key, so it changes the order of the lines
        // and not which of them are summed together. Grouping "2" sorts by room, "3" by fabric
        // group, blank by sales team, and any other value leaves the customer first.
        if (grouping == "2") sortKey.prepend(key[4]);
        else if (grouping == "3") sortKey.prepend(key[6]);
        else if (grouping.empty()) sortKey.prepend(key[8]);
        Row& row = rows[sortKey];
        row.key = key;
        // An invoice is known by month, book and paper together. The separator keeps the parts
        // apart: without it book 1 paper 12 and book 11 paper 2 would both read 112. An invoice
        // spread over two report lines counts once in each.
        row.invoices.insert(rs.text(r, 10) + QChar(0x1f) + rs.text(r, 11).trimmed() + QChar(0x1f) + rs.text(r, 12).trimmed());
        const data::Decimal kg = decimal(rs.text(r, 14)), price = decimal(rs.text(r, 15)), vnd = decimal(rs.text(r, 16));
        row.rolls += decimal(rs.text(r, 13));
        row.kg += kg;
        // A rate is looked up only for a line with a dollar price and no dong price, so a missing
        // rate cannot stop a report that has no need of it.
        const std::optional<data::Decimal> rate = price.sign() > 0 && vnd.sign() <= 0 ? rates.of(key[0]) : std::optional<data::Decimal>();
        const settlement::OrderAmount a = settlement::fnOrderAmount(kg, price, vnd, rate);
        if (!a.priced) {
            row.unpriced = true;
            row.amount += kg;
        } else if (!a.dong) {
            // A priced line that cannot be turned into dong ends the whole report, as a total
            // without it would look complete.
            throw db::ProcedureError("KNTQ0940_SHIP_SALES: " + key[0].toStdString() + ": no dollar rate on or before " + day);
        } else {
            row.amount += *a.dong;
        }
    }
    // The map hands out the lines in the order of the sort key. The values follow the column names
    // at the top: the ten of the key, then invoices, rolls, kilograms, amount and the no-price
    // mark.
    for (const auto& [sortKey, row] : rows) {
        std::vector<db::Value> v;
        for (const QString& k : row.key) v.emplace_back(k.toStdString());
        v.emplace_back(static_cast<long long>(row.invoices.size()));
        v.emplace_back(row.rolls.text(0).toStdString());
        v.emplace_back(row.kg.text(2).toStdString());
        v.emplace_back(row.amount.text(0).toStdString());
        v.emplace_back(row.unpriced ? settlement::kNoPrice.toStdString() : std::string());
        out.appendRow(v);
    }
    return out;
}

// Only builds the statement and its values; fnShipControl runs it. Inputs are read from index 0
// here, so index 4 is the report's fifth value.
ShipControlStock fnShipControlStockSql(const QStringList& inputs)
{
    // The stock per combination by the fabric stock rule; a scope of one knitting reads it as the
    // rooms hold it, split by knitter (the same kilograms in all, at twelve times the cost over a
    // year, so the whole stock does not pay for the split).
    const QString day = inputs.value(0).trimmed(), scope = inputs.value(1).trimmed(), customer = inputs.value(4).trimmed();
    const bool split = scope == QLatin1String("1") || scope == QLatin1String("2");
    ShipControlStock out;
    out.sql = QStringLiteral("SELECT R.COM_CODE, R.PO_NO, R.WS_SERL, R.NAME_NO, SUM(R.STOCK_KG) AS STOCK_KG FROM (")
              + (split ? fabric::fnFabricRoomStockSql() : fabric::fnFabricStockSql(production::ProductionRows::PerCombination))
              + QStringLiteral(") R WHERE 1 = 1");
    // Must branch on the same flag as the statement above, since the values have to fit the
    // question marks of the query chosen.
    out.params = split ? fabric::fnFabricRoomStockParams(day) : fabric::fnFabricStockParams(day);
    // The knitter is tested only when the scope is "1" or "2", the very cases in which the split
    // rows, read by knitter, are the source.
    if (scope == QLatin1String("1")) out.sql += QStringLiteral(" AND R.SUB_COM = '0001'");
    if (scope == QLatin1String("2")) out.sql += QStringLiteral(" AND R.SUB_COM <> '0001'");
    if (!customer.isEmpty()) {
        out.sql += QStringLiteral(" AND R.COM_CODE = ?");
        // The customer's question mark comes after those of the stock query, so its value goes to
        // the end.
        out.params.emplace_back(customer.toStdString());
    }
    // Brings the rows of the stock query back to one per combination. fnShipControl assigns each
    // row to its key without adding, so a second row for a combination would replace the first.
    out.sql += QStringLiteral(" GROUP BY R.COM_CODE, R.PO_NO, R.WS_SERL, R.NAME_NO");
    return out;
}

db::ResultSet fnShipControl(db::Connection& c, const QStringList& inputs)
{
    // the production control's positions: 4 the customer, 5 the PO, 6 the item group
    QStringList control = inputs;
    while (control.size() < 22) control << QString();
    // The control wants customer, PO and item group at 4, 5 and 6, while this report has them at
    // 5, 6 and 4. The values are taken from inputs and not from control, so a swap cannot read a
    // place already overwritten.
    control[3] = inputs.value(4);
    control[4] = inputs.value(5);
    control[5] = inputs.value(3);
    const QString customer = inputs.value(4).trimmed();
    const ShipControlStock stockSql = fnShipControlStockSql(inputs);
    ComboFigures stock;
    const db::ResultSet held = only(c.run(stockSql.sql.toStdString(), stockSql.params));
    for (std::size_t r = 0; r < held.rowCount(); ++r)
        stock[fnControlComboKey(held.text(r, 0), held.text(r, 1), held.text(r, 2), held.text(r, 3))] = decimal(held.text(r, 4));
    // The stock map is passed by address and has to be filled before this call, which takes the
    // control's rows with it.
    const db::ResultSet rows = fnProductionControl(c, control, true, &stock);

    // the worksheets' needle counts, read once
    std::map<std::tuple<QString, QString, long long>, long long> needles;
    QString sql = QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, ISNULL(CHIM_CNT, 0) FROM MK_WORKSHEET");
    std::vector<db::Value> params;
    if (!customer.isEmpty()) {
        sql += QStringLiteral(" WHERE COM_CODE = ?");
        params.emplace_back(customer.toStdString());
    }
    const db::ResultSet ws = only(c.run(sql.toStdString(), params));
    // Customer and PO are trimmed and the serial is read as a number, both here and in the lookup
    // below, so padding on one side does not hide a match.
    for (std::size_t r = 0; r < ws.rowCount(); ++r)
        needles[{ws.text(r, 0).trimmed(), ws.text(r, 1).trimmed(), ws.text(r, 2).toLongLong()}] = ws.text(r, 3).toDouble();

    std::vector<std::string> names;
    for (int k = 0; k < rows.columnCount(); ++k) names.push_back(rows.columnName(k));
    names.emplace_back("CHIM_CNT");
    db::ResultSet out(names);
    // The key columns are found by name, so the control may move its columns; if one is missing,
    // the report stops with an error.
    const int com = column(rows, "COM_CODE"), po = column(rows, "PO_NO"), serl = column(rows, "WS_SERL");
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        std::vector<db::Value> v;
        for (int k = 0; k < rows.columnCount(); ++k) v.push_back(rows.value(r, k));
        const auto it = needles.find({rows.text(r, com).trimmed(), rows.text(r, po).trimmed(), rows.text(r, serl).toLongLong()});
        // A row without a worksheet gets 0, the same as a worksheet whose count is NULL, so the
        // two cannot be told apart in the result. The count goes last to match the name added at
        // the end.
        v.emplace_back(it == needles.end() ? 0LL : it->second);
        out.appendRow(v);
    }
    return out;
}

db::ResultSet fnStyleShip(db::Connection& c, const QStringList& inputs)
{
    // Serves only the empty answer below; a filled one takes its names from the query. The two
    // lists must therefore agree in names and order.
    const std::vector<std::string> names = {"MPO_NO",   "COM_CODE", "PO_NO",      "STYLE_NO", "WS_SERL",  "NAME_NO",    "CHULHA_DATE",
                                            "BOOK_NO",  "PAPER_NO", "CHULHA_COM", "SHIP_NAME", "IPT_CODE", "IPT_NAME",  "SHIP_ROLLS",
                                            "SHIP_KG",  "RET_ROLLS", "RET_KG",    "NET_KG"};
    fabric::ShipPeriodConditions pc;
    pc.from = value(inputs, 1);
    pc.to = value(inputs, 2);
    pc.customer = value(inputs, 3);
    pc.poNo = value(inputs, 4);
    // The end date, customer and PO are required, and without one of them no query is run. The
    // start date may be blank.
    if (pc.to.empty() || pc.customer.empty() || pc.poNo.empty()) return db::ResultSet(names);
    pc.scope = value(inputs, 5);
    // The room counts only under scope "1" and the knitter only under "2"; a value left in the
    // other position is ignored.
    if (pc.scope == "1") pc.room = value(inputs, 6);
    if (pc.scope == "2") pc.knitter = value(inputs, 7);
    pc.members = value(inputs, 8) == "1";
    const fabric::ShipPeriodStatement lines = fabric::fnShipPeriodLinesSql(pc);
    // Returned lines are taken to carry negative figures: they are negated for the return columns
    // and summed as they are for the net. A shipment of 100 kg and a return of -15 give SHIP_KG
    // 100, RET_KG 15 and NET_KG 85. CHUL_YYMM is grouped on but not shown, so invoices that differ
    // only in it stay on separate lines.
    const QString sql =
        QStringLiteral("SELECT S.MPO_NO, S.COM_CODE, S.PO_NO, S.STYLE_NO, S.WS_SERL, S.NAME_NO, S.CHULHA_DATE, S.BOOK_NO, S.PAPER_NO, "
                       "S.CHULHA_COM, ISNULL(T.SNAME, '') AS SHIP_NAME, S.IPT_CODE, ISNULL(I.IPT_NAME, '') AS IPT_NAME, "
                       "SUM(CASE WHEN S.RETURNED = 0 THEN S.ROLLS ELSE 0 END) AS SHIP_ROLLS, "
                       "SUM(CASE WHEN S.RETURNED = 0 THEN S.KG ELSE 0 END) AS SHIP_KG, "
                       "SUM(CASE WHEN S.RETURNED = 1 THEN -S.ROLLS ELSE 0 END) AS RET_ROLLS, "
                       "SUM(CASE WHEN S.RETURNED = 1 THEN -S.KG ELSE 0 END) AS RET_KG, SUM(S.KG) AS NET_KG FROM (")
        + lines.sql
        + QStringLiteral(") S LEFT JOIN TSL15 T ON T.CODE = S.CHULHA_COM LEFT JOIN MK_INSPECT I ON I.IPT_CODE = S.IPT_CODE "
                         "GROUP BY S.MPO_NO, S.COM_CODE, S.PO_NO, S.STYLE_NO, S.WS_SERL, S.NAME_NO, S.CHULHA_DATE, S.CHUL_YYMM, S.BOOK_NO, "
                         "S.PAPER_NO, S.CHULHA_COM, T.SNAME, S.IPT_CODE, I.IPT_NAME "
                         "ORDER BY S.PO_NO, S.WS_SERL, S.NAME_NO, S.CHULHA_DATE, S.BOOK_NO, S.PAPER_NO, S.CHULHA_COM, S.IPT_CODE");
    return only(c.run(sql.toStdString(), lines.params));
}

void sbRegisterShipReports(db::Registry& registry)
{
    // The count and function are captured by value, because the procedure is called after this
    // function has returned.
    const auto add = [&registry](const char* name, std::size_t count, db::ResultSet (*fn)(db::Connection&, const QStringList&)) {
        registry.addProcedure(name, [count, fn](db::ProcedureContext& ctx) {
            QStringList inputs;
            for (std::size_t i = 0; i < count; ++i) inputs << QString::fromStdString(ctx.arg(i));
            ctx.addResult(fn(ctx.connection(), inputs));
        });
    };
    // The number is how many arguments are copied into the list. It must cover the highest
    // position the function reads: a fourteenth value read by fnShipSales would come back blank,
    // without an error, until the 13 is raised.
    add("KNTQ0940_SHIP_SALES", 13, fnShipSales);
    add("KNTQ0940_SHIP_CONTROL", 22, fnShipControl);
    add("KNTQ0940_STYLE_SHIP", 8, fnStyleShip);
}

} // namespace reports
