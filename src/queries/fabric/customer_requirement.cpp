/*
 * Builds one row per customer with the day's shipments, the open balances and the month's
 * shipments, split by fabric report group. Two passes fill the same map keyed by customer code:
 * addShipments sums invoice lots in one statement, addBalances runs the style log's steps and adds
 * up their ship lines. fnCustomerRequirementRows then drops customers not marked as listed, joins
 * names and sorting points, and lays the figures out by field position. The registered procedure
 * is a thin wrapper around it.
 */
#include "queries/fabric/customer_requirement.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/money.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "db/value.h"
#include "fabric/report_groups.h"
#include "fabric/shipped_kg.h"
#include "orders/style_chain.h"
#include "queries/fabric/style_requirement_procedures.h"

namespace queries {
namespace {

using data::Decimal;

// Text that does not parse as a number counts as 0.
Decimal number(const db::ResultSet& rs, std::size_t r, int c) { return Decimal::parse(rs.text(r, c)).value_or(Decimal(0)); }

// Each array is indexed by the report group less one and starts at zero. An entry may exist
// without being listed, as a lookup in the map creates it.
struct CustomerFigures {
    std::array<Decimal, fabric::kReportGroupCount> day{}, balance{}, month{};
    bool listed = false;
};

// What the day's month shipped, per customer and fabric group, up to the day.
void addShipments(db::Connection& c, const std::string& day, const QStringList& inputs, std::map<QString, CustomerFigures>& out)
{
    // Numbers the inputs from 1: 2 is the customer, 3 the team, 4 the buyer, 5 the division. A
    // missing input reads as empty.
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.equal(QStringLiteral("L.COM_CODE"), in(2));
    f.equal(orders::kChainTeam, in(3));
    f.equal(QStringLiteral("SJ.BUY_CODE"), in(4));
    f.equal(QStringLiteral("SJ.DIV_CODE"), in(5));
    QString joins = QStringLiteral(" LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = L.PO_NO AND WS.COM_CODE = L.COM_CODE AND WS.WS_SERL = L.WS_SERL"
                                   " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = ")
        + fabric::fnLineGroupCode(QStringLiteral("L"), QStringLiteral("WS"));
    // The style table is joined only when the buyer or division filter names its alias SJ; the
    // team's chain below follows the same rule. A filter and its join have to keep the same
    // condition.
    if (!in(4).empty() || !in(5).empty())
        joins += QStringLiteral(" LEFT JOIN MK_JSTYLE SJ ON SJ.PO_NO = L.PO_NO AND SJ.COM_CODE = L.COM_CODE");
    if (!in(3).empty())
        joins += orders::fnStyleChainJoins({QStringLiteral("L.COM_CODE"), QStringLiteral("L.PO_NO"), QStringLiteral("L.SMP_NO")});
    const QString kg = fabric::fnSignedLineKg(QStringLiteral("L"));
    const QString sql = QStringLiteral("SELECT L.COM_CODE, ISNULL(G.RPT_GROUP, 0), ISNULL(G.TG_CODE1, ''), SUM(CASE WHEN L.CHULHA_DATE = ? THEN ")
        + kg + QStringLiteral(" ELSE 0 END), SUM(") + kg + QStringLiteral(") FROM MK_CHULHA_LOT L") + joins
        + QStringLiteral(" WHERE L.CHULHA_DATE BETWEEN ? AND ?") + f.sql
        + QStringLiteral(" GROUP BY L.COM_CODE, ISNULL(G.RPT_GROUP, 0), ISNULL(G.TG_CODE1, '')");
    // The values follow the question marks in text order: the day in the CASE, the month's first
    // day, the day again, then the filter's own. The first eight characters plus "01" turn
    // yyyy/mm/15 into yyyy/mm/01, so the day must have that fixed width.
    std::vector<db::Value> params{day, day.substr(0, 8) + "01", day};
    params.insert(params.end(), f.params.begin(), f.params.end());
    std::vector<db::ResultSet> sets = c.run(sql.toStdString(), params);
    if (sets.empty()) return;
    const db::ResultSet& rs = sets.front();
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        CustomerFigures& k = out[rs.text(r, 0).trimmed()];
        // Report groups count from 1. Several result rows of a customer can fall into one group,
        // so the figures are added, not assigned.
        const std::size_t g = std::size_t(fabric::fnReportGroup(rs.text(r, 1), rs.text(r, 2)) - 1);
        k.day[g] += number(rs, r, 3);
        k.month[g] += number(rs, r, 4);
        k.listed = true;
    }
}

// The balances of the ship lines the style log lists for the day, each ship line's once.
void addBalances(db::Connection& c, const QStringList& inputs, std::map<QString, CustomerFigures>& out)
{
    // Rearranges the five inputs into the style log's fifteen positions: the team, third here,
    // goes to index 8, the buyer to 5 and the division to 6. Positions not set stay empty.
    QStringList style;
    for (int i = 0; i < 15; ++i) style << QString();
    style[0] = inputs.value(0);
    style[1] = inputs.value(1);
    style[3] = QStringLiteral("-1");
    style[5] = inputs.value(3);
    style[6] = inputs.value(4);
    style[7] = QStringLiteral("0");
    style[8] = inputs.value(2);
    fnRunWorkSteps(c, fnStyleLogShipLines(style), [&](db::ResultSet& rs) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const std::size_t g = std::size_t(fabric::fnReportGroup(rs.text(r, 8), rs.text(r, 9)) - 1);
            const Decimal balance = number(rs, r, 7);
            CustomerFigures& k = out[rs.text(r, 0).trimmed()];
            k.balance[g] += balance;
            // Decided line by line: a balance of 0.004 rounds to zero and lists nobody, while
            // lines of 5 and -5 list the customer although their sum is 0.
            if (!balance.rounded(2).isZero()) k.listed = true;
        }
    });
}

} // namespace

