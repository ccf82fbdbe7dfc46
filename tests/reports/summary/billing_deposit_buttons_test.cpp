// The summary panel's daily billing and deposit buttons: the billing grouping's reaction on the
// level list and the measure pair, the billing run (its own box, report choice, headings and
// eighteen positions each once) and the deposit member of the scope run (the kind, VAT and VND at
// 15-17, the level and codes at 18-21).
#include <functional>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "reports/summary/KNTQ08248.h"

namespace billing_deposit_buttons_test {

using namespace financetest;

// Sets the summary panel's controls and compares what the daily buttons ask to print with expected
// texts. Each run test holds a table of cases. For each case it puts the panel back to a known
// state, applies the case's clicks and entries, builds the request and compares its report id,
// formulas and numbered positions in one text. One panel serves a whole table, so a control that a
// case changes must be put back at the head of the loop, or have no effect on the later cases. The
// text "none" stands for a request that was not made, and the message box then tells why.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Seeds the organisation, style and item class rows before a test opens the panel, since the cases
// pick from lists by these names and expect these codes in the request.
class BillingDepositButtons : public PanelTest {
public:
    using P = KNTQ08248;
    BillingDepositButtons()
    {
        // The codes form a chain: headquarters 007 holds division 004, which holds team 012.
        // Picking 니트본부, 수출사업부 and 1팀 must therefore give 16=007, 17=004 and 18=012. All belong to
        // 0001, the code expected once "Alpha" is entered as the customer.
        execAll({
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '005', '가먼트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX01', '싱글', 1)",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'S2', 'HD26-2322', 'N')",
        });
        // The superuser is named here as someone other than the K7 that open() signs in, so the
        // tests run as an ordinary user.
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        gsUserName = QStringLiteral("홍길동");
    }
    // The overrides are held outside the fixture, so they are dropped here to keep them from
    // reaching the next test.
    ~BillingDepositButtons() override { platform::Settings::clearOverrides(); }
    P* open()
    {
        // The user code is set before the panel is created, so that whatever the panel reads of it
        // while opening is already K7.
        gsUserCode = QStringLiteral("K7");
        return opened<P>("KNTQ08248", "1111");
    }
};

// The grouping clicked: "업체별" puts the level on "거래처" and enables the pair; the others put it
// on "S/#세부" and grey the pair out, the chosen member kept.
TEST_F(BillingDepositButtons, TheBillingGroupingMovesTheLevelAndThePair)
{
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->optKNTQ08C4_26[1]->Value() && s->btnKNTQ08C4_26_optAmt_Gu[0]->Value());
    EXPECT_TRUE(s->btnKNTQ08C4_26_optAmt_Gu[0]->isEnabled() && s->btnKNTQ08C4_26_optAmt_Gu[1]->isEnabled());
    struct Click {
        int index, levelBefore;
        const char* level;
        bool pairEnabled;
    };
    // Each levelBefore differs from the level the click must give, so a click that did nothing
    // would fail: the first goes from index 3 to "거래처" at 0, the second from 2 to "S/#세부" at 5.
    const Click clicks[] = {{1, 3, "거래처", true}, {0, 2, "S/#세부", false}, {1, 5, "거래처", true}, {2, 0, "S/#세부", false}};
    // The second measure is chosen once, before the loop, because the panel opens on the first.
    // Only then does the check in each round prove that greying and enabling leave the choice
    // alone.
    s->btnKNTQ08C4_26_optAmt_Gu[1]->setValue(true);
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.index);
        s->CBOGUBUN_LIST->setListIndex(c.levelBefore);
        s->optKNTQ08C4_26[c.index]->setValue(true);
        // Click follows setValue because the grouping's reaction is what is under test; setValue
        // puts the button in the chosen state first, so the handler sees the new grouping.
        s->optKNTQ08C4_26[c.index]->Click();
        EXPECT_EQ(s->CBOGUBUN_LIST->Text(), u8(c.level));
        for (OptionButton* o : s->btnKNTQ08C4_26_optAmt_Gu) EXPECT_EQ(o->isEnabled(), c.pairEnabled);
        EXPECT_TRUE(s->btnKNTQ08C4_26_optAmt_Gu[1]->Value()) << "the chosen measure kept";
    }
    // the level's own handling ran: at "거래처" under 업체별 the detail box is ticked and greyed
    s->optKNTQ08C4_26[1]->setValue(true);
    // The last round left the level at "S/#세부", so this click really changes it to "거래처" and the
    // level's own handling has something to react to.
    s->optKNTQ08C4_26[1]->Click();
    EXPECT_FALSE(s->chkKNTQ08C4_26_SEBU->isEnabled());
    EXPECT_EQ(s->chkKNTQ08C4_26_SEBU->Value(), 1);
}

