#include "reports/summary/machine_production_report.h"

#include <QString>
#include <map>
#include <set>
#include <tuple>

#include "data/money.h"
#include "data/sql_filter.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "data/order_date.h"
#include "masters/plant/machine_code.h"
#include "production/rolls/production_facts.h"
#include "reports/production/production_amounts.h"
#include "reports/summary/order_day_report.h"
#include "reports/summary/summary_sources.h"
#include "settlement/settlement_rules.h"

namespace reports {

namespace {

constexpr const char* kName = "KNTQ08_MACH_PROD";

struct MachineLine {
    QString ftName, machName;
    data::Decimal day, night, kg, rolls, usd;
};

struct ClassLine {
    data::Decimal ordered, remaining;
};

// item class, needle count: the key of a class line and the head of a machine's under grouping 2 and 3
using ClassKey = std::pair<QString, long long>;

// a line's item class and needle count: its worksheet's, a sample line's request's item class
QString classJoins(const QString& line)
{
    return QStringLiteral(" LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = %1.COM_CODE AND W.PO_NO = %1.PO_NO AND W.WS_SERL = %1.WS_SERL"
                          " AND ISNULL(%1.SMP_NO, '') = ''"
                          " LEFT JOIN SMP_REQ SR ON SR.SMP_NO = %1.SMP_NO AND SR.BODY_GUBUN = %1.BODY_GUBUN AND SR.SERL = %1.WS_SERL")
        .arg(line);
}
const QString kLineClass = QStringLiteral("ISNULL(W.TG_CODE, ISNULL(SR.TG_CODE, ''))"), kLineNeedles = QStringLiteral("ISNULL(W.CHIM_CNT, 0)");

long long needles(const QString& text) { return fnProductionFigure(text).rounded(0).text(0).toLongLong(); }

db::ResultSet machineProduction(db::ProcedureContext& ctx)
{
    const QStringList in = fnProcedureTexts(ctx, 0, 6);
    const QString date = in.value(0).trimmed();
    const std::string customer = fnSummaryValue(in, 1), department = fnSummaryValue(in, 2), itemClass = fnSummaryValue(in, 3),
                      workKind = fnSummaryValue(in, 4), grouping = fnSummaryValue(in, 5);
    sbRequireProductionDay(date, kName);
    if (grouping != "1" && grouping != "2" && grouping != "3") throw db::ProcedureError(std::string(kName) + ": no such grouping");
    db::Connection& c = ctx.connection();

    std::map<QString, std::pair<QString, int>> classes; // code: name, sort order
    for (db::ResultSet& t : c.run("SELECT TG_CODE, TG_NAME, SORT_SEQ FROM MK_TEXTILE_GROUP", {}))
        for (std::size_t r = 0; r < t.rowCount(); ++r) classes[t.text(r, 0).trimmed()] = {t.text(r, 1).trimmed(), t.text(r, 2).toInt()};
    const auto classOrder = [&](const QString& tg) {
        const auto k = classes.find(tg);
        return k == classes.end() ? 0 : k->second.second;
    };
    const auto className = [&](const QString& tg) {
        const auto k = classes.find(tg);
        return k == classes.end() || k->second.first.isEmpty() ? tg : k->second.first;
    };

    // the machines of the day: every order line of the date (either stored form) on a machine of
    // the department, of the customer, item class and work kind, and what it knitted: the
    // production figures of the day with every line, an amount per machine and order line. The
    // lines are read once, the rolls joining them.
    using MachineKey = std::tuple<QString, QString, long long, QString>; // department, item class, needle count, machine
    std::map<MachineKey, MachineLine> machines;
    production::ProductionFactsConditions pc;
    pc.from = pc.to = date.toStdString();
    pc.customer = customer, pc.section = department, pc.workKind = workKind;
    // the item class and needle count read once per line here, not through the style chain
    pc.inspections = false, pc.styleChain = false, pc.everyLine = true, pc.keptTotals = true;
    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(pc);
    std::vector<db::Value> params = facts.params;
    data::SqlFilter classFilter;
    classFilter.equal(kLineClass, itemClass);
    params.insert(params.end(), classFilter.params.begin(), classFilter.params.end());

    // a line without rolls counts only on a machine of the list (one with rolls stands anyway); the
    // names follow their codes, so they are not grouped by (a sort of fewer collated texts)
    const QString sql = QStringLiteral("SELECT R.FT_CODE, ISNULL(MAX(F.FT_NAME), '') AS FT_NAME, ") + kLineClass + QStringLiteral(", ") + kLineNeedles
        + QStringLiteral(", R.MACH_CODE, MAX(R.MACH_NAME), SUM(CASE WHEN R.DAY_GUBUN = 'D' THEN R.WEIGHT ELSE 0 END), "
                         "SUM(CASE WHEN R.DAY_GUBUN = 'N' THEN R.WEIGHT ELSE 0 END), SUM(R.WEIGHT), SUM(R.ROLL_CNT), "
                         "ISNULL(MAX(P.UNIT_PRICE), 0) FROM (")
        + facts.sql + QStringLiteral(") R LEFT JOIN MK_FACTORY F ON F.FT_CODE = R.FT_CODE") + classJoins(QStringLiteral("R")) + QStringLiteral(" ")
        + QString::fromStdString(fnFirstRoundPriceJoin("R"))
        + QStringLiteral("WHERE (R.JOB_DATE <> '' OR EXISTS (SELECT 1 FROM MK_MACHINE M WHERE M.MACH_CODE = R.MACH_CODE))") + classFilter.sql
        + QStringLiteral(" GROUP BY R.FT_CODE, ") + kLineClass + QStringLiteral(", ") + kLineNeedles
        + QStringLiteral(", R.MACH_CODE, R.COM_CODE, R.PO_NO, R.WS_SERL, R.SMP_NO");
    for (db::ResultSet& rs : c.run(sql.toStdString(), params))
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            MachineLine& m = machines[{rs.text(r, 0).trimmed(), rs.text(r, 2).trimmed(), needles(rs.text(r, 3)), rs.text(r, 4).trimmed()}];
            if (m.ftName.isEmpty()) m.ftName = rs.text(r, 1).trimmed();
            if (m.machName.isEmpty()) m.machName = rs.text(r, 5).trimmed();
            const data::Decimal kg = fnProductionFigure(rs.text(r, 8));
            m.day += fnProductionFigure(rs.text(r, 6));
            m.night += fnProductionFigure(rs.text(r, 7));
            m.kg += kg;
            m.rolls += fnProductionFigure(rs.text(r, 9));
            // the dollars of the amounts rule: the kilograms at the round's dollar price, no rate needed
            const settlement::OrderAmount a = settlement::fnOrderAmount(kg, fnProductionFigure(rs.text(r, 10)), data::Decimal(), std::nullopt);
            if (a.priced) m.usd += a.dollars;
        }

