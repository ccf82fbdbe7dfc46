/*
 * Answers the correction log procedure by running the yarn or fabric history query once per group
 * and merging the rows into one result. Sales teams are first gathered into a list, because the
 * same session then runs their history queries one after another. The listing by company uses the
 * same loop with a single blank team. Both kinds of history are fitted to the same sixteen
 * columns, with empty texts where a kind has no value. A failed read throws before the result is
 * handed over, so no partial log is returned.
 */
#include "reports/inout/corrections/correction_log.h"

#include <vector>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "settlement/corrections/corrections.h"

namespace reports {

namespace {

struct Team {
    QString code, name;
};

// Arguments are read by position. The rows come out in the order of the teams, and within a team
// in the order its history query gives them.
void correctionLog(db::ProcedureContext& ctx)
{
    // Trimming makes an argument of blanks count as empty in the tests below.
    const auto arg = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
    const bool yarn = arg(0) == QLatin1String("1");
    const QString day = arg(1);
    // Only the length is tested, but the cut below relies on it: "2024/03/17" keeps its first
    // eight characters and gives "2024/03/01".
    if (day.size() != 10) throw db::ProcedureError("KNTQ0950_CONV_LOG: the day is no day");
    const QString from = day.left(8) + QStringLiteral("01");
    const QString customer = arg(2), po = arg(3), saleTeam = arg(5), buyer = arg(6), division = arg(7);
    const bool byCompany = arg(4) == QLatin1String("1");

    db::DbSession s(ctx.connection().shared_from_this());
    // by sales team: the history of each team in turn, the one chosen or every team
    std::vector<Team> teams;
    if (byCompany) {
        // One blank team makes the loop below run once, with an empty team code in the query.
        teams.push_back({});
    } else {
        QString sql = QStringLiteral("SELECT TEAM_CODE, TEAM_NAME FROM THU02");
        std::vector<db::Value> params;
        // A code that THU02 does not hold leaves the list empty; the loop then never runs and the
        // result has columns but no rows.
        if (!saleTeam.isEmpty()) {
            sql += QStringLiteral(" WHERE TEAM_CODE = ?");
            params.emplace_back(saleTeam.toStdString());
        }
        // Rows are appended team by team, so this order is also the order of the groups in the
        // log.
        sql += QStringLiteral(" ORDER BY TEAM_CODE");
        if (!s.OpenResult(sql, params)) throw db::ProcedureError("KNTQ0950_CONV_LOG: " + s.ErrorText().toStdString());
        for (; !s.EOF(); s.MoveNext()) teams.push_back({s.GData(0).trimmed(), s.GData(1).trimmed()});
        // The session is used again for the histories, so the team list is closed first.
        s.MClose();
    }

    db::ResultSet result({"GRP_CODE", "GRP_NAME", "COM_NAME", "CHANGE_DATE", "P_STYLE_NO", "P_WS_NAME", "P_COMBO", "P_YARN_NAME",
                          "C_STYLE_NO", "C_WS_NAME", "C_COMBO", "C_YARN_NAME", "LOT_NO", "BRAND", "QTY", "KG"});
    const auto str = [](const QString& v) { return db::Value(v.toStdString()); };
    // The values of both queries go by position, and the fabric query takes one more empty value
    // ahead of the team code than the yarn query. A value added to one list must not shift the
    // other.
    for (const Team& team : teams) {
        // the history's own values: the period, the customer and source style, the team, the
        // buyer and division, ordered by customer
        const settlement::BoundQuery q =
            yarn ? settlement::fnYarnHistoryQuery({from, day, customer, po, {}, {}, {}, {}, team.code, buyer, division, QStringLiteral("1")})
                 : settlement::fnFabricHistoryQuery(
                       {from, day, customer, po, {}, {}, {}, {}, {}, team.code, buyer, division, QStringLiteral("1")});
        if (!s.OpenResult(q.sql, q.params)) throw db::ProcedureError("KNTQ0950_CONV_LOG: " + s.ErrorText().toStdString());
        for (; !s.EOF(); s.MoveNext()) {
            QStringList c;
            // Both histories are read as ten columns: 0 to 7 are texts, 8 is the quantity and 9
            // the weight.
            for (int i = 0; i < 10; ++i) c << s.GData(i).trimmed();
            // By company, the company name in column 0 serves as both group code and group name.
            const QString groupCode = byCompany ? c[0] : team.code;
            const QString groupName = byCompany ? c[0] : team.name;
            // yarn: source style and yarn, target style and yarn, lot, brand; fabric: each side's
            // style, worksheet and combination
            const db::Value qty(c[8].toDouble()), kg(c[9].toDouble());
            // Each branch must fill all sixteen columns in the order declared above. Yarn leaves
            // the worksheet and combination cells empty; fabric leaves the yarn names, lot and
            // brand empty.
            if (yarn)
                result.appendRow({str(groupCode), str(groupName), str(c[0]), str(c[1]), str(c[2]), str({}), str({}), str(c[3]), str(c[4]),
                                  str({}), str({}), str(c[5]), str(c[6]), str(c[7]), qty, kg});
            else
                result.appendRow({str(groupCode), str(groupName), str(c[0]), str(c[1]), str(c[2]), str(c[3]), str(c[4]), str({}), str(c[5]),
                                  str(c[6]), str(c[7]), str({}), str({}), str({}), qty, kg});
        }
        s.MClose();
    }
    // Added once after the last team, also when no row was found.
    ctx.addResult(std::move(result));
}

} // namespace

void sbRegisterCorrectionLog(db::Registry& registry)
{
    registry.addProcedure("KNTQ0950_CONV_LOG", correctionLog);
}

} // namespace reports
