// The production and shipment kinds of the daily report. Each figure is read from the rule that
// owns it: a round's ordered kilograms at the day (orders/day_figures.h, its allocations in a round
// not cancelled at the day), the mill's rolls and the knitters' deliveries
// (production/rolls/line_production.h, fabric/receipts/received_production.h), the fabric stock of
// the day (fabric/stock/fabric_stock.h), a lot line's shipped kilograms (fabric/shipped_kg.h) and
// the rate of a day the report panels use (fnDailyRateOf). A worksheet's fabric is priced at
// its latest counting round's dollar price (else its latest round's): rolls, day orders and stock
// carry no round.
#include "queries/daily/daily_reports_fabric.h"

#include <map>
#include <set>
#include <tuple>

#include "data/order_date.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/name_pairs.h"
#include "fabric/receipts/received_production.h"
#include "fabric/shipped_kg.h"
#include "fabric/stock/fabric_stock.h"
#include "orders/day_figures.h"
#include "production/rolls/line_production.h"

namespace queries {
namespace {

using data::Decimal;
using Worksheet = std::tuple<QString, QString, QString>; // customer, style, worksheet serial
using Round = std::tuple<QString, QString, QString, QString>; // the worksheet and the round

Decimal num(const db::ResultSet& rs, std::size_t r, int c) { return Decimal::parse(rs.text(r, c)).value_or(Decimal(0)); }
QString at(const db::ResultSet& rs, std::size_t r, int c) { return rs.text(r, c).trimmed(); }
Worksheet sheetOf(const db::ResultSet& rs, std::size_t r) { return {at(rs, r, 0), at(rs, r, 1), at(rs, r, 2)}; }

db::ResultSet query(db::Connection& c, const QString& sql, const std::vector<db::Value>& params)
{
    std::vector<db::ResultSet> rs = c.run(sql.toStdString(), params);
    return rs.empty() ? db::ResultSet(std::vector<std::string>{}) : std::move(rs.back());
}

std::vector<db::Value> days(const QString& day, int n) { return std::vector<db::Value>(std::size_t(n), db::Value(day.toStdString())); }

// " AND <column> = ?" with the customer bound, nothing for all customers.
QString customerOf(const DailyReportCall& call, const QString& column, std::vector<db::Value>& params)
{
    if (call.customer.isEmpty()) return {};
    params.emplace_back(call.customer.toStdString());
    return QStringLiteral(" AND %1 = ?").arg(column);
}

// The figures per worksheet, with its fabric group.
struct Sheet {
    QString group;
    std::vector<Decimal> f;
};
using Sheets = std::map<Worksheet, Sheet>;

std::vector<Decimal>& sheet(Sheets& s, const Worksheet& w, const QString& group, int width)
{
    Sheet& out = s[w];
    if (out.f.empty()) out.f.assign(std::size_t(width), Decimal(0));
    if (out.group.isEmpty()) out.group = group;
    return out.f;
}

std::vector<DailyFigureRow> rowsOf(const Sheets& s)
{
    std::vector<DailyFigureRow> out;
    for (const auto& [w, sh] : s) out.push_back({std::get<0>(w), std::get<1>(w), sh.group, sh.f});
    return out;
}

const QString kGroupJoin = QStringLiteral(" LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = %1.PO_NO AND WS.COM_CODE = %1.COM_CODE AND WS.WS_SERL = %1.WS_SERL");

// The rounds' ordered kilograms at the day with their prices: customer, style, worksheet, round,
// fabric group, kilograms, dollar and dong price. `narrow` (alias A the allocation, R its round)
// as fnAllocationsOnSql takes it, its values in `params` after the two days.
db::ResultSet orderedRounds(db::Connection& c, const DailyReportCall& call, const QString& narrow, const std::vector<db::Value>& narrowParams)
{
    std::vector<db::Value> params = days(call.day, 2);
    params.insert(params.end(), narrowParams.begin(), narrowParams.end());
    return query(c,
                 QStringLiteral("SELECT Q.COM_CODE, Q.PO_NO, Q.WS_SERL, Q.STEP, ISNULL(WS.TG_CODE, ''), SUM(Q.ALLOC_KG), "
                                "MAX(ISNULL(R.UNIT_PRICE, 0)), MAX(ISNULL(R.VND_PRICE, 0)) FROM (")
                     + orders::fnAllocationsOnSql(narrow)
                     + QStringLiteral(") Q INNER JOIN MK_WS_STYLE R ON R.PO_NO = Q.PO_NO AND R.COM_CODE = Q.COM_CODE AND R.WS_SERL = Q.WS_SERL "
                                      "AND R.STEP = Q.STEP")
                     + kGroupJoin.arg(QStringLiteral("Q"))
                     + QStringLiteral(" WHERE Q.STATUS <> 'C' GROUP BY Q.COM_CODE, Q.PO_NO, Q.WS_SERL, Q.STEP, WS.TG_CODE"),
                 params);
}

// Each worksheet's price: its latest round in `rounds` (orderedRounds), else its latest round.
std::map<Worksheet, Decimal> sheetPrices(db::Connection& c, const DailyReportCall& call, const db::ResultSet& rounds)
{
    std::map<Worksheet, std::pair<int, Decimal>> latest;
    std::vector<db::Value> params;
    const QString who = customerOf(call, QStringLiteral("R.COM_CODE"), params);
    const db::ResultSet all = query(c,
                                    QStringLiteral("SELECT R.COM_CODE, R.PO_NO, R.WS_SERL, R.STEP, ISNULL(R.UNIT_PRICE, 0) FROM MK_WS_STYLE R "
                                                   "WHERE 1 = 1")
                                        + who,
                                    params);
    const auto keep = [&](const Worksheet& w, int step, const Decimal& price, int rank) {
        auto it = latest.find(w);
        const int order = rank * 1000000 + step;
        if (it == latest.end() || it->second.first < order) latest[w] = {order, price};
    };
    for (std::size_t r = 0; r < all.rowCount(); ++r) keep(sheetOf(all, r), at(all, r, 3).toInt(), num(all, r, 4), 0);
    for (std::size_t r = 0; r < rounds.rowCount(); ++r) keep(sheetOf(rounds, r), at(rounds, r, 3).toInt(), num(rounds, r, 6), 1);
    std::map<Worksheet, Decimal> out;
    for (const auto& [w, p] : latest) out[w] = p.second;
    return out;
}

Decimal priceOf(const std::map<Worksheet, Decimal>& prices, const Worksheet& w)
{
    const auto it = prices.find(w);
    return it == prices.end() ? Decimal(0) : it->second;
}

// The fabric stock rows of the day, handed to `add` with the worksheet, its fabric group and the
// kilograms before, in, returned, processed and shipped.
void stockOf(db::Connection& c, const DailyReportCall& call,
             const std::function<void(const Worksheet&, const QString& group, const std::vector<Decimal>& kg)>& add)
{
    std::vector<db::Value> params = fabric::fnFabricStockParams(call.day);
    const QString who = customerOf(call, QStringLiteral("S.COM_CODE"), params);
    const db::ResultSet rs = query(c,
                                   QStringLiteral("SELECT S.COM_CODE, S.PO_NO, S.WS_SERL, ISNULL(WS.TG_CODE, ''), SUM(S.BEFORE_KG), SUM(S.IN_KG), "
                                                  "SUM(S.RETURN_KG), SUM(S.PROCESSED_KG), SUM(S.SHIPPED_KG) FROM (")
                                       + fabric::fnFabricStockSql() + QStringLiteral(") S") + kGroupJoin.arg(QStringLiteral("S"))
                                       + QStringLiteral(" WHERE 1 = 1") + who
                                       + QStringLiteral(" GROUP BY S.COM_CODE, S.PO_NO, S.WS_SERL, WS.TG_CODE"),
                                   params);
    for (std::size_t r = 0; r < rs.rowCount(); ++r)
        add(sheetOf(rs, r), at(rs, r, 3), {num(rs, r, 4), num(rs, r, 5), num(rs, r, 6), num(rs, r, 7), num(rs, r, 8)});
}

// ---- RPT_MAKE ------------------------------------------------------------------------------
// Base figures per worksheet:
//  0 machines with a day order on the day (each machine once per report group),
//  1, 2 the ordered kilograms at the day and their dollars of the rounds of the worksheets knitted
//    on the day (a day order of it on the day), 3, 4 their combinations' make loss weighted by the
//    yarns' shares (kilograms × Σ share × LOSS_MAKE, kilograms × Σ share: the loss % their ratio),
//  5, 6 those worksheets' day orders' kilograms up to the day and their dollars, 7, 8 the ordered
//    less the produced up to the day (mill and knitters; not below 0) and their dollars,
//  9, 10 the defects of the day's rolls, 11 the day orders' targets of the day, 12 the day's roll
//    weights, 13, 14 their dollars,
//  15 to 19 the fabric stock: before, in, returned, processed, shipped.
constexpr int kMakeWidth = 20;

std::vector<DailyFigureRow> productionRows(db::Connection& c, const DailyReportCall& call)
{
    Sheets out;
    const auto put = [&](const Worksheet& w, const QString& group) -> std::vector<Decimal>& { return sheet(out, w, group, kMakeWidth); };

    // The day's day orders of the styles asked for: machines, targets and the worksheets knitted.
    std::vector<db::Value> params;
    QString where = data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), call.day, params);
    if (call.progress == QLatin1String("1"))
        where += QStringLiteral(" AND ISNULL(J.IS_OVER, '') <> 'Y'");
    else if (call.progress == QLatin1String("2"))
        where += QStringLiteral(" AND J.IS_OVER = 'Y'");
    where += customerOf(call, QStringLiteral("O.COM_CODE"), params);
    const db::ResultSet orders = query(c,
                                       QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, ISNULL(WS.TG_CODE, ''), O.MACH_CODE, "
                                                      "SUM(ISNULL(O.ORDER_KG, 0)) FROM MK_DAY_ORDER O INNER JOIN MK_JSTYLE J ON "
                                                      "J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO")
                                           + kGroupJoin.arg(QStringLiteral("O")) + QStringLiteral(" WHERE ") + where
                                           + QStringLiteral(" AND ISNULL(O.SMP_NO, '') = '' AND O.PO_NO IS NOT NULL "
                                                            "GROUP BY O.COM_CODE, O.PO_NO, O.WS_SERL, WS.TG_CODE, O.MACH_CODE "
                                                            "ORDER BY O.COM_CODE, O.PO_NO, O.WS_SERL"),
                                       params);
    std::set<std::pair<QString, QString>> machines; // report group, machine
    std::set<Worksheet> knitted;
    for (std::size_t r = 0; r < orders.rowCount(); ++r) {
        const Worksheet w = sheetOf(orders, r);
        const QString group = at(orders, r, 3);
        std::vector<Decimal>& f = put(w, group);
        if (machines.insert({call.perCustomer ? std::get<0>(w) : group, at(orders, r, 4)}).second) f[0] += Decimal(1);
        f[11] += num(orders, r, 5);
        knitted.insert(w);
    }

    // The worksheets knitted on the day, as a condition on a row of alias `a`.
    const auto knittedOn = [&](const QString& a, std::vector<db::Value>& p) {
        QString q = QStringLiteral(" AND EXISTS (SELECT 1 FROM MK_DAY_ORDER K WHERE ");
        q += data::fnOrderDateBound(QStringLiteral("K.ORDER_DATE"), call.day, p);
        return q + QStringLiteral(" AND K.COM_CODE = %1.COM_CODE AND K.PO_NO = %1.PO_NO AND K.WS_SERL = %1.WS_SERL "
                                  "AND ISNULL(K.SMP_NO, '') = '')").arg(a);
    };

    std::vector<db::Value> roundParams;
    // (each condition's values bound in the order of its text: one statement per part)
    QString roundNarrow = knittedOn(QStringLiteral("A"), roundParams);
    roundNarrow += customerOf(call, QStringLiteral("A.COM_CODE"), roundParams);
    const db::ResultSet rounds = orderedRounds(c, call, roundNarrow, roundParams);
    const std::map<Worksheet, Decimal> prices = sheetPrices(c, call, rounds);
    std::map<Worksheet, Decimal> ordered;
    for (std::size_t r = 0; r < rounds.rowCount(); ++r) {
        const Worksheet w = sheetOf(rounds, r);
        if (!knitted.count(w)) continue;
        std::vector<Decimal>& f = put(w, at(rounds, r, 4));
        const Decimal kg = num(rounds, r, 5);
        f[1] += kg;
        f[2] += kg * num(rounds, r, 6);
        ordered[w] += kg;
    }

    // The make loss of the combinations ordered, weighted by their yarns' shares.
    std::vector<db::Value> lossParams = days(call.day, 2);
    QString lossNarrow = knittedOn(QStringLiteral("A"), lossParams);
    lossNarrow += customerOf(call, QStringLiteral("A.COM_CODE"), lossParams);
    const db::ResultSet loss = query(
        c,
        QStringLiteral("SELECT Q.COM_CODE, Q.PO_NO, Q.WS_SERL, SUM(Q.ALLOC_KG * ISNULL(Y.RATE_LOSS, 0)), SUM(Q.ALLOC_KG * ISNULL(Y.RATE, 0)) FROM (")
            + orders::fnAllocationsOnSql(lossNarrow)
            + QStringLiteral(") Q LEFT JOIN (SELECT P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO, SUM(ISNULL(P.YARN_CODE_RATE, 0) * ISNULL(Y.LOSS_MAKE, 0)) "
                             "AS RATE_LOSS, SUM(ISNULL(P.YARN_CODE_RATE, 0)) AS RATE FROM MK_WS_PATTERN_SUB P LEFT JOIN MK_YARN Y ON "
                             "Y.PO_NO = P.PO_NO AND Y.COM_CODE = P.COM_CODE AND Y.WS_SERL = P.WS_SERL AND Y.YARN_CODE = P.YARN_CODE "
                             "GROUP BY P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO) Y ON Y.COM_CODE = Q.COM_CODE AND Y.PO_NO = Q.PO_NO "
                             "AND Y.WS_SERL = Q.WS_SERL AND Y.NAME_NO = Q.NAME_NO WHERE Q.STATUS <> 'C' GROUP BY Q.COM_CODE, Q.PO_NO, Q.WS_SERL"),
        lossParams);
    for (std::size_t r = 0; r < loss.rowCount(); ++r) {
        const Worksheet w = sheetOf(loss, r);
        if (!knitted.count(w)) continue;
        std::vector<Decimal>& f = put(w, QString());
        f[3] += num(loss, r, 3);
        f[4] += num(loss, r, 4);
    }

    // Their day orders up to the day, read by the worksheets' index from the day's worksheets.
    std::vector<db::Value> upToParams;
    QString sheetsOfDay = data::fnOrderDateBound(QStringLiteral("K.ORDER_DATE"), call.day, upToParams);
    sheetsOfDay += customerOf(call, QStringLiteral("K.COM_CODE"), upToParams);
    const QString upTo = data::fnOrderDateRangeBound(QStringLiteral("O.ORDER_DATE"), QStringLiteral("0001/01/01"), call.day, upToParams);
    const db::ResultSet upToDay = query(
        c,
        QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, SUM(ISNULL(O.ORDER_KG, 0)) FROM (SELECT DISTINCT K.COM_CODE, K.PO_NO, K.WS_SERL "
                       "FROM MK_DAY_ORDER K WHERE ")
            + sheetsOfDay
            + QStringLiteral(" AND ISNULL(K.SMP_NO, '') = '' AND K.PO_NO IS NOT NULL) W INNER JOIN MK_DAY_ORDER O ON O.COM_CODE = W.COM_CODE "
                             "AND O.PO_NO = W.PO_NO AND O.WS_SERL = W.WS_SERL WHERE ")
            + upTo + QStringLiteral(" AND ISNULL(O.SMP_NO, '') = '' GROUP BY O.COM_CODE, O.PO_NO, O.WS_SERL"),
        upToParams);
    for (std::size_t r = 0; r < upToDay.rowCount(); ++r) {
        const Worksheet w = sheetOf(upToDay, r);
        std::vector<Decimal>& f = put(w, QString());
        f[5] += num(upToDay, r, 3);
        f[6] += num(upToDay, r, 3) * priceOf(prices, w);
    }

    // Produced: the mill's rolls (the day's weights and defects too) and the knitters' deliveries.
    std::vector<db::Value> millParams = days(call.day, 3);
    const QString millWho = customerOf(call, QStringLiteral("O.COM_CODE"), millParams);
    std::vector<db::Value> receivedParams = days(call.day, 2);
    const QString receivedWho = customerOf(call, QStringLiteral("A.COM_CODE"), receivedParams);
    std::vector<db::Value> producedParams = millParams;
    producedParams.insert(producedParams.end(), receivedParams.begin(), receivedParams.end());
    const db::ResultSet produced = query(
        c,
        QStringLiteral("SELECT P.COM_CODE, P.PO_NO, P.WS_SERL, ISNULL(WS.TG_CODE, ''), SUM(P.MILL_DAY), SUM(P.MILL_BAD), SUM(P.TO_DATE) FROM ("
                       "SELECT M.COM_CODE, M.PO_NO, M.WS_SERL, M.DAY_KG AS MILL_DAY, M.DAY_BAD_KG AS MILL_BAD, M.TO_DATE_KG AS TO_DATE FROM (")
            + production::fnMillProductionSql(millWho)
            + QStringLiteral(") M UNION ALL SELECT D.COM_CODE, D.PO_NO, D.WS_SERL, 0, 0, D.TO_DATE_KG FROM (")
            + fabric::fnReceivedProductionSql(QStringLiteral(" AND A.SUB_COM <> '%1'").arg(fabric::kMillCode) + receivedWho) + QStringLiteral(") D) P")
            + kGroupJoin.arg(QStringLiteral("P")) + QStringLiteral(" GROUP BY P.COM_CODE, P.PO_NO, P.WS_SERL, WS.TG_CODE"),
        producedParams);
    std::map<Worksheet, Decimal> producedToDate;
    for (std::size_t r = 0; r < produced.rowCount(); ++r) {
        const Worksheet w = sheetOf(produced, r);
        const Decimal day = num(produced, r, 4), bad = num(produced, r, 5);
        producedToDate[w] += num(produced, r, 6);
        if (day.isZero() && bad.isZero()) continue;
        std::vector<Decimal>& f = put(w, at(produced, r, 3));
        const Decimal price = priceOf(prices, w);
        f[9] += bad, f[10] += bad * price;
        f[12] += day;
    }
    for (auto& [w, sh] : out) {
        const Decimal price = priceOf(prices, w);
        if (knitted.count(w)) {
            Decimal left = ordered[w] - producedToDate[w];
            if (left.sign() < 0) left = Decimal(0);
            sh.f[7] = left, sh.f[8] = left * price;
        }
        sh.f[13] = sh.f[11] * price, sh.f[14] = sh.f[12] * price;
    }

    stockOf(c, call, [&](const Worksheet& w, const QString& group, const std::vector<Decimal>& kg) {
        std::vector<Decimal>& f = put(w, group);
        for (int i = 0; i < 5; ++i) f[std::size_t(15 + i)] += kg[std::size_t(i)];
    });
    return rowsOf(out);
}

