// "일 운송료 지급 현황" (btnKNTQ0721_1) and "운송료 지급 청구 내역서" (btnButton01) of the billing
// panel: the caption, the report each choice opens with its formulas and positions, and the checks
// that refuse before anything is fetched or logged.
#include <functional>

#include "app/printing/report_call.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/billing/billing_panel_test.h"

namespace truck_buttons_test {

QString t8(const char* s) { return QString::fromUtf8(s); }

// The case tables below hold lambdas that take a TruckButtons&, so monthly() has to stay public: a
// protected member could not be reached through that reference from the class TEST_F derives.
class TruckButtons : public billingpaneltest::BillingPanel {
public:
    // the panel afresh on the day 2014/10/15, the day status row as the form sets it (a reset
    // keeps the options of the rows)
    void fresh()
    {
        // The reset comes first and the settings follow, so that each case starts from the same
        // known state whatever the case before it chose.
        s->Data_Insert();
        s->DATNOWDate1->setText("2014/10/15");
        // These three rows are set back by hand because their options survive the reset. Without
        // this the 청구 choice of one case would still be on in the next, and position 6 would come
        // out empty instead of 1.
        s->optKNTQ0721_1_GUBUN[0]->setValue(true);
        s->optKNTQ0721_1[0]->setValue(true);
        s->chkKNTQ0721_1_SALE->setValue(0);
        // Position 12 of the day status is this index plus one: index 5 gives the "12=6" of most
        // cases, index 0 the "12=1" of the 거래처 row.
        s->CBOGUBUN_LIST->setListIndex(5);
    }
    // the monthly kind on `month`, paid or billed, the grouping option (1 to 5) and the detail box
    void monthly(bool paid, const char* month, int grouping, bool detail)
    {
        (paid ? s->OptPay : s->OptAsk)->setValue(true);
        s->Opt_MON->setValue(true);
        s->DATNOWDate->setText(t8(month));
        // The grouping number counts from 1, so 1 picks OptWCode and 5 OptWTeam; 0 or 6 would read
        // outside the array. OptWStyle is not among them, and the test that needs it sets it
        // directly.
        OptionButton* const groupings[] = {s->OptWCode, s->OptWCust, s->OptWBuyer, s->OptWDivi, s->OptWTeam};
        groupings[grouping - 1]->setValue(true);
        s->ChkDetail01->setValue(detail ? 1 : 0);
    }
    // every position given, "1=...,2=...", in order
    static QString params(const ReportRequest& r)
    {
        // The map sorts by number, so the text does not depend on the order in which the request
        // lists its positions, and 10 comes after 9. An empty value still shows as "5=", while a
        // position that was not passed is absent, so the two are told apart. A number given twice
        // keeps only its last value.
        QMap<int, QString> at;
        for (const auto& [n, value] : r.parameters) at[n] = value;
        QStringList out;
        for (auto it = at.begin(); it != at.end(); ++it) out << QString::number(it.key()) + '=' + it.value();
        return out.join(',');
    }
};

TEST_F(TruckButtons, TheDayStatusOfEachChoice)
{
    // Everything below dereferences s, so the test stops here when there is no panel.
    ASSERT_TRUE(s);
    // Each case changes the fresh panel through set and states the positions from 4 onwards.
    // Positions 1 to 3 are compared in the loop with what the panel itself returns.
    struct Case {
        const char* what;
        std::function<void(TruckButtons&)> set;
        const char* positions; // 4 to 15
    };
    const Case cases[] = {
        {"as opened: paid, per company, no customer or style", [](TruckButtons&) {}, "4=,5=,6=1,7=1,8=1,9=,10=,11=,12=6,13=,14=,15="},
        {"청구", [](TruckButtons& t) { t.s->optKNTQ0721_1_GUBUN[1]->setValue(true); }, "4=,5=,6=,7=1,8=1,9=,10=,11=,12=6,13=,14=,15="},
        {"영업팀별 with 영업팀 ticked",
         [](TruckButtons& t) {
             // Option and tick change together here, and both 7 and 8 are expected to turn empty;
             // the case does not separate which setting empties which.
             t.s->optKNTQ0721_1[1]->setValue(true);
             t.s->chkKNTQ0721_1_SALE->setValue(1);
         },
         "4=,5=,6=1,7=,8=,9=,10=,11=,12=6,13=,14=,15="},
        {"거래처 row", [](TruckButtons& t) { t.s->CBOGUBUN_LIST->setListIndex(0); }, "4=,5=,6=1,7=1,8=1,9=,10=,11=,12=1,13=,14=,15="},
        {"사업본부 전체 while a team is still shown",
         [](TruckButtons& t) {
             // The last pick decides: going back to 사업본부 전체 must empty 13, 14 and 15, although a
             // part and a team were picked before it. The same picks without that step give 007,
             // 004 and 012 in the last case.
             t.customer();
             t.pick(t.s->cboDEPT_NAME, t8("서울"));
             t.pick(t.s->cboPART_NAME, t8("수출사업부"));
             t.pick(t.s->CBOCUST_TEAM, t8("1팀"));
             t.pick(t.s->cboDEPT_NAME, t8("사업본부 전체"));
         },
         "4=0001,5=,6=1,7=1,8=1,9=,10=,11=,12=6,13=,14=,15="},
        {"headquarters 7 with 사업부 전체",
         [](TruckButtons& t) {
             // The headquarters alone fills 13 with 007; 사업부 전체 leaves 14 and 15 empty.
             t.customer();
             t.pick(t.s->cboDEPT_NAME, t8("서울"));
             t.pick(t.s->cboPART_NAME, t8("사업부 전체"));
         },
         "4=0001,5=,6=1,7=1,8=1,9=,10=,11=,12=6,13=007,14=,15="},
        {"every condition",
         [](TruckButtons& t) {
             t.customer();
             t.pick(t.s->cboDEPT_NAME, t8("서울"));
             t.pick(t.s->cboPART_NAME, t8("수출사업부"));
             t.pick(t.s->CBOCUST_TEAM, t8("1팀"));
             // The blanks around the values are deliberate: " P9 " must arrive as "5=P9". The
             // style number goes into no position, only into the STYLE formula.
             t.s->TXTSTYLE_NO->setText(" AB12 ");
             t.s->TXTPO_NO->setText(" P9 ");
             t.s->TXTBUY_CODE->setText("B1");
             t.s->TXTDIV_CODE->setText("D1");
         },
         "4=0001,5=P9,6=1,7=1,8=1,9=,10=B1,11=D1,12=6,13=007,14=004,15=012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.set(*this);
        const auto r = s->fnTruckDayRequest();
        // r is dereferenced from here on, so an empty request ends the whole test, including the
        // cases still to come.
        ASSERT_TRUE(r);
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        // One report serves every choice; the cases differ only in their positions and formulas.
        EXPECT_EQ(r->reportId, "KNTQ0721_1_NEW");
        const QString all = params(*r);
        // Positions 2 and 3 are compared with the panel's own functions, so this checks that the
        // values are passed under the right numbers, not what the values are.
        EXPECT_TRUE(all.startsWith("1=2014/10/15,2=" + s->fnScopeParam() + ",3=" + s->fnWorkKindParam() + ",")) << all.toStdString();
        // The search for ",4=" cannot stop at ",14=", and the +1 drops the comma. The text runs to
        // the end, so an unexpected position 16 would fail too.
        EXPECT_EQ(all.mid(all.indexOf(",4=") + 1), t8(c.positions));
        EXPECT_EQ(formula(*r, "TODAY"), t8("기준일 : 2014년 10월 15일"));
        EXPECT_EQ(formula(*r, "USER"), t8("홍길동"));
        EXPECT_EQ(formula(*r, "COM_NAME"), s->txtCust_NAME->Text().trimmed());
        EXPECT_EQ(formula(*r, "STYLE"), s->TXTSTYLE_NO->Text().trimmed());
    }
    // the caption of each option, 25 blanks after it
    s->optKNTQ0721_1_GUBUN[1]->setValue(true);
    // The last case left 지급 chosen, so choosing 청구 and then 지급 again makes the caption change in
    // both directions.
    EXPECT_EQ(s->btnKNTQ0721_1->Caption(), t8("일 운송료 청구 현황") + QString(25, ' '));
    s->optKNTQ0721_1_GUBUN[0]->setValue(true);
    EXPECT_EQ(s->btnKNTQ0721_1->Caption(), t8("일 운송료 지급 현황") + QString(25, ' '));
    // the daily check: an empty day box refuses before anything is fetched
    fresh();
    // Only the day is cleared after fresh(), which leaves it as the one reason to refuse.
    s->DATNOWDate1->setText({});
    // Boxes and log rows are compared with counts taken just before the click, so whatever the
    // cases above added does not matter.
    const int before = boxes(), rows = logged();
    s->btnKNTQ0721_1->Click();
    EXPECT_EQ(boxes(), before + 1);
    EXPECT_TRUE(lastBox().startsWith(t8("조회일자 누락: 조회일자를 입력하십시오."))) << lastBox().toStdString();
    EXPECT_EQ(logged(), rows);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// The monthly statements of both families: the id, the period texts and the positions.
TEST_F(TruckButtons, TheMonthlyStatementOfEachGrouping)
{
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        bool paid;
        const char* month;
        int grouping;
        bool detail, withCustomer;
        const char *id, *kikan, *days, *positions;
    };
    const char* const oct = "2014년 10월 01일 ~ 2014년 10월 31일";
    // %1 takes the grouping code, %2 the work kind and %3 the team code, filled in at the
    // comparison below. For 바이어별 the third position becomes "3=1", for 업체별 "3=".
    const char* const eight = "1=2014/10,2=0001,3=%1,4=P9,5=%2,6=%3,7=B1,8=D1";
    // Grouping 1 expects an empty position 2 even with a customer chosen, and a period text of the
    // month alone with no day count. The other groupings pass 0001 and write the month out to its
    // last day, which the February rows pin at 28. Under 업체별 the detail box changes the id in both
    // families, but only 지급 also goes from three positions to eight.
    const Case cases[] = {
        {"지급, 거래처, 세부", true, "2014/10", 1, true, false, "KNTQ0721AA", "2014년 10월", "", "1=2014/10,2=,3="},
        {"지급, 거래처", true, "2014/10", 1, false, true, "KNTQ0721A", "2014년 10월", "", "1=2014/10,2=,3="},
        {"지급, 업체별, 세부", true, "2014/10", 2, true, true, "KNTQ0721", oct, "(31일간)", eight},
        {"지급, 업체별", true, "2014/10", 2, false, true, "KNTQ0721C", oct, "(31일간)", "1=2014/10,2=0001,3="},
        {"지급, 바이어별", true, "2014/10", 3, false, true, "KNTQ0721_B", oct, "(31일간)", eight},
        {"지급, 사업부별", true, "2014/10", 4, false, true, "KNTQ0721D", oct, "(31일간)", eight},
        {"지급, 팀별", true, "2014/10", 5, false, true, "KNTQ0721_T", oct, "(31일간)", eight},
        {"지급, February", true, "2014/02", 2, false, true, "KNTQ0721C", "2014년 02월 01일 ~ 2014년 02월 28일", "(28일간)", "1=2014/02,2=0001,3="},
        {"청구, 거래처, 세부", false, "2014/10", 1, true, false, "KNTQ0716AA", "2014년 10월", "", "1=2014/10,2=,3="},
        {"청구, 거래처", false, "2014/10", 1, false, true, "KNTQ0716A", "2014년 10월", "", "1=2014/10,2=,3="},
        {"청구, 업체별, 세부", false, "2014/10", 2, true, true, "KNTQ0716", oct, "(31일간)", "1=2014/10,2=0001,3="},
        {"청구, 업체별", false, "2014/10", 2, false, true, "KNTQ0716C", oct, "(31일간)", "1=2014/10,2=0001,3="},
        {"청구, 바이어별", false, "2014/10", 3, false, true, "KNTQ0716_B", oct, "(31일간)", "1=2014/10,2=0001,3=1"},
        {"청구, 사업부별", false, "2014/10", 4, false, true, "KNTQ0716D", oct, "(31일간)", "1=2014/10,2=0001,3=3"},
        {"청구, 팀별", false, "2014/10", 5, false, true, "KNTQ0716_T", oct, "(31일간)", "1=2014/10,2=0001,3=2"},
        {"청구, February", false, "2014/02", 2, false, true, "KNTQ0716C", "2014년 02월 01일 ~ 2014년 02월 28일", "(28일간)", "1=2014/02,2=0001,3="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.withCustomer) customer();
        // All four conditions are filled in every case, also where the expected text lacks them,
        // so a short statement that passed one by mistake would fail.
        s->TXTSTYLE_NO->setText(" AB12 ");
        s->TXTPO_NO->setText("P9");
        s->TXTBUY_CODE->setText("B1");
        s->TXTDIV_CODE->setText("D1");
        monthly(c.paid, c.month, c.grouping, c.detail);
        // Counted after the setup, so only boxes raised by the request itself are noticed.
        const int before = boxes();
        const auto r = s->fnTruckStatementRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(boxes(), before) << "no question in the monthly kind";
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        EXPECT_EQ(r->reportId, c.id);
        EXPECT_EQ(formula(*r, "KIKAN"), t8(c.kikan));
        EXPECT_EQ(formula(*r, "DAY_CNT"), t8(c.days));
        EXPECT_EQ(formula(*r, "STYLE"), "AB12");
        // The codes do not follow the option order: 바이어별 is 1, 팀별 2 and 사업부별 3, and the first two
        // groupings pass an empty one.
        const QString grouping = c.grouping == 3 ? "1" : c.grouping == 4 ? "3" : c.grouping == 5 ? "2" : "";
        EXPECT_EQ(params(*r), QString::fromUtf8(c.positions).arg(grouping, s->fnWorkKindParam(), s->cboTEAM_CODE->Text().trimmed()));
    }
    // S/#별 has no statement: nothing happens
    fresh();
    monthly(true, "2014/10", 1, false);
    s->OptWStyle->setEnabled(true);
    s->OptWStyle->setValue(true);
    // Without this check the empty result below could come from some other grouping, had the
    // option not taken.
    ASSERT_EQ(s->miGroupKind, 6);
    const int before = boxes();
    // No request and no box either, unlike the refusals, which explain themselves in a message.
    EXPECT_FALSE(s->fnTruckStatementRequest());
    EXPECT_EQ(boxes(), before);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// 지급 in a day or a period: the id by the grouping options and the detail box, the four positions.
TEST_F(TruckButtons, ThePaidStatementOfADayOrAPeriod)
{
    ASSERT_TRUE(s);
    struct Case {
        const char* what;
        bool term;
        const char *from, *to;
        int grouping;
        bool detail, withCustomer;
        const char *id, *positions;
    };
    // A single day fills both 3 and 4 with the same date: the second case has 2014/10/20 in the
    // end box and still expects 2014/10/15 twice. Position 2 carries the same grouping codes as
    // the monthly statements, and grouping 1 again passes no customer.
    const Case cases[] = {
        {"일별, 거래처, 세부: no customer passed", false, "2014/10/15", "", 1, true, true, "KNTQ0722AA", "1=,2=,3=2014/10/15,4=2014/10/15"},
        {"일별, 거래처", false, "2014/10/15", "2014/10/20", 1, false, false, "KNTQ0722A", "1=,2=,3=2014/10/15,4=2014/10/15"},
        {"기간별, 업체별, 세부", true, "2014/10/05", "2014/10/20", 2, true, true, "KNTQ0722", "1=0001,2=,3=2014/10/05,4=2014/10/20"},
        {"기간별, 업체별", true, "2014/10/05", "2014/10/20", 2, false, true, "KNTQ0722C", "1=0001,2=,3=2014/10/05,4=2014/10/20"},
        {"a reversed period opens unchanged", true, "2014/10/20", "2014/10/05", 2, false, true, "KNTQ0722C", "1=0001,2=,3=2014/10/20,4=2014/10/05"},
        {"바이어별", true, "2014/10/05", "2014/10/20", 3, false, true, "KNTQ0722_B", "1=0001,2=1,3=2014/10/05,4=2014/10/20"},
        {"사업부별", false, "2014/10/05", "", 4, false, true, "KNTQ0722D", "1=0001,2=3,3=2014/10/05,4=2014/10/05"},
        {"팀별", false, "2014/10/05", "", 5, false, true, "KNTQ0722_T", "1=0001,2=2,3=2014/10/05,4=2014/10/05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.withCustomer) customer();
        s->OptPay->setValue(true);
        (c.term ? s->Opt_Term : s->Opt_DAY)->setValue(true);
        s->DATNOWDate1->setText(t8(c.from));
        s->DATNOWDate2->setText(t8(c.to));
        OptionButton* const groupings[] = {s->OptWCode, s->OptWCust, s->OptWBuyer, s->OptWDivi, s->OptWTeam};
        groupings[c.grouping - 1]->setValue(true);
        s->ChkDetail01->setValue(c.detail ? 1 : 0);
        const int before = boxes();
        const auto r = s->fnTruckStatementRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(boxes(), before);
        EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0960", *r), "");
        EXPECT_EQ(r->reportId, c.id);
        // The dates travel only in positions 3 and 4 here, where the monthly statements also write
        // them into formulas.
        EXPECT_TRUE(r->formulas.isEmpty()) << "no formula field";
        EXPECT_EQ(params(*r), c.positions);
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// Each refusal through the button: its one box, nothing fetched or logged, no report.
TEST_F(TruckButtons, TheChecksRefuseAndLogNothing)
{
    ASSERT_TRUE(s);
    struct Refusal {
        const char* what;
        std::function<void(TruckButtons&)> set;
        const char* box; // "title: text", exactly
        int flags;
    };
    const QString missing = t8("조회일자 누락: 조회일자를 입력하십시오.");
    const Refusal cases[] = {
        {"지급, 월별, an empty month box",
         [](TruckButtons& t) {
             // monthly() writes the month box itself, so the box has to be emptied after it.
             t.monthly(true, "2014/10", 2, true);
             t.s->DATNOWDate->setText({});
         },
         "조회일자 누락: 조회일자를 입력하십시오.", platform::MB_OK},
        {"지급, 일별, an empty day box",
         [](TruckButtons& t) {
             t.s->Opt_DAY->setValue(true);
             t.s->DATNOWDate1->setText({});
         },
         "조회일자 누락: 조회일자를 입력하십시오.", platform::MB_OK},
        {"기간별 without its end day",
         [](TruckButtons& t) {
             t.s->Opt_Term->setValue(true);
             t.s->DATNOWDate2->setText({});
         },
         "조회일자 누락: 조회일자를 입력하십시오.", platform::MB_OK},
        {"업체별 of a day without a customer", [](TruckButtons& t) { t.s->OptWCust->setValue(true); }, "거래처 누락: 거래처를 선택하십시오.     ",
         platform::MB_OK},
        {"팀별 of a period without a customer",
         [](TruckButtons& t) {
             t.s->Opt_Term->setValue(true);
             // With the end day filled the period is complete, which leaves the absent customer as
             // the reason to refuse.
             t.s->DATNOWDate2->setText("2014/10/20");
             t.s->OptWTeam->setValue(true);
         },
         "거래처 누락: 거래처를 선택하십시오.     ", platform::MB_OK},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.set(*this);
        // A report left from an earlier step would make the nullptr check below fail although this
        // click opened nothing.
        gobjReport.reset();
        const int before = boxes(), rows = logged();
        s->btnButton01->Click();
        // This has to stop the test, because the next lines read the last box, and back() on an
        // empty list is undefined.
        ASSERT_EQ(boxes(), before + 1);
        // The whole text is compared, so the trailing blanks of the customer message count as
        // well.
        EXPECT_EQ(lastBox(), t8(c.box));
        EXPECT_EQ(dialogs.shown().back().flags, c.flags) << "no icon";
        EXPECT_EQ(logged(), rows) << "nothing fetched or logged";
        EXPECT_EQ(gobjReport, nullptr);
    }
    // 청구 from 일별: the monthly question; No opens nothing, Yes the month's statement
    for (const int answer : {platform::ID_NO, platform::ID_YES}) {
        SCOPED_TRACE(answer);
        fresh();
        customer();
        // The month is ready before the question, since Yes goes straight on to the statement of
        // that month.
        s->DATNOWDate->setText("2014/10");
        s->Opt_DAY->setValue(true);
        s->OptAsk->setValue(true);
        s->OptWCust->setValue(true);
        // The answer is queued before the call because the question is raised and answered inside
        // it.
        dialogs.answerMessage(answer, QStringLiteral("조회조건 확인"));
        const auto r = s->fnTruckStatementRequest();
        EXPECT_TRUE(lastBox().startsWith(t8("조회조건 확인: 월별 조회만 가능한 항목입니다."))) << lastBox().toStdString();
        EXPECT_EQ(bool(r), answer == platform::ID_YES);
        // Yes also moves the panel itself to the monthly kind; after No it stays on 일별.
        EXPECT_EQ(s->Opt_MON->Value(), answer == platform::ID_YES);
        if (r) { EXPECT_EQ(r->reportId, "KNTQ0716C"); }
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

} // namespace truck_buttons_test
