#include "reports/summary/billing_deposit_sources.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "data/dates.h"
#include "data/money.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "finance/billed_items.h"
#include "finance/reports/receivables.h"
#include "orders/work_kind.h"
#include "reports/summary/summary_sources.h"

namespace reports {

namespace {

using data::Decimal;

const std::vector<std::string> kScopeNames = {"COM_CODE",  "SNAME",     "DEPT_CODE", "DEPT_NAME", "PART_CODE", "PART_NAME",      "TEAM_CODE",
                                              "TEAM_NAME", "SALE_TEAM", "SALE_TEAM_NAME", "TG_CODE", "TG_NAME", "PO_NO", "STYLE_NO"};
constexpr int kScopeCount = 14;

Decimal figure(const QString& text, const char* caller)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return Decimal::fromUnits(0, 0);
    const std::optional<Decimal> d = Decimal::parse(t);
    if (!d || !d->valid()) throw db::ProcedureError(std::string(caller) + ": no number " + t.toStdString());
    return *d;
}

// Whole dong at a dong-per-dollar rate, to the cent (half away from zero).
Decimal dollarsOf(const Decimal& dong, long long rate)
{
    const long long units = dong.rounded(0).text(0).toLongLong();
    const long long n = std::llabs(units) * 200 + rate, cents = n / (2 * rate);
    return Decimal::fromUnits(units < 0 ? -cents : cents, 2);
}

// " FROM" the rows `parts` (COM_CODE, PO_NO, WS_NO the worksheet's number, STEP) as F with the
// scope columns' joins, narrowed by the conditions (the work kind by the style), their values
// added to `params`.
QString scopedFrom(const QStringList& parts, const SummaryConditions& cond, std::vector<db::Value>& params)
{
    data::SqlFilter f;
    sbSummaryScopeFilter(f, cond);
    const QString kind = orders::fnWorkKindOfRowSql(cond.workKind, QStringLiteral("F.COM_CODE"), QStringLiteral("F.PO_NO"));
    f.add(!kind.isEmpty(), kind);
    params.insert(params.end(), f.params.begin(), f.params.end());
    return QStringLiteral(" FROM (") + parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") F") + fnSummaryScopeJoins(QStringLiteral("F.WS_NO"))
        + QStringLiteral(" WHERE 1 = 1") + f.sql;
}

// The scope columns of a row of `rs`, trimmed.
std::vector<db::Value> scopeCells(const db::ResultSet& rs, std::size_t r, int first)
{
    std::vector<db::Value> cells;
    for (int i = 0; i < kScopeCount; ++i) cells.emplace_back(fnTrimmedCell(rs, r, first + i));
    return cells;
}

} // namespace

