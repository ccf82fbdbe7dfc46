/*
 * Answers the item report by running two grouped queries over one set of conditions, kilograms
 * ordered per order day and kilograms shipped per shipment day. Both results are folded into a map
 * with one line per combination of codes, where fnWeekPeriodOf turns each day into one of twelve
 * slots. Names and sort places are added once the sums stand, and the sorted lines become the
 * single result set. The placeholders and the bound values are built side by side, so a new
 * condition has to extend both in the same order.
 */
#include "reports/orders/week_report.h"

#include <QDate>
#include <map>
#include <tuple>

#include "data/sql_text.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "fabric/shipped_kg.h"
#include "orders/day_figures.h"

namespace reports {

// Only the first ten characters count, so a time after the day does no harm. Weekly, day 7 gives 6
// / 7 + 1 = 1, day 8 gives 7 / 7 + 1 = 2 and day 28 gives 27 / 7 + 1 = 4.
int fnWeekPeriodOf(const QString& day, bool monthly)
{
    const QDate d = QDate::fromString(day.trimmed().left(10), QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid()) return 0;
    if (monthly) return d.month();
    return d.day() > 28 ? 5 : (d.day() - 1) / 7 + 1;
}

namespace {

// Sized for the months; the weekly form fills the first five slots and leaves the others zero, so
// both forms return the same columns.
constexpr int kPeriods = 12;

// Running sums of one result row, slot = period - 1. The names and the sort place stay unset until
// both queries have been added.
struct Line {
    QString tgName, tfName, tfsName;
    int sort = 0;
    double ordered[kPeriods] = {}, shipped[kPeriods] = {};
};

void weekReport(db::ProcedureContext& ctx)
{
    // Positions count from 0, so the form, twelfth in the call, is a(11). Blanks around a value
    // are dropped before it is tested or bound.
    const auto a = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
    const QString month = a(0), date = a(1);
    const bool monthly = a(11) == QLatin1String("1");
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    if (!first.isValid()) throw db::ProcedureError("KNTQ0910_WEEK: month " + month.toStdString() + " is no month");
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy/MM/dd"));
    if (!day.isValid()) throw db::ProcedureError("KNTQ0910_WEEK: date " + date.toStdString() + " is no day");
    // The month's length comes from the calendar: 2024/02/01 plus a month less a day is
    // 2024/02/29.
    const QDate last = first.addMonths(1).addDays(-1);
    const QDate from = monthly ? QDate(first.year(), 1, 1) : first;
    // For month 2024/03 and date 2024/03/15 the weekly span is 03/01 to 03/15, the monthly one
    // 01/01 to 03/31. A weekly date before the month puts the end ahead of the start, so no row
    // matches and the result has columns only.
    const QDate to = monthly ? last : std::min(last, day);
    const auto text = [](const QString& s) { return db::Value(s.toStdString()); };
    // The span's two days stand in the text as quoted literals, the other values are bound: a
    // statement run again with its days as parameters gets the server's generic plan after the
    // fifth run, which on a year of rounds read the lot lines by their date (7 s instead of 0.4).
    const QString fromL = fnSqlStr(from.toString(QStringLiteral("yyyy/MM/dd"))), toL = fnSqlStr(to.toString(QStringLiteral("yyyy/MM/dd")));

    // the rounds of the conditions
    QString where = QStringLiteral(" WHERE R.ORDER_DATE >= ") + fromL + QStringLiteral(" AND R.ORDER_DATE <= ") + toL;
    std::vector<db::Value> params;
    // Adds the condition and its value in one step, which keeps the question marks and params in
    // the same order. The column goes into the text as it is, so it must be a constant of this
    // code.
    const auto equal = [&](const char* column, const QString& value) {
        if (value.isEmpty()) return;
        where += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ?");
        params.push_back(text(value));
    };
    equal("R.COM_CODE", a(2));
    equal("R.PO_NO", a(3));
    equal("J.BUY_CODE", a(4));
    equal("W.TG_CODE", a(5));
    equal("W.TF_CODE", a(6));
    equal("W.TFS_CODE", a(7));
    equal("W.YARN_GUBUN", a(8));
    const QString progress = a(10);
    if (progress == QLatin1String("1") || progress == QLatin1String("2")) {
        where += (progress == QLatin1String("1") ? QStringLiteral(" AND ") : QStringLiteral(" AND NOT ")) + orders::fnStyleOpenOn(QStringLiteral("J"));
        params.push_back(text(date));
    }
    // Inner joins: a round without its worksheet or its style is in neither sum.
    const QString rounds = QStringLiteral(
                               " FROM MK_WS_STYLE R"
                               " JOIN MK_WORKSHEET W ON W.PO_NO = R.PO_NO AND W.COM_CODE = R.COM_CODE AND W.WS_SERL = R.WS_SERL"
                               " JOIN MK_JSTYLE J ON J.COM_CODE = R.COM_CODE AND J.PO_NO = R.PO_NO")
        + where;
    // Used in both the SELECT and the GROUP BY, which must agree; ISNULL makes a missing code and
    // an empty one the same group.
    const QString keys = QStringLiteral("ISNULL(W.TG_CODE, ''), ISNULL(W.TF_CODE, ''), ISNULL(W.TFS_CODE, ''), ISNULL(W.YARN_GUBUN, '')");
    const QString ordered = QStringLiteral("SELECT ") + keys + QStringLiteral(", R.ORDER_DATE, SUM(ISNULL(R.ORDER_QTY, 0))") + rounds
        + QStringLiteral(" GROUP BY ") + keys + QStringLiteral(", R.ORDER_DATE");
    // The lot join has to stand before the conditions, so the text is cut at its first " WHERE "
    // and the conditions are put back after the join. They occur once in each statement, which
    // lets one params list serve both. The limits on ORDER_DATE remain: a round of February
    // shipped in March is not in March's weekly figures.
    const QString shipped = QStringLiteral("SELECT ") + keys + QStringLiteral(", L.CHULHA_DATE, SUM(") + fabric::fnSignedLineKg(QStringLiteral("L"))
        + QStringLiteral(")") + rounds.left(rounds.indexOf(QStringLiteral(" WHERE ")))
        + QStringLiteral(" JOIN MK_CHULHA_LOT L ON L.COM_CODE = R.COM_CODE AND L.PO_NO = R.PO_NO AND L.WS_SERL = R.WS_SERL AND L.STEP = R.STEP")
        + where + QStringLiteral(" AND L.CHULHA_DATE >= ") + fromL + QStringLiteral(" AND L.CHULHA_DATE <= ") + toL + QStringLiteral(" GROUP BY ") + keys
        + QStringLiteral(", L.CHULHA_DATE");

    using Key = std::tuple<QString, QString, QString, QString>;
    std::map<Key, Line> lines;
    // Columns 0-3 are the key, 4 the day, 5 the kilograms. Several days fall in one period, hence
    // the sum. A key met first among the shipments still gets its line, with nothing ordered.
    const auto add = [&](const db::ResultSet& rs, bool ship) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const int p = fnWeekPeriodOf(rs.text(r, 4), monthly);
            if (p < 1) continue;
            Line& l = lines[{rs.text(r, 0).trimmed(), rs.text(r, 1).trimmed(), rs.text(r, 2).trimmed(), rs.text(r, 3).trimmed()}];
            (ship ? l.shipped : l.ordered)[p - 1] += rs.text(r, 5).toDouble();
        }
    };
    add(ctx.connection().run(ordered.toStdString(), params).front(), false);
    add(ctx.connection().run(shipped.toStdString(), params).front(), true);

