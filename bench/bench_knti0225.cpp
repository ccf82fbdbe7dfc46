// The hand-entry shipment screen at the mill's volume: the combination finder of the style with
// the most allocations (target 200 ms) and the lot list of its busiest order line, CHK_LOT_NO_PROD
// (target 200 ms); beside them the allocation finder of the ship-to and knitter boxes on that
// line; the invoice finder over a customer's invoices (target 1 s), the reading of one invoice of
// 45 rolls (target 200 ms) and a 45-roll invoice typed by hand saved (target 100 ms). On the
// bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); without it on a few weeks of the same generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include "app/demo_data.h"
#include "areas/area_list.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "finder_sql.h"
#include "volume_session.h"
#include "fabric/invoices/invoice_find.h"
#include "fabric/invoices/invoice_save.h"
#include "fabric/invoices/shipment_lists.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace knti0225_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_knti0225", 30); }

QString today() { return platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")); }

void BM_CombinationFinder(benchmark::State& state) { sbBenchStyleFinder(state, volume(), fabric::fnDicCombination()); }
BENCHMARK(BM_CombinationFinder)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LotList(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT TOP 1 COM_CODE, PO_NO, WS_SERL, NAME_NO FROM MK_DAY_ORDER WHERE PO_NO IS NOT NULL "
                                 "GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO ORDER BY COUNT(*) DESC"));
    const QString call = fabric::fnLotListCall(db.GData(0), db.GData(1), db.GData(2), db.GData(3), today());
    long rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(call)) state.SkipWithError(qPrintable(db.ErrorText()));
        rows = db.RecordCount();
    }
    state.counters["lots"] = double(rows);
}
BENCHMARK(BM_LotList)->Unit(benchmark::kMillisecond)->Iterations(10);

// The allocations of the busiest order line's combination, as the ship-to box's finder lists them.
void BM_AllocationFinder(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT TOP 1 COM_CODE, PO_NO, WS_SERL, NAME_NO FROM MK_DAY_ORDER WHERE PO_NO IS NOT NULL "
                                 "GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO ORDER BY COUNT(*) DESC"));
    const fabric::AllocationKey key{db.GData(0), db.GData(1), db.GData(2), db.GData(3), today()};
    const QString sql = fnBenchFinderSql(fabric::fnDicAllocation(), fabric::fnAllocationFrom(key));
    long rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql)) state.SkipWithError(qPrintable(db.ErrorText()));
        rows = db.RecordCount();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_AllocationFinder)->Unit(benchmark::kMillisecond)->Iterations(10);

