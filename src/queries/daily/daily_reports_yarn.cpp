// The daily report's yarn kinds: the customers' yarn in and out by the settlement's own ledger
// (RPT_SUBUL) and the materials of the styles (RPT_YARN).
#include "queries/daily/daily_reports_yarn.h"

#include <map>

#include "data/dates.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "orders/day_figures.h"
#include "settlement/runs/yarn_days.h"
#include "yarn/day_figures.h"
#include "yarn/issues/issue_need.h"
#include "yarn/receipts/yarn_need.h"
#include "yarn/stock/stock_as_of.h"

namespace queries {
namespace {

using data::Decimal;

// The fabric group of each style of `customer` (every customer when empty): its first
// worksheet's, a yarn being the style's and not one worksheet's. Keyed "COM_CODE|PO_NO".
std::map<QString, QString> styleGroups(db::DbSession& s, const QString& customer)
{
    std::vector<db::Value> values;
    QString sql = QStringLiteral("SELECT COM_CODE, PO_NO, ISNULL(TG_CODE, '') FROM MK_WORKSHEET");
    if (!customer.isEmpty()) {
        sql += QStringLiteral(" WHERE COM_CODE = ?");
        values.emplace_back(customer.toStdString());
    }
    sql += QStringLiteral(" ORDER BY COM_CODE, PO_NO, WS_SERL");
    if (!s.OpenResult(sql, values)) throw db::ProcedureError(s.ErrorText().toStdString());
    std::map<QString, QString> out;
    for (; !s.EOF(); s.MoveNext()) out.emplace(s.GData(0).trimmed() + QLatin1Char('|') + s.GData(1).trimmed(), s.GData(2).trimmed());
    s.MClose();
    return out;
}

// RPT_SUBUL: per style and yarn the day of the customers' yarn ledger (settlement/runs/yarn_days.h):
//  0 전일재고 the balance at the end of the day before, 1 입고량 received, 2 출고량 returned to the
//  supplier and short in weight, 3 로스량 the use's loss, 4 샘플사용 sample yarn shipped, 5 잔사처리
//  processing slips and the month's write-offs (on its last day), 6 사용량 the shipped fabric's
//  yarn, 7 재고량 the balance at the end of the day; so 7 = 0 + 1 - 2 - 3 - 4 - 5 - 6.
std::vector<DailyFigureRow> yarnBalances(db::Connection& c, const DailyReportCall& call)
{
    db::DbSession s(c.shared_from_this());
    const QDate day = data::fnReadDate(call.day);
    QString error;
    const std::optional<std::vector<settlement::YarnDays>> ledger =
        settlement::fnYarnLedgerOfDays(s, day, day, call.customer.isEmpty() ? QStringList() : QStringList{call.customer}, &error);
    if (!ledger) throw db::ProcedureError(error.toStdString());
    const std::map<QString, QString> groups = styleGroups(s, call.customer);
    std::vector<DailyFigureRow> out;
    for (const settlement::YarnDays& d : *ledger) {
        const auto g = groups.find(d.customer.toUpper() + QLatin1Char('|') + d.po);
        out.push_back({d.customer, d.po, g == groups.end() ? QString() : g->second,
                       {d.carried, d.received, d.returned + d.shortfall, d.useLoss, d.samples, d.processed + d.writtenOff, d.used, d.balance}});
    }
    return out;
}

// RPT_YARN, per style and yarn, each figure by the yarn area's rule of the day (base figures):
//  0 작지량 the rounds' ordered kilograms at the day (orders/day_figures.h) times the yarn's share;
//  1 필요량 the same with the yarn's loss ratio (LOSS_RATIO), as the receipts' need;
//  2 입고량 received up to the day less returned to the supplier (yarn/day_figures.h);
//  3 미입고량 need less received, not below 0 (per style and yarn);
//  4 투입지시량 the issue need at the day (LOSS_MAKE, yarn/issues/issue_need.h);
//  5 투입계 issued up to the day less the yarn back from the floor;
//  6 전일재고 the book stock at the end of the day before (yarn/stock/stock_as_of.h);
//  7 입고량 received on the day, 8 반품량 returned to the supplier on the day, 9 사용량 issued on the
//  day less the day's floor returns; 10 재고량 the book stock at the end of the day.
// The columns: 입고로스 (필요 - 작지) / 작지 and 생산로스 (투입지시 - 작지) / 작지 in percent, 투입잔량 =
// 투입지시 - 투입계, and 처리량 every other move of the day: 전일 + 입고 - 반품 - 사용 - 재고.
std::vector<DailyFigureRow> materials(db::Connection& c, const DailyReportCall& call)
{
    db::DbSession s(c.shared_from_this());
    constexpr int width = 11;
    std::map<QString, std::vector<Decimal>> rows; // COM_CODE|PO_NO|YARN_CODE
    const QString who = call.customer.trimmed().toUpper();
    const auto read = [&](const QString& sql, const std::vector<QString>& days, const std::vector<std::pair<int, int>>& into) {
        std::vector<db::Value> values;
        for (const QString& d : days) values.emplace_back(d.toStdString());
        if (!s.OpenResult(sql, values)) throw db::ProcedureError(s.ErrorText().toStdString());
        for (; !s.EOF(); s.MoveNext()) {
            const QString customer = s.GData(0).trimmed();
            if (!who.isEmpty() && customer.toUpper() != who) continue;
            std::vector<Decimal>& f = rows[customer + QLatin1Char('|') + s.GData(1).trimmed() + QLatin1Char('|') + s.GData(2).trimmed()];
            f.resize(width, Decimal(0));
            for (const auto& [field, slot] : into)
                f[std::size_t(slot)] = f[std::size_t(slot)] + Decimal::parse(s.GData(field)).value_or(Decimal(0));
        }
        s.MClose();
    };
    const QString& d = call.day;
    read(QStringLiteral("SELECT O.COM_CODE, O.PO_NO, B.YARN_CODE, SUM(O.ORDER_KG * ISNULL(B.YARN_CODE_RATE, 0) * 0.01), SUM(")
             + yarn::fnYarnNeedKgExpr(QStringLiteral("O.ORDER_KG"), QStringLiteral("B.YARN_CODE_RATE"), QStringLiteral("Y.LOSS_RATIO"))
             + QStringLiteral(") FROM (") + orders::fnOrderedKgSql()
             + QStringLiteral(") O INNER JOIN MK_WS_PATTERN_SUB B ON B.PO_NO = O.PO_NO AND B.COM_CODE = O.COM_CODE AND B.WS_SERL = O.WS_SERL"
                              " AND B.NAME_NO = O.NAME_NO LEFT JOIN MK_YARN Y ON Y.PO_NO = O.PO_NO AND Y.COM_CODE = O.COM_CODE"
                              " AND Y.WS_SERL = O.WS_SERL AND Y.YARN_CODE = B.YARN_CODE GROUP BY O.COM_CODE, O.PO_NO, B.YARN_CODE"),
         {d, d}, {{3, 0}, {4, 1}});
    read(QStringLiteral("SELECT R.COM_CODE, R.PO_NO, R.YARN_CODE, SUM(R.TO_DATE), SUM(R.DAY_IN), SUM(R.DAY_BACK) FROM (")
             + yarn::fnReceivedToDateSql() + QStringLiteral(") R GROUP BY R.COM_CODE, R.PO_NO, R.YARN_CODE"),
         {d, d, d, d}, {{3, 2}, {4, 7}, {5, 8}});
    read(QStringLiteral("SELECT N.COM_CODE, N.PO_NO, N.YARN_CODE, SUM(N.NEED_KG) FROM (") + yarn::fnIssueNeedByYarnSql()
             + QStringLiteral(") N GROUP BY N.COM_CODE, N.PO_NO, N.YARN_CODE"),
         {d, d}, {{3, 4}});
    read(QStringLiteral("SELECT I.COM_CODE, I.PO_NO, I.YARN_CODE, SUM(I.TO_DATE), SUM(I.DAY_OUT - I.DAY_BACK) FROM (")
             + yarn::fnIssuedToDateSql() + QStringLiteral(") I GROUP BY I.COM_CODE, I.PO_NO, I.YARN_CODE"),
         {d, d, d, d}, {{3, 5}, {4, 9}});
    for (const auto& [day, slot] : {std::pair{call.dayBefore, 6}, std::pair{call.day, 10}})
        read(QStringLiteral("SELECT K.COM_CODE, K.PO_NO, K.YARN_CODE, SUM(K.YARN_KG) FROM (") + yarn::fnStockAsOfSql(s, day)
                 + QStringLiteral(") K GROUP BY K.COM_CODE, K.PO_NO, K.YARN_CODE"),
             {}, {{3, slot}});

    const std::map<QString, QString> groups = styleGroups(s, call.customer);
    std::vector<DailyFigureRow> out;
    for (auto& [key, f] : rows) {
        const Decimal missing = f[1] - f[2];
        f[3] = missing.sign() > 0 ? missing : Decimal(0);
        const QString customer = key.section(QLatin1Char('|'), 0, 0), po = key.section(QLatin1Char('|'), 1, 1);
        const auto g = groups.find(customer.toUpper() + QLatin1Char('|') + po);
        out.push_back({customer, po, g == groups.end() ? QString() : g->second, f});
    }
    return out;
}

std::vector<Decimal> materialColumns(const std::vector<Decimal>& b)
{
    return {b[0], fnDailyPercent(b[1] - b[0], b[0]), b[1], b[2], b[3], fnDailyPercent(b[4] - b[0], b[0]), b[4], b[5], b[4] - b[5],
            b[6], b[7], b[8], b[6] + b[7] - b[8] - b[9] - b[10], b[9], b[10]};
}

std::vector<Decimal> sumsAsTheyAre(const std::vector<Decimal>& s) { return s; }

} // namespace

void sbAddYarnReportKinds(std::vector<DailyReportKind>& kinds)
{
    kinds.push_back({.name = "RPT_YARN",
                     .baseCount = 11,
                     .decimals = std::vector<int>(15, 2),
                     .figures = nullptr,
                     .rows = materials,
                     .derive = materialColumns});
    kinds.push_back({.name = "RPT_SUBUL",
                     .baseCount = 8,
                     .decimals = std::vector<int>(8, 2),
                     .figures = nullptr,
                     .rows = yarnBalances,
                     .derive = sumsAsTheyAre});
}

} // namespace queries
