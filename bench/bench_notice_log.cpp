// The daily requirement notice log at the mill's volume: KNTQ0107 for every customer on the year's
// last shipping day and on the last shipping day half a year before, as the screen sends it, beside
// the same statements with the values written in (side_by_side.h: medians of alternating rounds,
// their ratio; target 1.5, the half year about half the time), and the screen's query and fill of
// the last day (the procedure, the rows with their subtotals, the grid with its merged memos and
// heights; target 2 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); without it on a few weeks of the same generators in a temporary file.
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>

#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "db/result_set.h"
#include "reports/requirement_log/KNTQ0107_0.h"
#include "reports/requirement_log/notice_log.h"
#include "reports/requirement_log/notice_log_procedures.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace notice_log_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_notice_log", 30); }

// The last shipping day of the database and the last one half a year before it.
const QStringList& days()
{
    static const QStringList d = [] {
        db::DbSession& db = volume();
        db.OpenResult(QStringLiteral("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT"));
        const QString last = db.GData(0).trimmed();
        db.MClose();
        const QString half = QDate::fromString(last, QStringLiteral("yyyy/MM/dd")).addMonths(-6).toString(QStringLiteral("yyyy/MM/dd"));
        db.OpenResult(QStringLiteral("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT WHERE CHULHA_DATE <= '%1'").arg(half));
        const QString mid = db.GData(0).trimmed();
        db.MClose();
        std::fprintf(stderr, "bench_notice_log: last day %s, half a year before %s\n", qPrintable(last), qPrintable(mid));
        return QStringList{last, mid};
    }();
    return d;
}

reports::NoticeLogConditions conditions(int which)
{
    reports::NoticeLogConditions c;
    c.day = days().value(which);
    return c;
}

// The procedure's own steps with the values written in, its rows made by the same row rule.
SideRound byHand(db::DbSession& db, const reports::NoticeLogConditions& c)
{
    const queries::RequirementLogQuery q = reports::fnNoticeLogQuery(
        {c.day, c.customer, c.fabricGroup, QString::number(c.progress), c.po, c.buyer, c.division, QString::number(c.needles), c.shipTo});
    return fnSideSteps(db, q, [&](const db::ResultSet& rs) { return reports::fnNoticeLogRows(rs, c.amounts); });
}

// Argument: 0 the last day, 1 the day half a year before.
void BM_NoticeLogSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const reports::NoticeLogConditions c = conditions(int(state.range(0)));
    fnSideBySide(state, [&] { return fnSideQuery(db, reports::fnNoticeLogStatement(c)); }, [&] { return byHand(db, c); });
}
BENCHMARK(BM_NoticeLogSideBySide)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The screen's query and fill of the last day: the procedure read, the rows made, the grid filled.
void BM_NoticeLogQueryAndFill(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString sql = reports::fnNoticeLogStatement(conditions(0));
    fpSpread ss;
    reports::sbNoticeLogGrid(ss);
    int records = 0;
    // where the time goes: the statement read, the rows made, the grid shown
    double readMs = 0, rowsMs = 0, showMs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!db.OpenResult(sql, 1, 3)) {
            state.SkipWithError(qPrintable(db.ErrorText()));
            return;
        }
        std::vector<QStringList> raw;
        for (; !db.EOF(); db.MoveNext()) {
            QStringList f;
            for (int i = 0; i < db.FieldCount(); ++i) f << db.GData(i);
            raw.push_back(std::move(f));
        }
        db.MClose();
        records = int(raw.size());
        readMs += double(t.nsecsElapsed()) / 1e6;
        t.restart();
        const std::vector<reports::NoticeLogRow> rows = reports::fnNoticeLogFill(raw, -1);
        rowsMs += double(t.nsecsElapsed()) / 1e6;
        t.restart();
        reports::sbNoticeLogShow(ss, rows);
        showMs += double(t.nsecsElapsed()) / 1e6;
    }
    const double rounds = double(state.iterations());
    state.counters["read_ms"] = readMs / rounds;
    state.counters["rows_ms"] = rowsMs / rounds;
    state.counters["show_ms"] = showMs / rounds;
    state.counters["records"] = records;
    state.counters["grid_rows"] = ss.MaxRows();
}
BENCHMARK(BM_NoticeLogQueryAndFill)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace notice_log_bench
