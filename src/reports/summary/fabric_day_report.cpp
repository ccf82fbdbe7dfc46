#include "reports/summary/fabric_day_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "data/money.h"
#include "data/order_date.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/server_settings.h"
#include "fabric/ship_period_lines.h"
#include "production/rolls/production_facts.h"
#include "reports/orders/order_balance.h"
#include "reports/production/production_amounts.h"
#include "reports/summary/summary_sources.h"
#include "settlement/settlement_rules.h"

namespace reports {

namespace {

const std::vector<std::string> kFabricRowColumns = {
    "KIND",      "MOVE_DATE", "COM_CODE",   "SNAME",     "DEPT_CODE", "DEPT_NAME", "PART_CODE",      "PART_NAME", "TEAM_CODE", "TEAM_NAME",
    "SALE_TEAM", "SALE_TEAM_NAME", "TG_CODE", "TG_NAME", "PO_NO",     "STYLE_NO",  "WS_SERL",        "STEP",      "MACH_CODE", "SUB_COM",
    "IPT_CODE",  "CHULHA_COM", "FT_CODE",   "PROD_DEPT", "DAY_GUBUN", "MACH_NAME", "FT_NAME",        "PROD_DEPT_NAME", "IPT_NAME", "CHULHA_NAME",
    "ROLL_CNT",  "FAB_KG",    "BAD_KG",     "USD_AMT",   "VND_AMT",   "BAD_SP",    "BAD_CJ",         "BAD_ODP",   "BAD_HN",    "BAD_MS"};
// the select list's figures after the scope columns and the line's own: rolls, kilograms, defect
// kilograms, the round's prices, then the defect kinds
constexpr int kFirstFigure = 30, kDefectKinds = 5;

// The production place and the defect kinds no shipment or knitted row carries.
const QString kNoPlace = QStringLiteral("'' AS FT_CODE, '' AS PROD_DEPT, '' AS DAY_GUBUN, '' AS MACH_NAME, '' AS FT_NAME, '' AS PROD_DEPT_NAME");
const QString kNoKinds = QStringLiteral("0 AS BAD_SP, 0 AS BAD_CJ, 0 AS BAD_ODP, 0 AS BAD_HN, 0 AS BAD_MS");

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
                               "MAX(R.FT_CODE) AS FT_CODE, MAX(R.DEPT_CODE) AS PROD_DEPT, '' AS DAY_GUBUN, MAX(R.MACH_NAME) AS MACH_NAME, '' AS FT_NAME, "
                               "'' AS PROD_DEPT_NAME, "
                               "SUM(R.ROLL_CNT) AS ROLL_CNT, SUM(R.WEIGHT) AS FAB_KG, SUM(R.BAD_KG) AS BAD_KG, "
                               "ISNULL(MAX(P.UNIT_PRICE), 0) AS UNIT_PRICE, ISNULL(MAX(P.VND_PRICE), 0) AS VND_PRICE, ") + kNoKinds + QStringLiteral(" FROM (")
            + facts.sql + QStringLiteral(") R ") + QString::fromStdString(fnFirstRoundPriceJoin("R"))
            + QStringLiteral("GROUP BY R.JOB_DATE, R.COM_CODE, R.PO_NO, R.WS_SERL, R.MACH_CODE");
        if (cond.scope == "2") lines += QStringLiteral(" HAVING 1 = 0");
    } else if (kind == "S" || kind == "R") {
        fabric::ShipPeriodConditions sc;
        sc.from = from, sc.to = to, sc.customer = cond.customer, sc.poNo = cond.poNo, sc.room = room;
        sc.scope = cond.scope == "3" ? std::string() : cond.scope;
        // the scope columns read the style's chain
        sc.styleChain = false;
        const fabric::ShipPeriodStatement ship = fabric::fnShipPeriodLinesSql(sc);
        params = ship.params;
        data::SqlFilter own;
        own.equal(QStringLiteral("L.CHULHA_COM"), shipTo);
        own.sql += fnSummaryWorkKindSql(cond.workKind, QStringLiteral("L.COM_CODE"), QStringLiteral("L.PO_NO"));
        // the returns alone, their rolls and kilograms as they came back (the shipment rule signs them minus)
        const bool returns = kind == "R";
        own.add(returns, QStringLiteral("L.RETURNED = 1"));
        const QString sign = returns ? QStringLiteral("-") : QString();
        params.insert(params.end(), own.params.begin(), own.params.end());
        lines = QStringLiteral("SELECT L.CHULHA_DATE AS MOVE_DATE, L.COM_CODE, L.PO_NO, L.WS_SERL AS WS_NO, CAST(L.WS_SERL AS VARCHAR(10)) AS WS_SERL, L.STEP, "
                               "'' AS MACH_CODE, L.SUB_COM, L.IPT_CODE, L.CHULHA_COM, ") + kNoPlace + QStringLiteral(", ")
            + sign + QStringLiteral("SUM(L.ROLLS) AS ROLL_CNT, ") + sign + QStringLiteral("SUM(L.KG) AS FAB_KG, "
                               "0 AS BAD_KG, ISNULL(MAX(P.UNIT_PRICE), 0) AS UNIT_PRICE, ISNULL(MAX(P.VND_PRICE), 0) AS VND_PRICE, ") + kNoKinds
            + QStringLiteral(" FROM (") + ship.sql
            + QStringLiteral(") L LEFT JOIN MK_WS_STYLE P ON P.PO_NO = L.PO_NO AND P.COM_CODE = L.COM_CODE AND P.WS_SERL = L.WS_SERL "
                             "AND P.STEP = L.STEP WHERE 1 = 1")
            + own.sql + QStringLiteral(" GROUP BY L.CHULHA_DATE, L.COM_CODE, L.PO_NO, L.WS_SERL, L.STEP, L.SUB_COM, L.IPT_CODE, L.CHULHA_COM");
    } else if (kind == "D") {
        // The inspections of the period summed per roll line (an inspection carries its roll's
        // order-line key) with the rolls' own weights, then each sum with its order line, machine,
        // section and department, and the worksheet's first round: the lookups once per line, not
        // per inspection (a month of the volume's inspections on PostgreSQL, the procedure 3.7 s -> 2.5 s).
        data::SqlFilter checks, own;
        checks.add(true, QStringLiteral("K.CHECK_DATE >= ? AND K.CHECK_DATE <= ?"), {from, to});
        checks.equal(QStringLiteral("ISNULL(K.IPT_CODE, '')"), room);
        checks.equal(QStringLiteral("K.DAY_GUBUN"), shift);
        own.equal(QStringLiteral("O.COM_CODE"), cond.customer);
        own.equal(QStringLiteral("O.PO_NO"), cond.poNo);
        own.equal(QStringLiteral("ISNULL(MC.FT_CODE, '')"), section);
        own.equal(QStringLiteral("ISNULL(FT.DEPT_CODE, '')"), department);
        // the rolls are the mill's own knitting
        own.add(cond.scope == "2", QStringLiteral("1 = 0"));
        params = checks.params;
        params.insert(params.end(), own.params.begin(), own.params.end());
        const bool server = c.isServer();
        // The roll of each inspection for its weight. SQLite probes the rolls' key per inspection.
        // A server hashed every roll of the year for a month's inspections, each key through the
        // mill's collation's sort key: there the rolls are met by their keys' bytes, and only
        // those last inspected from the period's first day on (an inspection's roll was last
        // inspected on or after it: the inspections' triggers keep LAST_CHK_DATE,
        // fabric/flag_triggers.cpp; IX_MK_DAYMAKE_LAST_CHK); an inspection that meets none so
        // (its roll's key typed in another case) looks its roll up as the mill's collation has it.
        QString rollJoin = QStringLiteral("LEFT JOIN MK_DAYMAKE D ON D.ROLL_NUM = K.ROLL_NUM");
        QString weight = QStringLiteral("ISNULL(D.WEIGHT, 0)");
        if (server) {
            rollJoin = QStringLiteral("LEFT JOIN MK_DAYMAKE D ON (D.ROLL_NUM COLLATE BINARY) = (K.ROLL_NUM COLLATE BINARY) AND D.LAST_CHK_DATE >= ?");
            weight = QStringLiteral("ISNULL(D.WEIGHT, ISNULL((SELECT R.WEIGHT FROM MK_DAYMAKE R WHERE R.ROLL_NUM = K.ROLL_NUM), 0))");
            params.insert(params.begin(), from);
        }
        // On the server a grouping under the mill's collation hashes each key through the
        // collation's sort key: the month's inspections are grouped by their keys' bytes, and each
        // group's keys handed on in the mill's collation again, so that the groups meet their
        // order lines and come together in the grouping below as before (keys that differ only in
        // case, apart here, are one line there). SQLite groups by the inspections' index.
        const auto key = [server](const QString& column) { return server ? QStringLiteral("(%1 COLLATE BINARY)").arg(column) : column; };
        const auto mill = [server](const QString& text) { return server ? QStringLiteral("(%1) COLLATE KNT").arg(text) : text; };
        const QString roomKey = QStringLiteral("ISNULL(%1, '')").arg(key(QStringLiteral("K.IPT_CODE")));
        const QString inspected = QStringLiteral("SELECT %1 AS CHECK_DATE, %2 AS JOB_DATE, %3 AS MACH_CODE, K.ORD_SERL, %4 AS DAY_GUBUN, %5 AS IPT_CODE, ")
                                      .arg(mill(key(QStringLiteral("K.CHECK_DATE"))), mill(key(QStringLiteral("K.JOB_DATE"))),
                                           mill(key(QStringLiteral("K.MACH_CODE"))), mill(key(QStringLiteral("K.DAY_GUBUN"))), mill(roomKey));
        const QString grouped = QStringLiteral(" GROUP BY %1, %2, %3, K.ORD_SERL, %4, %5")
                                    .arg(key(QStringLiteral("K.CHECK_DATE")), key(QStringLiteral("K.JOB_DATE")), key(QStringLiteral("K.MACH_CODE")),
                                         key(QStringLiteral("K.DAY_GUBUN")), roomKey);
        lines = QStringLiteral("SELECT C.CHECK_DATE AS MOVE_DATE, O.COM_CODE, O.PO_NO, ISNULL(O.WS_SERL, 0) AS WS_NO, "
                               "CAST(ISNULL(O.WS_SERL, 0) AS VARCHAR(10)) AS WS_SERL, ISNULL(MAX(P.STEP), 0) AS STEP, C.MACH_CODE, '0001' AS SUB_COM, "
                               "C.IPT_CODE, '' AS CHULHA_COM, ISNULL(MC.FT_CODE, '') AS FT_CODE, ISNULL(FT.DEPT_CODE, '') AS PROD_DEPT, O.DAY_GUBUN, "
                               "ISNULL(MAX(MC.MACH_NAME), C.MACH_CODE) AS MACH_NAME, ISNULL(MAX(FT.FT_NAME), ISNULL(MC.FT_CODE, '')) AS FT_NAME, "
                               "ISNULL(MAX(FT.DEPT_NAME), ISNULL(FT.DEPT_CODE, '')) AS PROD_DEPT_NAME, "
                               "SUM(C.ROLL_CNT) AS ROLL_CNT, SUM(C.FAB_KG) AS FAB_KG, SUM(C.BAD_KG) AS BAD_KG, 0 AS UNIT_PRICE, 0 AS VND_PRICE, "
                               "SUM(C.BAD_SP) AS BAD_SP, SUM(C.BAD_CJ) AS BAD_CJ, SUM(C.BAD_ODP) AS BAD_ODP, SUM(C.BAD_HN) AS BAD_HN, "
                               "SUM(C.BAD_MS) AS BAD_MS FROM (") + inspected + QStringLiteral("COUNT(*) AS ROLL_CNT, SUM(") + weight + QStringLiteral(") AS FAB_KG, "
                               "SUM(ISNULL(K.BAD_TOT, 0)) AS BAD_KG, "
                               // the kinds as the defects per customer and day read them
                               "SUM(ISNULL(K.BY_SP, 0) + ISNULL(K.BP_OTHER, 0) + ISNULL(K.BP_REPEAT, 0) + ISNULL(K.BP_CUT, 0)) AS BAD_SP, "
                               "SUM(ISNULL(K.BF_CJ, 0)) AS BAD_CJ, SUM(ISNULL(K.BF_ODP, 0)) AS BAD_ODP, "
                               "SUM(ISNULL(K.BF_HN, 0) + ISNULL(K.BF_BG, 0)) AS BAD_HN, SUM(ISNULL(K.BP_MS, 0)) AS BAD_MS "
                               "FROM MK_CHECK K ") + rollJoin + QStringLiteral(" WHERE 1 = 1")
            + checks.sql + grouped + QStringLiteral(") C INNER JOIN MK_DAY_ORDER O ON ")
            + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("C.JOB_DATE"))
            + QStringLiteral(" AND O.MACH_CODE = C.MACH_CODE AND O.ORD_SERL = C.ORD_SERL AND O.DAY_GUBUN = C.DAY_GUBUN"
                             " LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = C.MACH_CODE LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = MC.FT_CODE"
                             " LEFT JOIN (SELECT PO_NO, COM_CODE, WS_SERL, MIN(STEP) AS STEP FROM MK_WS_STYLE GROUP BY PO_NO, COM_CODE, WS_SERL) P"
                             " ON P.PO_NO = O.PO_NO AND P.COM_CODE = O.COM_CODE AND P.WS_SERL = O.WS_SERL AND ISNULL(O.SMP_NO, '') = ''"
                             " WHERE 1 = 1")
            + own.sql + fnSummaryWorkKindSql(cond.workKind, QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"))
            + QStringLiteral(" GROUP BY C.CHECK_DATE, O.COM_CODE, O.PO_NO, O.WS_SERL, C.MACH_CODE, C.IPT_CODE, ISNULL(MC.FT_CODE, ''), "
                             "ISNULL(FT.DEPT_CODE, ''), O.DAY_GUBUN");
    } else {
        throw db::ProcedureError("KNTQ08_FABRIC_DAY: no such kind of fabric figure");
    }
    data::SqlFilter f;
    sbSummaryScopeFilter(f, cond);
    params.insert(params.end(), f.params.begin(), f.params.end());
    // Only a shipment line has a ship-to; the other kinds' is the empty text. Joined to that
    // constant, a server compared every inspection line of a month with every customer (a month
    // of the volume's inspections: 2.4 million comparisons, a third of the statement's time).
    const bool shipped = kind == "S" || kind == "R";
    const QString sql = QStringLiteral("SELECT F.MOVE_DATE, ") + fnSummaryScopeColumns()
        + QStringLiteral(", F.WS_SERL, F.STEP, F.MACH_CODE, F.SUB_COM, F.IPT_CODE, F.CHULHA_COM, F.FT_CODE, F.PROD_DEPT, ISNULL(F.DAY_GUBUN, ''), "
                         "F.MACH_NAME, F.FT_NAME, F.PROD_DEPT_NAME, ISNULL(IX.IPT_NAME, F.IPT_CODE), ")
        + (shipped ? QStringLiteral("ISNULL(SX.SNAME, F.CHULHA_COM)") : QStringLiteral("F.CHULHA_COM"))
        + QStringLiteral(", F.ROLL_CNT, F.FAB_KG, F.BAD_KG, F.UNIT_PRICE, F.VND_PRICE, F.BAD_SP, F.BAD_CJ, F.BAD_ODP, F.BAD_HN, F.BAD_MS FROM (")
        + lines + QStringLiteral(") F") + fnSummaryScopeJoins(QStringLiteral("F.WS_NO"))
        // the names of the room and the ship-to (an inspection's machine, section and department
        // named where it meets them: joined here, a server took the machines row by row)
        + QStringLiteral(" LEFT JOIN MK_INSPECT IX ON IX.IPT_CODE = F.IPT_CODE")
        + (shipped ? QStringLiteral(" LEFT JOIN TSL15 SX ON SX.CODE = F.CHULHA_COM") : QString())
        + QStringLiteral(" WHERE 1 = 1") + f.sql
        + QStringLiteral(" ORDER BY F.MOVE_DATE, F.COM_CODE, F.PO_NO, F.WS_SERL, F.STEP, F.MACH_CODE, F.SUB_COM, F.IPT_CODE, F.CHULHA_COM");

    db::ResultSet out(kFabricRowColumns);
    OrderDongRates rates(c, to);
    // A server costs a month's inspections (their rolls' look-up counted for every inspection)
    // above its compiling thresholds and compiled the statement for three seconds of a read that
    // takes under two: the read is run without it, and with the sort memory to group the month's
    // inspections without a sort on disk.
    std::optional<db::ServerSettings> inspections;
    if (kind == "D") inspections.emplace(c, std::vector<db::ServerSettings::Setting>{{"jit", "off"}, {"work_mem", "64MB"}});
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
            for (int k = 0; k < kDefectKinds; ++k) row.emplace_back(figure(kFirstFigure + 4 + k).text(2).toStdString());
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

