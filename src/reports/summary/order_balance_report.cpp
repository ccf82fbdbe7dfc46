/*
 * Condenses the rows of the procedure KNTI0115 for a date into order balance lines per item class
 * and needle count, structure, or customer and style. The rows are filtered here, by received
 * lines and item class, and summed in a map whose key also sets the output order. Names come from
 * code tables read beforehand, and rounding waits until the sums are complete.
 */
#include "reports/summary/order_balance_report.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "reports/summary/summary_sources.h"

namespace reports {

namespace {

// One output line. The sums are filled under every grouping, but only the label fields of the
// chosen grouping are set; needle and held stay 0 under "2" and "3".
struct BalanceLine {
    QString tg, code, name, tf, com, style;
    double needle = 0, ordered = 0, made = 0, remaining = 0, dayKg = 0, machines = 0, held = 0;
};

constexpr const char* kBalanceName = "KNTQ08_ORDER_BALANCE";

int balanceColumn(const db::ResultSet& rs, const char* name) { return fnResultColumn(rs, kBalanceName, name); }

double balanceNumber(const db::ResultSet& rs, std::size_t row, int col) { return rs.text(row, col).trimmed().toDouble(); }

void orderBalance(db::ProcedureContext& ctx)
{
    const QString date = QString::fromStdString(ctx.arg(0)).trimmed();
    const QString itemClass = QString::fromStdString(ctx.arg(1)).trimmed();
    const std::string grouping = QString::fromStdString(ctx.arg(2)).trimmed().toStdString();
    if (grouping != "1" && grouping != "2" && grouping != "3") throw db::DbError("KNTQ08_ORDER_BALANCE: no such grouping");
    // every machine type, customer, buyer, inch and needle count: the item class narrows below
    const db::ResultSet rs =
        fnProcedureResult(ctx, kBalanceName, "KNTI0115", {date.toStdString(), std::string(), std::string(), std::string(), 0.0, 0.0, std::string()});
    const int cKind = balanceColumn(rs, "ORD_GUBN"), cTg = balanceColumn(rs, "TG_CODE"), cNeedle = balanceColumn(rs, "CHIM_CNT"), cTf = balanceColumn(rs, "TF_CODE"),
              cCom = balanceColumn(rs, "COM_CODE"), cStyle = balanceColumn(rs, "STYLE_NO"), cOrd = balanceColumn(rs, "ORD_KG"), cMade = balanceColumn(rs, "MAKE_TOT"),
              cRemain = balanceColumn(rs, "REMAIN_KG"), cDay = balanceColumn(rs, "MAKE_DAY"), cMach = balanceColumn(rs, "MACH_DAY"), cHeld = balanceColumn(rs, "HAVE_CNT");

    db::Connection& c = ctx.connection();
    std::map<QString, QString> tgNames, customers, structures;
    std::map<QString, int> tgOrder;
    for (db::ResultSet& t : c.run("SELECT TG_CODE, TG_NAME, SORT_SEQ FROM MK_TEXTILE_GROUP", {}))
        for (std::size_t r = 0; r < t.rowCount(); ++r) {
            tgNames[t.text(r, 0).trimmed()] = t.text(r, 1).trimmed();
            tgOrder[t.text(r, 0).trimmed()] = t.text(r, 2).toInt();
        }
    for (db::ResultSet& t : c.run("SELECT CODE, SNAME FROM TSL15", {}))
        for (std::size_t r = 0; r < t.rowCount(); ++r) customers[t.text(r, 0).trimmed()] = t.text(r, 1).trimmed();
    // Structure names are needed by grouping "2" alone. Their key joins item class and structure
    // code, since the table is read by both and a structure code alone need not be unique.
    if (grouping == "2")
        for (db::ResultSet& t : c.run("SELECT TG_CODE, TF_CODE, TF_NAME FROM MK_FORMATION", {}))
            for (std::size_t r = 0; r < t.rowCount(); ++r) structures[t.text(r, 0).trimmed() + '|' + t.text(r, 1).trimmed()] = t.text(r, 2).trimmed();

    using Key = std::tuple<int, QString, double, QString, QString>; // item class order and code, then the line's key
    std::map<Key, BalanceLine> lines;
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        if (rs.text(r, cKind).trimmed() != QLatin1String("1")) continue; // received lines only
        const QString tg = rs.text(r, cTg).trimmed();
        if (!itemClass.isEmpty() && tg != itemClass) continue;
        const double needle = balanceNumber(rs, r, cNeedle);
        const QString tf = rs.text(r, cTf).trimmed(), com = rs.text(r, cCom).trimmed(), style = rs.text(r, cStyle).trimmed();
        // An item class absent from the table sorts with order 0. The code follows the order in
        // the key, so classes of equal order stay separate. The parts left neutral here keep rows
        // together that differ only in what the grouping ignores.
        Key key{tgOrder.count(tg) ? tgOrder[tg] : 0, tg, 0, QString(), QString()};
        if (grouping == "1") std::get<2>(key) = needle;
        else if (grouping == "2") std::get<3>(key) = tf;
        else std::get<3>(key) = com, std::get<4>(key) = style;
        BalanceLine& l = lines[key];
        // An empty item class marks a line as new. If the rows' own class is empty, this runs
        // again for each of them and sets the same labels, which depend on the key alone.
        if (l.tg.isEmpty()) {
            l.tg = tg;
            if (grouping == "1") {
                l.needle = needle;
                l.code = l.name = QString::number(needle);
            } else if (grouping == "2") {
                l.tf = tf;
                l.code = tf;
                const auto n = structures.find(tg + '|' + tf);
                l.name = n != structures.end() && !n->second.isEmpty() ? n->second : tf;
            } else {
                l.com = com;
                l.style = style;
                l.code = com + '/' + style;
                const auto n = customers.find(com);
                l.name = (n != customers.end() ? n->second : com) + QStringLiteral(" / ") + style;
            }
        }
        // These figures add up over the rows, whereas the held machines are assigned: three rows
        // that each state 12 must give 12, not 36.
        l.ordered += balanceNumber(rs, r, cOrd);
        l.made += balanceNumber(rs, r, cMade);
        l.remaining += balanceNumber(rs, r, cRemain);
        l.dayKg += balanceNumber(rs, r, cDay);
        l.machines += balanceNumber(rs, r, cMach);
        // the plan gives the held machines of a needle count on each of its lines
        if (grouping == "1") l.held = balanceNumber(rs, r, cHeld);
    }
    // PO_NO carries the style taken from STYLE_NO. KNTQ08_MACH_PROD calls this procedure with
    // grouping "1" and reads TG_CODE, CHIM_CNT and REMAIN_KG by name, so renaming those breaks it.
    db::ResultSet out({"TG_CODE", "TG_NAME", "LINE_CODE", "LINE_NAME", "CHIM_CNT", "TF_CODE", "COM_CODE", "PO_NO", "ORDER_KG", "MAKE_KG",
                       "REMAIN_KG", "DAY_KG", "WORK_DAYS", "MACH_CNT", "HAVE_CNT"});
    const auto text = [](const QString& t) { return db::Value(t.toStdString()); };
    const auto kg = [](double v) { return db::Value(std::round(v * 100) / 100); };
    for (const auto& [key, l] : lines) {
        // Days of work left at the day's pace, to one decimal, from the unrounded sums: 1250 kg
        // remaining at 400 kg a day is 3.125, times 10 rounds to 31, giving 3.1. Without
        // production that day the result is 0, which avoids a division by zero and does not mean
        // that the order is finished.
        const double days = l.dayKg > 0 ? std::round(l.remaining / l.dayKg * 10) / 10 : 0.0;
        out.appendRow({text(l.tg), text(tgNames.count(l.tg) ? tgNames[l.tg] : l.tg), text(l.code), text(l.name), db::Value(l.needle), text(l.tf),
                       text(l.com), text(l.style), kg(l.ordered), kg(l.made), kg(l.remaining), kg(l.dayKg), db::Value(days),
                       db::Value(l.machines), db::Value(l.held)});
    }
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterOrderBalanceReport(db::Registry& registry) { registry.addProcedure("KNTQ08_ORDER_BALANCE", orderBalance); }

} // namespace reports
