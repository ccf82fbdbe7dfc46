/*
 * Answers the knitting plant's schedule reports from the database: the day's machine schedule,
 * stoppage minutes, machine performance against standards, the order balance, order progress with
 * run-out days, and shipments per machine line. Each report is a procedure that reads its
 * arguments by position, builds SQL text while pushing the bound values in the order of their
 * markers, merges the results in maps keyed by trimmed codes, and adds one result set to the
 * context. Two shared sources feed the larger reports: the production facts statement, grouped
 * through factsBy, and the work steps of the order balance, whose final select each caller
 * replaces. No state outlives a call, and the registration function at the end makes the
 * procedures reachable by name.
 */
#include "reports/production/schedule/schedule_reports.h"

#include <QDate>
#include <algorithm>
#include <set>
#include <cmath>
#include <map>

#include "masters/plant/machine_code.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "production/orders/work_time.h"
#include "production/rolls/production_facts.h"
#include "data/order_date.h"
#include "fabric/shipped_kg.h"
#include "orders/work_kind.h"
#include "preorders/preorders.h"
#include "reports/orders/order_balance.h"
#include "reports/production/production_conditions.h"
#include "settlement/settlement_rules.h"
#include "data/sql_filter.h"

namespace reports {

namespace {

// Trimming lets an argument of blanks count as "not asked" in the isEmpty() tests below, and lets
// codes match the trimmed texts taken from result sets.
QString arg(const db::ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); }

// Keeps the last result set when a statement gives several, and gives an empty one without columns
// when it gives none, so callers can loop over rowCount() without a check.
db::ResultSet run(db::ProcedureContext& ctx, const QString& sql, const std::vector<db::Value>& params)
{
    std::vector<db::ResultSet> got = ctx.connection().run(sql.toStdString(), params);
    if (got.empty()) return db::ResultSet();
    return std::move(got.back());
}

// The production figures of `facts` (as F, with `joins` after them) summed by `keys`: "SELECT
// keys, sums FROM (facts) F joins GROUP BY keys", then `order`.
db::ResultSet factsBy(db::ProcedureContext& ctx, const production::ProductionFactsStatement& facts, const QString& keys, const QString& sums,
                      const QString& joins = {}, const QString& order = {})
{
    // The facts' own values are the only ones bound here, so keys, sums, joins and order must not
    // contain a marker of their own. The keys appear both in the select list and in GROUP BY, so
    // they must be expressions without aliases.
    return run(ctx,
               QStringLiteral("SELECT ") + keys + QStringLiteral(", ") + sums + QStringLiteral(" FROM (") + facts.sql + QStringLiteral(") F")
                   + joins + QStringLiteral(" GROUP BY ") + keys + order,
               facts.params);
}

// the machines of a section, else of a department: the condition on M (MK_MACHINE) and F (MK_FACTORY)
QString machineScope(const QString& section, const QString& department, std::vector<db::Value>& params)
{
    // A section wins over a department: with both given, the department is neither bound nor
    // tested. The value is pushed at the moment the text is made, so the returned text must stand
    // after the markers already bound and before those bound later.
    if (!section.isEmpty()) {
        params.emplace_back(section.toStdString());
        return QStringLiteral(" AND M.FT_CODE = ?");
    }
    if (!department.isEmpty()) {
        params.emplace_back(department.toStdString());
        // This condition reads MK_FACTORY, so a statement that can get a department must join that
        // table as F. Callers that pass an empty department can do without the join.
        return QStringLiteral(" AND F.DEPT_CODE = ?");
    }
    return {};
}

// The values given, each bound as its column's (an empty one leaves its column open), and the work
// kind of the order line O ("1" main work, "2" samples, by its style: orders/work_kind.h), appended
// to the statement in the order of its text.
void narrowed(QString& sql, std::vector<db::Value>& params, std::initializer_list<std::pair<const char*, QString>> values,
              const QString& workKind = {})
{
    // The text is appended as further conditions, so the statement must already have its WHERE. A
    // work kind adds a condition on O.COM_CODE and O.PO_NO, so it may be passed only where an
    // order line is joined as O.
    data::SqlFilter f;
    for (const auto& [column, value] : values) f.equal(QString::fromUtf8(column), value.toStdString());
    const QString kind = orders::fnWorkKindOfRowSql(workKind.toStdString(), QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"));
    f.add(!kind.isEmpty(), kind);
    sql += f.sql;
    // The values go behind those already in params, which matches the markers only if each earlier
    // marker of the statement has its value pushed before this call.
    params.insert(params.end(), f.params.begin(), f.params.end());
}

// The join reads S.STOP_CODE, so it fits only behind a schedule table named S. As a left join it
// keeps a stoppage whose code has no class row, and the name then falls back to an empty text in
// the selects.
const char* const kStopName = " LEFT JOIN TCF011 C ON C.UPMUGU_CODE = '30' AND C.BULRU_CODE = '30' AND C.CLASS_CODE = S.STOP_CODE";

// Builds the whole report in one statement, a row per schedule entry. The entry kinds 'R', 'S' and
// 'J' become blocks 1, 2 and 3, which order the rows within a section before the machine does.
void scheduleDay(db::ProcedureContext& ctx)
{
    const QString date = arg(ctx, 0), kind = arg(ctx, 1), section = arg(ctx, 2), department = arg(ctx, 3);
    // The date's marker stands in the WHERE text ahead of the section's or department's, so it is
    // bound first; machineScope adds its value while the statement is put together.
    std::vector<db::Value> params{date.toStdString()};
    // Kind "1" shows the 'R' entries with the stoppages, "2" the 'S' entries alone, and any other
    // value all three. The list is picked from fixed literals and never holds argument text, so it
    // can go into the statement unbound.
    QString kinds = kind == QLatin1String("1") ? QStringLiteral("'R', 'J'") : kind == QLatin1String("2") ? QStringLiteral("'S'")
                                                                                                        : QStringLiteral("'R', 'S', 'J'");
    // One table serves different kinds of entry: for a 'J' entry PO_NO1 is read as the shift and
    // NOTE3 as the note, for the others NOTE2 is the note. The stop columns are therefore blank or
    // 0 outside 'J'. An employee without a user record prints the code stored in the entry in
    // place of a name.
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
        + machineScope(section, department, params) + QStringLiteral(" ORDER BY FT_CODE, BLOCK, ")
        + fnMachineOrderSql(QStringLiteral("ISNULL(M.MACH_NAME, S.MACH_CODE)"), QStringLiteral("S.MACH_CODE")) + QStringLiteral(", S.SERL");
    ctx.addResult(run(ctx, sql, params));
}

// Runs two statements over the same stoppages: one sums minutes per machine and stop code, the
// other adds up the length of the shifts in which those stoppages fell. The running rate then sets
// the one against the other, per machine.
void stopTime(db::ProcedureContext& ctx)
{
    const QString date = arg(ctx, 0), period = arg(ctx, 1), kind = arg(ctx, 2), section = arg(ctx, 3), item = arg(ctx, 4);
    const bool byItem = arg(ctx, 5) == QLatin1String("1");
    const QString department = arg(ctx, 6);
    const auto [from, to] = fnSchedulePeriod(date, period);
    std::vector<db::Value> params{from.toStdString(), to.toStdString()};
    // The condition text and its values are used by both statements unchanged, so a condition
    // added here narrows the minutes and the shifts alike, and its value must be pushed in the
    // order of the text.
    QString where = QStringLiteral(" WHERE S.JOB_GUBUN = 'J' AND S.SC_DATE >= ? AND S.SC_DATE <= ?");
    // Code '00' stands apart from all others: kind "0" takes it alone, "1" everything else
    // including entries without a code, which ISNULL turns into '' so that they pass the
    // comparison. Any other kind leaves both in.
    if (kind == QLatin1String("0")) where += QStringLiteral(" AND S.STOP_CODE = '00'");
    else if (kind == QLatin1String("1")) where += QStringLiteral(" AND ISNULL(S.STOP_CODE, '') <> '00'");
    where += machineScope(section, department, params);
    if (!item.isEmpty()) {
        where += QStringLiteral(" AND M.TG_CODE = ?");
        params.emplace_back(item.toStdString());
    }
    // the section's table only where a name or the department is read, the group's where its name is
    const QString schedule = QStringLiteral(" FROM MK_NEW_SCHEDULE S JOIN MK_MACHINE M ON M.MACH_CODE = S.MACH_CODE");
    const QString factory = QStringLiteral(" LEFT JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE");
    // The section table can be left out only when grouping by fabric group with no department
    // asked. Grouping by section reads F.FT_NAME, and a department makes the condition read
    // F.DEPT_CODE.
    const QString from_ = schedule + (byItem && department.isEmpty() ? QString() : factory)
        + (byItem ? QStringLiteral(" LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = M.TG_CODE") : QString());
    // The shift statement prints no names, so it needs the section table for the department
    // condition alone.
    const QString shiftFrom = schedule + (department.isEmpty() ? QString() : factory);
    const QString key = byItem ? QStringLiteral("ISNULL(M.TG_CODE, '')") : QStringLiteral("ISNULL(M.FT_CODE, '')");
    const QString name = byItem ? QStringLiteral("ISNULL(G.TG_NAME, '')") : QStringLiteral("ISNULL(F.FT_NAME, '')");
    // A row is one machine and one stop code, so a machine stopped for three reasons has three
    // rows. The order keeps a machine's rows together, which the loop over them below relies on to
    // find its first row.
    const db::ResultSet rows = run(
        ctx,
        QStringLiteral("SELECT ") + key + QStringLiteral(" AS GRP_KEY, ") + name
            + QStringLiteral(" AS GRP_NAME, S.MACH_CODE, ISNULL(M.MACH_NAME, S.MACH_CODE) AS MACH_NAME, ISNULL(S.STOP_CODE, '') AS STOP_CODE,"
                             " ISNULL(C.CLASS_NAME, '') AS STOP_NAME, SUM(ISNULL(S.STOP_TIME, 0)) AS STOP_MIN")
            + from_ + QString::fromUtf8(kStopName) + where + QStringLiteral(" GROUP BY ") + key + QStringLiteral(", ") + name
            + QStringLiteral(", S.MACH_CODE, M.MACH_NAME, S.STOP_CODE, C.CLASS_NAME ORDER BY GRP_KEY, ")
            + fnMachineOrderSql(QStringLiteral("ISNULL(M.MACH_NAME, S.MACH_CODE)"), QStringLiteral("S.MACH_CODE")) + QStringLiteral(", STOP_CODE"),
        params);
    // the shifts holding the machine's stoppages shown, each counted once, their minutes summed
    // by the statement (a row per machine, not per shift)
    const db::ResultSet shifts =
        run(ctx,
            QStringLiteral("SELECT X.MACH_CODE, SUM(CASE WHEN UPPER(LTRIM(RTRIM(X.SHIFT))) = 'N' THEN %1 ELSE %2 END) FROM"
                           " (SELECT DISTINCT S.MACH_CODE, S.SC_DATE, ISNULL(S.PO_NO1, '') AS SHIFT")
                    .arg(production::fnShiftMinutes(QStringLiteral("N")))
                    .arg(production::fnShiftMinutes(QStringLiteral("D")))
                + shiftFrom + where + QStringLiteral(") X GROUP BY X.MACH_CODE"),
            params);
    // Both maps are keyed by the machine code as the database returns it, untrimmed, and so is the
    // lookup below. Trimming in just one of these places would make padded codes miss their
    // minutes.
    std::map<QString, double> shiftMinutes, stopped;
    for (std::size_t r = 0; r < shifts.rowCount(); ++r) shiftMinutes[shifts.text(r, 0)] = shifts.text(r, 1).toDouble();
    for (std::size_t r = 0; r < rows.rowCount(); ++r) stopped[rows.text(r, 2)] += rows.text(r, 6).toDouble();

    db::ResultSet out({"GRP_KEY", "GRP_NAME", "MACH_CODE", "MACH_NAME", "STOP_CODE", "STOP_NAME", "STOP_MIN", "SHIFT_MIN", "RUN_RATE"});
    QString machine;
    for (std::size_t r = 0; r < rows.rowCount(); ++r) {
        std::vector<db::Value> row;
        for (int c = 0; c < 6; ++c) row.emplace_back(rows.text(r, c).trimmed().toStdString());
        row.emplace_back(rows.text(r, 6).toDouble());
        const QString m = rows.text(r, 2);
        // Only the first row of a machine carries SHIFT_MIN and RUN_RATE; its further stop codes
        // get 0, so that adding up the column counts each machine's shift time once.
        const bool first = m != machine;
        machine = m;
        const double shift = first ? shiftMinutes[m] : 0;
        row.emplace_back(shift);
        // The rate is the running share of the shift time in per cent to one decimal, over all
        // stop codes of the machine. With 960 shift minutes and 75 stopped, 885 * 1000 / 960 =
        // 921.9 rounds to 922 and gives 92.2. No shift minutes give 0, which also avoids the
        // division by zero.
        row.emplace_back(first && shift > 0 ? std::round((shift - stopped[m]) * 1000 / shift) / 10 : 0.0);
        out.appendRow(row);
    }
    ctx.addResult(std::move(out));
}

// A text that is no number, an empty one included, reads as 0, so a missing figure adds nothing to
// a sum.
double number(const db::ResultSet& rs, std::size_t r, int c) { return rs.text(r, c).trimmed().toDouble(); }
// Halves go away from zero, as std::round does: 12.346 to two places becomes 1234.6, then 1235,
// then 12.35.
double round(double v, int places)
{
    const double f = std::pow(10.0, places);
    return std::round(v * f) / f;
}
// Per cent to one decimal, so 45 of 60 gives 75.0. A whole of 0 or less gives 0, which makes a
// machine without a standard print 0 and not infinity.
double ratio(double part, double whole) { return whole > 0 ? round(part * 100 / whole, 1) : 0.0; }

// Collects a machine's raw sums while the result sets are read. Averages and rounding wait until
// the output row is formed, so that rounding errors do not add up over the days.
struct MachineFigures {
    QString grpKey, grpName, name;
    // rpmSum is divided by rpmCount, which leaves out rolls without a speed. setRpmSum and
    // setCutSum are weighted by rolls, and lineCount holds the number of those rolls, not of order
    // lines, so it is the divisor that matches them.
    double cuts = 0, kg = 0, rpmSum = 0, rpmCount = 0, setRpmSum = 0, setCutSum = 0, lineCount = 0;
    // standard and the kilograms belong together, amount and standardAmount are both in dong. The
    // last three stay 0 when the report is asked for speeds.
    double standard = 0, amount = 0, standardAmount = 0;
    // Set once the production figures name the machine; it decides whether the machine is listed
    // when idle ones are not wanted.
    bool knitted = false;
};

// A row's place in a report listed by group and machine: its group, its machine in the one order
// of machines (fnMachineOrderKey), then the rest of its key.
struct MachinePlace {
    QString group;
    MachineOrderKey machine;
    QString rest;
    // Compares group first, then machine, then the rest, so rows of one group stay together
    // whatever their machines are called. Every sort of MachinePlace goes through this, so a new
    // field must be added to both ties.
    bool operator<(const MachinePlace& o) const { return std::tie(group, machine, rest) < std::tie(o.group, o.machine, o.rest); }
};

// A machine with its names and those of its section and fabric group, read by machineOf.
const QString kMachines = QStringLiteral(
    "SELECT M.MACH_CODE, ISNULL(M.MACH_NAME, M.MACH_CODE), ISNULL(M.FT_CODE, ''), ISNULL(F.FT_NAME, ''), ISNULL(M.TG_CODE, ''),"
    " ISNULL(G.TG_NAME, '') FROM MK_MACHINE M LEFT JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE"
    " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = M.TG_CODE");

// The machine of row r of kMachines, grouped by its fabric group (`byItem`) or its section.
MachineFigures machineOf(const db::ResultSet& rs, std::size_t r, bool byItem)
{
    // The fields are read by position in the select list of kMachines, so a column added there
    // must go at the end or the numbers here must move with it.
    MachineFigures m;
    m.name = rs.text(r, 1).trimmed();
    m.grpKey = (byItem ? rs.text(r, 4) : rs.text(r, 2)).trimmed();
    m.grpName = (byItem ? rs.text(r, 5) : rs.text(r, 3)).trimmed();
    return m;
}

// Gathers per machine in four passes: the machine list, the production with fabric targets and
// amounts, the group standards per day, and the rolls' speeds with their settings. The passes meet
// in one map by machine code, and the output is formed from it at the end. The order matters,
// because the standards pass needs to know which days found a fabric target.
void adjustment(db::ProcedureContext& ctx)
{
    const QString date = arg(ctx, 0), group = arg(ctx, 1), section = arg(ctx, 2), workKind = arg(ctx, 3), customer = arg(ctx, 4),
                  po = arg(ctx, 5);
    // Here "0" asks for grouping by fabric group and anything else for sections, while stopTime
    // and orderProgress take "1" for the fabric group.
    const bool byItem = arg(ctx, 6) == QLatin1String("0");
    const auto [from, to] = fnSchedulePeriod(date, arg(ctx, 7));
    // With "0" each listed machine prints, even without production; otherwise the list is built
    // from the production and holds just the machines that knitted.
    const bool everyMachine = arg(ctx, 8) == QLatin1String("0");
    const QString measure = arg(ctx, 10).toUpper();
    // A report of speeds skips the target and price lookups, which cost a query for each new
    // fabric and style. Its standard and amount columns then come out as 0.
    const bool standards = measure != QLatin1String("RPM");

    std::map<QString, MachineFigures> machines; // by machine code
    std::vector<QString> order;
    // the machines in use of the section and group, an idle one printing nothing
    {
        std::vector<db::Value> params;
        // The always true condition lets each following part start with AND, whether or not an
        // earlier one was added.
        QString sql = kMachines + QStringLiteral(" WHERE 1 = 1");
        if (everyMachine) sql += QStringLiteral(" AND M.USE_YN = 'Y'");
        sql += machineScope(section, QString(), params);
        // The machine's own group is tested only for the full list. Otherwise a machine registered
        // under another group that knitted fabric of the asked one must stay known here, since the
        // production itself is narrowed by fabric group.
        if (everyMachine && !group.isEmpty()) {
            sql += QStringLiteral(" AND M.TG_CODE = ?");
            params.emplace_back(group.toStdString());
        }
        const db::ResultSet rs = run(ctx, sql, params);
        for (std::size_t r = 0; r < rs.rowCount(); ++r) machines[rs.text(r, 0).trimmed()] = machineOf(rs, r, byItem);
    }

    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(fnProductionReportConditions(
        {.from = from, .to = to, .customer = customer, .poNo = po, .section = section, .item = group, .workKind = workKind}));
    // per machine, day, shift, fabric and style: the cuts and kilograms, with the line's settings
    const db::ResultSet made = factsBy(ctx, facts,
                                       QStringLiteral("F.MACH_CODE, F.JOB_DATE, F.DAY_GUBUN, F.TG_CODE, F.TF_CODE, F.TFS_CODE, F.YARN_GUBUN,"
                                                      " F.CHIM_CNT, F.COM_CODE, F.PO_NO, F.WS_SERL"),
                                       QStringLiteral("SUM(F.ROLL_CNT), SUM(F.WEIGHT)"), {},
                                       QStringLiteral(" ORDER BY F.MACH_CODE, F.JOB_DATE, F.DAY_GUBUN"));

    // These maps keep the answers of the lookups below, including "nothing found", so that a
    // fabric, style or group met in many rows is queried once. They live for this call alone.
    std::map<QString, std::pair<double, double>> groupStandards; // STD_QTY, STD_AMT by group
    std::map<QString, double> fabricTargets;                     // by fabric key and shift
    std::map<QString, std::pair<data::Decimal, data::Decimal>> prices; // by style side, its first round's
    std::map<QString, bool> dayHasTarget;                       // machine and day: a fabric target found
    std::map<QString, QString> dayGroup;                        // machine and day: its group
    for (std::size_t r = 0; r < made.rowCount(); ++r) {
        const QString mach = made.text(r, 0).trimmed();
        auto it = machines.find(mach);
        if (it == machines.end()) {
            if (everyMachine) continue; // not in use, or outside the section's group
            // a machine no longer listed: its own names, else its code
            const db::ResultSet info = run(ctx, kMachines + QStringLiteral(" WHERE M.MACH_CODE = ?"), {mach.toStdString()});
            MachineFigures m;
            if (info.rowCount()) m = machineOf(info, 0, byItem);
            else m.name = mach;
            // The new entry goes into the map, so the machine's next rows find it and the query
            // for its names is not repeated. References to other entries stay valid, as std::map
            // does not move its elements.
            it = machines.emplace(mach, m).first;
        }
        MachineFigures& m = it->second;
        m.knitted = true;
        // Columns 0 to 10 are the grouping keys in the order given above, 11 the cuts and 12 the
        // kilograms. A change to the keys shifts all the numbers used in this loop.
        const double kg = number(made, r, 12);
        m.cuts += number(made, r, 11);
        m.kg += kg;
        if (!standards) continue;
        const QString day = made.text(r, 1).trimmed(), shift = made.text(r, 2).trimmed(), tg = made.text(r, 3).trimmed();
        const QString dayKey = mach + QLatin1Char('|') + day;
        // emplace leaves an existing entry alone, so a machine that knitted fabrics of two groups
        // on one day takes the standards of the group met first and is counted for that day once.
        dayGroup.emplace(dayKey, tg);
        // the fabric's target of the shift, once per machine, day, shift and fabric
        const QString fabric = QStringList{tg, made.text(r, 4).trimmed(), made.text(r, 5).trimmed(), made.text(r, 6).trimmed(),
                                           made.text(r, 7).trimmed()}
                                   .join(QChar(0x1f));
        // Night appears in the figures as "N" or as "2"; every other shift value takes the day
        // target.
        const bool night = shift == QLatin1String("N") || shift == QLatin1String("2");
        const QString shiftKey = dayKey + QLatin1Char('|') + shift + QLatin1Char('|') + fabric;
        // The production rows are split by order line too, so one fabric can come up several times
        // in a shift. The key lets its target count once: two order lines on a fabric with 300 kg
        // a shift add 300 to the standard, not 600.
        if (!fabricTargets.count(shiftKey)) {
            const db::ResultSet t = run(ctx,
                                        QStringLiteral("SELECT MAX(") + (night ? QStringLiteral("NIGHT_ORDER_KG") : QStringLiteral("DAY_ORDER_KG"))
                                            + QStringLiteral(") FROM MK_TEXTILE_INFO WHERE TG_CODE = ? AND TF_CODE = ? AND TFS_CODE = ?"
                                                             " AND YARN_GUBUN = ? AND CHIM_CNT = ?"),
                                        {tg.toStdString(), made.text(r, 4).trimmed().toStdString(), made.text(r, 5).trimmed().toStdString(),
                                         made.text(r, 6).trimmed().toStdString(), made.text(r, 7).trimmed().toDouble()});
            const double target = t.rowCount() ? number(t, 0, 0) : 0;
            fabricTargets[shiftKey] = target;
            // A target of 0 does not mark the day, so the day can still fall back on the group's
            // standard quantity further down. The 0 is nevertheless kept in the map, which saves
            // asking again.
            if (target > 0) {
                m.standard += target;
                dayHasTarget[dayKey] = true;
            }
        }
        // the knitting amount at the style's first round's prices
        const QString side = QStringList{made.text(r, 8).trimmed(), made.text(r, 9).trimmed(), made.text(r, 10).trimmed()}.join(QChar(0x1f));
        // Only the first row by STEP is read, so later rounds' prices have no effect here. A style
        // without a row is stored with two zero prices, and so is a price text that does not
        // parse.
        if (!prices.count(side)) {
            const db::ResultSet p = run(ctx,
                                        QStringLiteral("SELECT ISNULL(UNIT_PRICE, 0), ISNULL(VND_PRICE, 0) FROM MK_WS_STYLE WHERE COM_CODE = ? AND PO_NO = ?"
                                                       " AND WS_SERL = ? ORDER BY STEP"),
                                        {made.text(r, 8).trimmed().toStdString(), made.text(r, 9).trimmed().toStdString(),
                                         made.text(r, 10).trimmed().toStdString()});
            prices[side] = p.rowCount() ? std::pair(data::Decimal::parse(p.text(0, 0).trimmed()).value_or(data::Decimal(0)),
                                                    data::Decimal::parse(p.text(0, 1).trimmed()).value_or(data::Decimal(0)))
                                        : std::pair(data::Decimal(0), data::Decimal(0));
        }
        const auto& [unit, vnd] = prices[side];
        // The amount is formed for each production row from exact decimals and turned into a
        // double only for the sum. Forming it once from the machine's total would be impossible
        // anyway, as the rows carry different prices.
        const settlement::OrderAmount a =
            settlement::fnOrderAmount(data::Decimal::parse(made.text(r, 12).trimmed()).value_or(data::Decimal(0)), unit, vnd, std::nullopt);
        // A row without a usable price adds nothing to the amount, while its kilograms have
        // already been counted above.
        if (a.priced && a.dong) m.amount += a.dong->text().toDouble();
    }
    // the group's standards, once per machine and day with production
    for (const auto& [dayKey, tg] : dayGroup) {
        if (!groupStandards.count(tg)) {
            const db::ResultSet g = run(ctx, QStringLiteral("SELECT ISNULL(STD_QTY, 0), ISNULL(STD_AMT, 0) FROM MK_TEXTILE_GROUP WHERE TG_CODE = ?"),
                                        {tg.toStdString()});
            groupStandards[tg] = g.rowCount() ? std::pair(number(g, 0, 0), number(g, 0, 1)) : std::pair(0.0, 0.0);
        }
        // The machine code is cut back out of "machine|day", so a code may not contain the bar
        // itself. The entry exists, because a day is noted only after its machine was found or
        // added.
        MachineFigures& m = machines[dayKey.section(QLatin1Char('|'), 0, 0)];
        // The group's quantity stands in only on days without any fabric target. With targets of
        // 280 and 300 on two days and none on a third, a group standard of 250 gives 280 + 300 +
        // 250 = 830. The standard amount on the next line is added for each day, target or not.
        if (!dayHasTarget.count(dayKey)) m.standard += groupStandards[tg].first;
        m.standardAmount += groupStandards[tg].second;
    }
    // the rolls' running R.P.M and their lines' settings
    {
        // The two dates belong to the inner select, whose markers come first in the text; the
        // section's value and those of narrowed follow in that order.
        std::vector<db::Value> params{from.toStdString(), to.toStdString()};
        // the rolls summed per line first (by the rolls' line index), then their lines joined: a
        // join roll by roll costs four times as much over a year
        QString sql = QStringLiteral("SELECT R.MACH_CODE, SUM(R.RPM_SUM), SUM(R.RPM_N), SUM(ISNULL(O.TGT_RPM, 0) * R.N),"
                                     " SUM(ISNULL(O.ROLL_KG, 0) * R.N), SUM(R.N) FROM (SELECT JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL,"
                                     " SUM(ISNULL(RPM, 0)) AS RPM_SUM, SUM(CASE WHEN ISNULL(RPM, 0) > 0 THEN 1 ELSE 0 END) AS RPM_N, COUNT(*) AS N"
                                     " FROM MK_DAYMAKE WHERE JOB_DATE >= ? AND JOB_DATE <= ? GROUP BY JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL) R"
                                     " JOIN MK_DAY_ORDER O ON O.ORDER_DATE = R.JOB_DATE AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN"
                                     " AND O.ORD_SERL = R.ORD_SERL");
        // the machine's table only for a section: a machine outside the list is passed over below,
        // and PostgreSQL's guess of the lines' rows made the join a loop over every machine
        if (!section.isEmpty()) sql += QStringLiteral(" JOIN MK_MACHINE M ON M.MACH_CODE = R.MACH_CODE");
        sql += QStringLiteral(" WHERE 1 = 1") + machineScope(section, QString(), params);
        // The group, customer and order are tested on the order line O joined to the rolls, so
        // this pass covers the same choice as the production figures, though it reads the rolls
        // directly.
        narrowed(sql, params, {{"O.TG_CODE", group}, {"O.COM_CODE", customer}, {"O.PO_NO", po}}, workKind);
        sql += QStringLiteral(" GROUP BY R.MACH_CODE");
        const db::ResultSet rs = run(ctx, sql, params);
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            auto it = machines.find(rs.text(r, 0).trimmed());
            if (it == machines.end()) continue;
            // Assigned and not added, since the statement returns one row per machine.
            it->second.rpmSum = number(rs, r, 1);
            it->second.rpmCount = number(rs, r, 2);
            it->second.setRpmSum = number(rs, r, 3);
            it->second.setCutSum = number(rs, r, 4);
            it->second.lineCount = number(rs, r, 5);
        }
    }

    db::ResultSet out({"GRP_KEY", "GRP_NAME", "MACH_CODE", "MACH_NAME", "CUTS", "MADE_KG", "CUT_KG", "SET_CUT_KG", "RUN_RPM", "SET_RPM",
                       "STD_KG", "GAP_KG", "QTY_RATE", "MADE_AMT", "STD_AMT", "GAP_AMT", "AMT_RATE"});
    // The map is ordered by plain machine code, which is not the order of the report, so the codes
    // are sorted separately by their place.
    std::vector<std::pair<MachinePlace, QString>> keys; // (group, machine) ordering, code
    for (const auto& [code, m] : machines)
        if (everyMachine || m.knitted) keys.push_back({{m.grpKey, fnMachineOrderKey(m.name, code), {}}, code});
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, code] : keys) {
        const MachineFigures& m = machines[code];
        // The average weight of a cut is the kilograms over the number of cuts, so 540 kg in 25
        // cuts gives 21.6. A machine without cuts gets 0.
        const double cutKg = m.cuts > 0 ? round(m.kg / m.cuts, 2) : 0;
        // Weighted by rolls: 30 rolls set to 20 kg and 10 set to 24 kg give (600 + 240) / 40 = 21.
        // A plain mean of the two settings would give 22.
        const double setCut = m.lineCount > 0 ? round(m.setCutSum / m.lineCount, 2) : 0;
        const double runRpm = m.rpmCount > 0 ? round(m.rpmSum / m.rpmCount, 1) : 0;
        const double setRpm = m.lineCount > 0 ? round(m.setRpmSum / m.lineCount, 1) : 0;
        // Rounded before the gaps are taken, so that the gap and the rate are formed from the
        // kilograms and the amount as printed.
        const double kg = round(m.kg, 2), amount = std::round(m.amount);
        // Gaps are made less standard, negative when the machine falls short: 540 kg against 600
        // gives -60 and a rate of 90.0. The values must stay in the order of the column names
        // above, as a row has no names of its own.
        out.appendRow({m.grpKey.toStdString(), m.grpName.toStdString(), code.toStdString(), m.name.toStdString(), m.cuts, kg, cutKg, setCut,
                       runRpm, setRpm, round(m.standard, 2), round(kg - m.standard, 2), ratio(kg, m.standard), amount, m.standardAmount,
                       amount - m.standardAmount, ratio(amount, m.standardAmount)});
    }
    ctx.addResult(std::move(out));
}

