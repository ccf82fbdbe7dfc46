// The sample-use screen at the mill's volume (target 1 s each, in practice far less): the slip
// search of a date (the finder's list of the date's slips, then the chosen slip read into the
// boxes with its joins) over a year of slips, and the main-work line finder of the style with the
// most allocations. On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume), to which a year of slips is added once; without it on a few weeks of the same
// generators in a temporary file.
#include <benchmark/benchmark.h>

#include "fabric/sample_use/sample_use_lists.h"
#include "volume_session.h"

namespace sample_use_bench {

namespace {

db::DbSession& volume()
{
    db::DbSession& db = fnBenchVolumeSession("bench_sample_use", 30);
    static const bool slips = [&db] {
        db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_FAB_CONV"));
        if (db.GData(0).toInt() > 0) return true;
        db.MClose();
        // Ten slips a day over the year before today, each of a style of the volume.
        db.OpenResult(QStringLiteral("SELECT TOP 50 COM_CODE, PO_NO FROM MK_JSTYLE ORDER BY PO_NO"));
        QStringList styles;
        for (; !db.EOF(); db.MoveNext()) styles << db.GData(0) + QLatin1Char('\t') + db.GData(1);
        db.MClose();
        if (styles.isEmpty()) return false;
        db.BeginTrans();
        const QDate today = platform::Clock::today();
        for (QDate d = today.addYears(-1); d <= today; d = d.addDays(1))
            for (int n = 1; n <= 10; ++n) {
                const QStringList style = styles[(d.dayOfYear() * 10 + n) % styles.size()].split(QLatin1Char('\t'));
                db.ExecuteSql(QStringLiteral("INSERT INTO MK_FAB_CONV (CHANGE_DATE, PAPER_NO, P_COM_CODE, P_PO_NO, P_WS_SERL, "
                                             "P_NAME_NO, P_STEP, P_LOT_NO, COM_CODE, PO_NO, SMP_NO, SERL, BODY_GUBUN, IPT_CODE, "
                                             "SUB_COM, ROLL_CNT, TOT_KG) VALUES (?, ?, ?, ?, 1, 1, 1, 'L1', ?, ?, '', 1, '01', "
                                             "'01', '0001', 2, 45.5)"),
                              {d.toString(QStringLiteral("yyyy/MM/dd")).toStdString(),
                               (d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')))
                                   .toStdString(),
                               style[0].toStdString(), style[1].toStdString(), style[0].toStdString(), style[1].toStdString()});
            }
        return db.CommitTrans();
    }();
    (void)slips;
    return db;
}

QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

// The finder's own statement: the shown columns of its list over its source.
QString finderSql(const std::vector<fabric::FinderColumnDef>& list, const QString& from)
{
    QStringList fields;
    for (const fabric::FinderColumnDef& c : list) fields << c.field;
    return QStringLiteral("select ") + fields.join(QStringLiteral(", ")) + from;
}

void BM_SlipSearch(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString date = platform::Clock::today().addDays(-100).toString(QStringLiteral("yyyy/MM/dd"));
    const QString list = finderSql(fabric::fnDicSlipSearch(), fabric::fnSlipSearchFrom(date, {}));
    long rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(list)) state.SkipWithError(qPrintable(db.ErrorText()));
        rows = db.RecordCount();
        const QString paper = db.GData(0);
        db.MClose();
        if (!db.OpenResult(fabric::fnSlipQuerySql(), {date.toStdString(), paper.toStdString()}) || db.EOF())
            state.SkipWithError("the slip was not read");
        db.MClose();
    }
    state.counters["slips"] = double(rows);
}
BENCHMARK(BM_SlipSearch)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MainLineFinder(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT TOP 1 COM_CODE, PO_NO FROM MK_WS_STYLE_SUB GROUP BY COM_CODE, PO_NO ORDER BY COUNT(*) DESC"));
    const QString customer = db.GData(0), po = db.GData(1);
    db.MClose();
    const QString sql = finderSql(fabric::fnDicMainLine(), fabric::fnMainLineFrom(customer, po, today()));
    long rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql)) state.SkipWithError(qPrintable(db.ErrorText()));
        rows = db.RecordCount();
        db.MClose();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MainLineFinder)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

} // namespace sample_use_bench
