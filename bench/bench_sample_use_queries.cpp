// The two sample-use queries at the mill's volume, each beside plain SQL written by hand for the
// same rows (side_by_side.h: medians of alternating rounds, their ratio; target 1.5): KNTQ02251's
// statement over the year of sample-use slips and KNTQ02250's over the month of the most sample
// shipments' yarn rows, every condition open; and each screen's fill of those rows with its level rows (target
// 2 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume, whose
// fabric family writes the slips); a database made before it had them gets the year's slips once,
// by the same flow through the slip writer. Without the variable, a few weeks of the same
// generators in a temporary file.
#include <QDate>
#include <QStringList>

#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "fabric/sample_use/sample_use_demo.h"
#include "fabric/shipped_kg.h"
#include "platform/clock.h"
#include "queries/samples/KNTQ02250.h"
#include "queries/samples/KNTQ02251.h"
#include "queries/samples/fabric_sample_use.h"
#include "queries/samples/yarn_sample_use.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace sample_use_queries_bench {

namespace {

QString one(db::DbSession& db, const QString& sql)
{
    const QString v = db.OpenResult(sql) && !db.EOF() ? db.GData(0).trimmed() : QString();
    db.MClose();
    return v;
}

db::DbSession& volume()
{
    db::DbSession& db = fnBenchVolumeSession("bench_sample_use_queries", 30);
    static const bool slips = [&db] {
        if (one(db, QStringLiteral("SELECT COUNT(*) FROM MK_FAB_CONV")).toInt() > 0) return true;
        QString error;
        if (!fabric::fnSampleUseDemo(db, QStringLiteral("BENCH"), &error)) std::fprintf(stderr, "sample-use slips: %s\n", qPrintable(error));
        return true;
    }();
    (void)slips;
    return db;
}

// The twelve months up to the last slip.
queries::FabricSampleUseConditions slipYear()
{
    db::DbSession& db = volume();
    const QString last = one(db, QStringLiteral("SELECT MAX(CHANGE_DATE) FROM MK_FAB_CONV"));
    const QDate to = QDate::fromString(last, QStringLiteral("yyyy/MM/dd")).isValid() ? QDate::fromString(last, QStringLiteral("yyyy/MM/dd"))
                                                                                    : platform::Clock::today();
    queries::FabricSampleUseConditions c;
    c.from = to.addYears(-1).addDays(1).toString(QStringLiteral("yyyy/MM/dd"));
    c.to = to.toString(QStringLiteral("yyyy/MM/dd"));
    return c;
}

// The calendar month whose sample shipments list the most main-work yarn rows.
queries::YarnSampleUseConditions yarnMonth()
{
    db::DbSession& db = volume();
    QString month = one(db, QStringLiteral("SELECT SUBSTRING(L.CHULHA_DATE, 1, 7) AS M FROM MK_CHULHA_LOT L INNER JOIN MK_SMP_JUNG G "
                                           "ON G.CHUL_YYMM = L.CHUL_YYMM AND G.BOOK_NO = L.BOOK_NO AND G.PAPER_NO = L.PAPER_NO "
                                           "WHERE L.SMP_NO IN (SELECT SMP_NO FROM SMP_MAIN) GROUP BY SUBSTRING(L.CHULHA_DATE, 1, 7) "
                                           "ORDER BY COUNT(*) DESC, 1 DESC"));
    if (month.isEmpty()) month = platform::Clock::today().toString(QStringLiteral("yyyy/MM"));
    queries::YarnSampleUseConditions c;
    c.from = month + QStringLiteral("/01");
    c.to = month + QStringLiteral("/31");
    return c;
}

const char* const kSampleNo = "SUBSTRING(A.SMP_NO, 3, 2) + '-' + SUBSTRING(A.SMP_NO, 27, 1) + '-' + SUBSTRING(A.SMP_NO, 6, 4)";

// The slips by hand: the joins the columns need, the period bound.
const char* const kSlipsByHand =
    "SELECT A.PAPER_NO, COALESCE(C.SNAME, ''), Z.STYLE_NO, A.CHANGE_DATE, B.WS_NAME, COALESCE(E.GUBUN_NAME, ''), A.P_LOT_NO, "
    "COALESCE(F.IPT_NAME, ''), SUBSTRING(A.SMP_NO, 3, 2) + '-' + SUBSTRING(A.SMP_NO, 27, 1) + '-' + SUBSTRING(A.SMP_NO, 6, 4), "
    "COALESCE(D.SNAME, ''), COALESCE(A.ROLL_CNT, 0), COALESCE(A.TOT_KG, 0), A.P_COM_CODE "
    "FROM MK_FAB_CONV A JOIN MK_JSTYLE Z ON Z.COM_CODE = A.P_COM_CODE AND Z.PO_NO = A.P_PO_NO "
    "LEFT JOIN MK_WORKSHEET B ON B.COM_CODE = A.P_COM_CODE AND B.PO_NO = A.P_PO_NO AND B.WS_SERL = A.P_WS_SERL "
    "LEFT JOIN TSL15 C ON C.CODE = A.P_COM_CODE LEFT JOIN TSL15 D ON D.CODE = A.SUB_COM "
    "LEFT JOIN MK_WS_PATTERN E ON E.COM_CODE = A.P_COM_CODE AND E.PO_NO = A.P_PO_NO AND E.WS_SERL = A.P_WS_SERL AND E.NAME_NO = A.P_NAME_NO "
    "LEFT JOIN MK_INSPECT F ON F.IPT_CODE = A.IPT_CODE "
    "WHERE A.CHANGE_DATE >= ? AND A.CHANGE_DATE <= ? "
    "ORDER BY COALESCE(C.ORDER_POINT, 0) DESC, A.P_COM_CODE, Z.STYLE_NO, A.CHANGE_DATE, A.PAPER_NO";

// The yarn rows by hand: the period's sample lot groups first, each with the yarn rows of its
// invoice, the same columns and lot key.
QString yarnByHand()
{
    return QStringLiteral(
               "SELECT A.CHUL_YYMM, A.BOOK_NO, A.PAPER_NO, A.CHULHA_DATE, A.CUST_NAME, D.BUY_NAME, H.STYLE_NO, %1 "
               "+ CASE WHEN COALESCE(B.STYLE_NO, '') <> '' THEN ' (' + B.STYLE_NO + ')' ELSE '' END, COALESCE(B.CHARGE_MAN, ''), "
               "I.YARN_NAME, G.YARN_KG, F.WS_NAME, A.TOT_ROLLS, A.TOT_KG, A.CHUL_YYMM + '|' + A.BOOK_NO + '|' + A.PAPER_NO + '|' + "
               "A.CHULHA_DATE + '|' + COALESCE(A.CHULHA_COM, '') + '|' + COALESCE(A.LOT_NO, '') + '|' + A.SMP_NO + '|' + "
               "COALESCE(A.BODY_GUBUN, '') + '|' + COALESCE(CAST(A.WS_SERL AS VARCHAR(10)), '') + '|' + COALESCE(A.CUST_NAME, '') "
               "FROM (SELECT L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.CHULHA_DATE, L.CHULHA_COM, L.LOT_NO, L.SMP_NO, L.BODY_GUBUN, "
               "L.WS_SERL, C.SNAME AS CUST_NAME, SUM(L.TOT_ROLLS) AS TOT_ROLLS, SUM(%2) AS TOT_KG FROM MK_CHULHA_LOT L "
               "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE WHERE L.CHULHA_DATE >= ? AND L.CHULHA_DATE <= ? "
               "AND L.SMP_NO IN (SELECT SMP_NO FROM SMP_MAIN) GROUP BY L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO, L.CHULHA_DATE, "
               "L.CHULHA_COM, L.LOT_NO, L.SMP_NO, L.BODY_GUBUN, L.WS_SERL, C.SNAME) A "
               "JOIN MK_SMP_JUNG G ON G.CHUL_YYMM = A.CHUL_YYMM AND G.BOOK_NO = A.BOOK_NO AND G.PAPER_NO = A.PAPER_NO "
               "JOIN SMP_MAIN B ON B.SMP_NO = A.SMP_NO LEFT JOIN MK_BUYER D ON D.BUY_CODE = B.BUY_CODE "
               "LEFT JOIN SMP_REQ F ON F.SMP_NO = A.SMP_NO AND F.SERL = A.WS_SERL AND F.BODY_GUBUN = A.BODY_GUBUN "
               "LEFT JOIN MK_JSTYLE H ON H.COM_CODE = G.COM_CODE AND H.PO_NO = G.PO_NO "
               "LEFT JOIN MK_YARN_CODE I ON I.YARN_CODE = G.YARN_CODE")
        .arg(QString::fromLatin1(kSampleNo), fabric::fnSignedLineKg(QStringLiteral("L")));
}

std::vector<QStringList> records(db::DbSession& db, const QString& sql)
{
    std::vector<QStringList> out;
    if (!db.OpenResult(sql)) return out;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList f;
        for (int i = 0; i < db.FieldCount(); ++i) f << db.GData(i);
        out.push_back(std::move(f));
    }
    db.MClose();
    return out;
}

