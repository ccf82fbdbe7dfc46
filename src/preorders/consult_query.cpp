/*
 * Builds the SQL text of the pre-order queries and runs none of it. Each function starts from
 * MK_PRE_ORDER, adds outer joins so that an order lacking a master record can still appear, and
 * then appends the conditions that were given. The order matters: the joins bring in the aliases
 * that later conditions name, and a WHERE must already stand in the text before equalsIfGiven adds
 * to it. Two functions return a whole SELECT; the third returns only FROM and WHERE, so its caller
 * supplies the columns.
 */
#include "preorders/consult_query.h"

#include "data/sql_text.h"
#include "preorders/preorders.h"

namespace preorders {

namespace {

// The result opens with AND, so it may only follow a WHERE. A value of blanks counts as not given,
// and the column is pasted in as it stands.
QString equalsIfGiven(const QString& column, const QString& value)
{
    const QString v = value.trimmed();
    return v.isEmpty() ? QString() : QStringLiteral("\n   AND ") + column + QStringLiteral(" = ") + fnSqlStr(v);
}

// A condition on Y.TEAM_CODE cancels the effect of the outer joins: an order whose buyer team or
// person in charge is not found has NULL there and drops out once a sales team is chosen.
const QString kTeamJoins = QStringLiteral(
    "\n  LEFT OUTER JOIN MK_DIVISION X ON A.BUY_CODE = X.BUY_CODE AND A.DIV_CODE = X.DIV_CODE"
    "\n  LEFT OUTER JOIN TCFUSER Y ON X.EMP_CODE = Y.EMP_CODE");

} // namespace

QString fnPreOrderListSql(const PreOrderConditions& c)
{
    // Exactly one of the three quantity columns carries ORDER_QTY, the others 0: the first for
    // STATUS '2', the second for any other status without a cancel note, the third for one with a
    // note. A cancelled 2200 with its reason comes out as 0, 0, 2200. ISNULL keeps a row without a
    // status in the second or third.
    QString sql = QStringLiteral(
        "SELECT A.COUNSEL_DATE, A.TALK_MAN, C.EMP_KNAME, A.COM_CODE, S.SNAME, A.BUY_CODE, A.DIV_CODE,"
        "\n       D.BUY_NAME + CASE WHEN ISNULL(E.DIVISION, '') = '' THEN '' ELSE '(' + E.DIVISION + ')' END,"
        "\n       A.CHARGE_MAN, A.TG_CODE, A.TF_CODE, A.TFS_CODE,"
        "\n       LTRIM(RTRIM(ISNULL(G.TF_NAME, '') + ' ' + ISNULL(H.TFS_NAME, ''))), A.YARN_GUBUN,"
        "\n       CASE WHEN A.STATUS = '2' THEN A.ORDER_QTY ELSE 0 END,"
        "\n       CASE WHEN ISNULL(A.STATUS, '') <> '2' AND ISNULL(A.CANCEL_NOTE, '') = '' THEN A.ORDER_QTY ELSE 0 END,"
        "\n       CASE WHEN ISNULL(A.STATUS, '') <> '2' AND ISNULL(A.CANCEL_NOTE, '') <> '' THEN A.ORDER_QTY ELSE 0 END,"
        "\n       A.UNIT_PRICE1, A.UNIT_PRICE2, A.CHIM_CNT1, A.CHIM_CNT2, A.YD_WEIGHT, A.M2_WEIGHT,"
        "\n       ISNULL(W.CLASS_NAME, A.WASHING), A.EXPECT_DATE, A.CONFIRM_DATE1, A.COMMENT1, A.CONFIRM_DATE2,"
        "\n       A.COMMENT2, A.RECEIPT_NO"
        "\n  FROM MK_PRE_ORDER A");
    sql += kTeamJoins;
    // The class codes of W stand in the ON part; in the WHERE they would drop every order without
    // a washing class. When no class matches, the select list falls back to the stored code. WHERE
    // 1 = 1 lets every condition below begin with AND.
    sql += QStringLiteral(
        "\n  LEFT OUTER JOIN TCFUSER C ON A.TALK_MAN = C.EMP_CODE"
        "\n  LEFT OUTER JOIN TSL15 S ON A.COM_CODE = S.CODE"
        "\n  LEFT OUTER JOIN MK_BUYER D ON A.BUY_CODE = D.BUY_CODE"
        "\n  LEFT OUTER JOIN MK_DIVISION E ON A.BUY_CODE = E.BUY_CODE AND A.DIV_CODE = E.DIV_CODE"
        "\n  LEFT OUTER JOIN MK_FORMATION G ON A.TG_CODE = G.TG_CODE AND A.TF_CODE = G.TF_CODE"
        "\n  LEFT OUTER JOIN MK_TEXTILE_FORMATION H ON A.TG_CODE = H.TG_CODE AND A.TF_CODE = H.TF_CODE"
        " AND A.TFS_CODE = H.TFS_CODE"
        "\n  LEFT OUTER JOIN TCF011 W ON W.UPMUGU_CODE = '30' AND W.BULRU_CODE = '22' AND A.WASHING = W.CLASS_CODE"
        "\n WHERE 1 = 1");
    if (const QString from = c.from.trimmed(); !from.isEmpty())
        sql += QStringLiteral("\n   AND A.COUNSEL_DATE >= ") + fnSqlStr(from);
    if (const QString to = c.to.trimmed(); !to.isEmpty())
        sql += QStringLiteral("\n   AND A.COUNSEL_DATE <= ") + fnSqlStr(to);
    sql += equalsIfGiven(QStringLiteral("A.STATUS"), c.openOnly);
    sql += equalsIfGiven(QStringLiteral("A.TG_CODE"), c.group);
    sql += equalsIfGiven(QStringLiteral("A.TALK_MAN"), c.consultant);
    sql += equalsIfGiven(QStringLiteral("Y.TEAM_CODE"), c.team);
    sql += equalsIfGiven(QStringLiteral("A.BUY_CODE"), c.buyer);
    sql += equalsIfGiven(QStringLiteral("A.DIV_CODE"), c.division);
    return sql + QStringLiteral("\n ORDER BY C.EMP_KNAME, A.TALK_MAN, A.COUNSEL_DATE, A.RECEIPT_NO");
}

QString fnPreOrderReportSql(const PreOrderReportConditions& c)
{
    // Code and name must switch together: ORDER BY 1 sorts on whichever code is chosen here.
    const QString group = c.byGroup ? QStringLiteral("A.TG_CODE") : QStringLiteral("A.COM_CODE");
    const QString groupName = c.byGroup ? QStringLiteral("F.TG_NAME") : QStringLiteral("S.SNAME");
    QString sql = QStringLiteral("SELECT ") + group + QStringLiteral(" AS GRP_CODE, ") + groupName
        + QStringLiteral(
              " AS GRP_NAME, A.RECEIPT_NO, A.COUNSEL_DATE, C.EMP_KNAME AS TALK_NAME, A.COM_CODE, S.SNAME,"
              "\n       D.BUY_NAME + CASE WHEN ISNULL(E.DIVISION, '') = '' THEN '' ELSE '(' + E.DIVISION + ')' END AS BUYER,"
              "\n       LTRIM(RTRIM(ISNULL(F.TG_NAME, '') + ' ' + ISNULL(G.TF_NAME, '') + ' ' + ISNULL(H.TFS_NAME, ''))) AS FABRIC,"
              "\n       A.YARN_GUBUN, A.CHIM_CNT1, A.CHIM_CNT2, A.WIDTH, A.YD_WEIGHT, A.ORDER_QTY, A.UNIT_PRICE1,"
              "\n       A.EXPECT_DATE, A.DELI_DATE, W.CLASS_NAME AS STATUS_NAME, A.DECISION_DATE, J.STYLE_NO, A.CANCEL_NOTE"
              "\n  FROM MK_PRE_ORDER A"
              "\n  LEFT OUTER JOIN TCFUSER C ON A.TALK_MAN = C.EMP_CODE"
              "\n  LEFT OUTER JOIN TSL15 S ON A.COM_CODE = S.CODE"
              "\n  LEFT OUTER JOIN MK_BUYER D ON A.BUY_CODE = D.BUY_CODE"
              "\n  LEFT OUTER JOIN MK_DIVISION E ON A.BUY_CODE = E.BUY_CODE AND A.DIV_CODE = E.DIV_CODE"
              "\n  LEFT OUTER JOIN MK_TEXTILE_GROUP F ON A.TG_CODE = F.TG_CODE"
              "\n  LEFT OUTER JOIN MK_FORMATION G ON A.TG_CODE = G.TG_CODE AND A.TF_CODE = G.TF_CODE"
              "\n  LEFT OUTER JOIN MK_TEXTILE_FORMATION H ON A.TG_CODE = H.TG_CODE AND A.TF_CODE = H.TF_CODE"
              " AND A.TFS_CODE = H.TFS_CODE"
              "\n  LEFT OUTER JOIN TCF011 W ON W.UPMUGU_CODE = '30' AND W.BULRU_CODE = '24' AND A.STATUS = W.CLASS_CODE"
              "\n  LEFT OUTER JOIN MK_JSTYLE J ON A.COM_CODE = J.COM_CODE AND A.PO_NO = J.PO_NO");
    const QString from = fnSqlStr(c.from.trimmed());
    // Unlike the list's, these date conditions are written even when blank, so from must be
    // filled, and to as well for a period.
    if (c.period)
        sql += QStringLiteral("\n WHERE A.COUNSEL_DATE >= ") + from + QStringLiteral("\n   AND A.COUNSEL_DATE <= ") + fnSqlStr(c.to.trimmed());
    else
        sql += QStringLiteral("\n WHERE A.COUNSEL_DATE = ") + from;
    const QString s = c.status.trimmed();
    // The asked and the stored codes overlap ("1" asked is "3" stored), so the value cannot go
    // into the text untranslated. Any other value leaves stored null and adds no condition.
    const char* stored = s == QLatin1String("0") ? "1" : s == QLatin1String("1") ? "3" : s == QLatin1String("2") ? kOpenStatus : nullptr;
    if (stored) sql += QStringLiteral("\n   AND A.STATUS = '") + QLatin1String(stored) + QLatin1Char('\'');
    sql += equalsIfGiven(QStringLiteral("A.TG_CODE"), c.group);
    sql += equalsIfGiven(QStringLiteral("A.COM_CODE"), c.customer);
    sql += equalsIfGiven(QStringLiteral("A.BUY_CODE"), c.buyer);
    sql += equalsIfGiven(QStringLiteral("A.DIV_CODE"), c.division);
    if (c.needles != 0) {
        const QString n = QString::number(c.needles);
        // AND binds tighter than OR, so without the brackets a match on CHIM_CNT2 would let rows
        // in past the date and the other conditions.
        sql += QStringLiteral("\n   AND (A.CHIM_CNT1 = ") + n + QStringLiteral(" OR A.CHIM_CNT2 = ") + n + QLatin1Char(')');
    }
    if (!c.dept.trimmed().isEmpty() || !c.part.trimmed().isEmpty() || !c.team.trimmed().isEmpty())
        sql += QStringLiteral("\n   AND ISNULL(A.STATUS, '') <> '") + QLatin1String(kOpenStatus) + QLatin1Char('\'');
    sql += equalsIfGiven(QStringLiteral("J.DEPT_CODE"), c.dept);
    sql += equalsIfGiven(QStringLiteral("J.PART_CODE"), c.part);
    sql += equalsIfGiven(QStringLiteral("J.TEAM_CODE"), c.team);
    return sql + QStringLiteral("\n ORDER BY 1, A.COUNSEL_DATE, A.RECEIPT_NO");
}

QString fnConsultFromWhere(const ConsultConditions& c, const QString& joins)
{
    const QString d = fnSqlStr(c.asOf.trimmed());
    // Decided means another status than the open one: a row kept without a status is neither, and
    // counts on no date.
    const QString open = QLatin1Char('\'') + QLatin1String(kOpenStatus) + QLatin1Char('\'');
    // Both date tests include the day itself: as of the 10th, an order decided on the 10th still
    // counts and one decided on the 9th does not. A decided order whose decision date is NULL
    // fails the comparison and is left out.
    QString sql = QStringLiteral("\n  FROM MK_PRE_ORDER A") + kTeamJoins + joins
        + QStringLiteral("\n WHERE A.COUNSEL_DATE <= ") + d + QStringLiteral("\n   AND (A.STATUS = ") + open
        + QStringLiteral(" OR (A.STATUS <> ") + open + QStringLiteral(" AND A.DECISION_DATE >= ") + d
        + QStringLiteral("))");
    sql += equalsIfGiven(QStringLiteral("A.TG_CODE"), c.group);
    sql += equalsIfGiven(QStringLiteral("Y.TEAM_CODE"), c.team);
    sql += equalsIfGiven(QStringLiteral("A.BUY_CODE"), c.buyer);
    sql += equalsIfGiven(QStringLiteral("A.DIV_CODE"), c.division);
    return sql;
}

} // namespace preorders
