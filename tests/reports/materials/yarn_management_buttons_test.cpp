// The receipt, input and warehouse stock buttons of the materials panel: the file each level and
// grouping opens, the heading and formulas, every position's values in the order given, and the
// level checks' refusals with their focus.
#include <functional>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "reports/panel_test.h"
#include "reports/materials/KNTQ0920.h"

namespace {

using namespace financetest;

// Googletest builds this fixture anew for each test, so the organisation rows, the user, the grant
// and a freshly loaded screen are in place before a body runs. The tests press no button: they set
// the controls and call the request functions, then compare the returned request as one line of
// text.
class YarnManagementButtons : public PanelTest {
public:
    // A constructor cannot use ASSERT macros, which return from the function, so a failed insert
    // is only recorded here. A failed load leaves s null, and every test therefore starts by
    // asserting s.
    YarnManagementButtons()
    {
        // One branch goes all the way down: headquarters 007, its division 004 and that division's
        // team 012. These are the codes expected at 22, 23 and 24. Headquarters 002 has no
        // division.
        const char* const setup[] = {
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부'), ('0001', '002', '가먼트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        gsUserName = QStringLiteral("홍길동");
        shell().grant("KNTQ0920", "1111");
        s = qobject_cast<KNTQ0920*>(fnScreenLoad("KNTQ0920"));
    }
    // The formulas are picked by name in this order, so an expected line reads file, heading,
    // customer name, day, then the numbered values. USER is not among them and is checked apart at
    // the end of the first test. A refused request reads "none".
    static QString shown(const std::optional<ReportRequest>& r) { return requestShown(r, {"TT_NAME", "COM_NAME", "TODAY"}); }
    // The tests that need a headquarters call this first, because the organisation lists are
    // filled for the customer. The name alone is entered; the code 0001 expected at 4 follows from
    // it.
    void customer()
    {
        enter(s->txtCust_NAME, "Alpha");
    }
    KNTQ0920* s = nullptr;
};

// One row of a table test: set brings the reset screen into the state described by what, and
// expected is the shown request. In expected a lone D stands for the day formula, which the loops
// put in before comparing.
struct Case {
    const char* what;
    std::function<void(KNTQ0920*)> set;
    const char* expected;
};

// The same day as the 2008/03/14 expected at position 1, written as a quoted formula.
const QString kDay = QStringLiteral("'기준일 : 2008년 03월 14일'");

TEST_F(YarnManagementButtons, TheReceiptAndInputFilesHeadingsAndPositions)
{
    ASSERT_TRUE(s);
    // The file number is usually this index plus one: index 0 opens _1 and index 5 opens _6. Index
    // 4 opens _5 only with a team chosen, and _4 on the empty team entry.
    const auto level = [](KNTQ0920* p, int n) { p->CBOGUBUN_LIST->setListIndex(n); };
    // Index -1 is a real setting, nothing chosen, so -2 is the value that leaves a list untouched.
    // The order is from the top down: customer, headquarters, division, team.
    const auto org = [this](int dept, int part, int team) {
        customer();
        s->cboDEPT_NAME->setListIndex(dept);
        if (part >= -1) s->cboPART_NAME->setListIndex(part);
        if (team >= -1) s->CBOCUST_TEAM->setListIndex(team);
    };
    // the lists as the customer fills them: 0 the all entry, then 니트본부 (007), 수출사업부 (004), 1팀 (012)
    const auto knit = [this] { pick(s->cboDEPT_NAME, "니트본부"); };
    const QString d = kDay;
    // An empty value and /0/ are different and both must match. In the block, units down to the
    // chosen level carry their code, or empty for the all entry, and deeper ones carry /0/: 사업부
    // under 007 on its all entry gives 22=007, 23 empty, 24=/0/. Position 13 is empty only for 업체별
    // above S/#세부.
    const Case cases[] = {
        {"업체별, 거래처, no customer: the customer, the units and the style cleared, 21 ends on 1",
         [&](KNTQ0920* p) { level(p, 0); },
         "KNTQ08C4_23_1 | '거래처' '' D | 1=2008/03/14 2= 3=1 4=/0/ 5=/0/ 6= 7= 8= 9= 10= 11= 12= 13= 14=1 15=1 16= 17= 18= 19= 20= "
         "21=0/1 22=/0/ 23=/0/ 24=/0/"},
        {"사업본부 on its all entry: _3, the codes empty, 21 ends on 3",
         [&](KNTQ0920* p) {
             // Index 0 is the all entry, which counts as a choice; with nothing chosen (-1) the
             // same level is refused.
             org(0, -2, -2);
             level(p, 2);
         },
         "KNTQ08C4_23_3 | 'Alpha 사업본부' 'Alpha' D | 1=2008/03/14 2= 3=1 4=0001 5=/0/ 6= 7= 8= 9= 10= 11= 12= 13= 14=1 15=1 16= "
         "17= 18= 19= 20= 21=0/3 22= 23=/0/ 24=/0/"},
        {"사업부 with 니트본부 and the division's all entry: _4, 22 its code",
         [&](KNTQ0920* p) {
             customer();
             knit();
             p->cboPART_NAME->setListIndex(0);
             level(p, 3);
         },
         "KNTQ08C4_23_4 | 'Alpha 니트본부 사업부' 'Alpha' D | 1=2008/03/14 2= 3=1 4=0001 5=/0/ 6= 7= 8= 9= 10= 11= 12= 13= 14=1 "
         "15=1 16= 17= 18= 19= 20= 21=0/4 22=007 23= 24=/0/"},
        {"팀 with the empty team entry: _4, the heading ends on 팀",
         [&](KNTQ0920* p) {
             customer();
             knit();
             pick(p->cboPART_NAME, "수출사업부");
             // The level stays 팀 although the file is _4, so 24 is empty here and not /0/ as at
             // level 사업부.
             p->CBOCUST_TEAM->setListIndex(0);
             level(p, 4);
         },
         "KNTQ08C4_23_4 | 'Alpha 니트본부 수출사업부 팀' 'Alpha' D | 1=2008/03/14 2= 3=1 4=0001 5=/0/ 6= 7= 8= 9= 10= 11= 12= 13= "
         "14=1 15=1 16= 17= 18= 19= 20= 21=0/4 22=007 23=004 24="},
        {"팀 with a team: _5 and its code",
         [&](KNTQ0920* p) {
             customer();
             knit();
             pick(p->cboPART_NAME, "수출사업부");
             pick(p->CBOCUST_TEAM, "1팀");
             level(p, 4);
         },
         "KNTQ08C4_23_5 | 'Alpha 니트본부 수출사업부 1팀' 'Alpha' D | 1=2008/03/14 2= 3=1 4=0001 5=/0/ 6= 7= 8= 9= 10= 11= 12= 13= "
         "14=1 15=1 16= 17= 18= 19= 20= 21=0/5 22=007 23=004 24=012"},
        {"S/#세부 without a style: the heading ends on S/#., 13 the detail's 1",
         [&](KNTQ0920* p) {
             customer();
             level(p, 5);
         },
         "KNTQ08C4_23_6 | 'Alpha S/#.' 'Alpha' D | 1=2008/03/14 2= 3=1 4=0001 5= 6= 7= 8= 9= 10= 11= 12= 13=1 14=1 15=1 16= 17= 18= "
         "19= 20= 21=0/6 22= 23= 24="},
        {"S/#세부 with a style: its key at 5",
         [&](KNTQ0920* p) {
             customer();
             p->TXTSTYLE_NO->setText("S-1");
             // The blanks around the key must be gone at position 5. With the style given, the
             // heading is the customer alone, without S/#.
             p->TXTPO_NO->setText(" 2603000001 ");
             level(p, 5);
         },
         "KNTQ08C4_23_6 | 'Alpha' 'Alpha' D | 1=2008/03/14 2= 3=1 4=0001 5=2603000001 6= 7= 8= 9= 10= 11= 12= 13=1 14=1 15=1 16= 17= "
         "18= 19= 20= 21=0/6 22= 23= 24="},
        {"사종별 with no customer at 업체: no check, _SJ, 1 to 20 only",
         [&](KNTQ0920* p) {
             // Under 업체별 this level without a customer is refused. The yarn-kind grouping skips
             // that check, leaves the headings empty and sends no level block, so the values stop
             // at 20.
             level(p, 1);
             p->optKNTQ08C4_23[2]->setValue(true);
         },
         "KNTQ08C4_23_SJ | '' '' D | 1=2008/03/14 2= 3=1 4= 5= 6= 7= 8= 9= 10= 11= 12= 13=1 14=2 15=1 16= 17= 18= 19= 20="},
        {"번수별: _TK, 14 is 3",
         [&](KNTQ0920* p) {
             level(p, 3);
             // For options 2 to 4 the value at 14 is the option's own index; option 1 leaves it
             // empty.
             p->optKNTQ08C4_23[3]->setValue(true);
         },
         "KNTQ08C4_23_TK | '' '' D | 1=2008/03/14 2= 3=1 4= 5= 6= 7= 8= 9= 10= 11= 12= 13=1 14=3 15=1 16= 17= 18= 19= 20="},
        {"영업팀별: 14 empty, the block given; the team box ticked empties 15",
         [&](KNTQ0920* p) {
             level(p, 0);
             p->optKNTQ08C4_23[1]->setValue(true);
             p->chkKNTQ08C4_23_TEAM->setValue(1);
         },
         "KNTQ08C4_23_1 | '거래처' '' D | 1=2008/03/14 2= 3=1 4=/0/ 5=/0/ 6= 7= 8= 9= 10= 11= 12= 13=1 14= 15= 16= 17= 18= 19= 20= "
         "21=0/1 22=/0/ 23=/0/ 24=/0/"},
        {"품목별 and every condition trimmed, 진행 and 샘플",
         [&](KNTQ0920* p) {
             level(p, 0);
             p->optKNTQ08C4_23[4]->setValue(true);
             // The kind of work goes to position 3 (OPTR 1, OPTS 2, OPTA empty) and the progress
             // to position 6 (OPT2 1, OPT3 2).
             p->OPTS->setValue(true);
             p->OPT2->setValue(true);
             // Each condition has its own text, so two swapped positions would show: C at 8, 100
             // at 9, 30 at 10, RED at 11, L-7 at 12, B1 at 17, D1 at 18 and ETC at 19.
             p->txtYARN_GROUP_CODE->setText(" C ");
             p->txtYARN_RATIO1->setText("100");
             p->txtTHICK_CODE->setText("30");
             p->TXTCOLOR->setText(" RED ");
             p->TXTLOT_NO1->setText("L-7");
             p->TXTBUY_CODE->setText("B1");
             p->TXTDIV_CODE->setText("D1");
             p->TXTETC->setText(" ETC ");
         },
         "KNTQ08C4_23_1 | '거래처' '' D | 1=2008/03/14 2= 3=2 4=/0/ 5=/0/ 6=1 7= 8=C 9=100 10=30 11=RED 12=L-7 13=1 14=4 15=1 16= 17=B1 "
         "18=D1 19=ETC 20= 21=0/1 22=/0/ 23=/0/ 24=/0/"},
        {"완료 and 전체: 6 is 2, 3 empty",
         [&](KNTQ0920* p) {
             level(p, 5);
             // The button is off for this kind of work, yet the request function still answers:
             // the kind is barred at the button, not in the function.
             p->OPTA->setValue(true);
             p->OPT3->setValue(true);
         },
         "KNTQ08C4_23_6 | ' S/#.' '' D | 1=2008/03/14 2= 3= 4= 5= 6=2 7= 8= 9= 10= 11= 12= 13=1 14=1 15=1 16= 17= 18= 19= 20= 21=0/6 "
         "22= 23= 24="},
        {"업체 with a code and no name: refused", [&](KNTQ0920* p) {
             p->TxtCust_CODE->setText("0001");
             level(p, 1);
         },
         "none"},
        {"an empty date: refused", [&](KNTQ0920* p) { p->DATNOWDate->setText({}); }, "none"},
    };
    // All cases share one screen, so whatever a case sets and the reset does not undo would leak
    // into the next one.
    for (const Case& c : cases) {
        s->Data_Insert();
        s->OPTR->setValue(true);
        // the reset leaves the team box and the other name as they are
        s->chkKNTQ08C4_23_TEAM->setValue(0);
        s->TXTETC->setText({});
        c.set(s);
        QString expected = QString::fromUtf8(c.expected);
        // The blank before D and the bar after it keep the replacement to the day's place; the
        // value D1 at 18 is not touched.
        expected.replace(QStringLiteral(" D |"), ' ' + d + QStringLiteral(" |"));
        const auto r = s->fnYarnManagementRequest(false);
        EXPECT_EQ(shown(r), expected) << c.what;
        // the input button decides alike with its own files
        const auto input = s->fnYarnManagementRequest(true);
        // Only the file prefix may differ between the two buttons, so it is mapped back before
        // comparing. Where the receipt is refused, the input must read "none" too.
        EXPECT_EQ(shown(input).replace("KNTQ08C4_24", "KNTQ08C4_23"), shown(r)) << c.what;
    }
    // the day's heading from the date box's characters, no blank after it
    s->Data_Insert();
    // A day other than the one in kDay shows that the heading follows the box.
    s->DATNOWDate->setText("2008/03/15");
    s->CBOGUBUN_LIST->setListIndex(0);
    for (const auto& r : {s->fnYarnManagementRequest(false), s->fnWarehouseStockRequest()}) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->formulas.value(0).second, "'기준일 : 2008년 03월 15일'");
        EXPECT_EQ(r->formulas.value(1).second, "'홍길동'") << "the user with no blank";
    }
}

