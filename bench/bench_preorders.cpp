// The consultation and pre-order status report (KNTI0206_NEW) for the whole year, all customers,
// all statuses, per customer: its source KNTQ0910_PREORDER beside a plain SELECT of the same rows
// written by hand (side_by_side.h, target 1.5), and the report's pages to PDF (target 3 s). On the
// bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume, whose pre-order
// family makes the year); without it a few days of the generators in a temporary file, with a
// year of pre-orders added through the pre-order writer. The `BM_Demo...` ones open the list
// (KNTQ0108) and the consultation status (KNTQ0109, in each of its groupings) on the demo's year
// and time each query with its fill (target 1 s), on SQLite or on the test cluster as the tests
// run (demo_shell.h).
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "data/dates.h"
#include "db/db_session.h"
#include "demo_shell.h"
#include "platform/clock.h"
#include "preorders/KNTQ0108.h"
#include "preorders/KNTQ0109.h"
#include "preorders/nav_grid.h"
#include "preorders/preorder_writer.h"
#include "report_to_pdf.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace {

constexpr int kDays = 3;

// The volume database with a year of pre-orders (made here once, untimed, when it holds fewer).
db::DbSession& volume()
{
    db::DbSession& db = fnBenchVolumeSession("bench_preorders", kDays);
    static const bool made = [&] {
        const QDate today = platform::Clock::today();
        db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_PRE_ORDER WHERE INS_SCODE = 'BENCH' AND COUNSEL_DATE < ?"),
                      {data::fnDateText(today.addDays(-kDays)).toStdString()});
        const bool any = db.GData(0).toInt() > 0;
        db.MClose();
        QString error;
        QElapsedTimer t;
        t.start();
        if (!any && !preorders::fnPreOrderVolume(db, today.addDays(-364), today.addDays(-kDays - 1), 28, &error))
            std::fprintf(stderr, "bench_preorders: %s\n", qPrintable(error));
        else if (!any)
            std::fprintf(stderr, "bench_preorders: the year of pre-orders made in %lld ms\n", t.elapsed());
        return true;
    }();
    (void)made;
    return db;
}

QString from() { return data::fnDateText(platform::Clock::today().addDays(-364)); }
QString to() { return data::fnDateText(platform::Clock::today()); }

// The fifteen positions of the button: the year, per customer, every status, no other condition.
QStringList positions() { return {from(), to(), "1", "0", "3", "", "", "", "", "", "", "0", "", "", ""}; }

void BM_PreOrderReportSourceBesideByHand(benchmark::State& state)
{
    db::DbSession& db = volume();
    QStringList quoted;
    for (const QString& p : positions()) quoted << QLatin1Char('\'') + p + QLatin1Char('\'');
    const QString call = QStringLiteral("EXEC KNTQ0910_PREORDER ") + quoted.join(QStringLiteral(", "));
    const QString byHand = QStringLiteral(
        "SELECT A.COM_CODE, S.SNAME, A.RECEIPT_NO, A.COUNSEL_DATE, C.EMP_KNAME, A.COM_CODE, S.SNAME,"
        " D.BUY_NAME + CASE WHEN ISNULL(E.DIVISION, '') = '' THEN '' ELSE '(' + E.DIVISION + ')' END,"
        " LTRIM(RTRIM(ISNULL(F.TG_NAME, '') + ' ' + ISNULL(G.TF_NAME, '') + ' ' + ISNULL(H.TFS_NAME, ''))),"
        " A.YARN_GUBUN, A.CHIM_CNT1, A.CHIM_CNT2, A.WIDTH, A.YD_WEIGHT, A.ORDER_QTY, A.UNIT_PRICE1,"
        " A.EXPECT_DATE, A.DELI_DATE, W.CLASS_NAME, A.DECISION_DATE, J.STYLE_NO, A.CANCEL_NOTE"
        " FROM MK_PRE_ORDER A"
        " LEFT JOIN TCFUSER C ON C.EMP_CODE = A.TALK_MAN"
        " LEFT JOIN TSL15 S ON S.CODE = A.COM_CODE"
        " LEFT JOIN MK_BUYER D ON D.BUY_CODE = A.BUY_CODE"
        " LEFT JOIN MK_DIVISION E ON E.BUY_CODE = A.BUY_CODE AND E.DIV_CODE = A.DIV_CODE"
        " LEFT JOIN MK_TEXTILE_GROUP F ON F.TG_CODE = A.TG_CODE"
        " LEFT JOIN MK_FORMATION G ON G.TG_CODE = A.TG_CODE AND G.TF_CODE = A.TF_CODE"
        " LEFT JOIN MK_TEXTILE_FORMATION H ON H.TG_CODE = A.TG_CODE AND H.TF_CODE = A.TF_CODE AND H.TFS_CODE = A.TFS_CODE"
        " LEFT JOIN TCF011 W ON W.UPMUGU_CODE = '30' AND W.BULRU_CODE = '24' AND W.CLASS_CODE = A.STATUS"
        " LEFT JOIN MK_JSTYLE J ON J.COM_CODE = A.COM_CODE AND J.PO_NO = A.PO_NO"
        " WHERE A.COUNSEL_DATE >= ? AND A.COUNSEL_DATE <= ?"
        " ORDER BY 1, A.COUNSEL_DATE, A.RECEIPT_NO");
    const std::vector<db::Value> period{from().toStdString(), to().toStdString()};
    fnSideBySide(state, [&] { return fnSideQuery(db, call); }, [&] { return fnSideQuery(db, byHand, period); });
}
BENCHMARK(BM_PreOrderReportSourceBesideByHand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_PreOrderReportOfTheYearToPdf(benchmark::State& state)
{
    db::DbSession& db = volume();
    fnBenchReportToPdf(state, db, QStringLiteral("KNTI0206_NEW"), positions());
    db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_PRE_ORDER WHERE COUNSEL_DATE >= ? AND COUNSEL_DATE <= ?"),
                  {from().toStdString(), to().toStdString()});
    state.counters["pre_orders"] = db.GData(0).toDouble();
    db.MClose();
}
BENCHMARK(BM_PreOrderReportOfTheYearToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---- On the demo's year, through the screens ----

template <class S>
S& demoScreen(const char* id)
{
    fnBenchDemoShell("bench_preorders");
    return *static_cast<S*>(fnScreenLoad(QString::fromLatin1(id)));
}

// The list of the year's pre-orders, every other condition open.
void BM_DemoPreOrderListOfTheYear(benchmark::State& state)
{
    auto& list = demoScreen<KNTQ0108>("KNTQ0108");
    list.cFromDate->setText(data::fnDateText(platform::Clock::today().addYears(-1)));
    for (auto _ : state) list.Data_Query();
    state.counters["rows"] = list.Grid->SS().MaxRows();
}
BENCHMARK(BM_DemoPreOrderListOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(5);

// The consultations open today: each customer's count per fabric kind (0), then grouped by needle
// count, by structure and by item (1-3) over the first fabric group.
void BM_DemoConsultationStatus(benchmark::State& state)
{
    auto& consult = demoScreen<KNTQ0109>("KNTQ0109");
    OptionButton* const groupings[] = {consult.OPTALL, consult.OPTPCHIM, consult.OPTJCHIM, consult.OPTJOJIK};
    OptionButton* grouping = groupings[state.range(0)];
    if (state.range(0) > 0) consult.cboTG_Gubun1->setListIndex(0);
    grouping->setValue(true);
    grouping->Click();
    for (auto _ : state) consult.Data_Query();
    state.counters["rows"] = consult.Grid->SS().MaxRows();
}
BENCHMARK(BM_DemoConsultationStatus)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
