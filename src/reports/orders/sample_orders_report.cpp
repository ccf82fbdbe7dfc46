/*
 * Runs the sample list procedure inside this one, on the same connection, and rearranges its rows
 * for the report. The teams of the same period are read separately and matched to the rows by
 * sample number. Row indexes are then sorted by team and group, and the output is written in that
 * order under column names. The list must have run before anything else, since its result set
 * supplies each row.
 */
#include "reports/orders/sample_orders_report.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "data/sql_text.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "samples/receipts/sample_no.h"

namespace reports {

namespace {

// Fields of KNTQ0112_1's rows read here.
enum ListField {
    // Column positions in the list's result, counted from 0. They have to move along with that
    // procedure's SELECT; a shifted column would be read without any error.
    kReceiptDate = 0, kSmpNo = 1, kCom = 3, kSName = 4, kBuyName = 7, kStyle = 8, kEmp = 9, kTgName = 11, kBodyName = 13,
    kYarnGubun = 14, kWsName = 17, kGyd = 18, kOrderKg = 21, kFrequency = 22, kTalkName = 24, kSerl = 25, kYearKg = 26
};

void sampleOrders(db::ProcedureContext& ctx)
{
    const auto a = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)).trimmed(); };
    std::vector<db::Value> args;
    // Sixteen values in the list's own order. Positions 7 and 8 of this report steer its grouping
    // alone, so the list gets "1" in both places instead of a(6) and a(7).
    for (const QString& v : {a(0), a(1), a(2), a(3), a(4), a(5), QStringLiteral("1"), QStringLiteral("1"), a(8), a(9), a(10), QString(), QString(),
                             QString(), QString(), QString()})
        args.emplace_back(v.toStdString());
    // the list as the registry holds it: its values go to it as values
    const db::Procedure* list = db::Registry::instance().procedure("KNTQ0112_1");
    if (!list) throw db::ProcedureError("KNTQ0112_1 is not installed");
    db::ProcedureContext listed(ctx.connection(), args);
    (*list)(listed);
    // No result set at all is an error, whereas a result set without rows passes and gives an
    // empty report. The reference below points into listed, which therefore has to live until the
    // rows are written.
    if (listed.results().empty()) throw db::ProcedureError("KNTQ0112_1 gave no rows");
    const db::ResultSet& rs = listed.results().back();

    // the teams of the period's receipts, one bound statement
    std::map<QString, std::pair<QString, QString>> teams;
    {
        // the period quoted into the text, as the list writes it: an open end leaves its condition out
        QString sql = QStringLiteral("SELECT M.SMP_NO, ISNULL(M.TEAM_CODE, ''), ISNULL(T.TEAM_NAME, '') FROM SMP_MAIN M"
                                     " LEFT JOIN TSL157 T ON T.CUST_CODE = M.COM_CODE AND T.DEPT_CODE = M.DEPT_CODE AND T.PART_CODE = M.PART_CODE"
                                     " AND T.TEAM_CODE = M.TEAM_CODE WHERE 1 = 1");
        // These bounds apply to the receipt date alone; the other conditions are left to the list,
        // so the map may hold samples that have no row in the report.
        if (!a(0).isEmpty()) sql += QStringLiteral(" AND M.RECEIPT_DATE >= ") + fnSqlStr(a(0));
        if (!a(1).isEmpty()) sql += QStringLiteral(" AND M.RECEIPT_DATE <= ") + fnSqlStr(a(1));
        const std::vector<db::ResultSet> t = ctx.connection().run(sql.toStdString());
        for (std::size_t r = 0; r < t.front().rowCount(); ++r) {
            const QString code = t.front().text(r, 1).trimmed(), name = t.front().text(r, 2).trimmed();
            // Keyed by the sample number as read, untrimmed, just as the rows look it up below. A
            // team without a name shows its code.
            teams[t.front().text(r, 0)] = {code, name.isEmpty() ? code : name};
        }
    }
    // The two options work opposite ways: grouping by customer needs a "1", while the team split
    // is on when its position is empty.
    const bool byCustomer = a(6) == QLatin1String("1"), byTeam = a(7).isEmpty();

    db::ResultSet out({"TEAM_CODE", "TEAM_NAME", "GROUP_CODE", "GROUP_NAME", "RECEIPT_DATE", "SMP_NO", "DISPLAY_NO", "COM_CODE", "SNAME",
                       "BUY_NAME", "STYLE_NO", "EMP_NAME", "TALK_NAME", "TG_NAME", "BODY_NAME", "WS_NAME", "YARN_GUBUN", "GYD", "ORDER_KG",
                       "SMP_FREQUENCY", "SERL", "YEAR_KG"});
    // The indexes are sorted in place of the rows, so the list's result stays as it is and its
    // cells can still be read by row number.
    std::vector<std::size_t> order(rs.rowCount());
    std::iota(order.begin(), order.end(), 0);
    // A sample number missing from the map gets an empty pair, so its row stays in the report and
    // sorts ahead of the named teams.
    const auto team = [&](std::size_t r) { return teams[rs.text(r, kSmpNo)]; };
    const auto group = [&](std::size_t r) { return byCustomer ? rs.text(r, kCom) : rs.text(r, kReceiptDate); };
    // The stable sort keeps the list's own order among rows of equal team and group. Both keys
    // compare as text.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        if (byTeam && team(x).first != team(y).first) return team(x).first < team(y).first;
        return group(x) < group(y);
    });
    const auto text = [](const QString& s) { return db::Value(s.toStdString()); };
    for (std::size_t r : order) {
        const auto [teamCode, teamName] = team(r);
        // Without the team split the two team columns stay but are empty, so the column set is the
        // same for each option. When grouping by date, the date serves as both group code and
        // name.
        out.appendRow({text(byTeam ? teamCode : QString()), text(byTeam ? teamName : QString()), text(group(r)),
                       text(byCustomer ? rs.text(r, kSName) : rs.text(r, kReceiptDate)), rs.value(r, kReceiptDate), rs.value(r, kSmpNo),
                       text(samples::fnSmpShortNo(rs.text(r, kSmpNo))), rs.value(r, kCom), rs.value(r, kSName), rs.value(r, kBuyName),
                       rs.value(r, kStyle), rs.value(r, kEmp), rs.value(r, kTalkName), rs.value(r, kTgName), rs.value(r, kBodyName),
                       rs.value(r, kWsName), rs.value(r, kYarnGubun), rs.value(r, kGyd), rs.value(r, kOrderKg), rs.value(r, kFrequency),
                       rs.value(r, kSerl), rs.value(r, kYearKg)});
    }
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterSampleOrdersReport(db::Registry& registry) { registry.addProcedure("KNTQ0910_SAMPLE_ORDERS", sampleOrders); }

} // namespace reports
