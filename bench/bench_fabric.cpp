// Fabric at the mill's volume: a 45-roll invoice saved through the writer (target 100 ms), the
// shipped kilograms of a style (FN_CHUL_KG_TAB, target 100 ms), the inspection entry's query of its
// busiest check date (target 1 s), a save of 100 inspection lines (target 500 ms), one barcode scan
// (the roll query and the claim, target 50 ms) and a truck list of 45 rolls loaded (target 200 ms).
// On the bench-volume database named
// by KNT_BENCH_VOLUME_DB (knt-admin bench-volume: ~1 M rolls, ~1 M inspections, ~20,000
// invoices); without it on a few weeks of the same generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

#include "app/demo_data.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "volume_session.h"
#include "fabric/inspections/inspection_query.h"
#include "fabric/inspections/inspection_save.h"
#include "fabric/invoices/invoice_save.h"
#include "fabric/invoices/roll_scan.h"
#include "platform/clock.h"
#include "stock_invoice.h"

namespace fabric_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_fabric", 30); }

// 45 rolls in stock, shipped today on a new scanned invoice against an
// allocation of the bench's own (taken away again with the invoice).
void BM_InvoiceSave45(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    const BenchStockInvoice invoice = fnBenchStockInvoice(db);
    if (!invoice.ok()) {
        state.SkipWithError("no 45 rolls in stock");
        return;
    }
    for (auto _ : state) {
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(db, invoice.in, {.dateWindow = false});
        if (!out.ok()) state.SkipWithError(qPrintable(out.text));
        state.PauseTiming();
        fabric::fnDeleteInvoice(db, today.left(7), out.bookNo, out.paperNo,
                                fabric::fnInvoiceStamp(db, today.left(7), out.bookNo, out.paperNo), {.dateWindow = false});
        state.ResumeTiming();
    }
    fnBenchStockInvoiceDone(db, invoice);
}
BENCHMARK(BM_InvoiceSave45)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same save of 200 rolls on 14 lines, a full truck's invoice; target 1 s.
void BM_InvoiceSave200(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    const BenchStockInvoice invoice = fnBenchStockInvoice(db, 200);
    if (!invoice.ok()) {
        state.SkipWithError("no 200 rolls in stock");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(db, invoice.in, {.dateWindow = false});
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!out.ok()) state.SkipWithError(qPrintable(out.text));
        fabric::fnDeleteInvoice(db, today.left(7), out.bookNo, out.paperNo,
                                fabric::fnInvoiceStamp(db, today.left(7), out.bookNo, out.paperNo), {.dateWindow = false});
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    fnBenchStockInvoiceDone(db, invoice);
}
BENCHMARK(BM_InvoiceSave200)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

// The shipped kilograms of the style with the most invoice lines.
void BM_ShippedKgOfAStyle(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT PO_NO, COM_CODE, COUNT(*) AS N FROM MK_CHULHA_LOT GROUP BY PO_NO, COM_CODE ORDER BY N DESC, PO_NO, COM_CODE"));
    const QString po = db.GData(0), com = db.GData(1);
    state.counters["lines"] = db.GData(2).toDouble();
    db.MClose();
    for (auto _ : state) {
        if (!db.OpenResult(QStringLiteral("SELECT * FROM DBO.FN_CHUL_KG_TAB(?, ?)"), {po.toStdString(), com.toStdString()}))
            state.SkipWithError(qPrintable(db.ErrorText()));
        state.counters["rows"] = db.RecordCount();
        db.MClose();
    }
}
BENCHMARK(BM_ShippedKgOfAStyle)->Unit(benchmark::kMillisecond)->Iterations(10);

// 45 rolls of the newest production day still in stock.
QStringList stockRolls(db::DbSession& db)
{
    QStringList rolls;
    db.OpenResult(QStringLiteral("SELECT ROLL_NUM FROM MK_DAYMAKE WHERE CHULHA_STATUS = 'N' AND CHK_STATUS <> 'M' AND JOB_DATE >= ? "
                                 "ORDER BY JOB_DATE DESC, ROLL_NUM"),
                  {platform::Clock::today().addDays(-3).toString(QStringLiteral("yyyy/MM/dd")).toStdString()});
    for (int k = 0; k < 45 && !db.EOF(); ++k, db.MoveNext()) rolls << db.GData(0);
    db.MClose();
    return rolls;
}

