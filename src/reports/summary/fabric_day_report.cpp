#include "reports/summary/fabric_day_report.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "data/money.h"
#include "db/connection.h"
#include "db/registry.h"
#include "fabric/ship_period_lines.h"
#include "production/rolls/production_facts.h"
#include "reports/orders/order_balance.h"
#include "reports/production/production_amounts.h"
#include "reports/summary/summary_sources.h"
#include "settlement/settlement_rules.h"
#include "yarn/sql_filter.h"

namespace reports {

namespace {

const std::vector<std::string> kFabricRowColumns = {"KIND",     "MOVE_DATE", "COM_CODE",  "SNAME",     "DEPT_CODE", "DEPT_NAME", "PART_CODE",
                                              "PART_NAME", "TEAM_CODE", "TEAM_NAME", "SALE_TEAM", "SALE_TEAM_NAME", "TG_CODE", "TG_NAME",
                                              "PO_NO",    "STYLE_NO",  "WS_SERL",   "STEP",      "MACH_CODE", "SUB_COM",   "IPT_CODE",
                                              "CHULHA_COM", "ROLL_CNT", "FAB_KG",   "BAD_KG",    "USD_AMT",   "VND_AMT"};
// the select list's figures after the scope columns and the line's own: rolls, kilograms, defect
// kilograms, then the round's prices
constexpr int kFirstFigure = 22;

} // namespace

db::ResultSet fnFabricDayRows(db::Connection& c, const QStringList& values)
{
    const std::string kind = fnSummaryValue(values, 0), from = fnSummaryValue(values, 1), to = fnSummaryValue(values, 2);
    const SummaryConditions cond = fnSummaryConditions(values, 3);
    const std::string section = fnSummaryValue(values, 15), room = fnSummaryValue(values, 16), department = fnSummaryValue(values, 17), shift = fnSummaryValue(values, 18),
                      shipTo = fnSummaryValue(values, 19);
    std::vector<db::Value> params;
    QString lines;
    if (kind == "P") {
        production::ProductionFactsConditions pc;
        pc.from = from, pc.to = to, pc.customer = cond.customer, pc.poNo = cond.poNo, pc.section = section, pc.department = department,
        pc.shift = shift, pc.workKind = cond.workKind, pc.inspections = false, pc.styleChain = false;
        const production::ProductionFactsStatement facts = production::fnProductionFactsSql(pc);
        params = facts.params;
        // the rolls are the mill's own knitting
        lines = QStringLiteral("SELECT R.JOB_DATE AS MOVE_DATE, R.COM_CODE, R.PO_NO, R.WS_SERL AS WS_NO, CAST(R.WS_SERL AS VARCHAR(10)) AS WS_SERL, "
                               "ISNULL(MAX(P.STEP), 0) AS STEP, R.MACH_CODE, '0001' AS SUB_COM, '' AS IPT_CODE, '' AS CHULHA_COM, "
                               "SUM(R.ROLL_CNT) AS ROLL_CNT, SUM(R.WEIGHT) AS FAB_KG, SUM(R.BAD_KG) AS BAD_KG, "
                               "ISNULL(MAX(P.UNIT_PRICE), 0) AS UNIT_PRICE, ISNULL(MAX(P.VND_PRICE), 0) AS VND_PRICE FROM (")
            + facts.sql + QStringLiteral(") R ") + QString::fromStdString(fnFirstRoundPriceJoin("R"))
            + QStringLiteral("GROUP BY R.JOB_DATE, R.COM_CODE, R.PO_NO, R.WS_SERL, R.MACH_CODE");
        if (cond.scope == "2") lines += QStringLiteral(" HAVING 1 = 0");
    } else if (kind == "S") {
        fabric::ShipPeriodConditions sc;
        sc.from = from, sc.to = to, sc.customer = cond.customer, sc.poNo = cond.poNo, sc.room = room;
        sc.scope = cond.scope == "3" ? std::string() : cond.scope;
        // the scope columns read the style's chain
        sc.styleChain = false;
        const fabric::ShipPeriodStatement ship = fabric::fnShipPeriodLinesSql(sc);
        params = ship.params;
        yarn::SqlFilter own;
        own.equal(QStringLiteral("L.CHULHA_COM"), shipTo);
        // a shipment line is of an order round: no sample work
        own.add(cond.workKind == "2", QStringLiteral("1 = 0"));
        params.insert(params.end(), own.params.begin(), own.params.end());
        lines = QStringLiteral("SELECT L.CHULHA_DATE AS MOVE_DATE, L.COM_CODE, L.PO_NO, L.WS_SERL AS WS_NO, CAST(L.WS_SERL AS VARCHAR(10)) AS WS_SERL, L.STEP, "
                               "'' AS MACH_CODE, L.SUB_COM, L.IPT_CODE, L.CHULHA_COM, SUM(L.ROLLS) AS ROLL_CNT, SUM(L.KG) AS FAB_KG, "
                               "0 AS BAD_KG, ISNULL(MAX(P.UNIT_PRICE), 0) AS UNIT_PRICE, ISNULL(MAX(P.VND_PRICE), 0) AS VND_PRICE FROM (")
            + ship.sql
            + QStringLiteral(") L LEFT JOIN MK_WS_STYLE P ON P.PO_NO = L.PO_NO AND P.COM_CODE = L.COM_CODE AND P.WS_SERL = L.WS_SERL "
                             "AND P.STEP = L.STEP WHERE 1 = 1")
            + own.sql + QStringLiteral(" GROUP BY L.CHULHA_DATE, L.COM_CODE, L.PO_NO, L.WS_SERL, L.STEP, L.SUB_COM, L.IPT_CODE, L.CHULHA_COM");
    } else {
        throw db::ProcedureError("KNTQ08_FABRIC_DAY: no such kind of fabric figure");
    }
    yarn::SqlFilter f;
    sbSummaryScopeFilter(f, cond);
    params.insert(params.end(), f.params.begin(), f.params.end());
    const QString sql = QStringLiteral("SELECT F.MOVE_DATE, ") + fnSummaryScopeColumns()
        + QStringLiteral(", F.WS_SERL, F.STEP, F.MACH_CODE, F.SUB_COM, F.IPT_CODE, F.CHULHA_COM, F.ROLL_CNT, F.FAB_KG, F.BAD_KG, "
                         "F.UNIT_PRICE, F.VND_PRICE FROM (")
        + lines + QStringLiteral(") F") + fnSummaryScopeJoins(QStringLiteral("F.WS_NO")) + QStringLiteral(" WHERE 1 = 1") + f.sql
        + QStringLiteral(" ORDER BY F.MOVE_DATE, F.COM_CODE, F.PO_NO, F.WS_SERL, F.STEP, F.MACH_CODE, F.SUB_COM, F.IPT_CODE, F.CHULHA_COM");

    db::ResultSet out(kFabricRowColumns);
    OrderDongRates rates(c, to);
    for (db::ResultSet& rs : c.run(sql.toStdString(), params)) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            std::vector<db::Value> row{kind};
            for (int i = 0; i < kFirstFigure - 1; ++i) row.emplace_back(fnTrimmedCell(rs, r, i));
            const auto figure = [&](int i) { return fnProductionFigure(rs.text(r, i)); };
            const data::Decimal rolls = figure(kFirstFigure - 1), kg = figure(kFirstFigure), bad = figure(kFirstFigure + 1);
            const data::Decimal price = figure(kFirstFigure + 2), vnd = figure(kFirstFigure + 3);
            const QString customer = rs.text(r, 1).trimmed();
            const std::optional<data::Decimal> rate = price.sign() > 0 && vnd.sign() <= 0 ? rates.of(customer) : std::nullopt;
            const settlement::OrderAmount a = settlement::fnOrderAmount(kg, price, vnd, rate);
            if (a.priced && !a.dong)
                throw db::ProcedureError("KNTQ08_FABRIC_DAY: " + customer.toStdString() + ": no dollar rate on or before " + to);
            row.insert(row.end(), {db::Value(rolls.text(0).toStdString()), db::Value(kg.text(2).toStdString()), db::Value(bad.text(2).toStdString()),
                                   db::Value(a.priced ? a.dollars.text(2).toStdString() : std::string("0")),
                                   db::Value(a.priced ? a.dong->text(0).toStdString() : std::string("0"))});
            out.appendRow(row);
        }
    }
    return out;
}

