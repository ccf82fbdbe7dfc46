// The receipt-and-return history at the mill's volume: KNTQ0203 over the last month and over the
// year as the screen sends it, beside plain SQL written by hand for the same rows (side_by_side.h:
// medians of alternating rounds, their ratio; target 1.5), and the block list of one receipt line
// (target 50 ms); the issue-and-floor-return history likewise, with a lookup of its period lines
// (target 300 ms). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); without it on a few weeks of the same generators in a temporary file. And the
// yarn issue list's (KNTQ0211) fill of 20,000 lines with their subtotal rows, in memory (target
// 1 s; the procedure's own figures are bench_volume's KNTQ0211-month and -year).
#include <benchmark/benchmark.h>

#include <QStringList>

#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "gridtools/subtotals.h"
#include "platform/clock.h"
#include "queries/yarn/receipts/KNTQ0203.h"
#include "queries/yarn/issues/KNTQ0210_2.h"
#include "queries/yarn/issues/KNTQ0211.h"
#include "issue_return_sql.h"
#include "receipt_return_sql.h"
#include "side_by_side.h"
#include "subtotal_fill.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace queries_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_queries", 30); }

QString daysAgo(int days) { return platform::Clock::today().addDays(-days).toString(QStringLiteral("yyyy/MM/dd")); }

// Argument: the days of the period (30 or 364).
void BM_ReceiptReturnSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString from = daysAgo(int(state.range(0))), to = daysAgo(0);
    fnSideBySide(
        state, [&] { return fnSideQuery(db, historyExec(from, to)); }, [&] { return fnSideQuery(db, historyByHand(from, to)); });
}
BENCHMARK(BM_ReceiptReturnSideBySide)->Arg(30)->Arg(364)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The blocks of the receipt line of the last month with the most lines behind it, as a click on
// its row lists them.
void BM_ReceiptReturnBlocks(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT COALESCE(M.PO_NO, ''), M.COM_CODE, L.YARN_CODE, COALESCE(L.IPGO_COM, ''), L.LOT_NO, L.IPHA_DATE "
                                 "FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO AND M.IPHA_DATE = L.IPHA_DATE "
                                 "WHERE L.IPHA_DATE >= '%1' GROUP BY COALESCE(M.PO_NO, ''), M.COM_CODE, L.YARN_CODE, "
                                 "COALESCE(L.IPGO_COM, ''), L.LOT_NO, L.IPHA_DATE ORDER BY COUNT(*) DESC, L.IPHA_DATE")
                      .arg(daysAgo(30)));
    QStringList key;
    for (int i = 0; i < 6; ++i) key << db.GData(i);
    db.MClose();
    const QString sql = KNTQ0203::fnBlockListStatement(key[0], key[1], key[2], key[3], key[4], key[5]);
    int rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql)) {
            state.SkipWithError(db.ErrorText().toStdString().c_str());
            return;
        }
        rows = 0;
        for (; !db.EOF(); db.MoveNext()) ++rows;
        db.MClose();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ReceiptReturnBlocks)->Unit(benchmark::kMillisecond)->Iterations(7);

// The issue-and-floor-return history the same way. Argument: the days of the period.
void BM_IssueReturnSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString from = daysAgo(int(state.range(0))), to = daysAgo(0);
    fnSideBySide(
        state, [&] { return fnSideQuery(db, issueReturnExec(from, to)); }, [&] { return fnSideQuery(db, issueReturnByHand(from, to)); });
}
BENCHMARK(BM_IssueReturnSideBySide)->Arg(30)->Arg(364)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A lookup over the period lines of the last 30 days (target 300 ms): the lots offered.
void BM_IssueReturnLotLookup(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString sql = QStringLiteral("SELECT DISTINCT A.LOT_NO, A.LOT_NO FROM ") + KNTQ0210_2::fnPeriodLinesText(daysAgo(30), daysAgo(0))
        + QStringLiteral(" WHERE 1 = 1 ");
    int rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql)) {
            state.SkipWithError(db.ErrorText().toStdString().c_str());
            return;
        }
        rows = 0;
        for (; !db.EOF(); db.MoveNext()) ++rows;
        db.MClose();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_IssueReturnLotLookup)->Unit(benchmark::kMillisecond)->Iterations(7);

// The issue list's fill of 20,000 lines as the procedure orders them: twenty days of 100 papers of
// ten lots each, the papers' styles three in turn (two of one customer, one of another), with
// the style, customer and day subtotal rows.
void BM_IssueListFill(benchmark::State& state)
{
    std::vector<QStringList> rows;
    rows.reserve(20000);
    for (int day = 1; day <= 20; ++day)
        for (int style = 0; style < 3; ++style)
            for (int paper = 0; paper < 2000; ++paper)
                if (paper % 20 == day - 1 && paper % 3 == style)
                    for (int lot = 0; lot < 10; ++lot)
                        rows.push_back({QStringLiteral("2031/04/%1").arg(day, 2, 10, QChar('0')),
                                        style == 2 ? QStringLiteral("둘째 업체") : QStringLiteral("첫째 업체"),
                                        QStringLiteral("ST-%1").arg(QChar('A' + style)), QStringLiteral("M01"), QStringLiteral("BODY"),
                                        QStringLiteral("CTN 30/1"), QStringLiteral("L%1").arg(lot), QStringLiteral("입고처"),
                                        QStringLiteral("BR"), QStringLiteral("1"), QStringLiteral("20.50"), QStringLiteral("A-01"),
                                        QStringLiteral("E1")});
    KNTQ0211 screen;
    for (CheckBox* level : screen.chkSUM) level->setValue(1);
    sbBenchSubtotalFill(state, screen, screen.fnSubtotalShape(), rows);
}
BENCHMARK(BM_IssueListFill)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace queries_bench