TEST_F(BillingDepositButtons, TheBillingRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    // Chooses a grouping as a user does, with its reaction. As the click moves the level, a case
    // that wants another level has to call level() after group().
    const auto group = [&](int n) {
        s->optKNTQ08C4_26[n]->setValue(true);
        s->optKNTQ08C4_26[n]->Click();
    };
    const auto alpha = [&] { enter(s->txtCust_NAME, "Alpha"); };
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* expected; // id | TT_NAME JOB_GUBUN T_SNAME | positions
        const char* box;      // the last box shown, "" none new
    };
    const char* const mill = "'공장명 : 베트남 (주)해솔섬유'";
    // In the position texts, "4=" means that position 4 is sent empty. A case that expects a box
    // names its beginning as title, colon and text.
    const Case cases[] = {
        {"as the screen opens", [] {},
         "KNTQ08C4_26_NEW_6 | ' S/#.' '1' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10=1 11= 12= 13= 14= 15=6 16= 17= 18=", ""},
        {"VND, detail and team boxes, an item class and the other conditions",
         [&] {
             // Ticked boxes empty their positions here: CHKVND clears 3, the detail box 8 and the
             // team box 10. The item class gives 4=HTX01, the buyer 12=B1, and OPTA and OPT2
             // account for the "1" at 7 and 14.
             s->CHKVND->setValue(1);
             s->chkKNTQ08C4_26_SEBU->setValue(1);
             s->chkKNTQ08C4_26_SALE->setValue(1);
             s->CBOTG_CODE->setListIndex(1);
             s->OPTA->setValue(true);
             s->OPT2->setValue(true);
             s->TXTBUY_CODE->setText("B1");
         },
         "KNTQ08C4_26_NEW_6 | ' S/#.' '1' | 1=2008/03/14 2=3 3= 4=HTX01 5= 6= 7=1 8= 9=1 10= 11= 12=B1 13= 14=1 15=6 16= 17= 18=", ""},
        {"업체별 clicked: 거래처, no customer needed", [&] { group(1); },
         "KNTQ08C4_26_NEW_1 | '거래처' '1' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=1 16= 17= 18=", ""},
        {"품목별 clicked: S/#세부 without a box", [&] { group(0); },
         "KNTQ08C4_26_TG_NEW | '' '1' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=2 10=1 11= 12= 13= 14= 15=6 16= 17= 18=", ""},
        {"영업팀별 clicked", [&] { group(2); },
         "KNTQ08C4_26_NEW | '' '1' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9= 10=1 11= 12= 13= 14= 15=6 16= 17= 18=", ""},
        {"품목별, then a level chosen: the box once, back to S/#세부",
         [&] {
             // The order makes the conflict: the click puts the level on "S/#세부", then index 2
             // moves it away. The run has to put it back, hence 15=6 and not 3.
             group(0);
             level(2);
         },
         "KNTQ08C4_26_TG_NEW | '' '1' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=2 10=1 11= 12= 13= 14= 15=6 16= 17= 18=",
         "조회 조건 변경:  구분자 선택 하실 수 없습니다.  "},
        {"금액, then 품목별: the pair greyed, JOB_GUBUN empty",
         [&] {
             // The measure is chosen before the click greys the pair. The second member gives an
             // empty JOB_GUBUN where the first gives '1', and it still counts while greyed.
             s->btnKNTQ08C4_26_optAmt_Gu[1]->setValue(true);
             group(0);
         },
         "KNTQ08C4_26_TG_NEW | '' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=2 10=1 11= 12= 13= 14= 15=6 16= 17= 18=", ""},
        {"an empty date: the period check's message first",
         [&] {
             // Level 1 without a customer would raise its own message too. With both faults
             // present, the single box expected shows that the date is checked first and stops the
             // run.
             level(1);
             s->DATNOWDate->setText({});
         },
         "none", "조회일자 누락: 조회일자를 입력하십시오.     "},
        {"업체 without a customer: message A", [&] { level(1); }, "none", "거래처 누락: 거래처를 선택하십시오.     "},
        {"사업본부 without a headquarters: message C",
         [&] {
             // The customer is entered so that the run gets past message A and reaches the
             // headquarters check.
             alpha();
             level(2);
         },
         "none", "사업본부 누락: 사업본부를 선택하십시오.     "},
        {"팀 with one headquarters and 사업부 전체: the division left out of the heading",
         [&] {
             alpha();
             level(4);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             pick(s->cboPART01_NAME, u8("사업부 전체"));
         },
         "KNTQ08C4_26_NEW_4 | 'Alpha 니트본부 팀' '1' | 1=2008/03/14 2=3 3=1 4= 5=0001 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=4 16=007 17= 18=",
         ""},
        {"팀 with 사업본부 전체: both all entries left out",
         [&] {
             alpha();
             level(4);
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
             pick(s->cboPART01_NAME, u8("사업부 전체"));
         },
         "KNTQ08C4_26_NEW_4 | 'Alpha 팀' '1' | 1=2008/03/14 2=3 3=1 4= 5=0001 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=4 16= 17= 18=", ""},
        {"팀 with a team: the three codes",
         [&] {
             // The list level is the same as in the two cases before, but with a division and a
             // team picked the report becomes _5 instead of _4, and 15 follows it.
             alpha();
             level(4);
             pick(s->cboDEPT01_NAME, u8("니트본부"));
             pick(s->cboPART01_NAME, u8("수출사업부"));
             pick(s->cboCUST01_NAME, u8("1팀"));
         },
         "KNTQ08C4_26_NEW_5 | 'Alpha 니트본부 수출사업부 1팀' '1' | 1=2008/03/14 2=3 3=1 4= 5=0001 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=5 16=007 "
         "17=004 18=012",
         ""},
        {"S/#세부 with a style: the mark and the style number",
         [&] {
             // The blanks around the style number must be gone in the heading, and the PO number,
             // not the style number, goes to position 6. At this level "사업본부 전체" stays in the
             // heading, while the team level leaves it out.
             alpha();
             s->TXTSTYLE_NO->setText(" HD26-2322 ");
             s->TXTPO_NO->setText("S2");
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
         },
         "KNTQ08C4_26_NEW_6 | 'Alpha 사업본부 전체 S/#.HD26-2322' '1' | 1=2008/03/14 2=3 3=1 4= 5=0001 6=S2 7= 8=1 9=1 10=1 11= 12= 13= 14= 15=6 "
         "16= 17= 18=",
         ""},
        {"S/#세부 with a style number but no style chosen: the number still printed",
         [&] {
             alpha();
             s->TXTSTYLE_NO->setText("HD26");
         },
         "KNTQ08C4_26_NEW_6 | 'Alpha S/#.HD26' '1' | 1=2008/03/14 2=3 3=1 4= 5=0001 6= 7= 8=1 9=1 10=1 11= 12= 13= 14= 15=6 16= 17= 18=", ""},
        {"사업본부 with 사업본부 전체: _3, the codes empty",
         [&] {
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
         },
         "KNTQ08C4_26_NEW_3 | 'Alpha 사업본부' '1' | 1=2008/03/14 2=3 3=1 4= 5=0001 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=3 16= 17= 18=", ""},
        {"가먼트본부 (code 5): 005 at 16",
         [&] {
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("가먼트본부"));
         },
         "KNTQ08C4_26_NEW_3 | 'Alpha 가먼트본부' '1' | 1=2008/03/14 2=3 3=1 4= 5=0001 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=3 16=005 17= 18=",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        s->DATNOWDate->setText("2008/03/14");
        s->CBOTG_CODE->setListIndex(0); // "new" keeps the item class
        level(5);
        // Set without Click on purpose: a click on this grouping would move the level just set
        // from "S/#세부" to "거래처".
        s->optKNTQ08C4_26[1]->setValue(true);
        // A case that clicked another grouping leaves the pair greyed, and no click follows here
        // to enable it again.
        for (OptionButton* o : s->btnKNTQ08C4_26_optAmt_Gu) o->setEnabled(true);
        s->btnKNTQ08C4_26_optAmt_Gu[0]->setValue(true);
        for (CheckBox* b : {s->chkKNTQ08C4_26_SEBU, s->chkKNTQ08C4_26_SALE, s->CHKVND}) b->setValue(0);
        c.set();
        // Counted after the case's own clicks, so that only boxes raised by building the request
        // are compared.
        const int before = boxes();
        const auto r = s->fnBillingDayRequest();
        EXPECT_EQ(requestShown(r, {"TT_NAME", "JOB_GUBUN"}), u8(c.expected));
        EXPECT_EQ(boxes(), before + (*c.box ? 1 : 0));
        if (*c.box) {
            EXPECT_TRUE(lastBox().startsWith(u8(c.box))) << lastBox().toStdString();
        }
        if (r) {
            // each position once, in order, and the formulas of the button
            for (int i = 0; i < r->parameters.size(); ++i) EXPECT_EQ(r->parameters[i].first, i + 1);
            // Section 1 of the shown text is the formulas, between the id and the positions. The
            // two blanks before '홍길동' mean that COM_NAME has no text at all, not even empty
            // quotes.
            EXPECT_EQ(requestShown(r, {"T_SNAME", "COM_NAME", "USER", "TODAY"}).section(" | ", 1, 1),
                      QString::fromUtf8(mill) + u8("  '홍길동' '기준일 : 2008년 03월 14일'"));
            // Index 14 is position 15. Its digit is normally the last character of the id, as 4
            // for KNTQ08C4_26_NEW_4, but the ids ending in _NEW carry no digit, so at "S/#세부" the
            // value is compared with "6" directly.
            EXPECT_EQ(r->parameters[14].second, s->CBOGUBUN_LIST->ListIndex() == 5 ? "6" : r->reportId.right(1));
            expectDeclared("KNTQ08248", r);
        }
    }
    // the grouping box: three lines, information icon, and the level left at S/#세부
    s->Data_Insert();
    group(2);
    level(3);
    ASSERT_TRUE(s->fnBillingDayRequest());
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral(" 구분자 선택 하실 수 없습니다.  \r\n") + QString(55, ' ')
                                                + QStringLiteral("\r\n 'S/#세부'로 적용되어 출력 합니다.               "));
    // The mask leaves only the icon bits, so the choice of buttons in the same flags does not
    // matter.
    EXPECT_EQ(dialogs.shown().back().flags & platform::MB_ICON_MASK, platform::MB_INFORMATION);
    EXPECT_EQ(s->CBOGUBUN_LIST->Text(), u8("S/#세부"));
    const int before = boxes();
    // The first run moved the level itself, so the same request can be made again without the
    // conflict and must stay silent.
    ASSERT_TRUE(s->fnBillingDayRequest());
    EXPECT_EQ(boxes(), before) << "at S/#세부 no box";
}

