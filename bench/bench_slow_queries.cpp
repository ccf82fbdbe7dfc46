// Three query screens at the mill's volume, as each screen sends its statement, beside the best
// plain SQL written by hand for the same rows (side_by_side.h: medians of alternating rounds and
// their ratio; target 1.5 and 1 s):
//  - KNTQ0213, the yarn stock with every condition open (the whole stock): the procedure as the
//    screen calls it, against the boxes grouped first and their names joined after;
//  - KNTQ03051, the rolls per machine with their latest invoice row, every machine, over the last
//    week and the last month of the year's production: the procedure against one statement in the
//    backend's own SQL that finds each roll's latest invoice row by the invoice rows' roll index (on
//    a server a LATERAL subquery, on SQLite a subquery per roll).
// On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on
// a few weeks of the same generators in a temporary file.
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>

#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/result_set.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"
#include "yarn/stock/stock_settings.h"

namespace slow_queries_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_slow_queries", 30); }

// The rows of a statement in the backend's own dialect, past the translator, timed as fnSideQuery times.
SideRound nativeRows(db::DbSession& db, const QString& sql)
{
    SideRound out;
    QElapsedTimer t;
    t.start();
    std::vector<QStringList> raw;
    try {
        for (const db::ResultSet& rs : db.connection()->runGenerated(sql.toStdString())) {
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                QStringList f;
                for (int c = 0; c < rs.columnCount(); ++c) f << rs.text(r, c);
                raw.push_back(std::move(f));
            }
            break;
        }
    } catch (const std::exception& e) {
        out.error = QString::fromUtf8(e.what());
        return out;
    }
    out.ms = double(t.nsecsElapsed()) / 1e6;
    out.rows = fnSideRows(raw);
    return out;
}

// The whole stock as KNTQ0213 calls it: every condition open, the receipt dates from the floor to
// the ceiling, not by date.
QString stockExec()
{
    QStringList v(18);
    v[9] = yarn::fnReceiptDateFloor();
    v[10] = yarn::fnReceiptDateCeiling();
    v[11] = QStringLiteral("0");
    for (QString& x : v) x = fnSqlStr(x);
    return QStringLiteral("EXEC KNTQ0213 ") + v.join(QStringLiteral(", "));
}

QString stockByHand(bool server)
{
    return QStringLiteral(
               "SELECT C.SNAME, Z.STYLE_NO, Y.YARN_NAME, A.LOT_NO, D.SNAME, A.BRAND, K.BL_NAME, A.N, ROUND(%3, 2), A.KG, "
               "CASE WHEN A.JANSA_YN = 'Y' THEN '잔사' ELSE '정규' END, A.D FROM (SELECT COM_CODE, PO_NO, YARN_CODE, LOT_NO, "
               "IPGO_COM, BRAND, CG_CODE, BL_CODE, JANSA_YN, MAX(IPGO_DATE) AS D, COUNT(*) AS N, SUM(YARN_KG) AS KG "
               "FROM MK_BLOCKSTATUS WHERE IPGO_DATE BETWEEN %1 AND %2 "
               "GROUP BY COM_CODE, PO_NO, YARN_CODE, LOT_NO, IPGO_COM, BRAND, CG_CODE, BL_CODE, JANSA_YN) A "
               "LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE LEFT JOIN TSL15 D ON D.CODE = A.IPGO_COM "
               "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = A.YARN_CODE LEFT JOIN MK_BLOCK K ON K.CG_CODE = A.CG_CODE "
               "AND K.BL_CODE = A.BL_CODE LEFT JOIN MK_JSTYLE Z ON Z.COM_CODE = A.COM_CODE AND Z.PO_NO = A.PO_NO "
               "ORDER BY COALESCE(C.SNAME, ''), A.COM_CODE, A.LOT_NO, COALESCE(Z.STYLE_NO, ''), A.PO_NO, Y.YARN_NAME, A.YARN_CODE, "
               "A.IPGO_COM, A.BRAND, A.CG_CODE, A.BL_CODE, A.JANSA_YN")
        .arg(fnSqlStr(yarn::fnReceiptDateFloor()), fnSqlStr(yarn::fnReceiptDateCeiling()),
             server ? QStringLiteral("CAST(A.KG / A.N AS NUMERIC)") : QStringLiteral("A.KG / A.N"));
}