TEST_F(YarnManagementButtons, TheWarehouseStockFilesAndPositions)
{
    ASSERT_TRUE(s);
    // This report's block sits at 15 to 18. The grouping at 9 is the option's index plus one, so
    // 영업팀별 gives 2 here where the receipt leaves its value empty. The progress at 7 is 3 for OPT1
    // and 1 for OPT2.
    const Case cases[] = {
        {"전체 scope and progress, 업체별: 2 empty, 7 is 3, the block at 15 to 18",
         [](KNTQ0920* p) { p->CBOGUBUN_LIST->setListIndex(0); },
         "KNTQ08C4_8_1 | '거래처' '' D | 1=2008/03/14 2= 3=1 4=/0/ 5=/0/ 6= 7=3 8= 9=1 10=1 11= 12= 13= 14= 15=0/1 16=/0/ 17=/0/ "
         "18=/0/"},
        {"진행, 영업팀별 with the team ticked, a headquarters: _3",
         [this](KNTQ0920* p) {
             customer();
             pick(p->cboDEPT_NAME, "니트본부");
             p->CBOGUBUN_LIST->setListIndex(2);
             p->OPT2->setValue(true);
             p->optKNTQ08C4_4[1]->setValue(true);
             // The ticked team box empties position 10, which is 1 otherwise.
             p->chkKNTQ08C4_4_TEAM->setValue(1);
         },
         "KNTQ08C4_8_3 | 'Alpha 니트본부' 'Alpha' D | 1=2008/03/14 2= 3=1 4=0001 5=/0/ 6= 7=1 8=1 9=2 10= 11= 12= 13= 14= 15=0/3 "
         "16=007 17=/0/ 18=/0/"},
        {"사종 has no file of this button: the level decides",
         [](KNTQ0920* p) {
             p->CBOGUBUN_LIST->setListIndex(5);
             // The receipt's own 사종 option is set as well, and still the file is _6 and not an _SJ
             // one.
             p->optKNTQ08C4_23[2]->setValue(true);
             p->optKNTQ08C4_4[2]->setValue(true);
         },
         "KNTQ08C4_8_6 | ' S/#.' '' D | 1=2008/03/14 2= 3=1 4= 5= 6= 7=3 8=1 9=3 10=1 11= 12= 13= 14= 15=0/6 16= 17= 18="},
    };
    for (const Case& c : cases) {
        s->Data_Insert();
        s->OPTR->setValue(true);
        s->OPT1->setValue(true);
        s->chkKNTQ08C4_4_TEAM->setValue(0);
        c.set(s);
        QString expected = QString::fromUtf8(c.expected);
        expected.replace(QStringLiteral(" D |"), ' ' + kDay + QStringLiteral(" |"));
        EXPECT_EQ(shown(s->fnWarehouseStockRequest()), expected) << c.what;
    }
}