// One scan: the roll query of the check and the claim, the claim let go again untimed.
void BM_ScanOneRoll(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QStringList rolls = stockRolls(db);
    if (rolls.isEmpty()) {
        state.SkipWithError("no roll in stock");
        return;
    }
    const fabric::InvoiceKey key{platform::Clock::today().toString(QStringLiteral("yyyy/MM")), QStringLiteral("S9"), QStringLiteral("999999")};
    int k = 0;
    for (auto _ : state) {
        const QString roll = rolls[k++ % rolls.size()];
        std::optional<fabric::ScanRoll> found;
        if (!fabric::fnScanRollQuery(db, roll, &found) || !found) state.SkipWithError("roll query");
        if (fabric::fnClaimRoll(db, key, roll, QStringLiteral("BENCH")) != fabric::Claim::Claimed) state.SkipWithError("claim");
        state.PauseTiming();
        fabric::fnReleaseRoll(db, key, roll);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScanOneRoll)->Unit(benchmark::kMillisecond)->Iterations(20);

// The free rows of a truck list of 45 rolls.
void BM_TruckListOf45(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QStringList rolls = stockRolls(db);
    const QString date = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    QStringList lines;
    for (const QString& r : rolls) lines << date + QStringLiteral(", BENCH-45, ") + r;
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHK_ROLLNUM WHERE TRUCK_NO = 'BENCH-45'"));
    int stored = 0;
    QStringList problems;
    if (rolls.size() < 45 || !fabric::fnImportTruckLists(db, lines.join(QLatin1Char('\n')), &stored, &problems)) {
        state.SkipWithError("no truck list of 45");
        return;
    }
    for (auto _ : state) {
        std::vector<QStringList> rows;
        if (!fabric::fnTruckListQuery(db, date, QStringLiteral("BENCH-45"), &rows)) state.SkipWithError(qPrintable(db.ErrorText()));
        state.counters["rows"] = double(rows.size());
    }
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_CHK_ROLLNUM WHERE TRUCK_NO = 'BENCH-45'"));
}
BENCHMARK(BM_TruckListOf45)->Unit(benchmark::kMillisecond)->Iterations(10);

// The inspection entry's query of the check date with the most inspections, every room.
void BM_InspectionQueryOfADate(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT TOP 1 CHECK_DATE, COUNT(*) AS N FROM MK_CHECK GROUP BY CHECK_DATE ORDER BY N DESC, CHECK_DATE"));
    fabric::InspectionConditions c;
    c.checkDate = db.GData(0);
    db.MClose();
    std::vector<db::Value> params;
    const QString sql = fabric::fnInspectionQuerySql(c, &params);
    long rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql, params)) state.SkipWithError(qPrintable(db.ErrorText()));
        rows = db.RecordCount();
        db.MClose();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_InspectionQueryOfADate)->Unit(benchmark::kMillisecond)->Iterations(5);

// 100 new lines of rolls in stock inspected on a day of the bench's own, through the writer;
// taken away again after each round.
void BM_InspectionSave100(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString day = QStringLiteral("2099/12/31");
    db.OpenResult(QStringLiteral("SELECT TOP 100 ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO FROM MK_DAYMAKE "
                                 "WHERE CHULHA_STATUS = 'N' AND CHK_STATUS <> 'M' ORDER BY JOB_DATE DESC, ROLL_NUM"));
    fabric::InspectionInput in{day, QStringLiteral("BENCH"), QStringLiteral("01"), {}, QStringLiteral("BENCH"), false};
    for (int k = 0; !db.EOF(); ++k, db.MoveNext()) {
        fabric::InspectionRow r;
        r.state = QStringLiteral("I");
        r.rollNum = db.GData(0);
        r.jobDate = db.GData(1);
        r.machCode = db.GData(2);
        r.ordSerl = db.GData(3);
        r.dayGubun = db.GData(4);
        r.lotNo = db.GData(5);
        r.defects = {QString::number(k % 3), {}, QStringLiteral("0.5")};
        r.counts = {QString::number(k % 2)};
        in.rows.push_back(r);
    }
    db.MClose();
    if (in.rows.size() < 100) {
        state.SkipWithError("no 100 rolls in stock");
        return;
    }
    for (auto _ : state) {
        const fabric::InspectionOutcome out = fabric::fnSaveInspections(db, in);
        if (!out.ok()) state.SkipWithError(qPrintable(out.text));
        state.counters["lines"] = out.saved;
        state.PauseTiming();
        for (const fabric::InspectionRow& r : in.rows) fabric::fnDeleteInspection(db, day, r.rollNum, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InspectionSave100)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace fabric_bench