// One combination of the order balance with all that decides its state: the figures come from the
// balance, period from the production facts, and lined, machines and inSection from the machine
// lines.
struct Combination {
    QStringList key, names; // customer, PO, worksheet, combination; customer name, style, fabric
    double needles = 0, ordered = 0, made = 0, period = 0;
    // held means that every round of the combination is on hold, lined that some machine line
    // exists up to the date, not necessarily on it.
    bool held = false, lined = false;
    QStringList machines; // with a line on the date
    // Filled in only when a section is asked for, and then by any line up to the date on one of
    // its machines.
    bool inSection = false;
};

// The control character between the parts keeps "A" + "BC" apart from "AB" + "C". Each side of a
// lookup must pass the parts trimmed and in the order customer, order, worksheet, combination.
QString comboKey(const QStringList& parts) { return parts.join(QChar(0x1f)); }

// Rows are appended by position, so this order is a contract with the code that fills them.
// orderBalance writes the same names out again, and both lists must change together, or the
// answer's shape would depend on the status asked.
const std::vector<std::string> kBalanceColumns{"COM_CODE", "SNAME", "PO_NO", "STYLE_NO", "WS_SERL", "WS_NAME", "NAME_NO", "CHIM_CNT",
                                               "ORDER_KG", "BEFORE_KG", "PERIOD_KG", "MADE_KG", "REMAIN_KG", "MACHINES", "STATE", "SORT_KEY"};