    // the names and the group's place, read once
    std::map<QString, std::pair<QString, int>> groups;
    // Keyed by the whole path of codes, so a structure code used under two groups keeps a name for
    // each.
    std::map<std::pair<QString, QString>, QString> structures;
    std::map<std::tuple<QString, QString, QString>, QString> subs;
    {
        const db::ResultSet g = std::move(ctx.connection().run("SELECT TG_CODE, TG_NAME, ISNULL(SORT_SEQ, 0) FROM MK_TEXTILE_GROUP").front());
        for (std::size_t r = 0; r < g.rowCount(); ++r) groups[g.text(r, 0).trimmed()] = {g.text(r, 1).trimmed(), g.text(r, 2).toInt()};
        const db::ResultSet f = std::move(ctx.connection().run("SELECT TG_CODE, TF_CODE, TF_NAME FROM MK_FORMATION").front());
        for (std::size_t r = 0; r < f.rowCount(); ++r) structures[{f.text(r, 0).trimmed(), f.text(r, 1).trimmed()}] = f.text(r, 2).trimmed();
        const db::ResultSet s = std::move(ctx.connection().run("SELECT TG_CODE, TF_CODE, TFS_CODE, TFS_NAME FROM MK_TEXTILE_FORMATION").front());
        for (std::size_t r = 0; r < s.rowCount(); ++r)
            subs[{s.text(r, 0).trimmed(), s.text(r, 1).trimmed(), s.text(r, 2).trimmed()}] = s.text(r, 3).trimmed();
    }
    // Pointers into the map stay valid because its nodes do not move and no line is added or
    // removed after this.
    std::vector<std::pair<Key, Line*>> ordered_;
    for (auto& [key, line] : lines) {
        const auto& [tg, tf, tfs, yarn] = key;
        (void)yarn;
        // An unknown group shows its code as its name and sorts at 0; an unknown structure or
        // sub-structure gets an empty name from the map lookup.
        const auto g = groups.find(tg);
        line.tgName = g == groups.end() ? tg : g->second.first;
        line.sort = g == groups.end() ? 0 : g->second.second;
        line.tfName = structures[{tg, tf}];
        line.tfsName = subs[{tg, tf, tfs}];
        ordered_.emplace_back(key, &line);
    }
    // The lines arrive in code order from the map, and the stable sort keeps that order among
    // groups of equal place.
    std::stable_sort(ordered_.begin(), ordered_.end(), [](const auto& x, const auto& y) { return x.second->sort < y.second->sort; });

    // These names and the values appended to each row below must keep the same order: 8 key
    // columns, 12 ordered, 12 shipped and 2 totals, 34 in all.
    std::vector<std::string> names = {"TG_CODE", "TG_NAME", "TF_CODE", "TF_NAME", "TFS_CODE", "TFS_NAME", "YARN_GUBUN", "GROUP_KEY"};
    for (const char* kind : {"ORD_", "SHIP_"})
        for (int p = 1; p <= kPeriods; ++p) names.push_back(kind + std::to_string(p));
    names.push_back("ORD_TOT");
    names.push_back("SHIP_TOT");
    db::ResultSet out(names);
    for (const auto& [key, line] : ordered_) {
        const auto& [tg, tf, tfs, yarn] = key;
        std::vector<db::Value> row = {text(tg), text(line->tgName), text(tf), text(line->tfName), text(tfs), text(line->tfsName), text(yarn),
                                      text(tg + QLatin1Char('/') + tf)};
        double ord = 0, ship = 0;
        for (double v : line->ordered) {
            row.emplace_back(v);
            ord += v;
        }
        for (double v : line->shipped) {
            row.emplace_back(v);
            ship += v;
        }
        row.emplace_back(ord);
        row.emplace_back(ship);
        out.appendRow(row);
    }
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterWeekReport(db::Registry& registry) { registry.addProcedure("KNTQ0910_WEEK", weekReport); }

} // namespace reports
