/*
 * Answers two procedures on fabric stock: a ledger of a period summed along chosen groupings, and
 * a day-by-day list per combination. Both check the period, build a filter from the arguments,
 * wrap the fabric moves' SQL in the same outer SELECT and add its rows into an ordered map, whose
 * key decides both what is summed together and the order of the result. Figures travel as an array
 * with fixed positions and stay exact decimals until the output rows are built.
 */
#include "reports/inout/statements/fabric_ledger.h"

#include <array>
#include <map>
#include <tuple>

#include "data/dates.h"
#include "data/money.h"
#include "db/connection.h"
#include "db/registry.h"
#include "fabric/stock/fabric_moves.h"
#include "reports/inout/inout_rules.h"
#include "reports/inout/statement_conditions.h"

namespace reports {

namespace {

// The seven sides of a row in rolls and kilograms, in the moves' order.
constexpr int kFabricLedgerSides = 7;
using FabricLedgerFigures = std::array<data::Decimal, 2 * kFabricLedgerSides>;

// Text that does not parse adds zero to a sum instead of stopping the report.
data::Decimal fnFabricLedgerFigure(const QString& text)
{
    return data::Decimal::parse(text.trimmed()).value_or(data::Decimal(0));
}

// The order fixes every index into FabricLedgerFigures: side i has its rolls at 2 * i and its
// kilograms at 2 * i + 1, so SHIPPED is at 6 and 7 and STOCK at 12 and 13. The SELECT and the
// ledger's column names follow this list, but the IN and OUT sums and the day rows use the numbers
// directly and must be changed with it.
const QString kFabricLedgerSideNames[kFabricLedgerSides] = {QStringLiteral("CARRIED"), QStringLiteral("MADE"),   QStringLiteral("RECEIVED"),
                                                QStringLiteral("SHIPPED"), QStringLiteral("PROCESSED"), QStringLiteral("SAMPLE"),
                                                QStringLiteral("STOCK")};

// The moves' rows of the period under the conditions, each with its style chain and names: the
// key and the lot, or with `perDay` the day (0-4), the fourteen figures (5-18), then style, headquarters, division, team, sales
// team, buyer, buyer division, fabric group, customer name, headquarters name, division name,
// sales team name, fabric group name (19-31).
QString fnFabricLedgerRowsSql(const QString& movesSql, const QString& joins, const QString& filter, bool perDay = false)
{
    QStringList figures;
    for (const QString& side : kFabricLedgerSideNames)
        figures << QStringLiteral("D.%1_ROLLS").arg(side) << QStringLiteral("D.%1_KG").arg(side);
    // The joins passed in must come before the name joins, which refer to their aliases Z and X.
    // The name joins are LEFT JOINs and ISNULL turns a missing match into an empty text, so a
    // style without a unit or team is not lost here. The moves' placeholders stand ahead of the
    // filter's, and callers must bind in that order. WHERE 1 = 1 lets the filter be appended even
    // when it is empty.
    return QStringLiteral("SELECT D.COM_CODE, D.PO_NO, D.WS_SERL, D.NAME_NO, %1, ").arg(perDay ? QStringLiteral("D.MOVE_DATE") : QStringLiteral("D.LOT_NO")) + figures.join(QStringLiteral(", "))
        + QStringLiteral(", ISNULL(Z.STYLE_NO, ''), ISNULL(Z.DEPT_CODE, ''), ISNULL(Z.PART_CODE, ''), ISNULL(Z.TEAM_CODE, ''), "
                         "ISNULL(X.TEAM_CODE, ''), ISNULL(W.BUY_CODE, ''), ISNULL(W.DIV_CODE, ''), ISNULL(LWS.TG_CODE, ''), "
                         "ISNULL(LC.SNAME, ''), ISNULL(LDP.DEPT_NAME, ''), ISNULL(LPT.PART_NAME, ''), ISNULL(LT.TEAM_NAME, ''), "
                         "ISNULL(LG.TG_NAME, '') FROM (")
        + movesSql + QStringLiteral(") D") + joins
        + QStringLiteral(" LEFT JOIN MK_WORKSHEET LWS ON LWS.PO_NO = D.PO_NO AND LWS.COM_CODE = D.COM_CODE AND LWS.WS_SERL = D.WS_SERL "
                         "LEFT JOIN TSL15 LC ON LC.CODE = D.COM_CODE "
                         "LEFT JOIN TSL154 LDP ON LDP.CUST_CODE = D.COM_CODE AND LDP.DEPT_CODE = Z.DEPT_CODE "
                         "LEFT JOIN TSL155 LPT ON LPT.CUST_CODE = D.COM_CODE AND LPT.DEPT_CODE = Z.DEPT_CODE AND LPT.PART_CODE = Z.PART_CODE "
                         "LEFT JOIN THU02 LT ON LT.TEAM_CODE = X.TEAM_CODE LEFT JOIN MK_TEXTILE_GROUP LG ON LG.TG_CODE = LWS.TG_CODE WHERE 1 = 1")
        + filter;
}

// The D. prefix is the alias fnFabricLedgerRowsSql gives the moves. The last two places, a yarn
// code and SUB_COM in statement_day_moves.cpp, stay empty for these rows.
const StatementRowKeys kFabricLedgerKeys{QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), QStringLiteral("D.WS_SERL"),
                                   QStringLiteral("D.NAME_NO"), QString(), QString()};

struct FabricLedgerLine {
    QString g1Name, g2Name, comName, deptCode, deptName, partCode, partName, custTeam, saleTeam, teamName, buyer, division, tgCode, tgName,
        styleNo;
    FabricLedgerFigures figures{};
};

// grouping level 1, level 2, the buyer inside (grouping "2"), customer, style, PO, worksheet, combination
using FabricLedgerKey = std::tuple<QString, QString, QString, QString, QString, QString, int, int>;

// KNTQ0950_FABRIC_LEDGER
void fabricLedgerProcedure(db::ProcedureContext& ctx)
{
    const StatementPeriod period = fnStatementPeriod(QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(1)));
    if (!period.valid()) throw db::ProcedureError("KNTQ0950_FABRIC_LEDGER: the period is no period");
    const StatementConditions c = fnStatementConditions(ctx, 2);
    // These two values follow the conditions, which start at argument 2: with sixteen conditions
    // they are arguments 18 and 19, counted from 0.
    const QString grouping = QString::fromStdString(ctx.arg(2 + kStatementConditionCount)).trimmed();
    const QString lines = QString::fromStdString(ctx.arg(3 + kStatementConditionCount)).trimmed().toUpper();

