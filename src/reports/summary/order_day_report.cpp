/*
 * Turns the order office's intake into priced rows, then into report lines. fnOrderDayRows runs
 * one query over the intake, prices each grouped row in C++ and returns it under the column list
 * at the top. fnOrderDayLines rearranges a form's positions into the fourteen values that function
 * expects, picks the kinds and the measure, and sums the rows into sorted lines. The registered
 * procedures are thin shells round these two that move positions into place or rename result
 * columns. Values travel by position from step to step, so a shift in one list has to be matched
 * in the next.
 */
#include "reports/summary/order_day_report.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "data/money.h"
#include "db/connection.h"
#include "db/registry.h"
#include "fabric/ship_lines.h"
#include "orders/day_figures.h"
#include "orders/work_kind.h"
#include "reports/orders/order_balance.h"
#include "reports/production/production_amounts.h"
#include "reports/summary/summary_sources.h"
#include "settlement/settlement_rules.h"
#include "data/sql_filter.h"

namespace reports {

namespace {

// The order matters: cells 0 to 18 are copied from the query as they stand, then kilograms,
// dollars, dong and the delivery date are appended. This list, the select list and that append
// must change together.
const std::vector<std::string> kOrderRowColumns = {"KIND",      "MOVE_DATE", "COM_CODE",  "SNAME",          "DEPT_CODE", "DEPT_NAME",
                                              "PART_CODE", "PART_NAME", "TEAM_CODE", "TEAM_NAME",      "SALE_TEAM", "SALE_TEAM_NAME",
                                              "TG_CODE",   "TG_NAME",   "PO_NO",     "STYLE_NO",       "WS_SERL",   "NAME_NO",
                                              "STEP",      "ORDER_KG",  "USD_AMT",   "VND_AMT",        "DELI_DATE"};
// the select list's kilograms after the kind, the day, the scope columns and the round's keys
constexpr int kKgColumn = 19;

// A name missing from the list gives the list's size, 23, which is one past the last column.
int column(const char* name) { return int(std::find(kOrderRowColumns.begin(), kOrderRowColumns.end(), name) - kOrderRowColumns.begin()); }

} // namespace

db::ResultSet fnOrderDayRows(db::Connection& c, const QStringList& values)
{
    const std::string from = fnSummaryValue(values, 0), to = fnSummaryValue(values, 1);
    const SummaryConditions cond = fnSummaryConditions(values, 2);
    std::vector<db::Value> params;
    // Five from/to pairs fill the placeholders of the intake statement. It comes before the filter
    // in the query text, so these ten values must precede the filter's own.
    for (int i = 0; i < 5; ++i) params.insert(params.end(), {from, to});
    data::SqlFilter f;
    sbSummaryScopeFilter(f, cond);
    const QString kind = orders::fnWorkKindOfRowSql(cond.workKind, QStringLiteral("F.COM_CODE"), QStringLiteral("F.PO_NO"));
    f.add(!kind.isEmpty(), kind);
    const QString knitter = fabric::fnShipLineKnitter(QStringLiteral("K.SUBCON_COM"));
    // The text leaves the EXISTS bracket open and the scope tests below close it. A row with
    // NAME_NO 0 matches the allocations of its whole round, a row with a number just that
    // number's.
    const QString knitters = QStringLiteral("EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB K WHERE K.PO_NO = F.PO_NO AND K.COM_CODE = F.COM_CODE "
                                            "AND K.WS_SERL = F.WS_NO AND K.STEP = F.STEP AND (F.NAME_NO = 0 OR K.NAME_NO = F.NAME_NO) AND ")
        + knitter;
    // EXISTS is satisfied by one matching allocation, so a round shared by the mill and an outside
    // knitter passes under scope "1" and under scope "2". Any other scope adds no condition.
    f.add(cond.scope == "1", knitters + QStringLiteral(" = '0001')"));
    f.add(cond.scope == "2", knitters + QStringLiteral(" <> '0001')"));
    params.insert(params.end(), f.params.begin(), f.params.end());
    // WS_SERL is carried twice: WS_NO unconverted for the joins, WS_SERL as text for the output.
    // The round is left-joined, so intake without a matching round stays in with prices 0 and an
    // empty delivery date. Prices and date are selected unsummed and therefore have to stand in
    // the GROUP BY too.
    const QString sql = QStringLiteral("SELECT F.KIND, F.MOVE_DATE, ") + fnSummaryScopeColumns()
        + QStringLiteral(", F.WS_SERL, F.NAME_NO, F.STEP, SUM(F.ORDER_KG) AS ORDER_KG, ISNULL(R.UNIT_PRICE, 0) AS UNIT_PRICE, "
                         "ISNULL(R.VND_PRICE, 0) AS VND_PRICE, ISNULL(R.DELI_DATE, '') AS DELI_DATE FROM (SELECT I.KIND, I.MOVE_DATE, "
                         "I.PO_NO, I.COM_CODE, I.WS_SERL AS WS_NO, CAST(I.WS_SERL AS VARCHAR(10)) AS WS_SERL, I.STEP, I.NAME_NO, "
                         "I.ORDER_KG FROM (")
        + orders::fnOrderIntakeSql() + QStringLiteral(") I) F") + fnSummaryScopeJoins(QStringLiteral("F.WS_NO"))
        + QStringLiteral(" LEFT JOIN MK_WS_STYLE R ON R.PO_NO = F.PO_NO AND R.COM_CODE = F.COM_CODE AND R.WS_SERL = F.WS_NO AND R.STEP = F.STEP"
                         " WHERE 1 = 1")
        + f.sql + QStringLiteral(" GROUP BY F.KIND, F.MOVE_DATE, ") + fnSummaryScopeGroupBy()
        + QStringLiteral(", F.WS_SERL, F.NAME_NO, F.STEP, R.UNIT_PRICE, R.VND_PRICE, R.DELI_DATE"
                         " ORDER BY F.MOVE_DATE, F.KIND, F.COM_CODE, F.PO_NO, F.WS_SERL, F.STEP, F.NAME_NO");

    db::ResultSet out(kOrderRowColumns);
    // One rate source serves the whole result and is tied to the period's end, so a customer's
    // rows of different days do not each look for a rate of their own day.
    OrderDongRates rates(c, to);
    for (db::ResultSet& rs : c.run(sql.toStdString(), params)) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            std::vector<db::Value> row;
            for (int i = 0; i < kKgColumn; ++i) row.emplace_back(fnTrimmedCell(rs, r, i));
            const data::Decimal kg = fnProductionFigure(rs.text(r, kKgColumn)), price = fnProductionFigure(rs.text(r, kKgColumn + 1)),
                                vnd = fnProductionFigure(rs.text(r, kKgColumn + 2));
            const QString customer = rs.text(r, 2).trimmed();
            // A rate is looked up just for a row with a dollar price and no dong price. A price of
            // 2.50 with dong price 0 needs one; with a dong price of 60000 the row goes on without
            // it.
            const std::optional<data::Decimal> rate = price.sign() > 0 && vnd.sign() <= 0 ? rates.of(customer) : std::nullopt;
            const settlement::OrderAmount a = settlement::fnOrderAmount(kg, price, vnd, rate);
            // A priced row without a dong amount stops the whole procedure instead of showing 0.
            // The append below reads a.dong without testing it and relies on this check.
            if (a.priced && !a.dong)
                throw db::ProcedureError("KNTQ08_ORDER_DAY: " + customer.toStdString() + ": no dollar rate on or before " + to);
            // Kilograms and dollars are fixed to two decimals here and dong to whole units, so
            // later sums over these rows add the rounded figures.
            row.insert(row.end(), {db::Value(kg.text(2).toStdString()), db::Value(a.priced ? a.dollars.text(2).toStdString() : std::string("0")),
                                   db::Value(a.priced ? a.dong->text(0).toStdString() : std::string("0")),
                                   db::Value(rs.text(r, kKgColumn + 3).trimmed().toStdString())});
            out.appendRow(row);
        }
    }
    return out;
}

