/*
 * Composes the SQL text behind the lookups of the correction history; nothing is executed here.
 * fnHistoryLookup picks table, condition and columns for a search: the corrections between two
 * dates when the period is on, the master tables otherwise. fnHistoryLookupSource wraps that
 * choice into a derived table, and fnHistoryLookupCondition supplies the filter to put on it.
 * fnHistoryPrefixWhere builds a condition for a typed beginning of a name from the same
 * definition.
 */
#include "settlement/corrections/history_lookups.h"

#include "data/sql_text.h"

namespace settlement {

namespace {

QString quotedTrimmed(const QString& v) { return fnSqlStr(v.trimmed()); }
// Adds the quotes itself and matches from the start of the name: "AB " becomes 'AB%'. Empty input
// becomes '%', which matches any name that is not null.
QString like(const QString& typed) { return QStringLiteral("'") + fnSqlLikeText(typed.trimmed()) + QStringLiteral("%'"); }

} // namespace

// Returns a bracketed subquery ending in the alias A, so callers can use it as a table or append a
// join. The column names given here are the ones fnHistoryLookup refers to.
QString fnConvPeriodTable(const HistoryPanel& p)
{
    // Left joins keep a correction whose style is missing from MK_JSTYLE; its style, buyer and
    // division are then null.
    const QString styles = QStringLiteral(
        "\r\n LEFT OUTER JOIN MK_JSTYLE P ON P.COM_CODE = S.P_COM_CODE AND P.PO_NO = S.P_PO_NO"
        "\r\n LEFT OUTER JOIN MK_JSTYLE C ON C.COM_CODE = S.C_COM_CODE AND C.PO_NO = S.C_PO_NO"
        "\r\n WHERE S.CHANGE_DATE BETWEEN %1 AND %2 ) A ")
                               .arg(quotedTrimmed(p.from), quotedTrimmed(p.to));
    // The markers stand for the columns that differ between yarn and fabric. Each piece has its
    // markers filled before the pieces are joined, because the date pieces use %1 and %2 as well.
    const QString styleColumns = QStringLiteral(
        ", S.P_PO_NO, P.STYLE_NO AS P_STYLE_NO, %1P.EMP_CODE AS P_EMP_CODE, P.BUY_CODE AS P_BUY_CODE, P.DIV_CODE AS P_DIV_CODE"
        ", S.C_PO_NO, C.STYLE_NO AS C_STYLE_NO, %2C.EMP_CODE AS C_EMP_CODE, C.BUY_CODE AS C_BUY_CODE, C.DIV_CODE AS C_DIV_CODE");
    // Lot numbers come from MK_SYARN_CONV through an inner join, so a yarn correction without a
    // matching record there is left out.
    if (p.yarn)
        return QStringLiteral(" ( SELECT DISTINCT S.P_COM_CODE AS COM_CODE, S.C_COM_CODE")
            + styleColumns.arg(QStringLiteral("S.P_YARN_CODE, "), QStringLiteral("S.C_YARN_CODE, "))
            + QStringLiteral(", B.LOT_NO \r\n FROM MK_STUIP_CONV S INNER JOIN MK_SYARN_CONV B ON B.CHANGE_DATE = S.CHANGE_DATE "
                             "AND B.C_PAPER_NO = S.P_PAPER_NO AND B.P_COM_CODE = S.P_COM_CODE AND B.P_PO_NO = S.P_PO_NO "
                             "AND B.P_YARN_CODE = S.P_YARN_CODE AND B.C_PO_NO = S.C_PO_NO AND B.C_YARN_CODE = S.C_YARN_CODE "
                             "AND B.CHANGE_DATE BETWEEN %1 AND %2")
                  .arg(quotedTrimmed(p.from), quotedTrimmed(p.to))
            + styles;
    // The fabric subquery has no LOT_NO column, which is why the lot lookup is refused for fabric.
    return QStringLiteral(" ( SELECT DISTINCT S.P_COM_CODE AS COM_CODE, S.C_COM_CODE")
        + styleColumns.arg(QStringLiteral("S.P_WS_SERL, S.P_NAME_NO, "), QStringLiteral("S.C_WS_SERL, S.C_NAME_NO, "))
        + QStringLiteral(" \r\n FROM MK_SMAKE_CONV S") + styles;
}

// The main table is called A in both modes, so the customer filter fits either one. In the period
// subquery COM_CODE is the customer of the source side.
HistoryLookupDef fnHistoryLookup(HistoryLookup lookup, const HistoryPanel& p)
{
    const QString period = fnConvPeriodTable(p);
    // An always true start lets each further condition begin with AND.
    const QString base = QStringLiteral(" 1 = 1 ");
    const QString customer = p.comCode.trimmed().isEmpty() ? QString() : QStringLiteral(" AND A.COM_CODE = ") + quotedTrimmed(p.comCode) + QStringLiteral(" ");
    switch (lookup) {
    case HistoryLookup::Customer:
        if (p.period)
            return {true, period + QStringLiteral(" LEFT OUTER JOIN TSL15 B ON A.COM_CODE = B.CODE"), base, QStringLiteral("A.COM_CODE"),
                    QStringLiteral("B.SNAME")};
        return {true, QStringLiteral("TSL15 A"), base + QStringLiteral(" AND A.SELL_COM = 'Y' AND A.TRANS_GUBUN = 'Y' "),
                QStringLiteral("A.CODE"), QStringLiteral("A.SNAME")};
    case HistoryLookup::Buyer:
        // The OR brings in the buyers of both styles: a correction from buyer B1 to buyer B2
        // yields a row for each. Repeats are removed later by the DISTINCT in
        // fnHistoryLookupSource.
        if (p.period)
            return {true,
                    period + QStringLiteral(" LEFT OUTER JOIN MK_BUYER B ON A.P_BUY_CODE = B.BUY_CODE OR A.C_BUY_CODE = B.BUY_CODE "), base,
                    QStringLiteral("B.BUY_CODE"), QStringLiteral("B.BUY_NAME")};
        return {true, QStringLiteral("MK_BUYER A"), base, QStringLiteral("A.BUY_CODE"), QStringLiteral("A.BUY_NAME")};
    case HistoryLookup::Division:
        // A typed division is taken among the divisions of either style of the corrections the
        // chosen buyer has a style in; the finder offers the chosen buyer's own divisions only.
        if (p.period)
            return {true,
                    period + QStringLiteral(" LEFT OUTER JOIN MK_DIVISION B ON A.P_BUY_CODE = B.BUY_CODE OR A.C_BUY_CODE = B.BUY_CODE "),
                    base + QStringLiteral(" AND (A.P_BUY_CODE = %1 OR A.C_BUY_CODE = %1) ").arg(quotedTrimmed(p.buyCode)), QStringLiteral("B.DIV_CODE"),
                    QStringLiteral("B.DIVISION"), QStringLiteral(" B.BUY_CODE = %1 ").arg(quotedTrimmed(p.buyCode))};
        return {true, QStringLiteral("MK_DIVISION A"), base + QStringLiteral(" AND A.BUY_CODE = %1 ").arg(quotedTrimmed(p.buyCode)),
                QStringLiteral("A.DIV_CODE"), QStringLiteral("A.DIVISION")};
    case HistoryLookup::SourceStyle:
    case HistoryLookup::TargetStyle: {
        // The side changes the columns only with a period. In the master table both sides search
        // the same styles, with the PO number as code and the style number as name.
        const bool source = lookup == HistoryLookup::SourceStyle;
        if (p.period)
            return {true, period, base + customer, source ? QStringLiteral("A.P_PO_NO") : QStringLiteral("A.C_PO_NO"),
                    source ? QStringLiteral("A.P_STYLE_NO") : QStringLiteral("A.C_STYLE_NO")};
        return {true, QStringLiteral("MK_JSTYLE A"), base + customer + QStringLiteral(" AND A.IS_OVER = 'N' "), QStringLiteral("A.PO_NO"),
                QStringLiteral("A.STYLE_NO")};
    }
    case HistoryLookup::Lot:
        // Without a period, or for fabric, there are no lots to offer, and the definition comes
        // back with false and empty texts.
        if (!p.period || !p.yarn) return {false, {}, {}, {}, {}};
        return {true, period,
                base + customer
                    + (p.poNo.trimmed().isEmpty() ? QString() : QStringLiteral(" AND A.P_PO_NO = ") + quotedTrimmed(p.poNo) + QStringLiteral(" ")),
                QStringLiteral("A.LOT_NO"), QStringLiteral("A.LOT_NO")};
    }
    return {false, {}, {}, {}, {}};
}

QString fnHistoryLookupSource(const HistoryLookupDef& d)
{
    // With one condition the filter sits inside the subquery. With a separate finder condition,
    // rows are grouped by code and name and carry two flags, each 1 if at least one row of the
    // group meets its condition. With buyer B1 chosen, a correction from B1 to B2 gives the
    // divisions of both TYPED = 1, but FINDER = 1 only to those of B1.
    if (d.finderWhere.isEmpty())
        return QStringLiteral("(SELECT DISTINCT %1 AS CODE, %2 AS NAME FROM %3 WHERE %4) X").arg(d.codeColumn, d.nameColumn, d.table, d.where);
    return QStringLiteral("(SELECT %1 AS CODE, %2 AS NAME, MAX(CASE WHEN (%5) THEN 1 ELSE 0 END) AS FINDER, "
                          "MAX(CASE WHEN (%4) THEN 1 ELSE 0 END) AS TYPED FROM %3 GROUP BY %1, %2) X")
        .arg(d.codeColumn, d.nameColumn, d.table, d.where, d.finderWhere);
}

QString fnHistoryLookupCondition(const HistoryLookupDef& d, bool finder)
{
    // Empty when the subquery has already filtered; the flag columns exist only with a finder
    // condition, so naming them otherwise would break the statement.
    if (d.finderWhere.isEmpty()) return QString();
    return finder ? QStringLiteral("FINDER = 1") : QStringLiteral("TYPED = 1");
}

QString fnHistoryPrefixWhere(HistoryLookup lookup, const HistoryLookupDef& def, const QString& typed)
{
    switch (lookup) {
    // SNAME, and likewise BUY_NAME and DIVISION below, stands without an alias, because its table
    // is A among the masters but B with a period.
    case HistoryLookup::Customer:
        return def.where + QStringLiteral(" AND SNAME LIKE ") + like(typed);
    case HistoryLookup::Buyer:
        // The buyer definition holds no condition beyond the always true one, so nothing is lost
        // by leaving it out.
        return QStringLiteral("BUY_NAME LIKE ") + like(typed);
    case HistoryLookup::Division:
        return def.where + QStringLiteral(" AND DIVISION LIKE ") + like(typed);
    case HistoryLookup::Lot:
        return def.where + QStringLiteral(" AND A.LOT_NO LIKE ") + like(typed) + QStringLiteral(" ");
    default:
        // Both style lookups end up here; the column from the definition makes the search follow
        // the right side.
        return def.where + QStringLiteral(" AND ") + def.nameColumn + QStringLiteral(" LIKE ") + like(typed) + QStringLiteral(" ");
    }
}

} // namespace settlement
