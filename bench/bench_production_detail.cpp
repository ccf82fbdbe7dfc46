// The per-machine production detail at the mill's volume: KNTQ0305 as the screen sends it for one
// day of every machine, for a week and a month of one department and for a day and a month of the
// customer with the most rolls, beside SQL written by hand for the same rolls with the values
// written in (side_by_side.h: medians of alternating rounds,
// their ratio; target 1.5, and the month about four times the week), and the screen's fill of the
// busiest day's rolls with their machine subtotal lines and the totals strip (target 1 s). On the
// bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few
// weeks of the same generators in a temporary file.
#include <QElapsedTimer>
#include <QStringList>

#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "masters/plant/machine_code.h"
#include "queries/production/KNTQ0305.h"
#include "queries/production/production_detail.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace production_detail_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_production_detail", 30); }

// The last day with rolls, the in-house department with the most machines rolling on it, and the
// customer with the most rolls over the month up to that day.
struct Scope {
    QString last, department, customer;
};
const Scope& scope()
{
    static const Scope s = [] {
        db::DbSession& db = volume();
        Scope out;
        db.OpenResult(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE"));
        out.last = db.GData(0);
        db.MClose();
        db.OpenResult(QStringLiteral("SELECT M.FT_CODE FROM MK_DAYMAKE A JOIN MK_MACHINE M ON M.MACH_CODE = A.MACH_CODE "
                                     "JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE WHERE A.JOB_DATE = '%1' AND F.INSIDE_BIT = 'Y' "
                                     "GROUP BY M.FT_CODE ORDER BY COUNT(DISTINCT M.MACH_CODE) DESC, M.FT_CODE")
                          .arg(out.last));
        out.department = db.GData(0);
        db.MClose();
        db.OpenResult(QStringLiteral("SELECT O.COM_CODE FROM MK_DAYMAKE A JOIN MK_DAY_ORDER O ON O.ORDER_DATE = A.JOB_DATE "
                                     "AND O.MACH_CODE = A.MACH_CODE AND O.ORD_SERL = A.ORD_SERL AND O.DAY_GUBUN = A.DAY_GUBUN "
                                     "WHERE A.JOB_DATE BETWEEN '%1' AND '%2' GROUP BY O.COM_CODE ORDER BY COUNT(*) DESC, O.COM_CODE")
                          .arg(QDate::fromString(out.last, QStringLiteral("yyyy/MM/dd")).addDays(-29).toString(QStringLiteral("yyyy/MM/dd")),
                               out.last));
        out.customer = db.GData(0);
        db.MClose();
        std::fprintf(stderr, "last day %s, department %s, customer %s\n", qPrintable(out.last), qPrintable(out.department),
                     qPrintable(out.customer));
        return out;
    }();
    return s;
}

QString daysBefore(const QString& last, int days)
{
    return QDate::fromString(last, QStringLiteral("yyyy/MM/dd")).addDays(-days).toString(QStringLiteral("yyyy/MM/dd"));
}

QString exec0305(const QString& from, const QString& to, const QString& department, const QString& customer = {})
{
    QStringList v = {from, to, customer, QString(), QString(), department};
    while (v.size() < 16) v << QString();
    return QStringLiteral("EXEC KNTQ0305 \r\n '") + v.join(QStringLiteral("', '")) + QStringLiteral("'");
}

// The same rolls by hand: each roll on its order line of the day, the machine, the line's
// work-order caption joined by the database's own operator, the worker and the corrector, the
// times cut to the minute afterwards as the procedure writes them; the machines in the one order
// of machines (names in digits by their number, "2" before "10").
QString byHand(const QString& from, const QString& to, const QString& department, const QString& customer = {})
{
    return QStringLiteral(
               "SELECT COALESCE(M.MACH_NAME, ''), "
               "CASE WHEN J.STYLE_NO LIKE N'샘플%' THEN COALESCE(C.SNAME, '') || N'ㆍ[' || COALESCE(J.STYLE_NO, '') "
               "|| COALESCE(SM.STYLE_NO, '') || N']ㆍ' || COALESCE(SR.WS_NAME, '') "
               "ELSE COALESCE(C.SNAME, '') || N'ㆍ[' || COALESCE(J.STYLE_NO, '') || N']ㆍ' || COALESCE(W.WS_NAME, '') || ' - ' "
               "|| COALESCE(CAST(O.NAME_NO AS VARCHAR(10)), '') || ')' || COALESCE(P.GUBUN_NAME, '') END, "
               "A.JOB_DATE, A.ROLL_NUM, COALESCE(A.LOT_NO, ''), A.RPM, A.THIS_COUNT, A.CUT_CNT, A.WEIGHT, A.BAD_KG, "
               "COALESCE(WU.EMP_KNAME, ''), A.INS_DATE, COALESCE(UU.EMP_KNAME, ''), A.UP_DATE "
               "FROM MK_DAYMAKE A JOIN MK_DAY_ORDER O ON O.ORDER_DATE = A.JOB_DATE AND O.MACH_CODE = A.MACH_CODE "
               "AND O.ORD_SERL = A.ORD_SERL AND O.DAY_GUBUN = A.DAY_GUBUN "
               "LEFT JOIN MK_MACHINE M ON M.MACH_CODE = A.MACH_CODE "
               "LEFT JOIN TSL15 C ON C.CODE = O.COM_CODE "
               "LEFT JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO "
               "LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL "
               "LEFT JOIN MK_WS_PATTERN P ON P.COM_CODE = O.COM_CODE AND P.PO_NO = O.PO_NO AND P.WS_SERL = O.WS_SERL "
               "AND P.NAME_NO = O.NAME_NO "
               "LEFT JOIN SMP_MAIN SM ON SM.SMP_NO = O.SMP_NO "
               "LEFT JOIN SMP_REQ SR ON SR.SMP_NO = O.SMP_NO AND SR.BODY_GUBUN = O.BODY_GUBUN AND SR.SERL = O.WS_SERL "
               "LEFT JOIN TCFUSER WU ON WU.EMP_CODE = A.MANAGER LEFT JOIN TCFUSER UU ON UU.EMP_CODE = A.UP_SCODE "
               "WHERE A.JOB_DATE BETWEEN '%1' AND '%2' AND O.ORDER_DATE BETWEEN '%1' AND '%2'%3%4 ORDER BY ")
        .arg(from, to, department.isEmpty() ? QString() : QStringLiteral(" AND M.FT_CODE = '%1'").arg(department),
             customer.isEmpty() ? QString() : QStringLiteral(" AND O.COM_CODE = '%1'").arg(customer))
        + fnMachineOrderSql(QStringLiteral("COALESCE(M.MACH_NAME, '')"), QStringLiteral("A.MACH_CODE"))
        + QStringLiteral(", A.JOB_DATE, A.DAY_GUBUN, A.ROLL_NUM");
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
        QStringList f;
        for (int i = 0; i < db.FieldCount(); ++i) f << (i == 11 || i == 13 ? queries::fnStampMinutes(db.GData(i)) : db.GData(i));
        rows.push_back(std::move(f));
    }
    db.MClose();
    out.ms = double(t.nsecsElapsed()) / 1e6;
    for (const QStringList& f : rows) {
        QStringList n;
        for (const QString& c : f) n << fnSideCell(c);
        out.rows << n.join(QLatin1Char('|'));
    }
    return out;
}