namespace {

// The deposit rows of KNTQ08_DEPOSIT_DAY's values before the scope (INCOME_DATE, YYYYMM, COM_CODE,
// PO_NO, WS_NO, STEP, ITEM_KIND, AMT, VAT, CLAIM, CLAIM_VAT, EX_RATE), one statement per ledger,
// their values added to `params`.
QStringList depositParts(const QStringList& values, std::vector<db::Value>& params)
{
    const char* const caller = "KNTQ08_DEPOSIT_DAY";
    const std::string from = fnSummaryValue(values, 0), to = fnSummaryValue(values, 1), kind = fnSummaryValue(values, 2);
    const bool dong = fnSummaryValue(values, 4) == "1";
    if (!kind.empty() && kind != "1" && kind != "2" && kind != "3") throw db::ProcedureError(std::string(caller) + ": no such kind " + kind);
    QStringList parts;
    const auto period = [&](const QString& col) {
        params.insert(params.end(), {db::Value(from), db::Value(to)});
        return QStringLiteral(" WHERE ") + col + QStringLiteral(" >= ? AND ") + col + QStringLiteral(" <= ?");
    };
    // in dollars a deposit is taken at the rate its round's dong row was formed with; in dong no rate is read
    if (kind.empty() || kind == "1")
        parts << QStringLiteral("SELECT I.INCOME_DATE, I.YYYYMM, I.COM_CODE, I.PO_NO, I.WS_SERL AS WS_NO, I.STEP, '1' AS ITEM_KIND, "
                                "I.INCOME_MONEY AS AMT, I.INCOME_TAX AS VAT, I.CLAIM_MONEY AS CLAIM, I.CLAIM_TAX AS CLAIM_VAT, ")
                + (dong ? QStringLiteral("0 AS EX_RATE FROM MK_INCOME_WS I")
                        : QStringLiteral("ISNULL(A.EX_RATE, 0) AS EX_RATE FROM MK_INCOME_WS I LEFT JOIN MK_MONTH_ASK A ON A.YYYYMM = I.YYYYMM "
                                         "AND A.COM_CODE = I.COM_CODE AND A.PO_NO = I.PO_NO AND A.WS_SERL = I.WS_SERL AND A.STEP = I.STEP"))
                + period(QStringLiteral("I.INCOME_DATE"));
    // no dollar ledger keeps the stock money or the transport fees
    if (dong && (kind.empty() || kind == "2"))
        parts << QStringLiteral("SELECT J.INCOME_DATE, J.YYYYMM, J.COM_CODE, J.PO_NO, J.WS_SERL AS WS_NO, 0 AS STEP, '4' AS ITEM_KIND, "
                                "J.INCOME_MONEY AS AMT, J.INCOME_TAX AS VAT, 0 AS CLAIM, 0 AS CLAIM_VAT, 0 AS EX_RATE FROM MK_INCOME_JAEGO J")
                + period(QStringLiteral("J.INCOME_DATE"));
    if (dong && (kind.empty() || kind == "3"))
        parts << QStringLiteral("SELECT T.PAY_DATE AS INCOME_DATE, T.YYYYMM, T.COM_CODE, T.PO_NO, 0 AS WS_NO, 0 AS STEP, '3' AS ITEM_KIND, "
                                "ISNULL(T.PAY_AMT, 0) AS AMT, ISNULL(T.PAY_VAT, 0) AS VAT, 0 AS CLAIM, 0 AS CLAIM_VAT, 0 AS EX_RATE "
                                "FROM MK_TRUCK_ASK T")
                + period(QStringLiteral("T.PAY_DATE")) + QStringLiteral(" AND (ISNULL(T.PAY_AMT, 0) <> 0 OR ISNULL(T.PAY_VAT, 0) <> 0)");
    return parts;
}

} // namespace

db::ResultSet fnDepositDayRows(db::Connection& c, const QStringList& values)
{
    const char* const caller = "KNTQ08_DEPOSIT_DAY";
    const bool vat = fnSummaryValue(values, 3) == "1", dong = fnSummaryValue(values, 4) == "1";
    const SummaryConditions cond = fnSummaryConditions(values, 5);
    std::vector<db::Value> params;
    const QStringList parts = depositParts(values, params);

    std::vector<std::string> names = {"INCOME_DATE", "YYYYMM"};
    names.insert(names.end(), kScopeNames.begin(), kScopeNames.end());
    names.insert(names.end(), {"STEP", "ITEM_KIND", "INCOME_AMT", "INCOME_VAT", "CLAIM_AMT"});
    db::ResultSet out(names);
    if (parts.isEmpty()) return out;

    const QString sql = QStringLiteral("SELECT F.INCOME_DATE, F.YYYYMM, ") + fnSummaryScopeColumns()
        + QStringLiteral(", F.STEP, F.ITEM_KIND, F.AMT, F.VAT, F.CLAIM, F.CLAIM_VAT, F.EX_RATE, F.WS_NO") + scopedFrom(parts, cond, params)
        + QStringLiteral(" ORDER BY F.INCOME_DATE, F.COM_CODE, F.PO_NO, F.ITEM_KIND, F.YYYYMM, F.WS_NO, F.STEP");
    constexpr int kFirstFigure = 2 + kScopeCount + 2;
    for (db::ResultSet& rs : c.run(sql.toStdString(), params)) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const auto at = [&](int i) { return figure(rs.text(r, kFirstFigure + i), caller); };
            const Decimal amt = at(0), tax = at(1), claim = at(2), claimTax = at(3);
            Decimal income = vat ? amt + tax : amt, claimed = vat ? claim + claimTax : claim, incomeTax = tax;
            int places = 0;
            if (!dong) {
                const long long rate = at(4).rounded(0).text(0).toLongLong();
                if (rate <= 0)
                    throw db::ProcedureError(std::string(caller) + ": no dollar rate on the billed round " + rs.text(r, 1).trimmed().toStdString()
                                             + " " + rs.text(r, 2).trimmed().toStdString() + " " + rs.text(r, 14).trimmed().toStdString() + " "
                                             + rs.text(r, kFirstFigure + 5).trimmed().toStdString() + " " + rs.text(r, 16).trimmed().toStdString());
                income = dollarsOf(income, rate), claimed = dollarsOf(claimed, rate), incomeTax = dollarsOf(incomeTax, rate);
                places = 2;
            }
            std::vector<db::Value> row{fnTrimmedCell(rs, r, 0), fnTrimmedCell(rs, r, 1)};
            const std::vector<db::Value> scope = scopeCells(rs, r, 2);
            row.insert(row.end(), scope.begin(), scope.end());
            row.insert(row.end(), {db::Value(fnTrimmedCell(rs, r, 2 + kScopeCount)), db::Value(fnTrimmedCell(rs, r, 3 + kScopeCount)),
                                   db::Value(income.text(places).toStdString()), db::Value(incomeTax.text(places).toStdString()),
                                   db::Value(claimed.text(places).toStdString())});
            out.appendRow(row);
        }
    }
    return out;
}

