// "청구내역서", "Debit Note", "S/# 청구 현황" and "S/# 미청구 현황" of the billing panel: the report,
// headings and positions each option chooses, the options' own reactions, and the checks that
// refuse before anything is fetched or logged.
#include <QApplication>
#include <functional>

#include "app/printing/report_call.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "reports/billing/billing_panel_test.h"
#include "number_refusal.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "reports/billing/KNTQ0960.h"

namespace billing_statement_buttons_test {

using namespace financetest;

QString u8(const char* s) { return QString::fromUtf8(s); }

// Adds the billing buttons' helpers to the opened panel. A test either builds a request directly
// and reads its report, positions and formulas, or clicks a button through expectRefused and
// checks that nothing happened. One panel serves a whole test, so fresh() has to come before each
// row, or one row's choices would reach the next.
class BillingStatementButtons : public billingpaneltest::BillingPanel {
public:
    BillingStatementButtons()
    {
        // The panel may have failed to open, and a gtest ASSERT cannot be used in a constructor,
        // so each test starts with ASSERT_TRUE(s) instead.
        if (s) fresh();
    }
    // the panel as it opens, on the day
    void fresh(const char* day = "2014/10/07")
    {
        // The day is set after Data_Insert so that it holds whatever that call leaves in the date
        // box.
        s->Data_Insert();
        s->DATNOWDate1->setText(QLatin1String(day));
    }
    // Fills what the style status needs: customer 0001, a style and an order number. The blanks
    // round AB12 are there to be trimmed, as the STYLE formula is expected to be "AB12"; P9 comes
    // back at position 4.
    void style()
    {
        customer();
        s->TXTSTYLE_NO->setText(" AB12 ");
        s->TXTPO_NO->setText("P9");
    }
    // every value given to each position, in order: "6=a+0+b,..."
    static QString values(const ReportRequest& r, std::initializer_list<int> positions)
    {
        // A position may be given more than once, so its values are joined in the order given: "",
        // "0" and "007" at 6 read "6=+0+007". A position never given and one given a single empty
        // value both read "5=", so this text cannot tell them apart.
        QStringList out;
        for (int p : positions) {
            QStringList v;
            for (const auto& [n, value] : r.parameters)
                if (n == p) v << value;
            out << QString::number(p) + '=' + v.join('+');
        }
        return out.join(',');
    }
    // `button` refuses with one box starting `box`, nothing fetched or logged, the focus on `focus`
    void expectRefused(btnButton* button, const char* box, QWidget* focus)
    {
        // Boxes and log rows are compared with their counts before the click, as earlier steps of
        // the same test may have added some. gobjReport is emptied first, so a report found
        // afterwards can only come from this click.
        const int before = boxes(), rows = logged();
        gobjReport.reset();
        button->Click();
        // Without a new box lastBox() would be an older one, so the helper stops here. An ASSERT
        // leaves only this function; the calling test goes on.
        ASSERT_EQ(boxes(), before + 1);
        EXPECT_TRUE(lastBox().contains(u8(box))) << lastBox().toStdString();
        EXPECT_EQ(logged(), rows) << "nothing fetched or logged";
        EXPECT_EQ(gobjReport, nullptr);
        // Qt reports no focus widget while none of the application's windows has the focus, so the
        // check is skipped then. Pending events are handled first to let a focus change still in
        // the queue arrive.
        if (focus && numbertest::fnMainWindowActive()) {
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), focus);
        }
    }
};

