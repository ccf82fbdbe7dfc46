// The style-colour yarn and weight check reports as the materials report panel prints them, on the
// bench-volume year: KNTI02281_2_1 (the short lines of the whole year by warehouse) and
// KNTQ0215_TUIP "전기간" for the style with the most boxes issued, read, laid out and written as PDF
// (target 3 s each); their sources beside a SELECT written by hand for the same rows (target
// 1.5x): KNTQ0920_COLOR_TUIP side by side with its rows compared (side_by_side.h), KNTQ0920_SHORT
// beside the same lines with their sample's shortfall summed in SQL. On the bench-volume database
// named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few weeks of the same
// generators.
#include <QElapsedTimer>

#include "db/db_session.h"
#include "orders/style_chain.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace style_weight_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_style_weight", 40); }

QStringList first(const QString& sql)
{
    db::DbSession& db = volume();
    QStringList out;
    if (db.OpenResult(sql) && !db.EOF())
        for (int i = 0; i < db.FieldCount(); ++i) out << db.GData(i).trimmed();
    db.MClose();
    return out;
}

// The year of the receipts: its first and last day.
const QStringList& year()
{
    static const QStringList y = first(QStringLiteral("SELECT MIN(IPHA_DATE), MAX(IPHA_DATE) FROM MK_YARN_IPHA WHERE IPHA_DATE LIKE '____/__/__'"));
    return y;
}

// The customer and PO of the style with the most boxes issued, and the last day of issues.
const QStringList& busiest()
{
    static const QStringList s = [] {
        QStringList out = first(QStringLiteral("SELECT A.COM_CODE, A.PO_NO, SUM(B.BOX_CNT) FROM MK_INPUT_PAPER A JOIN MK_YI_CONTENT B "
                                               "ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE GROUP BY A.COM_CODE, A.PO_NO "
                                               "ORDER BY 3 DESC, 1, 2"));
        out << first(QStringLiteral("SELECT MAX(OUT_DATE) FROM MK_INPUT_PAPER WHERE OUT_DATE LIKE '____/__/__'")).value(0);
        return out;
    }();
    return s;
}

