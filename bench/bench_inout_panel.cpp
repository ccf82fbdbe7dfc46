// The receipts-and-disbursements panel KNTQ0950 at the mill's volume, each as the user waits for it
// on the panel beside the same rows by a plain SELECT written by hand (side_by_side.h): the panel
// opened (made and loaded: its lists, defaults and period; target 500 ms), beside the fabric panel
// KNTQ0940 opened the same way; the monthly
// style finder of the customer with the most moved styles in the last month (target 300 ms, within
// 1.5x of a hand-written union of the same PO_NOs), the headquarters and division lists of the
// customer with the most headquarters, and the yarn kind and count finders of the busiest customer
// (target 100 ms each). The billing panel KNTQ0960, whose style finder follows the same rule on its
// own boxes, opened and its monthly style finder of the same customer and month, with the same
// targets. The invoice summary panel KNTQ08247 opened (target 500 ms). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

#include "app/globals.h"
#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "db/db_session.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs.h"
#include "reports/billing/KNTQ0960.h"
#include "reports/fabric/KNTQ0940.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/invoice_summary/KNTQ08247.h"
#include "screen_bench.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace inout_panel_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_inout_panel", 40); }

QString first(const QString& sql, const std::vector<db::Value>& values = {})
{
    db::DbSession& db = volume();
    QString out;
    if (db.OpenResult(sql, values) && !db.EOF()) out = db.GData(0).trimmed();
    db.MClose();
    return out;
}

// the last month with yarn receipts, "YYYY/MM"
const QString& lastMonth()
{
    static const QString month = first(QStringLiteral("SELECT MAX(IPHA_DATE) FROM MK_YARN_IPHA_MAIN")).left(7);
    return month;
}

// the customer with the most styles received in that month
const QString& busiestCustomer()
{
    static const QString code = first(QStringLiteral("SELECT TOP 1 COM_CODE FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE LIKE ? GROUP BY COM_CODE "
                                                     "ORDER BY COUNT(DISTINCT PO_NO) DESC, COM_CODE"),
                                      {db::Value((lastMonth() + QStringLiteral("%")).toStdString())});
    return code;
}

const QString& largestOrganisation()
{
    static const QString code = first(QStringLiteral("SELECT TOP 1 CUST_CODE FROM TSL155 GROUP BY CUST_CODE ORDER BY COUNT(*) DESC, CUST_CODE"));
    return code;
}

bool connected() { return fnBenchScreenConnection([] { volume(); }); }

KNTQ0950* panel()
{
    static KNTQ0950* p = []() -> KNTQ0950* {
        if (!connected()) return nullptr;
        auto* s = new KNTQ0950;
        s->Form_Load();
        return s;
    }();
    return p;
}

SideRound sorted(SideRound r)
{
    r.rows.sort();
    return r;
}

// F9 in `box` with the finder closed at once, timed; its rows in a fixed order (equal names come
// in either order).
SideRound finder(platform::ScopedScriptedDialogs& dialogs, cText* box, int columns)
{
    return sorted(fnSideFinder(dialogs, [box] {
        int key = vbKeyF9;
        box->KeyDown(key, 0);
    }, columns));
}

