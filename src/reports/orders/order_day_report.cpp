/*
 * Serves the order balance report as a registered procedure. orderDay gathers the positional
 * inputs, and fnOrderDayQuery turns them into the balance's steps and one grouped SELECT over its
 * tables. Asked for weights, the rows go out as they were read. Asked for amounts, the SELECT
 * splits them by round and price, and inDong prices each one and adds them up again to the rows of
 * the report. That second pass relies on the column order and the sort order of the SELECT, so the
 * two have to change together.
 */
#include "reports/orders/order_day_report.h"

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "orders/style_chain.h"
#include "reports/orders/order_balance.h"
#include "settlement/settlement_rules.h"

#include <algorithm>
#include <map>
#include <optional>

namespace reports {

namespace {

std::string trimmedStdText(const QString& s) { return s.trimmed().toStdString(); }

} // namespace

// The scope of the balance is not set, so the mill's own and the subcontracted allocations both
// count. `knitted` and `shipped` keep their defaults, since the SELECT needs both figures.
queries::RequirementLogQuery fnOrderDayQuery(const QStringList& inputs)
{
    // Counts positions from 1, as the report does. A position beyond the list reads as empty, and
    // so leaves its condition open.
    auto in = [&](int n) { return trimmedStdText(inputs.value(n - 1)); };
    OrderBalanceConditions c;
    c.day = in(1);
    c.workKind = in(3);
    c.customer = in(4);
    c.poNo = in(5);
    c.fabricGroup = in(6);
    c.needles = in(7);
    c.progress = in(8);
    c.salesTeam = in(12);
    c.buyer = in(13);
    c.division = in(14);
    c.dept = in(17);
    c.part = in(18);
    c.unitTeam = in(19);
    queries::RequirementLogQuery q = fnOrderBalanceSteps(c);

    // the key of a row by the level and the detail
    const bool perCustomer = in(16) == "1";
    // The customer level overrides the detail and the grouping: its rows carry nothing finer than
    // the customer.
    const bool perStyle = !perCustomer && in(9) == "1";
    const bool salesTeamFirst = in(11).empty();
    const bool amounts = in(15) == "2";
    // Runs in step with `names` below: each branch must add exactly one entry per column, with a
    // constant where the level has no value. Otherwise every later value comes out under the wrong
    // name.
    QStringList key;
    if (salesTeamFirst) key << QStringLiteral("ISNULL(TM.TEAM_NAME, '')");
    // the fabric group or the needle count a row is grouped under
    if (in(10) == "2" && !perCustomer)
        key << QStringLiteral("ISNULL(WS.TG_CODE, '')") << QStringLiteral("ISNULL(G.TG_NAME, '')");
    else if (in(10) == "3" && !perCustomer)
        key << QStringLiteral("ISNULL(WS.CHIM_CNT, 0)") << QStringLiteral("ISNULL(WS.CHIM_CNT, 0)");
    else
        key << QStringLiteral("''") << QStringLiteral("''");
    key << QStringLiteral("C.COM_CODE") << QStringLiteral("ISNULL(CU.SNAME, '')");
    if (perCustomer) {
        // Six blanks for the headquarters, division and team codes and names; the next six
        // constants stand for the style, worksheet and round columns.
        for (int i = 0; i < 6; ++i) key << QStringLiteral("''");
        key << QStringLiteral("''") << QStringLiteral("''") << QStringLiteral("0") << QStringLiteral("''") << QStringLiteral("0")
            << QStringLiteral("''");
    } else {
        key << QStringLiteral("ISNULL(J.DEPT_CODE, '')") << QStringLiteral("ISNULL(D1.DEPT_NAME, '')") << QStringLiteral("ISNULL(J.PART_CODE, '')")
            << QStringLiteral("ISNULL(D2.PART_NAME, '')") << QStringLiteral("ISNULL(J.TEAM_CODE, '')") << QStringLiteral("ISNULL(D3.TEAM_NAME, '')")
            << QStringLiteral("C.PO_NO") << QStringLiteral("ISNULL(J.STYLE_NO, '')");
        if (perStyle)
            key << QStringLiteral("0") << QStringLiteral("''") << QStringLiteral("0") << QStringLiteral("''");
        else
            key << QStringLiteral("C.WS_SERL") << QStringLiteral("ISNULL(WS.WS_NAME, '')") << QStringLiteral("C.STEP")
                << QStringLiteral("ISNULL(R.DELI_DATE, '')");
    }
    const QStringList names = {QStringLiteral("TEAM_NAME"), QStringLiteral("GRP_KEY"),   QStringLiteral("GRP_NAME"),
                               QStringLiteral("COM_CODE"),  QStringLiteral("SNAME"),
                               QStringLiteral("DEPT_CODE"), QStringLiteral("DEPT_NAME"), QStringLiteral("PART_CODE"),
                               QStringLiteral("PART_NAME"), QStringLiteral("UNIT_TEAM"), QStringLiteral("UNIT_TEAM_NAME"),
                               QStringLiteral("PO_NO"),     QStringLiteral("STYLE_NO"),  QStringLiteral("WS_SERL"),
                               QStringLiteral("WS_NAME"),   QStringLiteral("STEP"),      QStringLiteral("DELI_DATE")};
    // Without the sales team the key starts one column later: key[0] is then GRP_KEY, which is
    // names[1], and TEAM_NAME is put in as a blank of its own. The result has the same columns
    // either way.
    const int first = salesTeamFirst ? 0 : 1;
    QStringList columns;
    if (!salesTeamFirst) columns << QStringLiteral("'' AS TEAM_NAME");
    for (int i = 0; i < key.size(); ++i) columns << key[i] + QStringLiteral(" AS ") + names[i + first];
    // The knitted weight is joined on STEP too, so it falls on one round only. A combination with
    // rounds 1 and 2 and 50 kg knitted adds 50 on round 1 and 0 on round 2; without STEP in the
    // join the sum would be 100.
    QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(", SUM(C.ORDER_KG) AS ORDER_KG, SUM(ISNULL(M.MADE_KG, 0)) AS MADE_KG, SUM(C.DAY_KG) AS DAY_KG, "
                         "SUM(C.SHIP_KG) AS SHIP_KG, SUM(C.ORDER_KG) - SUM(C.SHIP_KG) AS BALANCE")
        // amounts are formed per round at its prices and summed after (orderDay)
        + (amounts ? QStringLiteral(", C.COM_CODE AS A_COM, C.WS_SERL AS A_WS, C.STEP AS A_STEP, ISNULL(R.UNIT_PRICE, 0) AS UNIT_PRICE, "
                                    "ISNULL(R.VND_PRICE, 0) AS VND_PRICE")
                   : QStringLiteral(", '' AS NO_PRICE"))
        + QStringLiteral(" FROM ") + kOrderBalanceCombos
        + QStringLiteral(" C INNER JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE AND R.WS_SERL = C.WS_SERL AND R.STEP = C.STEP"
                         " INNER JOIN MK_JSTYLE J ON J.PO_NO = C.PO_NO AND J.COM_CODE = C.COM_CODE"
                         " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = C.PO_NO AND WS.COM_CODE = C.COM_CODE AND WS.WS_SERL = C.WS_SERL"
                         " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = WS.TG_CODE LEFT JOIN TSL15 CU ON CU.CODE = C.COM_CODE"
                         " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = J.COM_CODE AND D1.DEPT_CODE = J.DEPT_CODE"
                         " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = J.COM_CODE AND D2.DEPT_CODE = J.DEPT_CODE AND D2.PART_CODE = J.PART_CODE"
                         " LEFT JOIN TSL157 D3 ON D3.CUST_CODE = J.COM_CODE AND D3.DEPT_CODE = J.DEPT_CODE AND D3.PART_CODE = J.PART_CODE"
                         " AND D3.TEAM_CODE = J.TEAM_CODE LEFT JOIN ")
        + kOrderBalanceMade + QStringLiteral(" M ON M.PO_NO = C.PO_NO AND M.COM_CODE = C.COM_CODE AND M.WS_SERL = C.WS_SERL AND M.NAME_NO = C.NAME_NO"
                                 " AND M.STEP = C.STEP");
    // The key names TM only in this case, so the sales team joins are left out otherwise.
    if (salesTeamFirst)
        sql += orders::fnStyleChainJoins({QStringLiteral("C.COM_CODE"), QStringLiteral("C.PO_NO"), QString()})
            + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE");
    // The constants are kept out of the grouping and the ordering, where a bare 0 would be taken
    // for a column position. C.COM_CODE is in every key, so the list is never empty.
    QStringList groupBy;
    for (const QString& k : key)
        if (!k.startsWith(QLatin1Char('\'')) && k != QLatin1String("0")) groupBy << k;
    // Appended after the report's key, so that sorting by this list keeps all rounds of one report
    // row next to each other. inDong compares a row only with the one before it and would split a
    // report row in two if they were apart.
    if (amounts)
        groupBy << QStringLiteral("C.COM_CODE") << QStringLiteral("C.WS_SERL") << QStringLiteral("C.STEP")
                << QStringLiteral("ISNULL(R.UNIT_PRICE, 0)") << QStringLiteral("ISNULL(R.VND_PRICE, 0)");
    sql += QStringLiteral(" GROUP BY ") + groupBy.join(QStringLiteral(", "));
    // the units' codes order them, the style's number its lines
    sql += QStringLiteral(" ORDER BY ") + groupBy.join(QStringLiteral(", "));
    q.sql = sql;
    return q;
}

namespace {

// The order matters: inDong takes the ordered figure as sums[0] and the shipped one as sums[3]
// when it forms the balance.
const char* const kFigures[] = {"ORDER_KG", "MADE_KG", "DAY_KG", "SHIP_KG"};

// Ignores case, so it does not matter how a backend spells the names. A missing column throws and
// never yields an index that could be misused.
int column(const db::ResultSet& rs, const char* name)
{
    for (int c = 0; c < rs.columnCount(); ++c)
        if (QString::fromStdString(rs.columnName(c)).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return c;
    throw db::ProcedureError(std::string("KNTQ0910_ORDER_DAY: no column ") + name);
}

// An empty or unreadable number counts as 0.
data::Decimal decimal(const db::ResultSet& rs, std::size_t r, int c) { return data::Decimal::parse(rs.text(r, c)).value_or(data::Decimal(0)); }

// The rows per round and price in dong (the amounts rule of settlement/settlement_rules.h, each
// line once), summed to the rows of the report's key, with NO_PRICE "단가없음" where a line had
// no price and so counts in kilograms.
db::ResultSet inDong(db::Connection& c, const db::ResultSet& rs, const std::string& day)
{
    // A_COM is the first of the columns added for pricing. All before it belongs to the report and
    // is copied; with NO_PRICE put after them, the amounts come out under the same columns as the
    // weights.
    const int extra = column(rs, "A_COM");
    std::vector<std::string> names(rs.columnNames().begin(), rs.columnNames().begin() + extra);
    names.emplace_back("NO_PRICE");
    db::ResultSet out(names);
    const int balance = column(rs, "BALANCE"), price = column(rs, "UNIT_PRICE"), vnd = column(rs, "VND_PRICE");
    int figures[4];
    for (int i = 0; i < 4; ++i) figures[i] = column(rs, kFigures[i]);
    OrderDongRates rates(c, day);
    std::vector<db::Value> row;
    data::Decimal sums[4];
    bool unpriced = false;
    QString rowKey;
    // Writes out the row being summed, if there is one, so the first call does nothing and an
    // empty input gives an empty result. The balance is formed anew from the sums: 200000 ordered
    // and 60000 shipped leave 140000.
    const auto flush = [&] {
        if (row.empty()) return;
        for (int i = 0; i < 4; ++i) row[figures[i]] = db::Value(sums[i].text(0).toStdString());
        row[balance] = db::Value((sums[0] - sums[3]).text(0).toStdString());
        row.emplace_back(unpriced ? settlement::kNoPrice.toStdString() : std::string());
        out.appendRow(row);
        row.clear();
    };
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        QStringList key;
        // The figures and the balance differ between the rounds of one report row, so they stay
        // out of the comparison; every other report column is part of it.
        for (int k = 0; k < extra; ++k)
            if (k != balance && std::find(std::begin(figures), std::end(figures), k) == std::end(figures)) key << rs.text(r, k);
        // The separator keeps neighbouring texts apart: without it "A", "BC" and "AB", "C" would
        // join to the same key.
        if (key.join(QChar(0x1f)) != rowKey || row.empty()) {
            flush();
            rowKey = key.join(QChar(0x1f));
            // Copies the first round's values as a base. Its figures and balance are still weights
            // of that one round, and flush overwrites them.
            for (int k = 0; k < extra; ++k) row.push_back(rs.value(r, k));
            for (auto& s : sums) s = data::Decimal(0);
            unpriced = false;
        }
        const QString customer = rs.text(r, extra);
        const data::Decimal unit = decimal(rs, r, price), dongPrice = decimal(rs, r, vnd);
        // The rate is looked up only for a line with a dollar price and no dong price. A customer
        // priced in dong therefore costs no query and does not fail for want of a rate.
        const std::optional<data::Decimal> rate = unit.sign() > 0 && dongPrice.sign() <= 0 ? rates.of(customer) : std::nullopt;
        for (int i = 0; i < 4; ++i) {
            const data::Decimal kg = decimal(rs, r, figures[i]);
            const settlement::OrderAmount a = settlement::fnOrderAmount(kg, unit, dongPrice, rate);
            // An unpriced line goes into the same sum as the amounts: 200000 dong and an unpriced
            // 50 kg give 200050, and NO_PRICE marks the whole row.
            if (!a.priced) {
                unpriced = true;
                sums[i] += kg;
            } else if (!a.dong) {
                // A price without a dong amount here means the dollar rate was not found. The
                // throw ends the whole report, since leaving the line out would give a total that
                // is too low with nothing to show it.
                throw db::ProcedureError("KNTQ0910_ORDER_DAY: " + customer.toStdString() + ": no dollar rate on or before " + day);
            } else {
                sums[i] += *a.dong;
            }
        }
    }
    // The last row has no following key to push it out.
    flush();
    return out;
}

void orderDay(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < 19; ++i) inputs << QString::fromStdString(ctx.arg(i));
    // Index 14 is position 15, the same input fnOrderDayQuery reads as in(15). The two tests must
    // agree, because inDong looks for A_COM and the price columns, which only the amounts form of
    // the SELECT has.
    const bool amounts = inputs.value(14).trimmed() == QLatin1String("2");
    db::Connection& c = ctx.connection();
    queries::fnRunWorkSteps(c, fnOrderDayQuery(inputs), [&](db::ResultSet& rs) {
        ctx.addResult(amounts ? inDong(c, rs, inputs.value(0).trimmed().toStdString()) : std::move(rs));
    });
}

} // namespace

void sbRegisterOrderDayReport(db::Registry& registry) { registry.addProcedure("KNTQ0910_ORDER_DAY", orderDay); }

} // namespace reports
