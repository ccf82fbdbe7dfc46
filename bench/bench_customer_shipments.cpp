// The customer fabric shipments grouped by chosen levels at the mill's volume: KNTQ0308's statement
// over the year of lot lines by customer, style and fabric group, and at the roll level over the
// last whole month and over the year, each as the screen sends it (values bound) beside the best
// SQL written by hand for the same rows with the values written in (side_by_side.h: medians of
// alternating rounds, their ratio; target 1.5); the screen's Query as the user waits for it from
// 조회 to the rows drawn on the screen (count, value lists, rows, total row, the grid filled and
// painted) beside the statement's own time on the screen's connection (target 1.5); and the
// screen's Query alone. On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin
// bench-volume); without it on a few weeks of the same generators.
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>

#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_format.h"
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

// What a run measures (the benchmarks' argument): 1 the year by customer, style and fabric group;
// 0 the last whole month by roll; 2 the year by roll.
struct Measure {
    QString from, to;
    bool rolls;
};

Measure measure(int kind)
{
    const BenchPeriods& p = periods();
    if (kind == 0) return {p.monthFrom, p.monthTo, true};
    return {p.yearFrom, p.yearTo, kind == 2};
}

const GroupedChoices kByCustomerStyleGroup{1, 4, 3, 0, 0, 0};
const GroupedChoices kByRoll{16, 0, 0, 0, 0, 0};

// The same rows by hand, both work kinds, a return's kilograms minus, the cuts as "left-right". By
// customer, style and fabric group the period's lot lines are summed per customer, order and
// fabric group code before the names are joined and the sums grouped again by the names (two codes
// may share a name); at the roll level the period's lot lines are joined to their rolls of 13
// characters.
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
               "SELECT C.SNAME, Z.STYLE_NO, G.TG_NAME, '', '', SUM(A.TOT_ROLLS), SUM(A.TOT_KG), %3 FROM ("
               "SELECT COM_CODE, PO_NO, TG_CODE, SUM(TOT_ROLLS) AS TOT_ROLLS, SUM(CASE WHEN RTRIM(BOOK_NO) = 'R1' "
               "THEN -ABS(ISNULL(TOT_KG, 0)) ELSE ISNULL(TOT_KG, 0) END) AS TOT_KG, SUM(CUT_LEFT) AS CUT_LEFT, "
               "SUM(CUT_RIGHT) AS CUT_RIGHT FROM MK_CHULHA_LOT WHERE CHULHA_DATE BETWEEN '%1' AND '%2' "
               "GROUP BY COM_CODE, PO_NO, TG_CODE) A "
               "INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE "
               "LEFT OUTER JOIN TSL15 C ON A.COM_CODE = C.CODE LEFT OUTER JOIN MK_TEXTILE_GROUP G ON A.TG_CODE = G.TG_CODE "
               "GROUP BY C.SNAME, Z.STYLE_NO, G.TG_NAME ORDER BY C.SNAME, Z.STYLE_NO, G.TG_NAME")
        .arg(from, to, cuts);
}

GroupedStatement statement(const Measure& m)
{
    return fnShipmentStatement({m.from, m.to, QString(), 2}, fnShipmentLevels(m.rolls ? kByRoll : kByCustomerStyleGroup));
}

void BM_CustomerShipmentsSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const Measure m = measure(int(state.range(0)));
    const GroupedStatement st = statement(m);
    fnSideBySide(state, [&] { return fnSideQuery(db, st.sql, st.params); }, [&] { return fnSideQuery(db, byHand(m.from, m.to, m.rolls)); });
}
BENCHMARK(BM_CustomerShipmentsSideBySide)->Arg(1)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The screen over the same database, on the screen with the conditions of `kind` set.
bool screenReady() { return fnBenchScreenConnection([] { volume(); }); }

struct ShownScreen {
    platform::ScopedScriptedDialogs dialogs;
    KNTQ0308 s;
    explicit ShownScreen(int kind)
    {
        dialogs.setAnswerOkBoxes(true);
        const Measure m = measure(kind);
        s.Form_Load();
        s.resize(1200, 800);
        s.show();
        QCoreApplication::processEvents();
        s.FROMDATE->setText(m.from);
        s.TODATE->setText(m.to);
        s.OPTR[2]->setValue(true);
        const GroupedChoices& choices = m.rolls ? kByRoll : kByCustomerStyleGroup;
        for (int i = 0; i < kShipmentLevelCount; ++i) s.CBOGUBUN[std::size_t(i)]->setListIndex(choices[std::size_t(i)]);
    }
};

// A grid or statement cell in the grid's form: the number columns (rolls whole, kilograms in one
// decimal) rounded as the grid rounds them, without its thousands separators.
QString gridForm(int field, const QString& text)
{
    if (field != 5 && field != 6) return fnSideCell(text);
    controls::CellTypeSettings number;
    number.type = ss::CellTypeFloat;
    number.decimals = field == 5 ? 0 : 1;
    number.min = -1e12;
    number.max = 1e12;
    const std::optional<QString> stored = controls::cellfmt::normalize(QString(text).remove(QLatin1Char(',')), number);
    return stored ? fnSideCell(*stored) : QStringLiteral("?") + text;
}

// 조회 to the rows drawn, beside the statement alone on the screen's own connection (the same
// session settings); the grid's rows without its total row against the statement's rows.
void BM_CustomerShipmentsScreenSideBySide(benchmark::State& state)
{
    if (!screenReady()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    const int kind = int(state.range(0));
    ShownScreen shown(kind);
    KNTQ0308& s = shown.s;
    const GroupedStatement st = statement(measure(kind));
    const auto screen = [&] {
        SideRound r;
        QElapsedTimer t;
        t.start();
        s.Data_Query();
        QCoreApplication::processEvents();
        r.ms = double(t.nsecsElapsed()) / 1e6;
        for (int row = 1; row < s.SS->MaxRows(); ++row) {
            QStringList n;
            for (int c = 1; c <= KNTQ0308::kCols; ++c) n << gridForm(c - 1, s.SS->GetText(c, row));
            r.rows << n.join(QLatin1Char('|'));
        }
        return r;
    };
    const auto alone = [&] {
        SideRound r = fnSideQuery(*s.session(), st.sql, st.params);
        for (QString& row : r.rows) {
            QStringList f = row.split(QLatin1Char('|'));
            for (int i = 0; i < f.size(); ++i) f[i] = gridForm(i, f[i]);
            row = f.join(QLatin1Char('|'));
        }
        return r;
    };
    fnSideBySide(state, screen, alone);
}
BENCHMARK(BM_CustomerShipmentsScreenSideBySide)->Arg(1)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace customer_shipments_bench
