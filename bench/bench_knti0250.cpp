// The barcode shipment screen at the mill's volume: the order-line finder of the style with the
// most allocations (target 200 ms), its list carrying the fabric class; the invoice finder of
// "출고정보 조회" on the shipment date with the most invoice lines (target 1 s), as the screen runs
// it (its first page read and the chosen row written), beside the plainest statement that reads
// the same rows, so the cost of the finder's own wrapping shows as their ratio; the panel's
// confirm of 45 scanned rolls with the save it runs (target 300 ms); the delivery of a day's
// invoices to the partner firm (target 1 s). On the bench-volume database named by
// KNT_BENCH_VOLUME_DB (knt-admin bench-volume), an SQLite file or a PostgreSQL URI; without it on
// a few weeks of the same generators in a temporary file (the invoice finder then needs the
// variable). The delivery needs the partner's tables (knt-admin partner-demo): on SQLite the file
// KNT_BENCH_PARTNER_DB attached as QV_DATA, on a server the schema QV_DATA of the same database.
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "data/outbox.h"
#include "data/lookups/finders.h"
#include "fabric/invoices/invoice_find.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/invoices/roll_scan.h"
#include "fabric/invoices/shipment_transfers.h"
#include "finder_sql.h"
#include "platform/scripted_dialogs.h"
#include "stock_invoice.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace knti0250_bench {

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
        db.OpenResult(QStringLiteral("SELECT TOP 1 CHULHA_DATE FROM MK_CHULHA_LOT GROUP BY CHULHA_DATE ORDER BY COUNT(*) DESC, CHULHA_DATE"));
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
    state.SetLabel(date.toStdString());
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
    state.SetLabel(date.toStdString());
}
BENCHMARK(BM_InvoiceRowsOfADateByHand)->Unit(benchmark::kMillisecond)->Iterations(10);

// The scanning panel's confirm: 45 rolls scanned (reserved under the number the room's choice
// took, untimed, as the scans come before), moved into the roll grid and saved through the
// writer, which claims them again in its transaction, gives the reservations back and queues the
// partner's and the subsidiary's copies where the customer and ship-to ask. The invoice is taken
// away again after each round.
void BM_ConfirmAndSave45(benchmark::State& state)
{
    db::DbSession& db = volume();
    const BenchStockInvoice invoice = fnBenchStockInvoice(db);
    if (!invoice.ok()) return state.SkipWithError("no 45 rolls in stock");
    const QString yymm = invoice.in.header.chulhaDate.left(7);
    fabric::InvoiceInput in = invoice.in;
    in.header.chulYymm = yymm;
    in.header.bookNo = fabric::fnInvoiceBook(false, in.line.styleNo, in.line.tgCode, in.line.iptCode);
    std::vector<fabric::PanelRow> rows;
    for (const fabric::InvoiceRoll& r : invoice.in.rolls) rows.push_back({r.rollNum, r.kg, QStringLiteral("1"), r.rollNum});
    rows.push_back({}); // the entry row
    for (auto _ : state) {
        state.PauseTiming();
        QString why;
        in.header.paperNo = fabric::fnTakeInvoiceNumber(db, yymm, in.header.bookNo, &why);
        const fabric::InvoiceKey key{yymm, in.header.bookNo, in.header.paperNo};
        for (const fabric::PanelRow& r : rows)
            if (!r.roll.isEmpty() && fabric::fnClaimRoll(db, key, r.roll, QStringLiteral("BENCH")) != fabric::Claim::Claimed)
                state.SkipWithError("a roll could not be reserved");
        state.ResumeTiming();
        const fabric::MoveResult move = fabric::fnMoveRolls(rows, true);
        in.rolls.clear();
        for (const fabric::GridPlacement& p : move.placed) in.rolls.push_back({(p.col - 1) / 2, p.row, p.roll, p.kg, {}});
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(db, in, {.dateWindow = false});
        if (!out.ok()) state.SkipWithError(qPrintable(out.text));
        state.PauseTiming();
        fabric::fnDeleteInvoice(db, yymm, out.bookNo, out.paperNo, fabric::fnInvoiceStamp(db, yymm, out.bookNo, out.paperNo),
                                {.dateWindow = false});
        fabric::fnReleaseInvoice(db, key, {}, {}, {}, QStringLiteral("BENCH"));
        state.ResumeTiming();
    }
    state.counters["rolls"] = double(in.rolls.size());
    fnBenchStockInvoiceDone(db, invoice);
}
BENCHMARK(BM_ConfirmAndSave45)->Unit(benchmark::kMillisecond)->Iterations(5);

// knt-admin deliver over a day's invoices: every invoice of the shipment date with the most
// invoices queued for the partner firm (the worst case: the whole day its), then delivered into
// the partner's tables. Copies pending from the volume's year are delivered once first, untimed,
// and the day is delivered once before timing, so every timed round replaces the partner's
// documents as a rerun does. The day's copies stay queued and delivered in the database.
void BM_DeliverADaysInvoices(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString user = QStringLiteral("BENCHDAY");
    db.OpenResult(QStringLiteral("SELECT TOP 1 CHULHA_DATE FROM MK_CHULHA_MAIN WHERE BOOK_NO <> 'R1' GROUP BY CHULHA_DATE "
                                 "ORDER BY COUNT(*) DESC, CHULHA_DATE"));
    const QString date = db.GData(0).trimmed();
    db.MClose();
    std::vector<fabric::InvoiceKey> day;
    db.OpenResult(QStringLiteral("SELECT CHUL_YYMM, BOOK_NO, PAPER_NO FROM MK_CHULHA_MAIN WHERE CHULHA_DATE = ? AND BOOK_NO <> 'R1' "
                                 "ORDER BY CHUL_YYMM, BOOK_NO, PAPER_NO"),
                  {date.toStdString()});
    for (; !db.EOF(); db.MoveNext()) day.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed()});
    db.MClose();
    QString error;
    data::OutboxDelivery done;
    if (!data::fnOutboxDeliver(db, QStringLiteral("QV"), &done, &error)) return state.SkipWithError(qPrintable(error));
    if (done.unreachable > 0) return state.SkipWithError("the partner's tables are not reachable (KNT_BENCH_PARTNER_DB)");
    db.BeginTrans();
    for (const fabric::InvoiceKey& k : day)
        if (!fabric::fnQueueShipmentCopy(db, QStringLiteral("QV"), k.yymm, k.book, k.paper, user, &error)) {
            db.RollbackTrans();
            return state.SkipWithError(qPrintable(error));
        }
    db.CommitTrans();
    const auto deliver = [&] {
        done = {};
        if (!data::fnOutboxDeliver(db, QStringLiteral("QV"), &done, &error)) state.SkipWithError(qPrintable(error));
        else if (done.failed > 0 || done.delivered != int(day.size())) state.SkipWithError("not every copy was delivered");
    };
    deliver();
    for (auto _ : state) {
        state.PauseTiming();
        db.ExecuteSql(QStringLiteral("UPDATE MK_OUTBOX SET STATE = 'P' WHERE TARGET = 'QV' AND INS_SCODE = ?"), {user.toStdString()});
        state.ResumeTiming();
        deliver();
    }
    state.counters["invoices"] = double(day.size());
    state.SetLabel(date.toStdString());
}
BENCHMARK(BM_DeliverADaysInvoices)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace knti0250_bench
