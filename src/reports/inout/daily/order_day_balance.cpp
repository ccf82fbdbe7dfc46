#include "reports/inout/daily/order_day_balance.h"

#include <QDate>
#include <map>
#include <set>

#include "data/money.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/ship_lines.h"
#include "orders/work_kind.h"
#include "production/rolls/line_production.h"
#include "reports/inout/statement_conditions.h"
#include "reports/orders/order_balance.h"
#include "settlement/settlement_rules.h"
#include "yarn/issues/issue_need.h"
#include "yarn/period_moves.h"

namespace reports {

namespace {

using data::Decimal;

// The figures after the descriptive columns, in their order.
enum Figure {
    OrderKg, NeedKg, DayRcv, MonRcv, Rcv, DayIss, MonIss, Iss, DayMade, MonMade, Made, DayShip, MonShip, Ship,
    BalShip, BalRcv, BalIss, BalMade, BalStock, DaySale, MonSale, StockAmt, FigureCount
};
const char* const kFigureNames[FigureCount] = {"ORDER_KG",    "NEED_KG",     "DAY_RCV_KG", "MON_RCV_KG", "RCV_KG",   "DAY_ISS_KG",
                                               "MON_ISS_KG",  "ISS_KG",      "DAY_MADE_KG", "MON_MADE_KG", "MADE_KG", "DAY_SHIP_KG",
                                               "MON_SHIP_KG", "SHIP_KG",     "BAL_SHIP",   "BAL_RCV",    "BAL_ISS",  "BAL_MADE",
                                               "BAL_STOCK",   "DAY_SALE",    "MON_SALE",   "STOCK_AMT"};
// The descriptive columns the rows' statement gives first; a style's line keeps the first ten, a
// customer's the first four.
constexpr int kDescribed = 15, kStyleKept = 10, kCustomerKept = 4;
// Then, in the statement only: the round's prices, its order balance and whether the row is a
// listed round (0: a style without a round, which has no prices).
enum RowColumn { UnitPrice = kDescribed, VndPrice, RowOrder, RowDayShip, RowShip, RowListed };

// The styles that have no round ordered on or before the day, but yarn moved to them (a receipt, a
// box moved in from another style): PO_NO, COM_CODE. Their yarn received counts on a line of their
// own, as on every other report of the day; they have nothing ordered, knitted or shipped.
const QString kBareStyles = QStringLiteral("#KNT_OD_BARE");

// A whole number's text, so that a worksheet or combination read as text or as number keys alike.
QString whole(const QString& s) { return QString::number(qRound64(s.trimmed().toDouble())); }
QString styleKey(const db::ResultSet& rs, std::size_t r, int com, int po) { return rs.text(r, com).trimmed() + QChar(0x1f) + rs.text(r, po).trimmed(); }
QString comboKey(const db::ResultSet& rs, std::size_t r, int com, int po, int ws, int name)
{
    return styleKey(rs, r, com, po) + QChar(0x1f) + whole(rs.text(r, ws)) + QChar(0x1f) + whole(rs.text(r, name));
}
Decimal number(const db::ResultSet& rs, std::size_t r, int c) { return Decimal::parse(rs.text(r, c)).value_or(Decimal(0)); }

// Sums per key of the query's rows: the key columns first (`keys` of them), then the figures.
std::map<QString, std::vector<Decimal>> sumsByKey(db::Connection& c, const QString& sql, const std::vector<db::Value>& params, bool combo)
{
    std::map<QString, std::vector<Decimal>> out;
    for (db::ResultSet& rs : c.run(sql.toStdString(), params))
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const int first = combo ? 4 : 2;
            const QString key = combo ? comboKey(rs, r, 1, 0, 2, 3) : styleKey(rs, r, 1, 0);
            std::vector<Decimal>& v = out[key];
            v.resize(std::size_t(rs.columnCount() - first));
            for (int k = first; k < rs.columnCount(); ++k) v[std::size_t(k - first)] += number(rs, r, k);
        }
    return out;
}

// The yarn moves of one side up to the day, signed (a return minus): to date, in the month to the
// day and on the day, per combination (the issue side) or per style; of the listed styles (on the
// receipt side also of the styles without a round), which the work kind has chosen by their style.
std::map<QString, std::vector<Decimal>> yarnMoves(db::Connection& c, yarn::YarnMoveSide side, const std::string& monthFirst, const std::string& day)
{
    const bool combo = side == yarn::YarnMoveSide::Issue;
    const QString keys = combo ? QStringLiteral("M.PO_NO, M.COM_CODE, M.WS_SERL, M.NAME_NO") : QStringLiteral("M.PO_NO, M.COM_CODE");
    const QString kg = QStringLiteral("CASE WHEN M.KIND IN ('") + QLatin1String(yarn::kMoveSupplierReturn) + QStringLiteral("', '")
        + QLatin1String(yarn::kMoveFloorReturn) + QStringLiteral("') THEN -M.YARN_KG ELSE M.YARN_KG END");
    QString listed = QStringLiteral(" AND (EXISTS (SELECT 1 FROM ") + kOrderBalanceCombos + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE)");
    if (!combo) listed += QStringLiteral(" OR EXISTS (SELECT 1 FROM ") + kBareStyles + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE)");
    listed += QStringLiteral(")");
    const QString sql = QStringLiteral("SELECT ") + keys + QStringLiteral(", SUM(") + kg + QStringLiteral("), SUM(CASE WHEN M.MOVE_DATE >= ? THEN ") + kg
        + QStringLiteral(" ELSE 0 END), SUM(CASE WHEN M.MOVE_DATE = ? THEN ") + kg + QStringLiteral(" ELSE 0 END) FROM (")
        + yarn::fnYarnMovesSql(side, listed) + QStringLiteral(") M GROUP BY ") + keys;
    std::vector<db::Value> params = {monthFirst, day};
    for (int i = 0; i < yarn::fnYarnMovesParts(side); ++i) params.insert(params.end(), {std::string(), day});
    return sumsByKey(c, sql, params, combo);
}

