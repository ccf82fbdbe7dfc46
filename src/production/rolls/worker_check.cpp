/*
 * Builds one SELECT and appends its values. Three selections joined by UNION pick keys of date,
 * machine and shift; the keys are then joined back to the order lines, and to the rolls through
 * the line's ORD_SERL, to name the workers.
 */
#include "production/rolls/worker_check.h"

#include "data/order_date.h"
#include "masters/plant/machine_code.h"

namespace production {

// COUNT(DISTINCT) skips NULL, so a shift with rolls of one named worker and of a NULL one counts
// 1: the third selection catches it, not the first. UNION drops a shift found by several
// selections down to one key.
QString fnWorkerCheckSql(const QString& from, const QString& to, std::vector<db::Value>& params)
{
    const std::string f = from.trimmed().toStdString(), t = to.trimmed().toStdString();
    params.insert(params.end(), {f, t});
    // Has to stay between the two inserts. The placeholders are positional, and this condition's
    // own values belong to the second selection, whose marks stand after the first BETWEEN and
    // before the last one. Moved, it would bind the dates to the wrong marks.
    const QString linesOfPeriod = data::fnOrderDateRangeBound(QStringLiteral("A.ORDER_DATE"), from, to, params);
    params.insert(params.end(), {f, t});
    // The shifts by day, machine (in number order) and shift; the rows of one shift by the planned
    // and the roll worker, so that a query gives them in the same order on every run.
    return QStringLiteral(
               "SELECT q.* FROM (SELECT DISTINCT a.JOB_DATE, ISNULL(M.MACH_NAME, '') AS MACH_NAME, a.DAY_GUBUN, D.WORK_ID AS EMP_PLAN, "
               "ISNULL(E.EMP_KNAME, '') AS ORD_NAME, c.MANAGER AS EMP_MAKE, ISNULL(F.EMP_KNAME, '') AS MAKE_NAME, "
               "a.MACH_CODE AS MAKE_CODE FROM ("
               "SELECT A.JOB_DATE, A.MACH_CODE, A.DAY_GUBUN FROM MK_DAYMAKE A WHERE A.JOB_DATE BETWEEN ? AND ? "
               "GROUP BY A.JOB_DATE, A.MACH_CODE, A.DAY_GUBUN HAVING COUNT(DISTINCT A.MANAGER) > 1 "
               "UNION SELECT REPLACE(A.ORDER_DATE, '-', '/'), A.MACH_CODE, A.DAY_GUBUN FROM MK_DAY_ORDER A "
               "WHERE ")
        + linesOfPeriod
        + QStringLiteral(" GROUP BY REPLACE(A.ORDER_DATE, '-', '/'), A.MACH_CODE, A.DAY_GUBUN HAVING COUNT(DISTINCT A.WORK_ID) > 1 "
               "UNION SELECT A.JOB_DATE, A.MACH_CODE, A.DAY_GUBUN FROM MK_DAYMAKE A WHERE A.JOB_DATE BETWEEN ? AND ? "
               "AND ISNULL(A.MANAGER, '') = '' GROUP BY A.JOB_DATE, A.MACH_CODE, A.DAY_GUBUN) a "
               "LEFT JOIN MK_MACHINE M ON M.MACH_CODE = a.MACH_CODE "
               "LEFT JOIN MK_DAY_ORDER D ON ")
        + data::fnOrderDateJoin(QStringLiteral("D.ORDER_DATE"), QStringLiteral("a.JOB_DATE"))
        + QStringLiteral(" AND D.MACH_CODE = a.MACH_CODE AND D.DAY_GUBUN = a.DAY_GUBUN "
                         "LEFT JOIN MK_DAYMAKE c ON c.JOB_DATE = a.JOB_DATE AND c.MACH_CODE = a.MACH_CODE "
                         "AND c.DAY_GUBUN = a.DAY_GUBUN AND c.ORD_SERL = D.ORD_SERL "
                         "LEFT JOIN TCFUSER E ON E.EMP_CODE = D.WORK_ID LEFT JOIN TCFUSER F ON F.EMP_CODE = c.MANAGER "
                         ") q ORDER BY q.JOB_DATE, ")
        + fnMachineOrderSql(QStringLiteral("q.MACH_NAME"), QStringLiteral("q.MAKE_CODE"))
        + QStringLiteral(", q.DAY_GUBUN, ISNULL(q.EMP_PLAN, ''), ISNULL(q.EMP_MAKE, '')");
}

} // namespace production