QStringList shortValues()
{
    QStringList v = {year().value(0), year().value(1), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    while (v.size() < 18) v << QString();
    return v;
}

QStringList colourValues()
{
    return {QStringLiteral("2000/01/01"), busiest().value(3), busiest().value(0), busiest().value(1), QString(), QString(), QString()};
}

void BM_WeightShortYearPdf(benchmark::State& state) { fnBenchReportToPdf(state, volume(), QStringLiteral("KNTI02281_2_1"), shortValues()); }
BENCHMARK(BM_WeightShortYearPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StyleColourIssuesPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0215_TUIP"), colourValues());
}
BENCHMARK(BM_StyleColourIssuesPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

QString quoted(const QStringList& values)
{
    QStringList q;
    for (const QString& v : values) q << QStringLiteral("'") + v + QStringLiteral("'");
    return q.join(QStringLiteral(", "));
}

// The issues and floor returns of the style per colour, yarn, lot and day, written by hand.
QString colourByHand(const QStringList& v)
{
    const QString in = QStringLiteral("A.COM_CODE = '%1' AND A.PO_NO = '%2'").arg(v[2], v[3]);
    return QStringLiteral(
               "SELECT '' AS MPO_NO, M.PO_NO, J.STYLE_NO, COALESCE(Y.COLOR, '') AS COLOR, M.YARN_CODE, Y.YARN_NAME, M.LOT_NO, M.D, "
               "SUM(M.IB), SUM(M.IK), SUM(M.BB), SUM(M.BK), SUM(M.IB - M.BB), SUM(M.IK - M.BK) FROM ("
               "SELECT A.PO_NO, A.COM_CODE, B.YARN_CODE, B.LOT_NO, A.OUT_DATE AS D, COALESCE(B.BOX_CNT, 0) AS IB, COALESCE(B.WEIGHT, 0) AS IK, "
               "0 AS BB, 0 AS BK FROM MK_INPUT_PAPER A JOIN MK_YI_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
               "WHERE A.OUT_DATE >= '%1' AND A.OUT_DATE <= '%2' AND %3 UNION ALL "
               "SELECT A.PO_NO, A.COM_CODE, B.YARN_CODE, B.LOT_NO, A.IPGO_DATE, 0, 0, 1, COALESCE(B.YARN_KG, 0) FROM MK_JANSA A "
               "JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE "
               "WHERE A.IPGO_DATE >= '%1' AND A.IPGO_DATE <= '%2' AND %3) M "
               "LEFT JOIN MK_JSTYLE J ON J.COM_CODE = M.COM_CODE AND J.PO_NO = M.PO_NO LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = M.YARN_CODE "
               "GROUP BY M.PO_NO, J.STYLE_NO, Y.COLOR, M.YARN_CODE, Y.YARN_NAME, M.LOT_NO, M.D "
               "ORDER BY J.STYLE_NO, M.PO_NO, COLOR, M.YARN_CODE, M.LOT_NO, M.D")
        .arg(v[0], v[1], in);
}

void BM_StyleColourSourceSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QStringList v = colourValues();
    fnSideBySide(state, [&] { return fnSideQuery(db, QStringLiteral("EXEC KNTQ0920_COLOR_TUIP ") + quoted(v) + QStringLiteral(", ''")); },
                 [&] { return fnSideQuery(db, colourByHand(v)); });
}
BENCHMARK(BM_StyleColourSourceSideBySide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The short lines of the year per line and warehouse with their organisation, the sample's
// shortfall summed in SQL (the source prices each line by the weight check's own rule).
QString shortByHand(const QStringList& v)
{
    const QString key = QStringLiteral("T.IPHA_NO = A.IPHA_NO AND T.IPHA_DATE = A.IPHA_DATE AND T.YARN_CODE = A.YARN_CODE AND T.WS_SERL = A.WS_SERL "
                                       "AND T.LOT_NO = A.LOT_NO AND T.PO_NO = A1.PO_NO AND T.COM_CODE = A1.COM_CODE");
    const QString sql = QStringLiteral(
               "SELECT A.IPHA_DATE, A.IPHA_NO, A1.COM_CODE, C.SNAME, A1.PO_NO, Z.STYLE_NO, A.YARN_CODE, Y.YARN_NAME, Y.YARN_GROUP_NAME, "
               "A.WS_SERL, A.LOT_NO, A.CG_CODE, G.CG_NAME, A.PASS_COM, P.SNAME, Z.DEPT_CODE, D.DEPT_NAME, Z.PART_CODE, R.PART_NAME, ")
        + orders::kChainTeam + QStringLiteral(", TM.TEAM_NAME, ") + orders::kChainBuyer + QStringLiteral(", BU.BUY_NAME, ") + orders::kChainDivision
        + QStringLiteral(", W.DIVISION, SUM(A.BOX_SUM), SUM(A.YARN_KG), T.SHORT_KG, T.CNT "
                         "FROM MK_YARN_IPHA A JOIN MK_YARN_IPHA_MAIN A1 ON A1.IPHA_NO = A.IPHA_NO AND A1.IPHA_DATE = A.IPHA_DATE "
                         "JOIN (SELECT T.IPHA_NO, T.IPHA_DATE, T.YARN_CODE, T.WS_SERL, T.LOT_NO, T.PO_NO, T.COM_CODE, SUM(T.SHORTAGE_KG) AS SHORT_KG, "
                         "COUNT(*) AS CNT FROM MK_YARN_SHORT T WHERE T.IPHA_DATE >= '%1' AND T.IPHA_DATE <= '%2' "
                         "GROUP BY T.IPHA_NO, T.IPHA_DATE, T.YARN_CODE, T.WS_SERL, T.LOT_NO, T.PO_NO, T.COM_CODE HAVING SUM(T.SHORTAGE_KG) < 0) T ON ")
        + key + QStringLiteral(" LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = A.YARN_CODE")
        + orders::fnStyleChainJoins({QStringLiteral("A1.COM_CODE"), QStringLiteral("A1.PO_NO"), QString()})
        + QStringLiteral(" LEFT JOIN MK_CHANGGO G ON G.CG_CODE = A.CG_CODE LEFT JOIN TSL15 P ON P.CODE = A.PASS_COM LEFT JOIN TSL15 C ON C.CODE = A1.COM_CODE"
                         " LEFT JOIN TSL154 D ON D.CUST_CODE = Z.COM_CODE AND D.DEPT_CODE = Z.DEPT_CODE"
                         " LEFT JOIN TSL155 R ON R.CUST_CODE = Z.COM_CODE AND R.DEPT_CODE = Z.DEPT_CODE AND R.PART_CODE = Z.PART_CODE"
                         " LEFT JOIN THU02 TM ON TM.TEAM_CODE = ")
        + orders::kChainTeam + QStringLiteral(" LEFT JOIN MK_BUYER BU ON BU.BUY_CODE = ") + orders::kChainBuyer
        + QStringLiteral(" WHERE A.IPHA_DATE >= '%1' AND A.IPHA_DATE <= '%2' AND A.TRANS_YN = 'N' "
                         "GROUP BY A.IPHA_NO, A1.PO_NO, A1.COM_CODE, A.IPHA_DATE, A.YARN_CODE, A.WS_SERL, A.LOT_NO, A.CG_CODE, G.CG_NAME, "
                         "Y.YARN_NAME, Y.YARN_GROUP_NAME, A.PASS_COM, P.SNAME, C.SNAME, Z.STYLE_NO, Z.DEPT_CODE, D.DEPT_NAME, Z.PART_CODE, "
                         "R.PART_NAME, ")
        + orders::kChainTeam + QStringLiteral(", TM.TEAM_NAME, ") + orders::kChainBuyer + QStringLiteral(", BU.BUY_NAME, ") + orders::kChainDivision
        + QStringLiteral(", W.DIVISION, T.SHORT_KG, T.CNT ORDER BY A.CG_CODE, A.IPHA_DATE, A.IPHA_NO, A1.COM_CODE, A1.PO_NO, A.YARN_CODE, A.WS_SERL, A.LOT_NO");
    return sql.arg(v[0], v[1]);
}

// Argument 0 the source, 1 by hand.
void BM_WeightShortSource(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QStringList v = shortValues();
    const QString sql = state.range(0) == 0 ? QStringLiteral("EXEC KNTQ0920_SHORT ") + quoted(v) : shortByHand(v);
    std::vector<double> ms;
    int rows = 0;
    for (auto _ : state) {
        const SideRound r = fnSideQuery(db, sql);
        if (!r.error.isEmpty()) state.SkipWithError(qPrintable(r.error));
        rows = int(r.rows.size());
        ms.push_back(r.ms);
        state.SetIterationTime(r.ms / 1000);
    }
    state.counters["median_ms"] = fnSideMedian(ms);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WeightShortSource)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace style_weight_bench
