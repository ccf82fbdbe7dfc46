// The order report panel's weekly item report (KNTQ08_WEEK, monthly, all customers) and the sample
// work orders of the year (KNTQ0112, per customer) on the bench-volume year: each source beside a
// plain SELECT of the same rows written by hand (side_by_side.h, target 1.5), and each report's
// pages to PDF (target 3 s). The year ends on the volume's last order day; KNT_BENCH_VOLUME_DB names
// the database, else a few days of the generators in a temporary file.
#include <benchmark/benchmark.h>

#include <QDate>

#include "db/db_session.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_periods.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace order_panel_reports_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_order_panel_reports", 3); }

const BenchPeriods& periods()
{
    static const BenchPeriods p = fnBenchPeriods(volume(), QStringLiteral("SELECT MAX(ORDER_DATE) FROM MK_WS_STYLE"));
    return p;
}

QString month() { return periods().yearTo.left(7); }

// The button's twelve positions: the month of the last day, that day, no condition, monthly.
QStringList weekPositions() { return {month(), periods().yearTo, "", "", "", "", "", "", "", "1", "3", "1"}; }
// The eleven of the sample work orders: the year, per customer, the team printed.
QStringList samplePositions() { return {periods().yearFrom, periods().yearTo, "", "", "", "", "1", "1", "", "", ""}; }

QString call(const char* procedure, const QStringList& values)
{
    QStringList quoted;
    for (const QString& v : values) quoted << QLatin1Char('\'') + v + QLatin1Char('\'');
    return QStringLiteral("EXEC ") + QLatin1String(procedure) + QLatin1Char(' ') + quoted.join(QStringLiteral(", "));
}