// The moved styles of `code` from `from` to `to` ("YYYY/MM/DD") with `month`'s month before, by
// hand: the customer's PO_NOs of each source, one union.
SideRound fnMovedStylesByHand(const QString& code, const QString& from, const QString& to, const QString& month)
{
    const QString dayAfter = QDate::fromString(to, QStringLiteral("yyyy/MM/dd")).addDays(1).toString(QStringLiteral("yyyy/MM/dd"));
    const QString previous = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd")).addMonths(-1).toString(QStringLiteral("yyyy/MM"));
    const QString byHand = QStringLiteral(
        "SELECT PO_NO, STYLE_NO FROM MK_JSTYLE WHERE COM_CODE = ? AND PO_NO IN ("
        "SELECT PO_NO FROM MK_YARN_IPHA_MAIN WHERE COM_CODE = ? AND IPHA_DATE BETWEEN ? AND ? "
        "UNION SELECT C_PO_NO FROM MK_SYARN_CONV WHERE C_COM_CODE = ? AND CHANGE_DATE BETWEEN ? AND ? "
        "UNION SELECT P_PO_NO FROM MK_SYARN_CONV WHERE P_COM_CODE = ? AND CHANGE_DATE BETWEEN ? AND ? "
        "UNION SELECT PO_NO FROM MK_CHULHA_LOT WHERE COM_CODE = ? AND CHULHA_DATE BETWEEN ? AND ? "
        "UNION SELECT PO_NO FROM MK_BANSONG WHERE COM_CODE = ? AND BANSONG_DATE BETWEEN ? AND ? "
        "UNION SELECT PO_NO FROM MK_MONTH_YARN WHERE YYYYMM = ? AND COM_CODE = ? AND WOLMAL_KG <> 0 "
        "UNION SELECT PO_NO FROM MK_WS_CHANGE_SUB WHERE COM_CODE = ? AND INS_DATE >= CONVERT(DATETIME, ?) AND INS_DATE < CONVERT(DATETIME, ?) "
        "UNION SELECT PO_NO FROM MK_MONTH_SAMPLE WHERE YYYYMM = ? AND COM_CODE = ? AND SAMPLE_KG <> 0 "
        "UNION SELECT A.PO_NO FROM MK_MONTH_ASK A INNER JOIN MK_WS_STYLE B ON A.PO_NO = B.PO_NO AND A.COM_CODE = B.COM_CODE "
        "AND A.WS_SERL = B.WS_SERL AND A.STEP = B.STEP WHERE A.COM_CODE = ? AND A.YYYYMM = ? GROUP BY A.PO_NO "
        "HAVING SUM(ISNULL(A.ASK_KG, 0)) < SUM(ISNULL(B.ORDER_QTY, 0)))");
    const auto v = [](const QString& t) { return db::Value(t.toStdString()); };
    const std::vector<db::Value> values = {v(code), v(code), v(from), v(to), v(code), v(from), v(to), v(code), v(from), v(to),
                                           v(code), v(from), v(to), v(code), v(from), v(to), v(previous), v(code), v(code), v(from), v(dayAfter),
                                           v(month), v(code), v(code), v(previous)};
    return sorted(fnSideQuery(volume(), byHand, values));
}