    // grouping 3: the day's order intake and the balance per item class and needle count
    std::map<ClassKey, ClassLine> perClass;
    if (grouping == "3") {
        const QStringList values = {date, date, QStringLiteral("3"), QString::fromStdString(workKind), QString::fromStdString(customer),
                                    QString(), QString(), QString(), QString(), QString(), QString::fromStdString(itemClass), QString(),
                                    QString(), QString()};
        const db::ResultSet intake = fnOrderDayRows(c, values);
        const int cKind = fnResultColumn(intake, kName, "KIND"), cTg = fnResultColumn(intake, kName, "TG_CODE"),
                  cCom = fnResultColumn(intake, kName, "COM_CODE"), cPo = fnResultColumn(intake, kName, "PO_NO"),
                  cWs = fnResultColumn(intake, kName, "WS_SERL"), cKg = fnResultColumn(intake, kName, "ORDER_KG");
        std::map<std::tuple<QString, QString, QString>, long long> worksheetNeedles;
        for (std::size_t r = 0; r < intake.rowCount(); ++r) {
            if (intake.text(r, cKind).trimmed() != QLatin1String("1")) continue; // the rounds received
            const std::tuple<QString, QString, QString> ws{intake.text(r, cCom).trimmed(), intake.text(r, cPo).trimmed(), intake.text(r, cWs).trimmed()};
            auto n = worksheetNeedles.find(ws);
            if (n == worksheetNeedles.end()) {
                long long count = 0;
                for (db::ResultSet& w : c.run("SELECT ISNULL(CHIM_CNT, 0) FROM MK_WORKSHEET WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ?",
                                              {std::get<0>(ws).toStdString(), std::get<1>(ws).toStdString(),
                                               db::Value(std::int64_t(std::get<2>(ws).toLongLong()))}))
                    if (w.rowCount() > 0) count = needles(w.text(0, 0));
                n = worksheetNeedles.emplace(ws, count).first;
            }
            perClass[{intake.text(r, cTg).trimmed(), n->second}].ordered += fnProductionFigure(intake.text(r, cKg));
        }
        const db::ResultSet balance =
            fnProcedureResult(ctx, kName, "KNTQ08_ORDER_BALANCE", {date.toStdString(), itemClass, std::string("1")});
        const int bTg = fnResultColumn(balance, kName, "TG_CODE"), bNeedle = fnResultColumn(balance, kName, "CHIM_CNT"),
                  bRemain = fnResultColumn(balance, kName, "REMAIN_KG");
        for (std::size_t r = 0; r < balance.rowCount(); ++r)
            perClass[{balance.text(r, bTg).trimmed(), needles(balance.text(r, bNeedle))}].remaining += fnProductionFigure(balance.text(r, bRemain));
    }

