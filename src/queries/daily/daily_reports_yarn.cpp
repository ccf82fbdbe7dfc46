// The daily report's yarn kinds: the customers' yarn in and out by the settlement's own ledger
// (RPT_SUBUL) and the materials of the styles (RPT_YARN).
#include "queries/daily/daily_reports_yarn.h"

#include <map>

#include "data/dates.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "settlement/runs/yarn_days.h"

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

std::vector<Decimal> asTheyAre(const std::vector<Decimal>& s) { return s; }

} // namespace

void sbAddYarnReportKinds(std::vector<DailyReportKind>& kinds)
{
    kinds.push_back({.name = "RPT_SUBUL",
                     .baseCount = 8,
                     .decimals = std::vector<int>(8, 2),
                     .figures = nullptr,
                     .rows = yarnBalances,
                     .derive = asTheyAre});
}

} // namespace queries