std::vector<Decimal> productionColumns(const std::vector<Decimal>& s)
{
    return {s[0],  s[1],         s[2],  fnDailyPercent(s[3], s[4] * Decimal(100)), s[5],  s[6],  s[7],  s[8],
            s[9],  s[10],        s[11], s[12],
            s[11] - s[12],       s[13], s[14], s[13] - s[14],
            s[15], s[16],        s[17], s[18], s[19], s[15] + s[16] + s[17] - s[18] - s[19]};
}

// ---- RPT_CHUL ------------------------------------------------------------------------------
// Base figures per worksheet, of its rounds with a balance at the day (ordered at the day less
// shipped up to it, above 0) or a lot line in the day's month up to the day:
//  0, 1 their ordered kilograms and dollars, 2 shipped on the day (signed), 3 its dong at the
//  round's VND_PRICE, else its dollar price at the customer's rate of the day, 4 its dollars,
//  5, 6 the balance at the day and its dollars;
//  7 to 10 the fabric stock: before, produced (in and returned), processed, shipped, and 11 to 14
//  the same in dollars at the worksheet's price.
constexpr int kShipWidth = 15;

std::vector<DailyFigureRow> shipmentRows(db::Connection& c, const DailyReportCall& call)
{
    Sheets out;
    const auto put = [&](const Worksheet& w, const QString& group) -> std::vector<Decimal>& { return sheet(out, w, group, kShipWidth); };

    std::vector<db::Value> roundParams;
    const QString roundNarrow = customerOf(call, QStringLiteral("A.COM_CODE"), roundParams);
    const db::ResultSet rounds = orderedRounds(c, call, roundNarrow, roundParams);
    struct RoundFigures {
        QString group;
        Decimal ordered, shipped, day, price, dong;
        bool inMonth = false;
    };
    std::map<Round, RoundFigures> byRound;
    for (std::size_t r = 0; r < rounds.rowCount(); ++r) {
        RoundFigures& f = byRound[{at(rounds, r, 0), at(rounds, r, 1), at(rounds, r, 2), at(rounds, r, 3)}];
        f.group = at(rounds, r, 4);
        f.ordered += num(rounds, r, 5);
        f.price = num(rounds, r, 6), f.dong = num(rounds, r, 7);
    }
    std::vector<db::Value> lotParams = days(call.day, 1);
    lotParams.emplace_back(call.monthFirst.toStdString());
    lotParams.emplace_back(call.day.toStdString());
    const QString lotWho = customerOf(call, QStringLiteral("L.COM_CODE"), lotParams);
    const QString kg = fabric::fnSignedLineKg(QStringLiteral("L"));
    const db::ResultSet lots = query(
        c,
        QStringLiteral("SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, L.STEP, ISNULL(WS.TG_CODE, ''), SUM(%1), SUM(CASE WHEN L.CHULHA_DATE = ? THEN %1 ELSE 0 END), "
                       "SUM(CASE WHEN L.CHULHA_DATE >= ? THEN 1 ELSE 0 END), MAX(ISNULL(R.UNIT_PRICE, 0)), MAX(ISNULL(R.VND_PRICE, 0)) "
                       "FROM MK_CHULHA_LOT L LEFT JOIN MK_WS_STYLE R ON R.PO_NO = L.PO_NO AND R.COM_CODE = L.COM_CODE AND R.WS_SERL = L.WS_SERL "
                       "AND R.STEP = L.STEP")
                .arg(kg)
            + kGroupJoin.arg(QStringLiteral("L")) + QStringLiteral(" WHERE L.CHULHA_DATE <= ?") + lotWho
            + QStringLiteral(" GROUP BY L.COM_CODE, L.PO_NO, L.WS_SERL, L.STEP, WS.TG_CODE"),
        lotParams);
    for (std::size_t r = 0; r < lots.rowCount(); ++r) {
        RoundFigures& f = byRound[{at(lots, r, 0), at(lots, r, 1), at(lots, r, 2), at(lots, r, 3)}];
        if (f.group.isEmpty()) f.group = at(lots, r, 4);
        f.shipped += num(lots, r, 5);
        f.day += num(lots, r, 6);
        f.inMonth = f.inMonth || num(lots, r, 7).sign() > 0;
        f.price = num(lots, r, 8), f.dong = num(lots, r, 9);
    }

    const auto rateOf = fnDailyRateOf(c, call.day);
    for (const auto& [round, f] : byRound) {
        const Decimal balance = f.ordered - f.shipped;
        if (balance.sign() <= 0 && !f.inMonth) continue;
        const Worksheet w{std::get<0>(round), std::get<1>(round), std::get<2>(round)};
        std::vector<Decimal>& v = put(w, f.group);
        v[0] += f.ordered, v[1] += f.ordered * f.price;
        v[2] += f.day;
        if (!f.day.isZero()) v[3] += f.day * (f.dong.sign() > 0 ? f.dong : f.price * rateOf(std::get<0>(round)));
        v[4] += f.day * f.price;
        v[5] += balance, v[6] += balance * f.price;
    }

    const std::map<Worksheet, Decimal> prices = sheetPrices(c, call, rounds);
    stockOf(c, call, [&](const Worksheet& w, const QString& group, const std::vector<Decimal>& kg) {
        std::vector<Decimal>& f = put(w, group);
        const Decimal price = priceOf(prices, w);
        const Decimal moves[4] = {kg[0], kg[1] + kg[2], kg[3], kg[4]};
        for (int i = 0; i < 4; ++i) f[std::size_t(7 + i)] += moves[i], f[std::size_t(11 + i)] += moves[i] * price;
    });
    return rowsOf(out);
}

std::vector<Decimal> shipmentColumns(const std::vector<Decimal>& s)
{
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[7] + s[8] - s[9] - s[10],
            s[11], s[12], s[13], s[14], s[11] + s[12] - s[13] - s[14]};
}

} // namespace

DailyReportKind fnDailyProductionKind()
{
    std::vector<int> decimals(22, 2);
    decimals[0] = 0; // machines
    return {.name = "RPT_MAKE", .baseCount = kMakeWidth, .decimals = decimals, .figures = nullptr, .rows = productionRows, .derive = productionColumns};
}

DailyReportKind fnDailyShipmentKind()
{
    std::vector<int> decimals(17, 2);
    decimals[3] = 0; // dong
    return {.name = "RPT_CHUL", .baseCount = kShipWidth, .decimals = decimals, .figures = nullptr, .rows = shipmentRows, .derive = shipmentColumns};
}

} // namespace queries
