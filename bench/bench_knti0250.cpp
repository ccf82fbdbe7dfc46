// The barcode shipment screen at the mill's volume: the order-line finder of the style with the
// most allocations (target 200 ms), its list carrying the fabric class; the invoice finder of
// "출고정보 조회" on the shipment date with the most invoice lines (target 1 s), as the screen runs
// it (its first page read and the chosen row written), beside the plainest statement that reads
// the same rows, so the cost of the finder's own wrapping shows as their ratio. On the
// bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a
// few weeks of the same generators in a temporary file (the invoice finder then needs the
// variable).
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "data/lookups/finders.h"
#include "fabric/invoices/invoice_find.h"
#include "finder_sql.h"
#include "platform/scripted_dialogs.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_knti0250", 30); }

void BM_OrderLineFinder(benchmark::State& state) { sbBenchStyleFinder(state, volume(), fabric::fnDicOrderLine()); }
BENCHMARK(BM_OrderLineFinder)->Unit(benchmark::kMillisecond)->Iterations(10);

// The shipment date with the most invoice lines, the finder's rows on the screen's shared connection.
QString busiestDate()
{
    static const QString date = [] {
        db::DbSession& db = volume();
        if (!gobjConnHolder && !qEnvironmentVariable("KNT_BENCH_VOLUME_DB").isEmpty()) {
            auto* holder = new db::ConnectionHolder();
            holder->Database = qEnvironmentVariable("KNT_BENCH_VOLUME_DB");
            if (holder->Connect()) gobjConnHolder = holder;
        }
        db.OpenResult(QStringLiteral("SELECT TOP 1 CHULHA_DATE FROM MK_CHULHA_LOT GROUP BY CHULHA_DATE ORDER BY COUNT(*) DESC"));
        const QString d = db.GData(0).trimmed();
        db.MClose();
        return d;
    }();
    return date;
}

void BM_InvoiceFinderOfADate(benchmark::State& state)
{
    const QString date = busiestDate();
    if (!gobjConnHolder) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    std::vector<LookupColumnDef> dic = fabric::fnDicBuild(fabric::fnDicInvoiceBarcode(), nullptr);
    const fabric::InvoiceFindConditions conditions{date, {}, {}, {}, {}};
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state) {
        dialogs.answerFinder(0);
        if (!fnCodeFindMulti(dic, QStringLiteral("자료찾기"), QStringLiteral("MK_CHULHA_MAIN"), fabric::fnInvoiceFindFrom(conditions),
                             QStringLiteral("A"), 2, true, QStringLiteral("E"), 0))
            state.SkipWithError("nothing chosen");
    }
    state.counters["rows"] = dialogs.shown().isEmpty() ? 0.0 : double(dialogs.shown().last().rows.size());
}
BENCHMARK(BM_InvoiceFinderOfADate)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same rows written by hand: the lot lines of the date first (its index), the names joined to
// them, the date bound, no derived table; every field read as the finder reads it.
void BM_InvoiceRowsOfADateByHand(benchmark::State& state)
{
    const QString date = busiestDate();
    QStringList items;
    for (const fabric::FinderColumnDef& c : fabric::fnDicInvoiceBarcode())
        items << (c.expr.trimmed().isEmpty() ? c.field : c.expr);
    const QString sql = QStringLiteral("SELECT TOP %1 ").arg(platform::kFinderPageRows) + items.join(QStringLiteral(", "))
        + QStringLiteral(
              "\n FROM MK_CHULHA_LOT G JOIN MK_CHULHA_MAIN J ON J.CHUL_YYMM = G.CHUL_YYMM AND J.BOOK_NO = G.BOOK_NO "
              "AND J.PAPER_NO = G.PAPER_NO\n"
              " JOIN MK_JSTYLE Z ON G.PO_NO = Z.PO_NO AND G.COM_CODE = Z.COM_CODE\n"
              " LEFT JOIN SMP_MAIN Z1 ON G.SMP_NO = Z1.SMP_NO\n"
              " LEFT JOIN MK_WORKSHEET Y ON G.PO_NO = Y.PO_NO AND G.COM_CODE = Y.COM_CODE AND G.WS_SERL = Y.WS_SERL\n"
              " LEFT JOIN SMP_REQ Y1 ON G.SMP_NO = Y1.SMP_NO AND G.BODY_GUBUN = Y1.BODY_GUBUN AND G.WS_SERL = Y1.SERL\n"
              " LEFT JOIN TCFUSER A ON J.INPUT_ID = A.EMP_CODE\n"
              " LEFT JOIN TSL15 B ON G.COM_CODE = B.CODE\n"
              " LEFT JOIN MK_WS_PATTERN C ON G.PO_NO = C.PO_NO AND G.COM_CODE = C.COM_CODE AND G.WS_SERL = C.WS_SERL "
              "AND G.NAME_NO = C.NAME_NO\n"
              " LEFT JOIN MK_TEXTILE_GROUP D ON G.TG_CODE = D.TG_CODE\n"
              " LEFT JOIN TSL15 E ON G.SUB_COM = E.CODE\n"
              " LEFT JOIN TSL15 F ON G.CHULHA_COM = F.CODE\n"
              " LEFT JOIN MK_INSPECT H ON G.IPT_CODE = H.IPT_CODE\n"
              " WHERE G.CHULHA_DATE = ? AND J.CHULHA_DATE = ?\n"
              " ORDER BY J.CHUL_YYMM, J.BOOK_NO, J.PAPER_NO, G.PO_NO, B.SNAME, 8, C.GUBUN_NAME, D.TG_NAME, E.SNAME, H.IPT_NAME, "
              "F.SNAME, G.CHULHA_DATE, G.LOT_NO");
    db::DbSession& db = volume();
    long rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql, {date.toStdString(), date.toStdString()})) state.SkipWithError(qPrintable(db.ErrorText()));
        QStringList all;
        for (rows = 0; !db.EOF(); db.MoveNext(), ++rows)
            for (int i = 0; i < db.FieldCount(); ++i) all << db.GData(i);
        db.MClose();
        benchmark::DoNotOptimize(all);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_InvoiceRowsOfADateByHand)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