// Each row is either skipped for its kind or added to exactly one line, whose key is the sales
// team, the group, the line unit and the round. Parts that the form or level does not use are left
// empty in the key, which merges the rows that differ in them.
db::ResultSet fnOrderDayLines(db::Connection& c, const QString& form, const QString& figures, const QStringList& positions, const QString& from)
{
    // Positions are counted from 1 here, as the form descriptions count them, while
    // positions.value(...) below counts from 0.
    const auto at = [&](int n) { return fnSummaryValue(positions, n - 1); };
    const std::string fig = figures.trimmed().toStdString();
    const bool twelve = form == QLatin1String("R") || form == QLatin1String("D");
    if (!twelve && form != QLatin1String("A") && form != QLatin1String("M") && form != QLatin1String("K") && form != QLatin1String("C"))
        throw db::ProcedureError("KNTQ08C4_ORDER_DAY: no such form of the intake");
    // the kinds the lines read and whether the one measure is the amount
    std::set<std::string> kinds = {"1", "2", "3", "4"};
    bool amounts = fig == "2";
    if (form == QLatin1String("K")) {
        // The figures number the kinds differently from the rows: "4" reads kind "1" (received)
        // and "1" reads kind "2" (notified). Text outside the map leaves all four kinds in.
        const std::map<std::string, std::string> kindOf = {{"4", "1"}, {"1", "2"}, {"2", "3"}, {"3", "4"}};
        if (const auto it = kindOf.find(fig); it != kindOf.end()) kinds = {it->second};
    } else if (form == QLatin1String("R")) {
        kinds = {"1"};
    } else if (form == QLatin1String("C")) {
        kinds = {"1", "4"};
    } else if (form == QLatin1String("D")) {
        // Just the first character counts, held within 1 to 6, and empty text reads as 1. For "5",
        // (5 - 1) % 3 + 2 gives kind "3" (added), and 5 > 3 selects amounts.
        const int n = fig.empty() ? 1 : std::clamp(fig[0] - '0', 1, 6);
        kinds = {std::to_string((n - 1) % 3 + 2)};
        amounts = n > 3;
    }
    // the conditions of the base date, in the rows' order
    QStringList values = {from.trimmed().isEmpty() ? positions.value(0) : from, positions.value(0)};
    // Position 6 is left out here because it comes after the next three values in the rows' order.
    // Two dates, these five, three more, position 6 and the three units make the fourteen.
    for (int p : {2, 3, 4, 5, 7})
        values << positions.value(p - 1);
    // The twelve-position forms have no unit positions, so three empty values keep the count at
    // fourteen.
    if (twelve)
        values << positions.value(9) << positions.value(10) << positions.value(11) << positions.value(5) << QString() << QString() << QString();
    else
        values << positions.value(10) << positions.value(11) << positions.value(12) << positions.value(5) << positions.value(14)
               << positions.value(15) << positions.value(16);
    const db::ResultSet rows = fnOrderDayRows(c, values);
    const auto col = [&](std::size_t r, const char* name) { return rows.text(r, column(name)); };

    const std::string level = twelve ? std::string("6") : at(14);
    const std::string grouping = twelve ? at(8) : at(9);
    // An empty position switches these on: the sales team above the groups, and a line per round.
    // The twelve-position forms have a line per round whatever the positions say.
    const bool sale = (twelve ? at(9) : at(10)).empty(), detail = twelve || at(8).empty();
    const SummaryLineUnit unit = fnSummaryLineUnit(level);
    const bool styles = unit.styles;
    const char *lineCode = unit.code, *lineName = unit.name;
    const char *groupCode = "COM_CODE", *groupName = "SNAME";
    // The grouping counts on the style levels alone; on the others the group stays the customer
    // whatever was passed.
    if (styles && grouping == "2") groupCode = "TG_CODE", groupName = "TG_NAME";
    else if (styles && grouping.empty()) groupCode = "SALE_TEAM", groupName = "SALE_TEAM_NAME";
    const bool customers = level == "1";

    using Key = std::tuple<QString, QString, QString, QString>;
    struct Line {
        QString groupName, lineName, deli;
        int ws = 0, step = 0;
        data::Decimal kg[4], amt[4];
    };
    // The map's key order is also the order of the output lines, so sorting goes by sales team
    // name, then group code, line code and round text.
    std::map<Key, Line> lines;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        const std::string kind = col(r, "KIND").toStdString();
        // This filter also guards the array index below: the kinds are drawn from "1" to "4", so
        // kind[0] - '1' stays within 0 to 3.
        if (!kinds.count(kind)) continue;
        const QString orderLine =
            detail ? col(r, "STYLE_NO") + QStringLiteral(" / ") + col(r, "WS_SERL") + QStringLiteral(" / ") + col(r, "STEP") : QString();
        // When the groups are themselves the sales teams, the team is not repeated above them.
        const bool saleAbove = sale && !(styles && grouping.empty());
        Line& l = lines[{saleAbove ? col(r, "SALE_TEAM_NAME") : QString(), customers ? QString() : col(r, groupCode), col(r, lineCode), orderLine}];
        // Names are not part of the key, so rows with one code and differing names share a line
        // and the last row read supplies the name.
        l.groupName = customers ? QString() : col(r, groupName);
        l.lineName = col(r, lineName);
        if (detail) l.deli = col(r, "DELI_DATE"), l.ws = col(r, "WS_SERL").toInt(), l.step = col(r, "STEP").toInt();
        const int k = kind[0] - '1';
        l.kg[k] += fnProductionFigure(col(r, "ORDER_KG"));
        l.amt[k] += fnProductionFigure(col(r, "USD_AMT"));
    }
    // These 25 columns match the cells appended below one for one: nine for the line, five
    // kilograms, five amounts, five of the chosen measure and FIG.
    db::ResultSet out({"SALE_GROUP", "GROUP_CODE", "GROUP_NAME", "LINE_CODE", "LINE_NAME", "ORDER_LINE", "DELI_DATE", "WS_SERL", "STEP", "K1", "K2", "K3",
                       "K4", "KN", "A1", "A2", "A3", "A4", "AN", "F1", "F2", "F3", "F4", "F5", "FIG"});
    for (const auto& [k, l] : lines) {
        std::vector<db::Value> row{std::get<0>(k).toStdString(), std::get<1>(k).toStdString(), l.groupName.toStdString(),
                                   std::get<2>(k).toStdString(), l.lineName.toStdString(), std::get<3>(k).toStdString(), l.deli.toStdString(),
                                   db::Value(std::int64_t(l.ws)), db::Value(std::int64_t(l.step))};
        // the net intake: what was received and added less what was cancelled
        const data::Decimal kgNet = l.kg[0] + l.kg[2] - l.kg[3], amtNet = l.amt[0] + l.amt[2] - l.amt[3];
        // Kinds that were not read stand at 0. With 100 kg received, 30 notified, 20 added and 15
        // cancelled, KN is 105: the notified kilograms show in K2 but do not enter the net.
        for (const data::Decimal& d : {l.kg[0], l.kg[1], l.kg[2], l.kg[3], kgNet, l.amt[0], l.amt[1], l.amt[2], l.amt[3], amtNet})
            row.emplace_back(d.text(2).toDouble());
        for (int i = 0; i < 4; ++i) row.emplace_back((amounts ? l.amt[i] : l.kg[i]).text(2).toDouble());
        row.emplace_back((amounts ? amtNet : kgNet).text(2).toDouble());
        // the one kind a received or a kind's report reads
        data::Decimal one;
        // No test for the kind is needed where a single one was read, since the others are 0.
        // Where several were read this is a plain total in which cancelled figures add up too,
        // unlike the net.
        for (int i = 0; i < 4; ++i) one += amounts ? l.amt[i] : l.kg[i];
        row.emplace_back(one.text(2).toDouble());
        out.appendRow(row);
    }
    return out;
}

