// Fabric processing slips at a year's volume (target 1 s each): the modify/cancel screen's slip
// finder over the year, its line query of one slip, its customer lookup over the year's lines,
// and the entry screen's slip search with the date emptied (every slip). On the bench-volume
// database (KNT_BENCH_VOLUME_DB) or the generators' few weeks, with a year of slips written
// through the writer when the database holds fewer: three slips a day of eight lines each.
#include <benchmark/benchmark.h>

#include "db/db_session.h"
#include "fabric/processing/fabric_slip.h"
#include "fabric/processing/slip_queries.h"
#include "volume_session.h"

namespace fabric_slips_bench {

namespace {

QString day(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

// Every benchmark here works on this one session. The static reference runs the lambda on the
// first call only, and each benchmark calls slips() ahead of its timed loop, so the cost of
// writing the year never enters a measurement.
db::DbSession& slips()
{
    static db::DbSession& db = [] () -> db::DbSession& {
        db::DbSession& s = fnBenchVolumeSession("bench_fabric_slips", 30);
        s.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_FAB_SALE"));
        const int stored = s.GData(0).toInt();
        s.MClose();
        // A complete fill writes 365 days of 3 slips, 1,095 in all, so a database that kept an
        // earlier fill passes this threshold and is not filled again.
        if (stored >= 1000) return s;
        std::vector<fabric::SaleLineKey> lines;
        s.OpenResult(QStringLiteral("SELECT TOP 400 A.COM_CODE, A.PO_NO, A.WS_SERL, B.NAME_NO FROM MK_WS_STYLE A "
                                    "INNER JOIN MK_WS_PATTERN B ON A.COM_CODE = B.COM_CODE AND A.PO_NO = B.PO_NO "
                                    "AND A.WS_SERL = B.WS_SERL ORDER BY A.PO_NO DESC"));
        for (; !s.EOF(); s.MoveNext())
            lines.push_back({QStringLiteral("01"), QStringLiteral("0001"), s.GData(0), s.GData(1), s.GData(2), s.GData(3), {}});
        s.MClose();
        // Without combinations the modulo that picks a line's key would divide by zero, so the
        // session is returned unfilled.
        if (lines.empty()) return s;
        // The 'Y' marks become 'R' while the slips are written and are set back after the loop.
        // The two updates belong together: a return between them would leave the marks changed.
        s.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = 'R' WHERE GUBN = 'Y'"));
        const QDate today = platform::Clock::today();
        // Runs on across slips and days, so the lines cycle through all the keys. With 400 keys
        // the first slip takes 0 to 7 and the 51st starts again at 0.
        std::size_t next = 0;
        for (QDate d = today.addDays(-364); d <= today; d = d.addDays(1))
            for (int n = 0; n < 3; ++n) {
                fabric::SaleSlip slip;
                slip.date = day(d);
                slip.saleCode = QStringLiteral("01");
                slip.saleCom = QStringLiteral("0002");
                slip.saleAmt = QStringLiteral("1000000");
                for (int l = 0; l < 8; ++l) {
                    fabric::SaleLine line;
                    line.row = l + 1;
                    line.key = lines[next++ % lines.size()];
                    line.key.lotNo = QStringLiteral("L%1").arg(l);
                    line.now = {QStringLiteral("3"), QStringLiteral("66.50"), false};
                    slip.lines.push_back(line);
                }
                const fabric::SlipSaveResult r = fabric::fnSaveSaleSlip(s, slip, QStringLiteral("BENCH"));
                // A slip that fails is reported and the fill goes on, so the year may hold fewer
                // than 1,095 slips.
                if (!r.ok) std::fprintf(stderr, "slip of %s: %s\n", qPrintable(slip.date), qPrintable(r.message));
            }
        s.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = 'Y' WHERE GUBN = 'R'"));
        return s;
    }();
    return db;
}

// Steps through every row, so the time measured covers fetching the whole result and not just
// opening it. A query that fails to open gives -1, which then shows in the benchmark's counter.
int readAll(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params = {})
{
    if (!db.OpenResult(sql, params)) return -1;
    int n = 0;
    for (; !db.EOF(); db.MoveNext()) ++n;
    db.MClose();
    return n;
}

// The same first day as the fill's: 364 days back, which with today makes 365.
const QString yearStart() { return day(platform::Clock::today().addDays(-364)); }

void BM_CorrectionSlipFinderYear(benchmark::State& state)
{
    db::DbSession& db = slips();
    // The text is put together once, outside the timed loop. The source function supplies
    // everything from FROM on and must keep the aliases A, B, C and E used here. The ORDER BY
    // numbers are positions in this list (date, customer name, employee name, amount, paper), so
    // inserting a column shifts them.
    const QString sql = QStringLiteral("SELECT A.SALE_DATE, A.SALE_COM, B.SNAME, A.SALE_MAN, C.EMP_KNAME, A.SALE_AMT, A.NOTE, A.PAPER_NO, "
                                       "A.SALE_CODE, E.CLASS_NAME")
        + fabric::fnCorrectionSlipSource(yearStart(), day(platform::Clock::today()), {}) + QStringLiteral(" ORDER BY 1, 3, 5, 6, 8");
    int n = 0;
    // Each round overwrites n, so the counter is the row count of one execution and not a sum over
    // the rounds.
    for (auto _ : state) n = readAll(db, sql);
    state.counters["slips"] = n;
}
BENCHMARK(BM_CorrectionSlipFinderYear)->Unit(benchmark::kMillisecond);

void BM_CorrectionLineQuery(benchmark::State& state)
{
    db::DbSession& db = slips();
    // Date and paper number are joined into one text, so that MIN finds the earliest date and,
    // within it, the lowest paper. The date is zero-padded with the year first, so text order is
    // time order.
    db.OpenResult(QStringLiteral("SELECT MIN(SALE_DATE + PAPER_NO) FROM MK_FAB_SALE WHERE SALE_DATE >= ?"),
                  {day(platform::Clock::today().addDays(-180)).toStdString()});
    const QString key = db.GData(0);
    db.MClose();
    // The date yyyy/MM/dd takes exactly ten characters, so the first ten are the date and the rest
    // is the paper number, whatever its length.
    const fabric::SaleQuery q = fabric::fnCorrectionLinesQuery({key.left(10), key.mid(10), {}, {}, {}, {}, {}, {}});
    int n = 0;
    for (auto _ : state) n = readAll(db, q.sql, q.params);
    state.counters["lines"] = n;
}
BENCHMARK(BM_CorrectionLineQuery)->Unit(benchmark::kMillisecond);

void BM_CorrectionCustomerLookupYear(benchmark::State& state)
{
    db::DbSession& db = slips();
    const yarn::LookupSource s = fabric::fnSaleLookup(
        fabric::SaleLookup::Customer, {true, yearStart(), day(platform::Clock::today()), QStringLiteral("01"), {}, {}});
    const QString sql = QStringLiteral("SELECT DISTINCT ") + s.codeColumn + QStringLiteral(", ") + s.nameColumn
        + QStringLiteral(" FROM ") + s.table + QStringLiteral(" WHERE ") + s.condition;
    int n = 0;
    for (auto _ : state) n = readAll(db, sql);
    state.counters["customers"] = n;
}
BENCHMARK(BM_CorrectionCustomerLookupYear)->Unit(benchmark::kMillisecond);

void BM_EntrySlipSearchEverySlip(benchmark::State& state)
{
    db::DbSession& db = slips();
    // The source gets both its arguments empty, which leaves the search open to every slip.
    const QString sql = QStringLiteral("SELECT MK_FAB_SALE.SALE_COM, B.SNAME, MK_FAB_SALE.SALE_DATE, MK_FAB_SALE.SALE_MAN, "
                                       "C.EMP_KNAME, MK_FAB_SALE.PAPER_NO, MK_FAB_SALE.SALE_CODE")
        + fabric::fnEntrySlipSearchSource({}, {}) + QStringLiteral(" ORDER BY 1, 2, 3, 5, 6");
    int n = 0;
    for (auto _ : state) n = readAll(db, sql);
    state.counters["slips"] = n;
}
BENCHMARK(BM_EntrySlipSearchEverySlip)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace fabric_slips_bench