// Unlike the billing run, this request may fill a position more than once. The values are shown in
// order with a slash between them: 18=0/6 is "0" and then "6", and /0/ is empty, "0", empty.
TEST_F(BillingDepositButtons, TheDepositRun)
{
    P* s = open();
    ASSERT_TRUE(s);
    const auto level = [&](int n) { s->CBOGUBUN_LIST->setListIndex(n); };
    const auto alpha = [&] { enter(s->txtCust_NAME, "Alpha"); };
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* expected; // id | TT_NAME COM_NAME | positions
    };
    // A kind button's index is not always its value at 15: [0] gives 1, [2] gives 2, [3] gives 3,
    // and [4] leaves it empty.
    const Case cases[] = {
        {"as the screen opens", [] {},
         "KNTQ08HB_3_6 | ' S/#.' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10=1 11= 12= 13= 14= 15=1 16= 17= 18=0/6 19= 20= 21="},
        {"전체", [&] { s->optKNTQ08B_3[4]->setValue(true); },
         "KNTQ08HB_3_6 | ' S/#.' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10=1 11= 12= 13= 14= 15= 16= 17= 18=0/6 19= 20= 21="},
        {"기타", [&] { s->optKNTQ08B_3[2]->setValue(true); },
         "KNTQ08HB_3_6 | ' S/#.' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10=1 11= 12= 13= 14= 15=2 16= 17= 18=0/6 19= 20= 21="},
        {"운송 with VAT", 
         [&] {
             s->optKNTQ08B_3[3]->setValue(true);
             s->ChkVAT->setValue(1);
         },
         "KNTQ08HB_3_6 | ' S/#.' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10=1 11= 12= 13= 14= 15=3 16=1 17= 18=0/6 19= 20= 21="},
        {"VND, and an item class that changes nothing at 14",
         [&] {
             // This VND box fills 17 and leaves 3 at "1", whereas the billing run's clears 3. The
             // item class is not put back by the loop, which does no harm as no expected text here
             // depends on it.
             s->chkKNTQ08B_3_CHKVND->setValue(1);
             s->CBOTG_CODE->setListIndex(1);
         },
         "KNTQ08HB_3_6 | ' S/#.' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8=1 9=1 10=1 11= 12= 13= 14= 15=1 16= 17=1 18=0/6 19= 20= 21="},
        {"품목별 at 사업부: the scope run's box, 9 \"3\"",
         [&] {
             // The level is set to 사업부, yet the report is _6 and 18 ends on 6. Position 9 gets "3"
             // for this grouping, where the billing run sends "2".
             level(3);
             s->optKNTQ08HB_3[2]->setValue(true);
         },
         "KNTQ08HB_3_6 | ' S/#.' '' | 1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9=3 10=1 11= 12= 13= 14= 15=1 16= 17= 18=0/6 19= 20= 21="},
        {"거래처 with the team box: every clear",
         [&] {
             level(0);
             s->chkKNTQ08HB_3_SALE->setValue(1);
         },
         "KNTQ08HB_3_1 | '거래처' '' | 1=2008/03/14 2=3 3=1 4=/0/ 5=/0/ 6= 7= 8= 9=1 10= 11= 12= 13= 14= 15=1 16= 17= 18=0/1 19=/0/ 20=/0/ "
         "21=/0/"},
        {"사업본부 전체: _3, 19-21 empty, pairs at 20, 21 and 5",
         [&] {
             // The customer code stands at 4 here, not at 5 as in the billing run, and COM_NAME
             // carries the customer's name once one is entered.
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("사업본부 전체"));
         },
         "KNTQ08HB_3_3 | 'Alpha 사업본부' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=1 16= 17= 18=0/3 19= "
         "20=/0/ 21=/0/"},
        {"가먼트본부 (code 5): 005 at 19",
         [&] {
             alpha();
             level(2);
             pick(s->cboDEPT01_NAME, u8("가먼트본부"));
         },
         "KNTQ08HB_3_3 | 'Alpha 가먼트본부' 'Alpha' | 1=2008/03/14 2=3 3=1 4=0001 5=/0/ 6= 7= 8= 9=1 10=1 11= 12= 13= 14= 15=1 16= 17= 18=0/3 "
         "19=005 20=/0/ 21=/0/"},
        {"업체 without a customer: message A, nothing to print", [&] { level(1); }, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        level(5);
        for (OptionButton* o : {s->optKNTQ08HB_3[0], s->optKNTQ08B_3[0]}) o->setValue(true);
        for (CheckBox* b : {s->chkKNTQ08B_3_SEBU, s->chkKNTQ08HB_3_SALE, s->ChkVAT, s->chkKNTQ08B_3_CHKVND}) b->setValue(0);
        c.set();
        const auto r = s->fnDepositDayRequest();
        EXPECT_EQ(requestShown(r, {"TT_NAME", "COM_NAME"}), u8(c.expected));
        if (r) {
            // The level's digit must be the last pair of the whole list, not merely present: for
            // KNTQ08HB_3_3 that is 18 with "3", after the earlier "0" at the same position.
            EXPECT_EQ(r->parameters.back(), (std::pair{18, r->reportId.right(1)})) << "18 ends on the suffix";
            expectDeclared("KNTQ08248", r);
        } else {
            // The table has one case without a request, the missing customer, so its message is
            // written here. Another such case with a different message would need a box text of
            // its own, as the billing cases have.
            EXPECT_EQ(lastBox(), u8("거래처 누락: 거래처를 선택하십시오.     "));
        }
    }
}

} // namespace billing_deposit_buttons_test