TEST_F(YarnManagementButtons, TheLevelChecksRefuseInOrderWithTheirFocus)
{
    ASSERT_TRUE(s);
    // A dept of -1 leaves the headquarters list as the customer's entry left it, while part is
    // always written, so -1 there clears the division. Dept 1 is the first real headquarters after
    // the all entry.
    const struct {
        const char* what;
        int level;
        bool customer;
        int dept, part;
        const char* box;
        char focus; // C the customer's name, H the headquarters list, D the division list
    } cases[] = {
        {"업체 without a customer", 1, false, -1, -1, "거래처 누락: 거래처를 선택하십시오.     ", 'C'},
        {"사업본부 without a customer", 2, false, -1, -1, "업체 누락: 업체를 선택하십시오.     ", 'C'},
        {"사업부 without a customer", 3, false, -1, -1, "업체 누락: 업체를 선택하십시오.     ", 'C'},
        {"사업본부 with no headquarters chosen", 2, true, -1, -1, "사업본부 누락: 사업본부를 선택하십시오.     ", 'H'},
        {"팀 with no headquarters chosen", 4, true, -1, -1, "사업본부 누락: 사업본부를 선택하십시오.     ", 'H'},
        {"사업부 with no division chosen", 3, true, 1, -1, "사업부 누락: 사업부를 선택하십시오.     ", 'D'},
        {"팀 with no division chosen", 4, true, 1, -1, "사업부 누락: 사업부를 선택하십시오.     ", 'D'},
    };
    for (const auto& c : cases) {
        // Button 0 is the receipt, 1 the input and 2 the warehouse stock; all three must refuse
        // with the same box and focus.
        for (int button = 0; button < 3; ++button) {
            s->Data_Insert();
            // The focus starts on a control no refusal uses, so the check below cannot pass on
            // what the previous turn left.
            s->TXTSTYLE_NO->setFocus();
            // a code without its name counts as no customer
            if (c.customer) customer();
            else s->TxtCust_CODE->setText("0001");
            if (c.dept >= 0) s->cboDEPT_NAME->setListIndex(c.dept);
            s->cboPART_NAME->setListIndex(c.part);
            s->CBOGUBUN_LIST->setListIndex(c.level);
            // Counting before the call shows that exactly one box appears: the first failed check
            // ends the request.
            const int before = boxes();
            const auto r = button == 2 ? s->fnWarehouseStockRequest() : s->fnYarnManagementRequest(button == 1);
            EXPECT_FALSE(r) << c.what;
            EXPECT_EQ(boxes(), before + 1) << c.what;
            EXPECT_EQ(lastBox(), QString::fromUtf8(c.box)) << c.what << " button " << button;
            EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION) << c.what;
            // The casts give the conditional one common type, as the text box and the lists are
            // different classes.
            QWidget* focus = c.focus == 'C' ? static_cast<QWidget*>(s->txtCust_NAME)
                : c.focus == 'H'             ? static_cast<QWidget*>(s->cboDEPT_NAME)
                                             : static_cast<QWidget*>(s->cboPART_NAME);
            // QWidget::focusWidget gives the child last given the focus within the screen, so the
            // window need not be active.
            EXPECT_EQ(s->focusWidget(), focus) << c.what;
        }
    }
}

TEST_F(YarnManagementButtons, TheManagementButtonsAreOnForTheMainWorkOnly)
{
    ASSERT_TRUE(s);
    // The two management buttons must follow OPTR alone, while the warehouse stock button stays on
    // for all three kinds.
    for (OptionButton* kind : {s->OPTS, s->OPTA, s->OPTR}) {
        kind->setValue(true);
        EXPECT_EQ(s->btnKNTQ08C4_23->isEnabled(), kind == s->OPTR);
        EXPECT_EQ(s->btnKNTQ08C4_24->isEnabled(), kind == s->OPTR);
        EXPECT_TRUE(s->btnKNTQ08C4_8->isEnabled());
    }
}

} // namespace
