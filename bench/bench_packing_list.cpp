// The packing lists of one shipment invoice at the mill's volume: the report read and laid out
// (its sources run with the invoice's keys), PACKING_LIST (0) and PACKING_LIST_NEW (1), for the
// latest invoice of one or two bands. A page should cost the same however many invoices the lot
// table holds. Then the page's statement alone: /0 the report's main source as it sends it, /1
// the same statement written by hand with the bands read of the invoice's lot lines by their whole
// key; both must give the same rows. Target: /0 within 1.5 times /1, and under 1 s. On the
// bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a
// few weeks of the same generators in a temporary file.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace packing_list_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_packing_list", 20); }

// The latest invoice of one or two bands: its date, book, number and month, or nothing.
QStringList latestInvoice(db::DbSession& db)
{
    if (!db.OpenResult(QStringLiteral("SELECT J.CHULHA_DATE, J.BOOK_NO, J.PAPER_NO, J.CHUL_YYMM FROM MK_CHULHA_MAIN J WHERE "
                                      "(SELECT COUNT(*) FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM = J.CHUL_YYMM AND L.BOOK_NO = J.BOOK_NO "
                                      "AND L.PAPER_NO = J.PAPER_NO) BETWEEN 1 AND 6 ORDER BY J.CHULHA_DATE DESC, J.BOOK_NO, J.PAPER_NO"))
        || db.EOF())
        return {};
    const QStringList invoice{db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed()};
    db.MClose();
    return invoice;
}

QString packingListId(int which) { return which == 0 ? QStringLiteral("PACKING_LIST") : QStringLiteral("PACKING_LIST_NEW"); }

void BM_PackingList(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QStringList invoice = latestInvoice(db);
    if (invoice.isEmpty()) {
        state.SkipWithError("no invoice");
        return;
    }
    const QStringList keys{invoice[0], invoice[1], invoice[2], QStringLiteral("3")};
    const QString id = packingListId(int(state.range(0)));
    for (auto _ : state) {
        auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/") + id + QStringLiteral(".RPT"));
        if (!r) {
            state.SkipWithError("the report cannot be opened");
            break;
        }
        int position = 0;
        for (const QString& v : keys) r->addParameterValue(++position, v);
        r->refresh(db.connection());
        state.counters["pages"] = double(r->layout().pages().size());
    }
}
BENCHMARK(BM_PackingList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every column of every row, one text a row.
QStringList packingRows(db::DbSession& db, const QString& sql)
{
    QStringList rows;
    if (!db.OpenResult(sql)) return {QStringLiteral("error: ") + db.ErrorText()};
    for (; !db.EOF(); db.MoveNext()) {
        QStringList row;
        for (int i = 0; i < db.FieldCount(); ++i) row << db.GData(i);
        rows << row.join(QLatin1Char('|'));
    }
    db.MClose();
    return rows;
}

// PACKING_LIST's page statement (state.range(0): 0 as the report sends it, 1 by hand).
void BM_PackingListPageRows(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QStringList invoice = latestInvoice(db);
    if (invoice.isEmpty()) {
        state.SkipWithError("no invoice");
        return;
    }
    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/PACKING_LIST.RPT"));
    if (!r) {
        state.SkipWithError("the report cannot be opened");
        return;
    }
    int position = 0;
    for (const QString& v : {invoice[0], invoice[1], invoice[2], QStringLiteral("3")}) r->addParameterValue(++position, v);
    const QString sent = r->sourceText();
    // The bands' derived table, whatever the report reads them of, replaced by the invoice's own
    // lot lines found by their whole key.
    const qsizetype from = sent.indexOf(QStringLiteral("INNER JOIN (SELECT DISTINCT"));
    const qsizetype to = from < 0 ? -1 : sent.indexOf(QStringLiteral(") B"), from);
    if (to < 0) {
        state.SkipWithError("no band table in the report's statement");
        return;
    }
    const QString byHand = sent.left(from)
        + QStringLiteral("INNER JOIN (SELECT DISTINCT CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM - (LINE_NUM % 3) AS BAND "
                         "FROM MK_CHULHA_LOT WHERE CHUL_YYMM = %1 AND BOOK_NO = %2 AND PAPER_NO = %3")
              .arg(fnSqlStr(invoice[3]), fnSqlStr(invoice[1]), fnSqlStr(invoice[2]))
        + sent.mid(to);
    const QStringList a = packingRows(db, sent), b = packingRows(db, byHand);
    if (a != b || a.isEmpty()) {
        std::fprintf(stderr, "rows differ: %lld as sent, %lld by hand; %s\n", static_cast<long long>(a.size()),
                     static_cast<long long>(b.size()), qPrintable(a.value(0)));
        state.SkipWithError("the two statements give different rows");
        return;
    }
    const QString& sql = state.range(0) == 0 ? sent : byHand;
    for (auto _ : state) state.counters["rows"] = double(packingRows(db, sql).size());
}
BENCHMARK(BM_PackingListPageRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

} // namespace packing_list_bench
