// The style in/out history at the mill's volume: KNTQ0118 for every customer over the last month
// and over the last year as the screen sends it, beside SQL written by hand for the same rows with
// the values written in (side_by_side.h: medians of alternating rounds, their ratio; target 1.5,
// and the year about twelve times the month), and one click's four detail statements on a
// worksheet of the month (target 300 ms for the four); and the calendar month before the year's
// last month, alone and as the last of twelve. On the bench-volume database named by
// KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few weeks of the same generators
// in a temporary file.
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>

#include "db/db_session.h"
#include "platform/clock.h"
#include "queries/orders/style_history_calls.h"
#include "round_status_sql.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace style_history_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_style_history", 30); }

QString daysAgo(int days) { return platform::Clock::today().addDays(-days).toString(QStringLiteral("yyyy/MM/dd")); }

queries::StyleHistoryConditions period(int days)
{
    queries::StyleHistoryConditions c;
    c.from = daysAgo(days);
    c.to = daysAgo(0);
    return c;
}

// The same rows by hand: the period's allocations that are not cancelled (their status read from
// the status log, not by the status function), summed per worksheet, beside their yarn required,
// the receipts of their yarns in the period and their shipments to the last day, each summed by
// itself from the selection read once; the fields made as the procedure makes them. The lot lines
// are read by the selection's keys with the ship date compared by its bytes ("YYYY/MM/DD" sorts as
// the dates do): compared under its own collation, SQLite took the date index for "to the last
// day", which reads every lot line of the year, and the hand side was 30 times the program.
QString byHand(const QString& from, const QString& to, const QString& customer = {})
{
    const QString alloc = QStringLiteral(
                              "SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, SUM(COALESCE(A.ALLOC_KG, 0)) AS KG "
                              "FROM MK_WS_STYLE_SUB A JOIN MK_WS_STYLE R0 ON R0.PO_NO = A.PO_NO AND R0.COM_CODE = A.COM_CODE "
                              "AND R0.WS_SERL = A.WS_SERL AND R0.STEP = A.STEP "
                              "JOIN MK_WORKSHEET WK ON WK.PO_NO = A.PO_NO AND WK.COM_CODE = A.COM_CODE AND WK.WS_SERL = A.WS_SERL "
                              "WHERE R0.ORDER_DATE >= '%1' AND R0.ORDER_DATE <= '%2'%3 "
                              "AND %4 <> 'C' "
                              "GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP")
                              .arg(from, to, customer.isEmpty() ? QString() : QStringLiteral(" AND A.COM_CODE = '%1'").arg(customer),
                                   fnByHandRoundStatus(QStringLiteral("A"), QStringLiteral("R0"), to));
    return QStringLiteral(
               "WITH SELQ AS (%1) "
               "SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, COALESCE(W.WS_PART, ''), COALESCE(C.SNAME, ''), COALESCE(Z.CUST_EMP, ''), "
               "COALESCE(BY1.BUY_NAME, ''), COALESCE(Z.STYLE_NO, ''), COALESCE(BG.CLASS_NAME, ''), COALESCE(TG.TG_NAME, ''), "
               "COALESCE(W.WS_NAME, ''), W.CHIM_CNT, W.WIDTH, W.YD_WEIGHT, O.KG, RQ.REQ, RC.KG, SH.ROLLS, SH.KG, COALESCE(Z.BUY_CODE, '') "
               "FROM (SELECT COM_CODE, PO_NO, WS_SERL, SUM(KG) AS KG FROM SELQ Q0 GROUP BY COM_CODE, PO_NO, WS_SERL) O "
               "LEFT JOIN (SELECT COM_CODE, PO_NO, WS_SERL, SUM(REQ) AS REQ FROM (SELECT Q.COM_CODE, Q.PO_NO, Q.WS_SERL, PS.YARN_CODE, "
               "ROUND(SUM(Q.KG * COALESCE(PS.YARN_CODE_RATE, 0) / 100 * (1 + COALESCE(Y.LOSS_RATIO, 0) / 100)), 2) AS REQ FROM SELQ Q "
               "JOIN MK_WS_PATTERN_SUB PS ON PS.PO_NO = Q.PO_NO AND PS.COM_CODE = Q.COM_CODE AND PS.WS_SERL = Q.WS_SERL "
               "AND PS.NAME_NO = Q.NAME_NO "
               "LEFT JOIN MK_YARN Y ON Y.PO_NO = Q.PO_NO AND Y.COM_CODE = Q.COM_CODE AND Y.WS_SERL = Q.WS_SERL AND Y.YARN_CODE = PS.YARN_CODE "
               "GROUP BY Q.COM_CODE, Q.PO_NO, Q.WS_SERL, PS.YARN_CODE) RY GROUP BY COM_CODE, PO_NO, WS_SERL) RQ ON RQ.COM_CODE = O.COM_CODE AND RQ.PO_NO = O.PO_NO AND RQ.WS_SERL = O.WS_SERL "
               "LEFT JOIN (SELECT K.COM_CODE, K.PO_NO, K.WS_SERL, SUM(COALESCE(B.YARN_KG, 0)) AS KG FROM "
               "(SELECT DISTINCT Q.COM_CODE, Q.PO_NO, Q.WS_SERL, PS.YARN_CODE FROM SELQ Q JOIN MK_WS_PATTERN_SUB PS ON PS.PO_NO = Q.PO_NO "
               "AND PS.COM_CODE = Q.COM_CODE AND PS.WS_SERL = Q.WS_SERL AND PS.NAME_NO = Q.NAME_NO) K "
               "JOIN MK_YARN_IPHA_MAIN IA ON IA.COM_CODE = K.COM_CODE AND IA.PO_NO = K.PO_NO "
               "JOIN MK_YARN_IPHA B ON B.IPHA_NO = IA.IPHA_NO AND B.IPHA_DATE = IA.IPHA_DATE AND B.WS_SERL = K.WS_SERL "
               "AND B.YARN_CODE = K.YARN_CODE WHERE IA.IPHA_DATE >= '%2' AND IA.IPHA_DATE <= '%3' "
               "GROUP BY K.COM_CODE, K.PO_NO, K.WS_SERL) RC ON RC.COM_CODE = O.COM_CODE AND RC.PO_NO = O.PO_NO AND RC.WS_SERL = O.WS_SERL "
               "LEFT JOIN (SELECT Q.COM_CODE, Q.PO_NO, Q.WS_SERL, "
               "SUM(CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(COALESCE(L.TOT_ROLLS, 0)) ELSE COALESCE(L.TOT_ROLLS, 0) END) AS ROLLS, "
               "SUM(CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(COALESCE(L.TOT_KG, 0)) ELSE COALESCE(L.TOT_KG, 0) END) AS KG FROM SELQ Q "
               "JOIN MK_CHULHA_LOT L ON L.COM_CODE = Q.COM_CODE AND L.PO_NO = Q.PO_NO AND L.WS_SERL = Q.WS_SERL AND L.NAME_NO = Q.NAME_NO "
               "AND L.STEP = Q.STEP AND L.CHULHA_DATE COLLATE BINARY <= '%3' "
               "GROUP BY Q.COM_CODE, Q.PO_NO, Q.WS_SERL) SH ON SH.COM_CODE = O.COM_CODE AND SH.PO_NO = O.PO_NO AND SH.WS_SERL = O.WS_SERL "
               "LEFT JOIN MK_WORKSHEET W ON W.PO_NO = O.PO_NO AND W.COM_CODE = O.COM_CODE AND W.WS_SERL = O.WS_SERL "
               "LEFT JOIN MK_JSTYLE Z ON Z.COM_CODE = O.COM_CODE AND Z.PO_NO = O.PO_NO "
               "LEFT JOIN MK_BUYER BY1 ON BY1.BUY_CODE = Z.BUY_CODE LEFT JOIN TSL15 C ON C.CODE = O.COM_CODE "
               "LEFT JOIN MK_TEXTILE_GROUP TG ON TG.TG_CODE = W.TG_CODE "
               "LEFT JOIN TCF011 BG ON BG.UPMUGU_CODE = '30' AND BG.BULRU_CODE = '20' AND BG.CLASS_CODE = W.BODY_GUBUN "
               "ORDER BY COALESCE(C.SNAME, ''), O.COM_CODE, COALESCE(Z.CUST_EMP, ''), COALESCE(BY1.BUY_NAME, ''), COALESCE(Z.BUY_CODE, ''), "
               "COALESCE(Z.STYLE_NO, ''), O.PO_NO, O.WS_SERL")
        .arg(alloc, from, to);
}