db::ResultSet fnBillingDayRows(db::Connection& c, const QStringList& values, const std::set<std::string>* columns)
{
    const char* const caller = "KNTQ08_BILLING_DAY";
    const QString date = values.value(0).trimmed();
    if (!data::fnIsStrictDate(date)) throw db::ProcedureError(std::string(caller) + ": no date " + date.toStdString());
    const QString month = date.left(7);
    const bool dong = fnSummaryValue(values, 1) == "1";
    const SummaryConditions cond = fnSummaryConditions(values, 2);

    // the billed items of the month, by the billed-items rule
    std::vector<db::Value> params;
    QStringList parts;
    for (const finance::BilledItemLedger& item : finance::fnBilledItemLedgers()) {
        const QString rows = finance::fnBilledItemRowsSql(item, QStringLiteral(" = ?"), false, {}, !dong);
        if (rows.isEmpty()) continue;
        // summed to its round first: a month bills many transport fee documents of a style, and the
        // scope columns' joins are then made once per round
        parts << QStringLiteral("SELECT B.YYYYMM, B.COM_CODE, B.PO_NO, B.WS_SERL AS WS_NO, B.STEP, '") + item.kind
                + QStringLiteral("' AS ITEM_KIND, SUM(B.ASK_KG) AS ASK_KG, SUM(B.ASK_MONEY) AS ASK_MONEY, SUM(B.ASK_TAX) AS ASK_TAX FROM (") + rows
                + QStringLiteral(") B GROUP BY B.YYYYMM, B.COM_CODE, B.PO_NO, B.WS_SERL, B.STEP");
        params.emplace_back(month.toStdString());
    }
    // the item's keys always read
    std::set<std::string> read;
    if (columns) read = *columns, read.insert({"COM_CODE", "PO_NO", "TG_CODE"});
    const std::set<std::string>* only = columns ? &read : nullptr;
    const QString sql = QStringLiteral("SELECT ") + fnSummaryScopeColumns(only)
        + QStringLiteral(", F.ITEM_KIND, SUM(F.ASK_KG) AS ASK_KG, SUM(F.ASK_MONEY) AS ASK_MONEY, SUM(F.ASK_TAX) AS ASK_TAX")
        + scopedFrom(parts, cond, params) + QStringLiteral(" GROUP BY ") + fnSummaryScopeGroupBy(only)
        + QStringLiteral(", F.ITEM_KIND");

    // an item: customer, style, item class, kind
    using Key = std::tuple<std::string, std::string, std::string, std::string>;
    struct Item {
        std::vector<db::Value> scope;
        Decimal kg, amount, tax, depDay, depMonth, depToDate, claimed, outstanding;
    };
    std::map<Key, Item> items;
    const int places = dong ? 0 : 2;
    for (db::ResultSet& rs : c.run(sql.toStdString(), params)) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            Item& i = items[{fnTrimmedCell(rs, r, 0), fnTrimmedCell(rs, r, 12), fnTrimmedCell(rs, r, 10), fnTrimmedCell(rs, r, kScopeCount)}];
            i.scope = scopeCells(rs, r, 0);
            i.kg += figure(rs.text(r, kScopeCount + 1), caller);
            i.amount += figure(rs.text(r, kScopeCount + 2), caller);
            i.tax += figure(rs.text(r, kScopeCount + 3), caller);
        }
    }
    const auto keyOf = [](const db::ResultSet& rs, std::size_t r, int com, int po, int tg, int kind) {
        return Key{rs.text(r, com).trimmed().toStdString(), rs.text(r, po).trimmed().toStdString(), rs.text(r, tg).trimmed().toStdString(),
                   rs.text(r, kind).trimmed().toStdString()};
    };

    if (!dong) {
        // the deposits against the month's items, from any day, for the dollars' outstanding
        QStringList deposits = {QStringLiteral("0000/00/00"), date, QString(), QString(), QStringLiteral("2")};
        for (int i = 2; i < 14; ++i) deposits << values.value(i);
        const db::ResultSet dep = fnDepositDayRows(c, deposits);
        const int dDate = fnResultColumn(dep, caller, "INCOME_DATE"), dMonth = fnResultColumn(dep, caller, "YYYYMM"),
                  dCom = fnResultColumn(dep, caller, "COM_CODE"), dPo = fnResultColumn(dep, caller, "PO_NO"), dTg = fnResultColumn(dep, caller, "TG_CODE"),
                  dKind = fnResultColumn(dep, caller, "ITEM_KIND"), dAmt = fnResultColumn(dep, caller, "INCOME_AMT"),
                  dClaim = fnResultColumn(dep, caller, "CLAIM_AMT");
        const std::string first = (month + QStringLiteral("/01")).toStdString(), day = date.toStdString();
        for (std::size_t r = 0; r < dep.rowCount(); ++r) {
            if (dep.text(r, dMonth).trimmed() != month) continue;
            const auto it = items.find(keyOf(dep, r, dCom, dPo, dTg, dKind));
            if (it == items.end()) continue;
            const std::string on = dep.text(r, dDate).trimmed().toStdString();
            const Decimal amount = figure(dep.text(r, dAmt), caller);
            if (on == day) it->second.depDay += amount;
            if (on >= first) it->second.depMonth += amount;
            it->second.depToDate += amount;
            it->second.claimed += figure(dep.text(r, dClaim), caller);
        }
        for (auto& [k, i] : items) i.outstanding = i.amount - i.depToDate - i.claimed;
    } else {
        // what was deposited on the date, in the month and up to it, and is outstanding: the receivables'
        // own figures, by their rule of which deposits count against an item
        std::vector<db::Value> args = {date.toStdString(), cond.customer, cond.poNo, cond.progress, cond.buyer, cond.division, cond.itemClass,
                                       std::string(), cond.dept, cond.part, cond.team, std::string(), std::string("6"), std::string("2"),
                                       std::string()};
        // the receivables' routine reads its arguments through a context of its own; only the month's items
        db::ProcedureContext inner(c, args);
        finance::fnReceivables(inner, true);
        if (inner.results().empty()) throw db::DbError(std::string(caller) + ": KNTQ08_RECEIVABLE gave no result");
        const db::ResultSet& rec = inner.results().front();
        const int rMonth = fnResultColumn(rec, caller, "YYYYMM"), rCom = fnResultColumn(rec, caller, "COM_CODE"), rPo = fnResultColumn(rec, caller, "PO_NO"),
                  rTg = fnResultColumn(rec, caller, "TG_CODE"), rKind = fnResultColumn(rec, caller, "ITEM_KIND"),
                  rDep = fnResultColumn(rec, caller, "DEPOSITED"), rOut = fnResultColumn(rec, caller, "OUTSTANDING"),
                  rDay = fnResultColumn(rec, caller, "DEPOSITED_DAY"), rInMonth = fnResultColumn(rec, caller, "DEPOSITED_MONTH");
        for (std::size_t r = 0; r < rec.rowCount(); ++r) {
            if (rec.text(r, rMonth).trimmed() != month) continue;
            const auto it = items.find(keyOf(rec, r, rCom, rPo, rTg, rKind));
            if (it == items.end()) continue;
            it->second.depDay += figure(rec.text(r, rDay), caller);
            it->second.depMonth += figure(rec.text(r, rInMonth), caller);
            it->second.depToDate += figure(rec.text(r, rDep), caller);
            it->second.outstanding += figure(rec.text(r, rOut), caller);
        }
    }

    std::vector<std::string> names = kScopeNames;
    names.insert(names.end(), {"YYYYMM", "ITEM_KIND", "ASK_KG", "ASK_AMT", "ASK_VAT", "DEP_DAY", "DEP_MONTH", "DEP_TODATE", "OUTSTANDING"});
    db::ResultSet out(names);
    for (const auto& [k, i] : items) {
        std::vector<db::Value> row = i.scope;
        row.insert(row.end(), {db::Value(month.toStdString()), db::Value(std::get<3>(k)), db::Value(i.kg.text(2).toStdString())});
        for (const Decimal* d : {&i.amount, &i.tax, &i.depDay, &i.depMonth, &i.depToDate, &i.outstanding})
            row.emplace_back(d->text(places).toStdString());
        out.appendRow(row);
    }
    return out;
}