void BM_FabricUseYearSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const queries::FabricSampleUseConditions c = slipYear();
    fnSideBySide(
        state, [&] { return fnSideQuery(db, queries::fnFabricSampleUseStatement(c)); },
        [&] { return fnSideQuery(db, QString::fromLatin1(kSlipsByHand), {c.from.toStdString(), c.to.toStdString()}); });
}
BENCHMARK(BM_FabricUseYearSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_YarnUseMonthSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const queries::YarnSampleUseConditions c = yarnMonth();
    // Rows of one order key may come in either order: compared as sets.
    fnSideBySide(
        state, [&] { return fnSideQuery(db, queries::fnYarnSampleUseStatement(c)); },
        [&] { return fnSideQuery(db, yarnByHand(), {c.from.toStdString(), c.to.toStdString()}); }, false);
}
BENCHMARK(BM_YarnUseMonthSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FabricUseFill(benchmark::State& state)
{
    db::DbSession& db = volume();
    const std::vector<QStringList> rows = records(db, queries::fnFabricSampleUseStatement(slipYear()));
    fpSpread ss, sum;
    ss.setMaxCols(KNTQ02251::kCols);
    sum.setMaxCols(KNTQ02251::kCols);
    sum.setMaxRows(1);
    int lines = 0;
    for (auto _ : state) {
        ss.setMaxRows(0);
        ss.setReDraw(false);
        KNTQ02251::sbFillGrids(ss, sum, rows);
        ss.setReDraw(true);
        lines = ss.MaxRows();
    }
    state.counters["records"] = double(rows.size());
    state.counters["lines"] = lines;
}
BENCHMARK(BM_FabricUseFill)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_YarnUseFill(benchmark::State& state)
{
    db::DbSession& db = volume();
    const std::vector<QStringList> rows = records(db, queries::fnYarnSampleUseStatement(yarnMonth()));
    fpSpread ss;
    ss.setMaxCols(KNTQ02250::kCols);
    int lines = 0;
    for (auto _ : state) {
        KNTQ02250::sbFillGrid(ss, rows);
        lines = ss.MaxRows();
    }
    state.counters["records"] = double(rows.size());
    state.counters["lines"] = lines;
}
BENCHMARK(BM_YarnUseFill)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace sample_use_queries_bench