    db::ResultSet out({"FT_CODE", "FT_NAME", "TG_CODE", "TG_NAME", "CHIM_SU", "MACH_CODE", "MACH_NAME", "DAY_KG", "NIGHT_KG", "FAB_KG", "ROLL_CNT",
                       "USD_AMT", "ORDER_KG", "REMAIN_KG"});
    const auto kg = [](const data::Decimal& d) { return db::Value(d.text(2).toDouble()); };
    const auto machineRow = [&](const MachineKey& k, const MachineLine& m) {
        const auto& [ft, tg, needle, mach] = k;
        out.appendRow({ft.toStdString(), m.ftName.toStdString(), tg.toStdString(), className(tg).toStdString(), db::Value(std::int64_t(needle)),
                       mach.toStdString(), (m.machName.isEmpty() ? mach : m.machName).toStdString(), kg(m.day), kg(m.night), kg(m.kg),
                       db::Value(m.rolls.text(0).toDouble()), kg(m.usd), db::Value(0.0), db::Value(0.0)});
    };
    // a machine of no name is listed under its code, and ordered so
    const auto machineOrder = [](const MachineKey& k, const MachineLine& m) {
        const QString& code = std::get<3>(k);
        return fnMachineOrderKey(m.machName.isEmpty() ? code : m.machName, code);
    };
    if (grouping == "1") {
        // by department, then machine in the machines' order
        std::map<std::tuple<QString, MachineOrderKey, MachineKey>, const MachineKey*> order;
        for (const auto& [k, m] : machines) order[{std::get<0>(k), machineOrder(k, m), k}] = &k;
        for (const auto& [o, k] : order) machineRow(*k, machines.at(*k));
    } else {
        // by item class, needle count, machine in the machines' order; under 3 each class line
        // after its machines
        using Order = std::tuple<int, QString, long long, int, MachineOrderKey, QString>;
        std::map<Order, std::pair<const MachineKey*, const ClassKey*>> order;
        for (const auto& [k, m] : machines) {
            const QString& tg = std::get<1>(k);
            order[{classOrder(tg), tg, std::get<2>(k), 0, machineOrder(k, m), std::get<0>(k)}] = {&k, nullptr};
        }
        for (const auto& [k, l] : perClass) order[{classOrder(k.first), k.first, k.second, 1, MachineOrderKey(), QString()}] = {nullptr, &k};
        for (const auto& [o, which] : order) {
            if (which.first) {
                machineRow(*which.first, machines.at(*which.first));
                continue;
            }
            const ClassKey& k = *which.second;
            const ClassLine& l = perClass.at(k);
            out.appendRow({std::string(), std::string(), k.first.toStdString(), className(k.first).toStdString(), db::Value(std::int64_t(k.second)),
                           std::string(), std::string(), db::Value(0.0), db::Value(0.0), db::Value(0.0), db::Value(0.0), db::Value(0.0), kg(l.ordered),
                           kg(l.remaining)});
        }
    }
    return out;
}

} // namespace

void sbRegisterMachineProductionReport(db::Registry& registry)
{
    registry.addProcedure(kName, [](db::ProcedureContext& ctx) { ctx.addResult(machineProduction(ctx)); });
}

} // namespace reports
