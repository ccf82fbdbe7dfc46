/*
 * Builds one row per machine in use for a date, telling whether it ran and, if not, why. Three
 * reads run in a fixed order: the machine list fills a map by code, then the day's order lines and
 * the work schedule's stoppages add only to machines already in that map, so the item class filter
 * of the first read bounds the other two. Order lines alone decide running or stopped; a stoppage
 * merely supplies a reason. The last step filters by state, sorts, and writes the rows.
 */
#include "reports/summary/machine_day_report.h"

#include <QString>
#include <map>
#include <tuple>

#include "data/order_date.h"
#include "db/connection.h"
#include "gridtools/input_helpers.h"
#include "masters/plant/machine_code.h"
#include "production/status/load_plan.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "reports/summary/summary_sources.h"

namespace reports {

namespace {

// What the three reads gather on one machine. reason comes from an order line's state and
// stopReason from the schedule; they stay apart because the schedule's text takes precedence when
// the row is written.
struct MachineDay {
    QString name, tg, tgName, tf, tfName, reason, stopReason;
    double needle = 0, inch = 0;
    // line: an order line of the day was seen; running: at least one such line runs; stopped: a
    // stoppage was taken from the schedule, which does not clear running.
    bool line = false, running = false, stopped = false;
};

QString machineArg(const db::ProcedureContext& ctx, std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); }

void machineDay(db::ProcedureContext& ctx)
{
    const QString date = machineArg(ctx, 0), itemClass = machineArg(ctx, 1);
    const std::string workKind = machineArg(ctx, 2).toStdString(), grouping = machineArg(ctx, 3).toStdString(), state = machineArg(ctx, 4).toStdString();
    if (!fnIsValidDate(date)) throw db::DbError(production::kBaseDateMessage);
    if (grouping != "1" && grouping != "2") throw db::DbError("KNTQ08_MACHINE_DAY: no such grouping");
    if (state != "1" && state != "2" && !state.empty()) throw db::DbError("KNTQ08_MACHINE_DAY: no such state");
    db::Connection& c = ctx.connection();
    const std::string d = date.toStdString();

    std::map<QString, MachineDay> machines;
    {
        std::vector<db::Value> p;
        QString sql = QStringLiteral("SELECT M.MACH_CODE, M.MACH_NAME, M.TG_CODE, G.TG_NAME, M.CHIM_SU, M.INCH FROM MK_MACHINE M"
                                     " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = M.TG_CODE WHERE M.USE_YN = 'Y'");
        // The placeholder and its value are added together, so the statement and p stay in step
        // with or without an item class.
        if (!itemClass.isEmpty()) {
            sql += QStringLiteral(" AND M.TG_CODE = ?");
            p.emplace_back(itemClass.toStdString());
        }
        for (db::ResultSet& rs : c.run(sql.toStdString(), p))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                // The trimmed code is the key. Both later reads trim theirs too; a padded code
                // would otherwise miss its machine.
                MachineDay& m = machines[rs.text(r, 0).trimmed()];
                m.name = rs.text(r, 1).trimmed();
                m.tg = rs.text(r, 2).trimmed();
                m.tgName = rs.text(r, 3).trimmed();
                m.needle = rs.text(r, 4).toDouble();
                m.inch = rs.text(r, 5).toDouble();
            }
    }
    // the order lines of the date, of the work kind; a running line wins over a stopped one. The
    // structure's name is looked up per line: joined, the server's planner read every worksheet
    // to merge them with the day's few hundred lines (twice the time of the lookup).
    {
        std::vector<db::Value> p;
        // The worksheet is outer joined, so a line without one still counts for the machine's
        // state. The ORDER BY matters: the loop below keeps the first structure and the first stop
        // reason it meets, so shift and serial decide which these are.
        const QString sql = QStringLiteral("SELECT O.MACH_CODE, ISNULL(O.MACH_STATUS, ''), W.TF_CODE,"
                                           " (SELECT F.TF_NAME FROM MK_FORMATION F WHERE F.TG_CODE = W.TG_CODE AND F.TF_CODE = W.TF_CODE),"
                                           " ISNULL(S.CLASS_NAME, '')"
                                           " FROM MK_DAY_ORDER O"
                                           " LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL"
                                           " LEFT JOIN TCF011 S ON S.UPMUGU_CODE = '30' AND S.BULRU_CODE = '23' AND S.CLASS_CODE = O.MACH_STATUS"
                                           " WHERE ")
            + data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), date, p) + fnSummaryWorkKindSql(workKind, QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"))
            + QStringLiteral(" ORDER BY O.MACH_CODE, O.DAY_GUBUN, O.ORD_SERL");
        for (db::ResultSet& rs : c.run(sql.toStdString(), p))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                const auto it = machines.find(rs.text(r, 0).trimmed());
                if (it == machines.end()) continue;
                MachineDay& m = it->second;
                const QString st = rs.text(r, 1).trimmed();
                const bool runs = st.isEmpty() || st == QLatin1String("01");
                // The first line gives the structure and the first running line may replace it.
                // Lines "02" of structure A, "01" of B and "01" of C leave B: A is taken as the
                // first, B because nothing ran yet, and C is passed over. line and running must
                // therefore be updated after this test.
                if (!m.line || (runs && !m.running)) {
                    m.tf = rs.text(r, 2).trimmed();
                    m.tfName = rs.text(r, 3).trimmed();
                }
                if (!runs && m.reason.isEmpty()) m.reason = rs.text(r, 4).trimmed().isEmpty() ? st : rs.text(r, 4).trimmed();
                m.line = true;
                m.running = m.running || runs;
            }
    }
    // the work schedule's stoppages of the day: the reason of a machine its lines leave stopped (a
    // stoppage of some minutes beside a running line leaves the machine running that day)
    {
        const std::vector<db::Value> p{d};
        const std::string sql = "SELECT S.MACH_CODE, ISNULL(R.CLASS_NAME, ''), ISNULL(S.NOTE3, '') FROM MK_NEW_SCHEDULE S"
                                " LEFT JOIN TCF011 R ON R.UPMUGU_CODE = '30' AND R.BULRU_CODE = '30' AND R.CLASS_CODE = S.STOP_CODE"
                                " WHERE S.SC_DATE = ? AND S.JOB_GUBUN = 'J' ORDER BY S.MACH_CODE, S.SERL";
        for (db::ResultSet& rs : c.run(sql, p))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                const auto it = machines.find(rs.text(r, 0).trimmed());
                // The first stoppage by SERL wins; later ones of the same machine are skipped.
                if (it == machines.end() || it->second.stopped) continue;
                MachineDay& m = it->second;
                m.stopped = true;
                const QString name = rs.text(r, 1).trimmed(), note = rs.text(r, 2).trimmed();
                m.stopReason = name.isEmpty() ? note : note.isEmpty() ? name : name + QStringLiteral(" ") + note;
                // A stoppage with neither name nor note still needs a text: left empty, it would
                // fall back to the line's state or to "작업없음".
                if (m.stopReason.isEmpty()) m.stopReason = QStringLiteral("정지");
            }
    }

    db::ResultSet out({"MACH_CODE", "MACH_NAME", "TG_CODE", "TG_NAME", "CHIM_SU", "INCH", "TF_CODE", "TF_NAME", "LINE_CODE", "LINE_NAME", "RUN_YN",
                       "STOP_REASON", "MACH_CNT", "RUN_CNT", "STOP_CNT", "RUN_RATE"});
    const auto text = [](const QString& t) { return db::Value(t.toStdString()); };
    // by item class, the line, then the machine in the one order of machines
    std::map<std::tuple<QString, double, QString, MachineOrderKey>, std::pair<QString, const MachineDay*>> ordered;
    for (const auto& [code, m] : machines) {
        const bool runs = m.running;
        if ((state == "1" && !runs) || (state == "2" && runs)) continue;
        // The key part that the grouping does not use is held constant, so it cannot split the
        // order. Under "2" a machine without an order line has an empty structure and comes first
        // in its item class. Equal keys would overwrite each other, so the machine part has to
        // differ between machines. The stored pointer refers into machines, whose entries must
        // stay until the rows are written.
        ordered[{m.tg, grouping == "1" ? m.needle : 0.0, grouping == "2" ? m.tf : QString(), fnMachineOrderKey(m.name, code)}] = {code, &m};
    }
    for (const auto& [key, entry] : ordered) {
        const MachineDay& m = *entry.second;
        const bool runs = m.running;
        const QString reason = runs ? QString() : !m.stopReason.isEmpty() ? m.stopReason : !m.reason.isEmpty() ? m.reason : QStringLiteral("작업없음");
        const QString lineCode = grouping == "1" ? QString::number(m.needle) : m.tf;
        const QString lineName = grouping == "1" ? QString::number(m.needle) : m.tfName.isEmpty() ? m.tf : m.tfName;
        // RUN_CNT and STOP_CNT add up to MACH_CNT in each row, so they can be summed per line.
        // With 3 of 4 machines running, RUN_RATE averages (100 + 100 + 100 + 0) / 4 = 75.
        out.appendRow({text(entry.first), text(m.name), text(m.tg), text(m.tgName.isEmpty() ? m.tg : m.tgName), db::Value(m.needle),
                       db::Value(m.inch), text(m.tf), text(m.tfName), text(lineCode), text(lineName), text(runs ? QStringLiteral("Y") : QStringLiteral("N")), text(reason),
                       db::Value(std::int64_t(1)), db::Value(std::int64_t(runs ? 1 : 0)), db::Value(std::int64_t(runs ? 0 : 1)),
                       db::Value(runs ? 100.0 : 0.0)});
    }
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterMachineDayReport(db::Registry& registry) { registry.addProcedure("KNTQ08_MACHINE_DAY", machineDay); }

} // namespace reports
