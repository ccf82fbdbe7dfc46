// The order requirement per item at the mill's volume: KNTQ0113 over the last month and over the
// last quarter as the screen sends it, beside SQL written by hand for the same rows with the values
// written in (side_by_side.h: medians of alternating rounds, their ratio; target 1.5, and the
// quarter about three times the month), and the screen's fill of 20,000 rows with their subtotal
// rows (target 1 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); without it on a few weeks of the same generators in a temporary file.
#include <QElapsedTimer>
#include <QStringList>

#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "gridtools/subtotals.h"
#include "platform/clock.h"
#include "queries/orders/KNTQ0113.h"
#include "queries/orders/order_requirement.h"
#include "side_by_side.h"
#include "subtotal_fill.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace order_requirement_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_order_requirement", 30); }

QString daysAgo(int days) { return platform::Clock::today().addDays(-days).toString(QStringLiteral("yyyy/MM/dd")); }

QString exec0113(const QString& from, const QString& to)
{
    return QStringLiteral(" EXEC KNTQ0113 \r\n '%1', '%2',  '', '' , '' ").arg(from, to);
}

// The same rows by hand: the allocations of the period's rounds summed per combination (each
// combination's status on the to date read from its history by its key, else its round's), the
// yarns of each combination with their loss rates and names, the figures made by the procedure's
// own row rule, so that only the way to the rows differs.
QString byHand(const QString& from, const QString& to)
{
    return QStringLiteral(
               "SELECT R.ORDER_DATE, COALESCE(TG.TG_NAME, ''), COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, ''), "
               "COALESCE(BG.CLASS_NAME, ''), COALESCE(W.YARN_GUBUN, ''), COALESCE(W.WS_NAME, ''), W.WIDTH, W.WIDTH_ETC, "
               "COALESCE(P.GUBUN_NAME, ''), Q.KG, R.ORDER_QTY, COALESCE(YC.YARN_NAME, ''), COALESCE(YC.COLOR, ''), PS.YARN_CODE_RATE, "
               "Y.LOSS_RATIO, Y.LOSS_MAKE FROM MK_WS_STYLE R "
               "JOIN (SELECT A.PO_NO, A.COM_CODE, A.WS_SERL, A.STEP, A.NAME_NO, SUM(COALESCE(A.ALLOC_KG, 0)) AS KG FROM MK_WS_STYLE_SUB A "
               "JOIN MK_WS_STYLE R0 ON R0.PO_NO = A.PO_NO AND R0.COM_CODE = A.COM_CODE AND R0.WS_SERL = A.WS_SERL AND R0.STEP = A.STEP "
               "WHERE R0.ORDER_DATE >= '%1' AND R0.ORDER_DATE <= '%2' "
               "AND COALESCE((SELECT TOP 1 COALESCE(H.STATUS, '') FROM MK_WS_STYLE_STAT H WHERE H.PO_NO = A.PO_NO "
               "AND H.COM_CODE = A.COM_CODE AND H.WS_SERL = A.WS_SERL AND H.STEP = A.STEP AND H.NAME_NO = A.NAME_NO "
               "AND H.STAT_DATE <= '%2' ORDER BY H.STAT_DATE DESC), COALESCE(R0.STATUS, '')) <> 'C' "
               "GROUP BY A.PO_NO, A.COM_CODE, A.WS_SERL, A.STEP, A.NAME_NO) Q "
               "ON Q.PO_NO = R.PO_NO AND Q.COM_CODE = R.COM_CODE AND Q.WS_SERL = R.WS_SERL AND Q.STEP = R.STEP "
               "JOIN MK_WORKSHEET W ON W.PO_NO = R.PO_NO AND W.COM_CODE = R.COM_CODE AND W.WS_SERL = R.WS_SERL "
               "JOIN MK_WS_PATTERN_SUB PS ON PS.PO_NO = Q.PO_NO AND PS.COM_CODE = Q.COM_CODE AND PS.WS_SERL = Q.WS_SERL "
               "AND PS.NAME_NO = Q.NAME_NO "
               "LEFT JOIN MK_WS_PATTERN P ON P.PO_NO = Q.PO_NO AND P.COM_CODE = Q.COM_CODE AND P.WS_SERL = Q.WS_SERL "
               "AND P.NAME_NO = Q.NAME_NO "
               "LEFT JOIN MK_YARN Y ON Y.PO_NO = Q.PO_NO AND Y.COM_CODE = Q.COM_CODE AND Y.WS_SERL = Q.WS_SERL AND Y.YARN_CODE = PS.YARN_CODE "
               "LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = PS.YARN_CODE LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = W.TG_CODE "
               "LEFT JOIN TSL15 C ON C.CODE = R.COM_CODE LEFT JOIN MK_JSTYLE S ON S.COM_CODE = R.COM_CODE AND S.PO_NO = R.PO_NO "
               "LEFT JOIN TCF011 BG ON BG.UPMUGU_CODE = '30' AND BG.BULRU_CODE = '20' AND BG.CLASS_CODE = W.BODY_GUBUN "
               "ORDER BY R.ORDER_DATE, COALESCE(TG.TG_NAME, ''), COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, ''), R.COM_CODE, R.PO_NO, "
               "R.WS_SERL, R.STEP, Q.NAME_NO, PS.YARN_CODE")
        .arg(from, to);
}

SideRound byHandRows(db::DbSession& db, const QString& sql)
{
    SideRound out;
    QElapsedTimer t;
    t.start();
    if (!db.OpenResult(sql)) {
        out.error = db.ErrorText();
        return out;
    }
    std::vector<QStringList> rows;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList raw;
        for (int i = 0; i < db.FieldCount(); ++i) raw << db.GData(i);
        rows.push_back(queries::fnOrderRequirementRow(raw));
    }
    db.MClose();
    out.ms = double(t.nsecsElapsed()) / 1e6;
    out.rows = fnSideRows(rows);
    return out;
}

// Argument: the days of the period (30 or 91).
void BM_OrderRequirementSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString from = daysAgo(int(state.range(0))), to = daysAgo(0);
    fnSideBySide(
        state, [&] { return fnSideQuery(db, exec0113(from, to)); }, [&] { return byHandRows(db, byHand(from, to)); });
}
BENCHMARK(BM_OrderRequirementSideBySide)->Arg(30)->Arg(91)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The fill of 20,000 rows: 40 days of 10 items of 10 firms of 5 rows, with their subtotal rows.
void BM_OrderRequirementFill(benchmark::State& state)
{
    std::vector<QStringList> rows;
    rows.reserve(20000);
    for (int i = 0; i < 20000; ++i) {
        const int day = i / 500, item = (i / 50) % 10, firm = (i / 5) % 10;
        rows.push_back({QStringLiteral("2031/%1/%2").arg(1 + day / 28, 2, 10, QChar('0')).arg(1 + day % 28, 2, 10, QChar('0')),
                        QStringLiteral("ITEM %1").arg(item), QStringLiteral("FIRM %1").arg(firm), QStringLiteral("ST-%1").arg(i), "BODY",
                        "CTN WS", "60/62", "RED", "200.00", "50.00", "CTN 30/1", "60.00", "120.00", "3.00", "3.60", "123.60", "2.00",
                        "2.40", "122.40"});
    }
    KNTQ0113 screen;
    sbBenchSubtotalFill(state, screen, KNTQ0113::fnSubtotalShape(), rows);
}
BENCHMARK(BM_OrderRequirementFill)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace order_requirement_bench