// The order balance at `date` of the combinations in progress, narrowed as the panel asks
// (needles 0: any).
OrderBalanceConditions balanceOf(const QString& date, const QString& customer, const QString& po, const QString& workKind,
                                 const QString& group, int needles = 0)
{
    // The scope is left at its default; orderBalance sets it afterwards, while orderProgress takes
    // it as it is.
    OrderBalanceConditions oc;
    oc.day = date.toStdString();
    oc.workKind = workKind.toStdString();
    oc.customer = customer.toStdString();
    oc.poNo = po.toStdString();
    oc.fabricGroup = group.toStdString();
    oc.needles = std::to_string(needles);
    oc.progress = "1";
    return oc;
}

// Status "5": the pre-orders still open on the date (consulted on or before it, not yet decided),
// as the load plan counts its expected lines (production/status/load_plan.h): a row each, its
// number in PO_NO, its style, fabric and needles, its quantity ordered and all of it remaining.
db::ResultSet openPreOrders(db::ProcedureContext& ctx, const QString& date, const QString& group, const QString& customer, int needles,
                            const QString& sort)
{
    // Status and date are bound first, as their markers stand in the fixed text; group, customer
    // and needles follow behind.
    std::vector<db::Value> params{std::string(preorders::kOpenStatus), date.toStdString()};
    QString sql = QStringLiteral("SELECT P.COM_CODE, ISNULL(CU.SNAME, ''), P.RECEIPT_NO, ISNULL(P.PRE_STYLE, ISNULL(P.PO_NO, '')),"
                                 " ISNULL(F.TF_NAME, ''), ISNULL(P.CHIM_CNT1, 0), ISNULL(P.ORDER_QTY, 0) FROM MK_PRE_ORDER P"
                                 " LEFT JOIN TSL15 CU ON CU.CODE = P.COM_CODE"
                                 " LEFT JOIN MK_FORMATION F ON F.TG_CODE = P.TG_CODE AND F.TF_CODE = P.TF_CODE"
                                 " WHERE P.STATUS = ? AND ISNULL(P.COUNSEL_DATE, '') <= ?");
    // No work kind is passed, because its condition would read an order line O, which this
    // statement does not join.
    narrowed(sql, params, {{"P.TG_CODE", group}, {"P.COM_CODE", customer}});
    if (needles > 0) {
        sql += QStringLiteral(" AND P.CHIM_CNT1 = ?");
        params.emplace_back(static_cast<std::int64_t>(needles));
    }
    const db::ResultSet rs = run(ctx, sql, params);
    std::vector<std::pair<QString, std::size_t>> order;
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        // Padding to six digits makes the text order the numeric one: 96 becomes "000096" and
        // comes before "001200", whereas "1200" would sort ahead of "96". For other sorts the part
        // stays empty, so the customer's name leads.
        const QString needleKey = sort == QLatin1String("3") ? QStringLiteral("%1").arg(int(number(rs, r, 5)), 6, 10, QLatin1Char('0')) : QString();
        order.push_back({needleKey + QChar(0x1f) + rs.text(r, 1).trimmed() + QChar(0x1f) + rs.text(r, 0).trimmed() + QChar(0x1f)
                             + rs.text(r, 3).trimmed() + QChar(0x1f) + rs.text(r, 2).trimmed(),
                         r});
    }
    // Entries with equal keys fall back on their row number, which makes the order fully
    // determined for a given result.
    std::sort(order.begin(), order.end());
    db::ResultSet out(kBalanceColumns);
    for (const auto& [key, r] : order) {
        const double kg = round(number(rs, r, 6), 2);
        const QString sortKey = sort == QLatin1String("3") ? key.section(QChar(0x1f), 0, 0) : QString();
        // Nothing has been knitted for a pre-order, so the knitted figures are 0 and the remainder
        // equals the quantity. Worksheet number, combination and machines stay blank.
        out.appendRow({rs.text(r, 0).trimmed().toStdString(), rs.text(r, 1).trimmed().toStdString(), rs.text(r, 2).trimmed().toStdString(),
                       rs.text(r, 3).trimmed().toStdString(), std::string(), rs.text(r, 4).trimmed().toStdString(), std::string(),
                       number(rs, r, 5), kg, 0.0, 0.0, 0.0, kg, std::string(), std::string("5"), sortKey.toStdString()});
    }
    return out;
}

