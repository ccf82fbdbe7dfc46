// The sample fabric shipments at the mill's volume: KNTQ02252's statement over the month of the last
// sample shipment with
// every condition open, beside SQL written by hand for the same rows (side_by_side.h: medians of
// alternating rounds, their ratio; target 1.5), and the screen's fill of those rows with their
// style, customer and day rows and the sum grid (target 2 s). On the bench-volume database named
// by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few weeks of the same
// generators in a temporary file.
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>

#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "fabric/shipped_kg.h"
#include "platform/clock.h"
#include "queries/samples/KNTQ02252.h"
#include "queries/samples/sample_shipments.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace sample_shipments_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_sample_shipments", 30); }

// The calendar month of the last sample shipment of the volume, every customer; with `year` the
// twelve months up to it.
queries::SampleShipmentConditions month(bool year = false)
{
    db::DbSession& db = volume();
    QString last = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    if (db.OpenResult(QStringLiteral("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT WHERE SMP_NO IN (SELECT SMP_NO FROM SMP_MAIN)")) && !db.EOF()
        && !db.GData(0).isEmpty())
        last = db.GData(0);
    db.MClose();
    queries::SampleShipmentConditions c;
    c.from = year ? QDate::fromString(last.left(7) + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd")).addMonths(-11).toString(QStringLiteral("yyyy/MM/dd"))
                  : last.left(7) + QStringLiteral("/01");
    c.to = last.left(7) + QStringLiteral("/31");
    return c;
}

// The same rows by hand: the lot lines of the period grouped by their lot group and raw loop
// lengths, the texts made from the columns afterwards, the same joins.
QString byHand(const QString& from, const QString& to)
{
    const auto num = [](const QString& c, int n) {
        return QStringLiteral("CASE WHEN COALESCE(%1, 0) = 0 THEN '' WHEN %1 = CAST(%1 AS INT) THEN CAST(CAST(%1 AS INT) AS VARCHAR(%2)) "
                              "ELSE CAST(%1 AS VARCHAR(%2)) END")
            .arg(c)
            .arg(n);
    };
    const QString lop = num("A.LL_F", 5) + " + CASE WHEN COALESCE(A.LL_F, 0) <> 0 AND COALESCE(A.LL_B, 0) <> 0 THEN '/' ELSE '' END + "
        + num("A.LL_B", 5) + " + CASE WHEN COALESCE(A.LL_B, 0) <> 0 AND COALESCE(A.LL_T, 0) <> 0 THEN '/' ELSE '' END + " + num("A.LL_T", 5);
    const QString sample = "SUBSTRING(A.SMP_NO, 3, 2) + '-' + SUBSTRING(A.SMP_NO, 27, 1) + '-' + SUBSTRING(A.SMP_NO, 6, 4)";
    return "SELECT A.CHUL_YYMM, A.BOOK_NO, A.PAPER_NO, A.CHULHA_DATE, J.SNAME, D.BUY_NAME, " + sample
        + " + CASE WHEN COALESCE(B.STYLE_NO, '') <> '' THEN ' (' + B.STYLE_NO + ')' ELSE '' END, COALESCE(B.CHARGE_MAN, ''), E.SNAME, "
          "F.WS_NAME, A.TOT_ROLLS, A.TOT_KG, CASE WHEN COALESCE(F.WIDTH, 0) <> 0 THEN "
        + num("F.WIDTH", 10) + " + '~' + " + num("F.WIDTH_ETC", 10)
        + " ELSE '' END, CASE WHEN F.B_WEIGHT > 0 THEN CAST(CAST(F.B_WEIGHT AS INT) AS VARCHAR(10)) + '(B/W)' "
          "WHEN F.A_WEIGHT > 0 THEN CAST(CAST(F.A_WEIGHT AS INT) AS VARCHAR(10)) + '(A/W)' ELSE '' END, F.P_CHIMSU, "
        + lop + ", C.SMP_NO, COALESCE(H.STYLE_NO, ''), COALESCE(I.YARN_NAME, ''), COALESCE(G.YARN_KG, 0), "
          "A.CHUL_YYMM + '|' + A.BOOK_NO + '|' + A.PAPER_NO + '|' + COALESCE(A.LOT_NO, '') + '|' + COALESCE(A.SMP_NO, '') + '|' "
          "+ COALESCE(A.BODY_GUBUN, '') + '|' + COALESCE(CAST(A.WS_SERL AS VARCHAR(10)), '') + '|' + COALESCE(A.CHULHA_COM, '') + '|' "
          "+ A.COM_CODE + '|' + A.CHULHA_DATE + '|' + "
        + lop
        + " FROM (SELECT L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.CHULHA_DATE, L.CHULHA_COM, L.LOT_NO, L.SMP_NO, L.BODY_GUBUN, L.WS_SERL, "
          "L.COM_CODE, COALESCE(L.LL_F, 0) AS LL_F, COALESCE(L.LL_B, 0) AS LL_B, COALESCE(L.LL_T, 0) AS LL_T, SUM(L.TOT_ROLLS) AS TOT_ROLLS, "
          "SUM(" + fabric::fnSignedLineKg("L")
        + ") AS TOT_KG FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE >= '" + from + "' AND L.CHULHA_DATE <= '" + to
        + "' AND L.SMP_NO IN (SELECT SMP_NO FROM SMP_MAIN) "
          "GROUP BY L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.CHULHA_DATE, L.CHULHA_COM, L.LOT_NO, L.SMP_NO, L.BODY_GUBUN, L.WS_SERL, "
          "L.COM_CODE, COALESCE(L.LL_F, 0), COALESCE(L.LL_B, 0), COALESCE(L.LL_T, 0)) A "
          "JOIN SMP_MAIN B ON B.SMP_NO = A.SMP_NO "
          "LEFT JOIN MK_CHULHA_MAIN C ON C.CHUL_YYMM = A.CHUL_YYMM AND C.BOOK_NO = A.BOOK_NO AND C.PAPER_NO = A.PAPER_NO "
          "LEFT JOIN MK_BUYER D ON D.BUY_CODE = B.BUY_CODE LEFT JOIN TSL15 E ON E.CODE = A.CHULHA_COM "
          "LEFT JOIN SMP_REQ F ON F.SMP_NO = A.SMP_NO AND F.SERL = A.WS_SERL AND F.BODY_GUBUN = A.BODY_GUBUN "
          "LEFT JOIN MK_SMP_JUNG G ON G.CHUL_YYMM = A.CHUL_YYMM AND G.BOOK_NO = A.BOOK_NO AND G.PAPER_NO = A.PAPER_NO "
          "LEFT JOIN MK_JSTYLE H ON H.COM_CODE = G.COM_CODE AND H.PO_NO = G.PO_NO LEFT JOIN MK_YARN_CODE I ON I.YARN_CODE = G.YARN_CODE "
          "LEFT JOIN TSL15 J ON J.CODE = A.COM_CODE";
}

// Argument: 0 the month, 1 the year.
void BM_SampleShipmentsSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const queries::SampleShipmentConditions c = month(state.range(0) == 1);
    // The by-hand text groups by the raw lengths; the rows compare as sets.
    fnSideBySide(
        state, [&] { return fnSideQuery(db, queries::fnSampleShipmentStatement(c)); },
        [&] { return fnSideQuery(db, byHand(c.from, c.to)); }, false);
}
BENCHMARK(BM_SampleShipmentsSideBySide)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The month's records into the grid with their level rows and the sum grid.
void BM_SampleShipmentsFill(benchmark::State& state)
{
    db::DbSession& db = volume();
    std::vector<QStringList> records;
    if (!db.OpenResult(queries::fnSampleShipmentStatement(month()))) {
        state.SkipWithError(qPrintable(db.ErrorText()));
        return;
    }
    for (; !db.EOF(); db.MoveNext()) {
        QStringList f;
        for (int i = 0; i < db.FieldCount(); ++i) f << db.GData(i);
        records.push_back(std::move(f));
    }
    db.MClose();
    fpSpread ss, sum;
    ss.setMaxCols(KNTQ02252::kCols);
    sum.setMaxCols(KNTQ02252::kCols);
    sum.setMaxRows(1);
    int lines = 0;
    for (auto _ : state) {
        ss.setMaxRows(0);
        ss.setReDraw(false);
        KNTQ02252::sbFillGrids(ss, sum, records);
        ss.setReDraw(true);
        lines = ss.MaxRows();
    }
    state.counters["records"] = double(records.size());
    state.counters["lines"] = lines;
}
BENCHMARK(BM_SampleShipmentsFill)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace sample_shipments_bench