void BM_YarnStockSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const bool server = db.connection()->isServer();
    fnSideBySide(state, [&] { return fnSideQuery(db, stockExec()); }, [&] { return nativeRows(db, stockByHand(server)); });
}
BENCHMARK(BM_YarnStockSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

QString machineRollExec(const QString& from, const QString& to)
{
    QStringList v(15);
    v[0] = from;
    v[1] = to;
    for (QString& x : v) x = fnSqlStr(x);
    return QStringLiteral("EXEC KNTQ03051 ") + v.join(QStringLiteral(", "));
}

// The machines in number order ("2" before "10"), the names of up to nine digits alone first, as
// the program orders them, in the backend's own SQL.
QString machineOrder(bool server)
{
    const QString name = QStringLiteral("TRIM(COALESCE(M.MACH_NAME, ''))");
    const QString digits = server ? QStringLiteral("%1 COLLATE \"C\" ~ '^[0-9]{1,9}$'").arg(name)
                                  : QStringLiteral("%1 <> '' AND %1 NOT GLOB '*[^0-9]*' AND LENGTH(%1) <= 9").arg(name);
    return QStringLiteral("CASE WHEN %1 THEN 0 ELSE 1 END, CASE WHEN %1 THEN CAST(%2 AS INTEGER) END, COALESCE(M.MACH_NAME, '')")
        .arg(digits, name);
}

// The rolls of the days with each roll's latest invoice row (by ship date, when the row was
// written, then its key), the fields made as the procedure makes them.
QString machineRollsByHand(bool server, const QString& from, const QString& to)
{
    const QString latest = QStringLiteral(
        "SELECT %1 FROM MK_CHULHA_SUB X LEFT JOIN MK_CHULHA_MAIN H ON H.CHUL_YYMM = X.CHUL_YYMM AND H.BOOK_NO = X.BOOK_NO "
        "AND H.PAPER_NO = X.PAPER_NO WHERE X.ROLL_NUM = A.ROLL_NUM ORDER BY COALESCE(H.CHULHA_DATE, '') DESC, "
        "X.INS_DATE DESC%2, COALESCE(X.CHUL_YYMM, '') DESC, COALESCE(X.PAPER_NO, '') DESC, COALESCE(X.LINE_NUM, 0) DESC, "
        "COALESCE(X.Y_NO, 0) DESC LIMIT 1");
    const QString invoice = server
        ? QStringLiteral("LEFT JOIN LATERAL (") + latest.arg(QStringLiteral("X.BOOK_NO, X.PAPER_NO, X.CHULHA_KG, H.CHULHA_DATE"),
                                                             QStringLiteral(" NULLS LAST")) + QStringLiteral(") S ON TRUE")
        : QStringLiteral("LEFT JOIN MK_CHULHA_SUB S ON S.rowid = (") + latest.arg(QStringLiteral("X.rowid"), QString())
            + QStringLiteral(") LEFT JOIN MK_CHULHA_MAIN IM ON IM.CHUL_YYMM = S.CHUL_YYMM AND IM.BOOK_NO = S.BOOK_NO AND IM.PAPER_NO = S.PAPER_NO");
    const QString shipDate = server ? QStringLiteral("S.CHULHA_DATE") : QStringLiteral("IM.CHULHA_DATE");
    return QStringLiteral(
               "SELECT COALESCE(M.MACH_NAME, ''), CASE WHEN TRIM(COALESCE(O.SMP_NO, '')) <> '' THEN COALESCE(SR.WS_NAME, '') "
               "ELSE COALESCE(WS.WS_NAME, '') END, A.ROLL_NUM, COALESCE(A.LOT_NO, ''), COALESCE(A.WEIGHT, 0), "
               "CASE WHEN COALESCE(TRIM(S.BOOK_NO), '') = '' THEN 0 WHEN TRIM(S.BOOK_NO) = 'R1' THEN ABS(COALESCE(S.CHULHA_KG, 0)) "
               "ELSE COALESCE(S.CHULHA_KG, 0) END, COALESCE(A.BAD_KG, 0), "
               "CASE WHEN TRIM(S.BOOK_NO) = 'R1' THEN '반품' WHEN COALESCE(TRIM(S.BOOK_NO), '') <> '' THEN '출고' "
               "WHEN TRIM(A.CHK_STATUS) = 'M' OR (TRIM(A.CHK_STATUS) = 'Y' AND TRIM(COALESCE(A.NOTE, '')) <> '') THEN '병합' "
               "WHEN TRIM(A.CHK_STATUS) = 'Y' THEN '검단' ELSE '미검단' END, "
               "CASE WHEN COALESCE(TRIM(S.BOOK_NO), '') = '' THEN '' ELSE TRIM(S.BOOK_NO) || '-' || TRIM(COALESCE(S.PAPER_NO, '')) END, "
               "CASE WHEN COALESCE(TRIM(S.BOOK_NO), '') = '' THEN '' ELSE COALESCE(%3, '') END "
               "FROM MK_DAYMAKE A INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE = A.JOB_DATE AND O.MACH_CODE = A.MACH_CODE "
               "AND O.ORD_SERL = A.ORD_SERL AND O.DAY_GUBUN = A.DAY_GUBUN LEFT JOIN MK_MACHINE M ON M.MACH_CODE = A.MACH_CODE "
               "LEFT JOIN MK_WORKSHEET WS ON WS.COM_CODE = O.COM_CODE AND WS.PO_NO = O.PO_NO AND WS.WS_SERL = O.WS_SERL "
               "LEFT JOIN SMP_REQ SR ON SR.SMP_NO = O.SMP_NO AND SR.BODY_GUBUN = O.BODY_GUBUN AND SR.SERL = O.WS_SERL %4 "
               "WHERE A.JOB_DATE BETWEEN %1 AND %2 AND O.ORDER_DATE BETWEEN %1 AND %2 ORDER BY %5, A.MACH_CODE, A.JOB_DATE, A.DAY_GUBUN, A.ROLL_NUM")
        .arg(fnSqlStr(from), fnSqlStr(to), shipDate, invoice, machineOrder(server));
}

// Argument: the days of the period, ending on the year's last production day (7 a week, 30 a month).
void BM_MachineRollsSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QDate last = QDate::fromString(fnBenchVolumeLastDay(db), QStringLiteral("yyyy/MM/dd"));
    const QString from = last.addDays(1 - int(state.range(0))).toString(QStringLiteral("yyyy/MM/dd"));
    const QString to = last.toString(QStringLiteral("yyyy/MM/dd"));
    const bool server = db.connection()->isServer();
    fnSideBySide(state, [&] { return fnSideQuery(db, machineRollExec(from, to)); },
                 [&] { return nativeRows(db, machineRollsByHand(server, from, to)); });
}
BENCHMARK(BM_MachineRollsSideBySide)->Arg(7)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace slow_queries_bench