// Joins three sources on the combination key: the order balance for ordered and knitted kilograms,
// the production facts for the period, and the machine lines for the state and the machines. The
// balance decides which combinations exist; the other two only add to them.
void orderBalance(db::ProcedureContext& ctx)
{
    const QString base = arg(ctx, 0), date = arg(ctx, 1), scope = arg(ctx, 2), workKind = arg(ctx, 3), group = arg(ctx, 4),
                  section = arg(ctx, 5), customer = arg(ctx, 6), po = arg(ctx, 7), status = arg(ctx, 9), sort = arg(ctx, 10);
    bool ok = false;
    const double needleValue = arg(ctx, 8).toDouble(&ok);
    // Text that is not a number gives 0, which means any needle count, and a fraction is cut off.
    const int needles = ok ? int(needleValue) : 0;

    if (status == QLatin1String("5")) {
        // no pre-order has a line on a section's machines yet
        ctx.addResult(section.isEmpty() ? openPreOrders(ctx, date, group, customer, needles, sort) : db::ResultSet(kBalanceColumns));
        return;
    }
    OrderBalanceConditions oc = balanceOf(date, customer, po, workKind, group, needles);
    oc.scope = scope.toStdString();
    queries::RequirementLogQuery q = fnOrderBalanceSteps(oc);
    // The steps prepare the combinations and their knitted kilograms per round, and this select
    // replaces the final one to sum the rounds. STEP must stay in the join, or each round would
    // take the kilograms of all. MIN over the hold flags is 1 only if every round is held: flags 1
    // and 0 give 0, so a half-held combination counts as running.
    q.sql = QStringLiteral("SELECT C.COM_CODE, ISNULL(CU.SNAME, ''), C.PO_NO, ISNULL(J.STYLE_NO, ''), C.WS_SERL, ISNULL(WS.WS_NAME, ''), C.NAME_NO,"
                           " ISNULL(WS.CHIM_CNT, 0), SUM(C.ORDER_KG), SUM(ISNULL(M.MADE_KG, 0)), MIN(CASE WHEN C.STATUS = 'H' THEN 1 ELSE 0 END)"
                           " FROM ")
        + kOrderBalanceCombos + QStringLiteral(" C LEFT JOIN ") + kOrderBalanceMade
        + QStringLiteral(" M ON M.PO_NO = C.PO_NO AND M.COM_CODE = C.COM_CODE AND M.WS_SERL = C.WS_SERL AND M.NAME_NO = C.NAME_NO"
                         " AND M.STEP = C.STEP"
                         " LEFT JOIN MK_JSTYLE J ON J.PO_NO = C.PO_NO AND J.COM_CODE = C.COM_CODE"
                         " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = C.PO_NO AND WS.COM_CODE = C.COM_CODE AND WS.WS_SERL = C.WS_SERL"
                         " LEFT JOIN TSL15 CU ON CU.CODE = C.COM_CODE"
                         " GROUP BY C.COM_CODE, CU.SNAME, C.PO_NO, J.STYLE_NO, C.WS_SERL, WS.WS_NAME, C.NAME_NO, WS.CHIM_CNT");
    std::map<QString, Combination> combos;
    queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            Combination c;
            c.key = QStringList{rs.text(r, 0).trimmed(), rs.text(r, 2).trimmed(), rs.text(r, 4).trimmed(), rs.text(r, 6).trimmed()};
            c.names = QStringList{rs.text(r, 1).trimmed(), rs.text(r, 3).trimmed(), rs.text(r, 5).trimmed()};
            c.needles = number(rs, r, 7);
            c.ordered = number(rs, r, 8);
            c.made = number(rs, r, 9);
            c.held = number(rs, r, 10) > 0;
            combos[comboKey(c.key)] = c;
        }
    });
    // With no combination there is nothing the later queries could add to, so they are skipped.
    // The columns are still given, so the reader gets the usual shape with no rows.
    if (combos.empty()) {
        ctx.addResult(db::ResultSet({"COM_CODE", "SNAME", "PO_NO", "STYLE_NO", "WS_SERL", "WS_NAME", "NAME_NO", "CHIM_CNT", "ORDER_KG",
                                     "BEFORE_KG", "PERIOD_KG", "MADE_KG", "REMAIN_KG", "MACHINES", "STATE", "SORT_KEY"}));
        return;
    }
    // knitted from the base date to the date, by the production figures
    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(
        fnProductionReportConditions({.from = base, .to = date, .customer = customer, .poNo = po, .workKind = QStringLiteral("1")}));
    const db::ResultSet period =
        factsBy(ctx, facts, QStringLiteral("F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO"), QStringLiteral("SUM(F.WEIGHT)"));
    for (std::size_t r = 0; r < period.rowCount(); ++r) {
        auto it = combos.find(comboKey({period.text(r, 0).trimmed(), period.text(r, 1).trimmed(), period.text(r, 2).trimmed(),
                                        period.text(r, 3).trimmed()}));
        // Production of a combination that the balance left out is dropped here, so narrowing by
        // scope and work kind in the balance holds for the period figures too.
        if (it != combos.end()) it->second.period = number(period, r, 4);
    }
    // the machine lines up to the date, of main work
    // (either form; "O.ORDER_DATE <= ?" took a dashed line of the date's year after the date)
    std::vector<db::Value> params;
    // The early start date leaves the range open at the bottom. The range pushes its values into
    // params while the text is built, ahead of those of narrowed.
    QString sql = QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, O.ORDER_DATE, ISNULL(M.MACH_NAME, O.MACH_CODE), ISNULL(M.FT_CODE, '')"
                                 " FROM MK_DAY_ORDER O LEFT JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE WHERE ")
        + data::fnOrderDateRangeBound(QStringLiteral("O.ORDER_DATE"), QStringLiteral("0001/01/01"), date, params)
        + QStringLiteral(" AND ISNULL(O.SMP_NO, '') = ''");
    narrowed(sql, params, {{"O.COM_CODE", customer}, {"O.PO_NO", po}});
    // The machines are collected in the order the lines arrive, so this order is also the one in
    // which MACHINES lists them.
    sql += QStringLiteral(" ORDER BY ") + fnMachineOrderSql(QStringLiteral("ISNULL(M.MACH_NAME, O.MACH_CODE)"), QStringLiteral("O.MACH_CODE"));
    const db::ResultSet lines = run(ctx, sql, params);
    for (std::size_t r = 0; r < lines.rowCount(); ++r) {
        auto it = combos.find(comboKey({lines.text(r, 0).trimmed(), lines.text(r, 1).trimmed(), lines.text(r, 2).trimmed(),
                                        lines.text(r, 3).trimmed()}));
        if (it == combos.end()) continue;
        Combination& c = it->second;
        c.lined = true;
        if (!section.isEmpty() && lines.text(r, 6).trimmed() == section) c.inSection = true;
        // Stored dates occur with dashes or slashes. "2024-03-05" is brought to "2024/03/05"
        // before it is compared, otherwise the machines of dashed lines would be missing from the
        // list.
        const QString day = lines.text(r, 4).trimmed().replace(QLatin1Char('-'), QLatin1Char('/'));
        const QString machine = lines.text(r, 5).trimmed();
        // A machine can have several lines for the combination on one day, for instance one per
        // shift, and is listed once.
        if (day == date && !c.machines.contains(machine)) c.machines << machine;
    }

    struct Row {
        std::vector<MachineOrderKey> machines; // by machine: its machines, each in the one order of machines
        QString sortKey;
        std::vector<db::Value> values;
    };
    std::vector<Row> out;
    for (const auto& [key, c] : combos) {
        if (!section.isEmpty() && !c.inSection) continue;
        // The tests run from the strongest state down: a hold gives "4" even without a line, then
        // no line gives "2", a line with nothing knitted "3", and the rest is "1". Changing their
        // order would change the state of combinations that meet two of them.
        const QString state = c.held ? QStringLiteral("4") : !c.lined ? QStringLiteral("2") : c.made <= 0 ? QStringLiteral("3") : QStringLiteral("1");
        if (!status.isEmpty() && state != status) continue;
        const QString machines = c.machines.join(QStringLiteral(", "));
        QString sortKey;
        if (sort == QLatin1String("2")) sortKey = machines;
        else if (sort == QLatin1String("3")) sortKey = QStringLiteral("%1").arg(int(c.needles), 6, 10, QLatin1Char('0'));
        // Behind the chosen sort key come customer name and code, style, order, worksheet and
        // combination. The last two are padded to six places, so worksheet 2 comes before 12.
        const QString order = sortKey + QChar(0x1f) + c.names[0] + QChar(0x1f) + c.key[0] + QChar(0x1f) + c.names[1] + QChar(0x1f) + c.key[1]
            + QChar(0x1f) + c.key[2].rightJustified(6, QLatin1Char('0')) + QChar(0x1f) + c.key[3].rightJustified(6, QLatin1Char('0'));
        // Both are rounded before the difference is taken, so that the printed figures add up:
        // 500.25 knitted with 120.10 in the period leaves 380.15 before it.
        const double made = round(c.made, 2), periodKg = round(c.period, 2);
        std::vector<MachineOrderKey> machineKeys;
        // Filled only for the sort by machine. For the other sorts the lists are empty and
        // therefore equal, and the comparison passes on to the text key. In the sort by machine,
        // combinations without a machine on the date come first, as an empty list is the smallest.
        if (sort == QLatin1String("2"))
            for (const QString& m : c.machines) machineKeys.push_back(fnMachineOrderKey(m));
        // More knitted than ordered shows a remainder of 0, not a negative one: 800 ordered and
        // 820 knitted give 0.
        out.push_back({machineKeys, order,
                       {c.key[0].toStdString(), c.names[0].toStdString(), c.key[1].toStdString(), c.names[1].toStdString(), c.key[2].toStdString(),
                        c.names[2].toStdString(), c.key[3].toStdString(), c.needles, round(c.ordered, 2), round(made - periodKg, 2), periodKg,
                        made, std::max(0.0, round(c.ordered - made, 2)), machines.toStdString(), state.toStdString(),
                        sortKey.toStdString()}});
    }
    std::sort(out.begin(), out.end(), [](const Row& a, const Row& b) { return std::tie(a.machines, a.sortKey) < std::tie(b.machines, b.sortKey); });
    db::ResultSet rs({"COM_CODE", "SNAME", "PO_NO", "STYLE_NO", "WS_SERL", "WS_NAME", "NAME_NO", "CHIM_CNT", "ORDER_KG", "BEFORE_KG",
                      "PERIOD_KG", "MADE_KG", "REMAIN_KG", "MACHINES", "STATE", "SORT_KEY"});
    for (const Row& r : out) rs.appendRow(r.values);
    ctx.addResult(std::move(rs));
}