    const data::SqlFilter f = fnStatementFilter(c, kFabricLedgerKeys, period.toText().toStdString());
    std::vector<db::Value> params = fabric::fnFabricMovesParams(period.fromText(), period.toText());
    params.insert(params.end(), f.params.begin(), f.params.end());
    const QString sql = fnFabricLedgerRowsSql(fabric::fnFabricMovesSql(), fnStatementJoins(kFabricLedgerKeys), f.sql);

    std::map<FabricLedgerKey, FabricLedgerLine> out;
    for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const auto t = [&](int col) { return rs.text(r, col).trimmed(); };
            FabricLedgerLine a;
            a.styleNo = t(19), a.deptCode = t(20), a.partCode = t(21), a.custTeam = t(22), a.saleTeam = t(23), a.buyer = t(24);
            a.division = t(25), a.tgCode = t(26), a.comName = t(27), a.deptName = t(28), a.partName = t(29), a.teamName = t(30);
            a.tgName = t(31);
            QString g1, g2;
            if (grouping == QLatin1String("3")) g1 = a.saleTeam, a.g1Name = a.teamName;
            else if (grouping == QLatin1String("1") || grouping == QLatin1String("2")) {
                // When fnUnitlessGroup returns a group it fills level 1 only; otherwise
                // headquarters is level 1 and division level 2.
                if (const std::optional<StatementGroup> own = fnUnitlessGroup(t(0), a.comName, a.deptCode, a.partCode))
                    g1 = own->code, a.g1Name = own->name;
                else g1 = a.deptCode, a.g1Name = a.deptName, g2 = a.partCode, a.g2Name = a.partName;
            }
            const QString buyer = grouping == QLatin1String("2") ? a.buyer : QString();
            const bool perCustomer = lines == QLatin1String("C");
            const bool perGroup = lines == QLatin1String("G");
            const bool perStyle = lines == QLatin1String("S");
            const bool perCombination = !perCustomer && !perGroup && !perStyle;
            // What is blanked here is summed over. With "S" the style and PO stay but worksheet
            // and combination become 0, so combinations 1-1 and 1-2 of a PO share a line; "C"
            // drops style and PO too, and "G" also the customer. "G" without a grouping leaves
            // every part empty and gives one line for the whole result.
            const FabricLedgerKey key{g1, g2, buyer, perGroup ? QString() : t(0), perGroup || perCustomer ? QString() : a.styleNo,
                                perGroup || perCustomer ? QString() : t(1), perCombination ? t(2).toInt() : 0,
                                perCombination ? t(3).toInt() : 0};
            // a line of a whole group names no customer
            if (perGroup) a.comName.clear();
            // `a` goes in with untouched figures, and only if the key is new; the loop below then
            // adds the row in either case. Rows of 3 and 5 rolls for one key thus give 8, and the
            // texts stay those of the first row.
            FabricLedgerLine& line = out.try_emplace(key, a).first->second;
            for (int i = 0; i < 2 * kFabricLedgerSides; ++i) line.figures[std::size_t(i)] += fnFabricLedgerFigure(t(5 + i));
        }
    }

    // These names must keep the order in which each row is assembled below: 21 descriptive
    // columns, the fourteen figures, then IN and OUT, 39 in all.
    std::vector<std::string> names{"G1_CODE",  "G1_NAME",   "G2_CODE",   "G2_NAME",  "COM_CODE", "COM_NAME", "DEPT_CODE",
                                   "DEPT_NAME", "PART_CODE", "PART_NAME", "CUST_TEAM", "SALE_TEAM", "TEAM_NAME", "BUY_CODE",
                                   "DIV_CODE",  "TG_CODE",   "TG_NAME",   "PO_NO",     "STYLE_NO", "WS_SERL",  "NAME_NO"};
    for (const QString& side : kFabricLedgerSideNames) {
        names.push_back((side + QStringLiteral("_ROLLS")).toStdString());
        names.push_back((side + QStringLiteral("_KG")).toStdString());
    }
    for (const char* side : {"IN", "OUT"}) {
        names.push_back(std::string(side) + "_ROLLS");
        names.push_back(std::string(side) + "_KG");
    }
    db::ResultSet result(names);
    for (const auto& [k, a] : out) {
        const FabricLedgerFigures& v = a.figures;
        // The test runs on the finished sums, so a line is left out when all fourteen are zero,
        // even if its rows held amounts that cancelled out.
        bool moved = false;
        for (const data::Decimal& d : v) moved = moved || !d.isZero();
        if (!moved) continue;
        const auto s = [](const QString& text) { return db::Value(text.toStdString()); };
        const auto num = [](const data::Decimal& d, int places) {
            return places == 0 ? db::Value(std::int64_t(d.text(0).toLongLong())) : db::Value(d.text(places).toDouble());
        };
        // Zero for both numbers marks a line coarser than a combination, and the two cells are
        // then null. One number other than zero is enough to show both.
        const bool perCombination = std::get<6>(k) != 0 || std::get<7>(k) != 0;
        std::vector<db::Value> row{s(std::get<0>(k)), s(a.g1Name), s(std::get<1>(k)), s(a.g2Name), s(std::get<3>(k)), s(a.comName),
                                   s(a.deptCode),     s(a.deptName), s(a.partCode),  s(a.partName), s(a.custTeam),  s(a.saleTeam),
                                   s(a.teamName),     s(a.buyer),    s(a.division),  s(a.tgCode),   s(a.tgName),    s(std::get<5>(k)),
                                   s(std::get<4>(k)),
                                   perCombination ? db::Value(std::int64_t(std::get<6>(k))) : db::Value(),
                                   perCombination ? db::Value(std::int64_t(std::get<7>(k))) : db::Value()};
        for (int i = 0; i < 2 * kFabricLedgerSides; ++i) row.push_back(num(v[std::size_t(i)], i % 2 == 0 ? 0 : 2));
        // in: made and received; out: shipped and processed
        row.push_back(num(v[2] + v[4], 0));
        row.push_back(num(v[3] + v[5], 2));
        row.push_back(num(v[6] + v[8], 0));
        row.push_back(num(v[7] + v[9], 2));
        result.appendRow(std::move(row));
    }
    ctx.addResult(std::move(result));
}

