/*
 * Builds the SQL for a day's order lines, their totals by shift and the production log, and
 * registers the three procedures that run it. A procedure turns its arguments into a list of
 * texts, a query function makes statement and parameters from them, and the context's connection
 * runs the result. The lines and the shifts share one body, dayLines, and differ in what is
 * wrapped around it; the log folds its rows into groups in C++. Placeholders are positional, so
 * parameters must be pushed in the order their question marks stand in the finished text.
 */
#include "queries/production/daily_production.h"

#include <algorithm>
#include <map>

#include "data/order_date.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "masters/plant/machine_code.h"
#include "orders/style_chain.h"
#include "production/orders/shop_floor.h"

namespace queries {
namespace {

// The conditions both statements of the department's day share, over the line O, its machine M,
// the caption joins Q* and the chain. `chain` tells whether the chain is joined, `joins` gets the
// caption joins the conditions read (the style QJ, the worksheet QW).
data::SqlFilter lineConditions(const QStringList& inputs, bool& chain, unsigned& joins)
{
    // Conditions are numbered from 1, so in(2) is inputs[1]. A list that is too short reads as
    // empty texts. The date, in(1), is left to dayLines.
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.equal(QStringLiteral("O.COM_CODE"), in(2));
    f.equal(QStringLiteral("M.FT_CODE"), in(3));
    f.equal(QStringLiteral("QW.TG_CODE"), in(4));
    // ISNULL keeps lines without a style here: NULL <> N'샘플' is not true in SQL and would drop
    // them. "1" leaves the samples out, "2" takes only them, and another value filters neither
    // way.
    f.add(in(5) == "1", QStringLiteral("ISNULL(QJ.STYLE_NO, '') <> N'샘플'"));
    f.add(in(5) == "2", QStringLiteral("QJ.STYLE_NO = N'샘플'"));
    f.equal(QStringLiteral("O.PO_NO"), in(6));
    f.equal(orders::kChainTeam, in(7));
    f.equal(orders::kChainBuyer, in(8));
    f.equal(orders::kChainDivision, in(9));
    f.equal(QStringLiteral("O.DAY_GUBUN"), in(10));
    f.equal(QStringLiteral("QW.TF_CODE"), in(11));
    f.equal(QStringLiteral("QW.TFS_CODE"), in(12));
    f.add(!in(13).empty(), QStringLiteral("CHARINDEX(?, ISNULL(QW.YARN_GUBUN, '')) > 0"), {in(13)});
    // The chain only where one of its columns is asked for: it adds no rows, but costs joins a line.
    chain = !in(7).empty() || !in(8).empty() || !in(9).empty();
    // These tests must follow the conditions above: one that reads QJ or QW without its join names
    // an alias the statement does not have. The bits are added to those the caller's select
    // already needs.
    if (in(5) == "1" || in(5) == "2") joins |= production::kJoinStyle;
    if (!in(4).empty() || !in(11).empty() || !in(12).empty() || !in(13).empty()) joins |= production::kJoinWorksheet;
    return f;
}

QString chainJoins(bool chain)
{
    return chain ? orders::fnStyleChainJoins({QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"), QStringLiteral("O.SMP_NO")})
                 : QString();
}

// The lines of the day with their production of the day (P: rolls, kilograms, defects), the
// machine, the caption joins `select` reads and those the conditions read, and the conditions;
// `select` and `tail` around it.
DailyProductionQuery dayLines(const QStringList& inputs, const QString& select, const QString& tail, unsigned captionJoins)
{
    bool chain = false;
    // Must run before the SQL is put together: it sets chain and widens captionJoins, and both
    // decide the joins below.
    const data::SqlFilter f = lineConditions(inputs, chain, captionJoins);
    const std::string date = db::trimmedUtf8(inputs.value(0));
    DailyProductionQuery q;
    // The first question mark is JOB_DATE inside P, so the date goes in first. fnOrderDateBound
    // then appends its own values, and the filter's follow at the end, as in the text.
    q.params.emplace_back(date);
    const QString when = data::fnOrderDateBound(QStringLiteral("O.ORDER_DATE"), QString::fromStdString(date), q.params);
    // P is summed to one row per machine, serial and shift before it is joined. Joined row by row,
    // a line with three production rows would appear three times and its ORDER_KG would count
    // three times in the shift totals. The left join keeps lines that have produced nothing.
    q.sql = select
        + QStringLiteral(" FROM MK_DAY_ORDER O LEFT JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE"
                         " LEFT JOIN (SELECT MACH_CODE, ORD_SERL, DAY_GUBUN, SUM(ROLL_CNT) AS ROLLS, SUM(WEIGHT) AS KG,"
                         " SUM(BAD_KG) AS BAD FROM MK_DAYMAKE_MAIN WHERE JOB_DATE = ? GROUP BY MACH_CODE, ORD_SERL, DAY_GUBUN) P"
                         " ON P.MACH_CODE = O.MACH_CODE AND P.ORD_SERL = O.ORD_SERL AND P.DAY_GUBUN = O.DAY_GUBUN")
        + production::fnWorkOrderCaptionJoins(QStringLiteral("O"), QStringLiteral("Q"), captionJoins) + chainJoins(chain)
        + QStringLiteral(" WHERE ") + when + f.sql + tail;
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

const QString kShift = QStringLiteral("CASE O.DAY_GUBUN WHEN 'D' THEN N'주' WHEN 'N' THEN N'야' ELSE O.DAY_GUBUN END");
// Cut off at 0 for each line, so a surplus does not offset another line's shortage: 100 ordered
// with 80 made and 50 ordered with 60 made sum to 20, not 10.
const QString kShortfall =
    QStringLiteral("CASE WHEN ISNULL(O.ORDER_KG, 0) > ISNULL(P.KG, 0) THEN ISNULL(O.ORDER_KG, 0) - ISNULL(P.KG, 0) ELSE 0 END");

void runInto(db::ProcedureContext& ctx, const DailyProductionQuery& q)
{
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

QStringList args(const db::ProcedureContext& ctx, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i) out << QString::fromStdString(ctx.arg(std::size_t(i)));
    return out;
}

// A number condition of the log: the whole number it parses to, 0 (any) when it is none.
long long numberArg(const QString& text)
{
    // As 0 stands for no condition, a typed 0 filters nothing either.
    bool ok = false;
    const double v = fnNumberValue(text.trimmed(), &ok);
    return ok ? fnNearest(v) : 0;
}

// Reads the day's rows, one per machine within a group, and folds them into one row per group.
// Beside the group's own kilograms stand the day's total of its order and the month's total of its
// customer.
void productionLog(db::ProcedureContext& ctx)
{
    const QStringList in = args(ctx, 14);
    const DailyProductionQuery day = fnProductionLogQuery(in, false);
    std::vector<db::ResultSet> daySets = ctx.connection().run(day.sql.toStdString(), day.params);
    db::ResultSet out({"SNAME", "CUSTOMER", "STYLE_NO", "FABRIC", "COMBO", "TG_NAME", "MACHINES", "ROLLS", "KG", "STYLE_KG",
                       "MONTH_KG", "COM_CODE", "PO_NO"});
    // A day without production still answers with the named columns and no rows, and the month is
    // not read.
    if (daySets.empty() || daySets.front().rowCount() == 0) {
        ctx.addResult(std::move(out));
        return;
    }
    // The customers' month, over the same conditions, read once for all of them.
    std::map<QString, QString> month;
    const DailyProductionQuery m = fnProductionLogQuery(in, true);
    for (const db::ResultSet& rs : ctx.connection().run(m.sql.toStdString(), m.params))
        for (std::size_t r = 0; r < rs.rowCount(); ++r) month[rs.text(r, 0)] = rs.text(r, 1);

    // Fields of a day row: 0 SNAME, 1 style, 2 fabric, 3 combination, 4 class, 5 machine name,
    // 6 rolls, 7 kg, 8 COM_CODE, 9 PO_NO; a row a machine, a group's machines in name order.
    const db::ResultSet& rs = daySets.front();
    struct Group {
        QStringList keys; // customer name, style, fabric, combination, class, COM_CODE, PO_NO
        QStringList machines;
        long long rolls = 0;
        DecimalSum kg;
    };
    std::vector<Group> groups;
    std::map<std::pair<QString, QString>, DecimalSum> styleDay;
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        const QStringList keys = {rs.text(r, 0), rs.text(r, 1), rs.text(r, 2), rs.text(r, 3),
                                  rs.text(r, 4), rs.text(r, 8), rs.text(r, 9)};
        // Only the last group is compared, so a group's rows must arrive next to each other. The
        // day query sorts by all seven keys before the machine name; with another order one group
        // would split into several.
        if (groups.empty() || groups.back().keys != keys) groups.push_back({keys, {}, 0, {}});
        Group& g = groups.back();
        const QString machine = rs.text(r, 5);
        if (!g.machines.contains(machine)) g.machines << machine;
        g.rolls += fnNearest(fnNumberValue(rs.text(r, 6)));
        g.kg.add(rs.text(r, 7));
        // Keyed by customer and order number across groups: two fabrics of one order with 120.5
        // and 80 kg both show 200.5 as STYLE_KG.
        styleDay[{keys[5], keys[6]}].add(rs.text(r, 7));
    }
    // A second pass, because an order's total is complete only after the last day row has been
    // read.
    for (const Group& g : groups) {
        const auto& k = g.keys;
        // The values follow the 13 column names of out by position; the customer name fills both
        // SNAME and CUSTOMER.
        out.appendRow({k[0].toStdString(), k[0].toStdString(), k[1].toStdString(), k[2].toStdString(), k[3].toStdString(),
                       k[4].toStdString(), g.machines.join(QLatin1Char(',')).toStdString(), std::int64_t(g.rolls),
                       g.kg.value(), styleDay[{k[5], k[6]}].value(), fnNumberValue(month[k[5]]), k[5].toStdString(),
                       k[6].toStdString()});
    }
    ctx.addResult(std::move(out));
}

} // namespace

DailyProductionQuery fnDailyLinesQuery(const QStringList& inputs)
{
    // One row per order line. The fabric comes from the sample request when the line has a sample
    // number, else from the worksheet; RTRIM drops the joining space when the yarn text is empty.
    // The select reads several caption aliases, hence all the joins.
    return dayLines(inputs,
                    QStringLiteral("SELECT O.MACH_CODE, ISNULL(M.MACH_NAME, ''), ISNULL(QC.SNAME, ''), ISNULL(QJ.STYLE_NO, ''), "
                                   "RTRIM(CASE WHEN ISNULL(O.SMP_NO, '') <> '' "
                                   "THEN ISNULL(QSR.WS_NAME, '') + ' ' + ISNULL(QSR.YARN_GUBUN, '') "
                                   "ELSE ISNULL(QW.WS_NAME, '') + ' ' + ISNULL(QW.YARN_GUBUN, '') END), "
                                   "ISNULL(QP.GUBUN_NAME, ''), O.CHIM_SU, ")
                        + kShift
                        + QStringLiteral(", ISNULL(P.ROLLS, 0), O.RPM, O.UNITCOUNT, ISNULL(O.ORDER_KG, 0), ISNULL(P.KG, 0), ")
                        + kShortfall + QStringLiteral(", ISNULL(P.BAD, 0)"),
                    QStringLiteral(" ORDER BY ") + fnMachineOrderSql(QStringLiteral("ISNULL(M.MACH_NAME, '')"), QStringLiteral("O.MACH_CODE"))
                        + QStringLiteral(", O.DAY_GUBUN, O.ORD_SERL"),
                    production::kJoinAllCaptions);
}

DailyProductionQuery fnDailyShiftsQuery(const QStringList& inputs)
{
    // The select reads no captions, so it asks for no joins and only those of the conditions are
    // added. Machines are counted once each however many lines they have, while the averages are
    // taken over lines, so a machine with two lines weighs twice.
    return dayLines(inputs,
                    QStringLiteral("SELECT ") + kShift
                        + QStringLiteral(", COUNT(DISTINCT O.MACH_CODE), ROUND(AVG(O.RPM), 2), ROUND(AVG(O.UNITCOUNT), 2), "
                                         "ISNULL(SUM(O.THIS_COUNT), 0), SUM(ISNULL(O.ORDER_KG, 0)), SUM(ISNULL(P.ROLLS, 0)), "
                                         "SUM(ISNULL(P.KG, 0)), SUM(")
                        + kShortfall + QStringLiteral("), SUM(ISNULL(P.BAD, 0))"),
                    QStringLiteral(" GROUP BY O.DAY_GUBUN ORDER BY O.DAY_GUBUN"), 0);
}

// The day and the month share one filter, so a customer's month total covers the same selection as
// the day rows beside it.
DailyProductionQuery fnProductionLogQuery(const QStringList& inputs, bool month)
{
    // Positions differ from lineConditions: the class is in(3) here and in(4) there, the customer
    // in(5) and in(2). Only the date, the order number and the three chain codes keep their
    // places.
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.add(in(2) == "1", QStringLiteral("ISNULL(QJ.STYLE_NO, '') <> N'샘플'"));
    f.add(in(2) == "2", QStringLiteral("QJ.STYLE_NO = N'샘플'"));
    f.equal(QStringLiteral("QW.TG_CODE"), in(3));
    // These indexes count from 0: the fourth and the fourteenth input.
    const long long needles = numberArg(inputs.value(3)), inch = numberArg(inputs.value(13));
    f.add(needles != 0, QStringLiteral("O.CHIM_SU = ?"), {std::int64_t(needles)});
    f.equal(QStringLiteral("O.COM_CODE"), in(5));
    f.equal(QStringLiteral("O.PO_NO"), in(6));
    f.equal(orders::kChainTeam, in(7));
    f.equal(orders::kChainBuyer, in(8));
    f.equal(orders::kChainDivision, in(9));
    f.equal(QStringLiteral("QW.TF_CODE"), in(10));
    f.equal(QStringLiteral("QW.TFS_CODE"), in(11));
    f.add(!in(12).empty(), QStringLiteral("CHARINDEX(?, ISNULL(QW.YARN_GUBUN, '')) > 0"), {in(12)});
    f.add(!in(13).empty(), QStringLiteral("CHARINDEX(?, ISNULL(QP.GUBUN_NAME, '')) > 0"), {in(13)});
    f.add(inch != 0, QStringLiteral("M.INCH = ?"), {std::int64_t(inch)});
    const bool chain = !in(7).empty() || !in(8).empty() || !in(9).empty();

    const std::string date = in(1);
    DailyProductionQuery q;
    if (month) {
        // The first eight characters, "YYYY/MM/", plus "01" give the first of the month; the range
        // ends at the asked date, not at the month's end.
        q.params = {date.substr(0, std::min<std::size_t>(8, date.size())) + "01", date};
    } else {
        q.params = {date};
    }
    // Used in both the select and GROUP BY, which must hold the same expression for the statement
    // to be valid.
    const QString fabric = QStringLiteral(
        "RTRIM(CASE WHEN ISNULL(O.SMP_NO, '') <> '' THEN ISNULL(QSR.WS_NAME, '') + ' ' + ISNULL(QSR.YARN_GUBUN, '') "
        "ELSE ISNULL(QW.WS_NAME, '') + ' ' + ISNULL(QW.YARN_GUBUN, '') END)");
    const QString select = month ? QStringLiteral("SELECT O.COM_CODE, SUM(D.WEIGHT)")
                                 : QStringLiteral("SELECT ISNULL(QC.SNAME, ''), ISNULL(QJ.STYLE_NO, ''), ") + fabric
            + QStringLiteral(", ISNULL(QP.GUBUN_NAME, ''), ISNULL(G.TG_NAME, ''), ISNULL(M.MACH_NAME, ''), SUM(D.ROLL_CNT), "
                             "SUM(D.WEIGHT), O.COM_CODE, O.PO_NO");
    // Starts from production, unlike dayLines, which starts from the orders: the inner join leaves
    // out production without an order line, and orders without production do not appear.
    q.sql = select
        + QStringLiteral(" FROM MK_DAYMAKE_MAIN D INNER JOIN MK_DAY_ORDER O ON ")
        + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("D.JOB_DATE"))
        + QStringLiteral(" AND O.MACH_CODE = D.MACH_CODE AND O.ORD_SERL = D.ORD_SERL AND O.DAY_GUBUN = D.DAY_GUBUN"
                         " LEFT JOIN MK_MACHINE M ON M.MACH_CODE = D.MACH_CODE")
        + production::fnWorkOrderCaptionJoins(QStringLiteral("O"), QStringLiteral("Q"))
        + (month ? QString() : QStringLiteral(" LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = ISNULL(QW.TG_CODE, QSR.TG_CODE)"))
        + chainJoins(chain)
        + (month ? QStringLiteral(" WHERE D.JOB_DATE BETWEEN ? AND ?") : QStringLiteral(" WHERE D.JOB_DATE = ?")) + f.sql
        + (month ? QStringLiteral(" GROUP BY O.COM_CODE")
                 : QStringLiteral(" GROUP BY ISNULL(QC.SNAME, ''), ISNULL(QJ.STYLE_NO, ''), ") + fabric
                       + QStringLiteral(", ISNULL(QP.GUBUN_NAME, ''), ISNULL(G.TG_NAME, ''), ISNULL(M.MACH_NAME, ''), O.COM_CODE, O.PO_NO"
                                        " ORDER BY 1, 9, 2, 10, 3, 4, 5, ")
                       // a group's machines, joined into one text, in the one order of machines
                       + fnMachineOrderSql(QStringLiteral("ISNULL(M.MACH_NAME, '')")));
    // The dates are already in q.params and their question marks come before f.sql, so the
    // filter's values go last.
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

void registerDailyProductionProcedures(db::Registry& registry)
{
    // The count passed to args must reach the highest input the query reads: 13 here and for the
    // shifts, 14 for the log.
    registry.addProcedure("KNTQ0304_SCR", [](db::ProcedureContext& ctx) { runInto(ctx, fnDailyLinesQuery(args(ctx, 13))); });
    registry.addProcedure("KNTQ0304_1", [](db::ProcedureContext& ctx) { runInto(ctx, fnDailyShiftsQuery(args(ctx, 13))); });
    registry.addProcedure("KNTQ0306", productionLog);
}

} // namespace queries
