// The customer fabric shipments grouped by chosen levels at the mill's volume: KNTQ0308's statement
// over the year of lot lines by customer, style and fabric group, and over the last whole month at
// the roll level, each as the screen sends it (values bound) beside SQL written by hand for the
// same rows with the values written in (side_by_side.h: medians of alternating rounds, their ratio;
// target 1.5); and the screen's Query of both as the user waits for it (count, value lists, rows,
// total row; target under 2 s). On the bench-volume database named by KNT_BENCH_VOLUME_DB
// (knt-admin bench-volume); without it on a few weeks of the same generators.
#include <QDate>
#include <QStringList>

#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "platform/scripted_dialogs.h"
#include "queries/fabric/KNTQ0308.h"
#include "queries/fabric/customer_shipments.h"
#include "screen_bench.h"
#include "side_by_side.h"
#include "volume_periods.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace customer_shipments_bench {

namespace {

using namespace queries;

db::DbSession& volume() { return fnBenchVolumeSession("bench_customer_shipments", 40); }

// The periods measured, from the last shipment day.
const BenchPeriods& periods()
{
    static const BenchPeriods p = fnBenchPeriods(volume(), QStringLiteral("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT"));
    return p;
}

const GroupedChoices kByCustomerStyleGroup{1, 4, 3, 0, 0, 0};
const GroupedChoices kByRoll{16, 0, 0, 0, 0, 0};

// The same rows by hand, both work kinds: the lot lines of the period (their rolls at the roll
// level), a return's kilograms minus, the cuts as "left-right".
QString byHand(const QString& from, const QString& to, bool rolls)
{
    const QString cuts = QStringLiteral(
        "CASE WHEN ISNULL(SUM(A.CUT_LEFT), 0) = 0 AND ISNULL(SUM(A.CUT_RIGHT), 0) = 0 THEN '' ELSE "
        "CONVERT(VARCHAR(10), CONVERT(INT, ISNULL(SUM(A.CUT_LEFT), 0))) + '-' + "
        "CONVERT(VARCHAR(10), CONVERT(INT, ISNULL(SUM(A.CUT_RIGHT), 0))) END");
    if (rolls)
        return QStringLiteral(
                   "SELECT R.ROLL_NUM, '', '', '', '', 1, SUM(CASE WHEN RTRIM(A.BOOK_NO) = 'R1' THEN -ABS(ISNULL(R.CHULHA_KG, 0)) "
                   "ELSE ISNULL(R.CHULHA_KG, 0) END), %3 FROM MK_CHULHA_LOT A "
                   "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
                   "INNER JOIN MK_CHULHA_SUB R ON A.CHUL_YYMM = R.CHUL_YYMM AND A.BOOK_NO = R.BOOK_NO "
                   "AND A.PAPER_NO = R.PAPER_NO AND A.LINE_NUM = R.LINE_NUM "
                   "WHERE A.CHULHA_DATE BETWEEN '%1' AND '%2' AND LEN(RTRIM(R.ROLL_NUM)) = 13 "
                   "GROUP BY R.ROLL_NUM ORDER BY R.ROLL_NUM")
            .arg(from, to, cuts);
    return QStringLiteral(
               "SELECT C.SNAME, Z.STYLE_NO, G.TG_NAME, '', '', SUM(A.TOT_ROLLS), SUM(CASE WHEN RTRIM(A.BOOK_NO) = 'R1' "
               "THEN -ABS(ISNULL(A.TOT_KG, 0)) ELSE ISNULL(A.TOT_KG, 0) END), %3 FROM MK_CHULHA_LOT A "
               "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
               "LEFT OUTER JOIN TSL15 C ON A.COM_CODE = C.CODE LEFT OUTER JOIN MK_TEXTILE_GROUP G ON A.TG_CODE = G.TG_CODE "
               "WHERE A.CHULHA_DATE BETWEEN '%1' AND '%2' "
               "GROUP BY C.SNAME, Z.STYLE_NO, G.TG_NAME ORDER BY C.SNAME, Z.STYLE_NO, G.TG_NAME")
        .arg(from, to, cuts);
}

// Arguments: 1 the year by customer, style and fabric group; 0 the month at the roll level.
void BM_CustomerShipmentsSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const BenchPeriods& p = periods();
    const bool year = state.range(0) == 1;
    const QString from = year ? p.yearFrom : p.monthFrom, to = year ? p.yearTo : p.monthTo;
    const GroupedStatement st = fnShipmentStatement({from, to, QString(), 2}, fnShipmentLevels(year ? kByCustomerStyleGroup : kByRoll));
    fnSideBySide(state, [&] { return fnSideQuery(db, st.sql, st.params); }, [&] { return fnSideQuery(db, byHand(from, to, !year)); });
}
BENCHMARK(BM_CustomerShipmentsSideBySide)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The screen over the same database: the count, the value lists, the rows and the total row.
bool screenReady() { return fnBenchScreenConnection([] { volume(); }); }

void BM_CustomerShipmentsScreenQuery(benchmark::State& state)
{
    if (!screenReady()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    const BenchPeriods& p = periods();
    const bool year = state.range(0) == 1;
    KNTQ0308 s;
    s.Form_Load();
    s.FROMDATE->setText(year ? p.yearFrom : p.monthFrom);
    s.TODATE->setText(year ? p.yearTo : p.monthTo);
    s.OPTR[2]->setValue(true);
    const GroupedChoices& choices = year ? kByCustomerStyleGroup : kByRoll;
    for (int i = 0; i < kShipmentLevelCount; ++i) s.CBOGUBUN[std::size_t(i)]->setListIndex(choices[std::size_t(i)]);
    for (auto _ : state) s.fnDataSSQuery();
    state.counters["rows"] = double(s.SS->MaxRows());
}
BENCHMARK(BM_CustomerShipmentsScreenQuery)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

} // namespace customer_shipments_bench
