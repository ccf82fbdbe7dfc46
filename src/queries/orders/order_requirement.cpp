/*
 * Answers KNTQ0113 by running one bound statement for raw figures and working out the derived ones
 * in decimal arithmetic here instead of in SQL. Control runs from the registered procedure to
 * fnOrderRequirementQuery, which builds the text and its values, then to the connection, then row
 * by row through fnOrderRequirementRow. Two orders must stay in step: the select list with the
 * indexes the row function reads, and the statement's markers with the parameter list. The
 * functions share no mutable state.
 */
#include "queries/orders/order_requirement.h"

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "orders/worksheets/status_history.h"
#include "data/sql_filter.h"

namespace queries {
namespace {

// Reads one figure as an exact decimal. The sum is replaced after a failed add, so nothing of a
// half-read text can stay in it.
DecimalSum number(const QString& text)
{
    DecimalSum d;
    if (!d.add(text.trimmed())) d = DecimalSum(); // a figure that reads as no number counts nothing
    return d;
}

DecimalSum fromText(const QString& text) { return number(text); }

// a x b / 100 to two places, each factor as shown.
QString percentOf(const QString& a, const QString& b)
{
    // An empty factor is passed as "0", so the product is zero and the result "0.00". The product
    // is kept exact and cut to two places only in the division: "250.00" and "40.00" give 10000,
    // then "100.00".
    DecimalSum p;
    if (!p.addProduct(a.isEmpty() ? QStringLiteral("0") : a, b.isEmpty() ? QStringLiteral("0") : b)) p = DecimalSum();
    return p.ratio(fromText(QStringLiteral("100")), 1, 2);
}

// Adds two figures as they are shown. The callers pass texts that already have two places, so the
// sum equals what a reader gets by adding the two cells.
QString plus(const QString& a, const QString& b)
{
    DecimalSum s = number(a);
    s += number(b);
    return s.text(2);
}

void procedure(db::ProcedureContext& ctx)
{
    // The five arguments are passed on by position: from date, to date, customer, PO number,
    // fabric group.
    QStringList inputs;
    for (std::size_t i = 0; i < 5; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const OrderRequirementQuery q = fnOrderRequirementQuery(inputs);
    std::vector<db::ResultSet> sets = ctx.connection().run(q.sql.toStdString(), q.params);
    // Columns are named F0 to F18 by position, so their meaning comes from RequirementField alone.
    std::vector<std::string> names;
    for (int i = 0; i < kRequirementFields; ++i) names.push_back("F" + std::to_string(i));
    db::ResultSet out(names);
    // When the run gives no result set, the caller still receives a result with all its columns
    // and no rows.
    if (!sets.empty()) {
        const db::ResultSet& rs = sets.front();
        std::vector<db::Value> row(kRequirementFields);
        QStringList raw;
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            raw.clear();
            for (int c = 0; c < rs.columnCount(); ++c) raw << rs.text(r, c);
            const QStringList f = fnOrderRequirementRow(raw);
            // Figures leave as text, so "103.00" keeps its two places. One row buffer serves every
            // record, which works because each pass overwrites all its fields.
            for (int c = 0; c < kRequirementFields; ++c) row[std::size_t(c)] = f.value(c).toStdString();
            out.appendRow(row);
        }
    }
    ctx.addResult(std::move(out));
}

} // namespace

OrderRequirementQuery fnOrderRequirementQuery(const QStringList& inputs)
{
    // Numbers the inputs from 1. A list that is too short reads as empty text, which means an open
    // condition.
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    const std::string from = in(1), to = in(2);
    // The allocations of each combination in each round ordered in the period, the cancelled
    // ones left out, summed before anything is joined to them.
    data::SqlFilter inner;
    // Customer and PO narrow the allocations inside the grouped subquery, before they are summed.
    // The fabric group belongs to the worksheet W, which is joined only outside, so it needs a
    // filter of its own.
    inner.equal(QStringLiteral("A.COM_CODE"), in(3));
    inner.equal(QStringLiteral("A.PO_NO"), in(4));
    data::SqlFilter outer;
    outer.equal(QStringLiteral("W.TG_CODE"), in(5));
    OrderRequirementQuery q;
    // fnOrderRequirementRow reads this select list by index (Q.KG is 10, R.ORDER_QTY 11,
    // PS.YARN_CODE_RATE 14), so a field added or moved here must be moved there too. The inner
    // join to PS makes one row per yarn and drops a combination without yarns. Q.KG therefore
    // repeats on each yarn row of a combination, and adding it down the rows counts it once per
    // yarn.
    q.sql = QStringLiteral(
                "SELECT R.ORDER_DATE, ISNULL(TG.TG_NAME, '') AS TG_NAME, ISNULL(C.SNAME, '') AS SNAME, ISNULL(S.STYLE_NO, '') AS STYLE_NO, "
                "ISNULL(BG.CLASS_NAME, '') AS BODY_NAME, ISNULL(W.YARN_GUBUN, '') AS YARN_GUBUN, ISNULL(W.WS_NAME, '') AS WS_NAME, "
                "W.WIDTH, W.WIDTH_ETC, ISNULL(P.GUBUN_NAME, '') AS GUBUN_NAME, Q.KG, R.ORDER_QTY, ISNULL(YC.YARN_NAME, '') AS YARN_NAME, "
                "ISNULL(YC.COLOR, '') AS COLOR, PS.YARN_CODE_RATE, Y.LOSS_RATIO, Y.LOSS_MAKE"
                " FROM (SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.STEP, A.NAME_NO, SUM(ISNULL(A.ALLOC_KG, 0)) AS KG"
                " FROM MK_WS_STYLE_SUB A INNER JOIN MK_WS_STYLE R0 ON R0.PO_NO = A.PO_NO AND R0.COM_CODE = A.COM_CODE"
                " AND R0.WS_SERL = A.WS_SERL AND R0.STEP = A.STEP"
                " WHERE R0.ORDER_DATE BETWEEN ? AND ?")
        + inner.sql
        // the status read from its history by the allocation's key in the statement, not by
        // FN_STATUS_CHK1 once per allocation line (on SQLite a statement of its own per line);
        // the round R0 joined gives its own status
        + QStringLiteral(" AND ") + orders::fnStatusAtSql(QStringLiteral("A"), QStringLiteral("R0"))
        + QStringLiteral(" <> 'C'"
                         " GROUP BY A.PO_NO, A.COM_CODE, A.WS_SERL, A.STEP, A.NAME_NO) Q"
                         " INNER JOIN MK_WS_STYLE R ON R.PO_NO = Q.PO_NO AND R.COM_CODE = Q.COM_CODE AND R.WS_SERL = Q.WS_SERL"
                         " AND R.STEP = Q.STEP"
                         " INNER JOIN MK_WORKSHEET W ON W.PO_NO = Q.PO_NO AND W.COM_CODE = Q.COM_CODE AND W.WS_SERL = Q.WS_SERL"
                         " INNER JOIN MK_WS_PATTERN_SUB PS ON PS.PO_NO = Q.PO_NO AND PS.COM_CODE = Q.COM_CODE"
                         " AND PS.WS_SERL = Q.WS_SERL AND PS.NAME_NO = Q.NAME_NO"
                         " LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = Q.PO_NO AND P.COM_CODE = Q.COM_CODE AND P.WS_SERL = Q.WS_SERL"
                         " AND P.NAME_NO = Q.NAME_NO"
                         " LEFT JOIN MK_YARN Y ON Y.PO_NO = Q.PO_NO AND Y.COM_CODE = Q.COM_CODE AND Y.WS_SERL = Q.WS_SERL"
                         " AND Y.YARN_CODE = PS.YARN_CODE"
                         " LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = PS.YARN_CODE"
                         " LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = W.TG_CODE"
                         " LEFT JOIN TSL15 C ON C.CODE = Q.COM_CODE"
                         " LEFT JOIN MK_JSTYLE S ON S.COM_CODE = Q.COM_CODE AND S.PO_NO = Q.PO_NO"
                         " LEFT JOIN TCF011 BG ON BG.UPMUGU_CODE = '30' AND BG.BULRU_CODE = '20' AND BG.CLASS_CODE = W.BODY_GUBUN"
                         " WHERE 1 = 1")
        + outer.sql
        + QStringLiteral(" ORDER BY R.ORDER_DATE, ISNULL(TG.TG_NAME, ''), ISNULL(C.SNAME, ''), ISNULL(S.STYLE_NO, ''), Q.COM_CODE,"
                         " Q.PO_NO, Q.WS_SERL, Q.STEP, Q.NAME_NO, PS.YARN_CODE");
    // An open date is no bound: the period takes every day on that side.
    const std::string last = to.empty() ? std::string("9999/12/31") : to;
    // The values follow the markers from left to right: the period, the inner filter, two dates
    // for the status expression, the outer filter. With all conditions set that is from, last,
    // customer, PO, last, last, group. An open from date stays bound as empty text, which sorts
    // before every written date.
    q.params = {from, last};
    q.params.insert(q.params.end(), inner.params.begin(), inner.params.end());
    q.params.emplace_back(last);
    q.params.emplace_back(last);
    q.params.insert(q.params.end(), outer.params.begin(), outer.params.end());
    return q;
}

// Example: 250 kg of an order of 1000 at ratio 40, loss 3 and knitting loss 2.5 gives share 25.00,
// quantity 100.00, loss 3.00, required 103.00, knitting loss 2.50 and production order 102.50.
QStringList fnOrderRequirementRow(const QStringList& raw)
{
    const auto at = [&](int i) { return raw.value(i).trimmed(); };
    // The separator appears only between two filled texts, so a missing part leaves no stray
    // blank.
    const auto joined = [](const QString& a, const QString& b, const QString& between) {
        if (a.isEmpty()) return b;
        if (b.isEmpty()) return a;
        return a + between + b;
    };
    // Brought to two places first, because share and quantity are worked from this text. With
    // 10.00 kg, ratio 33.33 and loss 10, quantity is 3.33, loss 0.33 and required 3.66, where
    // unrounded figures would come to 3.6663 and read 3.67.
    const QString kg = number(at(10)).text(2);
    const DecimalSum orderQty = number(at(11));
    QString share = number(kg).ratio(orderQty, 100, 2);
    // The ratio comes back empty when there is no order quantity to divide by; the cell then shows
    // "0.00".
    if (share.isEmpty()) share = DecimalSum().text(2);
    const QString ratio = number(at(14)).text(2);
    const QString qty = percentOf(kg, ratio);
    const QString lossRate = number(at(15)).text(2);
    const QString loss = percentOf(qty, lossRate);
    const QString makeRate = number(at(16)).text(2);
    const QString makeLoss = percentOf(qty, makeRate);
    // The slash stays when only one measure is present ("150/"), so it remains clear which one is
    // missing.
    const QString width = at(7).isEmpty() && at(8).isEmpty() ? QString() : at(7) + QStringLiteral("/") + at(8);
    // Each field written by its name, so the row follows the one declared order.
    QStringList out;
    // The list must have its full length before put runs, since put assigns by index and does not
    // append.
    for (int i = 0; i < kRequirementFields; ++i) out << QString();
    const auto put = [&](RequirementField f, const QString& v) { out[static_cast<int>(f)] = v; };
    using F = RequirementField;
    put(F::OrderDate, at(0));
    put(F::ItemName, raw.value(1));
    put(F::FirmName, raw.value(2));
    put(F::StyleNo, raw.value(3));
    put(F::BodyPart, raw.value(4));
    put(F::YarnKindAndSheet, joined(at(5), at(6), QStringLiteral(" ")));
    put(F::Width, width);
    put(F::Combination, raw.value(9));
    put(F::Kg, kg);
    put(F::Share, share);
    put(F::YarnAndColour, joined(at(12), at(13), QStringLiteral(" ")));
    put(F::MixRatio, ratio);
    put(F::Qty, qty);
    put(F::LossRate, lossRate);
    put(F::Loss, loss);
    put(F::Required, plus(qty, loss));
    put(F::KnitLossRate, makeRate);
    put(F::KnitLoss, makeLoss);
    put(F::ProductionOrder, plus(qty, makeLoss));
    return out;
}

// The procedure itself has internal linkage, so this registration is how code elsewhere reaches
// it.
void registerOrderRequirementProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0113", procedure); }

} // namespace queries
