/*
 * Builds the ordered list of statements that fill the balance's work tables; the caller adds its
 * own statement and runs the whole. Ship lines are filtered into the first table, their lots into
 * the second, and these are folded into one row per combination of a round with its status, after
 * which rows of unwanted status are deleted. What was knitted is read last, against the rows that
 * remain. Later steps read the tables of earlier ones, so their order is fixed. OrderDongRates
 * stands apart: it runs its own queries at once and remembers the rates.
 */
#include "reports/orders/order_balance.h"

#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "fabric/ship_lines.h"
#include "orders/style_chain.h"
#include "orders/work_kind.h"
#include "orders/worksheets/status_history.h"
#include "production/rolls/line_production.h"
#include "settlement/settlement_rules.h"

namespace reports {

namespace {

const QString& kLines = kOrderBalanceLines;
// Holds the ship lines with their lots. It is named only in this file, while the other three
// tables are named in the header for callers to read.
const QString kRows = QStringLiteral("#KNT_OB_ROW");

const QString kComboKey = QStringLiteral("PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO");
// Adds to the combination's key what tells its ship lines apart. A ship line of 100 kg with two
// lots stands in two rows that both say 100, so the ordered weight is taken as MAX over this key
// and summed only afterwards: 100, not 200.
const QString kLineKey = QStringLiteral("PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, SUB_COM, OUT_COM");

QString dropTable(const QString& t) { return QStringLiteral("DROP TABLE IF EXISTS ") + t; }

} // namespace

queries::RequirementLogQuery fnOrderBalanceSteps(const OrderBalanceConditions& c)
{
    const std::string& day = c.day;
    queries::RequirementLogQuery q;
    // Every table is dropped before the work as well as after it, so one left on the connection by
    // a run that stopped halfway does not make the SELECT INTO fail. IF EXISTS also covers the
    // knitted table when it is not made.
    for (const QString& t : {kLines, kRows, kOrderBalanceCombos, kOrderBalanceMade}) {
        q.before.push_back({dropTable(t), {}});
        q.after << dropTable(t);
    }

    bool ok = false;
    // An empty, unreadable or zero needle count means no condition on needles.
    const double needles = QString::fromStdString(c.needles).toDouble(&ok);
    const bool byNeedles = ok && needles != 0;
    const bool byTeam = !c.salesTeam.empty();
    QString joins = QStringLiteral(" INNER JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL"
                                   " AND R.STEP = A.STEP INNER JOIN MK_JSTYLE J ON J.PO_NO = A.PO_NO AND J.COM_CODE = A.COM_CODE");
    // The worksheet is joined only when a condition names WS. This test has to cover the same
    // cases as the fabric group and needle conditions below; a further condition on WS must widen
    // it, or the statement names a table that is not joined.
    if (!c.fabricGroup.empty() || byNeedles)
        joins += QStringLiteral(" LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = A.PO_NO AND WS.COM_CODE = A.COM_CODE AND WS.WS_SERL = A.WS_SERL");
    // The same pairing holds here: the sales team condition below needs these joins.
    if (byTeam) joins += orders::fnStyleChainJoins({QStringLiteral("J.COM_CODE"), QStringLiteral("J.PO_NO"), QString()});

    data::SqlFilter f;
    f.add(true, QStringLiteral("R.ORDER_DATE <= ?"), {day});
    const QString kind = orders::fnWorkKindOnStyleSql(c.workKind, QStringLiteral("J"));
    f.add(!kind.isEmpty(), kind);
    f.equal(QStringLiteral("A.COM_CODE"), c.customer);
    f.equal(QStringLiteral("A.PO_NO"), c.poNo);
    f.equal(QStringLiteral("WS.TG_CODE"), c.fabricGroup);
    f.add(byNeedles, QStringLiteral("WS.CHIM_CNT = ?"), {db::Value(needles)});
    f.equal(orders::kChainTeam, c.salesTeam);
    f.equal(QStringLiteral("J.BUY_CODE"), c.buyer);
    f.equal(QStringLiteral("J.DIV_CODE"), c.division);
    f.equal(QStringLiteral("J.DEPT_CODE"), c.dept);
    f.equal(QStringLiteral("J.PART_CODE"), c.part);
    f.equal(QStringLiteral("J.TEAM_CODE"), c.unitTeam);
    const QString knitter = fabric::fnShipLineKnitter(QStringLiteral("A.SUBCON_COM"));
    // Any scope other than "1" or "2", the empty one included, adds neither condition and so keeps
    // both kinds of allocation.
    f.add(c.scope == "1", knitter + QStringLiteral(" = '0001'"));
    f.add(c.scope == "2", knitter + QStringLiteral(" <> '0001'"));

    // the ship lines keyed first, so that their lot lines are read by the index
    q.before.push_back({QStringLiteral("SELECT * INTO ") + kLines + QStringLiteral(" FROM (") + fabric::fnShipLinesSql(joins, f.sql)
                            + QStringLiteral(") SL"),
                        f.params});
    q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_OD_LINE ON ") + kLines + QStringLiteral(" (") + kComboKey + QStringLiteral(")"), {}});
    // without the shipments the ship lines stand for their lots, shipping nothing
    if (c.shipped)
        q.before.push_back({QStringLiteral("SELECT * INTO ") + kRows + QStringLiteral(" FROM (") + fabric::fnShipLineLotsSql(kLines)
                                + QStringLiteral(") SL"),
                            {day, day, day}});
    else
        q.before.push_back({QStringLiteral("SELECT ") + kLineKey + QStringLiteral(", ORDER_KG, 0 AS DAY_KG, 0 AS TO_DATE_KG INTO ") + kRows
                                + QStringLiteral(" FROM ") + kLines,
                            {}});
    // per combination of a round: ordered (each ship line's once), shipped on and up to the day,
    // and the status at the day, read once by the history's key (the status function called per
    // combination ran two statements of its own for each, most of the balance's time)
    q.before.push_back({QStringLiteral("SELECT K.PO_NO, K.COM_CODE, K.WS_SERL, K.STEP, K.NAME_NO, K.ORDER_KG, K.DAY_KG, K.SHIP_KG, ")
                            + orders::fnStatusAtSql(QStringLiteral("K")) + QStringLiteral(" AS STATUS INTO ") + kOrderBalanceCombos
                            + QStringLiteral(" FROM (SELECT ") + kComboKey
                            + QStringLiteral(", SUM(ORDER_KG) AS ORDER_KG, SUM(DAY_KG) AS DAY_KG, SUM(TO_DATE_KG) AS SHIP_KG FROM (SELECT ") + kLineKey
                            + QStringLiteral(", MAX(ORDER_KG) AS ORDER_KG, SUM(DAY_KG) AS DAY_KG, SUM(TO_DATE_KG) AS TO_DATE_KG FROM ") + kRows
                            + QStringLiteral(" GROUP BY ") + kLineKey + QStringLiteral(") D GROUP BY ") + kComboKey + QStringLiteral(") K"),
                        {day, day}});
    // Collects the statuses to delete, not those to keep. With progress "1" a row of status "M"
    // meets NOT IN ('N', 'H') and goes, while "N" stays; a progress other than "1" or "2" removes
    // only "C". A NULL status would meet none of these tests and the row would stay.
    QString keep = QStringLiteral("STATUS = 'C'");
    if (c.progress == "1") keep += QStringLiteral(" OR STATUS NOT IN ('N', 'H')");
    if (c.progress == "2") keep += QStringLiteral(" OR STATUS NOT IN ('M', 'Y')");
    // Has to run before the knitted step, which takes the lowest STEP still in the table. If round
    // 1 is deleted and round 2 stays, the knitted weight is put on round 2, where a report still
    // finds it.
    q.before.push_back({QStringLiteral("DELETE FROM ") + kOrderBalanceCombos + QStringLiteral(" WHERE ") + keep, {}});
    q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_OD_COMBO ON ") + kOrderBalanceCombos + QStringLiteral(" (") + kComboKey + QStringLiteral(")"), {}});
    q.analyze = QStringList{kLines, kRows, kOrderBalanceCombos};
    // Without the knitted step there is no kOrderBalanceMade at all, not an empty one, so a caller
    // that joins it must leave `knitted` true.
    if (!c.knitted) return q;
    // what the mill knitted of each listed combination up to the day, on its first listed round
    // (its lots summed by the production's own grouping)
    q.before.push_back(
        {QStringLiteral("SELECT P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO, SUM(P.TO_DATE_KG) AS MADE_KG, SUM(P.DAY_KG) AS DAY_MADE_KG, "
                        "(SELECT MIN(C.STEP) FROM ")
             + kOrderBalanceCombos
             + QStringLiteral(" C WHERE C.PO_NO = P.PO_NO AND C.COM_CODE = P.COM_CODE AND C.WS_SERL = P.WS_SERL AND C.NAME_NO = P.NAME_NO) AS STEP"
                              " INTO ")
             + kOrderBalanceMade + QStringLiteral(" FROM (")
             + production::fnMillProductionSql(QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + kOrderBalanceCombos
                                               + QStringLiteral(" K WHERE K.PO_NO = O.PO_NO AND K.COM_CODE = O.COM_CODE AND K.WS_SERL = O.WS_SERL"
                                                                " AND K.NAME_NO = O.NAME_NO)"),
                                               production::ProductionRows::PerCombination)
             + QStringLiteral(") P GROUP BY P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO"),
         {day, day, day}});
    // read by combination by every statement after it
    q.before.push_back({QStringLiteral("CREATE INDEX IX_KNT_OB_MADE ON ") + kOrderBalanceMade
                            + QStringLiteral(" (PO_NO, COM_CODE, WS_SERL, NAME_NO)"),
                        {}});
    q.analyze << kOrderBalanceMade;
    return q;
}

// Looks in two caches, by customer and then by the rate column of the customer's basis. A missing
// rate is stored as nullopt as well, so it is not searched for again. The object keeps a reference
// to the connection, which must outlive it.
std::optional<data::Decimal> OrderDongRates::of(const QString& customer)
{
    if (auto it = rates_.find(customer); it != rates_.end()) return it->second;
    // Stays empty for a customer without a row, and the settlement rules then choose the column
    // for an empty basis.
    QString basis;
    for (db::ResultSet& b : c_.run("SELECT EX_RATE FROM TSL151 WHERE CUST_CODE = ?", {customer.toStdString()}))
        if (b.rowCount() > 0) basis = b.text(0, 0).trimmed();
    const QString column = settlement::fnBasisRateColumn(basis);
    // A second customer with the same rate column costs only the basis query above: the rate is
    // copied from the first one's entry and kept under the new customer too.
    if (auto it = basisRates_.find(column); it != basisRates_.end()) return rates_[customer] = it->second;
    // A rate that cannot be parsed as a number counts as none, the same as no row.
    std::optional<data::Decimal> rate;
    for (db::ResultSet& e : c_.run(settlement::fnDongRateOnSql(basis).toStdString(), {day_}))
        if (e.rowCount() > 0) rate = data::Decimal::parse(e.text(0, 0));
    return rates_[customer] = basisRates_[column] = rate;
}

} // namespace reports
