// The daily yarn-issue requirement log at the mill's volume: KNTQ0107_3's statement (EXEC
// KNTQ0107_10) for one customer's day as the screen sends it, beside its steps written by hand with
// the values written in (side_by_side.h: medians of alternating rounds, their ratio; target 1.5 and
// under 1 s). By hand, the combinations and their need are narrowed to the customer by a join and
// the round's status read by an inline subquery of its log instead of the status function; the lots
// and the rows are the procedure's own steps. The day is the last of the month before the year's
// last month (2026/11/30 on the bench-volume year), the customer 0002. On the bench-volume database
// named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few weeks of the same
// generators in a temporary file.
#include <QDate>
#include <QStringList>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "queries/yarn/requirement_logs/requirement_procedures.h"
#include "round_status_sql.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace issue_log_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_issue_log", 45); }

const QString kCustomer = QStringLiteral("0002");

// The last day of the month before the month of the year's last production day.
QString logDay()
{
    const QDate last = QDate::fromString(fnBenchVolumeLastDay(volume()), QStringLiteral("yyyy/MM/dd"));
    return QDate(last.year(), last.month(), 1).addDays(-1).toString(QStringLiteral("yyyy/MM/dd"));
}

// The screen's sixteen values: the day and the customer, per customer without the sales-team
// level, every other condition open and no worksheet.
QStringList values(const QString& day)
{
    QStringList v(16);
    v[0] = day;
    v[1] = kCustomer;
    v[8] = v[9] = QStringLiteral("1");
    v[15] = QStringLiteral("0");
    return v;
}

// The statement as KNTQ0107_3 writes it.
QString screenCall(const QStringList& v)
{
    QString sql = QStringLiteral(" EXEC KNTQ0107_10 \r\n");
    for (int i = 0; i < 15; ++i) {
        sql += QLatin1Char(' ') + fnSqlStr(v[i]) + QLatin1Char(',');
        sql += i == 12 ? QStringLiteral("  \r\n") : i == 14 ? QStringLiteral(" ") : QStringLiteral(" \r\n");
    }
    return sql + QStringLiteral("  ") + v[15] + QStringLiteral("\r\n");
}

// The procedure's steps with the combinations' and the need's written by hand. The steps are
// found by the work table they fill (the drops, the issued combinations, the lots and their
// indexes stay as the procedure has them).
queries::RequirementLogQuery byHandSteps(const QString& day)
{
    queries::RequirementLogQuery q = queries::fnIssueLogQuery(values(day));
    const QString d = fnSqlStr(day), com = fnSqlStr(kCustomer);
    const QString combos = QStringLiteral(
                               "SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, SUM(ISNULL(A.ALLOC_KG, 0)) AS ORDER_KG "
                               "INTO #KNT_RL_COMBO FROM MK_WS_STYLE_SUB A "
                               "JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL "
                               "AND R.STEP = A.STEP JOIN MK_JSTYLE J ON J.PO_NO = A.PO_NO AND J.COM_CODE = A.COM_CODE "
                               "WHERE A.COM_CODE = %1 AND R.ORDER_DATE <= %2 AND (ISNULL(J.IS_OVER, 'N') <> 'Y' OR J.OVER_DATE > %2) "
                               "AND %3 <> 'C' GROUP BY A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO")
                               .arg(com, d, fnByHandRoundStatus(QStringLiteral("A"), QStringLiteral("R"), day));
    const QString needs = QStringLiteral(
                              "SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, B.YARN_CODE, "
                              "SUM(A.DIFF_YARN * ISNULL(B.YARN_CODE_RATE, 100) * 0.01 * (ISNULL(D.LOSS_MAKE, 0) * 0.01 + 1)) AS NEED_KG "
                              "INTO #KNT_RL_NEED FROM MK_WS_CHANGE_SUB A "
                              "JOIN #KNT_RL_COMBO K ON K.PO_NO = A.PO_NO AND K.COM_CODE = A.COM_CODE AND K.WS_SERL = A.WS_SERL "
                              "AND K.NAME_NO = A.NAME_NO "
                              "LEFT JOIN MK_WS_PATTERN_SUB B ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO AND B.WS_SERL = A.WS_SERL "
                              "AND B.NAME_NO = A.NAME_NO "
                              "LEFT JOIN MK_YARN D ON D.COM_CODE = B.COM_CODE AND D.PO_NO = B.PO_NO AND D.WS_SERL = B.WS_SERL "
                              "AND D.YARN_CODE = B.YARN_CODE "
                              "JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL "
                              "AND R.STEP = A.STEP "
                              "WHERE ISNULL(A.SUBCON_COM, '0001') = '0001' AND A.CHANGE_DATE <= %1 AND %2 <> 'C' "
                              "GROUP BY A.PO_NO, A.COM_CODE, A.WS_SERL, A.NAME_NO, B.YARN_CODE")
                              .arg(d, fnByHandRoundStatus(QStringLiteral("A"), QStringLiteral("R"), day));
    for (auto& s : q.before) {
        const bool filling = !s.sql.startsWith(QStringLiteral("DROP")) && !s.sql.startsWith(QStringLiteral("CREATE INDEX"))
            && !s.sql.startsWith(QStringLiteral("INSERT"));
        if (filling && s.sql.contains(QStringLiteral("INTO #KNT_RL_COMBO "))) s = {combos, {}};
        else if (filling && s.sql.contains(QStringLiteral("INTO #KNT_RL_NEED "))) s = {needs, {}};
    }
    return q;
}

void BM_IssueLogDaySideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = logDay();
    const QString call = screenCall(values(day));
    const queries::RequirementLogQuery q = byHandSteps(day);
    fnSideBySide(state, [&] { return fnSideQuery(db, call); }, [&] { return fnSideSteps(db, q, fnSideAsRead); });
}
BENCHMARK(BM_IssueLogDaySideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace issue_log_bench
