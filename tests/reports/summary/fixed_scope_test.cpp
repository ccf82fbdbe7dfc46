// The summary panel's fixed-scope buttons: the scope changes told in boxes and kept, the report
// by grouping and item class, the positions, and the captions of the option groups.
#include <functional>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "reports/summary/KNTQ08248.h"

namespace fixed_scope_test {

using namespace financetest;

// Opens the summary panel on seeded tables, sets its controls, asks it for a print request and
// compares the request and the message boxes as text. The expected box texts are built in the same
// "title: text" form in which the fixture reads back the shown ones. One panel serves a whole
// table of cases: the rows of the request table each start from a reset, while those of the
// caption table build on one another. The request functions are called directly, so these tests
// print nothing.
QString u8(const char* s) { return QString::fromUtf8(s); }

// line 1, 47 blanks, line 2
QString told(const char* first, const char* second)
{
    return u8("조회 조건 변경: ") + u8(first) + QStringLiteral("\r\n") + QString(47, ' ') + QStringLiteral("\r\n") + u8(second);
}
// The blanks before each closing quote belong to the message text and are compared too; trimming
// them makes the rows that expect the box fail.
const QString kLevelBox = told("'S/#세부'로만 선택 가능합니다.                 ", "'S/#세부'로 적용되어 출력 합니다.              ");
const QString kScopeBox = told("'자체, 외주'구분으로 선택하실수 없습니다.      ", "'전체'로 적용되어 출력 합니다.                 ");
const QString kWorkBox = told("'본작업'구분으로만 선택 가능 합니다.           ", "'본작업'로 적용되어 출력 합니다.               ");
const QString kCustomerBox = told("'거래처'를 선택하실수 없습니다.                ", "'거래처'로 미선택으로 적용되어 출력 합니다.    ");

// Adds item classes and a sales team to the base fixture's data and fixes the user name, which the
// USER formula of each request must then show.
class FixedScope : public PanelTest {
public:
    using P = KNTQ08248;
    FixedScope()
    {
        // an item class whose name is blank
        execAll({"INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX02', '양면', 2), ('HTX01', '싱글', 1), ('HTX09', '', 9)",
                 "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3')"});
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        gsUserName = QStringLiteral("홍길동");
    }
    // The overrides are set through static calls and outlive the fixture object, so they are
    // cleared here before another test reads the settings.
    ~FixedScope() override { platform::Settings::clearOverrides(); }
    P* open()
    {
        gsUserCode = QStringLiteral("K7");
        return opened<P>("KNTQ08248", "1111");
    }
    // the boxes shown since `from`, "title: text" each
    QStringList boxesSince(int from) const
    {
        QStringList out;
        // The start is a count taken earlier with boxes(): with 2 boxes then and 4 now, entries 2
        // and 3 are returned in the order shown, and an unchanged count gives an empty list.
        for (int i = from; i < boxes(); ++i) out << dialogs.shown()[std::size_t(i)].title + QStringLiteral(": ") + dialogs.shown()[std::size_t(i)].text;
        return out;
    }
};

// Each button's request after its checks: the boxes in the scope table's order, the changes kept
// (and none on a refusal), the id and the positions.
TEST_F(FixedScope, TheButtonsRequests)
{
    P* s = open();
    ASSERT_TRUE(s);
    // Puts the level, the own/subcontract choice, the work kind and the customer out of scope at
    // once; level 0 is 거래처. A button then corrects the ones it does not support.
    const auto outOfScope = [&] {
        s->CBOGUBUN_LIST->setListIndex(0);
        s->OPTHAE->setValue(true);
        s->OPTS->setValue(true);
        enter(s->txtCust_NAME, "Alpha");
    };
    enum Button { Balance, Running, Stoppage, YarnStock };
    // The shorter list lacks the work kind's box, because the machine buttons accept 샘플 and send
    // it on.
    const QStringList four = {kLevelBox, kScopeBox, kWorkBox, kCustomerBox}, three = {kLevelBox, kScopeBox, kCustomerBox};
    // the formulas TODAY, USER, COM_NAME and TT_NAME after the id
    const char* const f = "'기준일 : 2008년 03월 14일' '홍길동' '' ''";
    struct Case {
        const char* what;
        Button button;
        std::function<void()> set;
        QString expected;
        QStringList boxes;
    };
    // Joins the parts as requestShown does. The formulas are the same in each row, since neither
    // the date nor the user changes.
    const auto at = [&](const char* id, const char* positions) { return u8(id) + " | " + u8(f) + " | " + u8(positions); };
    // In the order balance and machine ids a digit follows the grouping's index and the item
    // class: twice the index plus 1, and one more when the class has a name. 업체별 스타일 (index 2)
    // with 양면 gives 2 x 2 + 1 + 1 = 6; a class with a blank name leaves the digit odd though its
    // code is sent.
    const Case cases[] = {
        {"order balance, 거래처, 자체, 샘플 and a customer: four boxes in the table's order", Balance, outOfScope,
         at("KNTI0115_3_1", "1=2008/03/14 2= 3= 4= 5=0 6=0 7=1"), four},
        {"order balance in scope: no box", Balance, [] {}, at("KNTI0115_3_1", "1=2008/03/14 2= 3= 4= 5=0 6=0 7=1"), {}},
        {"order balance of an item class: the even report, its code at 3", Balance, [&] { pick(s->CBOTG_NAME, u8("싱글")); },
         at("KNTI0115_3_2", "1=2008/03/14 2= 3=HTX01 4= 5=0 6=0 7=1"), {}},
        {"an item class with a blank name: the odd report, the code still sent", Balance, [&] { pick(s->CBOTG_CODE, u8("HTX09")); },
         at("KNTI0115_3_1", "1=2008/03/14 2= 3=HTX09 4= 5=0 6=0 7=1"), {}},
        {"order balance by structure", Balance, [&] { s->btnKNTI0115_3_Opt_Gubn[1]->setValue(true); },
         at("KNTI0115_3_3", "1=2008/03/14 2= 3= 4= 5=0 6=0 7=2"), {}},
        {"업체별 스타일 of one item class, only the work kind out of scope", Balance,
         [&] {
             s->btnKNTI0115_3_Opt_Gubn[2]->setValue(true);
             pick(s->CBOTG_NAME, u8("양면"));
             s->OPTA->setValue(true);
         },
         at("KNTI0115_3_6", "1=2008/03/14 2= 3=HTX02 4= 5=0 6=0 7=3"), {kWorkBox}},
        {"running, out of scope: three boxes, 샘플 kept and sent at 6", Running, outOfScope,
         at("KNTI0115_4_1_1", "1=2008/03/14 2= 3=0 4=0 5=1 6=2 7=1"), three},
        {"stoppage, out of scope: three boxes, nothing at 6, 정지 at 7", Stoppage, outOfScope,
         at("KNTI0115_4_1", "1=2008/03/14 2= 3=0 4=0 5=1 6= 7=2"), three},
        {"running by structure of an item class, 본작업", Running,
         [&] {
             s->btnKNTI0115_4_1_Opt_Gubn[1]->setValue(true);
             pick(s->CBOTG_NAME, u8("싱글"));
         },
         at("KNTI0115_4_4_1", "1=2008/03/14 2=HTX01 3=0 4=0 5=2 6=1 7=1"), {}},
        {"stoppage, 전체: the id as for the others, 7 empty", Stoppage,
         [&] {
             s->btnKNTI0115_4_Opt_Gubn[1]->setValue(true);
             // Position 7 follows this group: index 0 (가동) sends 1, index 1 (정지) sends 2, and
             // index 2 (전체) sends an empty value, while the id stays the same.
             s->btnKNTI0115_4_Opt_Gubn1[2]->setValue(true);
         },
         at("KNTI0115_4_3", "1=2008/03/14 2= 3=0 4=0 5=2 6= 7="), {}},
        {"stoppage, 가동, an item class with a blank name: the odd id, the code sent", Stoppage,
         [&] {
             s->btnKNTI0115_4_Opt_Gubn1[0]->setValue(true);
             // Chosen through the code list, because the blank name cannot be told from the empty
             // entry at the top of the name list.
             pick(s->CBOTG_CODE, u8("HTX09"));
         },
         at("KNTI0115_4_1", "1=2008/03/14 2=HTX09 3=0 4=0 5=1 6= 7=1"), {}},
        {"yarn stock, no dyeing class", YarnStock, [] {}, at("KNTQ08C4_8_1_3", "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9= 10= 11= 12= 13="), {}},
        {"yarn stock, 선염", YarnStock, [&] { pick(s->CBOYNAME, u8("선염")); },
         at("KNTQ08C4_8_1_4", "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9= 10= 11= 12= 13=2"), {}},
        {"yarn stock, 샘플 and a customer: the work kind's box, then the customer's", YarnStock,
         [&] {
             s->OPTS->setValue(true);
             enter(s->txtCust_NAME, "Alpha");
         },
         at("KNTQ08C4_8_1_3", "1=2008/03/14 2=3 3=1 4= 5= 6= 7= 8= 9= 10= 11= 12= 13="), {kWorkBox, kCustomerBox}},
        {"yarn stock, a sales team at 7, the id unchanged", YarnStock, [&] { pick(s->cboTEAM_NAME, u8("영업1팀")); },
         at("KNTQ08C4_8_1_3", "1=2008/03/14 2=3 3=1 4= 5= 6= 7=2021 8= 9= 10= 11= 12= 13="), {}},
        {"an empty date: the input check alone, nothing changed", Stoppage,
         [&] {
             outOfScope();
             // The date is emptied on top of settings that otherwise raise three boxes, so this
             // row proves that the input check comes first and ends the run.
             s->DATNOWDate->setText({});
         },
         "none", {u8("조회일자 누락: 조회일자를 입력하십시오.     ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert(); // keeps the level, the item class and the options
        // What the reset keeps is put back by hand; otherwise a row would inherit the level, item
        // class and groupings of the row before it.
        s->CBOGUBUN_LIST->setListIndex(5);
        s->CBOTG_NAME->setListIndex(0);
        s->CBOYNAME->setListIndex(0);
        s->cboTEAM_NAME->setListIndex(0);
        for (OptionButton* o : {s->btnKNTI0115_3_Opt_Gubn[0], s->btnKNTI0115_4_Opt_Gubn[0], s->btnKNTI0115_4_Opt_Gubn1[1], s->btnKNTI0115_4_1_Opt_Gubn[0]})
            o->setValue(true);
        c.set();
        // Counted after the set-up, so that a box raised while the conditions are entered is not
        // taken for one of the request's.
        const int before = boxes();
        const auto r = c.button == Balance    ? s->fnOrderBalanceRequest()
                       : c.button == YarnStock ? s->fnYarnStockRequest()
                                               : s->fnMachineRequest(c.button == Stoppage);
        EXPECT_EQ(requestShown(r, {"TODAY", "USER", "COM_NAME", "TT_NAME"}), c.expected);
        EXPECT_EQ(boxesSince(before), c.boxes);
        if (r) {
            for (int i = before; i < boxes(); ++i) EXPECT_EQ(dialogs.shown()[std::size_t(i)].flags, platform::MB_OK) << "OK only, no icon";
            // the changes stay
            EXPECT_EQ(s->CBOGUBUN_LIST->Text(), u8("S/#세부"));
            EXPECT_TRUE(s->OPTALL->Value());
            EXPECT_EQ(s->TxtCust_CODE->Text() + s->txtCust_NAME->Text(), "");
            expectDeclared("KNTQ08248", r);
        } else {
            // The refused row had put its conditions out of scope, so finding them untouched shows
            // that no correction ran before the refusal.
            EXPECT_EQ(s->CBOGUBUN_LIST->ListIndex(), 0);
            EXPECT_TRUE(s->OPTHAE->Value() && s->OPTS->Value());
            EXPECT_EQ(s->txtCust_NAME->Text(), "Alpha");
        }
    }
    // 샘플 stays where the button does not ask for 본작업
    s->Data_Insert();
    s->OPTS->setValue(true);
    // The running request must come first. It leaves 샘플 chosen, while the order balance request
    // switches the panel to 본작업, after which the first check could no longer hold.
    ASSERT_TRUE(s->fnMachineRequest(false));
    EXPECT_TRUE(s->OPTS->Value());
    ASSERT_TRUE(s->fnOrderBalanceRequest());
    EXPECT_TRUE(s->OPTR->Value());
}

TEST_F(FixedScope, TheCaptionsOfTheOptionGroups)
{
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->btnKNTI0115_3->Caption(), u8("품목별 침수별 오더잔량 현황"));
    EXPECT_EQ(s->btnKNTI0115_4->Caption(), u8("품목별 침수별 기계정지 현황"));
    EXPECT_EQ(s->btnKNTI0115_4_1->Caption(), u8("품목별 침수별 기계가동 현황"));
    struct Case {
        OptionButton* clicked;
        btnButton* button;
        const char* caption;
    };
    // Each row starts from the state the row above left, so their order matters. In the stoppage
    // rows, 전체 chosen in the second still stands when 조직별 is clicked in the third, which gives the
    // caption with both 기계정지 and 기계가동.
    const Case cases[] = {
        {s->btnKNTI0115_3_Opt_Gubn[1], s->btnKNTI0115_3, "품목별 조직별 오더잔량 현황"},
        {s->btnKNTI0115_3_Opt_Gubn[2], s->btnKNTI0115_3, "업체별 스타일 오더잔량 현황"},
        {s->btnKNTI0115_3_Opt_Gubn[2], s->btnKNTI0115_3, "업체별 스타일 오더잔량 현황"}, // clicked again
        {s->btnKNTI0115_3_Opt_Gubn[0], s->btnKNTI0115_3, "품목별 침수별 오더잔량 현황"},
        {s->btnKNTI0115_4_1_Opt_Gubn[1], s->btnKNTI0115_4_1, "품목별 조직별 기계가동 현황"},
        {s->btnKNTI0115_4_1_Opt_Gubn[0], s->btnKNTI0115_4_1, "품목별 침수별 기계가동 현황"},
        // the stoppage button: both groups, 2 x 3
        {s->btnKNTI0115_4_Opt_Gubn1[0], s->btnKNTI0115_4, "품목별 침수별 기계가동 현황"},
        {s->btnKNTI0115_4_Opt_Gubn1[2], s->btnKNTI0115_4, "품목별 침수별 기계정지.기계가동 현황"},
        {s->btnKNTI0115_4_Opt_Gubn[1], s->btnKNTI0115_4, "품목별 조직별 기계정지.기계가동 현황"},
        {s->btnKNTI0115_4_Opt_Gubn1[1], s->btnKNTI0115_4, "품목별 조직별 기계정지 현황"},
        {s->btnKNTI0115_4_Opt_Gubn1[0], s->btnKNTI0115_4, "품목별 조직별 기계가동 현황"},
        {s->btnKNTI0115_4_Opt_Gubn[0], s->btnKNTI0115_4, "품목별 침수별 기계가동 현황"},
        {s->btnKNTI0115_4_Opt_Gubn1[1], s->btnKNTI0115_4, "품목별 침수별 기계정지 현황"},
        {s->btnKNTI0115_4_Opt_Gubn1[1], s->btnKNTI0115_4, "품목별 침수별 기계정지 현황"}, // clicked again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        c.clicked->setValue(true);
        // Called besides setting the value, so that the rows which repeat a button go through its
        // click although it is already chosen.
        c.clicked->Click();
        EXPECT_EQ(c.button->Caption(), u8(c.caption));
    }
    // neither 가동 nor 정지 chosen counts as both when the grouping is clicked
    for (OptionButton* o : s->btnKNTI0115_4_Opt_Gubn1) o->setValue(false);
    // With the whole second group cleared the caption has no choice to read there, and it must
    // come out as it does for 전체.
    s->btnKNTI0115_4_Opt_Gubn[1]->setValue(true);
    s->btnKNTI0115_4_Opt_Gubn[1]->Click();
    EXPECT_EQ(s->btnKNTI0115_4->Caption(), u8("품목별 조직별 기계정지.기계가동 현황"));
}

} // namespace fixed_scope_test
