/*
 * Answers two schedule procedures from MK_NEW_SCHEDULE: the lines of one day, and stop minutes per
 * machine and stop code with a run rate. Both build their SQL from pieces while filling one list
 * of bound values, so each piece with a placeholder must join the text in the same order as its
 * value joins the list. The day's lines go back as the server gives them, whereas the stop times
 * are read twice, once for minutes and once for shifts, and combined here. The registration at the
 * end is the only way in to the two procedures.
 */
#include "reports/production/schedule_reports.h"

#include <cmath>
#include <map>

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "production/orders/work_time.h"

namespace reports {

namespace {

// Positions count from 0 here, one less than the numbering in the lists of the request header.
// Trimming lets a blank position count as empty in the tests below.
QString arg(const db::ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); }

// Keeps only the last result set of the run, and gives an empty one when the run returned none, so
// callers can read the row count without a check.
db::ResultSet run(db::ProcedureContext& ctx, const QString& sql, const std::vector<db::Value>& params)
{
    std::vector<db::ResultSet> got = ctx.connection().run(sql.toStdString(), params);
    if (got.empty()) return db::ResultSet();
    return std::move(got.back());
}

// the machines of a section, else of a department: the condition on M (MK_MACHINE) and F (MK_FACTORY)
QString machineScope(const QString& section, const QString& department, std::vector<db::Value>& params)
{
    // The section wins and the department is then ignored. Each branch adds one value for its one
    // placeholder, so the returned text must follow the conditions whose values are already in the
    // list. With both empty neither text nor list changes.
    if (!section.isEmpty()) {
        params.emplace_back(section.toStdString());
        return QStringLiteral(" AND M.FT_CODE = ?");
    }
    if (!department.isEmpty()) {
        params.emplace_back(department.toStdString());
        return QStringLiteral(" AND F.DEPT_CODE = ?");
    }
    return {};
}

// Expects the schedule under the alias S. Being a left join it keeps lines whose stop code has no
// name, which is why both readers wrap CLASS_NAME in ISNULL.
const char* const kStopName = " LEFT JOIN TCF011 C ON C.UPMUGU_CODE = '30' AND C.BULRU_CODE = '30' AND C.CLASS_CODE = S.STOP_CODE";

void scheduleDay(db::ProcedureContext& ctx)
{
    const QString date = arg(ctx, 0), kind = arg(ctx, 1), section = arg(ctx, 2), department = arg(ctx, 3);
    std::vector<db::Value> params{date.toStdString()};
    // The kinds go into the text unbound, since they are fixed literals chosen here and not the
    // caller's text. Stop lines (J) come along with main work but not with samples; a value other
    // than "1" or "2" takes all three.
    QString kinds = kind == QLatin1String("1") ? QStringLiteral("'R', 'J'") : kind == QLatin1String("2") ? QStringLiteral("'S'")
                                                                                                        : QStringLiteral("'R', 'S', 'J'");
    // A J line keeps its shift in PO_NO1 and its note in NOTE3, so the CASEs fill the stop columns
    // for J alone and keep an order number out of SHIFT. A person's code stands in where no user
    // name is found. The one placeholder in this text is the date, already first in the list
    // before machineScope adds its own.
    const QString sql =
        QStringLiteral(
            "SELECT CASE S.JOB_GUBUN WHEN 'R' THEN 1 WHEN 'S' THEN 2 ELSE 3 END AS BLOCK, ISNULL(M.FT_CODE, '') AS FT_CODE,"
            " ISNULL(F.FT_NAME, '') AS FT_NAME, S.MACH_CODE, ISNULL(M.MACH_NAME, S.MACH_CODE) AS MACH_NAME, S.SERL,"
            " ISNULL(W1.WS_NAME, '') AS WS_NAME1, ISNULL(W2.WS_NAME, '') AS WS_NAME2, ISNULL(S.LOT_NO1, '') AS LOT_NO1,"
            " ISNULL(S.LOT_NO2, '') AS LOT_NO2, ISNULL(S.CHIM_SU1, 0) AS CHIM_SU1, ISNULL(S.CHIM_SU2, 0) AS CHIM_SU2,"
            " ISNULL(U1.EMP_KNAME, ISNULL(S.EMP_SALES, '')) AS EMP_SALES, ISNULL(U2.EMP_KNAME, ISNULL(S.EMP_PROD, '')) AS EMP_PROD,"
            " ISNULL(U3.EMP_KNAME, ISNULL(S.EMP_MASTER, '')) AS EMP_MASTER, ISNULL(U4.EMP_KNAME, ISNULL(S.WORKER_PROD, '')) AS WORKER_PROD,"
            " ISNULL(S.SMP_ORIGINAL, '') AS SMP_NO, ISNULL(S.LOT_NO, '') AS LOT_NO, ISNULL(S.MAKE_KG, 0) AS MAKE_KG,"
            " CASE WHEN S.JOB_GUBUN = 'J' THEN ISNULL(S.STOP_CODE, '') ELSE '' END AS STOP_CODE,"
            " CASE WHEN S.JOB_GUBUN = 'J' THEN ISNULL(C.CLASS_NAME, '') ELSE '' END AS STOP_NAME,"
            " CASE WHEN S.JOB_GUBUN = 'J' THEN ISNULL(S.PO_NO1, '') ELSE '' END AS SHIFT,"
            " CASE WHEN S.JOB_GUBUN = 'J' THEN ISNULL(S.STOP_TIME, 0) ELSE 0 END AS STOP_TIME,"
            " ISNULL(CASE WHEN S.JOB_GUBUN = 'J' THEN S.NOTE3 ELSE S.NOTE2 END, '') AS NOTE"
            " FROM MK_NEW_SCHEDULE S LEFT JOIN MK_MACHINE M ON M.MACH_CODE = S.MACH_CODE LEFT JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE"
            " LEFT JOIN MK_WORKSHEET W1 ON W1.PO_NO = S.PO_NO1 AND W1.COM_CODE = S.COM_CODE1 AND W1.WS_SERL = S.WS_SERL1"
            " LEFT JOIN MK_WORKSHEET W2 ON W2.PO_NO = S.PO_NO2 AND W2.COM_CODE = S.COM_CODE2 AND W2.WS_SERL = S.WS_SERL2"
            " LEFT JOIN TCFUSER U1 ON U1.EMP_CODE = S.EMP_SALES LEFT JOIN TCFUSER U2 ON U2.EMP_CODE = S.EMP_PROD"
            " LEFT JOIN TCFUSER U3 ON U3.EMP_CODE = S.EMP_MASTER LEFT JOIN TCFUSER U4 ON U4.EMP_CODE = S.WORKER_PROD")
        + QString::fromUtf8(kStopName) + QStringLiteral(" WHERE S.SC_DATE = ? AND S.JOB_GUBUN IN (") + kinds + QStringLiteral(")")
        + machineScope(section, department, params) + QStringLiteral(" ORDER BY FT_CODE, BLOCK, MACH_NAME, S.MACH_CODE, S.SERL");
    ctx.addResult(run(ctx, sql, params));
}

void stopTime(db::ProcedureContext& ctx)
{
    const QString date = arg(ctx, 0), period = arg(ctx, 1), kind = arg(ctx, 2), section = arg(ctx, 3), item = arg(ctx, 4);
    const bool byItem = arg(ctx, 5) == QLatin1String("1");
    const QString department = arg(ctx, 6);
    // Both bounds are included, and a single day comes back as the same date twice.
    const auto [from, to] = fnSchedulePeriod(date, period);
    std::vector<db::Value> params{from.toStdString(), to.toStdString()};
    QString where = QStringLiteral(" WHERE S.JOB_GUBUN = 'J' AND S.SC_DATE >= ? AND S.SC_DATE <= ?");
    // "0" takes stop code 00 alone and "1" every other code. The ISNULL matters there: a NULL code
    // compared directly would be neither equal nor unequal, and the line would drop out. Other
    // values add no condition.
    if (kind == QLatin1String("0")) where += QStringLiteral(" AND S.STOP_CODE = '00'");
    else if (kind == QLatin1String("1")) where += QStringLiteral(" AND ISNULL(S.STOP_CODE, '') <> '00'");
    where += machineScope(section, department, params);
    if (!item.isEmpty()) {
        where += QStringLiteral(" AND M.TG_CODE = ?");
        // Added after the section or department value, matching the place of its condition in the
        // text.
        params.emplace_back(item.toStdString());
    }
    // Shared with the shift query below, as are the conditions and the bound values, so both reads
    // cover the same stoppages. The inner join leaves out lines whose machine is not in
    // MK_MACHINE.
    const QString from_ = QStringLiteral(" FROM MK_NEW_SCHEDULE S JOIN MK_MACHINE M ON M.MACH_CODE = S.MACH_CODE"
                                         " LEFT JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = M.TG_CODE");
    // The same expression text is used in SELECT and in GROUP BY; the two must stay identical or
    // the server rejects the grouping.
    const QString key = byItem ? QStringLiteral("ISNULL(M.TG_CODE, '')") : QStringLiteral("ISNULL(M.FT_CODE, '')");
    const QString name = byItem ? QStringLiteral("ISNULL(G.TG_NAME, '')") : QStringLiteral("ISNULL(F.FT_NAME, '')");
    // The loops below read these columns by number: 2 is the machine code and 6 the minutes. The
    // ordering keeps a machine's rows together, which the first-row test relies on.
    const db::ResultSet rows = run(
        ctx,
        QStringLiteral("SELECT ") + key + QStringLiteral(" AS GRP_KEY, ") + name
            + QStringLiteral(" AS GRP_NAME, S.MACH_CODE, ISNULL(M.MACH_NAME, S.MACH_CODE) AS MACH_NAME, ISNULL(S.STOP_CODE, '') AS STOP_CODE,"
                             " ISNULL(C.CLASS_NAME, '') AS STOP_NAME, SUM(ISNULL(S.STOP_TIME, 0)) AS STOP_MIN")
            + from_ + QString::fromUtf8(kStopName) + where + QStringLiteral(" GROUP BY ") + key + QStringLiteral(", ") + name
            + QStringLiteral(", S.MACH_CODE, M.MACH_NAME, S.STOP_CODE, C.CLASS_NAME ORDER BY GRP_KEY, MACH_NAME, S.MACH_CODE, STOP_CODE"),
        params);
    // the shifts holding the machine's stoppages shown, each counted once
    const db::ResultSet shifts = run(ctx, QStringLiteral("SELECT S.MACH_CODE, S.SC_DATE, ISNULL(S.PO_NO1, '') AS SHIFT") + from_ + where
                                              + QStringLiteral(" GROUP BY S.MACH_CODE, S.SC_DATE, S.PO_NO1"),
                                     params);
    // Both maps are keyed by the machine code as read, untrimmed, and are looked up the same way.
    std::map<QString, double> shiftMinutes, stopped;
    // One row per machine, date and shift, so a machine stopped in two shifts on each of three
    // days adds up six shifts.
    for (std::size_t r = 0; r < shifts.rowCount(); ++r) shiftMinutes[shifts.text(r, 0)] += production::fnShiftMinutes(shifts.text(r, 2));
    // Totals a machine over all its stop codes, and has to finish before the output loop, since
    // the rate on a machine's first row already needs the whole sum.
    for (std::size_t r = 0; r < rows.rowCount(); ++r) stopped[rows.text(r, 2)] += rows.text(r, 6).toDouble();

    db::ResultSet out({"GRP_KEY", "GRP_NAME", "MACH_CODE", "MACH_NAME", "STOP_CODE", "STOP_NAME", "STOP_MIN", "SHIFT_MIN", "RUN_RATE"});
    QString machine;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        std::vector<db::Value> row;
        for (int c = 0; c < 6; ++c) row.emplace_back(rows.text(r, c).trimmed().toStdString());
        row.emplace_back(rows.text(r, 6).toDouble());
        const QString m = rows.text(r, 2);
        // Only the first row of a machine carries its shift minutes and rate; its other stop codes
        // get 0, so summing SHIFT_MIN over the rows counts each machine once.
        const bool first = m != machine;
        machine = m;
        const double shift = first ? shiftMinutes[m] : 0;
        row.emplace_back(shift);
        // Percent of the shift time not stopped, to one decimal: 720 shift minutes with 90 stopped
        // give 630 * 1000 / 720 = 875, and so 87.5. The test on shift avoids dividing by zero.
        row.emplace_back(first && shift > 0 ? std::round((shift - stopped[m]) * 1000 / shift) / 10 : 0.0);
        out.appendRow(row);
    }
    ctx.addResult(std::move(out));
}

} // namespace

// Gives the first and last date text of the period holding the date. "2024/02/16" with "1" gives
// "2024/02/01" to "2024/02/31"; the 31st need not exist, because the bounds are texts to compare
// with and not dates to convert. Any period but "1" and "2" means the day itself.
std::pair<QString, QString> fnSchedulePeriod(const QString& date, const QString& period)
{
    const QString d = date.trimmed();
    if (period == QLatin1String("1")) return {d.left(7) + QStringLiteral("/01"), d.left(7) + QStringLiteral("/31")};
    if (period == QLatin1String("2")) return {d.left(4) + QStringLiteral("/01/01"), d.left(4) + QStringLiteral("/12/31")};
    return {d, d};
}

// The names are what callers run the procedures by, so renaming one here means renaming it
// wherever it is called.
void sbRegisterScheduleReports(db::Registry& registry)
{
    registry.addProcedure("KNTQ0930_SCHEDULE_DAY", scheduleDay);
    registry.addProcedure("KNTQ0930_STOP_TIME", stopTime);
}

} // namespace reports