db::ResultSet fnFabricDayLines(db::Connection& c, const QString& kind, const QStringList& positions)
{
    const auto at = [&](int n) { return fnSummaryValue(positions, n - 1); };
    // the 20 values of the base date: the conditions in the rows' order
    QStringList values = {kind, positions.value(0), positions.value(0)};
    for (int p : {2, 3, 4, 5, 7, 11, 12, 13, 14, 17, 18, 19}) values << positions.value(p - 1);
    for (int i = 0; i < 5; ++i) values << QString();
    const db::ResultSet rows = fnFabricDayRows(c, values);
    const auto col = [&](std::size_t r, const char* name) {
        const int i = int(std::find(kFabricRowColumns.begin(), kFabricRowColumns.end(), name) - kFabricRowColumns.begin());
        return rows.text(r, i);
    };
    const std::string level = at(16);
    const bool styleByStyle = level != "1" && level != "2" && level != "3" && level != "4" && level != "5";
    const SummaryLineUnit unit = fnSummaryLineUnit(level);
    const char *lineCode = unit.code, *lineName = unit.name;
    const char *groupCode = "COM_CODE", *groupName = "SNAME";
    if (styleByStyle && at(9) == "2") groupCode = "SALE_TEAM", groupName = "SALE_TEAM_NAME";
    else if (styleByStyle && at(9) == "3") groupCode = "TG_CODE", groupName = "TG_NAME";
    const bool sale = at(10).empty(), detail = at(8).empty(), amounts = at(15) == "2", customers = level == "1";
    const char* const figures[] = {amounts ? "FAB_KG" : "ROLL_CNT", amounts ? "USD_AMT" : "FAB_KG", amounts ? "VND_AMT" : "BAD_KG"};

    using Key = std::tuple<QString, QString, QString, QString, QString>;
    struct Line {
        QString groupName, lineName;
        data::Decimal fig[3];
    };
    std::map<Key, Line> lines;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        const QString orderLine =
            detail ? col(r, "STYLE_NO") + QStringLiteral(" / ") + col(r, "WS_SERL") + QStringLiteral(" / ") + col(r, "STEP") : QString();
        Line& l = lines[{sale ? col(r, "SALE_TEAM_NAME") : QString(), customers ? QString() : col(r, groupCode), col(r, lineCode), orderLine,
                         QString()}];
        l.groupName = customers ? QString() : col(r, groupName);
        l.lineName = col(r, lineName);
        for (int i = 0; i < 3; ++i) l.fig[i] += fnProductionFigure(col(r, figures[i]));
    }
    db::ResultSet out({"SALE_GROUP", "GROUP_CODE", "GROUP_NAME", "LINE_CODE", "LINE_NAME", "ORDER_LINE", "FIG_1", "FIG_2", "FIG_3"});
    for (const auto& [k, l] : lines) {
        const int places[] = {amounts ? 2 : 0, 2, amounts ? 0 : 2};
        std::vector<db::Value> row{std::get<0>(k).toStdString(), std::get<1>(k).toStdString(), l.groupName.toStdString(),
                                   std::get<2>(k).toStdString(), l.lineName.toStdString(), std::get<3>(k).toStdString()};
        for (int i = 0; i < 3; ++i) row.emplace_back(l.fig[i].text(places[i]).toDouble());
        out.appendRow(row);
    }
    return out;
}

