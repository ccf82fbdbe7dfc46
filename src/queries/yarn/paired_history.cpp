/*
 * Builds the text of one SELECT that sets two summed histories side by side, and gathers the
 * values for its placeholders. fnPairedHistory has sideSql write a numbered subquery for each
 * side, then joins the two on the keys and K. Text and values grow together: a side appends its
 * period, then the shared conditions, then its own, in the order of the question marks. Inputs 9
 * and 16 are not read here; a caller that wants them puts them in a side's own filter.
 */
#include "queries/yarn/paired_history.h"

#include "orders/style_chain.h"

namespace queries {
namespace {

// Has to give the names sideSql uses as aliases, since fnPairedHistory selects them from the
// subquery: prefix OUT with suffix MACH is OUT_MACH.
QStringList columnsOf(const HistorySide& s)
{
    QStringList out{s.prefix + QStringLiteral("_DATE")};
    for (const auto& [expression, suffix] : s.by) out << s.prefix + '_' + suffix;
    out << s.prefix + QStringLiteral("_BOX") << s.prefix + QStringLiteral("_KG");
    return out;
}

QString sideSql(const std::vector<HistoryKey>& keys, const HistorySide& s, const QStringList& inputs,
                std::vector<db::Value>& params)
{
    auto in = [&](int n) { return fnHistoryInput(inputs, n); };
    data::SqlFilter f;
    f.equal(QStringLiteral("D.COM_CODE"), in(3));
    f.equal(QStringLiteral("D.PO_NO"), in(4));
    f.equal(QStringLiteral("YC.YARN_GRADE"), in(5));
    f.equal(QStringLiteral("YC.YARN_GROUP_NAME"), in(6));
    f.equal(QStringLiteral("YC.THICK"), in(7));
    f.equal(QStringLiteral("YC.COLOR"), in(8));
    f.equal(QStringLiteral("SX.STYLE_NO"), in(10));
    f.equal(orders::kChainTeam, in(11));
    f.equal(orders::kChainBuyer, in(12));
    f.equal(orders::kChainDivision, in(13));
    f.equal(QStringLiteral("YC.MILANGE"), in(14));
    f.equal(QStringLiteral("YC.ETC"), in(15));
    // Each table a condition reads is joined only where the condition is asked: each is joined
    // by its key and adds no rows, but a year of lines would pay a join a line for nothing.
    bool yarn = false;
    // These are the inputs of the YC conditions above; a new YC condition needs its number here
    // too, or the statement would read an alias that is not joined.
    for (int n : {5, 6, 7, 8, 14, 15}) yarn = yarn || !in(n).empty();
    const bool sample = !in(10).empty();
    const bool chain = !in(11).empty() || !in(12).empty() || !in(13).empty();

    QStringList keyList, selected;
    for (const HistoryKey& k : keys) {
        keyList << k.expression;
        selected << k.expression + QStringLiteral(" AS ") + k.name;
    }
    // The same list orders K and ends the GROUP BY. Grouping comes before ROW_NUMBER, so K counts
    // summed rows, and since keys plus this list are unique per row, no two rows tie for a K.
    QStringList by{s.date};
    selected << s.date + QStringLiteral(" AS ") + s.prefix + QStringLiteral("_DATE");
    for (const auto& [expression, suffix] : s.by) {
        by << expression;
        selected << expression + QStringLiteral(" AS ") + s.prefix + '_' + suffix;
    }
    selected << QStringLiteral("SUM(%1) AS %2_BOX").arg(s.boxes, s.prefix) << QStringLiteral("SUM(%1) AS %2_KG").arg(s.kilos, s.prefix)
             << QStringLiteral("ROW_NUMBER() OVER (PARTITION BY %1 ORDER BY %2) AS K").arg(keyList.join(QStringLiteral(", ")),
                                                                                           by.join(QStringLiteral(", ")));
    QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "))
        + QStringLiteral(" FROM %1 D JOIN %2 L ON %3").arg(s.header, s.lines, s.join);
    if (yarn) sql += QStringLiteral(" LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = L.YARN_CODE");
    if (sample) sql += QStringLiteral(" LEFT JOIN SMP_MAIN SX ON SX.SMP_NO = D.SMP_NO");
    if (chain) sql += orders::fnStyleChainJoins({QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), QStringLiteral("D.SMP_NO")});
    sql += s.joins + QStringLiteral(" WHERE %1 BETWEEN ? AND ?").arg(s.date) + f.sql + s.filter.sql + QStringLiteral(" GROUP BY ")
        + keyList.join(QStringLiteral(", ")) + QStringLiteral(", ") + by.join(QStringLiteral(", "));
    // An open date is no bound: the period takes every day on that side.
    const std::string from = in(1), to = in(2);
    params.emplace_back(from);
    params.emplace_back(to.empty() ? std::string("9999/12/31") : to);
    params.insert(params.end(), f.params.begin(), f.params.end());
    params.insert(params.end(), s.filter.params.begin(), s.filter.params.end());
    return sql;
}

} // namespace

std::string fnHistoryInput(const QStringList& inputs, int n) { return inputs.value(n - 1).trimmed().toStdString(); }

QString fnPairedHistory(const std::vector<HistoryKey>& keys, const HistorySide& first, const HistorySide& second,
                        const QStringList& inputs, std::vector<db::Value>& params)
{
    // Kept as two statements: the operands of + have no fixed order of evaluation, and the first
    // side's values must be in params before the second's.
    const QString r = sideSql(keys, first, inputs, params);
    const QString t = sideSql(keys, second, inputs, params);
    QStringList columns, on;
    for (const HistoryKey& k : keys) {
        columns << QStringLiteral("COALESCE(R.%1, T.%1) AS %1").arg(k.name);
        // A NULL key equals nothing and would leave its row unpaired, so an expression that may be
        // NULL needs a COALESCE from the caller.
        on << QStringLiteral("T.%1 = R.%1").arg(k.name);
    }
    // With issues on days 2 and 5 and one return on day 4, K = 1 joins day 2 to day 4, and day 5
    // stands at K = 2 with its T columns NULL. Where only T has a row, R.K is NULL, hence the
    // COALESCE.
    columns << QStringLiteral("COALESCE(R.K, T.K) AS K");
    on << QStringLiteral("T.K = R.K");
    for (const QString& c : columnsOf(first)) columns << QStringLiteral("R.") + c;
    for (const QString& c : columnsOf(second)) columns << QStringLiteral("T.") + c;
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + r
        + QStringLiteral(") R FULL OUTER JOIN (") + t + QStringLiteral(") T ON ") + on.join(QStringLiteral(" AND "));
}

} // namespace queries
