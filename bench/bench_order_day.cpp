// The daily balance reports' order balances of a day at the mill's volume: KNTQ0950_ORDER_DAY for
// every customer, a line per style, beside plain SQL of the same rows (side_by_side.h; targets 3 s
// and 1.5x): the order balance's own work tables made as the procedure makes them, then one SELECT
// summing per style the ordered and shipped kilograms, the issue screen's need, the yarn received and
// issued (the yarn moves of the period), the knitted and the shipped, each to
// the day, in the month to the day (knitted and shipped: to date less before the month, as the
// program reads them) and on the day; a style with yarn received but no round ordered on or before
// the day on a line of its own, its yarn received alone. The amounts are not compared (the money rule is the
// program's, in C++). Run on the year's last day and on its middle day: the kept
// days' growth between the two is the linearity. On the bench-volume database named by
// KNT_BENCH_VOLUME_DB.
#include <benchmark/benchmark.h>

#include <QDate>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "fabric/ship_lines.h"
#include "production/rolls/line_production.h"
#include "reports/inout/statement_conditions.h"
#include "reports/orders/order_balance.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"
#include "yarn/issues/issue_need.h"
#include "yarn/period_moves.h"

namespace order_day_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_order_day", 40); }

const QString& lastDay() { return fnBenchVolumeLastDay(volume()); }

QString middleDay()
{
    const QDate last = QDate::fromString(lastDay(), QStringLiteral("yyyy/MM/dd"));
    return QDate(last.year(), 6, 30).toString(QStringLiteral("yyyy/MM/dd"));
}

const QStringList kColumns{"COM_CODE", "PO_NO", "ORDER_KG", "NEED_KG", "RCV_KG", "MON_RCV_KG", "DAY_RCV_KG", "ISS_KG", "MON_ISS_KG", "DAY_ISS_KG",
                           "MADE_KG", "MON_MADE_KG", "DAY_MADE_KG", "SHIP_KG", "MON_SHIP_KG", "DAY_SHIP_KG"};

// The yarn moves of one side up to the day per style, signed (a return minus): to date and on the
// day, of the styles `listed` chooses (a condition on the move A), and of those moves what `kept`
// keeps (one on the move's row M).
QString movesPerStyle(yarn::YarnMoveSide side, const QString& listed, const QString& kept = {})
{
    const QString kg = QStringLiteral("CASE WHEN M.KIND IN ('") + QLatin1String(yarn::kMoveSupplierReturn) + QStringLiteral("', '")
        + QLatin1String(yarn::kMoveFloorReturn) + QStringLiteral("') THEN -M.YARN_KG ELSE M.YARN_KG END");
    return QStringLiteral("SELECT M.PO_NO, M.COM_CODE, SUM(") + kg + QStringLiteral(") AS KG, SUM(CASE WHEN M.MOVE_DATE >= ? THEN ") + kg
        + QStringLiteral(" ELSE 0 END) AS MON_KG, SUM(CASE WHEN M.MOVE_DATE = ? THEN ") + kg
        + QStringLiteral(" ELSE 0 END) AS DAY_KG FROM (")
        + yarn::fnYarnMovesSql(side, listed) + QStringLiteral(") M WHERE 1 = 1") + kept + QStringLiteral(" GROUP BY M.PO_NO, M.COM_CODE");
}

// A style with no round ordered on or before the day (the day written in), for the move A or M.
QString noRound(QChar move, const QString& day)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM MK_WS_STYLE W WHERE W.PO_NO = %1.PO_NO AND W.COM_CODE = %1.COM_CODE AND W.ORDER_DATE <= ")
               .arg(move)
        + fnSqlStr(day) + QStringLiteral(")");
}