// "999", a list's "all" entry, and an empty value both mean all.
std::string fnUnitOrAll(const db::ProcedureContext& ctx, std::size_t i)
{
    const std::string v = QString::fromStdString(ctx.arg(i)).trimmed().toStdString();
    return v == "999" ? std::string() : v;
}

// KNTR0702T_STYLE_DAYS
void styleDaysProcedure(db::ProcedureContext& ctx)
{
    const StatementPeriod period = fnStatementPeriod(QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(1)));
    if (!period.valid()) throw db::ProcedureError("KNTR0702T_STYLE_DAYS: the period is no period");
    StatementConditions c;
    c.customer = fnUnitOrAll(ctx, 2);
    c.poNo = fnUnitOrAll(ctx, 3);
    c.dept = fnUnitOrAll(ctx, 4);
    c.part = fnUnitOrAll(ctx, 5);
    c.team = fnUnitOrAll(ctx, 6);
    const data::SqlFilter f = fnStatementFilter(c, kFabricLedgerKeys, period.toText().toStdString());
    const QString joins = fnStatementJoins(kFabricLedgerKeys);

    // the combination's carried and last stock, then its days
    using StyleDaysCombination = std::tuple<QString, QString, int, int>; // customer, PO, worksheet, combination
    // `sides` holds the figures of the whole period. Only its carried stock (0, 1) and last stock
    // (12, 13) are printed; the others just help decide whether the combination appears.
    struct StyleDaysLine {
        QString comName, styleNo;
        FabricLedgerFigures sides{};
        std::map<QString, FabricLedgerFigures> days;
    };
    std::map<StyleDaysCombination, StyleDaysLine> out;
    // Runs one moves statement and adds its rows to `out`. Both calls share the filter and joins,
    // so the same conditions apply to the stocks and to the days.
    const auto read = [&](const QString& moves, std::vector<db::Value> params, bool perDay) {
        params.insert(params.end(), f.params.begin(), f.params.end());
        const QString sql = fnFabricLedgerRowsSql(moves, joins, f.sql, perDay);
        for (db::ResultSet& rs : ctx.connection().run(sql.toStdString(), params)) {
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                const auto t = [&](int col) { return rs.text(r, col).trimmed(); };
                // Creates the entry when it is missing, so a combination found by only one of the
                // two reads still gets its line.
                StyleDaysLine& line = out[StyleDaysCombination{t(0), t(1), t(2).toInt(), t(3).toInt()}];
                line.comName = t(27), line.styleNo = t(19);
                // Column 4 is the date in a per-day read and the lot otherwise; lots are not kept
                // apart but summed into the period's figures.
                FabricLedgerFigures& into = perDay ? line.days[t(4)] : line.sides;
                for (int i = 0; i < 2 * kFabricLedgerSides; ++i) into[std::size_t(i)] += fnFabricLedgerFigure(t(5 + i));
            }
        }
    };
    read(fabric::fnFabricMovesSql(), fabric::fnFabricMovesParams(period.fromText(), period.toText()), false);
    read(fabric::fnFabricDayMovesSql(), fabric::fnFabricDayMovesParams(period.fromText(), period.toText()), true);

    db::ResultSet result({"COM_CODE", "COM_NAME", "PO_NO", "STYLE_NO", "WS_SERL", "NAME_NO", "COMBI", "CARRIED_ROLLS", "CARRIED_KG",
                          "STOCK_ROLLS", "STOCK_KG", "MOVE_DATE", "MADE_ROLLS", "MADE_KG", "RECEIVED_ROLLS", "RECEIVED_KG", "SHIPPED_ROLLS",
                          "SHIPPED_KG", "PROCESSED_ROLLS", "PROCESSED_KG"});
    const auto rolls = [](const data::Decimal& d) { return db::Value(std::int64_t(d.text(0).toLongLong())); };
    const auto kg = [](const data::Decimal& d) { return db::Value(d.text(2).toDouble()); };
    for (const auto& [k, line] : out) {
        // a day shows what was knitted, delivered, shipped or processed on it (a sample-use slip
        // moves no stock and makes no day of its own)
        std::map<QString, FabricLedgerFigures> days;
        for (const auto& [day, v] : line.days) {
            bool moved = false;
            // Indices 2 to 9 are MADE to PROCESSED; the two stocks and SAMPLE, at 10 and 11, do
            // not count as a move of the day.
            for (int i = 2; i < 10; ++i) moved = moved || !v[std::size_t(i)].isZero();
            if (moved) days.emplace(day, v);
        }
        bool any = !days.empty();
        // Here SAMPLE does count: a combination whose only figure is a sample slip, or stock that
        // did not move, keeps a row without a date.
        for (const data::Decimal& d : line.sides) any = any || !d.isZero();
        if (!any) continue;
        // Puts the eleven columns that all rows of a combination share in front of the nine of a
        // day, giving the twenty named above. COMBI for worksheet 2 and combination 3 is "2-3".
        const auto head = [&](std::vector<db::Value> row) {
            const auto s = [](const QString& text) { return db::Value(text.toStdString()); };
            std::vector<db::Value> r{s(std::get<0>(k)), s(line.comName), s(std::get<1>(k)), s(line.styleNo), db::Value(std::int64_t(std::get<2>(k))),
                                     db::Value(std::int64_t(std::get<3>(k))), s(QStringLiteral("%1-%2").arg(std::get<2>(k)).arg(std::get<3>(k))),
                                     rolls(line.sides[0]), kg(line.sides[1]), rolls(line.sides[12]), kg(line.sides[13])};
            r.insert(r.end(), row.begin(), row.end());
            return r;
        };
        // No day is left after the selection above: the date is an empty text and the eight
        // movement figures are zero, so that the stock is still shown.
        if (days.empty()) {
            result.appendRow(head({db::Value(std::string()), rolls(0), kg(0), rolls(0), kg(0), rolls(0), kg(0), rolls(0), kg(0)}));
            continue;
        }
        for (const auto& [day, v] : days)
            result.appendRow(head({db::Value(day.toStdString()), rolls(v[2]), kg(v[3]), rolls(v[4]), kg(v[5]), rolls(v[6]), kg(v[7]), rolls(v[8]),
                                   kg(v[9])}));
    }
    ctx.addResult(std::move(result));
}

} // namespace

void sbRegisterFabricLedgerReports(db::Registry& registry)
{
    registry.addProcedure("KNTQ0950_FABRIC_LEDGER", fabricLedgerProcedure);
    registry.addProcedure("KNTR0702T_STYLE_DAYS", styleDaysProcedure);
}

} // namespace reports