// What was shipped of each listed round up to `to` (a return minus), per round: the month's start.
// The order balance's own ship lines, keyed, are read at the other day (a line of a round not
// listed is never looked up).
std::map<QString, Decimal> shippedUpTo(db::Connection& c, const std::string& to)
{
    const QString sql = QStringLiteral("SELECT L.PO_NO, L.COM_CODE, L.WS_SERL, L.NAME_NO, L.STEP, SUM(L.TO_DATE_KG) FROM (")
        + fabric::fnShipLineLotsSql(kOrderBalanceLines) + QStringLiteral(") L GROUP BY L.PO_NO, L.COM_CODE, L.WS_SERL, L.NAME_NO, L.STEP");
    std::map<QString, Decimal> out;
    for (db::ResultSet& rs : c.run(sql.toStdString(), {to, to, to}))
        for (std::size_t r = 0; r < rs.rowCount(); ++r) out[comboKey(rs, r, 1, 0, 2, 3) + QChar(0x1f) + whole(rs.text(r, 4))] += number(rs, r, 5);
    return out;
}

QString roundKey(const db::ResultSet& rs, std::size_t r)
{
    // the rows' statement: COM_CODE 2, PO_NO 8, WS_SERL 10, NAME_NO 12, STEP 13
    return comboKey(rs, r, 2, 8, 10, 12) + QChar(0x1f) + whole(rs.text(r, 13));
}

