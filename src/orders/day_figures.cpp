/*
 * Builds SQL text for order figures by day: kilograms ordered, movements within a period,
 * allocations with their status, and conditions telling whether a style was open, made or on hold.
 * Nothing is run here; the caller joins the pieces and binds the values. Some pieces leave ?
 * placeholders, whose order in the finished text decides the binding order, while others write the
 * day in as a literal and need no binding.
 */
#include "orders/day_figures.h"

#include "data/sql_text.h"

#include <QStringList>

namespace orders {

// Binds the order-date limit first, then whatever placeholders `narrow` brings, then the day of
// the status. `narrow` lands in the middle of the WHERE clause, so it must be empty or start with
// its own AND. An allocation with no status counts as ordered, because ISNULL turns it into '' and
// only 'C' is left out.
QString fnOrderedKgSql(const QString& narrow)
{
    return QStringLiteral("SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, SUM(ISNULL(A.ALLOC_KG, 0)) AS ORDER_KG "
                          "FROM MK_WS_STYLE_SUB A INNER JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE "
                          "AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP "
                          "WHERE R.ORDER_DATE <= ?")
        + narrow
        + QStringLiteral(" AND ISNULL(DBO.FN_STATUS_CHK1(A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ?), '') <> 'C'"
                         " GROUP BY A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO");
}

// Five SELECTs with the same columns, each taking a from and a to date, so the period is bound
// five times, ten values in all. Both ends of the period are included.
QString fnOrderIntakeSql()
{
    // a combination's kilograms in a round: its allocations to every knitter and ship-to, summed
    // after the period has chosen the rounds
    const QString keys = QStringLiteral("A.PO_NO, A.COM_CODE, A.WS_SERL, A.STEP, A.NAME_NO");
    // Sums the kilograms of the combinations that got the given status letter on a day, dated by
    // that status and not by the order.
    const auto status = [&](const char* kind, const char* letter) {
        return QStringLiteral("SELECT '%1' AS KIND, S.STAT_DATE AS MOVE_DATE, %2, SUM(ISNULL(A.ALLOC_KG, 0)) AS ORDER_KG "
                              "FROM MK_WS_STYLE_STAT S INNER JOIN MK_WS_STYLE_SUB A ON A.PO_NO = S.PO_NO AND A.COM_CODE = S.COM_CODE "
                              "AND A.WS_SERL = S.WS_SERL AND A.STEP = S.STEP AND A.NAME_NO = S.NAME_NO "
                              "WHERE S.STATUS = '%3' AND S.STAT_DATE >= ? AND S.STAT_DATE <= ? GROUP BY S.STAT_DATE, %2")
            .arg(QLatin1String(kind), keys, QLatin1String(letter));
    };
    // Starts with the alias because each user puts its own signed DIFF_YARN in front. The log rows
    // carry no combination, hence NAME_NO 0 in both SELECTs that use it.
    const QString log = QStringLiteral(
        " AS ORDER_KG FROM MK_WS_CHANGE C INNER JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE "
        "AND R.WS_SERL = C.WS_SERL AND R.STEP = C.STEP WHERE C.CHANGE_DATE >= ? AND C.CHANGE_DATE <= ?");
    // Kind 4 comes from two sources, status 'C' and reductions in the log. The latter are negated,
    // so a DIFF_YARN of -120 is reported as 120.
    const QStringList parts = {
        QStringLiteral("SELECT '1' AS KIND, R.ORDER_DATE AS MOVE_DATE, %1, SUM(ISNULL(A.ALLOC_KG, 0)) AS ORDER_KG FROM MK_WS_STYLE R "
                       "INNER JOIN MK_WS_STYLE_SUB A ON A.PO_NO = R.PO_NO AND A.COM_CODE = R.COM_CODE AND A.WS_SERL = R.WS_SERL "
                       "AND A.STEP = R.STEP WHERE R.ORDER_DATE >= ? AND R.ORDER_DATE <= ? GROUP BY R.ORDER_DATE, %1")
            .arg(keys),
        status("2", "N"),
        // the log's first row of a round is its receipt, not an addition
        QStringLiteral("SELECT '3' AS KIND, C.CHANGE_DATE AS MOVE_DATE, C.PO_NO, C.COM_CODE, C.WS_SERL, C.STEP, 0 AS NAME_NO, C.DIFF_YARN")
            + log + QStringLiteral(" AND C.DIFF_YARN > 0 AND R.ORDER_DATE < C.CHANGE_DATE"),
        status("4", "C"),
        QStringLiteral("SELECT '4' AS KIND, C.CHANGE_DATE AS MOVE_DATE, C.PO_NO, C.COM_CODE, C.WS_SERL, C.STEP, 0 AS NAME_NO, -C.DIFF_YARN")
            + log + QStringLiteral(" AND C.DIFF_YARN < 0"),
    };
    // UNION ALL keeps equal rows; a plain UNION would merge two identical log changes of one day
    // and lose kilograms.
    return parts.join(QStringLiteral(" UNION ALL "));
}

// The status day is bound first here, since its placeholder stands in the SELECT list, then the
// order-date limit, then those of `narrow`.
QString fnAllocationsOnSql(const QString& narrow)
{
    return QStringLiteral("SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, ISNULL(A.SUBCON_COM, '') AS SUB_COM, A.STEP, "
                          "ISNULL(A.ALLOC_KG, 0) AS ALLOC_KG, "
                          "ISNULL(DBO.FN_STATUS_CHK1(A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, ?), '') AS STATUS "
                          "FROM MK_WS_STYLE_SUB A INNER JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE "
                          "AND R.WS_SERL = A.WS_SERL AND R.STEP = A.STEP WHERE R.ORDER_DATE <= ?")
        + narrow;
}

// Expects a column without NULL, as STATUS above is: NULL NOT IN (...) is not true and would drop
// the row, whereas '' counts as open.
QString fnAllocationOpen(const QString& statusColumn)
{
    return QStringLiteral("%1 NOT IN ('Y', 'C')").arg(statusColumn);
}

// A style closed on the 10th is still open when asked for the 9th, but not for the 10th itself.
// Takes one placeholder, the day.
QString fnStyleOpenOn(const QString& alias)
{
    return QStringLiteral("(ISNULL(%1.IS_OVER, 'N') <> 'Y' OR %1.OVER_DATE > ?)").arg(alias);
}

namespace {

// A made style without a date counts as made on every day. The ISNULL calls keep the condition
// from ever being NULL through missing style data, so NOT in front of it gives the exact opposite.
QString made(const QString& alias)
{
    return QStringLiteral("(ISNULL(%1.IS_MAKE, 'N') = 'Y' AND (ISNULL(%1.MAKE_DATE, '') = '' OR %1.MAKE_DATE <= ?))").arg(alias);
}

} // namespace

// Any other progress text gives an empty string with no placeholder, so the caller must then add
// no AND and bind no day.
QString fnStyleProgressAt(const QString& alias, const QString& progress)
{
    if (progress == QStringLiteral("진행")) return made(alias);
    if (progress == QStringLiteral("미진행")) return QStringLiteral("NOT ") + made(alias);
    return {};
}

QString fnStyleProgressOn(const QString& alias, const QString& progress, const QString& day)
{
    // The rule's only placeholders are the day's.
    QString rule = fnStyleProgressAt(alias, progress);
    rule.replace(QLatin1Char('?'), fnSqlStr(day));
    return rule;
}

// Matches on customer and PO_NO alone, so one allocation on hold in any round or combination puts
// the whole style on hold.
QString fnStyleOnHoldOn(const QString& alias, const QString& day)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB H WHERE H.COM_CODE = %1.COM_CODE AND H.PO_NO = %1.PO_NO "
                          "AND ISNULL(DBO.FN_STATUS_CHK1(H.COM_CODE, H.PO_NO, H.WS_SERL, H.NAME_NO, H.STEP, %2), '') = 'H')")
        .arg(alias, fnSqlStr(day));
}

} // namespace orders