namespace {

// The fabric reports of the invoice panel: the lines of the kinds read, keyed by the group above
// (the sales team, or the production department), the group and the line, each figure the exact
// sum of its rows.
struct InvoiceLines {
    using Key = std::tuple<QString, QString, QString>;
    struct Line {
        QString groupName, lineName;
        // per kind read: rolls, kilograms, defect kilograms, dollars
        std::map<std::string, std::array<data::Decimal, 4>> fig;
    };
    std::map<Key, Line> lines;
};

// The rows of `kinds` for the 20 values, into lines by the grouping: "1" the level's unit under
// the customer, "2" the machine under its section and production department, "3" the style under
// its ship-to, "R" the style under its inspection room, else the style under its sales team.
InvoiceLines fnInvoiceLines(db::Connection& c, const std::vector<std::string>& kinds, QStringList values, const std::string& grouping,
                            const std::string& level, bool saleAbove)
{
    InvoiceLines out;
    for (const std::string& kind : kinds) {
        values[0] = QString::fromStdString(kind);
        const db::ResultSet rows = fnFabricDayRows(c, values);
        const auto col = [&](std::size_t r, const char* name) {
            const int i = int(std::find(kFabricRowColumns.begin(), kFabricRowColumns.end(), name) - kFabricRowColumns.begin());
            return rows.text(r, i);
        };
        const SummaryLineUnit unit = fnSummaryLineUnit(level);
        for (std::size_t r = 0; r < rows.rowCount(); ++r) {
            QString above = saleAbove ? col(r, "SALE_TEAM_NAME") : QString(), groupCode, groupName, lineCode, lineName;
            if (grouping == "1") {
                if (level != "1") groupCode = col(r, "COM_CODE"), groupName = col(r, "SNAME");
                lineCode = col(r, unit.code), lineName = col(r, unit.name);
            } else if (grouping == "2") {
                above = col(r, "PROD_DEPT_NAME");
                groupCode = col(r, "FT_CODE"), groupName = col(r, "FT_NAME");
                lineCode = col(r, "MACH_CODE"), lineName = col(r, "MACH_NAME");
            } else {
                if (grouping == "3") groupCode = col(r, "CHULHA_COM"), groupName = col(r, "CHULHA_NAME");
                else if (grouping == "R") groupCode = col(r, "IPT_CODE"), groupName = col(r, "IPT_NAME");
                else groupCode = col(r, "SALE_TEAM"), groupName = col(r, "SALE_TEAM_NAME"), above.clear();
                lineCode = col(r, "PO_NO"), lineName = col(r, "STYLE_NO");
            }
            InvoiceLines::Line& l = out.lines[{above, groupCode, lineCode}];
            l.groupName = groupName, l.lineName = lineName;
            auto& f = l.fig[kind];
            f[0] += fnProductionFigure(col(r, "ROLL_CNT"));
            f[1] += fnProductionFigure(col(r, "FAB_KG"));
            f[2] += fnProductionFigure(col(r, "BAD_KG"));
            f[3] += fnProductionFigure(col(r, "USD_AMT"));
        }
    }
    return out;
}

// A month flag of "1" reads from the month's first day to the date, else the date alone.
QString fnMonthStart(const QString& date, const std::string& month)
{
    return month == "1" ? date.trimmed().left(8) + QStringLiteral("01") : date.trimmed();
}

std::vector<db::Value> fnLineKeys(const InvoiceLines::Key& k, const InvoiceLines::Line& l)
{
    return {std::get<0>(k).toStdString(), std::get<1>(k).toStdString(), l.groupName.toStdString(), std::get<2>(k).toStdString(),
            l.lineName.toStdString()};
}

} // namespace