db::ResultSet fnShipmentDayByItemClass(db::Connection& c, const QStringList& positions)
{
    // date, customer, item class, scope, work kind: the 20 values of the shipment rows of the day
    const auto at = [&](int n) { return positions.value(n - 1).trimmed(); };
    QStringList values = {QStringLiteral("S"), at(1), at(1), at(4), at(5), at(2)};
    for (int i = 0; i < 5; ++i) values << QString();
    values << at(3);
    for (int i = 0; i < 8; ++i) values << QString();
    const db::ResultSet rows = fnFabricDayRows(c, values);
    const auto col = [&](std::size_t r, const char* name) {
        const int i = int(std::find(kFabricRowColumns.begin(), kFabricRowColumns.end(), name) - kFabricRowColumns.begin());
        return rows.text(r, i);
    };
    struct Line {
        QString tgName, styleNo;
        data::Decimal rolls, kg, usd;
    };
    std::map<std::pair<QString, QString>, Line> lines;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        Line& l = lines[{col(r, "TG_CODE"), col(r, "PO_NO")}];
        l.tgName = col(r, "TG_NAME");
        l.styleNo = col(r, "STYLE_NO");
        l.rolls += fnProductionFigure(col(r, "ROLL_CNT"));
        l.kg += fnProductionFigure(col(r, "FAB_KG"));
        l.usd += fnProductionFigure(col(r, "USD_AMT"));
    }
    db::ResultSet out({"TG_CODE", "TG_NAME", "PO_NO", "STYLE_NO", "ROLL_CNT", "FAB_KG", "USD_AMT"});
    for (const auto& [k, l] : lines)
        out.appendRow({k.first.toStdString(), (l.tgName.isEmpty() ? k.first : l.tgName).toStdString(), k.second.toStdString(), l.styleNo.toStdString(),
                       l.rolls.text(0).toDouble(), l.kg.text(2).toDouble(), l.usd.text(2).toDouble()});
    return out;
}

void sbRegisterFabricDayReport(db::Registry& registry)
{
    registry.addProcedure("KNTQ08_FABRIC_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(fnFabricDayRows(ctx.connection(), fnProcedureTexts(ctx, 0, 20)));
    });
    registry.addProcedure("KNTQ08C4_FABRIC_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(fnFabricDayLines(ctx.connection(), QString::fromStdString(ctx.arg(0)).trimmed(), fnProcedureTexts(ctx, 1, 20)));
    });
    registry.addProcedure("KNTQ0304_CHUL_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(fnShipmentDayByItemClass(ctx.connection(), fnProcedureTexts(ctx, 0, 5)));
    });
}

} // namespace reports