// Puts together the production per machine, unit and combination with the remainder of the
// combination and the machine's daily target, from which the run-out day follows. Stoppages are
// laid over the finished rows last, because they belong to a machine and unit and not to an order.
void orderProgress(db::ProcedureContext& ctx)
{
    const QString date = arg(ctx, 0), group = arg(ctx, 1), section = arg(ctx, 2), workKind = arg(ctx, 3), customer = arg(ctx, 4),
                  po = arg(ctx, 5);
    const bool byItem = arg(ctx, 6) == QLatin1String("1");
    const QString unitKind = arg(ctx, 9).toUpper();
    const bool withStops = arg(ctx, 10) == QLatin1String("1");
    // "M" covers the date's month with a row per day, "Y" its year with a row per month, and
    // anything else the single day.
    const auto [from, to] = fnSchedulePeriod(date, unitKind == QLatin1String("M") ? QStringLiteral("1")
                                                   : unitKind == QLatin1String("Y") ? QStringLiteral("2")
                                                                                     : QStringLiteral("0"));
    // For a year the first seven characters, such as "2024/03", are the unit. The stoppages below
    // must cut their dates the same way, or they would not meet the production rows.
    const QString unitOf = unitKind == QLatin1String("Y") ? QStringLiteral("SUBSTRING(F.JOB_DATE, 1, 7)") : QStringLiteral("F.JOB_DATE");

    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(fnProductionReportConditions(
        {.from = from, .to = to, .customer = customer, .poNo = po, .section = section, .item = group, .workKind = workKind}));
    // W, G and FT only supply names. A second match in any of them would count the kilograms
    // twice, so each must find at most one row.
    const db::ResultSet made = factsBy(
        ctx, facts,
        QStringLiteral("F.MACH_CODE, ") + unitOf
            + QStringLiteral(", F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO, F.SNAME, F.STYLE_NO, ISNULL(W.WS_NAME, ''), F.TG_CODE,"
                             " ISNULL(G.TG_NAME, ''), F.FT_CODE, ISNULL(FT.FT_NAME, ''), F.MACH_NAME"),
        QStringLiteral("SUM(F.TGT_KG), SUM(F.WEIGHT), MAX(F.JOB_DATE)"),
        QStringLiteral(" LEFT JOIN MK_WORKSHEET W ON W.PO_NO = F.PO_NO AND W.COM_CODE = F.COM_CODE AND W.WS_SERL = F.WS_SERL"
                       " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = F.TG_CODE LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = F.FT_CODE"));

    // the remainders of the order balance at the date, per combination
    std::map<QString, double> remainders;
    {
        // The remainder is that of the report's date, not of the period's end, and takes no
        // section: it belongs to the whole combination, whichever machines knit it.
        queries::RequirementLogQuery q = fnOrderBalanceSteps(balanceOf(date, customer, po, workKind, group));
        q.sql = QStringLiteral("SELECT C.COM_CODE, C.PO_NO, C.WS_SERL, C.NAME_NO, SUM(C.ORDER_KG), SUM(ISNULL(M.MADE_KG, 0)) FROM ") + kOrderBalanceCombos
            + QStringLiteral(" C LEFT JOIN ") + kOrderBalanceMade
            + QStringLiteral(" M ON M.PO_NO = C.PO_NO AND M.COM_CODE = C.COM_CODE AND M.WS_SERL = C.WS_SERL AND M.NAME_NO = C.NAME_NO"
                             " AND M.STEP = C.STEP GROUP BY C.COM_CODE, C.PO_NO, C.WS_SERL, C.NAME_NO");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) {
            for (std::size_t r = 0; r < rs.rowCount(); ++r)
                remainders[comboKey({rs.text(r, 0).trimmed(), rs.text(r, 1).trimmed(), rs.text(r, 2).trimmed(), rs.text(r, 3).trimmed()})] =
                    std::max(0.0, number(rs, r, 4) - number(rs, r, 5));
        });
    }
    // the days off after the date, for the run-out days
    std::set<QString> daysOff;
    {
        // Only later days are needed, since fnRunOutDay starts counting on the day after the date.
        const db::ResultSet off = run(ctx, QStringLiteral("SELECT JAKUP_DATE FROM TPD16 WHERE JAKUP_DATE > ? AND HUIL_GU <> '0'"),
                                      {date.toStdString()});
        for (std::size_t r = 0; r < off.rowCount(); ++r) daysOff.insert(off.text(r, 0).trimmed());
    }
    const auto isOff = [&](const QString& d) { return daysOff.count(d) > 0; };
    // the machine's daily target of a combination: its lines' targets on the last day it knitted it
    std::map<QString, std::pair<QString, double>> daily; // machine + combination: (day, target)
    {
        // The same facts are grouped once more, by day, because the rows above may be per month
        // and would not show which day was the last.
        const db::ResultSet days =
            factsBy(ctx, facts, QStringLiteral("F.MACH_CODE, F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO, F.JOB_DATE"), QStringLiteral("SUM(F.TGT_KG)"));
        for (std::size_t r = 0; r < days.rowCount(); ++r) {
            const QString key = days.text(r, 0).trimmed() + QChar(0x1e)
                + comboKey({days.text(r, 1).trimmed(), days.text(r, 2).trimmed(), days.text(r, 3).trimmed(), days.text(r, 4).trimmed()});
            const QString day = days.text(r, 5).trimmed();
            auto& d = daily[key];
            // A later day replaces an earlier one, and the empty text of a new entry is below any
            // day. Targets of 200 on 03/04 and 260 on 03/05 leave 260, whatever order the rows
            // come in.
            if (day >= d.first) d = {day, number(days, r, 6)};
        }
    }

    struct Row {
        MachinePlace order;
        // Machine and unit are kept beside the values so that the stoppages can find their row
        // without taking the sort key apart.
        QString machine, unit;
        std::vector<db::Value> values;
    };
    std::vector<Row> rows;
    std::map<QString, std::pair<QStringList, QStringList>> machineInfo; // code: (grp key, grp name, name) per row kind
    for (std::size_t r = 0; r < made.rowCount(); ++r) {
        const QString mach = made.text(r, 0).trimmed(), unit = made.text(r, 1).trimmed();
        const QStringList key{made.text(r, 2).trimmed(), made.text(r, 3).trimmed(), made.text(r, 4).trimmed(), made.text(r, 5).trimmed()};
        const QString grpKey = (byItem ? made.text(r, 9) : made.text(r, 11)).trimmed();
        const QString grpName = (byItem ? made.text(r, 10) : made.text(r, 12)).trimmed();
        const QString machName = made.text(r, 13).trimmed();
        // A combination that is not in the balance, which covers those in progress, has no
        // remainder here, and so no run-out day either.
        const double remain = remainders.count(comboKey(key)) ? remainders[comboKey(key)] : 0;
        const double perDay = daily[mach + QChar(0x1e) + comboKey(key)].second;
        // The run-out day sets the whole remainder of the combination against this one machine's
        // daily target. The last two values hold the place of STOP_MIN and STOP_CODES, which are
        // filled in by position below.
        rows.push_back({{grpKey, fnMachineOrderKey(machName, mach),
                         unit + QChar(0x1f) + made.text(r, 6) + QChar(0x1f) + made.text(r, 7) + QChar(0x1f) + key.join(QChar(0x1f))},
                        mach, unit,
                        {grpKey.toStdString(), grpName.toStdString(), mach.toStdString(), machName.toStdString(), unit.toStdString(),
                         key[0].toStdString(), made.text(r, 6).trimmed().toStdString(), key[1].toStdString(), made.text(r, 7).trimmed().toStdString(),
                         made.text(r, 8).trimmed().toStdString(), key[3].toStdString(), round(number(made, r, 14), 2), round(number(made, r, 15), 2),
                         round(remain, 2), round(perDay, 2), fnRunOutDay(date, remain, perDay, isOff).toStdString(), 0.0, std::string()}});
        // Each row overwrites the entry, so it holds the group of the machine's last production
        // row. It names the rows added for stoppages and tells which machines had production.
        machineInfo[mach] = {{grpKey, grpName, machName}, {}};
    }
    if (withStops) {
        std::vector<db::Value> params{from.toStdString(), to.toStdString()};
        QString sql = QStringLiteral("SELECT S.MACH_CODE, ") + (unitKind == QLatin1String("Y") ? QStringLiteral("SUBSTRING(S.SC_DATE, 1, 7)") : QStringLiteral("S.SC_DATE"))
            + QStringLiteral(", ISNULL(S.STOP_CODE, ''), SUM(ISNULL(S.STOP_TIME, 0)), ISNULL(M.MACH_NAME, S.MACH_CODE), ISNULL(M.FT_CODE, ''),"
                             " ISNULL(F.FT_NAME, ''), ISNULL(M.TG_CODE, ''), ISNULL(G.TG_NAME, '')"
                             " FROM MK_NEW_SCHEDULE S JOIN MK_MACHINE M ON M.MACH_CODE = S.MACH_CODE LEFT JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE"
                             " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = M.TG_CODE WHERE S.JOB_GUBUN = 'J' AND S.SC_DATE >= ? AND S.SC_DATE <= ?")
            + machineScope(section, QString(), params);
        sql += QStringLiteral(" GROUP BY S.MACH_CODE, ") + (unitKind == QLatin1String("Y") ? QStringLiteral("SUBSTRING(S.SC_DATE, 1, 7)") : QStringLiteral("S.SC_DATE"))
            + QStringLiteral(", S.STOP_CODE, M.MACH_NAME, M.FT_CODE, F.FT_NAME, M.TG_CODE, G.TG_NAME ORDER BY 1, 2, 3");
        const db::ResultSet stops = run(ctx, sql, params);
        std::map<QString, std::pair<double, QStringList>> perUnit; // machine + unit
        for (std::size_t r = 0; r < stops.rowCount(); ++r) {
            const QString mach = stops.text(r, 0).trimmed(), unit = stops.text(r, 1).trimmed();
            // With a fabric group asked, a stoppage counts if the machine had production in the
            // result or is registered under that group. A machine that meets neither is left out.
            if (!group.isEmpty() && !machineInfo.count(mach) && stops.text(r, 7).trimmed() != group) continue;
            auto& u = perUnit[mach + QChar(0x1e) + unit];
            u.first += number(stops, r, 3);
            // The statement orders by machine, unit and stop code, so the codes are joined in that
            // order, each once per unit.
            u.second << stops.text(r, 2).trimmed();
            if (!machineInfo.count(mach))
                machineInfo[mach] = {{(byItem ? stops.text(r, 7) : stops.text(r, 5)).trimmed(), (byItem ? stops.text(r, 8) : stops.text(r, 6)).trimmed(),
                                      stops.text(r, 4).trimmed()},
                                     {}};
        }
        // Sorted before the search, so that the stoppage goes to the first row printed for its
        // machine and unit. The further rows keep 0, and the minutes are counted once in a total.
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
        for (auto& [mu, u] : perUnit) {
            const QString mach = mu.section(QChar(0x1e), 0, 0), unit = mu.section(QChar(0x1e), 1, 1);
            auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.machine == mach && r.unit == unit; });
            if (it != rows.end()) {
                // Positions 16 and 17 are STOP_MIN and STOP_CODES in the column list below; a
                // column put in before them moves both.
                it->values[16] = u.first;
                it->values[17] = u.second.join(QStringLiteral(", ")).toStdString();
                continue;
            }
            const QStringList& info = machineInfo[mach].first;
            // A machine that stood still for the whole unit gets a row of its own with the order
            // columns blank and the figures 0, so its minutes are not lost.
            rows.push_back({{info[0], fnMachineOrderKey(info[2], mach), unit}, mach, unit,
                            {info[0].toStdString(), info[1].toStdString(), mach.toStdString(), info[2].toStdString(), unit.toStdString(), std::string(),
                             std::string(), std::string(), std::string(), std::string(), std::string(), 0.0, 0.0, 0.0, 0.0, std::string(), u.first,
                             u.second.join(QStringLiteral(", ")).toStdString()}});
        }
    }
    // Needed again after the stoppages, whose own rows were added at the end.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.order < b.order; });
    db::ResultSet out({"GRP_KEY", "GRP_NAME", "MACH_CODE", "MACH_NAME", "UNIT", "COM_CODE", "SNAME", "PO_NO", "STYLE_NO", "WS_NAME", "NAME_NO",
                       "TGT_KG", "MADE_KG", "REMAIN_KG", "DAILY_KG", "RUN_OUT", "STOP_MIN", "STOP_CODES"});
    for (const Row& r : rows) out.appendRow(r.values);
    ctx.addResult(std::move(out));
}