namespace {

// The group of a daily report's lines at a level: the customer, or at the styles' level
// `styleGroup`'s scope column (the sales team or the item class).
std::pair<const char*, const char*> lineGroup(const SummaryLineUnit& unit, const char* styleGroup)
{
    if (unit.styles && styleGroup) {
        const std::string g(styleGroup);
        if (g == "SALE_TEAM") return {"SALE_TEAM", "SALE_TEAM_NAME"};
        if (g == "TG_CODE") return {"TG_CODE", "TG_NAME"};
    }
    return {"COM_CODE", "SNAME"};
}

// The scope columns the lines of shapedLines below read.
std::set<std::string> lineColumns(const std::string& level, const char* styleGroup, bool sale, bool detail)
{
    const SummaryLineUnit unit = fnSummaryLineUnit(level);
    const auto [code, name] = lineGroup(unit, styleGroup);
    std::set<std::string> out = {unit.code, unit.name};
    if (level != "1") out.insert({code, name});
    if (sale) out.insert("SALE_TEAM_NAME");
    if (detail && !unit.styles) out.insert("STYLE_NO");
    return out;
}

// The lines of a daily report over rows carrying the scope columns: the unit of the level, the
// group (the customer; at the styles' level `styleGroup`, a scope column, or none), with `sale`
// the sales team above, with `detail` the styles under each line; each line's figures the exact
// sums of its rows' (`figuresOf` gives a row's, `places` their decimals).
db::ResultSet shapedLines(const db::ResultSet& rows, const std::string& level, const char* styleGroup, bool sale, bool detail,
                          const std::vector<std::string>& figureNames, const std::vector<int>& places,
                          const std::function<std::vector<Decimal>(std::size_t)>& figuresOf)
{
    const SummaryLineUnit unit = fnSummaryLineUnit(level);
    const bool customers = level == "1";
    const auto [groupCode, groupName] = lineGroup(unit, styleGroup);
    // the columns found once, not on every row
    const auto at = [&](const char* name) { return fnResultColumn(rows, "the daily lines", name); };
    const int saleName = at("SALE_TEAM_NAME"), gCode = at(groupCode), gName = at(groupName), uCode = at(unit.code), uName = at(unit.name),
              style = at("STYLE_NO");
    const auto col = [&](std::size_t r, int c) { return rows.text(r, c).trimmed(); };
    using Key = std::tuple<QString, QString, QString, QString>;
    struct Line {
        QString groupName, lineName;
        std::vector<Decimal> fig;
    };
    std::map<Key, Line> lines;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        Line& l = lines[{sale ? col(r, saleName) : QString(), customers ? QString() : col(r, gCode), col(r, uCode),
                         detail && !unit.styles ? col(r, style) : QString()}];
        l.groupName = customers ? QString() : col(r, gName);
        l.lineName = col(r, uName);
        const std::vector<Decimal> f = figuresOf(r);
        if (l.fig.empty()) l.fig.assign(f.size(), Decimal::fromUnits(0, 0));
        for (std::size_t i = 0; i < f.size(); ++i) l.fig[i] += f[i];
    }
    std::vector<std::string> names = {"SALE_GROUP", "GROUP_CODE", "GROUP_NAME", "LINE_CODE", "LINE_NAME", "ORDER_LINE"};
    names.insert(names.end(), figureNames.begin(), figureNames.end());
    db::ResultSet out(names);
    for (const auto& [k, l] : lines) {
        std::vector<db::Value> row{std::get<0>(k).toStdString(), std::get<1>(k).toStdString(), l.groupName.toStdString(),
                                   std::get<2>(k).toStdString(), l.lineName.toStdString(), std::get<3>(k).toStdString()};
        for (std::size_t i = 0; i < l.fig.size(); ++i) row.emplace_back(l.fig[i].text(places[i]).toDouble());
        out.appendRow(row);
    }
    return out;
}

