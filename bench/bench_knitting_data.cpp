// The knitting data status at the mill's volume: KNTQ0107_4's statement for the busiest fabric
// group over a week, a month and a quarter up to the last machine-order day, as the screen sends it,
// beside SQL written by hand for the same rows with the values written in (side_by_side.h: medians
// of alternating rounds, their ratio; target 1.5 for the month, and the time about linear in the
// period); and the production requirement log's print KNTQ0107_5 of that day for every customer,
// read and written as PDF (target 5 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB
// (knt-admin bench-volume); without it on a few weeks of the same generators in a temporary file.
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "db/db_session.h"
#include "queries/production/knitting_data.h"
#include "report/report.h"
#include "report/report_renderer.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace knitting_data_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_knitting_data", 40); }

QString first(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params = {})
{
    QString out;
    if (db.OpenResult(sql, params) && !db.EOF()) out = db.GData(0);
    db.MClose();
    return out;
}

// The last day with machine orders and the fabric group with the most lines in the month to it.
struct Subject {
    QString day, group;
};
const Subject& subject()
{
    static const Subject s = [] {
        db::DbSession& db = volume();
        Subject out;
        out.day = first(db, QStringLiteral("SELECT MAX(ORDER_DATE) FROM MK_DAY_ORDER WHERE ORDER_DATE LIKE '____/__/__'"));
        const QString from = QDate::fromString(out.day, QStringLiteral("yyyy/MM/dd")).addDays(-29).toString(QStringLiteral("yyyy/MM/dd"));
        out.group = first(db,
                          QStringLiteral("SELECT C.TG_CODE FROM MK_DAY_ORDER B JOIN MK_WORKSHEET C ON C.COM_CODE = B.COM_CODE AND "
                                         "C.PO_NO = B.PO_NO AND C.WS_SERL = B.WS_SERL WHERE B.ORDER_DATE BETWEEN ? AND ? "
                                         "GROUP BY C.TG_CODE ORDER BY COUNT(*) DESC, C.TG_CODE"),
                          {from.toStdString(), out.day.toStdString()});
        return out;
    }();
    return s;
}

