/*
 * Puts yarn receipts beside yarn returns for the KNTQ0203 procedure, the nth receipt row of a
 * customer, order, yarn and lot next to the nth return row. The SQL builder has each side written
 * as a numbered subquery, full joins the two on those keys and the number, then adds names and a
 * sort order. Statement text and bound values grow in step, so text that gains a marker must gain
 * its value at the same place in the list.
 */
#include "queries/yarn/receipt_return_history.h"

#include "db/connection.h"
#include "db/registry.h"
#include "orders/style_chain.h"
#include "yarn/sql_filter.h"

namespace queries {
namespace {

// By position, counted from 1: 1 and 2 are the period, 3 to 16 the conditions, 17 which of style
// and yarn name leads, 18 the work kind.
constexpr int kInputs = 18;

std::string value(const QString& s) { return s.trimmed().toStdString(); }

// One side of a row: the receipts (or the returns) of the period, summed per customer, style,
// yarn, lot, party and day, numbered 1, 2, ... in date order within the customer, style, yarn and
// lot. D is the document header, L its lines (the style chain keeps Z, H, W and X).
struct Side {
    // These are pasted into the statement, not bound, so they hold only names and expressions
    // written in this code. The prefix names the output columns: IPGO gives IPGO_COM, IPGO_DATE,
    // IPGO_BOX and IPGO_KG.
    QString header, lines, join, date, party, boxes, kilos, prefix;
};

QString sideSql(const Side& s, const QStringList& inputs, std::vector<db::Value>& params)
{
    // n counts from 1; a list shorter than n gives an empty text instead of a read past its end.
    auto in = [&](int n) { return value(inputs.value(n - 1)); };
    yarn::SqlFilter f;
    f.equal(QStringLiteral("D.COM_CODE"), in(3));
    f.equal(QStringLiteral("D.PO_NO"), in(4));
    f.equal(QStringLiteral("YC.YARN_GRADE"), in(5));
    f.equal(QStringLiteral("YC.YARN_GROUP_NAME"), in(6));
    f.equal(QStringLiteral("YC.THICK"), in(7));
    f.equal(QStringLiteral("YC.COLOR"), in(8));
    f.prefix(QStringLiteral("L.LOT_NO"), in(9));
    f.equal(QStringLiteral("SX.STYLE_NO"), in(10));
    f.equal(orders::kChainTeam, in(11));
    f.equal(orders::kChainBuyer, in(12));
    f.equal(orders::kChainDivision, in(13));
    f.equal(QStringLiteral("YC.MILANGE"), in(14));
    f.equal(QStringLiteral("YC.ETC"), in(15));
    f.equal(QStringLiteral("JX.CUST_EMP"), in(16));
    const std::string work = in(18);
    // Kind 1 keeps documents without a sample number, null and '' alike, and kind 2 those with
    // one; any other input adds neither condition.
    f.add(work == "1", QStringLiteral("COALESCE(D.SMP_NO, '') = ''"));
    f.add(work == "2", QStringLiteral("COALESCE(D.SMP_NO, '') <> ''"));
    // Each table a condition reads is joined only where the condition is asked: every one is
    // joined by its key and adds no rows, but a year of lines would pay a join a line for nothing.
    bool yarn = false;
    // The flags below must cover each input whose condition reads a joined table: a condition
    // asked without its join would name an alias the statement does not have.
    for (int n : {5, 6, 7, 8, 14, 15}) yarn = yarn || !in(n).empty();
    const bool sample = !in(10).empty();
    const bool chain = !in(11).empty() || !in(12).empty() || !in(13).empty();
    const bool contact = !in(16).empty();
    const QString party = QStringLiteral("COALESCE(%1, '')").arg(s.party);
    // A null order number becomes '' because null equals nothing: left null, such receipts and
    // returns would never meet in the full join.
    const QString keys = QStringLiteral("D.COM_CODE, COALESCE(D.PO_NO, ''), L.YARN_CODE, L.LOT_NO");
    // ROW_NUMBER is worked out after GROUP BY, so it numbers the daily sums and not the lines: two
    // lines of 10 kg from one party on one day are one row of 20 kg with one number. The party
    // orders rows of the same day.
    QString sql = QStringLiteral("SELECT D.COM_CODE AS COM_CODE, COALESCE(D.PO_NO, '') AS PO_NO, L.YARN_CODE AS YARN_CODE, "
                                 "L.LOT_NO AS LOT_NO, %1 AS %2_COM, %3 AS %2_DATE, SUM(%4) AS %2_BOX, SUM(%5) AS %2_KG, "
                                 "ROW_NUMBER() OVER (PARTITION BY %6 ORDER BY %3, %1) AS K FROM %7 D JOIN %8 L ON %9")
                      .arg(party, s.prefix, s.date, s.boxes, s.kilos, keys, s.header, s.lines, s.join);
    if (yarn) sql += QStringLiteral(" LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = L.YARN_CODE");
    if (sample) sql += QStringLiteral(" LEFT JOIN SMP_MAIN SX ON SX.SMP_NO = D.SMP_NO");
    if (contact) sql += QStringLiteral(" LEFT JOIN MK_JSTYLE JX ON JX.PO_NO = D.PO_NO AND JX.COM_CODE = D.COM_CODE");
    if (chain) sql += orders::fnStyleChainJoins({QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), QStringLiteral("D.SMP_NO")});
    sql += QStringLiteral(" WHERE %1 BETWEEN ? AND ?").arg(s.date) + f.sql + QStringLiteral(" GROUP BY ") + keys
        + QStringLiteral(", ") + party + QStringLiteral(", ") + s.date;
    // An open date is no bound: the period takes every day on that side.
    const std::string from = in(1), to = in(2);
    // The date markers open the WHERE clause, ahead of the filter's, so their values go in first.
    // A null date drops out even when both ends are open, since BETWEEN is not true for null.
    params.emplace_back(from);
    params.emplace_back(to.empty() ? std::string("9999/12/31") : to);
    params.insert(params.end(), f.params.begin(), f.params.end());
    return sql;
}

void procedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < kInputs; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const ReceiptReturnQuery q = fnReceiptReturnQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

ReceiptReturnQuery fnReceiptReturnQuery(const QStringList& inputs)
{
    ReceiptReturnQuery q;
    // Both calls append to q.params, so the receipts, which stand first in the final text, must be
    // built first.
    const QString receipts = sideSql({QStringLiteral("MK_YARN_IPHA_MAIN"), QStringLiteral("MK_YARN_IPHA"),
                                      QStringLiteral("L.IPHA_NO = D.IPHA_NO AND L.IPHA_DATE = D.IPHA_DATE"),
                                      QStringLiteral("D.IPHA_DATE"), QStringLiteral("L.IPGO_COM"), QStringLiteral("L.BOX_SUM"),
                                      QStringLiteral("L.YARN_KG"), QStringLiteral("IPGO")},
                                     inputs, q.params);
    const QString returns = sideSql({QStringLiteral("MK_BANSONG"), QStringLiteral("MK_BANSONG_SUB"),
                                     QStringLiteral("L.PAPER_NO = D.PAPER_NO AND L.BANSONG_DATE = D.BANSONG_DATE"),
                                     QStringLiteral("D.BANSONG_DATE"), QStringLiteral("D.BANSONG_COM"), QStringLiteral("L.BOX_CNT"),
                                     QStringLiteral("L.YARN_KG"), QStringLiteral("BANSONG")},
                                    inputs, q.params);
    // Input 17 only decides which of the two fills V2 and leads the sort; V4 takes the other.
    const bool byStyle = value(inputs.value(16)) == "1";
    const QString style = QStringLiteral("COALESCE(S.STYLE_NO, '')"), yarnName = QStringLiteral("COALESCE(Y.YARN_NAME, '')");
    const QString group = byStyle ? style : yarnName, other = byStyle ? yarnName : style;
    // With three receipts and one return under the same keys, row 1 carries both, and rows 2 and 3
    // have null return columns. A return without a receipt keeps its row too, hence the COALESCE
    // of the keys and K. Names are left joined, so a code missing from its table costs the name
    // and not the row. K ends the sort to keep a lot's rows in date order.
    q.sql = QStringLiteral("SELECT P.COM_CODE, C.SNAME AS COM_NAME, %1 AS V2, P.YARN_CODE, %2 AS V4, P.LOT_NO, P.IPGO_COM, "
                           "I.SNAME AS IPGO_NAME, P.IPGO_DATE, P.IPGO_BOX, P.IPGO_KG, P.BANSONG_COM, B.SNAME AS BANSONG_NAME, "
                           "P.BANSONG_DATE, P.BANSONG_BOX, P.BANSONG_KG, P.PO_NO"
                           " FROM (SELECT COALESCE(R.COM_CODE, T.COM_CODE) AS COM_CODE, COALESCE(R.PO_NO, T.PO_NO) AS PO_NO, "
                           "COALESCE(R.YARN_CODE, T.YARN_CODE) AS YARN_CODE, COALESCE(R.LOT_NO, T.LOT_NO) AS LOT_NO, "
                           "COALESCE(R.K, T.K) AS K, R.IPGO_COM, R.IPGO_DATE, R.IPGO_BOX, R.IPGO_KG, T.BANSONG_COM, T.BANSONG_DATE, "
                           "T.BANSONG_BOX, T.BANSONG_KG FROM (")
                .arg(group, other)
        + receipts + QStringLiteral(") R FULL OUTER JOIN (") + returns
        + QStringLiteral(") T ON T.COM_CODE = R.COM_CODE AND T.PO_NO = R.PO_NO AND T.YARN_CODE = R.YARN_CODE AND T.LOT_NO = R.LOT_NO "
                         "AND T.K = R.K) P"
                         " LEFT JOIN TSL15 C ON C.CODE = P.COM_CODE"
                         " LEFT JOIN MK_JSTYLE S ON S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE"
                         " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = P.YARN_CODE"
                         " LEFT JOIN TSL15 I ON I.CODE = P.IPGO_COM"
                         " LEFT JOIN TSL15 B ON B.CODE = P.BANSONG_COM"
                         " ORDER BY P.COM_CODE, ")
        + group + QStringLiteral(", ") + other + QStringLiteral(", P.PO_NO, P.YARN_CODE, P.LOT_NO, P.K");
    return q;
}

void registerReceiptReturnProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0203", procedure); }

std::vector<db::SchemaObject> fnReceiptReturnSchema()
{
    // Orders with a null or blank contact are left out of the view.
    return {
        {"MK_CHARGE_MAN_VIEW", "CREATE VIEW MK_CHARGE_MAN_VIEW AS SELECT COM_CODE, PO_NO, CUST_EMP AS CHARGE_MAN FROM MK_JSTYLE "
                               "WHERE RTRIM(COALESCE(CUST_EMP, '')) <> ''"},
    };
}

} // namespace queries