db::ResultSet fnFabricDefectLines(db::Connection& c, const QStringList& positions)
{
    const auto at = [&](int n) { return fnSummaryValue(positions, n - 1); };
    const auto p = [&](int n) { return positions.value(n - 1); };
    QStringList values = {QString(), fnMonthStart(p(1), at(19)), p(1).trimmed(), p(2), p(3), p(4), p(5), QString(), p(10), p(11), p(12), QString(),
                          p(16), p(17), p(18), p(6), p(7), p(13), p(14), QString()};
    const std::string grouping = at(8);
    // by production place the defects alone, by ship-to the returns alone
    std::vector<std::string> kinds = {"D", "R"};
    if (grouping == "2") kinds = {"D"};
    else if (grouping == "3") kinds = {"R"};
    const InvoiceLines lines = fnInvoiceLines(c, kinds, values, grouping, at(15), at(9).empty());
    db::ResultSet out({"SALE_GROUP", "GROUP_CODE", "GROUP_NAME", "LINE_CODE", "LINE_NAME", "ROLL_CNT", "FAB_KG", "BAD_KG", "BAD_RATE", "RET_ROLLS", "RET_KG"});
    for (const auto& [k, l] : lines.lines) {
        std::vector<db::Value> row = fnLineKeys(k, l);
        const auto fig = [&](const char* kind, int i) {
            const auto it = l.fig.find(kind);
            return it == l.fig.end() ? data::Decimal() : it->second[i];
        };
        const data::Decimal kg = fig("D", 1), bad = fig("D", 2);
        // the rate of the line's own kilograms; none without inspected kilograms
        const double rate = kg.sign() > 0 ? bad.text(2).toDouble() * 100.0 / kg.text(2).toDouble() : 0.0;
        row.insert(row.end(), {fig("D", 0).text(0).toDouble(), kg.text(2).toDouble(), bad.text(2).toDouble(), std::round(rate * 100.0) / 100.0,
                               fig("R", 0).text(0).toDouble(), fig("R", 1).text(2).toDouble()});
        out.appendRow(row);
    }
    return out;
}