db::ResultSet billingLines(db::Connection& c, const std::string& job, const QStringList& positions)
{
    const auto at = [&](int n) { return fnSummaryValue(positions, n - 1); };
    const std::string level = at(15);
    const bool dong = at(14) == "1";
    // every customer reads no customer, the units above the styles no style
    QStringList values = {positions.value(0), dong ? QStringLiteral("1") : QStringLiteral("2")};
    for (int p : {2, 3, 5, 6, 7, 11, 12, 13, 4, 16, 17, 18}) values << positions.value(p - 1);
    if (level == "1") values[4].clear();
    if (level != "6") values[5].clear();
    const db::ResultSet rows = fnBillingDayRows(c, values);
    const char* group = at(9) == "2" ? "TG_CODE" : at(9) == "1" ? "COM_CODE" : "SALE_TEAM";
    const int places = dong ? 0 : 2;
    const bool kilograms = job == "1";
    const int kg = fnResultColumn(rows, "KNTQ08C4_26_DAY", "ASK_KG"), amt = fnResultColumn(rows, "KNTQ08C4_26_DAY", "ASK_AMT"),
              day = fnResultColumn(rows, "KNTQ08C4_26_DAY", "DEP_DAY"), month = fnResultColumn(rows, "KNTQ08C4_26_DAY", "DEP_MONTH"),
              open = fnResultColumn(rows, "KNTQ08C4_26_DAY", "OUTSTANDING");
    return shapedLines(rows, level, group, at(10).empty(), at(8).empty(), {"BILLED", "DEP_DAY", "DEP_MONTH", "OUTSTANDING"},
                       {kilograms ? 2 : places, places, places, places}, [&](std::size_t r) {
                           const auto f = [&](int i) { return figure(rows.text(r, i), "KNTQ08C4_26_DAY"); };
                           return std::vector<Decimal>{f(kilograms ? kg : amt), f(day), f(month), f(open)};
                       });
}

