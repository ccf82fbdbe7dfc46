// "일 청구지시량 현황", "일 청구량 현황", "일 청구 매출 현황", "일 미청구관리 현황" and "일 청구재고량 현황" of
// the billing panel: the report, heading and positions
// each grouping and option chooses, and the checks that refuse before anything is fetched or logged.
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
#include "platform/settings.h"
#include "reports/billing/KNTQ0960.h"

namespace billing_order_button_test {

using namespace financetest;

// Decodes the Korean literals of the tables as UTF-8, so that they compare equal to the captions,
// formulas and boxes read back as QString.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Two ways to test a button meet here. The tables of choices call the request function directly
// and look at what it returns, so nothing is printed; the refusal tests click the button and look
// at the box, the log and the report. The helpers below put the panel into a known state first,
// because one test runs many cases on the same panel.
class BillingOrderButton : public billingpaneltest::BillingPanel {
public:
    // Counts rows from 0, while the requests send the row plus one: row 5 goes out as 6, and -1,
    // no row chosen, as 0.
    void grouping(int row) { s->CBOGUBUN_LIST->setListIndex(row); }
    // the panel afresh with a customer, a style, the last item group, a buyer and a division
    void everyCondition()
    {
        // The reset comes before the fields are filled, so that it cannot wipe what the lines
        // below set.
        s->Data_Insert();
        s->DATNOWDate1->setText("2014/10/07");
        customer();
        // The blanks around the style are deliberate: the tests using this helper expect the STYLE
        // formula to read "AB12" without them.
        s->TXTSTYLE_NO->setText(" AB12 ");
        s->TXTPO_NO->setText("P9");
        // The last row is picked by its index because its text depends on the list loaded. For the
        // same reason the tests take the expected code from CBOTG_CODE and do not write it out.
        pick(s->CBOTG_NAME, s->CBOTG_NAME->List(s->CBOTG_NAME->ListCount() - 1));
        s->TXTBUY_CODE->setText("B1");
        s->TXTDIV_CODE->setText("D1");
    }
    // the value each position ends on, "1=...,2=..." for `positions`
    static QString params(const ReportRequest& r, std::initializer_list<int> positions)
    {
        // Walks all parameters for each position asked for, without stopping at a match, so the
        // last value set for a position wins. A position that was not set reads like one sent
        // empty: {8, 15} with only 8 set to "1" gives "8=1,15=". The result follows the order
        // asked for, not that of the request.
        QStringList out;
        for (int p : positions) {
            QString v;
            for (const auto& [n, value] : r.parameters)
                if (n == p) v = value;
            out << QString::number(p) + '=' + v;
        }
        return out.join(',');
    }
    // One way to have the button refuse. The box is matched by its beginning, and a focus of
    // nullptr leaves the focus unchecked. The focus member is a plain function pointer, so its
    // lambda may capture nothing, unlike the one of set.
    struct Refusal {
        const char* what;
        std::function<void(BillingOrderButton&)> set;
        const char* box; // "title: text"
        QWidget* (*focus)(P*); // nullptr: the period check's own
    };
    // Each case on the panel afresh (`reset` after the day) refused by `button` with its one box,
    // nothing fetched or logged, the focus where the box sends it (a disabled list keeps it where it was).
    void expectRefusals(btnButton* button, const std::function<void()>& reset, std::initializer_list<Refusal> cases)
    {
        // Read once for all cases. QApplication::focusWidget() is null while no widget of the
        // application has the focus, so without an active main window the comparison below would
        // fail for reasons that have nothing to do with the button.
        const bool active = numbertest::fnMainWindowActive();
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.what);
            s->Data_Insert();
            s->DATNOWDate1->setText("2014/10/07");
            // The order is reset, then case: what a case chooses has to win over the common
            // starting state, and a case that empties the day must do so after it was filled
            // above.
            reset();
            c.set(*this);
            // Counted after the case is set up, so that a box or log row caused by the setup
            // itself is not taken for one of the click.
            const int before = boxes(), rows = logged();
            button->Click();
            // Exactly one more box: the first failing check has to end the click, so two missing
            // fields must not give two boxes. As an ASSERT in a helper it leaves this function and
            // skips the remaining cases, but the calling test runs on.
            ASSERT_EQ(boxes(), before + 1);
            EXPECT_TRUE(lastBox().startsWith(u8(c.box))) << lastBox().toStdString();
            EXPECT_EQ(logged(), rows) << "nothing fetched or logged";
            EXPECT_EQ(gobjReport, nullptr);
            if (active && c.focus && c.focus(s)->isEnabled()) {
                // Lets pending events run first, so that a focus change still in the queue is done
                // before it is compared.
                QCoreApplication::processEvents();
                EXPECT_EQ(QApplication::focusWidget(), c.focus(s));
            }
        }
    }
};