db::ResultSet fnFabricShipmentLines(db::Connection& c, const QStringList& positions)
{
    const auto at = [&](int n) { return fnSummaryValue(positions, n - 1); };
    const auto p = [&](int n) { return positions.value(n - 1); };
    QStringList values = {QString(), fnMonthStart(p(1), at(18)), p(1).trimmed(), p(2), p(3), p(4), p(5), QString(), p(10), p(11), p(12), QString(),
                          p(15), p(16), p(17), QString(), p(6), QString(), QString(), p(7)};
    const std::string grouping = at(8) == "2" ? std::string("R") : at(8);
    // "S" the net shipment (a return minus), "R" the returns as they came back
    const InvoiceLines lines = fnInvoiceLines(c, {"S", "R"}, values, grouping, at(14), at(9).empty());
    const bool amounts = at(13) == "1";
    db::ResultSet out({"SALE_GROUP", "GROUP_CODE", "GROUP_NAME", "LINE_CODE", "LINE_NAME", "OUT_ROLLS", "OUT_KG", "RET_ROLLS", "RET_KG", "NET_ROLLS",
                       "NET_KG", "OUT_USD", "RET_USD", "NET_USD"});
    for (const auto& [k, l] : lines.lines) {
        std::vector<db::Value> row = fnLineKeys(k, l);
        const auto fig = [&](const char* kind, int i) {
            const auto it = l.fig.find(kind);
            return it == l.fig.end() ? data::Decimal() : it->second[i];
        };
        // what went out is the net with the returns put back
        row.insert(row.end(), {(fig("S", 0) + fig("R", 0)).text(0).toDouble(), (fig("S", 1) + fig("R", 1)).text(2).toDouble(),
                               fig("R", 0).text(0).toDouble(), fig("R", 1).text(2).toDouble(), fig("S", 0).text(0).toDouble(),
                               fig("S", 1).text(2).toDouble()});
        for (const data::Decimal& d : {fig("S", 3) + fig("R", 3), fig("R", 3), fig("S", 3)})
            row.emplace_back(amounts ? db::Value(d.text(2).toDouble()) : db::Value());
        out.appendRow(row);
    }
    return out;
}

void sbRegisterFabricDayReport(db::Registry& registry)
{
    registry.addProcedure("KNTQ08C5_ALL_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(fnFabricDefectLines(ctx.connection(), fnProcedureTexts(ctx, 0, 19)));
    });
    registry.addProcedure("KNTQ08A2_ALL_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(fnFabricShipmentLines(ctx.connection(), fnProcedureTexts(ctx, 0, 18)));
    });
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
