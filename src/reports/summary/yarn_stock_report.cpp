/*
 * Sums the daily yarn stock procedure's rows into one row per grade, group, thickness, yarn,
 * customer and sales team. yarnStock maps the caller's positions onto the inner procedure's
 * arguments, runs it through fnProcedureResult, gathers boxes and kilograms in a sorted map and
 * hands the filled result set to the context. sbRegisterYarnStockReport ties it to its procedure
 * name in the registry.
 */
#include "reports/summary/yarn_stock_report.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "reports/common/summary_panel.h"
#include "reports/summary/summary_sources.h"

namespace reports {

namespace {

constexpr const char* kStockName = "KNTQ08_YARN_STOCK";

int stockColumn(const db::ResultSet& rs, const char* name) { return fnResultColumn(rs, kStockName, name); }

void yarnStock(db::ProcedureContext& ctx)
{
    // Positions count from 1, so at(13) reads ctx.arg(12); trimming lets a scope of "2 " match
    // "2".
    const auto at = [&](int position) { return QString::fromStdString(ctx.arg(std::size_t(position - 1))).trimmed().toStdString(); };
    db::ResultSet out({"YARN_GRADE", "GRADE_NAME", "YARN_GROUP", "THICK", "YARN_CODE", "YARN_NAME", "COM_CODE", "COM_NAME", "SALE_TEAM", "SALE_TEAM_NAME", "BOX_CNT",
                       "YARN_KG"});
    if (at(2) == "2") { // the book is the mill's own yarn
        ctx.addResult(std::move(out));
        return;
    }
    // the daily stock's twenty-four values: 1 date, 3 work kind, 4 customer, 12 dyeing class,
    // 18 sales team, 24 "2" the stock itself
    std::vector<db::Value> args(24, db::Value(std::string()));
    args[0] = at(1);
    args[2] = at(3);
    args[3] = at(4);
    args[11] = at(13);
    args[17] = at(7);
    args[23] = std::string("2");
    const db::ResultSet rs = fnProcedureResult(ctx, kStockName, "KNTQ0920_STOCK", args);
    const int cGrade = stockColumn(rs, "YARN_GRADE"), cGroup = stockColumn(rs, "YARN_GROUP_NAME"), cThick = stockColumn(rs, "THICK"),
              cYarn = stockColumn(rs, "YARN_CODE"), cName = stockColumn(rs, "YARN_NAME"), cCom = stockColumn(rs, "COM_CODE"), cComName = stockColumn(rs, "COM_NAME"),
              cTeam = stockColumn(rs, "SALE_TEAM"), cBox = stockColumn(rs, "BOX_CNT"), cKg = stockColumn(rs, "YARN_KG");
    std::map<QString, QString> teams;
    for (db::ResultSet& t : ctx.connection().run("SELECT TEAM_CODE, TEAM_NAME FROM THU02", {}))
        for (std::size_t r = 0; r < t.rowCount(); ++r) teams[t.text(r, 0).trimmed()] = t.text(r, 1).trimmed();
    using Key = std::tuple<QString, QString, QString, QString, QString, QString>;
    // The names stand outside the key: rows that differ only in a name still add up together, and
    // the last row's names are shown.
    struct Sum {
        QString yarnName, comName;
        double box = 0, kg = 0;
    };
    // The map's key order is the order of the output rows.
    std::map<Key, Sum> sums;
    for (std::size_t r = 0; r < rs.rowCount(); ++r) {
        Sum& s = sums[{rs.text(r, cGrade).trimmed(), rs.text(r, cGroup).trimmed(), rs.text(r, cThick).trimmed(), rs.text(r, cYarn).trimmed(),
                       rs.text(r, cCom).trimmed(), rs.text(r, cTeam).trimmed()}];
        s.yarnName = rs.text(r, cName).trimmed();
        s.comName = rs.text(r, cComName).trimmed();
        s.box += rs.text(r, cBox).toDouble();
        s.kg += rs.text(r, cKg).toDouble();
    }
    const auto text = [](const QString& t) { return db::Value(t.toStdString()); };
    for (const auto& [k, s] : sums) {
        // Both sums must be zero to drop a key: 0 boxes with 2.5 kg still gives a row.
        if (s.box == 0 && s.kg == 0) continue;
        const auto& [grade, group, thick, yarn, com, team] = k;
        // Kept when kYarnDyedKinds has no such grade, so the row still appears under a name.
        QString gradeName = QStringLiteral("구분없음");
        for (const auto& [code, name] : kYarnDyedKinds)
            if (grade == QLatin1String(code)) gradeName = QString::fromUtf8(name);
        // The count test keeps teams[team] from adding an unknown code to the map; 12.346 kg comes
        // out as 12.35.
        out.appendRow({text(grade), text(gradeName), text(group), text(thick), text(yarn), text(s.yarnName), text(com), text(s.comName), text(team),
                       text(teams.count(team) ? teams[team] : QString()), db::Value(s.box), db::Value(std::round(s.kg * 100) / 100)});
    }
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterYarnStockReport(db::Registry& registry) { registry.addProcedure("KNTQ08_YARN_STOCK", yarnStock); }

} // namespace reports