// The invoice finder as "출고정보 조회" opens it on the customer with the most invoices, every other
// box empty: its first page.
void BM_InvoiceFinder(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT TOP 1 COM_CODE FROM MK_CHULHA_LOT GROUP BY COM_CODE ORDER BY COUNT(*) DESC"));
    const QString customer = db.GData(0);
    db.MClose();
    const QString sql = QStringLiteral("SELECT TOP %1 * FROM (").arg(platform::kFinderPageRows)
        + fnBenchFinderSql(fabric::fnDicInvoice(), fabric::fnInvoiceFindFrom({{}, {}, {}, customer, {}})).section(QStringLiteral("\n order by"), 0, 0)
        + QStringLiteral(") F ORDER BY 1, 2, 3");
    long rows = 0;
    for (auto _ : state) {
        if (!db.OpenResult(sql)) state.SkipWithError(qPrintable(db.ErrorText()));
        rows = db.RecordCount();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_InvoiceFinder)->Unit(benchmark::kMillisecond)->Iterations(5);

// Reading one invoice back as the screen does: the header, the lines' count, memos and loop
// lengths, and the rolls with their machines.
void BM_InvoiceLoad(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT TOP 1 CHUL_YYMM, BOOK_NO, PAPER_NO FROM MK_CHULHA_LOT GROUP BY CHUL_YYMM, BOOK_NO, PAPER_NO "
                                 "ORDER BY SUM(TOT_ROLLS) DESC"));
    const std::vector<db::Value> key{db.GData(0).toStdString(), db.GData(1).toStdString(), db.GData(2).toStdString()};
    db.MClose();
    const QString where = QStringLiteral(" WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?");
    const QString statements[] = {
        QStringLiteral("SELECT CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, INPUT_ID, A.EMP_KNAME, TRUCK_FEE, NOTE, GOT_NAME, SMP_NO, "
                       "FEE_GUBUN, RCP_CNT, TAX_GUBUN, Rack_No FROM MK_CHULHA_MAIN LEFT OUTER JOIN TCFUSER A "
                       "ON MK_CHULHA_MAIN.INPUT_ID = A.EMP_CODE") + where,
        QStringLiteral("SELECT MAX(LINE_NUM), MAX(ISNULL(BODY_GUBUN, '')) FROM MK_CHULHA_LOT") + where,
        QStringLiteral("SELECT LINE_NUM, COL_MEMO, ISNULL(LL_F, 0), ISNULL(LL_B, 0), ISNULL(LL_T, 0), ISNULL(LL_SP, 0) FROM MK_CHULHA_LOT")
            + where + QStringLiteral(" ORDER BY LINE_NUM"),
        QStringLiteral("SELECT A.LINE_NUM, A.Y_NO, A.CHULHA_KG, A.ROLL_NUM, B.MACH_NAME, A.REMARK FROM MK_CHULHA_SUB A "
                       "LEFT OUTER JOIN MK_MACHINE B ON A.ROLL_NUM = B.MACH_CODE WHERE A.CHUL_YYMM = ? AND A.BOOK_NO = ? AND A.PAPER_NO = ?"),
    };
    long rolls = 0;
    for (auto _ : state)
        for (const QString& sql : statements) {
            if (!db.OpenResult(sql, key)) state.SkipWithError(qPrintable(db.ErrorText()));
            rolls = db.RecordCount();
            db.MClose();
        }
    state.counters["rolls"] = double(rolls);
}
BENCHMARK(BM_InvoiceLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

// 45 rolls typed by hand (machine codes and weights, three lines) saved as a new invoice against
// an allocation of the bench's own, taken away again after.
void BM_HandInvoiceSave45(benchmark::State& state)
{
    db::DbSession& db = volume();
    db.OpenResult(QStringLiteral("SELECT TOP 1 COM_CODE, PO_NO, WS_SERL, NAME_NO FROM MK_WS_STYLE_SUB GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO "
                                 "ORDER BY COUNT(*) DESC"));
    fabric::InvoiceInput in;
    in.line = {db.GData(0), db.GData(1), QStringLiteral("BENCH"), db.GData(2), db.GData(3), QStringLiteral("98"), QStringLiteral("KNT01"),
               QStringLiteral("0001"), QStringLiteral("01"), db.GData(0), QStringLiteral("BENCH-LOT"), {}, {}, {}, {}, {}, {}};
    db.MClose();
    for (int k = 0; k < 45; ++k) in.rolls.push_back({k / 15, k % 15 + 1, QStringLiteral("%1").arg(k % 40 + 1, 4, 10, QLatin1Char('0')),
                                                     QString::number(18.0 + (k % 7) * 0.5), {}});
    in.header.chulhaDate = today();
    in.header.inputId = QStringLiteral("BENCH");
    in.header.gotName = QStringLiteral("QV");
    in.user = QStringLiteral("BENCH");
    const std::vector<db::Value> line{in.line.poNo.toStdString(), in.line.comCode.toStdString(), in.line.wsSerl.toLongLong(),
                                      in.line.nameNo.toLongLong(), in.line.comCode.toStdString()};
    db.ExecuteSql(QStringLiteral("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, OUT_COM, ALLOC_KG) "
                                 "VALUES (?, ?, ?, ?, 98, '0001', ?, 5000)"),
                  line);
    for (auto _ : state) {
        const fabric::InvoiceOutcome out = fabric::fnSaveInvoice(db, in, {.dateWindow = false});
        if (!out.ok()) state.SkipWithError(qPrintable(out.text));
        state.PauseTiming();
        fabric::fnDeleteInvoice(db, today().left(7), out.bookNo, out.paperNo,
                                fabric::fnInvoiceStamp(db, today().left(7), out.bookNo, out.paperNo), {.dateWindow = false});
        state.ResumeTiming();
    }
    db.ExecuteSql(QStringLiteral("DELETE FROM MK_WS_STYLE_SUB WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND NAME_NO = ? AND STEP = 98"),
                  {line[0], line[1], line[2], line[3]});
}
BENCHMARK(BM_HandInvoiceSave45)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace knti0225_bench