// Takes the day's machine lines and lists under each one the shipments of its combination up to
// the date, with the quantity ordered and what is left to ship.
void invoiceProgress(db::ProcedureContext& ctx)
{
    const QString date = arg(ctx, 0), section = arg(ctx, 1), machine = arg(ctx, 2), customer = arg(ctx, 3), po = arg(ctx, 4),
                  workKind = arg(ctx, 5);
    // the lines of the date on the section's machines
    std::vector<db::Value> params;
    // DISTINCT folds lines that differ only in columns not selected, such as the shift, into one.
    // The machine is an inner join, so a line whose machine is not registered does not appear.
    QString sql = QStringLiteral("SELECT DISTINCT O.MACH_CODE, ISNULL(M.MACH_NAME, O.MACH_CODE), O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO,"
                                 " ISNULL(CU.SNAME, ''), ISNULL(J.STYLE_NO, ''), ISNULL(W.WS_NAME, '') FROM MK_DAY_ORDER O"
                                 " JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE LEFT JOIN TSL15 CU ON CU.CODE = O.COM_CODE"
                                 " LEFT JOIN MK_JSTYLE J ON J.PO_NO = O.PO_NO AND J.COM_CODE = O.COM_CODE"
                                 " LEFT JOIN MK_WORKSHEET W ON W.PO_NO = O.PO_NO AND W.COM_CODE = O.COM_CODE AND W.WS_SERL = O.WS_SERL WHERE ");
    // the date's values before the section's: each appended in the order of its text
    sql += data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), date, params);
    sql += machineScope(section, QString(), params);
    narrowed(sql, params, {{"O.MACH_CODE", machine}, {"O.COM_CODE", customer}, {"O.PO_NO", po}}, workKind);
    const db::ResultSet lines = run(ctx, sql, params);

    // the order balance at the date of the combinations: allocated and shipped
    std::map<QString, std::pair<double, double>> balance;
    {
        // balanceOf is not used here because it narrows to the combinations in progress, and a
        // line on a machine should find its quantities without that limit.
        OrderBalanceConditions oc;
        oc.day = date.toStdString();
        oc.customer = customer.toStdString();
        oc.poNo = po.toStdString();
        oc.needles = "0";
        queries::RequirementLogQuery q = fnOrderBalanceSteps(oc);
        q.sql = QStringLiteral("SELECT C.COM_CODE, C.PO_NO, C.WS_SERL, C.NAME_NO, SUM(C.ORDER_KG), SUM(C.SHIP_KG) FROM ") + kOrderBalanceCombos
            + QStringLiteral(" C GROUP BY C.COM_CODE, C.PO_NO, C.WS_SERL, C.NAME_NO");
        queries::fnRunWorkSteps(ctx.connection(), q, [&](db::ResultSet& rs) {
            for (std::size_t r = 0; r < rs.rowCount(); ++r)
                balance[comboKey({rs.text(r, 0).trimmed(), rs.text(r, 1).trimmed(), rs.text(r, 2).trimmed(), rs.text(r, 3).trimmed()})] = {
                    number(rs, r, 4), number(rs, r, 5)};
        });
    }
    db::ResultSet out({"MACH_CODE", "MACH_NAME", "COM_CODE", "SNAME", "PO_NO", "STYLE_NO", "WS_SERL", "WS_NAME", "NAME_NO", "CHULHA_DATE",
                       "INVOICE_NO", "SHIP_TO", "SHIP_KG", "ORDER_KG", "REMAIN_KG"});
    std::vector<std::pair<QString, std::vector<db::Value>>> rows;
    for (std::size_t r = 0; r < lines.rowCount(); ++r) {
        const QStringList key{lines.text(r, 2).trimmed(), lines.text(r, 3).trimmed(), lines.text(r, 4).trimmed(), lines.text(r, 5).trimmed()};
        // A combination missing from the balance prints 0 for both figures.
        const auto [ordered, shipped] = balance.count(comboKey(key)) ? balance[comboKey(key)] : std::pair(0.0, 0.0);
        // Shipped beyond the order gives 0: 1000 ordered less 1020 shipped is held at 0. The
        // figure covers all shipments up to the date, so it is the same on every shipment row of
        // the line and is no running balance.
        const double remain = std::max(0.0, round(ordered - shipped, 2));
        const QString order = lines.text(r, 1).trimmed() + QChar(0x1f) + lines.text(r, 0).trimmed() + QChar(0x1f) + key.join(QChar(0x1f));
        // Builds a row from the line's fixed part and one shipment's own four values, which keeps
        // the rows with and without shipments in the same column order.
        const auto head = [&](const QString& day, const QString& no, const QString& to, double kg) {
            return std::vector<db::Value>{lines.text(r, 0).trimmed().toStdString(), lines.text(r, 1).trimmed().toStdString(), key[0].toStdString(),
                                          lines.text(r, 6).trimmed().toStdString(), key[1].toStdString(), lines.text(r, 7).trimmed().toStdString(),
                                          key[2].toStdString(), lines.text(r, 8).trimmed().toStdString(), key[3].toStdString(), day.toStdString(),
                                          no.toStdString(), to.toStdString(), kg, round(ordered, 2), remain};
        };
        // Runs once per machine line, so a combination on two machines prints its shipments under
        // both. Adding up SHIP_KG over machines would count them twice.
        const db::ResultSet lots = run(ctx,
                                       QStringLiteral("SELECT L.CHULHA_DATE, L.BOOK_NO, L.PAPER_NO, ISNULL(T.SNAME, ISNULL(L.CHULHA_COM, '')), ")
                                           + fabric::fnSignedLineKg(QStringLiteral("L"))
                                           + QStringLiteral(" FROM MK_CHULHA_LOT L LEFT JOIN TSL15 T ON T.CODE = L.CHULHA_COM"
                                                            " WHERE L.COM_CODE = ? AND L.PO_NO = ? AND L.WS_SERL = ? AND L.NAME_NO = ?"
                                                            " AND L.CHULHA_DATE <= ? ORDER BY L.CHULHA_DATE, L.BOOK_NO, L.PAPER_NO, L.LINE_NUM"),
                                       {key[0].toStdString(), key[1].toStdString(), key[2].toStdString(), key[3].toStdString(), date.toStdString()});
        // A line with nothing shipped yet still gets one row, with blank shipment columns and 0
        // kg.
        if (lots.rowCount() == 0) rows.push_back({order, head({}, {}, {}, 0.0)});
        // The running number keeps the shipments in the order of the query, by date and number.
        // Six places make shipment 10 follow 9, where plain text would put it before 2.
        for (std::size_t k = 0; k < lots.rowCount(); ++k)
            rows.push_back({order + QChar(0x1f) + QString::number(k).rightJustified(6, QLatin1Char('0')),
                            head(lots.text(k, 0).trimmed(), lots.text(k, 1).trimmed() + QLatin1Char('-') + lots.text(k, 2).trimmed(),
                                 lots.text(k, 3).trimmed(), round(number(lots, k, 4), 2))});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, values] : rows) out.appendRow(values);
    ctx.addResult(std::move(out));
}

} // namespace