db::ResultSet fnCustomerRequirementRows(db::Connection& c, const QStringList& inputs)
{
    const std::string day = db::trimmedUtf8(inputs.value(0));
    std::map<QString, CustomerFigures> figures;
    addShipments(c, day, inputs, figures);
    addBalances(c, inputs, figures);

    // k points into the figures map, which must outlive the rows and not lose entries while they
    // are in use.
    struct Row {
        long long point;
        QString name, code;
        const CustomerFigures* k;
    };
    std::vector<Row> rows;
    {
        // Codes are trimmed here as in both passes, otherwise the lookup below would miss padded
        // ones.
        std::map<QString, std::pair<long long, QString>> customers;
        std::vector<db::ResultSet> cs = c.run("SELECT CODE, ISNULL(SNAME, ''), ISNULL(ORDER_POINT, 0) FROM TSL15", {});
        if (!cs.empty())
            for (std::size_t r = 0; r < cs.front().rowCount(); ++r)
                customers[cs.front().text(r, 0).trimmed()] = {cs.front().text(r, 2).toLongLong(), cs.front().text(r, 1)};
        for (const auto& [code, k] : figures) {
            if (!k.listed) continue;
            const auto it = customers.find(code);
            // A customer without a record in TSL15 is kept, with point 0 and an empty name.
            rows.push_back({it == customers.end() ? 0 : it->second.first, it == customers.end() ? QString() : it->second.second, code, &k});
        }
    }
    // Higher points come first, so 5 stands before 0; equal points go by name, then by code, which
    // makes the order definite.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.point != b.point) return a.point > b.point;
        if (a.name != b.name) return a.name < b.name;
        return a.code < b.code;
    });

    std::vector<std::string> names;
    for (int i = 0; i < kCustomerLogFields; ++i) names.push_back("F" + std::to_string(i));
    db::ResultSet out(names);
    // Rounding to two decimals happens at output, after the sums are complete.
    const auto text = [](const Decimal& d) { return d.text(2).toStdString(); };
    for (const Row& row : rows) {
        std::vector<db::Value> v(kCustomerLogFields);
        v[0] = row.code.toStdString();
        v[1] = row.name.toStdString();
        Decimal day, month;
        // Day and balance alternate from field 2 on and the months start at 18: group index 0
        // fills 2, 3 and 18, index 6 fills 14, 15 and 24. An eighth group would run into the
        // totals at 16 and 17.
        for (std::size_t g = 0; g < std::size_t(fabric::kReportGroupCount); ++g) {
            v[2 * (g + 1)] = text(row.k->day[g]);
            v[2 * (g + 1) + 1] = text(row.k->balance[g]);
            v[18 + g] = text(row.k->month[g]);
            day += row.k->day[g];
            month += row.k->month[g];
        }
        v[16] = text(day);
        v[17] = text(month);
        out.appendRow(v);
    }
    return out;
}

void registerCustomerRequirementProcedures(db::Registry& registry)
{
    // The arguments are passed on in the order the inputs are read above: day, customer, team,
    // buyer, division.
    registry.addProcedure("KNTQ0103", [](db::ProcedureContext& ctx) {
        QStringList inputs;
        for (std::size_t i = 0; i < 5; ++i) inputs << QString::fromStdString(ctx.arg(i));
        ctx.addResult(fnCustomerRequirementRows(ctx.connection(), inputs));
    });
}

} // namespace queries