void sbRegisterOrderIntakeReport(db::Registry& registry)
{
    registry.addProcedure("KNTQ08_ORDER_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(fnOrderDayRows(ctx.connection(), fnProcedureTexts(ctx, 0, 14)));
    });
    registry.addProcedure("KNTQ08C4_ORDER_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(fnOrderDayLines(ctx.connection(), QString::fromStdString(ctx.arg(0)).trimmed(), QString::fromStdString(ctx.arg(1)),
                                      fnProcedureTexts(ctx, 2, 19)));
    });
    registry.addProcedure("KNTQ08C4_ALL_DAY", [](db::ProcedureContext& ctx) {
        // the invoice panel's sixteen positions in the places of the seventeen: no progress, no
        // rounds, its grouping, sales team and level block one place on; "1" at 16 from the month's first day
        const QStringList p = fnProcedureTexts(ctx, 0, 16);
        // Position 7 is empty and position 8 is "1", which turns the line per round off. From
        // there p[6], the grouping, lands at position 9 and p[11], the level, at position 14.
        const QStringList positions = {p[0], p[1], p[2], p[3], p[4], p[5], QString(), QStringLiteral("1"), p[6],
                                       p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14]};
        // The first eight characters keep year, month and both slashes: "2024/03/15" becomes
        // "2024/03/01". An empty start makes the lines read the base date alone.
        const QString from = p[15].trimmed() == QLatin1String("1") ? p[0].trimmed().left(8) + QStringLiteral("01") : QString();
        ctx.addResult(fnOrderDayLines(ctx.connection(), QStringLiteral("C"), QString(), positions, from));
    });
    registry.addProcedure("KNTQ08C4_2_DAY", [](db::ProcedureContext& ctx) {
        // Everything but "0", empty text included, takes the billing branch.
        if (QString::fromStdString(ctx.arg(0)).trimmed() != QLatin1String("0")) {
            // the billing panel's instruction, as its own source gives it
            std::vector<db::Value> args;
            // Argument 1, the figures, is dropped and the other eighteen are passed on in their
            // order.
            for (std::size_t i = 0; i < 19; ++i) if (i != 1) args.emplace_back(ctx.arg(i));
            ctx.addResult(fnProcedureResult(ctx, "KNTQ08C4_2_DAY", "KNTQ08C4_2_BILLING", args));
            return;
        }
        const QStringList positions = fnProcedureTexts(ctx, 2, 19);
        // With figures "2" the F columns hold dollars, so the columns named as kilograms below
        // then carry amounts.
        const db::ResultSet lines = fnOrderDayLines(ctx.connection(), QStringLiteral("M"), QString::fromStdString(ctx.arg(1)), positions);
        // the intake in the columns the file shows both panels' figures in: received, notified,
        // added, cancelled, the net intake; the billed column stays empty
        const std::vector<std::pair<const char*, const char*>> names = {
            {"SALE_GROUP", "SALE_GROUP"}, {"GROUP_CODE", "GROUP_CODE"}, {"GROUP_NAME", "GROUP_NAME"}, {"LINE_CODE", "LINE_CODE"},
            {"LINE_NAME", "LINE_NAME"},   {"WS_SERL", "WS_SERL"},       {"STEP", "STEP"},             {"F1", "ORDER_KG"},
            {"F2", "SHIP_MONTH_KG"},      {"F3", "SHIP_KG"},            {"F4", "CARRIED_KG"},         {"F5", "TO_BILL_KG"}};
        std::vector<std::string> columns;
        std::vector<int> from;
        for (const auto& [in, out] : names) {
            columns.emplace_back(out);
            from.push_back(fnResultColumn(lines, "KNTQ08C4_2_DAY", in));
        }
        columns.emplace_back("ASK_KG");
        db::ResultSet out(columns);
        for (std::size_t r = 0; r < lines.rowCount(); ++r) {
            std::vector<db::Value> row(from.size() + 1); // the billed column stays NULL
            for (std::size_t i = 0; i < from.size(); ++i) {
                const QString field = lines.text(r, from[i]);
                // The first five pairs are text and the rest numbers, so a pair inserted among the
                // names has to move this limit as well.
                if (i < 5)
                    row[i] = field.toStdString();
                else
                    row[i] = field.toDouble();
            }
            out.appendRow(row);
        }
        ctx.addResult(std::move(out));
    });
}

} // namespace reports
