/*
 * Composes the SQL text of the issue screen's lists and runs none of it: callers receive a whole
 * statement, or a bare condition from the receiver filter. Values are written into the text as
 * literals, so there is nothing to bind. The day order query starts from department and date,
 * while the stock and box queries take an IssueOrder and read MK_BLOCKSTATUS by its PO_NO and
 * customer. Only the constant team table is shared, so the functions can be called in any order.
 */
#include "yarn/issues/issue_lists.h"

#include <QStringList>

#include "data/order_date.h"
#include "data/sql_text.h"
#include "masters/plant/machine_code.h"

namespace yarn {

namespace {

// The knitting departments and the floor team that receives their yarn.
const struct {
    // Matched as text against the trimmed argument, so "3" does not find "03".
    const char* department;
    const char* team;
} kFloorTeams[] = {{"01", "3011"}, {"02", "3012"}, {"03", "3013"}, {"04", "3021"}, {"05", "3022"}, {"06", "3023"}, {"07", "3031"}};

} // namespace

// Returns a condition without WHERE. Department "03" gives USE_OX = '0' AND TEAM_CODE = '3013';
// `allTeams` wins over the department.
QString fnIssueReceiverFilter(const QString& department, bool allTeams)
{
    const QString inService = QStringLiteral(" USE_OX = '0' ");
    if (allTeams) {
        QStringList teams;
        for (const auto& t : kFloorTeams) teams << QStringLiteral("'%1'").arg(QLatin1String(t.team));
        return inService + QStringLiteral(" AND TEAM_CODE IN (") + teams.join(QStringLiteral(", ")) + QStringLiteral(") ");
    }
    for (const auto& t : kFloorTeams)
        if (department.trimmed() == QLatin1String(t.department))
            return inService + QStringLiteral(" AND TEAM_CODE = '%1' ").arg(QLatin1String(t.team));
    // A blank or unlisted department ends here and narrows by service only.
    return inService;
}

// The shifts merge because DAY_GUBUN stands only inside MAX and not in GROUP BY: a D row and an N
// row of one order give one row with both marks, as either mark sorts above the empty text. The
// condition on A.FT_CODE also drops orders whose machine has no MK_MACHINE row, in spite of the
// LEFT JOIN.
QString fnIssueDayOrderSql(const QString& department, const QString& date, const QString& customer, const QString& poNo,
                           const QString& lotNo)
{
    const QString d = date.trimmed();
    // The percent sign is added outside the prepared text so that it stays a wildcard. LOT_NO is
    // compared through ISNULL because LIKE never matches NULL, which would hide orders without a
    // lot even under a blank filter.
    auto begins = [](const QString& t) { return QStringLiteral("'") + fnSqlLikeText(t.trimmed()) + QStringLiteral("%'"); };
    // Goes into both the column list and GROUP BY; the two must stay the same expression or the
    // server refuses the grouped query.
    const QString wsName = QStringLiteral("CASE D.STYLE_NO WHEN '샘플' THEN F.WS_NAME ELSE E.WS_NAME END");
    return QStringLiteral("SELECT O.MACH_CODE, A.MACH_NAME, D.STYLE_NO, O.COM_CODE, B.SNAME, ") + wsName
        + QStringLiteral(" AS WS_NAME, O.NAME_NO, CASE D.STYLE_NO WHEN '샘플' THEN '샘플' ELSE C.GUBUN_NAME END AS GUBUN_NAME, "
                         "O.ORD_SERL, MAX(CASE WHEN O.DAY_GUBUN = 'D' THEN '주' ELSE '' END) AS DGUBUN, "
                         "MAX(CASE WHEN O.DAY_GUBUN = 'N' THEN '야' ELSE '' END) AS NGUBUN, O.PO_NO, O.WS_SERL, O.SMP_NO, O.BODY_GUBUN "
                         "FROM MK_DAY_ORDER O LEFT JOIN MK_MACHINE A ON A.MACH_CODE = O.MACH_CODE "
                         "LEFT JOIN TSL15 B ON B.CODE = O.COM_CODE "
                         "LEFT JOIN MK_WS_PATTERN C ON C.PO_NO = O.PO_NO AND C.COM_CODE = O.COM_CODE AND C.WS_SERL = O.WS_SERL "
                         "AND C.NAME_NO = O.NAME_NO "
                         "LEFT JOIN MK_JSTYLE D ON D.PO_NO = O.PO_NO AND D.COM_CODE = O.COM_CODE "
                         "LEFT JOIN MK_WORKSHEET E ON E.PO_NO = O.PO_NO AND E.COM_CODE = O.COM_CODE AND E.WS_SERL = O.WS_SERL "
                         "LEFT JOIN SMP_REQ F ON F.SMP_NO = O.SMP_NO AND F.BODY_GUBUN = O.BODY_GUBUN AND F.SERL = O.WS_SERL "
                         "LEFT JOIN SMP_PATTERN G ON G.SMP_NO = O.SMP_NO AND G.BODY_GUBUN = O.BODY_GUBUN AND G.SERL = O.WS_SERL "
                         "AND G.NAME_NO = O.NAME_NO WHERE ")
        + data::fnOrderDateIn(QStringLiteral("O.ORDER_DATE"), d) + QStringLiteral(" AND A.FT_CODE = ") + fnSqlStr(department.trimmed())
        + QStringLiteral(" AND O.COM_CODE LIKE ") + begins(customer) + QStringLiteral(" AND O.PO_NO LIKE ") + begins(poNo)
        + QStringLiteral(" AND ISNULL(O.LOT_NO, '') LIKE ") + begins(lotNo)
        + QStringLiteral(" GROUP BY O.MACH_CODE, A.MACH_NAME, D.STYLE_NO, O.COM_CODE, B.SNAME, ") + wsName
        + QStringLiteral(", CASE D.STYLE_NO WHEN '샘플' THEN G.GUBUN_NAME ELSE C.GUBUN_NAME END, O.NAME_NO, C.GUBUN_NAME, O.ORD_SERL, "
                         "O.PO_NO, O.WS_SERL, O.SMP_NO, O.BODY_GUBUN ORDER BY ")
        + fnMachineOrderSql(QStringLiteral("A.MACH_NAME"), QStringLiteral("O.MACH_CODE"));
}

QString fnIssueStockSql(const IssueOrder& o)
{
    const bool sample = o.styleNo.contains(QStringLiteral("샘플"));
    // Serves as column list and GROUP BY alike. The alias CGBL_NAME follows it in the SELECT only,
    // so the block name has to stay the last expression.
    const QString columns = QStringLiteral("A.COM_CODE, E.SNAME, G.STYLE_NO, A.YARN_CODE, B.YARN_NAME, A.LOT_NO, A.IPGO_COM, C.SNAME, "
                                           "A.BRAND, A.CG_CODE, A.BL_CODE, RTRIM(D.BL_NAME)");
    const QString which =
        // A box belongs to the sample of its receipt's latest header dated on or before the day the box
        // entered stock (a receipt number's header can be dated again). Tested for existence rather
        // than joined, so that a receipt with several matching lines does not count its boxes twice.
        sample ? QStringLiteral(" AND EXISTS (SELECT 1 FROM MK_YARN_IPHA_MAIN F1 WHERE F1.IPHA_NO = A.IPHA_NO AND F1.SMP_NO = ")
                + fnSqlStr(o.smpNo.trimmed())
                + QStringLiteral(" AND F1.IPHA_DATE = (SELECT MAX(F0.IPHA_DATE) FROM MK_YARN_IPHA_MAIN F0 WHERE F0.IPHA_NO = A.IPHA_NO "
                                 "AND F0.IPHA_DATE <= A.IPGO_DATE))")
               : QStringLiteral(" AND A.YARN_CODE IN (SELECT F.YARN_CODE FROM MK_WS_PATTERN_SUB F WHERE F.PO_NO = A.PO_NO "
                                "AND F.COM_CODE = A.COM_CODE AND F.NAME_NO = ")
                + QString::number(o.nameNo.trimmed().toLongLong()) + QStringLiteral(")");
    return QStringLiteral("SELECT ") + columns
        + QStringLiteral(" AS CGBL_NAME, COUNT(A.YARN_KG) AS BOX, SUM(A.YARN_KG) AS ALL_KG, B.COLOR, A.PASS_COM, A.PO_NO "
                         "FROM MK_BLOCKSTATUS A LEFT JOIN MK_YARN_CODE B ON B.YARN_CODE = A.YARN_CODE "
                         "LEFT JOIN TSL15 C ON A.IPGO_COM = C.CODE "
                         "LEFT JOIN MK_BLOCK D ON D.CG_CODE = A.CG_CODE AND D.BL_CODE = A.BL_CODE "
                         "LEFT JOIN TSL15 E ON A.COM_CODE = E.CODE "
                         "LEFT JOIN MK_JSTYLE G ON G.PO_NO = A.PO_NO AND G.COM_CODE = A.COM_CODE WHERE A.PO_NO = ")
        + fnSqlStr(o.poNo.trimmed()) + QStringLiteral(" AND A.COM_CODE = ") + fnSqlStr(o.comCode.trimmed()) + which
        + QStringLiteral(" GROUP BY ") + columns + QStringLiteral(", B.COLOR, A.PASS_COM, A.PO_NO ORDER BY E.SNAME, A.LOT_NO, A.IPGO_COM");
}

// Sorts by lot, supplier and weight, with the barcode settling ties. JANSA_YN other than 'N', NULL
// included, shows as '잔'.
QString fnIssueBoxSql(const IssueOrder& o, const QString& date)
{
    return QStringLiteral("SELECT A.BARCODE, A.CG_CODE, A.BL_CODE, A.IPHA_NO, B.STYLE_NO, A.COM_CODE, A.YARN_CODE, A.IPGO_COM, "
                          "A.LOT_NO, A.BRAND, A.PASS_COM, A.YARN_KG, A.IPGO_DATE, "
                          "CASE WHEN A.JANSA_YN = 'N' THEN '정' ELSE '잔' END AS JANSA_YN, 0 AS CHK "
                          "FROM MK_BLOCKSTATUS A LEFT JOIN MK_JSTYLE B ON B.PO_NO = A.PO_NO AND B.COM_CODE = A.COM_CODE "
                          "WHERE A.PO_NO = ")
        + fnSqlStr(o.poNo.trimmed()) + QStringLiteral(" AND A.COM_CODE = ") + fnSqlStr(o.comCode.trimmed())
        + QStringLiteral(" AND A.IPGO_DATE <= ") + fnSqlStr(date.trimmed()) + QStringLiteral(" ORDER BY A.LOT_NO, A.IPGO_COM, A.YARN_KG, A.BARCODE");
}

} // namespace yarn