// The period's lines by hand, as one would write it knowing the two stored forms: a range of each
// form's days of each year (as text a range of one form over a year end holds whole years of the
// other), each a range of the date's index. A period here is at most a quarter: one year end.
QString linesOfPeriodByHand(const QString& from, const QString& to)
{
    QStringList ranges;
    const auto range = [&](const QString& low, const QString& high) {
        for (const QChar form : {QLatin1Char('/'), QLatin1Char('-')})
            ranges << QStringLiteral("B.ORDER_DATE BETWEEN '%1' AND '%2'").arg(QString(low).replace(QLatin1Char('/'), form),
                                                                             QString(high).replace(QLatin1Char('/'), form));
    };
    if (from.left(4) == to.left(4)) range(from, to);
    else range(from, from.left(4) + QStringLiteral("/12/31")), range(to.left(4) + QStringLiteral("/01/01"), to);
    return QLatin1Char('(') + ranges.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The same rows by hand: the period's lines joined straight to their worksheet and style (an
// inner join, which the fixed style condition makes of the outer one), grouped by what is shown.
QString byHand(const QString& from, const QString& to, const QString& group)
{
    return QStringLiteral(
               "SELECT E.TG_NAME, F.TF_NAME, G.TFS_NAME, C.YARN_GUBUN, D.GUBUN_NAME, C.M2_WEIGHT, L.CLASS_NAME, C.WIDTH, C.WIDTH_ETC, "
               "C.CHIM_CNT, D.LL_STD, D.LL_F, D.LL_T, D.LL_D, D.LL_C, D.LL_B, D.LL_SP, D.T_F, D.T_T, D.T_D, D.T_C, D.T_B, D.T_SP, "
               "C.ROLL_KG, B.RPM, B.UNITCOUNT, J.SNAME, H.BUY_NAME, I.DIVISION, Z.STYLE_NO, MIN(K.ORDER_DATE), K.UNIT_PRICE "
               "FROM MK_DAY_ORDER B JOIN MK_JSTYLE Z ON Z.COM_CODE = B.COM_CODE AND Z.PO_NO = B.PO_NO "
               "JOIN MK_WORKSHEET C ON C.COM_CODE = B.COM_CODE AND C.PO_NO = B.PO_NO AND C.WS_SERL = B.WS_SERL "
               "LEFT JOIN MK_WS_PATTERN D ON D.COM_CODE = B.COM_CODE AND D.PO_NO = B.PO_NO AND D.WS_SERL = B.WS_SERL AND D.NAME_NO = B.NAME_NO "
               "LEFT JOIN MK_TEXTILE_GROUP E ON E.TG_CODE = C.TG_CODE "
               "LEFT JOIN MK_FORMATION F ON F.TG_CODE = C.TG_CODE AND F.TF_CODE = C.TF_CODE "
               "LEFT JOIN MK_TEXTILE_FORMATION G ON G.TG_CODE = C.TG_CODE AND G.TF_CODE = C.TF_CODE AND G.TFS_CODE = C.TFS_CODE "
               "LEFT JOIN MK_BUYER H ON H.BUY_CODE = Z.BUY_CODE LEFT JOIN MK_DIVISION I ON I.BUY_CODE = Z.BUY_CODE AND I.DIV_CODE = Z.DIV_CODE "
               "LEFT JOIN TSL15 J ON J.CODE = B.COM_CODE "
               "LEFT JOIN MK_WS_STYLE K ON K.COM_CODE = B.COM_CODE AND K.PO_NO = B.PO_NO AND K.WS_SERL = B.WS_SERL "
               "LEFT JOIN TCF011 L ON L.UPMUGU_CODE = '30' AND L.BULRU_CODE = '22' AND L.CLASS_CODE = C.WASHING "
               "WHERE %1 AND C.TG_CODE = '%2' AND Z.STYLE_NO <> '샘플' "
               "GROUP BY E.SORT_SEQ, E.TG_NAME, F.TF_NAME, G.TFS_NAME, C.YARN_GUBUN, D.GUBUN_NAME, C.WIDTH, C.WIDTH_ETC, C.M2_WEIGHT, "
               "L.CLASS_NAME, C.CHIM_CNT, D.LL_STD, D.LL_F, D.LL_D, D.LL_C, D.LL_B, D.LL_T, D.LL_SP, C.ROLL_KG, B.RPM, B.UNITCOUNT, "
               "D.T_F, D.T_T, D.T_D, D.T_C, D.T_B, D.T_SP, J.SNAME, Z.STYLE_NO, H.BUY_NAME, I.DIVISION, K.UNIT_PRICE "
               "ORDER BY E.SORT_SEQ, F.TF_NAME, G.TFS_NAME, C.YARN_GUBUN, D.GUBUN_NAME, J.SNAME, Z.STYLE_NO, B.RPM, B.UNITCOUNT, "
               "K.UNIT_PRICE")
        .arg(linesOfPeriodByHand(from, to), group);
}

// Argument: the days of the period (7, 30 or 90).
void BM_KnittingDataSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const Subject& s = subject();
    queries::KnittingDataConditions c;
    c.to = s.day;
    c.from = QDate::fromString(s.day, QStringLiteral("yyyy/MM/dd")).addDays(-int(state.range(0)) + 1).toString(QStringLiteral("yyyy/MM/dd"));
    c.group = s.group;
    const queries::KnittingDataStatement st = queries::fnKnittingDataStatement(c);
    fnSideBySide(state, [&] { return fnSideQuery(db, st.sql, st.params); }, [&] { return fnSideQuery(db, byHand(c.from, c.to, c.group)); });
}
BENCHMARK(BM_KnittingDataSideBySide)->Arg(7)->Arg(30)->Arg(90)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The log's print of the last day, every customer: read, laid out and written as PDF.
void BM_ProductionLogPrintPdf(benchmark::State& state)
{
    fnBenchReportToPdf(state, volume(), QStringLiteral("KNTQ0107_5"), {subject().day, "", "", "", "", "0", "1", "1", "", "", ""});
}
BENCHMARK(BM_ProductionLogPrintPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace knitting_data_bench