void orderDay(benchmark::State& state, const QString& day)
{
    state.SetLabel(day.toStdString());
    db::DbSession& db = volume();
    const QString call = QStringLiteral("EXEC KNTQ0950_ORDER_DAY '") + day + QStringLiteral("'") + QStringLiteral(", ''").repeated(19);

    reports::OrderBalanceConditions oc;
    oc.day = day.toStdString();
    queries::RequirementLogQuery q = reports::fnOrderBalanceSteps(oc);
    const reports::StatementRowKeys keys{QStringLiteral("C.COM_CODE"), QStringLiteral("C.PO_NO"), QStringLiteral("C.WS_SERL"),
                                         QStringLiteral("C.NAME_NO"), {}, {}};
    const QString combo = QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + reports::kOrderBalanceCombos
        + QStringLiteral(" K WHERE K.PO_NO = %1.PO_NO AND K.COM_CODE = %1.COM_CODE AND K.WS_SERL = %1.WS_SERL AND K.NAME_NO = %1.NAME_NO)");
    const QString on = QStringLiteral(" ON %1.PO_NO = S.PO_NO AND %1.COM_CODE = S.COM_CODE");
    const QString listedStyle = QStringLiteral("EXISTS (SELECT 1 FROM ") + reports::kOrderBalanceCombos
        + QStringLiteral(" K WHERE K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE)");
    q.sql = QStringLiteral("SELECT S.COM_CODE, S.PO_NO, ROUND(S.ORDER_KG, 2), ROUND(ISNULL(N.KG, 0), 2), ROUND(ISNULL(RV.KG, 0), 2), "
                           "ROUND(ISNULL(RV.MON_KG, 0), 2), ROUND(ISNULL(RV.DAY_KG, 0), 2), ROUND(ISNULL(I.KG, 0), 2), ROUND(ISNULL(I.MON_KG, 0), 2), "
                           "ROUND(ISNULL(I.DAY_KG, 0), 2), ROUND(ISNULL(M.KG, 0), 2), ROUND(ISNULL(M.KG, 0) - ISNULL(MB.KG, 0), 2), "
                           "ROUND(ISNULL(M.DAY_KG, 0), 2), ROUND(S.SHIP_KG, 2), ROUND(S.SHIP_KG - ISNULL(SB.KG, 0), 2), ROUND(S.DAY_KG, 2) FROM ("
                           "SELECT C.COM_CODE, C.PO_NO, SUM(C.ORDER_KG) AS ORDER_KG, SUM(C.SHIP_KG) AS SHIP_KG, SUM(C.DAY_KG) AS DAY_KG FROM ")
        + reports::kOrderBalanceCombos
        + QStringLiteral(" C INNER JOIN MK_WS_STYLE R ON R.PO_NO = C.PO_NO AND R.COM_CODE = C.COM_CODE AND R.WS_SERL = C.WS_SERL AND R.STEP = C.STEP")
        + reports::fnStatementJoins(keys) + QStringLiteral(" GROUP BY C.COM_CODE, C.PO_NO UNION ALL SELECT DISTINCT M.COM_CODE, M.PO_NO, 0, 0, 0 FROM (")
        + yarn::fnYarnMovesSql(yarn::YarnMoveSide::Receipt, {}) + QStringLiteral(") M WHERE ") + noRound(QLatin1Char('M'), day)
        + QStringLiteral(") S LEFT JOIN (")
        + movesPerStyle(yarn::YarnMoveSide::Receipt, QStringLiteral(" AND (") + listedStyle + QStringLiteral(" OR ") + noRound(QLatin1Char('A'), day)
                                                         + QStringLiteral(")"))
        + QStringLiteral(") RV") + on.arg(QStringLiteral("RV")) + QStringLiteral(" LEFT JOIN (")
        + movesPerStyle(yarn::YarnMoveSide::Issue, QStringLiteral(" AND ") + listedStyle, combo.arg(QLatin1Char('M'))) + QStringLiteral(") I")
        + on.arg(QLatin1Char('I'))
        + QStringLiteral(" LEFT JOIN (SELECT N.PO_NO, N.COM_CODE, SUM(N.NEED_KG) AS KG FROM (")
        + yarn::fnIssueNeedByYarnSql(combo.arg(QLatin1Char('A')),
                                     QStringLiteral("EXISTS (SELECT 1 FROM ") + reports::kOrderBalanceCombos
                                         + QStringLiteral(" L WHERE L.PO_NO = A.PO_NO AND L.COM_CODE = A.COM_CODE AND L.WS_SERL = A.WS_SERL AND "
                                                          "L.NAME_NO = A.NAME_NO AND L.STEP = A.STEP)"))
        + QStringLiteral(") N GROUP BY N.PO_NO, N.COM_CODE) N") + on.arg(QLatin1Char('N'))
        + QStringLiteral(" LEFT JOIN (SELECT PO_NO, COM_CODE, SUM(MADE_KG) AS KG, SUM(DAY_MADE_KG) AS DAY_KG FROM ") + reports::kOrderBalanceMade
        + QStringLiteral(" GROUP BY PO_NO, COM_CODE) M") + on.arg(QLatin1Char('M'))
        // what was knitted and shipped before the month: the month's figures are the to-date ones less these
        + QStringLiteral(" LEFT JOIN (SELECT P.PO_NO, P.COM_CODE, SUM(P.TO_DATE_KG) AS KG FROM (")
        + production::fnMillProductionSql(combo.arg(QLatin1Char('O'))) + QStringLiteral(") P GROUP BY P.PO_NO, P.COM_CODE) MB")
        + on.arg(QStringLiteral("MB")) + QStringLiteral(" LEFT JOIN (SELECT L.PO_NO, L.COM_CODE, SUM(L.TO_DATE_KG) AS KG FROM (")
        + fabric::fnShipLineLotsSql(QStringLiteral("(")
                                    + fabric::fnShipLinesSql(QStringLiteral(" INNER JOIN ") + reports::kOrderBalanceCombos
                                                             + QStringLiteral(" K ON K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE AND K.WS_SERL = "
                                                                              "A.WS_SERL AND K.STEP = A.STEP AND K.NAME_NO = A.NAME_NO"))
                                    + QStringLiteral(")"))
        + QStringLiteral(") L GROUP BY L.PO_NO, L.COM_CODE) SB") + on.arg(QStringLiteral("SB"));
    const std::string d = day.toStdString();
    const QDate first = QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).addDays(1 - QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).day());
    const std::string monthFirst = first.toString(QStringLiteral("yyyy/MM/dd")).toStdString(),
                      before = first.addDays(-1).toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    q.params.clear();
    for (int i = 0; i < yarn::fnYarnMovesParts(yarn::YarnMoveSide::Receipt); ++i) q.params.insert(q.params.end(), {std::string(), d});
    for (yarn::YarnMoveSide side : {yarn::YarnMoveSide::Receipt, yarn::YarnMoveSide::Issue}) {
        q.params.insert(q.params.end(), {monthFirst, d});
        for (int i = 0; i < yarn::fnYarnMovesParts(side); ++i) q.params.insert(q.params.end(), {std::string(), d});
    }
    q.params.insert(q.params.end(), {d, d, before, before, before, before, before, before});
    fnSideBySide(state, [&] { return fnSideQuery(db, call, {}, kColumns); },
                 [&] { return fnSideSteps(db, q, [](const db::ResultSet& rs) { return fnSideAsRead(rs); }); }, false);
}

void BM_OrderDayOfTheLastDaySideBySide(benchmark::State& state) { orderDay(state, lastDay()); }
BENCHMARK(BM_OrderDayOfTheLastDaySideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
void BM_OrderDayOfTheMiddleDaySideBySide(benchmark::State& state) { orderDay(state, middleDay()); }
BENCHMARK(BM_OrderDayOfTheMiddleDaySideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

} // namespace order_day_bench
