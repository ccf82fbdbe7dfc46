// The work schedule reports of the production panel at the mill's volume, each read, laid out and
// written as PDF (target 5 s): the stop times of the year (KNTQ0301_SCHEDULE_9), the running
// R.P.M and cut weight of the year (KNTQ0301_SCHEDULE_18) and the order balance by machine of the
// last day (KNTQ08C4_21_2_H). On the bench-volume database named by KNT_BENCH_VOLUME_DB
// (knt-admin bench-volume), else on a few weeks of the same generators; a year of stoppages (each
// machine's maintenance on the 1st, a stop on the 15th) is added to it once, as plain rows.
#include <QDate>

#include "db/db_session.h"
#include "platform/clock.h"
#include "report_to_pdf.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace {

QString text(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

db::DbSession& volume()
{
    static db::DbSession& s = []() -> db::DbSession& {
        db::DbSession& s = fnBenchVolumeSession("bench_schedule_reports", 20);
        s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_NEW_SCHEDULE WHERE JOB_GUBUN = 'J'"));
        const bool seeded = s.GData(0).toInt() > 0;
        s.MClose();
        if (!seeded) {
            const QDate today = platform::Clock::today();
            s.BeginTrans();
            for (QDate m(today.year() - 1, today.month(), 1); m <= today; m = m.addMonths(1))
                for (int day : {1, 15})
                    s.ExecuteSql(QStringLiteral("INSERT INTO MK_NEW_SCHEDULE (SC_DATE, MACH_CODE, SERL, JOB_GUBUN, PO_NO1, STOP_TIME, "
                                                "STOP_CODE, INS_SCODE, INS_DATE) SELECT ?, MACH_CODE, 1, 'J', ?, ?, ?, 'BENCH', GETDATE() "
                                                "FROM MK_MACHINE WHERE USE_YN = 'Y'"),
                                 {text(QDate(m.year(), m.month(), day)).toStdString(), std::string(day == 1 ? "D" : "N"),
                                  std::int64_t(day == 1 ? 120 : 36), std::string(day == 1 ? "00" : "10")});
            s.CommitTrans();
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

void BM_BalanceByMachine(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08C4_21_2_H"), {lastDay(), lastDay(), "", "1", "", "", "", "", "0", "1", "2"});
}
BENCHMARK(BM_BalanceByMachine)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
