/*
 * Brings two readings together in one map keyed by customer, PO and yarn: the ledger's balances at
 * both ends of the period, and the period's moves summed by day. The ledger fills the lines first;
 * the moves then add days to them or open lines of their own. Style and yarn names are read
 * afterwards and attached on output. The rows follow the map's key order and then the day, so no
 * sort is needed. All queries share one session, and each result is closed before the next is
 * opened.
 */
#include "reports/inout/month_end/style_yarn_days.h"

#include <map>
#include <tuple>

#include "data/money.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "reports/inout/statement_conditions.h"
#include "settlement/runs/yarn_days.h"
#include "yarn/period_moves.h"

namespace reports {

using data::Decimal;

namespace {

// Net figures of one day: ten boxes received and two sent back give an inQty of 8. A day with more
// returned than moved goes negative.
struct StyleYarnDay {
    Decimal inQty, inKg, outQty, outKg;
};
// The balances belong to the whole period, the days to its moves. The days are keyed by their
// text, which sorts by calendar as long as it is written year first.
struct StyleYarnLine {
    Decimal carried, stock;
    std::map<QString, StyleYarnDay> days;
};

// KNTR0705_STYLE_YARN_DAYS
void styleYarnDays(db::ProcedureContext& ctx)
{
    const StatementPeriod period = fnStatementPeriod(QString::fromStdString(ctx.arg(0)), QString::fromStdString(ctx.arg(1)));
    if (!period.valid()) throw db::ProcedureError("KNTR0705_STYLE_YARN_DAYS: the period is no period");
    const QString customer = QString::fromStdString(ctx.arg(2)).trimmed(), po = QString::fromStdString(ctx.arg(3)).trimmed();
    db::DbSession s(ctx.connection().shared_from_this());
    const auto text = [&](int col) { return s.GData(col).trimmed(); };
    // A sum that is NULL or no number counts as zero, so it can be added without a test.
    const auto number = [&](int col) { return Decimal::parse(text(col)).value_or(Decimal(0)); };

    using Key = std::tuple<QString, QString, QString>; // customer in capitals, PO, yarn
    // The customer is put in capitals wherever this key is built, so that codes differing in case
    // meet on one line; PO and yarn must match exactly.
    std::map<Key, StyleYarnLine> lines;
    QString error;
    const std::optional<std::vector<settlement::YarnDays>> ledger =
        settlement::fnYarnLedgerOfDays(s, period.from, period.to, customer.isEmpty() ? QStringList() : QStringList{customer}, &error);
    if (!ledger) throw db::ProcedureError(error.toStdString());
    for (const settlement::YarnDays& d : *ledger) {
        if (!po.isEmpty() && d.po != po) continue;
        if (!customer.isEmpty() && d.customer.compare(customer, Qt::CaseInsensitive) != 0) continue;
        StyleYarnLine& l = lines[{d.customer.toUpper(), d.po, d.yarn}];
        // Assigned, not added: one ledger entry per customer, PO and yarn is expected, and a
        // second would replace the first.
        l.carried = d.carried, l.stock = d.balance;
    }

    data::SqlFilter narrow;
    narrow.equal(QStringLiteral("A.COM_CODE"), customer.toStdString());
    narrow.equal(QStringLiteral("A.PO_NO"), po.toStdString());
    std::vector<db::Value> params;
    // The SQL repeats its dates and conditions in each part, so the values are repeated as often
    // and in the same order: from, to, then the filter's. With three parts and both customer and
    // PO given, that makes twelve values.
    for (int part = 0; part < yarn::fnYarnMovesParts(yarn::YarnMoveSide::Both); ++part) {
        params.emplace_back(period.fromText().toStdString());
        params.emplace_back(period.toText().toStdString());
        params.insert(params.end(), narrow.params.begin(), narrow.params.end());
    }
    if (!s.OpenResult(QStringLiteral("SELECT M.KIND, M.MOVE_DATE, M.COM_CODE, M.PO_NO, M.YARN_CODE, SUM(M.BOX_CNT), SUM(M.YARN_KG) FROM (")
                          + yarn::fnYarnMovesSql(yarn::YarnMoveSide::Both, narrow.sql)
                          + QStringLiteral(") M GROUP BY M.KIND, M.MOVE_DATE, M.COM_CODE, M.PO_NO, M.YARN_CODE"),
                      params))
        throw db::ProcedureError(s.ErrorText().toStdString());
    for (; !s.EOF(); s.MoveNext()) {
        const QString kind = text(0);
        // Looking up the line and day creates them if absent, so a move of a yarn the ledger did
        // not list still gets a line, with its balances as constructed.
        StyleYarnDay& d = lines[{text(2).toUpper(), text(3), text(4)}].days[text(1).left(10)];
        const Decimal qty = number(5), kg = number(6);
        // Returns are subtracted from the pair they reverse. A kind outside these four changes no
        // figure; the empty day it may have opened is dropped on output.
        if (kind == QLatin1String(yarn::kMoveReceipt)) d.inQty += qty, d.inKg += kg;
        else if (kind == QLatin1String(yarn::kMoveSupplierReturn)) d.inQty -= qty, d.inKg -= kg;
        else if (kind == QLatin1String(yarn::kMoveIssue)) d.outQty += qty, d.outKg += kg;
        else if (kind == QLatin1String(yarn::kMoveFloorReturn)) d.outQty -= qty, d.outKg -= kg;
    }
    s.MClose();

    // the names of the styles' customers and styles, and of the yarns
    std::map<std::pair<QString, QString>, std::pair<QString, QString>> styles;
    // The same customer and PO as for the moves, on this query's own alias, so the names cover the
    // styles the lines can hold.
    data::SqlFilter sf;
    sf.equal(QStringLiteral("D.COM_CODE"), customer.toStdString());
    sf.equal(QStringLiteral("D.PO_NO"), po.toStdString());
    if (!s.OpenResult(QStringLiteral("SELECT D.COM_CODE, D.PO_NO, C.SNAME, D.STYLE_NO FROM MK_JSTYLE D LEFT JOIN TSL15 C ON C.CODE = D.COM_CODE "
                                     "WHERE 1 = 1")
                          + sf.sql,
                      sf.params))
        throw db::ProcedureError(s.ErrorText().toStdString());
    // Capitals again, or the lookup by the lines' key would miss.
    for (; !s.EOF(); s.MoveNext()) styles[{text(0).toUpper(), text(1)}] = {text(2), text(3)};
    s.MClose();
    std::map<QString, QString> yarnNames;
    // The yarn master is read whole, once, instead of by a query per line.
    if (!s.OpenResult(QStringLiteral("SELECT YARN_CODE, YARN_NAME FROM MK_YARN_CODE"))) throw db::ProcedureError(s.ErrorText().toStdString());
    for (; !s.EOF(); s.MoveNext()) yarnNames[text(0)] = text(1);
    s.MClose();

    db::ResultSet result({"COM_CODE", "COM_NAME", "PO_NO", "STYLE_NO", "YARN_CODE", "YARN_NAME", "CARRIED_KG", "STOCK_KG", "MOVE_DATE", "IN_QTY",
                          "IN_KG", "OUT_QTY", "OUT_KG"});
    const auto str = [](const QString& v) { return db::Value(v.toStdString()); };
    // Kilograms leave with two decimals and boxes as whole numbers; the sums before this point are
    // kept exact in Decimal.
    const auto kg = [](const Decimal& d) { return db::Value(d.text(2).toDouble()); };
    const auto qty = [](const Decimal& d) { return db::Value(std::int64_t(d.text(0).toLongLong())); };
    for (const auto& [k, l] : lines) {
        const auto st = styles.find({std::get<0>(k), std::get<1>(k)});
        if (st == styles.end()) continue; // a move of a style the books no longer hold
        // Days whose four figures all net to zero are left out: five boxes in and the same five
        // back on one day vanish, but a difference in kilograms alone keeps the day.
        std::map<QString, StyleYarnDay> days;
        for (const auto& [day, d] : l.days)
            if (!d.inQty.isZero() || !d.inKg.isZero() || !d.outQty.isZero() || !d.outKg.isZero()) days.emplace(day, d);
        // a yarn without a move in the period has nothing to list: its balance alone is no line
        if (days.empty()) continue;
        // The yarn's two balances are repeated on each of its days: three days give three rows
        // with the same CARRIED_KG and STOCK_KG, which must not be summed over the rows.
        const auto row = [&](const QString& day, const StyleYarnDay& d) {
            result.appendRow({str(std::get<0>(k)), str(st->second.first), str(std::get<1>(k)), str(st->second.second), str(std::get<2>(k)),
                              str(yarnNames[std::get<2>(k)]), kg(l.carried), kg(l.stock), str(day), qty(d.inQty), kg(d.inKg), qty(d.outQty),
                              kg(d.outKg)});
        };
        for (const auto& [day, d] : days) row(day, d);
    }
    ctx.addResult(std::move(result));
}

} // namespace

void sbRegisterStyleYarnDays(db::Registry& registry)
{
    registry.addProcedure("KNTR0705_STYLE_YARN_DAYS", styleYarnDays);
}

} // namespace reports