// A deposit row's amount under its kind's column: knitting fees and advances, other (the stock
// money), transport fees, then their total.
std::vector<Decimal> depositKinds(const db::ResultSet& rows, std::size_t r, int kind, int amt, const char* caller)
{
    const Decimal a = figure(rows.text(r, amt), caller), none = Decimal::fromUnits(0, 0);
    const QString k = rows.text(r, kind).trimmed();
    return {k == QLatin1String("1") ? a : none, k == QLatin1String("4") ? a : none, k == QLatin1String("3") ? a : none, a};
}

db::ResultSet depositLines(db::Connection& c, const QStringList& positions)
{
    const auto at = [&](int n) { return fnSummaryValue(positions, n - 1); };
    const bool dong = at(17) == "1";
    // 14 is read by nothing: no item class
    QStringList values = {positions.value(0), positions.value(0), positions.value(14), positions.value(15), dong ? QStringLiteral("1") : QStringLiteral("2")};
    for (int p : {2, 3, 4, 5, 7, 11, 12, 13}) values << positions.value(p - 1);
    values << QString();
    for (int p : {19, 20, 21}) values << positions.value(p - 1);
    const db::ResultSet rows = fnDepositDayRows(c, values);
    const char* group = at(9) == "2" ? "SALE_TEAM" : at(9) == "3" ? "TG_CODE" : "COM_CODE";
    const int places = dong ? 0 : 2;
    const int kind = fnResultColumn(rows, "KNTQ08HB_3_DAY", "ITEM_KIND"), amt = fnResultColumn(rows, "KNTQ08HB_3_DAY", "INCOME_AMT");
    return shapedLines(rows, at(18), group, at(10).empty(), at(8).empty(), {"KNIT_AMT", "OTHER_AMT", "TRUCK_AMT", "TOTAL_AMT"},
                       {places, places, places, places}, [&](std::size_t r) { return depositKinds(rows, r, kind, amt, "KNTQ08HB_3_DAY"); });
}

