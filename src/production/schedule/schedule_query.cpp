// The queries of the work schedule screen's three grids (KNTI0301).
#include "production/schedule/schedule_query.h"

#include "masters/plant/machine_code.h"

namespace production {

namespace {

// The three grids list the department's machines alike.
QString machineOrder() { return fnMachineOrderSql(QStringLiteral("M.MACH_NAME"), QStringLiteral("S.MACH_CODE")); }


// The buyer text of a style's side: staff, a blank, buyer and (division); a missing part leaves it empty.
QString buyer(const QString& style, const QString& buy, const QString& div)
{
    // For J1, D1 and E1 a row with staff Kim, buyer B and division Men reads "Kim B(Men)", and
    // without a division "Kim B". The NULL test matters because an unmatched LEFT JOIN gives a
    // NULL division, and adding NULL to a string would blank the whole text. The arguments are
    // table aliases pasted into the statement, so they must match the aliases in the caller's FROM
    // clause.
    return style + QStringLiteral(".CUST_EMP + ' ' + ") + buy + QStringLiteral(".BUY_NAME + CASE WHEN ") + div
        + QStringLiteral(".DIVISION = '' OR ") + div + QStringLiteral(".DIVISION IS NULL THEN '' ELSE '(' + ") + div
        + QStringLiteral(".DIVISION + ')' END");
}
// Joins the two formation names with a blank between them, sub first. "Rib" and "Single" give "Rib
// Single", while an empty sub name gives "Single" without a leading blank.
QString structure(const QString& sub, const QString& main)
{
    return sub + QStringLiteral(".TFS_NAME + CASE WHEN ") + sub + QStringLiteral(".TFS_NAME = '' THEN '' ELSE ' ' END + ") + main
        + QStringLiteral(".TF_NAME");
}
// Joins shared by the changeover and sample statements. The same user table is joined four times,
// one alias for each role, because a row can name four different people. These joins must stand
// before the text of where() and machineOrder(), which refer to alias M. Being LEFT JOINs, they
// keep a schedule row whose person or machine is not found.
QString users()
{
    return QStringLiteral(" LEFT JOIN TCFUSER U0 ON U0.EMP_CODE = S.MANAGER LEFT JOIN TCFUSER U1 ON U1.EMP_CODE = S.EMP_SALES"
                          " LEFT JOIN TCFUSER U2 ON U2.EMP_CODE = S.EMP_PROD LEFT JOIN TCFUSER U3 ON U3.EMP_CODE = S.EMP_MASTER"
                          " LEFT JOIN MK_MACHINE M ON M.MACH_CODE = S.MACH_CODE");
}
// Writes the WHERE clause and binds its values in one place. The three grid statements have no
// other placeholders, so the list is the date, then the department if there is one. A new
// placeholder in a select list or join would come earlier in the text and its value would have to
// be bound before this call. The kind is pasted in as a literal: R for changeovers, S for sample
// runs, J for stoppages.
QString where(const QString& kind, const QString& department, std::vector<db::Value>& params, const QString& date)
{
    params.emplace_back(date.toStdString());
    QString sql = QStringLiteral(" WHERE S.SC_DATE = ? AND S.JOB_GUBUN = '") + kind + QStringLiteral("'");
    // An empty department means all of them. When one is given, the test on M also drops rows
    // whose machine code has no entry in MK_MACHINE, since their FT_CODE is NULL.
    if (!department.isEmpty()) {
        sql += QStringLiteral(" AND M.FT_CODE = ?");
        params.emplace_back(department.toStdString());
    }
    return sql;
}

// The changeover rows of a date in the 41 columns of SS and the stamp; by the machine's name.
QString changeoverSql(const QString& date, const QString& department, std::vector<db::Value>& params)
{
    // Aliases ending in 1 belong to the first style of the changeover and those ending in 2 to the
    // second. Each side runs from the schedule row to its style and worksheet, then from the style
    // to buyer and division, and from the worksheet to the formation names, so an unmatched style
    // or worksheet leaves its dependent columns NULL but keeps the row. Worksheet serials are cast
    // to text for the comparison with the schedule's own. The last column is the update time, or
    // the insert time for a row never updated.
    return QStringLiteral("SELECT S.SERL, S.MACH_CODE, M.MACH_NAME, S.COM_CODE1, B1.SNAME, J1.STYLE_NO, W1.WS_NAME, ")
        + buyer("J1", "D1", "E1") + QStringLiteral(", W1.TF_CODE, ") + structure("H1", "F1")
        + QStringLiteral(", W1.YARN_GUBUN, S.CHIM_SU1, S.NAME_NO1, G1.GUBUN_NAME, S.LOT_NO1,"
                         " S.COM_CODE2, B2.SNAME, J2.STYLE_NO, W2.WS_NAME, ")
        + buyer("J2", "D2", "E2") + QStringLiteral(", W2.TF_CODE, ") + structure("H2", "F2")
        + QStringLiteral(", W2.YARN_GUBUN, S.CHIM_SU2, S.NAME_NO2, G2.GUBUN_NAME, S.WEIGHT_BY_THICK, S.LOT_NO2, S.NOTE2,"
                         " S.MANAGER, U0.EMP_KNAME, J1.PO_NO, W1.WS_SERL, J2.PO_NO, W2.WS_SERL, S.EMP_SALES, U1.EMP_KNAME,"
                         " S.EMP_PROD, U2.EMP_KNAME, S.EMP_MASTER, U3.EMP_KNAME, ISNULL(S.UP_DATE, S.INS_DATE)"
                         " FROM MK_NEW_SCHEDULE S"
                         " LEFT JOIN TSL15 B1 ON B1.CODE = S.COM_CODE1 LEFT JOIN TSL15 B2 ON B2.CODE = S.COM_CODE2"
                         " LEFT JOIN MK_JSTYLE J1 ON J1.COM_CODE = S.COM_CODE1 AND J1.PO_NO = S.PO_NO1"
                         " LEFT JOIN MK_JSTYLE J2 ON J2.COM_CODE = S.COM_CODE2 AND J2.PO_NO = S.PO_NO2"
                         " LEFT JOIN MK_WORKSHEET W1 ON W1.COM_CODE = S.COM_CODE1 AND W1.PO_NO = S.PO_NO1"
                         " AND CAST(W1.WS_SERL AS VARCHAR(10)) = S.WS_SERL1"
                         " LEFT JOIN MK_WORKSHEET W2 ON W2.COM_CODE = S.COM_CODE2 AND W2.PO_NO = S.PO_NO2"
                         " AND CAST(W2.WS_SERL AS VARCHAR(10)) = S.WS_SERL2"
                         " LEFT JOIN MK_BUYER D1 ON D1.BUY_CODE = J1.BUY_CODE"
                         " LEFT JOIN MK_DIVISION E1 ON E1.BUY_CODE = J1.BUY_CODE AND E1.DIV_CODE = J1.DIV_CODE"
                         " LEFT JOIN MK_BUYER D2 ON D2.BUY_CODE = J2.BUY_CODE"
                         " LEFT JOIN MK_DIVISION E2 ON E2.BUY_CODE = J2.BUY_CODE AND E2.DIV_CODE = J2.DIV_CODE"
                         " LEFT JOIN MK_FORMATION F1 ON F1.TG_CODE = W1.TG_CODE AND F1.TF_CODE = W1.TF_CODE"
                         " LEFT JOIN MK_TEXTILE_FORMATION H1 ON H1.TG_CODE = W1.TG_CODE AND H1.TF_CODE = W1.TF_CODE"
                         " AND H1.TFS_CODE = W1.TFS_CODE"
                         " LEFT JOIN MK_FORMATION F2 ON F2.TG_CODE = W2.TG_CODE AND F2.TF_CODE = W2.TF_CODE"
                         " LEFT JOIN MK_TEXTILE_FORMATION H2 ON H2.TG_CODE = W2.TG_CODE AND H2.TF_CODE = W2.TF_CODE"
                         " AND H2.TFS_CODE = W2.TFS_CODE"
                         " LEFT JOIN MK_WS_PATTERN G1 ON G1.COM_CODE = S.COM_CODE1 AND G1.PO_NO = S.PO_NO1"
                         " AND CAST(G1.WS_SERL AS VARCHAR(10)) = S.WS_SERL1 AND G1.NAME_NO = S.NAME_NO1"
                         " LEFT JOIN MK_WS_PATTERN G2 ON G2.COM_CODE = S.COM_CODE2 AND G2.PO_NO = S.PO_NO2"
                         " AND CAST(G2.WS_SERL AS VARCHAR(10)) = S.WS_SERL2 AND CAST(G2.NAME_NO AS VARCHAR(10)) = S.NAME_NO2")
        + users() + where(QStringLiteral("R"), department, params, date) + QStringLiteral(" ORDER BY ") + machineOrder() + QStringLiteral(", S.SERL");
}

// The sample runs in the 44 columns of SS1 and the stamp.
QString sampleSql(const QString& date, const QString& department, std::vector<db::Value>& params)
{
    // The first side prefers the worksheet W1 and falls back to the sample request R1 for name,
    // yarn and formation keys; S.WS_SERL1 serves as the serial for either. The second side is read
    // from the original sample through P2 and R2. Its buyer text is written out here because a
    // missing CHARGE_MAN becomes '', which keeps the buyer's name where buyer() would give NULL.
    // The constant '' in the select list holds a column's place, so removing it would shift every
    // later column by one.
    return QStringLiteral(
               "SELECT S.SERL, S.MACH_CODE, M.MACH_NAME, J1.STYLE_NO, S.COM_CODE1, ISNULL(W1.WS_NAME, R1.WS_NAME), S.NAME_NO1,"
               " S.CHIM_SU1, W1.TF_CODE, ")
        + structure("H1", "F1")
        + QStringLiteral(", ISNULL(W1.YARN_GUBUN, R1.YARN_GUBUN), S.COM_CODE2, B2.SNAME, P2.STYLE_NO, '',"
                         " ISNULL(P2.CHARGE_MAN, '') + ' ' + D2.BUY_NAME + CASE WHEN E2.DIVISION = '' OR E2.DIVISION IS NULL"
                         " THEN '' ELSE '(' + E2.DIVISION + ')' END, R2.TF_CODE, ")
        + structure("H2", "F2")
        + QStringLiteral(", ISNULL(R2.YARN_GUBUN, ''), S.WEIGHT_BY_THICK, S.CHIM_SU2, S.LL_F, S.LL_T, S.LL_B, S.LL_SP, S.NOTE2,"
                         " S.COMMIT_TIME, S.MANAGER, U0.EMP_KNAME,"
                         " CASE S.ING_GUBUN WHEN '0' THEN '준비' WHEN '1' THEN '가동' WHEN '2' THEN '완료' ELSE '' END,"
                         " S.SMP_SERL, S.SMP_BODY_GUBUN, S.SMP_NO1, S.BODY_GUBUN1, S.PO_NO1, S.WS_SERL1, S.PO_NO2, S.SMP_ORIGINAL,"
                         " S.EMP_SALES, U1.EMP_KNAME, S.EMP_PROD, U2.EMP_KNAME, S.EMP_MASTER, U3.EMP_KNAME,"
                         " ISNULL(S.UP_DATE, S.INS_DATE)"
                         " FROM MK_NEW_SCHEDULE S"
                         " LEFT JOIN MK_WORKSHEET W1 ON W1.COM_CODE = S.COM_CODE1 AND W1.PO_NO = S.PO_NO1"
                         " AND CAST(W1.WS_SERL AS VARCHAR(10)) = S.WS_SERL1"
                         " LEFT JOIN MK_JSTYLE J1 ON J1.COM_CODE = S.COM_CODE1 AND J1.PO_NO = S.PO_NO1"
                         " LEFT JOIN SMP_REQ R1 ON R1.SMP_NO = S.SMP_NO1 AND CAST(R1.SERL AS VARCHAR(10)) = S.WS_SERL1"
                         " AND R1.BODY_GUBUN = S.BODY_GUBUN1"
                         " LEFT JOIN TSL15 B2 ON B2.CODE = S.COM_CODE2"
                         " LEFT JOIN SMP_MAIN P2 ON P2.SMP_NO = S.SMP_ORIGINAL"
                         " LEFT JOIN SMP_REQ R2 ON R2.SMP_NO = S.SMP_ORIGINAL AND R2.SERL = S.SMP_SERL"
                         " AND R2.BODY_GUBUN = S.SMP_BODY_GUBUN"
                         " LEFT JOIN MK_BUYER D2 ON D2.BUY_CODE = P2.BUY_CODE"
                         " LEFT JOIN MK_DIVISION E2 ON E2.BUY_CODE = P2.BUY_CODE AND E2.DIV_CODE = P2.DIV_CODE"
                         " LEFT JOIN MK_FORMATION F1 ON F1.TG_CODE = ISNULL(W1.TG_CODE, R1.TG_CODE)"
                         " AND F1.TF_CODE = ISNULL(W1.TF_CODE, R1.TF_CODE)"
                         " LEFT JOIN MK_TEXTILE_FORMATION H1 ON H1.TG_CODE = ISNULL(W1.TG_CODE, R1.TG_CODE)"
                         " AND H1.TF_CODE = ISNULL(W1.TF_CODE, R1.TF_CODE) AND H1.TFS_CODE = ISNULL(W1.TFS_CODE, R1.TFS_CODE)"
                         " LEFT JOIN MK_FORMATION F2 ON F2.TG_CODE = R2.TG_CODE AND F2.TF_CODE = R2.TF_CODE"
                         " LEFT JOIN MK_TEXTILE_FORMATION H2 ON H2.TG_CODE = R2.TG_CODE AND H2.TF_CODE = R2.TF_CODE"
                         " AND H2.TFS_CODE = R2.TFS_CODE")
        + users() + where(QStringLiteral("S"), department, params, date) + QStringLiteral(" ORDER BY ") + machineOrder() + QStringLiteral(", S.SERL");
}

// The stoppages: serial, machine, name, shift, minutes, reason code and name, content, worker
// code and name, and the stamp; by the machine's name, day before night.
QString stopSql(const QString& date, const QString& department, bool vietnamese, std::vector<db::Value>& params)
{
    // The language only switches which name column of the reason row is read, so the column
    // positions stay the same. The reason is looked up with LEFT JOIN and a code without an entry
    // still shows its stoppage. This statement joins U0 and M itself instead of calling users(),
    // as it needs just the worker's name, but it must keep the alias M for where() and
    // machineOrder().
    return QStringLiteral("SELECT S.SERL, S.MACH_CODE, M.MACH_NAME, S.PO_NO1, S.STOP_TIME, S.STOP_CODE, R.")
        + (vietnamese ? QStringLiteral("CLASS_NAME1") : QStringLiteral("CLASS_NAME"))
        + QStringLiteral(", S.NOTE3, S.MANAGER, U0.EMP_KNAME, ISNULL(S.UP_DATE, S.INS_DATE) FROM MK_NEW_SCHEDULE S"
                         " LEFT JOIN TCF011 R ON R.UPMUGU_CODE = '30' AND R.BULRU_CODE = '30' AND R.CLASS_CODE = S.STOP_CODE"
                         " LEFT JOIN TCFUSER U0 ON U0.EMP_CODE = S.MANAGER LEFT JOIN MK_MACHINE M ON M.MACH_CODE = S.MACH_CODE")
        + where(QStringLiteral("J"), department, params, date) + QStringLiteral(" ORDER BY ") + machineOrder() + QStringLiteral(", S.PO_NO1, S.SERL");
}

} // namespace

// Returns the statement for one grid and appends its one or two values to params, which should
// arrive empty because nothing here clears it. In all three results the serial is the first column
// and the stamp the last.
QString fnScheduleQuerySql(int tab, const QString& date, const QString& department, bool vietnamese,
                           std::vector<db::Value>& params)
{
    // Trimming here lets a department of blanks count as empty in where(), which then lists all
    // departments. The date is passed on as given.
    const QString d = department.trimmed();
    // Tab 0 is the changeovers and 1 the sample runs; any other number gives the stoppages, the
    // only grid that uses the language flag.
    return tab == 0 ? changeoverSql(date, d, params) : tab == 1 ? sampleSql(date, d, params) : stopSql(date, d, vietnamese, params);
}

} // namespace production
