/*
 * Builds production rows per section, machine and shift, or per section and worker, in one call
 * that shares no state with another. The day and period first become a date range and a row key.
 * One aggregated statement over the production facts is then folded into two maps, one of row
 * figures and one of made and target kilograms per order line. For machines a second statement
 * adds the planned lines that knitted nothing. Only after both passes is the shortage worked out,
 * line by line, and the result set written in map order.
 */
#include "reports/production/work/work_figures.h"

#include <map>
#include <set>
#include <tuple>

#include "data/money.h"
#include "data/order_date.h"
#include "db/connection.h"
#include "db/registry.h"
#include "orders/work_kind.h"
#include "production/rolls/production_facts.h"
#include "reports/production/production_amounts.h"
#include "reports/production/production_conditions.h"
#include "reports/production/rank/work_rank.h"
#include "data/sql_filter.h"

namespace reports {

namespace {

// The running sums of one output row. `lines` holds the distinct order lines met so far (order
// date, machine, shift, serial); whether an insert into it succeeds decides if target and minutes
// are added, and its size becomes LINE_CNT.
struct RowFigures {
    QString ftCode, ftName, machCode, machName, empCode, empName;
    std::set<std::tuple<QString, QString, QString, QString>> lines;
    data::Decimal minutes, target, made, shortKg, bad;
};

} // namespace

// Any grouping other than "MAN" gives machine rows. A call that finds nothing returns the columns
// without rows.
db::ResultSet fnWorkFigures(db::Connection& c, const WorkFiguresInput& in)
{
    const QString day = in.date.trimmed();
    // Checked before anything else, since the range and the keys are cut out of the text by
    // position and count on the form yyyy/MM/dd.
    sbRequireProductionDay(day, "KNTQ0930_WORK");
    const bool perWorker = in.grouping.trimmed() == QLatin1String("MAN");
    const QString period = in.period.trimmed();
    // A worker given with the machine grouping still goes into the conditions below but does not
    // change how rows are keyed.
    const bool workerRows = perWorker && !in.worker.trimmed().isEmpty();
    // the period's first day; a worker's years reach back to the first roll
    QString from = day;
    // For 2024/03/15 and "M" the range starts at 2024/03/01, or at 2024/01/01 for a worker's own
    // rows, whose key is then the first seven characters, "2024/03". An unknown period is treated
    // as the day.
    if (period == QLatin1String("M")) from = workerRows ? day.left(5) + QStringLiteral("01/01") : day.left(8) + QStringLiteral("01");
    else if (period == QLatin1String("Y")) from = workerRows ? QString() : day.left(5) + QStringLiteral("01/01");
    else if (workerRows) from = day.left(8) + QStringLiteral("01");
    // how much of the roll's day names a worker's row
    const int keyLength = !workerRows ? 0 : period == QLatin1String("M") ? 7 : period == QLatin1String("Y") ? 4 : 10;

    production::ProductionFactsConditions cond =
        fnProductionReportConditions({.from = from, .to = day, .customer = in.customer, .poNo = in.poNo, .section = in.section,
                                      .item = in.item, .workKind = in.workKind, .shift = in.shift, .department = in.department,
                                      .worker = in.worker});
    cond.perWorker = perWorker;
    // the period's checked days in the text: with them bound, PostgreSQL settles after a few prints
    // of a month on a plan for any period, and a year per worker then takes two thirds longer
    cond.periodInText = true;
    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(cond);
    // per roll day, machine or worker and line: the kilograms, the line's target and minutes once
    const std::string unit = perWorker ? "F.MANAGER" : "F.MACH_CODE";
    // Target and minutes belong to the order line and come back on every record of it, so MAX
    // takes them once: three records with a target of 100 give 100, where SUM would give 300.
    // Weight and defect kilograms are the records' own and are summed. The outer joins keep
    // production whose section, worker or order line has no master record.
    const std::string sql =
        "SELECT F.JOB_DATE, F.FT_CODE, ISNULL(MAX(A.FT_NAME), '') AS FT_NAME, " + unit
        + " AS UNIT_CODE, MAX(F.MACH_NAME) AS MACH_NAME, ISNULL(MAX(U.EMP_KNAME), '') AS EMP_NAME, F.ORDER_DATE, F.MACH_CODE AS LINE_MACH, "
          "F.DAY_GUBUN, F.ORD_SERL, SUM(F.WEIGHT) AS MADE_KG, SUM(F.BAD_KG) AS BAD_KG, MAX(F.TGT_KG) AS TGT_KG, "
          "ISNULL(MAX(O.WORK_TIME), 0) AS WORK_MIN FROM ("
        + facts.sql.toStdString()
        + ") F LEFT JOIN MK_FACTORY A ON A.FT_CODE = F.FT_CODE LEFT JOIN TCFUSER U ON U.EMP_CODE = F.MANAGER "
          "LEFT JOIN MK_DAY_ORDER O ON O.ORDER_DATE = F.ORDER_DATE AND O.MACH_CODE = F.MACH_CODE AND O.DAY_GUBUN = F.DAY_GUBUN "
          "AND O.ORD_SERL = F.ORD_SERL "
        + std::string(perWorker ? "WHERE F.MANAGER <> '' " : "")
        + "GROUP BY F.JOB_DATE, F.FT_CODE, " + unit + ", F.ORDER_DATE, F.MACH_CODE, F.DAY_GUBUN, F.ORD_SERL";

    // (section, unit, period) -> figures; a line's kilograms first summed over its days in the row
    using RowKey = std::tuple<QString, QString, QString>;
    using LineKey = std::tuple<QString, QString, QString, QString>;
    // The third part of the key is the shift for a machine and the period for a worker. The map's
    // sorting is also the order of the output, so changing the key's parts reorders the report.
    std::map<RowKey, RowFigures> rows;
    // Kept per row and line because a line can run over several days. With a target of 100, 60 kg
    // on one day and 50 on the next, the sum of 110 leaves nothing short, while judging each day
    // alone would report 40 and 50.
    std::map<std::pair<RowKey, LineKey>, std::pair<data::Decimal, data::Decimal>> lineMade; // made, target
    for (db::ResultSet& rs : c.run(sql, facts.params)) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const QString jobDate = rs.text(r, 0).trimmed();
            // a worker's own rows are the worker's alone (the section only labels them); a machine's
            // rows are per shift
            const RowKey key{workerRows ? QString() : rs.text(r, 1).trimmed(), rs.text(r, 3).trimmed(),
                             keyLength ? jobDate.left(keyLength) : perWorker ? day : rs.text(r, 8).trimmed()};
            RowFigures& f = rows[key];
            // The first record with a section code labels the row. It matters for a worker's own
            // rows, whose key leaves the section out, so that records of several sections can meet
            // in one row.
            if (f.ftCode.isEmpty()) {
                f.ftCode = rs.text(r, 1).trimmed();
                f.ftName = rs.text(r, 2).trimmed();
            }
            if (!perWorker) {
                f.machCode = rs.text(r, 3).trimmed();
                f.machName = rs.text(r, 4).trimmed();
            } else {
                f.empCode = rs.text(r, 3).trimmed();
                f.empName = rs.text(r, 5).trimmed();
            }
            const LineKey line{rs.text(r, 6).trimmed(), rs.text(r, 7).trimmed(), rs.text(r, 8).trimmed(), rs.text(r, 9).trimmed()};
            const data::Decimal made = fnProductionFigure(rs.text(r, 10)), target = fnProductionFigure(rs.text(r, 12));
            f.made += made;
            f.bad += fnProductionFigure(rs.text(r, 11));
            // True only when the row meets the line for the first time. A later day of the same
            // line adds its kilograms above but not its target or minutes again.
            if (f.lines.insert(line).second) {
                f.target += target;
                f.minutes += fnProductionFigure(rs.text(r, 13));
            }
            // Made kilograms accumulate over the days; the target is assigned, not added, since
            // each day repeats the same one.
            auto& lm = lineMade[{key, line}];
            lm.first += made;
            lm.second = target;
        }
    }
    // a machine's order lines of the period that knitted nothing: their targets all short
    if (!perWorker) {
        // The conditions of the first statement, put to the plan table. The fabric group comes
        // from the worksheet for an ordinary order and from the sample request for a sample, hence
        // the ISNULL over both.
        data::SqlFilter w;
        w.equal(QStringLiteral("O.COM_CODE"), cond.customer);
        w.equal(QStringLiteral("O.PO_NO"), cond.poNo);
        w.equal(QStringLiteral("MC.FT_CODE"), cond.section);
        w.equal(QStringLiteral("FT.DEPT_CODE"), cond.department);
        w.equal(QStringLiteral("O.DAY_GUBUN"), cond.shift);
        w.equal(QStringLiteral("ISNULL(WS.TG_CODE, SR.TG_CODE)"), cond.fabricGroup);
        const QString kind = orders::fnWorkKindOfRowSql(cond.workKind, QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"));
        w.add(!kind.isEmpty(), kind);
        // the slashed lines only, as the made lines are (a dashed line stands beside its twin)
        std::vector<db::Value> params;
        // The date range stands first in the WHERE text, so its values must come first in
        // `params`, with the filter's values behind them in the order its conditions were added.
        const QString linesOfPeriod = data::fnSlashedDateRangeBound(QStringLiteral("O.ORDER_DATE"), QString::fromStdString(cond.from),
                                                                    QString::fromStdString(cond.to), params);
        params.insert(params.end(), w.params.begin(), w.params.end());
        const std::string planned =
            "SELECT ISNULL(MC.FT_CODE, '') AS FT_CODE, ISNULL(FT.FT_NAME, '') AS FT_NAME, O.MACH_CODE, ISNULL(MC.MACH_NAME, O.MACH_CODE), "
            "O.DAY_GUBUN, O.ORDER_DATE, O.ORD_SERL, ISNULL(O.ORDER_KG, 0), ISNULL(O.WORK_TIME, 0) FROM MK_DAY_ORDER O "
            "LEFT JOIN MK_MACHINE MC ON MC.MACH_CODE = O.MACH_CODE LEFT JOIN MK_FACTORY FT ON FT.FT_CODE = MC.FT_CODE "
            "LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = O.PO_NO AND WS.COM_CODE = O.COM_CODE AND WS.WS_SERL = O.WS_SERL "
            "AND ISNULL(O.SMP_NO, '') = '' LEFT JOIN SMP_REQ SR ON SR.SMP_NO = O.SMP_NO AND SR.BODY_GUBUN = O.BODY_GUBUN "
            "AND SR.SERL = O.WS_SERL WHERE "
            + (linesOfPeriod + w.sql).toStdString();
        for (db::ResultSet& rs : c.run(planned, params)) {
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                const RowKey key{rs.text(r, 0).trimmed(), rs.text(r, 2).trimmed(), rs.text(r, 4).trimmed()};
                const LineKey line{rs.text(r, 5).trimmed(), rs.text(r, 2).trimmed(), rs.text(r, 4).trimmed(), rs.text(r, 6).trimmed()};
                // A line already knitted in this row was counted in the first pass; taking it
                // again would double its target.
                if (lineMade.count({key, line})) continue;
                RowFigures& f = rows[key];
                // No lines yet means this pass has just created the row, so it still needs its
                // labels. A row from the first pass keeps those it has.
                if (f.lines.empty()) {
                    f.ftCode = rs.text(r, 0).trimmed();
                    f.ftName = rs.text(r, 1).trimmed();
                    f.machCode = rs.text(r, 2).trimmed();
                    f.machName = rs.text(r, 3).trimmed();
                }
                if (!f.lines.insert(line).second) continue;
                const data::Decimal target = fnProductionFigure(rs.text(r, 7));
                f.target += target;
                f.minutes += fnProductionFigure(rs.text(r, 8));
                // Recorded with nothing made, so the loop below counts the full target as short.
                lineMade[{key, line}] = {data::Decimal(0), target};
            }
        }
    }
    // Shortage is taken per line, so extra on one line never covers another: targets 100 and 50
    // with 80 and 70 made give 20 short, although the totals match. Every row named here already
    // exists, as both passes create the row before the line.
    for (const auto& [k, lm] : lineMade) {
        data::Decimal s = lm.second - lm.first;
        if (s.sign() > 0) rows[k.first].shortKg += s;
    }

    db::ResultSet out({"FT_CODE", "FT_NAME", "MACH_CODE", "MACH_NAME", "EMP_CODE", "EMP_NAME", "DAY_GUBUN", "SHIFT_NAME", "PERIOD", "LINE_CNT", "WORK_MIN", "TGT_KG",
                       "MAKE_KG", "SHORT_KG", "BAD_KG", "BAD_RATE"});
    for (const auto& [key, f] : rows) {
        // The exact decimal is rounded to its places as text first and becomes a double only for
        // output, after all sums are done.
        const auto num = [](const data::Decimal& v, int places) { return db::Value(v.text(places).toDouble()); };
        const QString shift = perWorker ? QString() : std::get<2>(key);
        // The values must follow the column order above. A machine's row shows the requested day
        // as PERIOD even when its figures cover a month or year.
        out.appendRow({f.ftCode.toStdString(), f.ftName.toStdString(), f.machCode.toStdString(), f.machName.toStdString(),
                       f.empCode.toStdString(), f.empName.toStdString(), shift.toStdString(),
                       (shift == QLatin1String("D") ? QStringLiteral("주간") : shift == QLatin1String("N") ? QStringLiteral("야간") : QString())
                           .toStdString(),
                       perWorker ? std::get<2>(key).toStdString() : day.toStdString(),
                       db::Value(std::int64_t(f.lines.size())), num(f.minutes, 0), num(f.target, 2), num(f.made, 2), num(f.shortKg, 2),
                       num(f.bad, 2), db::Value(fnDefectRate(f.bad, f.made).toDouble())});
    }
    return out;
}

void sbRegisterWorkFigures(db::Registry& registry)
{
    registry.addProcedure("KNTQ0930_WORK", [](db::ProcedureContext& ctx) {
        WorkFiguresInput in;
        // The date is argument 1 but is missing from this list, so entry i takes argument i + 1:
        // customer (1) reads argument 2, period (9) reads argument 10. The grouping holds place 0
        // only to keep that offset.
        QString* const fields[] = {&in.grouping, &in.customer, &in.poNo, &in.section, &in.item, &in.workKind, &in.shift,
                                   &in.department, &in.worker, &in.period};
        in.grouping = QString::fromStdString(ctx.arg(0));
        in.date = QString::fromStdString(ctx.arg(1));
        for (std::size_t i = 1; i < std::size(fields); ++i) *fields[i] = QString::fromStdString(ctx.arg(i + 1));
        ctx.addResult(fnWorkFigures(ctx.connection(), in));
    });
}

} // namespace reports
