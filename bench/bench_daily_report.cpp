// The daily report's procedures at the mill's volume: each written kind for the volume's last day,
// every customer, all styles, per customer and per fabric group, beside plain SQL written by hand
// for the same figures (side_by_side.h: medians of alternating rounds and their ratio; target 1.5,
// and under 3 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB; without it on a few
// weeks of the same generators in a temporary file.
#include <QStringList>

#include "db/db_session.h"
#include "side_by_side.h"
#include "volume_session.h"

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_daily_report", 30); }

QString lastDay()
{
    db::DbSession& db = volume();
    QString day;
    if (db.OpenResult(QStringLiteral("SELECT MAX(CHANGE_DATE) FROM MK_WS_CHANGE")) && !db.EOF()) day = db.GData(0);
    db.MClose();
    return day;
}

// The rows without the two sort keys (the hand-written rows come as a set).
SideRound withoutSortKeys(SideRound r)
{
    for (QString& row : r.rows) row = row.section(QLatin1Char('|'), 0, -3);
    return r;
}

// RPT_ORD by hand: the log rows of the month up to the day, each marked first or not, summed per
// group and over all.
QString ordersByHand(const QString& day, bool perCustomer)
{
    const QString first = day.left(8) + QStringLiteral("01");
    const QString d = QStringLiteral("'") + day + QStringLiteral("'");
    const QString jak = "CASE WHEN L.CHANGE_DATE = " + d + " AND L.FIRST_LOG = 1 THEN L.DIFF_YARN ELSE 0 END";
    const QString add = "CASE WHEN L.CHANGE_DATE = " + d + " AND L.FIRST_LOG = 0 AND L.DIFF_YARN > 0 THEN L.DIFF_YARN ELSE 0 END";
    const QString cut = "CASE WHEN L.CHANGE_DATE = " + d + " AND L.FIRST_LOG = 0 AND L.DIFF_YARN < 0 THEN -L.DIFF_YARN ELSE 0 END";
    const QString prev = "CASE WHEN L.CHANGE_DATE < " + d + " THEN L.DIFF_YARN ELSE 0 END";
    const auto amt = [](const QString& e) { return "(" + e + ") * L.PRICE"; };
    const auto r2 = [](const QString& e) { return "ROUND(SUM(" + e + "), 2)"; };
    const QString figures = r2(prev) + ", " + r2(jak) + ", " + r2(add) + ", " + r2(cut) + ", " + r2(jak + " + " + add + " - " + cut) + ", "
        + r2(prev + " + " + jak + " + " + add + " - " + cut) + ", " + r2(amt(prev)) + ", " + r2(amt(jak)) + ", " + r2(amt(add)) + ", "
        + r2(amt(cut)) + ", " + r2(amt(jak) + " + " + amt(add) + " - " + amt(cut)) + ", "
        + r2(amt(prev) + " + " + amt(jak) + " + " + amt(add) + " - " + amt(cut));
    const QString from = "FROM (SELECT X.COM_CODE, X.PO_NO, X.WS_SERL, X.CHANGE_DATE, X.DIFF_YARN, COALESCE(X.UNIT_PRICE, 0) AS PRICE, "
                         "CASE WHEN EXISTS (SELECT 1 FROM MK_WS_CHANGE E WHERE E.PO_NO = X.PO_NO AND E.COM_CODE = X.COM_CODE "
                         "AND E.WS_SERL = X.WS_SERL AND E.STEP = X.STEP AND E.INS_DATE < X.INS_DATE) THEN 0 ELSE 1 END AS FIRST_LOG "
                         "FROM MK_WS_CHANGE X WHERE X.CHANGE_DATE >= '"
        + first + "' AND X.CHANGE_DATE <= " + d + ") L JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO ";
    const QString any = " HAVING SUM(ABS(" + jak + ") + ABS(" + add + ") + ABS(" + cut + ") + ABS(" + prev + ")) <> 0";
    const QString groups = perCustomer ? "SELECT COALESCE(C.SNAME, ''), " + figures + " " + from
            + "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE GROUP BY L.COM_CODE, C.SNAME" + any
                                       : "SELECT COALESCE(TG.TG_NAME, ''), " + figures + " " + from
            + "LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = L.PO_NO AND WS.COM_CODE = L.COM_CODE AND WS.WS_SERL = L.WS_SERL "
              "LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = WS.TG_CODE GROUP BY COALESCE(WS.TG_CODE, ''), TG.TG_NAME"
            + any;
    return groups + " UNION ALL SELECT '합  계', " + figures + " " + from;
}

// Arguments: the grouping, 1 per customer, 2 per fabric group.
void BM_DailyOrdersSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastDay();
    const bool perCustomer = state.range(0) == 1;
    const QString exec = QStringLiteral("EXEC RPT_ORD '%1', '1',  '3', '%2', ''").arg(day, perCustomer ? "1" : "2");
    fnSideBySide(
        state, [&] { return withoutSortKeys(fnSideQuery(db, exec)); }, [&] { return fnSideQuery(db, ordersByHand(day, perCustomer)); },
        false);
}
BENCHMARK(BM_DailyOrdersSideBySide)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