// The invoice panel's deposit reports read one row of positions: 1 the date, 2 scope, 3 work kind,
// 4 customer, 5 style, 6 headquarters, 7 progress, 8 "1" by customer (else by sales team), 9 "" the
// sales team above each customer, 10-12 sales team, buyer, buyer team, 13 the level, 14 division,
// 15 team. By sales team (8 "") the lines are the styles under each sales team; with 9 "" the
// styles under each customer under each sales team; else the unit of the level under its customer.
struct InvoiceDepositShape {
    std::string level;
    const char* styleGroup;
    bool sale;
};

InvoiceDepositShape invoiceDepositShape(const QStringList& positions)
{
    const auto at = [&](int n) { return fnSummaryValue(positions, n - 1); };
    if (at(9).empty()) return {"6", "COM_CODE", true};
    if (at(8).empty()) return {"6", "SALE_TEAM", false};
    return {at(13), "COM_CODE", false};
}

// The twelve summary conditions of those positions, the customer read only below the customers'
// level and the style only at the styles' (no item class).
QStringList invoiceDepositConditions(const QStringList& positions, const std::string& level)
{
    QStringList v;
    for (int p : {2, 3, 4, 5, 7, 10, 11, 12}) v << positions.value(p - 1);
    v << QString();
    for (int p : {6, 14, 15}) v << positions.value(p - 1);
    if (level == "1") v[2].clear();
    if (level != "6") v[3].clear();
    return v;
}

db::ResultSet invoiceBillingLines(db::Connection& c, const QStringList& positions)
{
    const char* const caller = "KNTQ08H8_2_DAY";
    const InvoiceDepositShape shape = invoiceDepositShape(positions);
    const QStringList values = QStringList{positions.value(0), QStringLiteral("1")} + invoiceDepositConditions(positions, shape.level);
    const std::set<std::string> printed = lineColumns(shape.level, shape.styleGroup, shape.sale, false);
    const db::ResultSet rows = fnBillingDayRows(c, values, &printed);
    std::vector<int> cols;
    for (const char* name : {"ASK_AMT", "ASK_VAT", "DEP_DAY", "DEP_MONTH", "DEP_TODATE", "OUTSTANDING"}) cols.push_back(fnResultColumn(rows, caller, name));
    return shapedLines(rows, shape.level, shape.styleGroup, shape.sale, false, {"ASK_AMT", "ASK_VAT", "DEP_DAY", "DEP_MONTH", "DEP_TODATE", "OUTSTANDING"},
                       std::vector<int>(cols.size(), 0), [&](std::size_t r) {
                           std::vector<Decimal> f;
                           for (int i : cols) f.push_back(figure(rows.text(r, i), caller));
                           return f;
                       });
}

// The deposits of KNTQ08_DEPOSIT_DAY's values (in dong) summed per scope and item kind in the
// statement, whole dong and exact: the scope columns, ITEM_KIND, INCOME_AMT, INCOME_VAT and
// CLAIM_AMT as its rows give them, summed; for lines that need no deposit apart, so that a month's
// deposits are not carried row by row. Only the scope columns `columns` names are read (the others
// empty), and the sums are theirs.
db::ResultSet depositSumsByScope(db::Connection& c, const QStringList& values, const std::set<std::string>& columns)
{
    const char* const caller = "KNTQ08_DEPOSIT_DAY";
    if (fnSummaryValue(values, 4) != "1") throw db::ProcedureError(std::string(caller) + ": deposits are summed in dong alone");
    const bool vat = fnSummaryValue(values, 3) == "1";
    std::vector<db::Value> params;
    const QStringList deposits = depositParts(values, params);
    std::vector<std::string> names = kScopeNames;
    names.insert(names.end(), {"ITEM_KIND", "INCOME_AMT", "INCOME_VAT", "CLAIM_AMT"});
    db::ResultSet out(names);
    if (deposits.isEmpty()) return out;
    // summed to the round first, so that the scope columns are joined once per round
    const QStringList parts = {QStringLiteral("SELECT D.COM_CODE, D.PO_NO, D.WS_NO, D.STEP, D.ITEM_KIND, SUM(D.AMT) AS AMT, SUM(D.VAT) AS VAT, "
                                              "SUM(D.CLAIM) AS CLAIM, SUM(D.CLAIM_VAT) AS CLAIM_VAT FROM (")
                               + deposits.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") D GROUP BY D.COM_CODE, D.PO_NO, D.WS_NO, D.STEP, D.ITEM_KIND")};
    const QString sql = QStringLiteral("SELECT ") + fnSummaryScopeColumns(&columns)
        + QStringLiteral(", F.ITEM_KIND, SUM(F.AMT) AS AMT, SUM(F.VAT) AS VAT, SUM(F.CLAIM) AS CLAIM, SUM(F.CLAIM_VAT) AS CLAIM_VAT")
        + scopedFrom(parts, fnSummaryConditions(values, 5), params) + QStringLiteral(" GROUP BY ") + fnSummaryScopeGroupBy(&columns)
        + QStringLiteral(", F.ITEM_KIND");
    for (db::ResultSet& rs : c.run(sql.toStdString(), params))
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const auto at = [&](int i) { return figure(rs.text(r, kScopeCount + 1 + i), caller); };
            const Decimal amt = at(0), tax = at(1), claim = at(2), claimTax = at(3);
            std::vector<db::Value> row = scopeCells(rs, r, 0);
            row.insert(row.end(), {db::Value(fnTrimmedCell(rs, r, kScopeCount)), db::Value((vat ? amt + tax : amt).text(0).toStdString()),
                                   db::Value(tax.text(0).toStdString()), db::Value((vat ? claim + claimTax : claim).text(0).toStdString())});
            out.appendRow(row);
        }
    return out;
}