// Builds the request for each grouping row and unit choice. Position 14 is the row plus one
// whatever report is chosen, while the report also depends on the units: row 4 with a team chosen
// gives KNTQ08C4_2_5_NEW, but with the all row of the teams it stays at KNTQ08C4_2_4_NEW, both
// with 14=5.
TEST_F(BillingOrderButton, TheReportHeadingAndPositionsOfEachChoice)
{
    ASSERT_TRUE(s);
    // A case whose id is nullptr expects no request but a refusal; its title and positions are not
    // read, so they may be nullptr too.
    struct Case {
        const char* what;
        std::function<void(BillingOrderButton&)> set;
        const char* id;
        const char* title;
        const char* positions; // 8, 9, 14 to 17
    };
    const Case cases[] = {
        {"as opened", [](BillingOrderButton&) {}, "KNTQ08C4_2_6_NEW", " S/#.", "8=1,9=1,14=6,15=,16=,17="},
        {"another grouping row ticks the detail box", [](BillingOrderButton& t) { t.grouping(0); }, "KNTQ08C4_2_1_NEW", "거래처",
         "8=,9=1,14=1,15=,16=,17="},
        {"영업팀별 needs no customer",
         [](BillingOrderButton& t) {
             t.grouping(1);
             // With this option the sales team report is chosen and position 9 goes empty. Row 1
             // would otherwise ask for a customer, as the refusal test below shows, and here none
             // is set.
             t.s->optKNTQ08C4_1[1]->setValue(true);
         },
         "KNTQ08C4_2_ASK_NEW", "", "8=,9=,14=2,15=,16=,17="},
        {"업체", [](BillingOrderButton& t) { t.customer(), t.grouping(1); }, "KNTQ08C4_2_2_NEW", "Alpha", "8=,9=1,14=2,15=,16=,17="},
        {"사업본부 without a headquarters chosen",
         [](BillingOrderButton& t) {
             t.customer();
             // The customer is set first so that its own check passes and the headquarters is what
             // is missing. Index -1 means no row at all, which is refused, whereas the row 사업본부 전체
             // is a valid choice that sends position 15 empty.
             t.s->cboDEPT_NAME->setListIndex(-1);
             t.grouping(2);
         },
         nullptr, nullptr, nullptr},
        {"사업본부 전체", [](BillingOrderButton& t) { t.units("사업본부 전체"), t.grouping(2); }, "KNTQ08C4_2_3_NEW", "Alpha 사업본부",
         "8=,9=1,14=3,15=,16=,17="},
        {"사업본부 서울", [](BillingOrderButton& t) { t.units("서울"), t.grouping(2); }, "KNTQ08C4_2_3_NEW", "Alpha 서울", "8=,9=1,14=3,15=007,16=,17="},
        {"사업부 전체", [](BillingOrderButton& t) { t.units("서울", "사업부 전체"), t.grouping(3); }, "KNTQ08C4_2_4_NEW", "Alpha 서울 사업부",
         "8=,9=1,14=4,15=007,16=,17="},
        {"a division", [](BillingOrderButton& t) { t.units("서울", "수출사업부"), t.grouping(3); }, "KNTQ08C4_2_4_NEW", "Alpha 서울 수출사업부",
         "8=,9=1,14=4,15=007,16=004,17="},
        {"팀, the first (all) team row", [](BillingOrderButton& t) { t.units("서울", "수출사업부", ""), t.grouping(4); }, "KNTQ08C4_2_4_NEW",
         "Alpha 서울 수출사업부 팀", "8=,9=1,14=5,15=007,16=004,17="},
        {"팀 under 사업부 전체 names no division", [](BillingOrderButton& t) { t.units("서울", "사업부 전체"), t.grouping(4); }, "KNTQ08C4_2_4_NEW",
         "Alpha 서울 팀", "8=,9=1,14=5,15=007,16=,17="},
        {"a team", [](BillingOrderButton& t) { t.units("서울", "수출사업부", "1팀"), t.grouping(4); }, "KNTQ08C4_2_5_NEW", "Alpha 서울 수출사업부 1팀",
         "8=,9=1,14=5,15=007,16=004,17=012"},
        {"S/#세부 with every unit and a style",
         [](BillingOrderButton& t) {
             t.units("서울", "수출사업부", "1팀");
             t.grouping(5);
             // Typed with blanks around it; the title expected ends in "S/#.AB12", so the style is
             // trimmed before it is put into the heading.
             t.s->TXTSTYLE_NO->setText(" AB12 ");
             t.s->TXTPO_NO->setText("P9");
         },
         "KNTQ08C4_2_6_NEW", "Alpha 서울 수출사업부 1팀 S/#.AB12", "8=1,9=1,14=6,15=007,16=004,17=012"},
        {"S/#세부 with the all entries, named as they stand",
         [](BillingOrderButton& t) {
             // The heading depends on the grouping for the same units: row 5 prints "사업부 전체" as it
             // stands, row 3 shortens it to "사업부" and row 4 leaves it out. Position 16 is empty in
             // all three.
             t.units("서울", "사업부 전체");
             t.grouping(5);
         },
         "KNTQ08C4_2_6_NEW", "Alpha 서울 사업부 전체 S/#.", "8=1,9=1,14=6,15=007,16=,17="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        s->DATNOWDate1->setText("2014/10/07");
        // The starting point of the table. One case switches to option 1, so the option is set
        // back here and not left to the order of the cases.
        s->optKNTQ08C4_1[0]->setValue(true);
        c.set(*this);
        const auto r = s->fnBillingOrderRequest();
        if (!c.id) {
            EXPECT_FALSE(r);
            // Compared in full, trailing blanks included, where expectRefusals only compares the
            // beginning.
            EXPECT_EQ(lastBox(), u8("사업본부 누락: 사업본부를 선택하십시오.     "));
            // The request is empty here, so the checks below, which dereference it, must not be
            // reached.
            continue;
        }
        ASSERT_TRUE(r);
        // The comparison is with an empty text: the request may hold nothing that the declarations
        // of KNTQ0960 do not know.
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        EXPECT_EQ(r->reportId, c.id);
        EXPECT_EQ(formula(*r, "TT_NAME"), u8(c.title));
        EXPECT_EQ(params(*r, {8, 9, 14, 15, 16, 17}), u8(c.positions));
    }
    // every other formula and position, on one full request
    s->Data_Insert();
    s->DATNOWDate1->setText("2014/10/07");
    units("서울", "수출사업부", "1팀");
    grouping(5);
    s->TXTSTYLE_NO->setText("AB12");
    s->TXTPO_NO->setText("P9");
    pick(s->CBOTG_NAME, s->CBOTG_NAME->List(s->CBOTG_NAME->ListCount() - 1));
    s->TXTBUY_CODE->setText("B1");
    s->TXTDIV_CODE->setText("D1");
    // Ticking this box empties position 10, which is why "10=" is expected below; a ticked box
    // that sends the empty value recurs in the other reports.
    s->chkKNTQ08C4_1_SALE->setValue(1);
    const auto r = s->fnBillingOrderRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(formula(*r, "TODAY"), u8("기준일 : 2014년 10월 07일"));
    EXPECT_EQ(formula(*r, "USER"), u8("홍길동"));
    EXPECT_EQ(formula(*r, "COM_NAME"), "Alpha");
    EXPECT_EQ(formula(*r, "STYLE"), "AB12");
    // The two formulas are joined to be checked at once: "1" and "1" give "11".
    EXPECT_EQ(formula(*r, "RPT_GUBUN") + formula(*r, "RPT_GUBUN01"), "11");
    // The customer, the style's number and the item group stand at 4, 5 and 6 here. The stock and
    // unbilled reports put the item group at 4 and move the other two up, so positions cannot be
    // copied from one report to another.
    EXPECT_EQ(params(*r, {1, 4, 5, 6, 10, 12, 13}), "1=2014/10/07,4=0001,5=P9,6=" + s->CBOTG_CODE->Text().trimmed() + ",10=,12=B1,13=D1");
    // The expected values come from the panel's own functions. This proves that each value lands
    // on its position, not that the value itself is right.
    EXPECT_EQ(params(*r, {2, 3, 7}), "2=" + s->fnScopeParam() + ",3=" + s->fnWorkKindParam() + ",7=" + s->fnProgressParam());
    EXPECT_TRUE(r->mayPrint && r->mayExport) << "the viewer's options left as they are";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(BillingOrderButton, TheChecksRefuseInTheirOrderAndLogNothing)
{
    ASSERT_TRUE(s);
    // The return type is written out because a lambda returning the text box's own pointer type
    // would not convert to the function pointer that Refusal holds.
    const auto name = [](P* p) -> QWidget* { return p->txtCust_NAME; };
    // Option 0 is set before each case because option 1 lets row 1 pass without a customer. The
    // title of the box differs by row: a missing customer is "거래처 누락" on row 1 and "업체 누락" on row
    // 2.
    expectRefusals(s->btnKNTQ08C4_1, [&] { s->optKNTQ08C4_1[0]->setValue(true); }, {
        {"an empty day before anything else",
         [](BillingOrderButton& t) {
             t.s->DATNOWDate1->setText({});
             // Row 2 without a customer would be refused as well, so the box about the day proves
             // that the day is checked first.
             t.grouping(2);
         },
         "조회일자 누락: 조회일자를 입력하십시오.     ", nullptr},
        {"업체 without a customer", [](BillingOrderButton& t) { t.grouping(1); }, "거래처 누락: 거래처를 선택하십시오.     ", name},
        {"업체, a name without its code",
         [](BillingOrderButton& t) {
             t.s->txtCust_NAME->setText("Alpha");
             // The name alone does not count as a customer: with the code emptied the click is
             // refused just as if nothing had been chosen.
             t.s->TxtCust_CODE->setText({});
             t.grouping(1);
         },
         "거래처 누락: 거래처를 선택하십시오.     ", name},
        {"사업본부 without a customer", [](BillingOrderButton& t) { t.grouping(2); }, "업체 누락: 업체를 선택하십시오.     ", name},
        {"사업부 under 사업본부 전체", [](BillingOrderButton& t) { t.units("사업본부 전체"), t.grouping(3); }, "사업부 누락: 사업부를 선택하십시오.     ",
         [](P* p) -> QWidget* { return p->cboPART_NAME; }},
        {"팀 under 사업본부 전체", [](BillingOrderButton& t) { t.units("사업본부 전체"), t.grouping(4); }, "사업부 누락: 사업부를 선택하십시오.     ",
         [](P* p) -> QWidget* { return p->cboPART_NAME; }},
    });
}

// "일 청구 매출 현황": the report, caption and positions of each sales grouping.
TEST_F(BillingOrderButton, TheSalesReportOfEachGrouping)
{
    ASSERT_TRUE(s);
    // Reads the button anew at each call, since the caption changes with the options.
    const auto caption = [&] { return s->btnKNTQ0405_AMT->Caption(); };
    EXPECT_EQ(caption(), u8("품목별 일 청구 매출 현황") + QString(20, ' ')) << "as opened";
    struct Case {
        const char* what;
        std::function<void(BillingOrderButton&)> set;
        const char* id;
        const char* caption;
        // The trailing blanks belong to the caption and are compared. They are kept as a number
        // because a wrong count inside a literal would be hard to see.
        int blanks;
        const char* positions; // 4, 5, 8, 12 to 15
    };
    // The sales option chooses the report and position 8 together: 업체별 and S/#별 send 1, 품목별 sends
    // 2 and 영업팀별 sends it empty. The grouping row has no say in the report and goes out at
    // position 12, row plus one, so row 4 gives 12=5 and no row gives 12=0.
    const Case cases[] = {
        {"as opened: 품목별, the grouping list on S/#세부, no customer", [](BillingOrderButton&) {}, "KNTQ0405_AMT_TG_NEW", "품목별 일 청구 매출 현황", 20,
         "4=,5=,8=2,12=6,13=,14=,15="},
        {"업체별", [](BillingOrderButton& t) { t.s->optKNTQ0404_AMT[0]->setValue(true); }, "KNTQ0405_AMT_COM_NEW", "업체별 일 청구 매출 현황", 20,
         "4=,5=,8=1,12=6,13=,14=,15="},
        {"S/#별 with a customer and a style",
         [](BillingOrderButton& t) {
             t.customer();
             t.s->TXTSTYLE_NO->setText("AB12");
             // The blanks are there to be trimmed: position 5 is expected as "P9".
             t.s->TXTPO_NO->setText(" P9 ");
             t.s->optKNTQ0404_AMT[1]->setValue(true);
         },
         "KNTQ0405_AMT_STYLE_NEW", "S/#별 일 청구 매출 현황", 21, "4=0001,5=P9,8=1,12=6,13=,14=,15="},
        {"영업팀별 with its own caption",
         [](BillingOrderButton& t) { t.s->optKNTQ0404_AMT[3]->setValue(true); }, "KNTQ0405_AMT_TEAM_NEW", "영업팀별 일 청구 매출 현황", 18,
         "4=,5=,8=,12=6,13=,14=,15="},
        {"the units of a team", [](BillingOrderButton& t) { t.units("서울", "수출사업부", "1팀"), t.grouping(4); }, "KNTQ0405_AMT_TG_NEW",
         "품목별 일 청구 매출 현황", 20, "4=0001,5=,8=2,12=5,13=007,14=004,15=012"},
        {"사업본부 전체 empties the division and team shown",
         [](BillingOrderButton& t) {
             t.units("서울", "수출사업부", "1팀");
             t.grouping(5);
             // The units were filled in first so that there is something to empty. Going to row 0
             // has to clear positions 13 to 15, while the customer at position 4 stays "0001".
             t.s->cboDEPT_NAME->setListIndex(0);
         },
         "KNTQ0405_AMT_TG_NEW", "품목별 일 청구 매출 현황", 20, "4=0001,5=,8=2,12=6,13=,14=,15="},
        {"no grouping row", [](BillingOrderButton& t) { t.grouping(-1); }, "KNTQ0405_AMT_TG_NEW", "품목별 일 청구 매출 현황", 20,
         "4=,5=,8=2,12=0,13=,14=,15="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        s->DATNOWDate1->setText("2014/10/07");
        // Option 2 is 품목별, the one the panel opens with; cases that name no option rely on it.
        s->optKNTQ0404_AMT[2]->setValue(true);
        c.set(*this);
        const auto r = s->fnBillingSalesRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        EXPECT_EQ(r->reportId, c.id);
        EXPECT_EQ(caption(), u8(c.caption) + QString(c.blanks, ' '));
        EXPECT_EQ(params(*r, {4, 5, 8, 12, 13, 14, 15}), u8(c.positions));
        EXPECT_EQ(formula(*r, "JOB_GUBUN") + formula(*r, "T_SNAME"), "<none><none>") << "no value of its own for these";
        EXPECT_TRUE(r->mayPrint && r->mayExport) << "the viewer's options left as they are";
    }
    // every other formula and position
    everyCondition();
    const auto r = s->fnBillingSalesRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(formula(*r, "TODAY"), u8("기준일 : 2014년 10월 07일"));
    EXPECT_EQ(formula(*r, "USER"), u8("홍길동"));
    EXPECT_EQ(formula(*r, "STYLE"), "AB12");
    EXPECT_EQ(params(*r, {1, 6, 9, 10, 11}), "1=2014/10/07,6=" + s->CBOTG_CODE->Text().trimmed() + ",9=" + s->cboTEAM_CODE->Text().trimmed() + ",10=B1,11=D1");
    EXPECT_EQ(params(*r, {2, 3, 7}), "2=" + s->fnScopeParam() + ",3=" + s->fnWorkKindParam() + ",7=" + s->fnProgressParam());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// "S/#별" asks for a customer and a style after the day; a refusal fetches and logs nothing.
TEST_F(BillingOrderButton, TheSalesChecksRefuseAndLogNothing)
{
    ASSERT_TRUE(s);
    // 품목별 needs neither customer nor style, so the reset starts from a state in which the day is
    // all that can be refused, and the cases switch to S/#별 themselves.
    expectRefusals(s->btnKNTQ0405_AMT, [&] { s->optKNTQ0404_AMT[2]->setValue(true); }, {
        {"an empty day, whatever the grouping", [](BillingOrderButton& t) { t.s->DATNOWDate1->setText({}); }, "조회일자 누락: 조회일자를 입력하십시오.     ", nullptr},
        {"S/#별 without a customer", [](BillingOrderButton& t) { t.s->optKNTQ0404_AMT[1]->setValue(true); }, "거래처 누락: 거래처를 선택하십시오.     ",
         [](P* p) -> QWidget* { return p->txtCust_NAME; }},
        {"S/#별 with a customer, without a style",
         [](BillingOrderButton& t) {
             // With the customer given, the style is what remains missing. Together with the case
             // before, where both are missing and the customer is named, this fixes the order of
             // the two checks.
             t.customer();
             t.s->optKNTQ0404_AMT[1]->setValue(true);
         },
         "스타일 누락: 스타일을 선택하십시오.     ", [](P* p) -> QWidget* { return p->TXTSTYLE_NO; }},
    });
}

// "일 청구재고량 현황": the two boxes keep one ticked, the caption follows them and the grouping, and
// the report, JOB_GUBUN and positions of each choice.
TEST_F(BillingOrderButton, TheStockReportOfEachChoice)
{
    ASSERT_TRUE(s);
    const auto caption = [&] { return s->btnKNTQ08C4_28->Caption(); };
    const auto padded = [](const char* text, int blanks) { return u8(text) + QString(blanks, ' '); };
    EXPECT_EQ(caption(), padded("품목별 일 청구재고량 현황", 19)) << "as opened";
    struct Case {
        const char* what;
        std::function<void(BillingOrderButton&)> set;
        // What the boxes must show after the case, not what it sets: unticking one of them can
        // tick the other.
        int quantity, amount; // the boxes after the clicks
        const char* caption;
        int blanks;
        const char* id;
        const char* job;
        const char* positions; // 8, 9, 10, 14 to 17
    };
    // The inner lambda copies i and v because it is stored in the table and runs after this call
    // has returned; references would dangle.
    const auto box = [](int i, int v) { return [i, v](BillingOrderButton& t) { t.s->chkKNTQ08C4_28[i]->setValue(v); }; };
    // Two choices make the report name: 품목별 adds TG, and both boxes ticked adds ALL. 업체별 and 영업팀별
    // share a file and differ in position 9, 1 against empty. JOB_GUBUN follows the 수량 box: "1"
    // while it is ticked, even with 금액 beside it, and empty when 금액 stands alone.
    const Case cases[] = {
        {"as opened", [](BillingOrderButton&) {}, 1, 0, "품목별 일 청구재고량 현황", 19, "KNTQ08C4_28_TG_NEW", "1", "8=1,9=2,10=1,14=6,15=,16=,17="},
        {"수량 unticked alone ticks 금액", box(0, 0), 0, 1, "품목별 일 청구재고금 현황", 19, "KNTQ08C4_28_TG_NEW", "", "8=1,9=2,10=1,14=6,15=,16=,17="},
        {"금액 unticked alone ticks 수량 again",
         [](BillingOrderButton& t) {
             // Two steps of the keep-one rule: from 수량 alone this line moves the tick to 금액, and
             // the next line moves it back, so the case ends where it began, at 1 and 0.
             t.s->chkKNTQ08C4_28[0]->setValue(0);
             t.s->chkKNTQ08C4_28[1]->setValue(0);
         },
         1, 0, "품목별 일 청구재고량 현황", 19, "KNTQ08C4_28_TG_NEW", "1", "8=1,9=2,10=1,14=6,15=,16=,17="},
        {"both with 업체별",
         [](BillingOrderButton& t) {
             t.s->chkKNTQ08C4_28[1]->setValue(1);
             t.s->optKNTQ08C4_28[1]->setValue(true);
         },
         1, 1, "업체별 일 청구재고량.재고금 현황", 12, "KNTQ08C4_28_ALL_NEW", "1", "8=1,9=1,10=1,14=6,15=,16=,17="},
        {"both with 품목별", box(1, 1), 1, 1, "품목별 일 청구재고량.재고금 현황", 12, "KNTQ08C4_28_ALL_TG_NEW", "1", "8=1,9=2,10=1,14=6,15=,16=,17="},
        {"영업팀별 reads 영업팁별, the same file as 업체별", [](BillingOrderButton& t) { t.s->optKNTQ08C4_28[2]->setValue(true); }, 1, 0,
         "영업팁별 일 청구재고량 현황", 17, "KNTQ08C4_28_NEW", "1", "8=1,9=,10=1,14=6,15=,16=,17="},
        {"금액 alone by sales team",
         [](BillingOrderButton& t) {
             t.s->optKNTQ08C4_28[2]->setValue(true);
             // 금액 is ticked before 수량 is unticked, so the panel passes through both ticked and the
             // case reaches 금액 alone by its own clicks.
             t.s->chkKNTQ08C4_28[1]->setValue(1);
             t.s->chkKNTQ08C4_28[0]->setValue(0);
         },
         0, 1, "영업팁별 일 청구재고금 현황", 17, "KNTQ08C4_28_NEW", "", "8=1,9=,10=1,14=6,15=,16=,17="},
        {"both by sales team", [](BillingOrderButton& t) { t.s->optKNTQ08C4_28[2]->setValue(true), t.s->chkKNTQ08C4_28[1]->setValue(1); }, 1, 1,
         "영업팁별 일 청구재고량.재고금 현황", 10, "KNTQ08C4_28_ALL_NEW", "1", "8=1,9=,10=1,14=6,15=,16=,17="},
        {"세부 and 영업팀 ticked send empty",
         [](BillingOrderButton& t) {
             // These two boxes work the other way round from what one expects: unticked sends "1"
             // at positions 8 and 10, ticked sends them empty.
             t.s->chkKNTQ08C4_28_SEBU->setValue(1);
             t.s->chkKNTQ08C4_28_SALE->setValue(1);
         },
         1, 0, "품목별 일 청구재고량 현황", 19, "KNTQ08C4_28_TG_NEW", "1", "8=,9=2,10=,14=6,15=,16=,17="},
        {"사업본부 전체 empties the division and team shown",
         [](BillingOrderButton& t) {
             t.units("서울", "수출사업부", "1팀");
             t.s->cboDEPT_NAME->setListIndex(0);
         },
         1, 0, "품목별 일 청구재고량 현황", 19, "KNTQ08C4_28_TG_NEW", "1", "8=1,9=2,10=1,14=6,15=,16=,17="},
        {"a team", [](BillingOrderButton& t) { t.units("서울", "수출사업부", "1팀"), t.grouping(4); }, 1, 0, "품목별 일 청구재고량 현황", 19,
         "KNTQ08C4_28_TG_NEW", "1", "8=1,9=2,10=1,14=5,15=007,16=004,17=012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        s->DATNOWDate1->setText("2014/10/07");
        s->optKNTQ08C4_28[0]->setValue(true);
        // 수량 is ticked before 금액 is cleared, so one box stays ticked throughout and the keep-one
        // rule does not step in during the reset.
        s->chkKNTQ08C4_28[0]->setValue(1);
        s->chkKNTQ08C4_28[1]->setValue(0);
        s->chkKNTQ08C4_28_SEBU->setValue(0);
        s->chkKNTQ08C4_28_SALE->setValue(0);
        c.set(*this);
        // The boxes are checked before caption and request, which both follow from them, so a
        // failure here explains the ones below it.
        EXPECT_EQ(s->chkKNTQ08C4_28[0]->Value(), c.quantity);
        EXPECT_EQ(s->chkKNTQ08C4_28[1]->Value(), c.amount);
        EXPECT_EQ(caption(), padded(c.caption, c.blanks));
        const auto r = s->fnBillingStockRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        EXPECT_EQ(r->reportId, c.id);
        EXPECT_EQ(formula(*r, "JOB_GUBUN"), c.job);
        EXPECT_EQ(formula(*r, "T_SNAME"), "<none>");
        EXPECT_EQ(params(*r, {8, 9, 10, 14, 15, 16, 17}), u8(c.positions));
        EXPECT_TRUE(r->mayPrint && r->mayExport) << "the viewer's options left as they are";
    }
    // the other formulas and positions, in their order (the item group before the customer)
    everyCondition();
    const auto r = s->fnBillingStockRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(formula(*r, "TODAY") + "|" + formula(*r, "USER") + "|" + formula(*r, "STYLE"), u8("기준일 : 2014년 10월 07일|홍길동|AB12"));
    // The item group is at 4, the customer at 5 and the style's number at 6. All of them are plain
    // texts, so a swap would not fail by type; this line is what catches it.
    EXPECT_EQ(params(*r, {1, 4, 5, 6, 11, 12, 13}), "1=2014/10/07,4=" + s->CBOTG_CODE->Text().trimmed() + ",5=0001,6=P9,11=" + s->cboTEAM_CODE->Text().trimmed() + ",12=B1,13=D1");
    EXPECT_EQ(params(*r, {2, 3, 7}), "2=" + s->fnScopeParam() + ",3=" + s->fnWorkKindParam() + ",7=" + s->fnProgressParam());
    // a refused period check fetches and logs nothing
    s->DATNOWDate1->setText({});
    // Taken after the day is emptied, so that the counts cover the click alone.
    const int before = boxes(), rows = logged();
    s->btnKNTQ08C4_28->Click();
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_EQ(logged(), rows);
    EXPECT_EQ(gobjReport, nullptr);
}

// "일 미청구관리 현황": the captions of both members, and the report, JOB_GUBUN and positions of
// each choice; both members run the same request.
TEST_F(BillingOrderButton, TheUnbilledReportOfEachChoice)
{
    ASSERT_TRUE(s);
    const auto padded = [](const char* text, int blanks) { return u8(text) + QString(blanks, ' '); };
    // Both captions follow the same grouping option. The second is one character longer and has
    // two blanks fewer, 19 against 21, and 영업팀별, again one character longer, takes two more away
    // from each: 19 and 17.
    EXPECT_EQ(s->btnKNTQ08C4_26[0]->Caption() + "|" + s->btnKNTQ08C4_26[1]->Caption(),
              padded("품목별 일 청구관리 현황", 21) + "|" + padded("품목별 일 미청구관리 현황", 19))
        << "as opened";
    struct Case {
        const char* what;
        std::function<void(BillingOrderButton&)> set;
        const char* member0;
        int blanks0;
        const char* member1;
        int blanks1;
        const char* id;
        const char* job;
        // The currency choice sits at 14, so the grouping and the units stand one position later
        // than in the stock report: 15 to 18 instead of 14 to 17.
        const char* positions; // 8, 9, 10, 14 to 18
    };
    const Case cases[] = {
        {"as opened", [](BillingOrderButton&) {}, "품목별 일 청구관리 현황", 21, "품목별 일 미청구관리 현황", 19, "KNTQ08C4_26_NOASK_TG_NEW", "1",
         "8=1,9=2,10=1,14=,15=6,16=,17=,18="},
        {"업체별", [](BillingOrderButton& t) { t.s->optKNTQ08C4_26[1]->setValue(true); }, "업체별 일 청구관리 현황", 21, "업체별 일 미청구관리 현황", 19,
         "KNTQ08C4_26_NOASK_NEW", "1", "8=1,9=1,10=1,14=,15=6,16=,17=,18="},
        {"영업팀별, the same file", [](BillingOrderButton& t) { t.s->optKNTQ08C4_26[2]->setValue(true); }, "영업팀별 일 청구관리 현황", 19,
         "영업팀별 일 미청구관리 현황", 17, "KNTQ08C4_26_NOASK_NEW", "1", "8=1,9=,10=1,14=,15=6,16=,17=,18="},
        {"금액 changes neither file nor caption", [](BillingOrderButton& t) { t.s->chkKNTQ08C4_26[1]->setValue(true); }, "품목별 일 청구관리 현황", 21,
         "품목별 일 미청구관리 현황", 19, "KNTQ08C4_26_NOASK_TG_NEW", "", "8=1,9=2,10=1,14=,15=6,16=,17=,18="},
        {"세부, 영업팀 and VND ticked",
         [](BillingOrderButton& t) {
             t.s->chkKNTQ08C4_26_SEBU->setValue(1);
             t.s->chkKNTQ08C4_26_SALE->setValue(1);
             // The three boxes do not agree in sense: ticking the first two empties positions 8
             // and 10, while ticking VND fills position 14 with "1".
             t.s->CHKVND->setValue(1);
         },
         "품목별 일 청구관리 현황", 21, "품목별 일 미청구관리 현황", 19, "KNTQ08C4_26_NOASK_TG_NEW", "1", "8=,9=2,10=,14=1,15=6,16=,17=,18="},
        {"사업본부 전체 empties the division and team shown",
         [](BillingOrderButton& t) {
             t.units("서울", "수출사업부", "1팀");
             t.grouping(5);
             t.s->cboDEPT_NAME->setListIndex(0);
         },
         "품목별 일 청구관리 현황", 21, "품목별 일 미청구관리 현황", 19, "KNTQ08C4_26_NOASK_TG_NEW", "1", "8=1,9=2,10=1,14=,15=6,16=,17=,18="},
        {"a headquarters with 사업부 전체", [](BillingOrderButton& t) { t.units("서울", "사업부 전체"), t.grouping(5); }, "품목별 일 청구관리 현황", 21,
         "품목별 일 미청구관리 현황", 19, "KNTQ08C4_26_NOASK_TG_NEW", "1", "8=1,9=2,10=1,14=,15=6,16=007,17=,18="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        s->DATNOWDate1->setText("2014/10/07");
        s->optKNTQ08C4_26[0]->setValue(true);
        // 수량 is set here before each case. A case that then sets 금액 expects an empty JOB_GUBUN,
        // unlike the stock report, where both ticked still gives "1"; the file stays the same
        // either way.
        s->chkKNTQ08C4_26[0]->setValue(true);
        // Cleared by hand so that the case ticking all three leaves nothing behind for the cases
        // after it.
        for (CheckBox* b : {s->chkKNTQ08C4_26_SEBU, s->chkKNTQ08C4_26_SALE, s->CHKVND}) b->setValue(0);
        c.set(*this);
        EXPECT_EQ(s->btnKNTQ08C4_26[0]->Caption(), padded(c.member0, c.blanks0));
        EXPECT_EQ(s->btnKNTQ08C4_26[1]->Caption(), padded(c.member1, c.blanks1));
        const auto r = s->fnUnbilledRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        EXPECT_EQ(r->reportId, c.id);
        EXPECT_EQ(formula(*r, "JOB_GUBUN"), c.job);
        EXPECT_EQ(formula(*r, "T_SNAME"), u8("공장명 : 베트남 (주)해솔섬유"));
        EXPECT_EQ(params(*r, {8, 9, 10, 14, 15, 16, 17, 18}), u8(c.positions));
        EXPECT_TRUE(r->mayPrint && r->mayExport) << "the viewer's options left as they are";
    }
    // the other formulas and positions, in their order (the item group before the customer)
    everyCondition();
    const auto r = s->fnUnbilledRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(formula(*r, "TODAY") + "|" + formula(*r, "USER") + "|" + formula(*r, "STYLE"), u8("기준일 : 2014년 10월 07일|홍길동|AB12"));
    EXPECT_EQ(params(*r, {1, 4, 5, 6, 11, 12, 13}),
              "1=2014/10/07,4=" + s->CBOTG_CODE->Text().trimmed() + ",5=0001,6=P9,11=" + s->cboTEAM_CODE->Text().trimmed() + ",12=B1,13=D1");
    EXPECT_EQ(params(*r, {2, 3, 7}), "2=" + s->fnScopeParam() + ",3=" + s->fnWorkKindParam() + ",7=" + s->fnProgressParam());
    // either member: a refused period check fetches and logs nothing
    s->DATNOWDate1->setText({});
    // The day stays empty for both clicks, and the counts are taken again for each, since the
    // first click has already added a box.
    for (btnButton* b : s->btnKNTQ08C4_26) {
        const int before = boxes(), rows = logged();
        b->Click();
        EXPECT_EQ(boxes(), before + 1);
        EXPECT_EQ(logged(), rows);
        EXPECT_EQ(gobjReport, nullptr);
    }
}

// "일 청구량 현황": each item's report and code, the detail box allowed for "전체" alone.
TEST_F(BillingOrderButton, TheQuantityReportOfEachItem)
{
    ASSERT_TRUE(s);
    const auto padded = [](const char* text, int blanks) { return u8(text) + QString(blanks, ' '); };
    EXPECT_EQ(s->btnKNTQ08C4_3->Caption(), padded("일 편직 청구량 현황", 25)) << "as opened";
    EXPECT_FALSE(s->chkKNTQ08C4_3_SEBU->isEnabled());
    struct Case {
        const char* what;
        std::function<void(BillingOrderButton&)> set;
        const char* caption;
        int blanks;
        // Enabled and ticked are checked apart: the detail box can be allowed yet unticked, as
        // after returning to 전체.
        bool detailEnabled;
        int detail;
        const char* id;
        const char* positions; // 4, 5, 7, 9, 10, 11, 15 to 18
    };
    // The number is the index of the option, not the item code sent at position 4: options 0 to 3
    // send 1, 3, 4 and 2, and option 4, 전체, sends it empty. Option 3, 운송, also has a report of its
    // own, and 전체 another.
    const auto item = [](int i) { return [i](BillingOrderButton& t) { t.s->optKNTQ08C4_3[i]->setValue(true); }; };
    const Case cases[] = {
        {"as opened: 편직", [](BillingOrderButton&) {}, "일 편직 청구량 현황", 25, false, 0, "KNTQ08C4_3_DET_NEW", "4=1,5=,7=,9=1,10=1,11=1,15=6,16=,17=,18="},
        {"대체", item(1), "일 대체 청구량 현황", 25, false, 0, "KNTQ08C4_3_DET_NEW", "4=3,5=,7=,9=1,10=1,11=1,15=6,16=,17=,18="},
        {"기타", item(2), "일 기타 청구량 현황", 25, false, 0, "KNTQ08C4_3_DET_NEW", "4=4,5=,7=,9=1,10=1,11=1,15=6,16=,17=,18="},
        {"운송", item(3), "일 운송 청구량 현황", 25, false, 0, "KNTQ0721_TRUCK_1_NEW", "4=2,5=,7=,9=1,10=1,11=1,15=6,16=,17=,18="},
        {"전체 without 세부", item(4), "일 청구량 현황", 30, true, 0, "KNTQ08C4_3_NEW", "4=,5=,7=,9=1,10=1,11=1,15=6,16=,17=,18="},
        {"전체 with 세부",
         [](BillingOrderButton& t) {
             t.s->optKNTQ08C4_3[4]->setValue(true);
             // Needs 전체 chosen first, because the box is disabled for a single item. Ticked, it
             // empties position 9.
             t.s->chkKNTQ08C4_3_SEBU->setValue(1);
         },
         "일 청구량 현황", 30, true, 1, "KNTQ08C4_3_NEW", "4=,5=,7=,9=,10=1,11=1,15=6,16=,17=,18="},
        {"세부 ticked, then 기타: unticked and disabled at once",
         [](BillingOrderButton& t) {
             t.s->optKNTQ08C4_3[4]->setValue(true);
             t.s->chkKNTQ08C4_3_SEBU->setValue(1);
             // Leaving 전체 has to untick the box as well as disable it; a tick left behind would
             // keep position 9 empty, and 9=1 is expected here.
             t.s->optKNTQ08C4_3[2]->setValue(true);
         },
         "일 기타 청구량 현황", 25, false, 0, "KNTQ08C4_3_DET_NEW", "4=4,5=,7=,9=1,10=1,11=1,15=6,16=,17=,18="},
        {"전체 again: enabled, unticked",
         [](BillingOrderButton& t) {
             t.s->optKNTQ08C4_3[4]->setValue(true);
             t.s->chkKNTQ08C4_3_SEBU->setValue(1);
             t.s->optKNTQ08C4_3[2]->setValue(true);
             // Coming back to 전체 enables the box but does not restore the earlier tick.
             t.s->optKNTQ08C4_3[4]->setValue(true);
         },
         "일 청구량 현황", 30, true, 0, "KNTQ08C4_3_NEW", "4=,5=,7=,9=1,10=1,11=1,15=6,16=,17=,18="},
        {"영업팀별 with 영업팀 ticked",
         [](BillingOrderButton& t) {
             // Option and box together empty positions 10 and 11, while the report and position 9
             // stay as they were.
             t.s->optKNTQ08C4_3_SALE[1]->setValue(true);
             t.s->chkKNTQ08C4_3_SALE->setValue(1);
         },
         "일 편직 청구량 현황", 25, false, 0, "KNTQ08C4_3_DET_NEW", "4=1,5=,7=,9=1,10=,11=,15=6,16=,17=,18="},
        {"a customer and its team", [](BillingOrderButton& t) { t.units("서울", "수출사업부", "1팀"), t.grouping(4); }, "일 편직 청구량 현황", 25, false, 0,
         "KNTQ08C4_3_DET_NEW", "4=1,5=0001,7=,9=1,10=1,11=1,15=5,16=007,17=004,18=012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop sets no item itself. The case after "전체 again" expects 편직 with the detail box
        // disabled, so this reset has to bring both back; if it stopped doing so, the later cases
        // would fail.
        s->Data_Insert();
        s->DATNOWDate1->setText("2014/10/07");
        s->optKNTQ08C4_3_SALE[0]->setValue(true);
        s->chkKNTQ08C4_3_SALE->setValue(0);
        c.set(*this);
        EXPECT_EQ(s->btnKNTQ08C4_3->Caption(), padded(c.caption, c.blanks));
        EXPECT_EQ(s->chkKNTQ08C4_3_SEBU->isEnabled(), c.detailEnabled);
        EXPECT_EQ(s->chkKNTQ08C4_3_SEBU->Value(), c.detail);
        const auto r = s->fnBillingQuantityRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        EXPECT_EQ(r->reportId, c.id);
        EXPECT_EQ(params(*r, {4, 5, 7, 9, 10, 11, 15, 16, 17, 18}), u8(c.positions));
        EXPECT_EQ(formula(*r, "RPT_GUBUN"), "1");
        EXPECT_TRUE(r->mayPrint && r->mayExport) << "the viewer's options left as they are";
    }
    // no customer: the report still prints with the empty values; with one, its name
    everyCondition();
    const auto r = s->fnBillingQuantityRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(formula(*r, "TODAY") + "|" + formula(*r, "USER") + "|" + formula(*r, "COM_NAME") + "|" + formula(*r, "STYLE"),
              u8("기준일 : 2014년 10월 07일|홍길동|Alpha|AB12"));
    // The billed item takes position 4 here, which pushes the others up by one against the billing
    // instruction: the style's number is at 6 instead of 5, the buyer at 13 instead of 12 and the
    // progress at 8 instead of 7.
    EXPECT_EQ(params(*r, {1, 6, 12, 13, 14}), "1=2014/10/07,6=P9,12=" + s->cboTEAM_CODE->Text().trimmed() + ",13=B1,14=D1");
    EXPECT_EQ(params(*r, {2, 3, 8}), "2=" + s->fnScopeParam() + ",3=" + s->fnWorkKindParam() + ",8=" + s->fnProgressParam());
    // a refused period check fetches and logs nothing
    expectRefusals(s->btnKNTQ08C4_3, [] {}, {{"an empty day", [](BillingOrderButton& t) { t.s->DATNOWDate1->setText({}); }, "조회일자 누락: 조회일자를 입력하십시오.     ", nullptr}});
}

} // namespace billing_order_button_test
