// The work schedule reports of the production panel at the mill's volume. Each read, laid out and
// written as PDF (target 5 s): the stop times of the year (KNTQ0301_SCHEDULE_9), the running
// R.P.M and cut weight of the year (KNTQ0301_SCHEDULE_18) and the order balance by machine of the
// last day (KNTQ08C4_21_2_H). The sources of the first two beside plain SQL of the same rows
// (side_by_side.h, target 1.5), each over the last month and the year (the second ten to twelve
// times the rows: the time should grow no faster). On the bench-volume database named by
// KNT_BENCH_VOLUME_DB (knt-admin bench-volume); a database made before its schedule family has
// that family added once, untimed, through the schedule writer (schedule/schedule_volume.h).
#include <QDate>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>

#include "masters/plant/machine_code.h"
#include "db/db_session.h"
#include "production/rolls/production_facts.h"
#include "production/schedule/schedule_volume.h"
#include "reports/orders/order_balance.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace schedule_reports_bench {

namespace {

db::DbSession& volume()
{
    static db::DbSession& s = []() -> db::DbSession& {
        db::DbSession& s = fnBenchVolumeSession("bench_schedule_reports", 20);
        s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'R' AND INS_SCODE = 'BENCH'"));
        const bool made = s.GData(0).toInt() > 0;
        s.MClose();
        if (!made) {
            s.OpenResult(QStringLiteral("SELECT MIN(ORDER_DATE), MAX(ORDER_DATE) FROM MK_DAY_ORDER"));
            const QDate first = QDate::fromString(s.GData(0).trimmed(), QStringLiteral("yyyy/MM/dd")),
                        last = QDate::fromString(s.GData(1).trimmed(), QStringLiteral("yyyy/MM/dd"));
            s.MClose();
            QString error;
            QElapsedTimer t;
            t.start();
            if (!production::fnScheduleVolume(s, first, last, &error)) {
                std::fprintf(stderr, "bench_schedule_reports: %s\n", qPrintable(error));
                std::exit(1);
            }
            std::fprintf(stderr, "bench_schedule_reports: the schedule family of %s to %s made in %lld ms\n",
                         qPrintable(first.toString(QStringLiteral("yyyy/MM/dd"))), qPrintable(last.toString(QStringLiteral("yyyy/MM/dd"))),
                         t.elapsed());
        }
        return s;
    }();
    return s;
}

// The last day of rolls: the day the reports are asked for.
const QString& lastDay()
{
    static const QString day = [] {
        db::DbSession& db = volume();
        QString out;
        if (db.OpenResult(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE_MAIN")) && !db.EOF()) out = db.GData(0).trimmed();
        db.MClose();
        return out;
    }();
    return day;
}

// The day, month ("1") or year ("2") of the last day as the sources read it.
std::pair<QString, QString> period(const QString& kind)
{
    const QDate d = QDate::fromString(lastDay(), QStringLiteral("yyyy/MM/dd"));
    const QDate first = kind == QLatin1String("2") ? QDate(d.year(), 1, 1) : QDate(d.year(), d.month(), 1);
    const QDate last = kind == QLatin1String("2") ? QDate(d.year(), 12, 31) : first.addMonths(1).addDays(-1);
    return {first.toString(QStringLiteral("yyyy/MM/dd")), last.toString(QStringLiteral("yyyy/MM/dd"))};
}

QString call(const char* procedure, const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values) quoted << QLatin1Char('\'') + v + QLatin1Char('\'');
    return QStringLiteral("EXEC ") + QLatin1String(procedure) + QLatin1Char(' ') + quoted.join(QStringLiteral(", "));
}

// Both stop kinds, by section, every machine: a row per machine and stop code, the shifts' minutes
// and the operation ratio on the machine's first row.
void stopTimes(benchmark::State& state, const QString& kind)
{
    db::DbSession& db = volume();
    const auto [from, to] = period(kind);
    const QString where = QStringLiteral(" FROM MK_NEW_SCHEDULE S JOIN MK_MACHINE M ON M.MACH_CODE = S.MACH_CODE"
                                         " WHERE S.JOB_GUBUN = 'J' AND S.SC_DATE >= ? AND S.SC_DATE <= ?");
    const QString byHand =
        QStringLiteral("SELECT R.GRP_KEY, R.GRP_NAME, R.MACH_CODE, R.MACH_NAME, R.STOP_CODE, R.STOP_NAME, R.STOP_MIN,"
                       " CASE WHEN R.N = 1 THEN H.SHIFT_MIN ELSE 0 END,"
                       " CASE WHEN R.N = 1 AND H.SHIFT_MIN > 0 THEN ROUND((H.SHIFT_MIN - T.STOPPED) * 1000.0 / H.SHIFT_MIN, 0) / 10 ELSE 0 END"
                       " FROM (SELECT G.*, ROW_NUMBER() OVER (PARTITION BY G.MACH_CODE ORDER BY G.STOP_CODE) AS N FROM ("
                       "SELECT ISNULL(M.FT_CODE, '') AS GRP_KEY, ISNULL(F.FT_NAME, '') AS GRP_NAME, S.MACH_CODE,"
                       " ISNULL(M.MACH_NAME, S.MACH_CODE) AS MACH_NAME, ISNULL(S.STOP_CODE, '') AS STOP_CODE, ISNULL(C.CLASS_NAME, '') AS STOP_NAME,"
                       " SUM(ISNULL(S.STOP_TIME, 0)) AS STOP_MIN FROM MK_NEW_SCHEDULE S JOIN MK_MACHINE M ON M.MACH_CODE = S.MACH_CODE"
                       " LEFT JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE"
                       " LEFT JOIN TCF011 C ON C.UPMUGU_CODE = '30' AND C.BULRU_CODE = '30' AND C.CLASS_CODE = S.STOP_CODE"
                       " WHERE S.JOB_GUBUN = 'J' AND S.SC_DATE >= ? AND S.SC_DATE <= ?"
                       " GROUP BY M.FT_CODE, F.FT_NAME, S.MACH_CODE, M.MACH_NAME, S.STOP_CODE, C.CLASS_NAME) G) R"
                       " JOIN (SELECT X.MACH_CODE, SUM(CASE WHEN X.SHIFT = 'N' THEN 780 ELSE 660 END) AS SHIFT_MIN FROM"
                       " (SELECT DISTINCT S.MACH_CODE, S.SC_DATE, S.PO_NO1 AS SHIFT")
        + where
        + QStringLiteral(") X GROUP BY X.MACH_CODE) H ON H.MACH_CODE = R.MACH_CODE"
                         " JOIN (SELECT S.MACH_CODE, SUM(ISNULL(S.STOP_TIME, 0)) AS STOPPED")
        + where
        + QStringLiteral(" GROUP BY S.MACH_CODE) T ON T.MACH_CODE = R.MACH_CODE ORDER BY R.GRP_KEY, ")
        // the report's machines in the one order of machines, as it lists them
        + fnMachineOrderSql(QStringLiteral("R.MACH_NAME"), QStringLiteral("R.MACH_CODE")) + QStringLiteral(", R.STOP_CODE");
    const std::vector<db::Value> params{from.toStdString(), to.toStdString(), from.toStdString(), to.toStdString(), from.toStdString(),
                                        to.toStdString()};
    fnSideBySide(state, [&] { return fnSideQuery(db, call("KNTQ0930_STOP_TIME", {lastDay(), kind, "2", "", "", "0", ""})); },
                 [&] { return fnSideQuery(db, byHand, params); });
}

void BM_StopTimesOfTheMonthBesideByHand(benchmark::State& state) { stopTimes(state, QStringLiteral("1")); }
BENCHMARK(BM_StopTimesOfTheMonthBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
void BM_StopTimesOfTheYearBesideByHand(benchmark::State& state) { stopTimes(state, QStringLiteral("2")); }
BENCHMARK(BM_StopTimesOfTheYearBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The running R.P.M and cut weight of main work, by section, the machines that knitted: the cuts
// and kilograms by the production figures, the rolls' R.P.M and their lines' settings.
void rpm(benchmark::State& state, const QString& kind)
{
    db::DbSession& db = volume();
    const auto [from, to] = period(kind);
    production::ProductionFactsConditions fc;
    fc.inspections = false;
    fc.from = from.toStdString();
    fc.to = to.toStdString();
    fc.workKind = "1";
    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(fc);
    const QString byHand =
        QStringLiteral("SELECT ISNULL(M.FT_CODE, ''), ISNULL(F.FT_NAME, ''), M.MACH_CODE, ISNULL(M.MACH_NAME, M.MACH_CODE), K.CUTS,"
                       " ROUND(K.KG, 2), CASE WHEN K.CUTS > 0 THEN ROUND(K.KG / K.CUTS, 2) ELSE 0 END,"
                       " CASE WHEN ISNULL(P.N, 0) > 0 THEN ROUND(P.SET_CUT / P.N, 2) ELSE 0 END,"
                       " CASE WHEN ISNULL(P.RPM_N, 0) > 0 THEN ROUND(P.RPM_SUM / P.RPM_N, 1) ELSE 0 END,"
                       " CASE WHEN ISNULL(P.N, 0) > 0 THEN ROUND(P.SET_RPM / P.N, 1) ELSE 0 END,"
                       " 0, ROUND(K.KG, 2), 0, 0, 0, 0, 0"
                       " FROM (SELECT MACH_CODE, SUM(ROLL_CNT) AS CUTS, SUM(WEIGHT) AS KG FROM (")
        + facts.sql
        + QStringLiteral(") A GROUP BY MACH_CODE) K JOIN MK_MACHINE M ON M.MACH_CODE = K.MACH_CODE LEFT JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE"
                         " LEFT JOIN (SELECT R.MACH_CODE, SUM(R.RPM_SUM) AS RPM_SUM, SUM(R.RPM_N) AS RPM_N, SUM(ISNULL(O.TGT_RPM, 0) * R.N) AS SET_RPM,"
                         " SUM(ISNULL(O.ROLL_KG, 0) * R.N) AS SET_CUT, SUM(R.N) AS N FROM (SELECT JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL,"
                         " SUM(ISNULL(RPM, 0)) AS RPM_SUM, SUM(CASE WHEN ISNULL(RPM, 0) > 0 THEN 1 ELSE 0 END) AS RPM_N, COUNT(*) AS N"
                         " FROM MK_DAYMAKE WHERE JOB_DATE >= ? AND JOB_DATE <= ? GROUP BY JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL) R"
                         " JOIN MK_DAY_ORDER O ON O.ORDER_DATE = R.JOB_DATE AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN"
                         " AND O.ORD_SERL = R.ORD_SERL WHERE ISNULL(O.SMP_NO, '') = '' GROUP BY R.MACH_CODE) P ON P.MACH_CODE = K.MACH_CODE");
    std::vector<db::Value> params = facts.params;
    params.emplace_back(from.toStdString());
    params.emplace_back(to.toStdString());
    fnSideBySide(state, [&] { return fnSideQuery(db, call("KNTQ0930_ADJUSTMENT", {lastDay(), "", "", "1", "", "", "1", kind, "1", "", "RPM"})); },
                 [&] { return fnSideQuery(db, byHand, params); }, false);
}

void BM_RpmOfTheMonthBesideByHand(benchmark::State& state) { rpm(state, QStringLiteral("1")); }
BENCHMARK(BM_RpmOfTheMonthBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
void BM_RpmOfTheYearBesideByHand(benchmark::State& state) { rpm(state, QStringLiteral("2")); }
BENCHMARK(BM_RpmOfTheYearBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_StopTimesOfTheYear(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0301_SCHEDULE_9"), {lastDay(), "2", "2", "", "", "0", ""});
}
BENCHMARK(BM_StopTimesOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RpmOfTheYear(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0301_SCHEDULE_18"), {lastDay(), "", "", "1", "", "", "1", "2", "1"});
}
BENCHMARK(BM_RpmOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(3);

QString baseDate(int months)
{
    return QDate::fromString(lastDay(), QStringLiteral("yyyy/MM/dd")).addMonths(-months).toString(QStringLiteral("yyyy/MM/dd"));
}

// The order balance by machine of the last day, its knitted split at a base date a year and half a
// year before (the period's production read twice as long in the first).
// Every state: the volume's rounds open on the last day have no machine line on it, so the knitting
// ones alone would be none.
void balance(benchmark::State& state, int months)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_21_2_H"), {baseDate(months), lastDay(), "", "1", "", "", "", "", "0", "", "2"});
}

// The balance's source beside its work tables and one SELECT by hand: per combination what was
// ordered and knitted, the period's production, whether a machine line of it exists and the
// machines knitting it on the day (a row each), the machines then joined and the state given by
// the same rule.
void balanceBesideByHand(benchmark::State& state, int months)
{
    db::DbSession& db = volume();
    const QString base = baseDate(months), day = lastDay();
    reports::OrderBalanceConditions oc;
    oc.day = day.toStdString();
    oc.workKind = "1";
    oc.needles = "0";
    oc.progress = "1";
    queries::RequirementLogQuery q = reports::fnOrderBalanceSteps(oc);
    production::ProductionFactsConditions fc;
    fc.inspections = false;
    fc.from = base.toStdString();
    fc.to = day.toStdString();
    fc.workKind = "1";
    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(fc);
    const QString key = QStringLiteral(" ON %1.COM_CODE = C.COM_CODE AND %1.PO_NO = C.PO_NO AND %1.WS_SERL = C.WS_SERL AND %1.NAME_NO = C.NAME_NO");
    q.sql = QStringLiteral("SELECT C.COM_CODE, C.SNAME, C.PO_NO, C.STYLE_NO, C.WS_SERL, C.WS_NAME, C.NAME_NO, C.CHIM_CNT, C.ORDER_KG, C.MADE_KG,"
                           " C.HELD, ISNULL(P.KG, 0), CASE WHEN L.COM_CODE IS NULL THEN 0 ELSE 1 END, ISNULL(D.MACH_NAME, '') FROM ("
                           "SELECT C.COM_CODE, ISNULL(CU.SNAME, '') AS SNAME, C.PO_NO, ISNULL(J.STYLE_NO, '') AS STYLE_NO, C.WS_SERL,"
                           " ISNULL(WS.WS_NAME, '') AS WS_NAME, C.NAME_NO, ISNULL(WS.CHIM_CNT, 0) AS CHIM_CNT, SUM(C.ORDER_KG) AS ORDER_KG,"
                           " SUM(ISNULL(M.MADE_KG, 0)) AS MADE_KG, MIN(CASE WHEN C.STATUS = 'H' THEN 1 ELSE 0 END) AS HELD FROM ")
        + reports::kOrderBalanceCombos + QStringLiteral(" C LEFT JOIN ") + reports::kOrderBalanceMade
        + QStringLiteral(" M ON M.PO_NO = C.PO_NO AND M.COM_CODE = C.COM_CODE AND M.WS_SERL = C.WS_SERL AND M.NAME_NO = C.NAME_NO AND M.STEP = C.STEP"
                         " LEFT JOIN MK_JSTYLE J ON J.PO_NO = C.PO_NO AND J.COM_CODE = C.COM_CODE"
                         " LEFT JOIN MK_WORKSHEET WS ON WS.PO_NO = C.PO_NO AND WS.COM_CODE = C.COM_CODE AND WS.WS_SERL = C.WS_SERL"
                         " LEFT JOIN TSL15 CU ON CU.CODE = C.COM_CODE"
                         " GROUP BY C.COM_CODE, CU.SNAME, C.PO_NO, J.STYLE_NO, C.WS_SERL, WS.WS_NAME, C.NAME_NO, WS.CHIM_CNT) C"
                         " LEFT JOIN (SELECT F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO, SUM(F.WEIGHT) AS KG FROM (")
        + facts.sql + QStringLiteral(") F GROUP BY F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO) P") + key.arg(QLatin1Char('P'))
        + QStringLiteral(" LEFT JOIN (SELECT DISTINCT COM_CODE, PO_NO, WS_SERL, NAME_NO FROM MK_DAY_ORDER WHERE (ORDER_DATE <= ?"
                         " OR REPLACE(ORDER_DATE, '-', '/') <= ?) AND ISNULL(SMP_NO, '') = '') L")
        + key.arg(QLatin1Char('L'))
        + QStringLiteral(" LEFT JOIN (SELECT DISTINCT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(M.MACH_NAME, O.MACH_CODE) AS MACH_NAME"
                         " FROM MK_DAY_ORDER O LEFT JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE WHERE (O.ORDER_DATE = ?"
                         " OR REPLACE(O.ORDER_DATE, '-', '/') = ?) AND ISNULL(O.SMP_NO, '') = '') D")
        + key.arg(QLatin1Char('D')) + QStringLiteral(" ORDER BY C.COM_CODE, C.PO_NO, C.WS_SERL, C.NAME_NO, 14");
    q.params = facts.params;
    for (int i = 0; i < 4; ++i) q.params.emplace_back(day.toStdString());
    // the procedure's rule over the rows read: machines joined, the state, the order by machines
    const auto rule = [](const db::ResultSet& rs) {
        struct Row {
            QString sortKey;
            std::vector<db::Value> values;
        };
        std::vector<Row> out;
        const auto t = [&](std::size_t r, int c) { return rs.text(r, c).trimmed(); };
        const auto n = [&](std::size_t r, int c) { return t(r, c).toDouble(); };
        const auto r2 = [](double v) { return std::round(v * 100) / 100; };
        for (std::size_t r = 0; r < rs.rowCount();) {
            std::size_t e = r;
            QStringList machines;
            for (; e < rs.rowCount() && t(e, 0) == t(r, 0) && t(e, 2) == t(r, 2) && t(e, 4) == t(r, 4) && t(e, 6) == t(r, 6); ++e)
                if (!t(e, 13).isEmpty() && !machines.contains(t(e, 13))) machines << t(e, 13);
            const double made = r2(n(r, 9)), period = r2(n(r, 11));
            const QString state = n(r, 10) > 0 ? QStringLiteral("4") : n(r, 12) == 0 ? QStringLiteral("2") : n(r, 9) <= 0 ? QStringLiteral("3")
                                                                                                                          : QStringLiteral("1");
            const QString list = machines.join(QStringLiteral(", "));
            const QString order = list + QChar(0x1f) + t(r, 1) + QChar(0x1f) + t(r, 0) + QChar(0x1f) + t(r, 3) + QChar(0x1f) + t(r, 2) + QChar(0x1f)
                + t(r, 4).rightJustified(6, QLatin1Char('0')) + QChar(0x1f) + t(r, 6).rightJustified(6, QLatin1Char('0'));
            out.push_back({order,
                           {t(r, 0).toStdString(), t(r, 1).toStdString(), t(r, 2).toStdString(), t(r, 3).toStdString(), t(r, 4).toStdString(),
                            t(r, 5).toStdString(), t(r, 6).toStdString(), n(r, 7), r2(n(r, 8)), r2(made - period), period, made,
                            std::max(0.0, r2(n(r, 8) - made)), list.toStdString(), state.toStdString(), list.toStdString()}});
            r = e;
        }
        std::sort(out.begin(), out.end(), [](const Row& a, const Row& b) { return a.sortKey < b.sortKey; });
        db::ResultSet made({"COM_CODE", "SNAME", "PO_NO", "STYLE_NO", "WS_SERL", "WS_NAME", "NAME_NO", "CHIM_CNT", "ORDER_KG", "BEFORE_KG",
                            "PERIOD_KG", "MADE_KG", "REMAIN_KG", "MACHINES", "STATE", "SORT_KEY"});
        for (const Row& r : out) made.appendRow(r.values);
        return made;
    };
    fnSideBySide(state, [&] { return fnSideQuery(db, call("KNTQ0930_ORDER_BALANCE", {base, day, "", "1", "", "", "", "", "0", "", "2"})); },
                 [&] { return fnSideSteps(db, q, rule); });
}

void BM_BalanceOfTheDayBesideByHand(benchmark::State& state) { balanceBesideByHand(state, 0); }
BENCHMARK(BM_BalanceOfTheDayBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
void BM_BalanceFromAYearBesideByHand(benchmark::State& state) { balanceBesideByHand(state, 12); }
BENCHMARK(BM_BalanceFromAYearBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_BalanceByMachine(benchmark::State& state) { balance(state, 0); }
BENCHMARK(BM_BalanceByMachine)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_BalanceByMachineFromHalfAYear(benchmark::State& state) { balance(state, 6); }
BENCHMARK(BM_BalanceByMachineFromHalfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_BalanceByMachineFromAYear(benchmark::State& state) { balance(state, 12); }
BENCHMARK(BM_BalanceByMachineFromAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace schedule_reports_bench