void BM_WeekSourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    // the same lines in one statement: each month's ordered and shipped kilograms of the rounds
    // ordered in the year up to the month, the names beside them, in the fabric group's order
    QString ordered, shipped, sums;
    const QString kg = QStringLiteral("CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -ABS(ISNULL(L.TOT_KG, 0)) ELSE ISNULL(L.TOT_KG, 0) END");
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        ordered += QStringLiteral(", CASE WHEN SUBSTRING(R.ORDER_DATE, 6, 2) = '%1' THEN ISNULL(R.ORDER_QTY, 0) ELSE 0 END AS O%2").arg(mm).arg(m);
        shipped += QStringLiteral(", 0 AS O%1").arg(m);
        sums += QStringLiteral(", SUM(K.O%1)").arg(m);
    }
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        ordered += QStringLiteral(", 0 AS S%1").arg(m);
        shipped += QStringLiteral(", CASE WHEN SUBSTRING(L.CHULHA_DATE, 6, 2) = '%1' THEN %2 ELSE 0 END AS S%3").arg(mm, kg).arg(m);
        sums += QStringLiteral(", SUM(K.S%1)").arg(m);
    }
    const QString rounds = QStringLiteral(" FROM MK_WS_STYLE R JOIN MK_WORKSHEET W ON W.PO_NO = R.PO_NO AND W.COM_CODE = R.COM_CODE AND W.WS_SERL = R.WS_SERL"
                                          " JOIN MK_JSTYLE J ON J.COM_CODE = R.COM_CODE AND J.PO_NO = R.PO_NO");
    const QString keys = QStringLiteral("SELECT RTRIM(ISNULL(W.TG_CODE, '')) AS TG, RTRIM(ISNULL(W.TF_CODE, '')) AS TF, RTRIM(ISNULL(W.TFS_CODE, '')) AS TFS,"
                                        " RTRIM(ISNULL(W.YARN_GUBUN, '')) AS YARN");
    const QString byHand = QStringLiteral("SELECT K.TG, ISNULL(RTRIM(G.TG_NAME), K.TG), K.TF, ISNULL(RTRIM(F.TF_NAME), ''), K.TFS, ISNULL(RTRIM(S.TFS_NAME), ''), K.YARN,"
                                          " K.TG + '/' + K.TF")
        + sums + QStringLiteral(", SUM(K.O1 + K.O2 + K.O3 + K.O4 + K.O5 + K.O6 + K.O7 + K.O8 + K.O9 + K.O10 + K.O11 + K.O12),"
                                " SUM(K.S1 + K.S2 + K.S3 + K.S4 + K.S5 + K.S6 + K.S7 + K.S8 + K.S9 + K.S10 + K.S11 + K.S12) FROM (")
        + keys + ordered + rounds + QStringLiteral(" WHERE R.ORDER_DATE >= @F AND R.ORDER_DATE <= @T UNION ALL ") + keys + shipped + rounds
        + QStringLiteral(" JOIN MK_CHULHA_LOT L ON L.COM_CODE = R.COM_CODE AND L.PO_NO = R.PO_NO AND L.WS_SERL = R.WS_SERL AND L.STEP = R.STEP"
                         " WHERE R.ORDER_DATE >= @F AND R.ORDER_DATE <= @T AND L.CHULHA_DATE >= @F AND L.CHULHA_DATE <= @T) K"
                         " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = K.TG LEFT JOIN MK_FORMATION F ON F.TG_CODE = K.TG AND F.TF_CODE = K.TF"
                         " LEFT JOIN MK_TEXTILE_FORMATION S ON S.TG_CODE = K.TG AND S.TF_CODE = K.TF AND S.TFS_CODE = K.TFS"
                         " GROUP BY K.TG, G.TG_NAME, G.SORT_SEQ, K.TF, F.TF_NAME, K.TFS, S.TFS_NAME, K.YARN"
                         " ORDER BY ISNULL(G.SORT_SEQ, 0), K.TG, K.TF, K.TFS, K.YARN");
    const QDate last = QDate::fromString(month() + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd")).addMonths(1).addDays(-1);
    const std::string yearFrom = (month().left(4) + QStringLiteral("/01/01")).toStdString(),
                      yearTo = last.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    // the days written in, as the source writes them
    const QString sql = QString(byHand).replace(QStringLiteral("@F"), QStringLiteral("'%1'").arg(QString::fromStdString(yearFrom)))
                            .replace(QStringLiteral("@T"), QStringLiteral("'%1'").arg(QString::fromStdString(yearTo)));
    fnSideBySide(state, [&] { return fnSideQuery(db, call("KNTQ0910_WEEK", weekPositions())); }, [&] { return fnSideQuery(db, sql); });
}
BENCHMARK(BM_WeekSourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_SampleOrdersSourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    // the team not printed (position 8 "1"): its columns empty; the year to date from January; the
    // days written in, as the list writes them
    const QString byHand = QStringLiteral(
        "SELECT '', '', M.COM_CODE, ISNULL(A.SNAME, ''), M.RECEIPT_DATE, M.SMP_NO,"
        " SUBSTRING(M.SMP_NO, 3, 2) + '-' + SUBSTRING(M.SMP_NO, 27, 1) + '-' + SUBSTRING(M.SMP_NO, 6, 4),"
        " M.COM_CODE, ISNULL(A.SNAME, ''), ISNULL(B.BUY_NAME, ''), M.STYLE_NO, ISNULL(E.EMP_KNAME, ''), ISNULL(U.EMP_KNAME, ''),"
        " ISNULL(G.TG_NAME, ''), ISNULL(P.CLASS_NAME, ''), R.WS_NAME, R.YARN_GUBUN, R.GYD, R.ORDER_KG, M.SMP_FREQUENCY, R.SERL,"
        " (SELECT SUM(R2.ORDER_KG) FROM SMP_MAIN M2 JOIN SMP_REQ R2 ON R2.SMP_NO = M2.SMP_NO WHERE M2.RECEIPT_DATE >= '%1' AND M2.RECEIPT_DATE <= '%2')"
        " FROM SMP_MAIN M JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO"
        " LEFT JOIN TSL15 A ON A.CODE = M.COM_CODE LEFT JOIN MK_BUYER B ON B.BUY_CODE = M.BUY_CODE"
        " LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = R.TG_CODE"
        " LEFT JOIN TCF011 P ON P.UPMUGU_CODE = '30' AND P.BULRU_CODE = '20' AND P.CLASS_CODE = R.BODY_GUBUN"
        " LEFT JOIN TCFUSER E ON E.EMP_CODE = M.EMP_CODE LEFT JOIN TCFUSER U ON U.EMP_CODE = M.TALK_MAN"
        " WHERE M.RECEIPT_DATE >= '%3' AND M.RECEIPT_DATE <= '%2'"
        " ORDER BY M.COM_CODE, M.RECEIPT_DATE, M.SMP_NO, R.BODY_GUBUN, R.SERL")
                               .arg(periods().yearTo.left(4) + QStringLiteral("/01/01"), periods().yearTo, periods().yearFrom);
    fnSideBySide(state, [&] { return fnSideQuery(db, call("KNTQ0910_SAMPLE_ORDERS", samplePositions())); },
                 [&] { return fnSideQuery(db, byHand); });
}
BENCHMARK(BM_SampleOrdersSourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_WeekReportMonthlyToPdf(benchmark::State& state) { fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ08_WEEK"), weekPositions()); }
BENCHMARK(BM_WeekReportMonthlyToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SampleOrdersOfTheYearToPdf(benchmark::State& state) { fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0112"), samplePositions()); }
BENCHMARK(BM_SampleOrdersOfTheYearToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

} // namespace order_panel_reports_bench