void BM_MonthlyStyleFinderOfTheBusiestCustomerSideBySide(benchmark::State& state)
{
    KNTQ0950* s = panel();
    if (!s) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    platform::ScopedScriptedDialogs dialogs;
    const QString code = busiestCustomer();
    state.SetLabel((code + QLatin1Char(' ') + lastMonth()).toStdString());
    s->Opt_MON->setValue(true);
    s->DATNOWDate->setText(lastMonth());
    s->sbQueryPeriod_Fill();
    s->TxtCust_CODE->setText(code);
    s->CHK_UNION->setValue(0);
    s->Check1->setValue(0);
    const QString from = s->FROMDATE->Text(), to = s->TODATE->Text();
    fnSideBySide(state, [&] { return finder(dialogs, s->TXTSTYLE_NO, 2); }, [&] { return fnMovedStylesByHand(code, from, to, lastMonth()); });
}
BENCHMARK(BM_MonthlyStyleFinderOfTheBusiestCustomerSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_OrganisationListsOfTheLargestCustomerSideBySide(benchmark::State& state)
{
    KNTQ0950* s = panel();
    if (!s) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    const QString code = largestOrganisation();
    state.SetLabel(code.toStdString());
    s->TxtCust_CODE->setText(code);
    const auto program = [&] {
        SideRound r;
        QElapsedTimer t;
        t.start();
        reports::OrgLists l = s->mLookups->fnOrgLists();
        l.clear();
        l.fillDepts();
        // each headquarters chosen in turn: its divisions
        for (int i = 1; i < s->cboDEPT_NAME->ListCount(); ++i) {
            s->cboDEPT_NAME->setListIndex(i);
            for (int k = 1; k < s->cboPART_NAME->ListCount(); ++k) r.rows << fnSideCell(s->cboPART_NAME->List(k));
        }
        r.ms = double(t.nsecsElapsed()) / 1e6;
        r.rows.sort();
        return r;
    };
    const QString byHand = QStringLiteral("SELECT RTRIM(B.PART_NAME) FROM TSL154 A INNER JOIN TSL155 B ON B.CUST_CODE = A.CUST_CODE "
                                          "AND B.DEPT_CODE = A.DEPT_CODE WHERE A.CUST_CODE = ?");
    fnSideBySide(state, program, [&] { return sorted(fnSideQuery(volume(), byHand, {db::Value(code.toStdString())})); });
}
BENCHMARK(BM_OrganisationListsOfTheLargestCustomerSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_YarnKindFinderOfTheBusiestCustomerSideBySide(benchmark::State& state)
{
    KNTQ0950* s = panel();
    if (!s) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    platform::ScopedScriptedDialogs dialogs;
    const QString code = busiestCustomer();
    state.SetLabel(code.toStdString());
    s->TxtCust_CODE->setText(code);
    s->TXTPO_NO->setText({});
    s->CBOYNAME->setListIndex(0);
    const QString byHand = QStringLiteral("SELECT DISTINCT A.YARN_GROUP_NAME FROM MK_YARN_CODE A INNER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE "
                                          "WHERE B.COM_CODE = ?");
    fnSideBySide(state, [&] { return finder(dialogs, s->txtYARN_GROUP_NAME, 1); },
                 [&] { return sorted(fnSideQuery(volume(), byHand, {db::Value(code.toStdString())})); });
}
BENCHMARK(BM_YarnKindFinderOfTheBusiestCustomerSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_CountFinderOfTheBusiestCustomerSideBySide(benchmark::State& state)
{
    KNTQ0950* s = panel();
    if (!s) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    platform::ScopedScriptedDialogs dialogs;
    const QString code = busiestCustomer();
    // its most used yarn kind
    const QString kind = first(QStringLiteral("SELECT TOP 1 A.YARN_GROUP_NAME FROM MK_YARN_CODE A INNER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE "
                                              "WHERE B.COM_CODE = ? GROUP BY A.YARN_GROUP_NAME ORDER BY COUNT(*) DESC, A.YARN_GROUP_NAME"),
                               {db::Value(code.toStdString())});
    state.SetLabel((code + QLatin1Char(' ') + kind).toStdString());
    s->TxtCust_CODE->setText(code);
    s->TXTPO_NO->setText({});
    s->CBOYNAME->setListIndex(0);
    s->txtYARN_GROUP_NAME->setText(kind);
    s->txtYARN_GROUP_CODE->setText(kind);
    const QString byHand = QStringLiteral("SELECT DISTINCT A.THICK FROM MK_YARN_CODE A INNER JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE "
                                          "WHERE B.COM_CODE = ? AND A.YARN_GROUP_NAME = ?");
    fnSideBySide(state, [&] { return finder(dialogs, s->txtTHICK_NAME, 1); },
                 [&] { return sorted(fnSideQuery(volume(), byHand, {db::Value(code.toStdString()), db::Value(kind.toStdString())})); });
}
BENCHMARK(BM_CountFinderOfTheBusiestCustomerSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// the names of a list after its empty first entry, the groups' sorted (equal sort keys may
// come in either order)
QStringList names(const ComboBox& box)
{
    QStringList out;
    for (int i = 1; i < box.ListCount(); ++i) out << fnSideCell(box.List(i));
    return out;
}

template <class Panel>
SideRound fnOpened(std::function<QStringList(Panel&)> rows)
{
    SideRound r;
    QElapsedTimer t;
    t.start();
    auto* s = new Panel;
    s->Form_Load();
    r.ms = double(t.nsecsElapsed()) / 1e6;
    r.rows = rows(*s);
    s->Data_Exit();
    delete s;
    return r;
}

// the sales teams and the item groups of a panel just opened, and the same by hand
template <class Panel>
SideRound fnPanelLists()
{
    return fnOpened<Panel>([](Panel& s) {
        QStringList groups = names(*s.CBOTG_NAME);
        std::sort(groups.begin(), groups.end());
        return names(*s.cboTEAM_NAME) + groups;
    });
}

SideRound fnPanelListsByHand()
{
    SideRound teams = fnSideQuery(volume(), QStringLiteral("SELECT TEAM_NAME FROM THU02 WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%' ORDER BY TEAM_NAME"));
    SideRound groups = fnSideQuery(volume(), QStringLiteral("SELECT RTRIM(TG_NAME) FROM MK_TEXTILE_GROUP"));
    std::sort(groups.rows.begin(), groups.rows.end());
    teams.ms += groups.ms;
    teams.rows += groups.rows;
    if (teams.error.isEmpty()) teams.error = groups.error;
    return teams;
}

void BM_InoutPanelOpensSideBySide(benchmark::State& state)
{
    if (!connected()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    fnSideBySide(state, fnPanelLists<KNTQ0950>, fnPanelListsByHand);
}
BENCHMARK(BM_InoutPanelOpensSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The neighbour panel opened the same way, as a yardstick of what a report panel's opening costs.
void BM_FabricPanelOpens(benchmark::State& state)
{
    if (!connected()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    for (auto _ : state) {
        const SideRound r = fnOpened<KNTQ0940>([](KNTQ0940& s) { return names(*s.cboTEAM_NAME); });
        state.SetIterationTime(r.ms / 1000.0);
    }
}
BENCHMARK(BM_FabricPanelOpens)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

// The invoice summary panel opened the same way (its eight list pairs and the level list; target
// 500 ms), the median of three openings.
void BM_InvoicePanelOpens(benchmark::State& state)
{
    if (!connected()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    for (auto _ : state) {
        const SideRound r = fnOpened<KNTQ08247>([](KNTQ08247& s) { return names(*s.cboTEAM_NAME); });
        state.SetIterationTime(r.ms / 1000.0);
    }
}
BENCHMARK(BM_InvoicePanelOpens)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseManualTime();

void BM_BillingPanelOpensSideBySide(benchmark::State& state)
{
    if (!connected()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    fnSideBySide(state, fnPanelLists<KNTQ0960>, fnPanelListsByHand);
}
BENCHMARK(BM_BillingPanelOpensSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// the billing panel in 월별 on the same customer and month: its own period boxes, the same rule
void BM_BillingStyleFinderOfTheBusiestCustomerSideBySide(benchmark::State& state)
{
    if (!connected()) return state.SkipWithError("KNT_BENCH_VOLUME_DB names no database");
    static KNTQ0960* s = [] {
        auto* p = new KNTQ0960;
        p->Form_Load();
        return p;
    }();
    platform::ScopedScriptedDialogs dialogs;
    const QString code = busiestCustomer();
    state.SetLabel((code + QLatin1Char(' ') + lastMonth()).toStdString());
    s->DATNOWDate1->setText(lastMonth() + QStringLiteral("/01"));
    s->Opt_MON->setValue(true);
    s->TxtCust_CODE->setText(code);
    s->CHK_UNION->setValue(0);
    s->Check1->setValue(0);
    const QString from = s->FROMDATE->Text(), to = s->TODATE->Text();
    fnSideBySide(state, [&] { return finder(dialogs, s->TXTSTYLE_NO, 2); }, [&] { return fnMovedStylesByHand(code, from, to, lastMonth()); });
}
BENCHMARK(BM_BillingStyleFinderOfTheBusiestCustomerSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

} // namespace inout_panel_bench