// Arguments: the days of the period ending on the last day (1, 7, 30), and 1 for the one
// department, 2 for the one customer (0: every machine).
void BM_ProductionDetailSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const Scope& s = scope();
    const QString from = daysBefore(s.last, int(state.range(0)) - 1), to = s.last;
    const QString dept = state.range(1) == 1 ? s.department : QString();
    const QString customer = state.range(1) == 2 ? s.customer : QString();
    fnSideBySide(
        state, [&] { return fnSideQuery(db, exec0305(from, to, dept, customer)); },
        [&] { return byHandRows(db, byHand(from, to, dept, customer)); });
}
BENCHMARK(BM_ProductionDetailSideBySide)
    ->Args({1, 0})
    ->Args({7, 1})
    ->Args({30, 1})
    ->Args({1, 2})
    ->Args({30, 2})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The fill of the last day's rolls of every machine: the subtotal lines, the fitted heights, the
// totals strip.
void BM_ProductionDetailFill(benchmark::State& state)
{
    db::DbSession& db = volume();
    const Scope& s = scope();
    std::vector<QStringList> rows;
    db.OpenResult(exec0305(s.last, s.last, {}));
    for (; !db.EOF(); db.MoveNext()) {
        QStringList f;
        for (int i = 0; i < db.FieldCount(); ++i) f << db.GData(i);
        rows.push_back(std::move(f));
    }
    db.MClose();
    KNTQ0305 screen;
    int lines = 0;
    for (auto _ : state) {
        screen.sbFill(rows);
        lines = screen.SS->MaxRows();
    }
    state.counters["rolls"] = double(rows.size());
    state.counters["lines"] = lines;
}
BENCHMARK(BM_ProductionDetailFill)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace production_detail_bench