void orderDayBalance(db::ProcedureContext& ctx)
{
    const QString dayText = QString::fromStdString(db::trimmedUtf8(QString::fromStdString(ctx.arg(0))));
    const QDate date = QDate::fromString(dayText, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid()) throw db::ProcedureError("KNTQ0950_ORDER_DAY: the day is no date");
    const std::string day = dayText.toStdString();
    const QDate first(date.year(), date.month(), 1);
    const std::string monthFirst = first.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    const std::string before = first.addDays(-1).toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    StatementConditions sc = fnStatementConditions(ctx, 1);
    const std::string lines = db::trimmedUtf8(QString::fromStdString(ctx.arg(1 + kStatementConditionCount)));
    const std::string grouping = db::trimmedUtf8(QString::fromStdString(ctx.arg(2 + kStatementConditionCount)));
    const std::string itemClass = db::trimmedUtf8(QString::fromStdString(ctx.arg(3 + kStatementConditionCount)));
    if (!grouping.empty() && grouping != "T" && grouping != "P" && grouping != "G")
        throw db::ProcedureError("KNTQ0950_ORDER_DAY: the grouping is \"\", \"T\", \"P\" or \"G\"");
    const bool perRound = lines == "R", perCustomer = lines == "C";

    // the order balance reads the scope, work kind, customer, PO and progress itself
    OrderBalanceConditions oc;
    oc.day = day;
    oc.scope = sc.scope;
    oc.workKind = sc.workKind;
    oc.customer = sc.customer;
    oc.poNo = sc.poNo;
    oc.progress = sc.progress;
    queries::RequirementLogQuery q = fnOrderBalanceSteps(oc);
    // The styles without a round: read under the same customer, PO and work kind; the scope and
    // the progress are their rounds' (the knitters of the allocations, the combinations' status),
    // so a style without one stands only under every scope and every progress.
    {
        data::SqlFilter bare;
        bare.equal(QStringLiteral("A.COM_CODE"), sc.customer);
        bare.equal(QStringLiteral("A.PO_NO"), sc.poNo);
        const QString kind = orders::fnWorkKindOfRowSql(sc.workKind, QStringLiteral("A.COM_CODE"), QStringLiteral("A.PO_NO"));
        bare.add(!kind.isEmpty(), kind);
        bare.add(sc.scope == "1" || sc.scope == "2" || sc.progress == "1" || sc.progress == "2", QStringLiteral("1 = 0"));
        std::vector<db::Value> params;
        for (int i = 0; i < yarn::fnYarnMovesParts(yarn::YarnMoveSide::Receipt); ++i) {
            params.insert(params.end(), {std::string(), day});
            params.insert(params.end(), bare.params.begin(), bare.params.end());
        }
        params.emplace_back(day);
        q.before.push_back({QStringLiteral("DROP TABLE IF EXISTS ") + kBareStyles, {}});
        q.before.push_back({QStringLiteral("SELECT DISTINCT M.PO_NO, M.COM_CODE INTO ") + kBareStyles + QStringLiteral(" FROM (")
                                + yarn::fnYarnMovesSql(yarn::YarnMoveSide::Receipt, bare.sql)
                                + QStringLiteral(") M WHERE NOT EXISTS (SELECT 1 FROM MK_WS_STYLE R WHERE R.PO_NO = M.PO_NO AND R.COM_CODE = M.COM_CODE"
                                                 " AND R.ORDER_DATE <= ?)"),
                            params});
        q.after << QStringLiteral("DROP TABLE IF EXISTS ") + kBareStyles;
    }
    sc.scope.clear(), sc.workKind.clear(), sc.customer.clear(), sc.poNo.clear(), sc.progress.clear();
    const StatementRowKeys keys{QStringLiteral("C.COM_CODE"), QStringLiteral("C.PO_NO"), QStringLiteral("C.WS_SERL"), QStringLiteral("C.NAME_NO"), {}, {}};
    data::SqlFilter f = fnStatementFilter(sc, keys, day);
    f.equal(QStringLiteral("WS.TG_CODE"), itemClass);
    const QString group = grouping == "T"   ? QStringLiteral("ISNULL(X.TEAM_CODE, '') AS GRP_CODE, ISNULL(TM.TEAM_NAME, '') AS GRP_NAME")
                          : grouping == "P" ? QStringLiteral("ISNULL(X.EMP_CODE, '') AS GRP_CODE, ISNULL(X.EMP_KNAME, '') AS GRP_NAME")
                          : grouping == "G" ? QStringLiteral("ISNULL(WS.TG_CODE, '') AS GRP_CODE, ISNULL(TG.TG_NAME, '') AS GRP_NAME")
                                            : QStringLiteral("C.COM_CODE AS GRP_CODE, ISNULL(CU.SNAME, '') AS GRP_NAME");
    q.sql = QStringLiteral("SELECT ") + group
        + QStringLiteral(", C.COM_CODE, ISNULL(CU.SNAME, '') AS COM_NAME, ISNULL(X.TEAM_CODE, '') AS SALE_TEAM, ISNULL(TM.TEAM_NAME, '') AS SALE_TEAM_NAME, "
                         "ISNULL(X.EMP_CODE, '') AS SALE_MAN, ISNULL(X.EMP_KNAME, '') AS SALE_MAN_NAME, C.PO_NO, ISNULL(Z.STYLE_NO, '') AS STYLE_NO, "
                         "C.WS_SERL, ISNULL(WS.WS_NAME, '') AS WS_NAME, C.NAME_NO, C.STEP, ISNULL(R.DELI_DATE, '') AS DELI_DATE, "
                         "ISNULL(R.UNIT_PRICE, 0) AS UNIT_PRICE, ISNULL(R.VND_PRICE, 0) AS VND_PRICE, C.ORDER_KG, C.DAY_KG, C.SHIP_KG, C.LISTED FROM "
                         "(SELECT PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, ORDER_KG, DAY_KG, SHIP_KG, 1 AS LISTED FROM ")
        + kOrderBalanceCombos
        + QStringLiteral(" UNION ALL SELECT PO_NO, COM_CODE, 0, 0, 0, 0, 0, 0, 0 FROM ") + kBareStyles
        + QStringLiteral(") C LEFT JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE AND R.WS_SERL = C.WS_SERL AND R.STEP = C.STEP"
                         " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = C.PO_NO AND WS.COM_CODE = C.COM_CODE AND WS.WS_SERL = C.WS_SERL"
                         " LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = WS.TG_CODE LEFT JOIN TSL15 CU ON CU.CODE = C.COM_CODE")
        + fnStatementJoins(keys) + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE WHERE 1 = 1") + f.sql
        + QStringLiteral(" ORDER BY 1, C.COM_CODE, ISNULL(Z.STYLE_NO, ''), C.PO_NO, C.WS_SERL, C.NAME_NO, C.STEP");
    q.params = f.params;

    db::Connection& c = ctx.connection();
    queries::fnRunWorkSteps(c, q, [&](db::ResultSet& rs) {
        // the figures the owning areas keep per style and per combination, read while the
        // listed rounds stand in their work table
        const auto received = yarnMoves(c, yarn::YarnMoveSide::Receipt, monthFirst, day);
        const auto issued = yarnMoves(c, yarn::YarnMoveSide::Issue, monthFirst, day);
        const QString listed = QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + kOrderBalanceCombos
            + QStringLiteral(" K WHERE K.PO_NO = %1.PO_NO AND K.COM_CODE = %1.COM_CODE AND K.WS_SERL = %1.WS_SERL AND K.NAME_NO = %1.NAME_NO)");
        const auto need = sumsByKey(c,
                                    QStringLiteral("SELECT N.PO_NO, N.COM_CODE, N.WS_SERL, N.NAME_NO, SUM(N.NEED_KG) FROM (")
                                        // a listed round is not cancelled on the day: its status is not looked up again
                                        + yarn::fnIssueNeedByYarnSql(listed.arg(QStringLiteral("A")),
                                                                     QStringLiteral("EXISTS (SELECT 1 FROM ") + kOrderBalanceCombos
                                                                         + QStringLiteral(" L WHERE L.PO_NO = A.PO_NO AND L.COM_CODE = A.COM_CODE AND "
                                                                                          "L.WS_SERL = A.WS_SERL AND L.NAME_NO = A.NAME_NO AND L.STEP = A.STEP)"))
                                        + QStringLiteral(") N GROUP BY N.PO_NO, N.COM_CODE, N.WS_SERL, N.NAME_NO"),
                                    {day, day}, true);
        const auto made = sumsByKey(c,
                                    QStringLiteral("SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, MADE_KG, DAY_MADE_KG FROM ") + kOrderBalanceMade, {},
                                    true);
        const auto madeBefore = sumsByKey(c,
                                          QStringLiteral("SELECT P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO, SUM(P.TO_DATE_KG) FROM (")
                                              + production::fnMillProductionSql(listed.arg(QStringLiteral("O")))
                                              + QStringLiteral(") P GROUP BY P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO"),
                                          {before, before, before}, true);
        const auto shippedBefore = shippedUpTo(c, before);
        OrderDongRates rates(c, day);

        std::vector<std::string> names(rs.columnNames().begin(), rs.columnNames().begin() + kDescribed);
        for (const char* n : kFigureNames) names.emplace_back(n);
        names.emplace_back("NO_PRICE");
        db::ResultSet out(names);
        std::vector<db::Value> row;
        Decimal sums[FigureCount];
        bool unpriced = false;
        QString lineKey;
        const auto flush = [&] {
            if (row.empty()) return;
            sums[BalShip] = sums[OrderKg] - sums[Ship];
            sums[BalRcv] = sums[NeedKg] - sums[Rcv];
            sums[BalIss] = sums[Rcv] - sums[Iss];
            sums[BalMade] = sums[Iss] - sums[Made];
            sums[BalStock] = sums[Made] - sums[Ship];
            for (int i = 0; i < FigureCount; ++i) row.emplace_back(sums[i].text(i >= DaySale ? 0 : 2).toStdString());
            row.emplace_back(unpriced ? settlement::kNoPrice.toStdString() : std::string());
            out.appendRow(row);
            row.clear();
        };
        std::set<QString> styleSeen, comboSeen;
        const auto add = [&](const std::vector<Decimal>* v, Figure at, std::initializer_list<int> from) {
            if (!v) return;
            int k = int(at);
            for (int i : from) sums[k++] += (*v)[std::size_t(i)];
        };
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const QString style = styleKey(rs, r, 2, 8), combo = comboKey(rs, r, 2, 8, 10, 12);
            const QString key = perRound      ? roundKey(rs, r)
                                : perCustomer ? rs.text(r, 0) + QChar(0x1f) + rs.text(r, 2).trimmed()
                                              : rs.text(r, 0) + QChar(0x1f) + style;
            if (row.empty() || key != lineKey) {
                flush();
                lineKey = key;
                // a style's line keeps the style's columns, a customer's its own
                const int kept = perRound ? kDescribed : perCustomer ? kCustomerKept : kStyleKept;
                for (int k = 0; k < kDescribed; ++k)
                    row.push_back(k < kept ? rs.value(r, k) : k >= 10 && k != 11 && k != 14 ? db::Value(std::int64_t(0)) : db::Value(std::string()));
                for (Decimal& s : sums) s = Decimal(0);
                unpriced = false;
            }
            // the style's yarn received on its first listed round, the combination's own on its first
            if (styleSeen.insert(style).second) {
                auto it = received.find(style);
                // to date, month, day as read; kept day, month, to date
                if (it != received.end()) add(&it->second, DayRcv, {2, 1, 0});
            }
            if (comboSeen.insert(combo).second) {
                if (auto it = need.find(combo); it != need.end()) sums[NeedKg] += it->second[0];
                if (auto it = issued.find(combo); it != issued.end()) add(&it->second, DayIss, {2, 1, 0});
                if (auto it = made.find(combo); it != made.end()) {
                    const Decimal prior = madeBefore.count(combo) ? madeBefore.at(combo)[0] : Decimal(0);
                    sums[DayMade] += it->second[1];
                    sums[MonMade] += it->second[0] - prior;
                    sums[Made] += it->second[0];
                }
            }
            // a style without a round: its yarn received alone, priced nowhere
            if (number(rs, r, RowListed).sign() == 0) continue;
            const Decimal ordered = number(rs, r, RowOrder), dayShip = number(rs, r, RowDayShip), shipped = number(rs, r, RowShip);
            const auto prior = shippedBefore.find(roundKey(rs, r));
            const Decimal monShip = shipped - (prior == shippedBefore.end() ? Decimal(0) : prior->second);
            sums[OrderKg] += ordered;
            sums[DayShip] += dayShip;
            sums[MonShip] += monShip;
            sums[Ship] += shipped;
            // the money per round at its own prices, each amount in whole dong
            const QString customer = rs.text(r, 2).trimmed();
            const Decimal unit = number(rs, r, UnitPrice), dongPrice = number(rs, r, VndPrice);
            const std::optional<Decimal> rate = unit.sign() > 0 && dongPrice.sign() <= 0 ? rates.of(customer) : std::nullopt;
            const std::pair<Figure, Decimal> amounts[] = {{DaySale, dayShip}, {MonSale, monShip}, {StockAmt, ordered - shipped}};
            for (const auto& [at, kg] : amounts) {
                const settlement::OrderAmount a = settlement::fnOrderAmount(kg, unit, dongPrice, rate);
                if (!a.priced) {
                    unpriced = true;
                } else if (!a.dong) {
                    throw db::ProcedureError("KNTQ0950_ORDER_DAY: " + customer.toStdString() + ": no dollar rate on or before " + day);
                } else {
                    sums[at] += a.dong->rounded(0);
                }
            }
        }
        flush();
        ctx.addResult(std::move(out));
    });
}

} // namespace

void sbRegisterOrderDayBalance(db::Registry& registry) { registry.addProcedure("KNTQ0950_ORDER_DAY", orderDayBalance); }

} // namespace reports