// the start date, the report and the four positions of each option; the checks of a style
TEST_F(BillingStatementButtons, TheStyleStatusOfEachStartAndMember)
{
    ASSERT_TRUE(s);
    EXPECT_EQ(s->btnKNTQ0303_1_ASK[0]->Caption(), u8("S/# 청구 현황") + QString(31, ' '));
    EXPECT_EQ(s->btnKNTQ0303_1_ASK[1]->Caption(), u8("S/# 미청구 현황") + QString(29, ' '));
    struct Case {
        const char* what;
        std::function<void(BillingStatementButtons&)> set;
        int member;
        const char* id;
        const char* positions;
    };
    // Takes a pointer to the panel's member rather than a button, so the table can be written
    // without a panel and the option is looked up in t.s when the row runs.
    const auto option = [](OptionButton* P::*o) { return [o](BillingStatementButtons& t) { (t.s->*o)->setValue(true); }; };
    // Position 1 is the start date worked out from the option and the day 2014/10/07: 2000/01/01
    // for the whole period, the first of the month, the first of the year, or the day itself.
    // Position 2 stays the day. The member picks ASK or NOASK, and CHK_UNION puts UNION into the
    // report's name without moving a position.
    const Case cases[] = {
        {"as opened: 전기간", [](BillingStatementButtons&) {}, 0, "KNTQ0303_1_ASK", "1=2000/01/01,2=2014/10/07,3=0001,4=P9"},
        {"the unbilled member", [](BillingStatementButtons&) {}, 1, "KNTQ0303_1_NOASK", "1=2000/01/01,2=2014/10/07,3=0001,4=P9"},
        {"월별", option(&P::OPTMON), 0, "KNTQ0303_1_ASK", "1=2014/10/01,2=2014/10/07,3=0001,4=P9"},
        {"연도별", option(&P::OPTYEAR), 1, "KNTQ0303_1_NOASK", "1=2014/01/01,2=2014/10/07,3=0001,4=P9"},
        {"일자별", option(&P::OPTDAY), 0, "KNTQ0303_1_ASK", "1=2014/10/07,2=2014/10/07,3=0001,4=P9"},
        {"대표, billed", [](BillingStatementButtons& t) { t.s->CHK_UNION->setValue(1); }, 0, "KNTQ0303_1_UNION_ASK", "1=2000/01/01,2=2014/10/07,3=0001,4=P9"},
        {"대표, unbilled", [](BillingStatementButtons& t) { t.s->CHK_UNION->setValue(1); }, 1, "KNTQ0303_1_UNION_NOASK",
         "1=2000/01/01,2=2014/10/07,3=0001,4=P9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // Puts the start back to the whole period before the row's own option is applied; after
        // c.set it would undo 월별, 연도별 or 일자별.
        s->OPTYMD->setValue(true);
        c.set(*this);
        style();
        const auto r = s->fnStyleStatusRequest(c.member);
        ASSERT_TRUE(r);
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        EXPECT_EQ(r->reportId, c.id);
        EXPECT_EQ(values(*r, {1, 2, 3, 4}), c.positions);
        EXPECT_EQ(formula(*r, "TODAY"), u8("기준일 : 2014년 10월 07일 ")) << "ends in a blank";
        // This report's user starts with a blank and its date ends in one; the debit note's test
        // expects both texts without them.
        EXPECT_EQ(formula(*r, "USER"), u8(" 홍길동"));
        EXPECT_EQ(formula(*r, "STYLE"), "AB12");
        EXPECT_TRUE(r->mayPrint && r->mayExport) << "the viewer's options left as they are";
    }
    // a customer and a style are needed; nothing is fetched or logged without them
    fresh();
    // fresh() has to empty the boxes the last row filled, or the click would not be refused. The
    // customer is asked for first; the second refusal enters one so that the check of the style is
    // reached.
    expectRefused(s->btnKNTQ0303_1_ASK[0], "거래처를 선택하십시오.     ", s->txtCust_NAME);
    fresh();
    customer();
    expectRefused(s->btnKNTQ0303_1_ASK[1], "스타일을 선택하십시오.     ", s->TXTSTYLE_NO);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// the captions of the item, the boxes of the grouping, the report and positions of each choice
TEST_F(BillingStatementButtons, TheStatementOfEachItemGroupingAndMeasure)
{
    ASSERT_TRUE(s);
    const auto padded = [](const char* text, int blanks) { return u8(text) + QString(blanks, ' '); };
    EXPECT_EQ(s->btnKNTQ08HI5_1->Caption(), padded("편직료 청구내역서", 27)) << "as opened";
    const char* const captions[] = {"편직료 청구내역서", "대체금 청구내역서", "기타금 청구내역서", "운송료 청구내역서", "청구내역서"};
    // Starts away from item 0, which is already chosen as the panel opens, and returns to it last,
    // so each step is a real change of item.
    for (int i : {3, 4, 1, 2, 0}) {
        s->optKNTQ08HI5_1[i]->setValue(true);
        EXPECT_EQ(s->btnKNTQ08HI5_1->Caption(), padded(captions[i], i == 4 ? 34 : 27)) << i;
    }
    // the boxes follow 사업부별: unticked and disabled elsewhere, enabled unticked on the way back
    EXPECT_FALSE(s->chkSORT->isEnabled() || s->Chk_Team1->isEnabled()) << "as opened";
    s->optKNTQ08HI5_1_STEP[2]->setValue(true);
    EXPECT_TRUE(s->chkSORT->isEnabled() && s->Chk_Team1->isEnabled());
    s->chkSORT->setValue(1);
    s->Chk_Team1->setValue(1);
    // Leaving 사업부별 clears both boxes, so each round goes back to it and ticks them again;
    // otherwise the second round would find them unticked already. The text compared is value and
    // state of chkSORT, then of Chk_Team1.
    for (int leave : {0, 1}) {
        s->optKNTQ08HI5_1_STEP[2]->setValue(true);
        s->chkSORT->setValue(1);
        s->Chk_Team1->setValue(1);
        s->optKNTQ08HI5_1_STEP[leave]->setValue(true);
        EXPECT_EQ(QString("%1%2%3%4").arg(s->chkSORT->Value()).arg(on(s->chkSORT)).arg(s->Chk_Team1->Value()).arg(on(s->Chk_Team1)), "0off0off")
            << leave;
    }
    s->optKNTQ08HI5_1_STEP[2]->setValue(true);
    EXPECT_EQ(QString("%1%2%3%4").arg(s->chkSORT->Value()).arg(on(s->chkSORT)).arg(s->Chk_Team1->Value()).arg(on(s->Chk_Team1)), "0on0on");

    struct Case {
        const char* what;
        int item, grouping;
        // True chooses the second measure button, a report ending in _W and T_CHK "1"; false the
        // first, _S and "0". With every item the report ends in _N for both, and only T_CHK still
        // differs.
        bool amount;
        std::function<void(BillingStatementButtons&)> set;
        const char* id;
        const char* positions; // every value of 1, 4, 5, 6, 7, 9, 10
    };
    const auto none = [](BillingStatementButtons&) {};
    const auto cust = [](BillingStatementButtons& t) { t.customer(); };
    // Position 4 follows the item, but not by its index: items 0, 1, 2, 3 give 1, 3, 4, 2.
    // Position 7 follows the grouping: empty for 거래처, 1 for 업체별, 2 for 사업부별, which becomes 3 with
    // chkSORT ticked and 4 with Chk_Team1 ticked as well.
    const Case cases[] = {
        {"편직, 거래처, 수량", 0, 0, false, none, "KNTQ08HI1_1_DET_CUST_S", "1=2014/10,4=1,5=,6=+0+,7=,9=0+,10=0+"},
        {"대체, 금액", 1, 0, true, none, "KNTQ08HI1_1_DET_CUST_W", "1=2014/10,4=3,5=,6=+0+,7=,9=0+,10=0+"},
        {"기타, 업체별", 2, 1, false, cust, "KNTQ08HI1_1_DET_COM_S", "1=2014/10,4=4,5=0001,6=+0+,7=1,9=0+,10=0+"},
        {"편직, 사업부별", 0, 2, true, cust, "KNTQ08HI1_1_DET_DEPT_W", "1=2014/10,4=1,5=0001,6=+0+,7=2,9=0+,10=0+"},
        {"사업부별, BUYER정렬", 0, 2, false, [](BillingStatementButtons& t) { t.customer(), t.s->chkSORT->setValue(1); }, "KNTQ08HI1_1_DET_DEPT_S",
         "1=2014/10,4=1,5=0001,6=+0+,7=3,9=0+,10=0+"},
        {"사업부별, both boxes: 거래처 팀별 first", 0, 2, false,
         [](BillingStatementButtons& t) { t.customer(), t.s->chkSORT->setValue(1), t.s->Chk_Team1->setValue(1); }, "KNTQ08HI1_1_DET_DEPT_S",
         "1=2014/10,4=1,5=0001,6=+0+,7=4,9=0+,10=0+"},
        {"운송, 금액", 3, 0, true, none, "KNTQ0721_TRUCK_CUST_W", "1=2014/10,4=2,5=,6=+0+,7=,9=0+,10=0+"},
        {"운송, 수량, 업체별", 3, 1, false, cust, "KNTQ0721_TRUCK_COM_S", "1=2014/10,4=2,5=0001,6=+0+,7=1,9=0+,10=0+"},
        {"운송, 사업부별", 3, 2, true, cust, "KNTQ0721_TRUCK_DEPT_W", "1=2014/10,4=2,5=0001,6=+0+,7=2,9=0+,10=0+"},
        {"사업본부 전체: 9 and 10 emptied whatever the lists below show", 0, 1, false,
         [](BillingStatementButtons& t) {
             // The units are picked from the top down, then the headquarters list alone goes back
             // to its first row. The last values of 6, 9 and 10 must then be empty, although a
             // division had been picked.
             t.customer();
             pick(t.s->cboDEPT_NAME, u8("서울"));
             pick(t.s->cboPART_NAME, u8("수출사업부"));
             t.s->cboDEPT_NAME->setListIndex(0);
         },
         "KNTQ08HI1_1_DET_COM_S", "1=2014/10,4=1,5=0001,6=+0+,7=1,9=0+,10=0+"},
        {"headquarters 007", 0, 1, false, [](BillingStatementButtons& t) { t.customer(), pick(t.s->cboDEPT_NAME, u8("서울")); }, "KNTQ08HI1_1_DET_COM_S",
         "1=2014/10,4=1,5=0001,6=+0+007,7=1,9=0+,10=0+"},
        {"headquarters, division and team", 0, 1, false,
         [](BillingStatementButtons& t) {
             // The codes come from the fixture's rows: 서울 is 007, 수출사업부 is 004 and 1팀 is 012. Each
             // is the last value of its position, after the "0", hence "6=+0+007", "9=0+004" and
             // "10=0+012".
             t.customer();
             pick(t.s->cboDEPT_NAME, u8("서울"));
             pick(t.s->cboPART_NAME, u8("수출사업부"));
             pick(t.s->CBOCUST_TEAM, u8("1팀"));
         },
         "KNTQ08HI1_1_DET_COM_S", "1=2014/10,4=1,5=0001,6=+0+007,7=1,9=0+004,10=0+012"},
        // every item: the report's kinds of positions, the full day at 1
        {"전체, 거래처", 4, 0, false, none, "KNTQ08HI1_2_CUST_N", "1=2014/10/15,4=,5=,6=,7=,9=,10="},
        {"전체, 업체별, 금액", 4, 1, true, cust, "KNTQ08HI1_2_COM_N", "1=2014/10/15,4=,5=0001,6=,7=,9=,10="},
        {"전체, 사업부별", 4, 2, false, [](BillingStatementButtons& t) { t.customer(), t.s->chkSORT->setValue(1); }, "KNTQ08HI1_2_DEPT_N",
         "1=2014/10/15,4=,5=0001,6=,7=2,9=,10="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A day other than the first shows which reports get the whole date: position 1 is
        // "2014/10" for a single item and "2014/10/15" for every item.
        fresh("2014/10/15");
        s->optKNTQ08HI5_1[c.item]->setValue(true);
        s->optKNTQ08HI5_1_STEP[c.grouping]->setValue(true);
        s->chkKNTQ08HI5_1[c.amount ? 1 : 0]->setValue(true);
        // Runs after the grouping is chosen, because the boxes are disabled outside 사업부별 and a
        // change of grouping can untick them.
        c.set(*this);
        // The request is left in the panel's mReport instead of being returned. If the call
        // refused, going on would compare this row with a request it did not build, so the test
        // stops.
        ASSERT_TRUE(s->fnBillingStatementReady());
        const ReportRequest& r = s->mReport;
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", r), "");
        EXPECT_EQ(r.reportId, c.id);
        EXPECT_EQ(values(r, {1, 4, 5, 6, 7, 9, 10}), u8(c.positions));
        EXPECT_EQ(formula(r, "NUMBER"), "6");
        EXPECT_EQ(formula(r, "T_CHK"), c.amount ? "1" : "0");
        if (c.item == 4) continue;
        // The expected values come from the panel's own functions, so this checks that each
        // reaches its position, not what the value is.
        EXPECT_EQ(values(r, {2, 3, 8}), "2=" + s->fnScopeParam() + ",3=" + s->fnWorkKindParam() + ",8=" + s->fnProgressParam());
        // the order the positions are given in: 1, 2, 3, 4, 6, then 5 and 7, 8, the "0"s, the lists
        QStringList order;
        for (const auto& [n, v] : r.parameters) order << QString::number(n);
        // values() loses the order between positions, so it is checked here. Repeated positions
        // are told apart only by their turn: 6 comes first empty, then as "0", then as the
        // headquarters' code.
        EXPECT_EQ(order.join(','), "1,2,3,4,6,5,7,8,6,9,10,6,9,10");
    }
    // 업체별 and 사업부별 need a customer; nothing is fetched or logged without it
    for (int grouping : {1, 2}) {
        // Grouping 0 is left out because it needs no customer: the table's first row is accepted
        // with position 5 empty.
        SCOPED_TRACE(grouping);
        fresh("2014/10/15");
        s->optKNTQ08HI5_1_STEP[grouping]->setValue(true);
        expectRefused(s->btnKNTQ08HI5_1, "거래처를 선택하십시오.     ", s->txtCust_NAME);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// the subsidiary's note and every other's, the invoice trimmed, "전체" chosen for the panel after it
TEST_F(BillingStatementButtons, TheDebitNoteOfEachCustomer)
{
    ASSERT_TRUE(s);
    EXPECT_EQ(s->btnDebit->Caption(), "Debit Note" + QString(34, ' '));
    struct Case {
        const char* what;
        std::function<void(BillingStatementButtons&)> set;
        const char* id;
        const char* positions;
    };
    // The customer code decides both the report and position 7: 0003 gives DEBIT_NOTE_TEAM and 2,
    // 0001 gives DEBIT_NOTE and 1.
    const Case cases[] = {
        {"a customer", [](BillingStatementButtons& t) { t.customer(); }, "DEBIT_NOTE", "1=2014/10/07,2=0001,3=,4=,5=,7=1"},
        {"the subsidiary 0003",
         [](BillingStatementButtons& t) {
             // The code is put in directly after the name and LostFocus is not called, so the row
             // does not depend on the fixture holding a customer 0003.
             t.s->txtCust_NAME->setText("HS VINA");
             t.s->TxtCust_CODE->setText("0003");
         },
         "DEBIT_NOTE_TEAM", "1=2014/10/07,2=0003,3=,4=,5=,7=2"},
        {"an invoice typed with blanks",
         [](BillingStatementButtons& t) {
             t.customer();
             t.s->TxtInvoice->setText("  INV-2014-10 ");
         },
         "DEBIT_NOTE", "1=2014/10/07,2=0001,3=INV-2014-10,4=,5=,7=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // Another work kind is chosen first, so that finding OPTA chosen afterwards shows that
        // building the request changed it.
        s->OPTR->setValue(true);
        c.set(*this);
        const auto r = s->fnDebitNoteRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        EXPECT_EQ(r->reportId, c.id);
        EXPECT_EQ(values(*r, {1, 2, 3, 4, 5, 7}), c.positions);
        EXPECT_EQ(values(*r, {6}), "6=" + s->cboTEAM_CODE->Text().trimmed());
        EXPECT_EQ(formula(*r, "TODAY"), u8("기준일 : 2014년 10월 07일"));
        EXPECT_EQ(formula(*r, "USER"), u8("홍길동"));
        EXPECT_EQ(formula(*r, "COM_NAME"), s->txtCust_NAME->Text().trimmed());
        EXPECT_EQ(formula(*r, "NUMBER"), "<none>") << "the note sets none of the statements' formulas";
        EXPECT_TRUE(s->OPTA->Value()) << "전체 chosen, and it stays";
        EXPECT_EQ(s->fnWorkKindParam(), "");
        EXPECT_TRUE(r->mayPrint && r->mayExport);
    }
    // without a customer: the message under the program's title, the work kind kept, nothing logged
    fresh();
    // OPTR must still be chosen after the refusal, so the customer has to be checked before the
    // work kind is switched to 전체. The invoice is filled in to show that it does not stand in for
    // a customer.
    s->OPTR->setValue(true);
    s->TxtInvoice->setText("INV");
    expectRefused(s->btnDebit, "거래처를 입력하세요", s->txtCust_NAME);
    // The whole text is compared this time: a box reads as title, colon and message, so an empty
    // title leaves the colon in front.
    EXPECT_EQ(lastBox(), u8(": 거래처를 입력하세요")) << "no title of its own: the program's";
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK) << "no icon";
    EXPECT_TRUE(s->OPTR->Value());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace billing_statement_buttons_test
