/*
 * Builds the text of one SELECT for the chosen view and fills a parameter list alongside it. The
 * latest view starts from the machines and attaches stoppage rows to them, while the other two
 * start from the stoppage rows and look the machine up. Optional filters go through one helper
 * that adds a condition and its value together. Since the placeholders are matched by position,
 * values must be appended in the order their question marks stand in the finished text.
 */
#include "production/schedule/maintenance_query.h"

#include "masters/plant/machine_code.h"

namespace production {

namespace {

// Adds one equality filter to an open WHERE clause. The column is pasted into the text, so it must
// come from a literal in the code, while the user's value goes only into params. For "A.MACH_CODE"
// and " 12 " the text gains "AND A.MACH_CODE = ?" and the list gains "12".
void condition(QString& sql, std::vector<db::Value>& params, const QString& column, const QString& value)
{
    // A blank filter adds neither text nor value, which keeps placeholders and parameters equal in
    // number and means no restriction.
    if (value.trimmed().isEmpty()) return;
    sql += QStringLiteral("\r\n AND ") + column + QStringLiteral(" = ?");
    params.emplace_back(value.trimmed().toStdString());
}

} // namespace

// Only appends to params and does not clear it, so the caller passes an empty list and executes
// the returned text with that same list.
QString fnMaintenanceSql(MaintenanceView view, const MaintenanceConditions& c, std::vector<db::Value>& params)
{
    QString sql;
    if (view == MaintenanceView::Latest) {
        // Every machine in use bought by the To date, with the rows of its latest maintenance day
        // up to that date (a day and a night maintenance give two rows), or none. The latest day is
        // asked per machine of the stoppage index (kind, code, machine, date): a grouped derived
        // table over every stoppage made each query build its own index over the whole table.
        sql = QStringLiteral(
            "SELECT B.FT_NAME, A.MACH_NAME, ISNULL(D.SC_DATE, '') AS SC_DATE\r\n"
            ", G.TG_NAME\r\n"
            ", ISNULL(H.CLASS_NAME,'') AS PO_NO1\r\n"
            ", ISNULL(F.CLASS_NAME,'') AS STOP_NAME\r\n"
            ", ISNULL(D.STOP_TIME, 0) AS STOP_TIME\r\n"
            ", ISNULL(D.NOTE3, '') AS NOTE3\r\n"
            ", ISNULL(E.EMP_KNAME, '') AS EMP_FNAME\r\n"
            "FROM MK_MACHINE A\r\n"
            "LEFT OUTER JOIN MK_FACTORY B ON A.FT_CODE = B.FT_CODE\r\n"
            "LEFT OUTER JOIN MK_NEW_SCHEDULE D ON D.JOB_GUBUN = 'J' AND D.STOP_CODE = '00' AND D.MACH_CODE = A.MACH_CODE\r\n"
            "  AND D.SC_DATE = (SELECT MAX(L.SC_DATE) FROM MK_NEW_SCHEDULE L\r\n"
            "    WHERE L.JOB_GUBUN = 'J' AND L.STOP_CODE = '00' AND L.MACH_CODE = A.MACH_CODE AND L.SC_DATE <= ?)\r\n"
            "LEFT OUTER JOIN TCFUSER E ON D.MANAGER = E.EMP_CODE\r\n"
            "LEFT OUTER JOIN TCF011 F ON F.UPMUGU_CODE ='30' AND F.BULRU_CODE ='30' AND D.STOP_CODE = F.CLASS_CODE\r\n"
            "LEFT OUTER JOIN MK_TEXTILE_GROUP G ON A.TG_CODE = G.TG_CODE\r\n"
            "LEFT OUTER JOIN TCF011 H ON H.UPMUGU_CODE ='30' AND H.BULRU_CODE ='17' AND D.PO_NO1 = H.CLASS_CODE\r\n"
            "WHERE A.USE_YN = 'Y'\r\n"
            "AND ISNULL(A.BUY_DATE, '') <= ?");
        // The To date is bound twice: first for the subquery that finds the latest day, then for
        // the purchase date. Both compare as text, which follows the calendar because year, month
        // and day have fixed widths. A machine with no purchase date counts as '' and so passes.
        params.emplace_back(c.to.trimmed().toStdString());
        params.emplace_back(c.to.trimmed().toStdString());
        condition(sql, params, QStringLiteral("A.FT_CODE"), c.department);
        condition(sql, params, QStringLiteral("A.MACH_CODE"), c.machine);
        // This tests the joined row after the latest day has been picked. With a manager given,
        // machines without maintenance drop out, and so do those whose latest day belongs to
        // someone else, even if this manager did an earlier one.
        condition(sql, params, QStringLiteral("D.MANAGER"), c.manager);
        return sql + QStringLiteral("\r\nORDER BY B.FT_NAME, ") + fnMachineOrderSql(QStringLiteral("A.MACH_NAME"), QStringLiteral("A.MACH_CODE"))
            + QStringLiteral(", SC_DATE, G.SORT_SEQ, H.CLASS_CODE, D.SERL");
    }
    // The first four columns differ by view and the remaining five are shared. The department
    // order, with factory and machine first, is also that of the latest view, so a reader by
    // position must know which view it asked for.
    sql = (view == MaintenanceView::ByDay ? QStringLiteral("SELECT A.SC_DATE, F.TG_NAME, E.FT_NAME, B.MACH_NAME AS MACH_NAME")
                                          : QStringLiteral("SELECT E.FT_NAME, B.MACH_NAME AS MACH_NAME, A.SC_DATE, F.TG_NAME"))
        + QStringLiteral(
              "\r\n, ISNULL(G.CLASS_NAME,'') AS PO_NO1\r\n"
              ", ISNULL(D.CLASS_NAME,'') AS STOP_NAME\r\n"
              ", A.STOP_TIME, A.NOTE3, C.EMP_KNAME\r\n"
              "FROM MK_NEW_SCHEDULE A\r\n"
              "LEFT OUTER JOIN MK_MACHINE B ON A.MACH_CODE = B.MACH_CODE\r\n"
              "LEFT OUTER JOIN TCFUSER C ON A.MANAGER = C.EMP_CODE\r\n"
              "LEFT OUTER JOIN TCF011 D ON D.UPMUGU_CODE ='30' AND D.BULRU_CODE ='30' AND A.STOP_CODE = D.CLASS_CODE\r\n"
              "LEFT OUTER JOIN MK_FACTORY E ON B.FT_CODE = E.FT_CODE\r\n"
              "LEFT OUTER JOIN MK_TEXTILE_GROUP F ON B.TG_CODE = F.TG_CODE\r\n"
              "LEFT OUTER JOIN TCF011 G ON G.UPMUGU_CODE ='30' AND G.BULRU_CODE ='17' AND A.PO_NO1 = G.CLASS_CODE\r\n"
              "WHERE A.JOB_GUBUN = 'J'\r\n"
              "AND A.SC_DATE BETWEEN ? AND ?");
    // BETWEEN includes both end dates, and a From later than To gives no rows.
    params.emplace_back(c.from.trimmed().toStdString());
    params.emplace_back(c.to.trimmed().toStdString());
    condition(sql, params, QStringLiteral("B.FT_CODE"), c.department);
    condition(sql, params, QStringLiteral("A.MACH_CODE"), c.machine);
    condition(sql, params, QStringLiteral("A.STOP_CODE"), c.stopCode);
    condition(sql, params, QStringLiteral("A.MANAGER"), c.manager);
    // Stoppages alike in every ordered column (a machine's day and shift) by their serial.
    const QString machine = fnMachineOrderSql(QStringLiteral("B.MACH_NAME"), QStringLiteral("A.MACH_CODE"));
    return sql + (view == MaintenanceView::ByDay
                      ? QStringLiteral("\r\nORDER BY A.SC_DATE, F.SORT_SEQ, E.FT_NAME, ") + machine + QStringLiteral(", G.CLASS_CODE, A.SERL")
                      : QStringLiteral("\r\nORDER BY E.FT_NAME, ") + machine + QStringLiteral(", A.SC_DATE, F.SORT_SEQ, G.CLASS_CODE, A.SERL"));
}

} // namespace production