db::ResultSet invoicePaymentLines(db::Connection& c, const QStringList& positions)
{
    const char* const caller = "KNTQ08H8_DAY";
    const InvoiceDepositShape shape = invoiceDepositShape(positions);
    const QString date = positions.value(0).trimmed();
    if (!data::fnIsStrictDate(date)) throw db::ProcedureError(std::string(caller) + ": no date " + date.toStdString());
    // 16 "1": from the month's first day
    const QString from = fnSummaryValue(positions, 15) == "1" ? date.left(8) + QStringLiteral("01") : date;
    const QStringList values = QStringList{from, date, QString(), QString(), QStringLiteral("1")} + invoiceDepositConditions(positions, shape.level);
    const db::ResultSet rows = depositSumsByScope(c, values, lineColumns(shape.level, shape.styleGroup, shape.sale, false));
    const int kind = fnResultColumn(rows, caller, "ITEM_KIND"), amt = fnResultColumn(rows, caller, "INCOME_AMT"),
              vat = fnResultColumn(rows, caller, "INCOME_VAT"), claim = fnResultColumn(rows, caller, "CLAIM_AMT");
    return shapedLines(rows, shape.level, shape.styleGroup, shape.sale, false,
                       {"KNIT_AMT", "OTHER_AMT", "TRUCK_AMT", "TOTAL_AMT", "INCOME_VAT", "CLAIM_AMT"}, std::vector<int>(6, 0), [&](std::size_t r) {
                           std::vector<Decimal> f = depositKinds(rows, r, kind, amt, caller);
                           f.push_back(figure(rows.text(r, vat), caller));
                           f.push_back(figure(rows.text(r, claim), caller));
                           return f;
                       });
}

} // namespace

void sbRegisterBillingDepositSources(db::Registry& registry)
{
    registry.addProcedure("KNTQ08_DEPOSIT_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(fnDepositDayRows(ctx.connection(), fnProcedureTexts(ctx, 0, 17)));
    });
    registry.addProcedure("KNTQ08_BILLING_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(fnBillingDayRows(ctx.connection(), fnProcedureTexts(ctx, 0, 14)));
    });
    registry.addProcedure("KNTQ08C4_26_DAY", [](db::ProcedureContext& ctx) {
        ctx.addResult(billingLines(ctx.connection(), QString::fromStdString(ctx.arg(0)).trimmed().toStdString(), fnProcedureTexts(ctx, 1, 19)));
    });
    registry.addProcedure("KNTQ08HB_3_DAY", [](db::ProcedureContext& ctx) { ctx.addResult(depositLines(ctx.connection(), fnProcedureTexts(ctx, 0, 21))); });
    registry.addProcedure("KNTQ08H8_2_DAY", [](db::ProcedureContext& ctx) { ctx.addResult(invoiceBillingLines(ctx.connection(), fnProcedureTexts(ctx, 0, 15))); });
    registry.addProcedure("KNTQ08H8_DAY", [](db::ProcedureContext& ctx) { ctx.addResult(invoicePaymentLines(ctx.connection(), fnProcedureTexts(ctx, 0, 16))); });
}

} // namespace reports
