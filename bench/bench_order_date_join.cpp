// Rolls joined to their machine-order lines by date, machine, shift and serial, at the mill's
// volume: one production day's rolls with their lines (the stored year's last day, about 3,600
// rolls), and the post-shipment correction list (KNTI0241) of that day's busiest combination. Each
// statement twice on the same rows: /0 as the program sends it (the date join from
// data/order_date.h), /1 written by hand with the plain equality of the dates. Target: /0 within
// 1.5 times /1, and under 1 s. On the bench-volume database named by KNT_BENCH_VOLUME_DB
// (knt-admin bench-volume); without it on a few weeks of the same generators in a temporary file.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "data/order_date.h"
#include "db/db_session.h"
#include "settlement/corrections/corrections.h"
#include "volume_session.h"

namespace order_date_join_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_order_date_join", 20); }

QString lastRollDay(db::DbSession& db)
{
    db.OpenResult(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE"));
    const QString day = db.GData(0);
    db.MClose();
    return day;
}

const char* const kHandJoin = "O.ORDER_DATE = R.JOB_DATE";

long long countRows(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params, benchmark::State& state)
{
    if (!db.OpenResult(sql, params)) {
        state.SkipWithError(qPrintable(db.ErrorText()));
        return -1;
    }
    long long n = 0;
    for (; !db.EOF(); db.MoveNext()) ++n;
    db.MClose();
    return n;
}

// The rows of both forms must be the same number before either is timed.
bool sameRows(db::DbSession& db, const QString& sent, const QString& byHand, const std::vector<db::Value>& params,
              benchmark::State& state)
{
    const long long a = countRows(db, sent, params, state), b = countRows(db, byHand, params, state);
    if (a != b) {
        std::fprintf(stderr, "rows differ: %lld as sent, %lld by hand\n", a, b);
        state.SkipWithError("the two forms give different rows");
        return false;
    }
    return a >= 0;
}

void run(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params, benchmark::State& state)
{
    for (auto _ : state) state.counters["rows"] = double(countRows(db, sql, params, state));
}

// One day's rolls with the columns of their lines.
void BM_DayRollJoin(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastRollDay(db);
    const QString head = QStringLiteral(
        "SELECT R.ROLL_NUM, R.JOB_DATE, R.MACH_CODE, R.DAY_GUBUN, R.ORD_SERL, R.WEIGHT, O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO "
        "FROM MK_DAYMAKE R INNER JOIN MK_DAY_ORDER O ON ");
    const QString tail = QStringLiteral(" AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL "
                                        "WHERE R.JOB_DATE = ?");
    const QString sent = head + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("R.JOB_DATE")) + tail;
    const QString byHand = head + QLatin1String(kHandJoin) + tail;
    const std::vector<db::Value> params{day.toStdString()};
    if (!sameRows(db, sent, byHand, params, state)) return;
    run(db, state.range(0) == 0 ? sent : byHand, params, state);
}
BENCHMARK(BM_DayRollJoin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// KNTI0241's list of the day's busiest combination over that day.
void BM_CorrectionDayList(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = lastRollDay(db);
    db.OpenResult(QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, COUNT(*) FROM MK_DAYMAKE R INNER JOIN MK_DAY_ORDER O "
                                 "ON O.ORDER_DATE = R.JOB_DATE AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN "
                                 "AND O.ORD_SERL = R.ORD_SERL WHERE R.JOB_DATE = ? AND O.PO_NO IS NOT NULL "
                                 "GROUP BY O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO ORDER BY 5 DESC"),
                  {day.toStdString()});
    const QStringList values{day, day, db.GData(0), db.GData(1), db.GData(2), db.GData(3)};
    db.MClose();
    const settlement::BoundQuery q = settlement::fnFabricCorrectionList(values);
    QString byHand = q.sql;
    byHand.replace(data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("R.JOB_DATE")), QLatin1String(kHandJoin));
    if (!sameRows(db, q.sql, byHand, q.params, state)) return;
    run(db, state.range(0) == 0 ? q.sql : byHand, q.params, state);
}
BENCHMARK(BM_CorrectionDayList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

} // namespace order_date_join_bench
