/*
 * Builds and runs the queries behind the daily production rows and folds their result into one
 * output row per combination, style or customer. fnProductionControlSql turns the inputs into up
 * to two statements, one over order combinations and one over sample lines, both with the same
 * column layout. fnProductionControl runs them, reads both into Round records, sums these per
 * combination and then per output row. The two functions are tied by column position: the reader
 * takes the key columns and the figures by number, so a change to the column list must be made on
 * both sides. Amounts are formed in the second step, from prices read with each round.
 */
#include "reports/production/control/production_control.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/receipts/received_production.h"
#include "orders/style_chain.h"
#include "production/rolls/production_facts.h"
#include "reports/orders/order_balance.h"
#include "settlement/settlement_rules.h"

#include <map>
#include <optional>

namespace reports {

namespace {

// Work table for the subcontract knitters' deliveries. It is filled and dropped by the steps
// fnProductionControlSql adds to the order balance's own, so it lives on the connection that runs
// them.
const QString kReceived = QStringLiteral("#KNT_PC_SUB");

std::string value(const QString& s) { return s.trimmed().toStdString(); }

// Text that does not parse as a number counts as 0, so a bad figure adds nothing to a sum instead
// of stopping the report.
data::Decimal decimal(const QString& s) { return data::Decimal::parse(s).value_or(data::Decimal(0)); }

// The style's units, names and groups of a row, joined by the combination's customer and PO (each
// on its table's key, so that leaving one out leaves the rows as they are).
const char* const kStyleJoin = " LEFT JOIN MK_JSTYLE J ON J.PO_NO = C.PO_NO AND J.COM_CODE = C.COM_CODE";
// The fabric group hangs on the worksheet's TG_CODE, so the two joins are added or left out
// together.
const char* const kSheetJoins = " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = C.PO_NO AND WS.COM_CODE = C.COM_CODE AND WS.WS_SERL = C.WS_SERL"
                                " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = WS.TG_CODE";
const char* const kCustomerJoin = " LEFT JOIN TSL15 CU ON CU.CODE = C.COM_CODE";
// These joins read the alias J, so they must follow kStyleJoin and be left out whenever it is.
const char* const kUnitJoins = " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = C.COM_CODE AND D1.DEPT_CODE = J.DEPT_CODE"
                               " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = C.COM_CODE AND D2.DEPT_CODE = J.DEPT_CODE AND D2.PART_CODE = J.PART_CODE"
                               " LEFT JOIN TSL157 D3 ON D3.CUST_CODE = C.COM_CODE AND D3.DEPT_CODE = J.DEPT_CODE AND D3.PART_CODE = J.PART_CODE"
                               " AND D3.TEAM_CODE = J.TEAM_CODE";

// One row of the per-round figures, as read.
struct Round {
    QStringList key; // the descriptive columns, TEAM_NAME .. NAME_NO
    QString combo;   // customer, PO, worksheet, combination
    data::Decimal order, ship, made, dayMade, price, vndPrice, dayShip;
    bool sample = false;
};

// The order is relied on by position in fnProductionControl: 0 sales team, 1 group key, 3 and 4
// customer, 11 PO, 13 worksheet, 15 combination. Inserting a column shifts those numbers and the
// figures, which start at index 16.
const QStringList kKeyColumns = {"TEAM_NAME", "GRP_KEY", "GRP_NAME", "COM_CODE", "SNAME", "DEPT_CODE", "DEPT_NAME", "PART_CODE",
                                 "PART_NAME", "UNIT_TEAM", "UNIT_TEAM_NAME", "PO_NO", "STYLE_NO", "WS_SERL", "WS_NAME", "NAME_NO"};

// The columns of a per-round row: the key columns named as the rows name them, then the figures.
QString columns(const QStringList& key, const QStringList& figures)
{
    // `key` must hold 16 expressions and `figures` 7, in the order of the two name lists, because
    // each expression is paired with its name by index alone.
    QStringList out;
    for (int i = 0; i < kKeyColumns.size(); ++i) out << key[i] + QStringLiteral(" AS ") + kKeyColumns[i];
    static const QStringList names = {"ORDER_KG", "SHIP_KG", "MADE_KG", "DAY_MADE_KG", "UNIT_PRICE", "VND_PRICE", "DAY_SHIP_KG"};
    for (int i = 0; i < names.size(); ++i) out << figures[i] + QStringLiteral(" AS ") + names[i];
    return out.join(QStringLiteral(", "));
}

} // namespace

// Only builds text and parameters; nothing runs here. Either part may stay empty: an empty scope
// and work kind with a PO given yields the order statement alone, while scope "2" with work kind
// "2" yields neither unless ordersOnly is set, and the report then has no rows.
ProductionControlSql fnProductionControlSql(const QStringList& inputs, bool ordersOnly)
{
    // Inputs are numbered from 1, as in the procedure's argument list. A position beyond the end
    // of the list reads as empty, so a short list acts like one with its last choices left blank.
    auto in = [&](int n) { return value(inputs.value(n - 1)); };
    const std::string day = in(1), scope = in(2), workKind = in(3);
    ProductionControlSql out;
    // a needle count that is no whole number would otherwise list every count
    bool ok = true;
    // Empty and "0" both become 0, meaning any count. Text such as "12.5" makes toInt clear `ok`,
    // and the statement is refused below.
    const int needles = in(7).empty() ? 0 : QString::fromStdString(in(7)).toInt(&ok);
    if (!ok) throw db::ProcedureError("KNTQ0930_CONTROL: the needle count " + in(7) + " is no whole number");

    const QString grouping = QString::fromStdString(in(10));
    // Picks the SQL expressions for GRP_KEY and GRP_NAME. Under "3" the needle count serves as
    // both key and name; without a grouping both are constant empty texts, so the columns keep
    // their places and do not split rows.
    const auto group = [&](const QString& tg, const QString& tgName, const QString& chim) {
        if (grouping == QLatin1String("2")) return std::pair(tg, tgName);
        if (grouping == QLatin1String("3")) return std::pair(chim, chim);
        return std::pair(QStringLiteral("''"), QStringLiteral("''"));
    };

    // the order combinations, unless only the sample lines are asked for
    if (workKind != "2" || ordersOnly) {
        // Only the conditions the order balance knows go in here. Inputs 20 to 22 are applied in
        // the outer WHERE below, and 9, 11 and 15 shape the rows later in fnProductionControl.
        OrderBalanceConditions oc;
        oc.day = day;
        oc.workKind = workKind;
        oc.customer = in(4);
        oc.poNo = in(5);
        oc.fabricGroup = in(6);
        oc.needles = std::to_string(needles);
        oc.progress = in(8);
        oc.salesTeam = in(12);
        oc.buyer = in(13);
        oc.division = in(14);
        oc.dept = in(17);
        oc.part = in(18);
        oc.unitTeam = in(19);
        oc.scope = scope;
        queries::RequirementLogQuery q = fnOrderBalanceSteps(oc);
        // An empty scope sets both flags, "1" only `own` and "2" only `subcontract`. They decide
        // which knitted figures enter the sums below.
        const bool own = scope != "2", subcontract = scope != "1";
        // The deliveries carry no round of their own here, so they are put on the lowest listed
        // STEP. With 500 kg delivered and rounds 1 and 3 listed, round 1 gets 500 and round 3 gets
        // 0; joined without the STEP, both would show 500 and the combination would count 1000.
        if (subcontract) {
            // Dropped first because SELECT INTO creates the table and fails if an earlier run on
            // the same connection left one behind. The steps go behind those already in q.before,
            // since the filling statement reads kOrderBalanceCombos.
            q.before.push_back({QStringLiteral("DROP TABLE IF EXISTS ") + kReceived, {}});
            q.after << QStringLiteral("DROP TABLE IF EXISTS ") + kReceived;
            // what the knitters delivered of each listed combination, on its first listed round
            q.before.push_back(
                {QStringLiteral("SELECT P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO, SUM(P.TO_DATE_KG) AS MADE_KG, SUM(P.DAY_KG) AS DAY_MADE_KG, "
                                "(SELECT MIN(K.STEP) FROM ")
                     + kOrderBalanceCombos
                     + QStringLiteral(" K WHERE K.PO_NO = P.PO_NO AND K.COM_CODE = P.COM_CODE AND K.WS_SERL = P.WS_SERL AND K.NAME_NO = P.NAME_NO)"
                                      " AS STEP INTO ")
                     + kReceived + QStringLiteral(" FROM (")
                     + fabric::fnReceivedProductionSql(QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + kOrderBalanceCombos
                                                       + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE"
                                                                        " AND K.WS_SERL = A.WS_SERL AND K.NAME_NO = A.NAME_NO)"))
                     + QStringLiteral(") P GROUP BY P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO"),
                 {day, day}});
        }
        // A line per customer shows the customer and its sales team alone (the rows are summed in
        // fnProductionControl, which blanks the other key columns): the style's units, names and
        // groups are not read for it, a worksheet only for its conditions. Each join costs a probe
        // per round of the day's balance, on a server a hash of case-blind texts.
        const bool perCustomer = in(16) == "1";
        // The alias WS exists only when this is true, so any new condition or column on the
        // worksheet must be counted in here as well, or the customer level would name a table that
        // is not joined.
        const bool sheet = !perCustomer || !in(20).empty() || !in(21).empty() || !in(22).empty();
        // An unread column becomes an empty text rather than being dropped, which keeps the
        // positions the reader depends on.
        const auto shown = [&](const QString& expression) { return perCustomer ? QStringLiteral("''") : expression; };
        const auto [grpKey, grpName] = perCustomer ? std::pair(QStringLiteral("''"), QStringLiteral("''"))
                                                   : group(QStringLiteral("ISNULL(WS.TG_CODE, '')"), QStringLiteral("ISNULL(G.TG_NAME, '')"),
                                                           QStringLiteral("CAST(ISNULL(WS.CHIM_CNT, 0) AS VARCHAR(10))"));
        // Both sources hang on left joins, so a round without production has NULL there, and NULL
        // plus a number would lose the other part. A source outside the scope is a plain 0; the
        // alias S must not be named then, as its table is not joined.
        const QString made = QStringLiteral("%1 + %2").arg(own ? QStringLiteral("ISNULL(M.MADE_KG, 0)") : QStringLiteral("0"),
                                                            subcontract ? QStringLiteral("ISNULL(S.MADE_KG, 0)") : QStringLiteral("0"));
        const QString dayMade = QStringLiteral("%1 + %2").arg(own ? QStringLiteral("ISNULL(M.DAY_MADE_KG, 0)") : QStringLiteral("0"),
                                                               subcontract ? QStringLiteral("ISNULL(S.DAY_MADE_KG, 0)") : QStringLiteral("0"));
        data::SqlFilter f;
        f.equal(QStringLiteral("WS.TF_CODE"), in(20));
        f.equal(QStringLiteral("WS.TFS_CODE"), in(21));
        f.equal(QStringLiteral("WS.YARN_GUBUN"), in(22));
        // Replaces the main select of the order balance while its work-table steps stay in force.
        // The inner join on MK_WS_STYLE, matched by STEP, brings the round's own prices. The
        // sales-team join comes last because it reads an alias brought in by the style-chain
        // joins.
        q.sql = QStringLiteral("SELECT ")
            + columns({QStringLiteral("ISNULL(TM.TEAM_NAME, '')"), grpKey, grpName, QStringLiteral("C.COM_CODE"), QStringLiteral("ISNULL(CU.SNAME, '')"),
                       shown(QStringLiteral("ISNULL(J.DEPT_CODE, '')")), shown(QStringLiteral("ISNULL(D1.DEPT_NAME, '')")),
                       shown(QStringLiteral("ISNULL(J.PART_CODE, '')")), shown(QStringLiteral("ISNULL(D2.PART_NAME, '')")),
                       shown(QStringLiteral("ISNULL(J.TEAM_CODE, '')")), shown(QStringLiteral("ISNULL(D3.TEAM_NAME, '')")), QStringLiteral("C.PO_NO"),
                       shown(QStringLiteral("ISNULL(J.STYLE_NO, '')")), QStringLiteral("C.WS_SERL"), shown(QStringLiteral("ISNULL(WS.WS_NAME, '')")),
                       QStringLiteral("C.NAME_NO")},
                      {QStringLiteral("C.ORDER_KG"), QStringLiteral("C.SHIP_KG"), made, dayMade, QStringLiteral("ISNULL(R.UNIT_PRICE, 0)"),
                       QStringLiteral("ISNULL(R.VND_PRICE, 0)"), QStringLiteral("C.DAY_KG")})
            + QStringLiteral(" FROM ") + kOrderBalanceCombos
            + QStringLiteral(" C INNER JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE AND R.WS_SERL = C.WS_SERL"
                             " AND R.STEP = C.STEP")
            + (perCustomer ? QString() : QLatin1String(kStyleJoin)) + (sheet ? QLatin1String(kSheetJoins) : QString()) + QLatin1String(kCustomerJoin)
            + (perCustomer ? QString() : QLatin1String(kUnitJoins)) + QStringLiteral(" LEFT JOIN ") + kOrderBalanceMade
            + QStringLiteral(" M ON M.PO_NO = C.PO_NO AND M.COM_CODE = C.COM_CODE AND M.WS_SERL = C.WS_SERL AND M.NAME_NO = C.NAME_NO"
                             " AND M.STEP = C.STEP")
            + (subcontract ? QStringLiteral(" LEFT JOIN ") + kReceived
                                 + QStringLiteral(" S ON S.PO_NO = C.PO_NO AND S.COM_CODE = C.COM_CODE AND S.WS_SERL = C.WS_SERL"
                                                  " AND S.NAME_NO = C.NAME_NO AND S.STEP = C.STEP")
                           : QString())
            + orders::fnStyleChainJoins({QStringLiteral("C.COM_CODE"), QStringLiteral("C.PO_NO"), QString()})
            + QStringLiteral(" LEFT JOIN THU02 TM ON TM.TEAM_CODE = X.TEAM_CODE WHERE 1 = 1") + f.sql;
        q.params = f.params;
        out.combos = std::move(q);
    }

