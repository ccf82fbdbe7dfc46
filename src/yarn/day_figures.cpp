/*
 * Builds SQL text only: each function joins fixed pieces around the caller's `narrow`, and neither
 * binds values nor runs a query. Incoming and outgoing lines are stacked with UNION ALL, so two
 * lines of equal weight both count where a plain UNION would merge them. The two to-date functions
 * sum the stack per key, while the knitter one leaves its rows unsummed.
 */
#include "yarn/day_figures.h"

namespace yarn {

// `narrow` lands right behind a `?`, so it has to bring its own leading space and AND; empty, it
// leaves both parts unrestricted.
QString fnIssuedToDateSql(const QString& narrow)
{
    // Returns enter NET as negatives, so one SUM gives the balance: 100 issued earlier, 40 issued
    // and 15 returned on the day give DAY_OUT 40, DAY_BACK 15, TO_DATE 125. The second part's
    // columns match the first by position, and its WS_SERL is cast so that both sides are text.
    return QStringLiteral(
        "SELECT U.PO_NO, U.COM_CODE, U.WS_SERL, U.NAME_NO, U.YARN_CODE, U.LOT_NO, MAX(U.BRAND) AS BRAND, "
        "SUM(U.DAY_OUT) AS DAY_OUT, SUM(U.DAY_BACK) AS DAY_BACK, SUM(U.NET) AS TO_DATE FROM ("
        "SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, B.YARN_CODE, B.LOT_NO, B.BRAND, "
        "CASE WHEN A.OUT_DATE = ? THEN ISNULL(B.WEIGHT, 0) ELSE 0 END AS DAY_OUT, 0 AS DAY_BACK, ISNULL(B.WEIGHT, 0) AS NET "
        "FROM MK_INPUT_PAPER A INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
        "WHERE A.OUT_DATE <= ?")
        + narrow
        + QStringLiteral(
        " UNION ALL "
        "SELECT A.PO_NO, A.COM_CODE, CAST(A.WS_SERL AS VARCHAR(10)), A.NAME_NO, B.YARN_CODE, B.LOT_NO, B.BRAND, 0, "
        "CASE WHEN A.IPGO_DATE = ? THEN ISNULL(B.YARN_KG, 0) ELSE 0 END, 0 - ISNULL(B.YARN_KG, 0) "
        "FROM MK_JANSA A INNER JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE "
        "WHERE A.IPGO_DATE <= ?")
        + narrow
        + QStringLiteral(") U GROUP BY U.PO_NO, U.COM_CODE, U.WS_SERL, U.NAME_NO, U.YARN_CODE, U.LOT_NO");
}

// No worksheet is in the key, so a style's worksheets share one row per yarn and lot.
QString fnReceivedToDateSql(const QString& narrow)
{
    // A return with no receipt up to the day still yields a row, with a negative TO_DATE.
    return QStringLiteral(
        "SELECT U.PO_NO, U.COM_CODE, U.YARN_CODE, U.LOT_NO, MAX(U.BRAND) AS BRAND, SUM(U.DAY_IN) AS DAY_IN, "
        "SUM(U.DAY_BACK) AS DAY_BACK, SUM(U.NET) AS TO_DATE FROM ("
        "SELECT A.PO_NO, A.COM_CODE, B.YARN_CODE, B.LOT_NO, B.BRAND, "
        "CASE WHEN A.IPHA_DATE = ? THEN ISNULL(B.YARN_KG, 0) ELSE 0 END AS DAY_IN, 0 AS DAY_BACK, ISNULL(B.YARN_KG, 0) AS NET "
        "FROM MK_YARN_IPHA_MAIN A INNER JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE "
        "WHERE A.IPHA_DATE <= ?")
        + narrow
        + QStringLiteral(
        " UNION ALL "
        "SELECT A.PO_NO, A.COM_CODE, B.YARN_CODE, B.LOT_NO, B.BRAND, 0, "
        "CASE WHEN A.BANSONG_DATE = ? THEN ISNULL(B.YARN_KG, 0) ELSE 0 END, 0 - ISNULL(B.YARN_KG, 0) "
        "FROM MK_BANSONG A INNER JOIN MK_BANSONG_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.BANSONG_DATE = A.BANSONG_DATE "
        "WHERE A.BANSONG_DATE <= ?")
        + narrow
        + QStringLiteral(") U GROUP BY U.PO_NO, U.COM_CODE, U.YARN_CODE, U.LOT_NO");
}

// Rows come one per paper line, so the caller has to sum them. With two values in `narrow`, the
// mill text takes six bindings and the subcontractor text four.
QString fnKnitterYarnToDateSql(bool mill, const QString& narrow)
{
    // Both branches give BACK_KG as a positive weight: a stored "I" line of -12 comes out as 12.
    if (mill)
        return QStringLiteral(
                   "SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, B.YARN_CODE, ISNULL(B.WEIGHT, 0) AS OUT_KG, 0 AS BACK_KG "
                   "FROM MK_INPUT_PAPER A INNER JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
                   "WHERE A.OUT_DATE <= ?")
            + narrow
            + QStringLiteral(
                   " UNION ALL "
                   "SELECT A.PO_NO, A.COM_CODE, CAST(A.WS_SERL AS VARCHAR(10)), A.NAME_NO, B.YARN_CODE, 0, ISNULL(B.YARN_KG, 0) "
                   "FROM MK_JANSA A INNER JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE "
                   "WHERE A.IPGO_DATE <= ?")
            + narrow;
    // a same-day re-receipt into the block the yarn left is netted into its "O" line when saved
    return QStringLiteral(
               "SELECT A.PO_NO, A.COM_CODE, CAST(A.WS_SERL AS VARCHAR(10)) AS WS_SERL, A.NAME_NO, B.YARN_CODE, "
               "CASE WHEN B.GUBUN = 'O' THEN B.YARN_KG ELSE 0 END AS OUT_KG, CASE WHEN B.GUBUN = 'I' THEN 0 - B.YARN_KG ELSE 0 END AS BACK_KG "
               "FROM MK_F2MOVE A INNER JOIN MK_F2MOVE_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.MOVE_DATE = A.MOVE_DATE "
               "WHERE A.SUB_COM = ? AND A.MOVE_DATE <= ?")
        + narrow;
}

} // namespace yarn