// Counts forward from the day after the date, taking one daily quantity off the remainder on each
// working day. For 250 kg at 100 a day from 2024/03/01 with 2024/03/03 off, 03/02 leaves 150,
// 03/04 leaves 50, and 2024/03/05 is the answer. Nothing left, no daily quantity or an unreadable
// date gives an empty text.
QString fnRunOutDay(const QString& date, double remainder, double daily, const std::function<bool(const QString&)>& dayOff)
{
    if (remainder <= 0 || daily <= 0) return {};
    QDate d = QDate::fromString(date.trimmed(), QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid()) return {};
    double left = remainder;
    // The limit of 3660 calendar days, about ten years, counts the days off too. It ends the loop
    // when every day is off or the daily quantity is tiny, and the result is then empty.
    for (int guard = 0; guard < 3660; ++guard) {
        d = d.addDays(1);
        const QString text = d.toString(QStringLiteral("yyyy/MM/dd"));
        if (dayOff(text)) continue;
        left -= daily;
        // The small tolerance absorbs what binary fractions leave over after repeated subtraction,
        // which could otherwise add a day to an order that comes out even.
        if (left <= 1e-9) return text;
    }
    return {};
}

// The date must be in the form "yyyy/MM/dd", as the bounds are cut from its text. Period "1" of
// "2024/02/10" gives "2024/02/01" to "2024/02/31", "2" the whole year, and anything else the day
// twice.
std::pair<QString, QString> fnSchedulePeriod(const QString& date, const QString& period)
{
    const QString d = date.trimmed();
    // Day 31 serves every month, because the bounds are compared as text and no real day of the
    // month sorts above it. They must not be parsed as dates, since "2024/02/31" is none. The
    // period runs to the month's end, not to the date.
    if (period == QLatin1String("1")) return {d.left(7) + QStringLiteral("/01"), d.left(7) + QStringLiteral("/31")};
    if (period == QLatin1String("2")) return {d.left(4) + QStringLiteral("/01/01"), d.left(4) + QStringLiteral("/12/31")};
    return {d, d};
}

// The handlers have internal linkage, so the names given here are the way to reach them from
// outside; a caller's name must match exactly.
void sbRegisterScheduleReports(db::Registry& registry)
{
    registry.addProcedure("KNTQ0930_SCHEDULE_DAY", scheduleDay);
    registry.addProcedure("KNTQ0930_STOP_TIME", stopTime);
    registry.addProcedure("KNTQ0930_ADJUSTMENT", adjustment);
    registry.addProcedure("KNTQ0930_ORDER_BALANCE", orderBalance);
    registry.addProcedure("KNTQ0930_ORDER_PROGRESS", orderProgress);
    registry.addProcedure("KNTQ0930_INVOICE_PROGRESS", invoiceProgress);
}

} // namespace reports