double number(const QString& s) { return s.trimmed().toDouble(); }
QString kg(double d) { return QString::number(d + 0.0, 'f', 2); }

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
        QStringList r;
        for (int i = 0; i < db.FieldCount(); ++i) r << db.GData(i);
        const QString order = kg(number(r[14])), required = kg(number(r[15])), received = kg(number(r[16])), shipped = kg(number(r[18]));
        rows.push_back(r.mid(0, 14) + QStringList{order, required, received, kg(number(required) - number(received)),
                                                  QString::number(qRound64(number(r[17]))), shipped,
                                                  kg(number(order) - number(shipped)), r[19]});
    }
    db.MClose();
    out.ms = double(t.nsecsElapsed()) / 1e6;
    out.rows = fnSideRows(rows);
    return out;
}

// Argument: the days of the period (30 or 365).
void BM_StyleHistorySideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const queries::StyleHistoryConditions c = period(int(state.range(0)));
    fnSideBySide(
        state, [&] { return fnSideQuery(db, queries::fnStyleHistoryOrderCall(c)); },
        [&] { return byHandRows(db, byHand(c.from, c.to)); });
}
BENCHMARK(BM_StyleHistorySideBySide)->Arg(30)->Arg(365)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Arguments: the calendar months of the period, ending with the month before the month of the
// year's last production day (2026/11 on the bench-volume year), that month alone or twelve; and
// 1 for customer 0002 alone, 0 for every customer.
void BM_StyleHistoryMonthsSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QDate last = QDate::fromString(fnBenchVolumeLastDay(db), QStringLiteral("yyyy/MM/dd"));
    const QDate end = QDate(last.year(), last.month(), 1).addDays(-1);
    queries::StyleHistoryConditions c;
    c.from = QDate(end.year(), end.month(), 1).addMonths(1 - int(state.range(0))).toString(QStringLiteral("yyyy/MM/dd"));
    c.to = end.toString(QStringLiteral("yyyy/MM/dd"));
    if (state.range(1)) c.comCode = QStringLiteral("0002");
    fnSideBySide(
        state, [&] { return fnSideQuery(db, queries::fnStyleHistoryOrderCall(c)); },
        [&] { return byHandRows(db, byHand(c.from, c.to, c.comCode)); });
}
BENCHMARK(BM_StyleHistoryMonthsSideBySide)->Args({1, 0})->Args({1, 1})->Args({12, 0})->Args({12, 1})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// One click on column 10 of a worksheet of the month (the one with the most allocations): its
// yarns, the first yarn's receipts, its combinations and the first combination's lots, as the
// screen sends them one after the other.
void BM_StyleHistoryClick(benchmark::State& state)
{
    db::DbSession& db = volume();
    const queries::StyleHistoryConditions c = period(30);
    if (!db.OpenResult(QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, MAX(Z.CUST_EMP), MAX(Z.BUY_CODE) FROM MK_WS_STYLE_SUB A "
                                      "JOIN MK_WS_STYLE R ON R.PO_NO = A.PO_NO AND R.COM_CODE = A.COM_CODE AND R.WS_SERL = A.WS_SERL "
                                      "AND R.STEP = A.STEP LEFT JOIN MK_JSTYLE Z ON Z.PO_NO = A.PO_NO AND Z.COM_CODE = A.COM_CODE "
                                      "WHERE R.ORDER_DATE >= ? AND R.ORDER_DATE <= ? GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL "
                                      "ORDER BY COUNT(*) DESC, A.PO_NO"),
                       {c.from.toStdString(), c.to.toStdString()})
        || db.EOF()) {
        state.SkipWithError("no worksheet in the month");
        return;
    }
    queries::StyleHistoryKeysShown k{c.from, c.to, db.GData(0), db.GData(1), db.GData(2), db.GData(3), db.GData(4)};
    db.MClose();
    std::vector<double> ms;
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        rows = 0;
        const auto open = [&](const QString& sql, int keep) {
            QString first;
            if (!db.OpenResult(sql)) return first;
            for (bool top = true; !db.EOF(); db.MoveNext(), top = false) {
                ++rows;
                if (top && keep >= 0) first = db.GData(keep);
                if (top && keep == 4) first += QChar(1) + db.GData(5);
            }
            db.MClose();
            return first;
        };
        const QString yarn = open(queries::fnStyleHistoryYarnCall(c, k, 10), 2);
        open(queries::fnStyleHistoryReceiptCall(c, k, yarn), -1);
        const QString fabric = open(queries::fnStyleHistoryFabricCall(c, k, 10), 4);
        open(queries::fnStyleHistoryLotCall(c, k, fabric.section(QChar(1), 0, 0), fabric.section(QChar(1), 1)), -1);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        state.SetIterationTime(ms.back() / 1000);
    }
    state.counters["median_ms"] = fnSideMedian(ms);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_StyleHistoryClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

} // namespace style_history_bench