    // the sample lines' production, knitted in the mill, when samples are asked for; a sample line
    // has no round, so no status to be in progress or done by
    if (!ordersOnly && workKind != "1" && scope != "2" && in(5).empty() && in(8).empty()) {
        // Work kind is fixed to "2" even if the input was empty, because the order statement
        // already covers the main work. Only an upper date is set, so the sums run up to the day.
        // The PO is not passed on, since this branch is entered only without one.
        production::ProductionFactsConditions pc;
        pc.to = day;
        pc.workKind = "2";
        pc.customer = in(4);
        pc.fabricGroup = in(6);
        pc.needles = needles;
        pc.salesTeam = in(12);
        pc.buyer = in(13);
        pc.division = in(14);
        pc.dept = in(17);
        pc.part = in(18);
        pc.unitTeam = in(19);
        pc.structure = in(20);
        pc.subStructure = in(21);
        pc.yarnKind = in(22);
        const production::ProductionFactsStatement s = production::fnProductionFactsSql(pc);
        const auto [grpKey, grpName] = group(QStringLiteral("F.TG_CODE"), QStringLiteral("ISNULL(G.TG_NAME, '')"),
                                             QStringLiteral("CAST(F.CHIM_CNT AS VARCHAR(10))"));
        std::vector<db::Value> params = {day};
        params.insert(params.end(), s.params.begin(), s.params.end());
        // Order, shipment and price columns are constant 0, and the sample number stands in the PO
        // position. The subquery returns unsummed weights, so each descriptive column selected
        // here must also be in the GROUP BY at the end.
        out.samples = QStringLiteral("SELECT ")
            + columns({QStringLiteral("ISNULL(TM.TEAM_NAME, '')"), grpKey, grpName, QStringLiteral("F.COM_CODE"), QStringLiteral("F.SNAME"),
                       QStringLiteral("F.CUST_DEPT"), QStringLiteral("ISNULL(D1.DEPT_NAME, '')"), QStringLiteral("F.CUST_PART"),
                       QStringLiteral("ISNULL(D2.PART_NAME, '')"), QStringLiteral("F.CUST_TEAM"), QStringLiteral("ISNULL(D3.TEAM_NAME, '')"),
                       QStringLiteral("F.SMP_NO"), QStringLiteral("F.STYLE_NO"), QStringLiteral("F.WS_SERL"), QStringLiteral("''"), QStringLiteral("0")},
                      {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("SUM(F.WEIGHT)"),
                       QStringLiteral("SUM(CASE WHEN F.JOB_DATE = ? THEN F.WEIGHT ELSE 0 END)"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0")})
            + QStringLiteral(" FROM (")
            + s.sql
            + QStringLiteral(") F LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = F.TG_CODE LEFT JOIN THU02 TM ON TM.TEAM_CODE = F.SALE_TEAM"
                             " LEFT JOIN TSL154 D1 ON D1.CUST_CODE = F.COM_CODE AND D1.DEPT_CODE = F.CUST_DEPT"
                             " LEFT JOIN TSL155 D2 ON D2.CUST_CODE = F.COM_CODE AND D2.DEPT_CODE = F.CUST_DEPT AND D2.PART_CODE = F.CUST_PART"
                             " LEFT JOIN TSL157 D3 ON D3.CUST_CODE = F.COM_CODE AND D3.DEPT_CODE = F.CUST_DEPT AND D3.PART_CODE = F.CUST_PART"
                             " AND D3.TEAM_CODE = F.CUST_TEAM"
                             " GROUP BY F.COM_CODE, F.SNAME, F.CUST_DEPT, D1.DEPT_NAME, F.CUST_PART, D2.PART_NAME, F.CUST_TEAM, D3.TEAM_NAME,"
                             " F.SMP_NO, F.STYLE_NO, F.WS_SERL, F.TG_CODE, G.TG_NAME, F.CHIM_CNT, TM.TEAM_NAME");
        // the parameter of the day's column comes first in the text
        out.samplesParams = std::move(params);
    }
    return out;
}

// Worksheet and combination pass through a number, so "01" and "1" give the same key, and text
// that is no number gives 0. A caller filling ComboFigures must build its keys here, or its
// figures will not be found. The separator is a control character, which keeps neighbouring parts
// from running together.
QString fnControlComboKey(const QString& com, const QString& po, const QString& ws, const QString& nameNo)
{
    return QStringList{com.trimmed(), po.trimmed(), QString::number(ws.toLongLong()), QString::number(nameNo.toLongLong())}.join(QChar(0x1f));
}

// Works in two sums: rounds into combinations, where the remaining figures are cut at 0, then
// combinations into output rows. Cutting after the second sum would give other totals, so the two
// must not be merged.
db::ResultSet fnProductionControl(db::Connection& c, const QStringList& inputs, bool ordersOnly, const ComboFigures* stock)
{
    auto in = [&](int n) { return value(inputs.value(n - 1)); };
    const std::string day = in(1);
    const bool amounts = in(15) == "2";
    const QString grouping = QString::fromStdString(in(10));
    const ProductionControlSql sql = fnProductionControlSql(inputs, ordersOnly);
    std::vector<Round> rounds;
    // Reads one result set by position: 16 key columns, then the seven figures at 16 to 22. Both
    // statements share this layout, and the `sample` flag is the only thing that tells their rows
    // apart later.
    const auto readRows = [&](db::ResultSet& rs, bool sample) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            Round x;
            for (int k = 0; k < kKeyColumns.size(); ++k) x.key << rs.text(r, k).trimmed();
            const int n = kKeyColumns.size();
            x.combo = fnControlComboKey(x.key[3], x.key[11], x.key[13], x.key[15]);
            x.order = decimal(rs.text(r, n));
            x.ship = decimal(rs.text(r, n + 1));
            x.made = decimal(rs.text(r, n + 2));
            x.dayMade = decimal(rs.text(r, n + 3));
            x.price = decimal(rs.text(r, n + 4));
            x.vndPrice = decimal(rs.text(r, n + 5));
            x.dayShip = decimal(rs.text(r, n + 6));
            x.sample = sample;
            rounds.push_back(std::move(x));
        }
    };
    if (!sql.combos.sql.isEmpty()) queries::fnRunWorkSteps(c, sql.combos, [&](db::ResultSet& rs) { readRows(rs, false); });
    if (!sql.samples.isEmpty())
        for (db::ResultSet& rs : c.run(sql.samples.toStdString(), sql.samplesParams)) readRows(rs, true);

    // Looks up the rate used for rounds priced in dollars only, as of the report day.
    OrderDongRates rates(c, day);
    // Set by inUnit as a side effect. The loop below clears it at the start of a round and reads
    // it at the end, so one failed conversion among the round's figures is enough to mark the
    // combination.
    bool unpricedRound = false;
    // Turns kilograms into the unit asked for; for quantities it returns them untouched and never
    // marks a row. For amounts, a sample line or a round without a price stays in kilograms and
    // raises the mark.
    const auto inUnit = [&](const Round& x, const data::Decimal& kg) {
        if (!amounts) return kg;
        if (x.sample) {
            unpricedRound = true;
            return kg;
        }
        // The rate is fetched only where it can matter: price 2 with a dong price of 0 needs it,
        // while a dong price of 30000 does not. A missing rate therefore cannot stop a report
        // whose rounds have dong prices.
        const std::optional<data::Decimal> rate =
            x.price.sign() > 0 && x.vndPrice.sign() <= 0 ? rates.of(x.key[3]) : std::optional<data::Decimal>();
        const settlement::OrderAmount a = settlement::fnOrderAmount(kg, x.price, x.vndPrice, rate);
        if (!a.priced) {
            unpricedRound = true;
            return kg;
        }
        // Unlike a missing price, a missing rate ends the whole procedure, naming the customer and
        // the day.
        if (!a.dong) throw db::ProcedureError("KNTQ0930_CONTROL: " + x.key[3].toStdString() + ": no dollar rate on or before " + day);
        return *a.dong;
    };

    // per combination first (its remaining never below 0), then summed to the rows' key
    struct Figures {
        // orderKg and madeKg stay in kilograms when the other figures are amounts; the ratio and
        // the two quantity columns are taken from them.
        data::Decimal order, day, made, remain, ship, orderKg, madeKg, dayShip, shipRemain, stock;
        bool unpriced = false;
    };
    std::map<QString, std::pair<QStringList, Figures>> combos;
    // Keeps the combinations in the order they were read, which the map does not. It decides whose
    // names an output row shows when several combinations fall into it.
    std::vector<QString> comboOrder;
    for (const Round& x : rounds) {
        // Must stand before the stock conversion, which can raise the mark too.
        unpricedRound = false;
        auto [it, fresh] = combos.try_emplace(x.combo);
        Figures& f = it->second.second;
        if (fresh) {
            // The descriptive columns come from the first round read; later rounds of the
            // combination only add figures.
            it->second.first = x.key;
            comboOrder.push_back(x.combo);
            // a combination's stock once, at its first listed round's prices
            if (stock)
                if (const auto s = stock->find(x.combo); s != stock->end()) f.stock = inUnit(x, s->second);
        }
        f.order += inUnit(x, x.order);
        f.ship += inUnit(x, x.ship);
        f.dayShip += inUnit(x, x.dayShip);
        f.made += inUnit(x, x.made);
        f.day += inUnit(x, x.dayMade);
        f.orderKg += x.order;
        f.madeKg += x.made;
        // Once marked, a combination stays marked, even if its later rounds have prices.
        f.unpriced = f.unpriced || unpricedRound;
    }
    const bool perCustomer = in(16) == "1";
    // The customer level wins: detail "1" has no effect under it.
    const bool perStyle = !perCustomer && in(9) == "1";
    const bool teamFirst = in(11).empty();
    // the sort key: numbers padded, so that they order as numbers
    const auto pad = [](const QString& s) { return s.rightJustified(12, QLatin1Char('0')); };
    std::map<QStringList, std::pair<QStringList, Figures>> out;
    for (const QString& k : comboOrder) {
        auto& [key, f] = combos[k];
        // Cut per combination so that one knitted beyond its allocation does not hide what another
        // still lacks. With 100 allocated and 120 knitted, and 50 allocated and 20 knitted, the
        // row shows 0 + 30 = 30, not 150 - 140 = 10.
        f.remain = f.order - f.made;
        if (f.remain.sign() < 0) f.remain = data::Decimal(0);
        f.shipRemain = f.order - f.ship;
        if (f.shipRemain.sign() < 0) f.shipRemain = data::Decimal(0);
        QStringList shown = key;
        // With the flag set the team name is emptied before the key is formed, so rows of
        // different sales teams can merge.
        if (!teamFirst) shown[0].clear();
        if (perCustomer) {
            // Starts at 1, so the sales team still splits a customer's rows when it is shown.
            // Worksheet and combination become "0" rather than empty because they are written as
            // numbers below. The group columns are emptied too, so a grouping has no effect at
            // this level.
            for (int i = 1; i < kKeyColumns.size(); ++i)
                if (i != 3 && i != 4) shown[i] = (i == 13 || i == 15) ? QStringLiteral("0") : QString();
        } else if (perStyle) {
            // Blanking worksheet and combination is what makes the combinations of a style share a
            // key. A style whose worksheets lie in two fabric groups still gives two rows under
            // grouping "2".
            shown[13] = shown[15] = QStringLiteral("0");
            shown[14].clear();
        }
        // The key both orders and merges: combinations with equal keys become one row. Names are
        // not part of it. Padding makes worksheet 7 "000000000007", which sorts before 10; as
        // plain text "10" would come first.
        QStringList sortKey = {shown[0], grouping == QLatin1String("3") ? pad(shown[1]) : shown[1], shown[3], shown[5], shown[7], shown[9],
                               shown[11], pad(shown[13]), pad(shown[15])};
        // An existing entry keeps the descriptive columns of the first combination that reached
        // it; the rest only add their figures.
        auto [it, fresh] = out.try_emplace(sortKey, shown, Figures{});
        Figures& s = it->second.second;
        s.order += f.order;
        s.day += f.day;
        s.made += f.made;
        s.remain += f.remain;
        s.ship += f.ship;
        s.dayShip += f.dayShip;
        s.shipRemain += f.shipRemain;
        s.stock += f.stock;
        s.orderKg += f.orderKg;
        s.madeKg += f.madeKg;
        s.unpriced = s.unpriced || f.unpriced;
    }

    std::vector<std::string> names;
    for (const QString& n : kKeyColumns) names.push_back(n.toStdString());
    // These names must follow the order in which the values are appended in the loop below;
    // nothing else ties a value to its column.
    for (const char* n : {"ORDER_KG", "DAY_KG", "MADE_KG", "REMAIN_KG", "SHIP_KG", "RATE", "NO_PRICE", "ORDER_QTY", "MADE_QTY", "DAY_SHIP_KG",
                          "SHIP_REMAIN_KG"})
        names.emplace_back(n);
    if (stock) names.emplace_back("STOCK_KG");
    db::ResultSet rs(names);
    const int decimals = amounts ? 0 : 2;
    // The map walks its keys in order, comparing the lists entry by entry, so the rows come out
    // sorted without a further step.
    for (const auto& [sortKey, row] : out) {
        const auto& [shown, f] = row;
        std::vector<db::Value> v;
        for (int i = 0; i < shown.size(); ++i)
            v.emplace_back((i == 13 || i == 15) ? db::Value(shown[i].toLongLong()) : db::Value(shown[i].toStdString()));
        for (const data::Decimal& d : {f.order, f.day, f.made, f.remain, f.ship}) v.emplace_back(d.text(decimals).toStdString());
        // Formed from the summed kilograms, not as a mean of the combinations' ratios: 75 knitted
        // of 200 allocated gives "37.5". It can pass 100, and a row without an allocation, such as
        // one of samples alone, gives "0.0".
        v.emplace_back(f.orderKg.sign() > 0 ? QString::number(f.madeKg.text(2).toDouble() * 100.0 / f.orderKg.text(2).toDouble(), 'f', 1).toStdString()
                                            : std::string("0.0"));
        v.emplace_back(f.unpriced ? settlement::kNoPrice.toStdString() : std::string());
        // Kilograms with two decimals in either mode, unlike the figures above, which have none
        // when they are amounts.
        v.emplace_back(f.orderKg.text(2).toStdString());
        v.emplace_back(f.madeKg.text(2).toStdString());
        for (const data::Decimal& d : {f.dayShip, f.shipRemain}) v.emplace_back(d.text(decimals).toStdString());
        if (stock) v.emplace_back(f.stock.text(decimals).toStdString());
        rs.appendRow(v);
    }
    return rs;
}

// Uses the defaults of fnProductionControl, so the procedure includes sample lines and its result
// has no STOCK_KG column.
void sbRegisterProductionControl(db::Registry& registry)
{
    registry.addProcedure("KNTQ0930_CONTROL", [](db::ProcedureContext& ctx) {
        QStringList inputs;
        // 22 is the highest input number read above; an added input needs this count raised too.
        for (std::size_t i = 0; i < 22; ++i) inputs << QString::fromStdString(ctx.arg(i));
        ctx.addResult(fnProductionControl(ctx.connection(), inputs));
    });
}

} // namespace reports
