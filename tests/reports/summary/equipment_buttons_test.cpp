// The summary panel's equipment buttons: their checks in order (a refusal fetches, logs and changes
// nothing), the report by their boxes and options, the formulas and positions, and the captions
// the boxes and options keep (one of a pair always ticked; a program's change of a box fires its
// Click as a user's does).
#include <functional>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "reports/summary/KNTQ08248.h"

namespace equipment_buttons_test {

using namespace financetest;

QString u8(const char* s) { return QString::fromUtf8(s); }

class EquipmentButtons : public PanelTest {
public:
    using P = KNTQ08248;
    EquipmentButtons()
    {
        execAll({"INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, INSIDE_BIT) VALUES ('10', '편직1과', 'Y')",
                 "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX02', '양면', 2), ('HTX01', '싱글', 1)",
                 "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', 'O''Neil 팀', '3')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'AAA', 'Y', 'Y')"});
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        gsUserName = QStringLiteral("홍길동");
    }
    ~EquipmentButtons() override { platform::Settings::clearOverrides(); }
    P* open()
    {
        gsUserCode = QStringLiteral("K7");
        return opened<P>("KNTQ08248", "1111");
    }
    // A request built while `before` boxes had been shown: `expected` (the id, the formulas named,
    // the positions) and no box, else "none" and the refusal `box` (OK only, no icon).
    void expectRequest(const std::optional<ReportRequest>& r, std::initializer_list<const char*> formulas, const QString& expected, const QString& box, int before)
    {
        EXPECT_EQ(requestShown(r, formulas), expected);
        if (box.isEmpty()) {
            EXPECT_EQ(boxes(), before);
            expectDeclared("KNTQ08248", r);
        } else {
            ASSERT_EQ(boxes(), before + 1);
            EXPECT_EQ(lastBox(), box);
            EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK) << "OK only, no icon";
        }
    }
};

// The conditions every equipment case starts from: 일별 of 2008/03/14, 전체 of own/subcontract,
// 본작업, no customer, item class, department or sales team, both measures of both pairs, 과별.
void sbEquipmentDefaults(KNTQ08248* s)
{
    s->Data_Insert();
    s->Opt_DAY->setValue(true);
    s->DATNOWDate->setText(QStringLiteral("2008/03/14"));
    s->OPTALL->setValue(true);
    s->OPTR->setValue(true);
    s->CBOTG_NAME->setListIndex(0);
    s->CBOTEAM_NAME1->setListIndex(0);
    s->cboTEAM_NAME->setListIndex(0);
    s->TxtCust_CODE->setText({});
    for (CheckBox* b : s->chkKNTQ0304_MACH) b->setValue(1);
    for (CheckBox* b : s->chkKNTQ0304_CHUL) b->setValue(1);
    s->Opt_hoki_amt->setValue(true);
}

TEST_F(EquipmentButtons, TheShipmentButtonsRequests)
{
    P* s = open();
    ASSERT_TRUE(s);
    // the formulas TEAM_NAME, TODAY, USER, T_SNAME and T_GUBUN01 after the id, each a text literal
    const auto at = [](const char* id, const char* team, const char* mark, const char* positions) {
        return u8(id) + " | '" + u8(team) + u8("' '기준일 : 2008년 03월 14일' ' 홍길동' '공장명 : 베트남 (주)해솔섬유' '") + u8(mark) + "' | " + u8(positions);
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        QString expected;
        QString box;
    };
    const Case cases[] = {
        {"as the panel opens: both measures, 전체 of own/subcontract, 본작업", [] {}, at("KNTQ0304_CHUL_00", "", " ", "1=2008/03/14 2= 3= 4=3 5=1"), {}},
        {"quantity only", [&] { s->chkKNTQ0304_CHUL[1]->setValue(0); }, at("KNTQ0304_CHUL_01", "", "1", "1=2008/03/14 2= 3= 4=3 5=1"), {}},
        {"amount only", [&] { s->chkKNTQ0304_CHUL[0]->setValue(0); }, at("KNTQ0304_CHUL_01", "", "2", "1=2008/03/14 2= 3= 4=3 5=1"), {}},
        {"an item class under 과별 runs and sends it", [&] { pick(s->CBOTG_NAME, u8("싱글")); },
         at("KNTQ0304_CHUL_00", "", " ", "1=2008/03/14 2= 3=HTX01 4=3 5=1"), {}},
        {"a customer, 자체, 샘플 and a sales team with a quote", [&] {
             s->TxtCust_CODE->setText(QStringLiteral("0002"));
             s->OPTHAE->setValue(true);
             s->OPTS->setValue(true);
             pick(s->cboTEAM_NAME, u8("O'Neil 팀"));
         },
         at("KNTQ0304_CHUL_00", "O''Neil 팀", " ", "1=2008/03/14 2=0002 3= 4=1 5=2"), {}},
        {"전체 of work kinds: 5 empty", [&] { s->OPTA->setValue(true); }, at("KNTQ0304_CHUL_00", "", " ", "1=2008/03/14 2= 3= 4=3 5="), {}},
        {"월별: refused before anything else", [&] {
             s->Opt_MON->setValue(true);
             s->DATNOWDate->setText({});
         },
         "none", u8("선택오류: 일별만 선택 할 수 있습니다.")},
        {"기간별 refused the same", [&] { s->Opt_Term->setValue(true); }, "none", u8("선택오류: 일별만 선택 할 수 있습니다.")},
        {"an empty date refused", [&] { s->DATNOWDate->setText({}); }, "none", u8("조회일자 누락: 조회일자를 입력하십시오.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sbEquipmentDefaults(s);
        c.set();
        const int before = boxes();
        expectRequest(s->fnShipmentRequest(), {"TEAM_NAME", "TODAY", "USER", "T_SNAME", "T_GUBUN01"}, c.expected, c.box, before);
    }
    // a refusal by the button itself fetches and logs nothing
    const StubReportSite site;
    s->Opt_MON->setValue(true);
    s->BTNKNTQ0304_CHUL->Click();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(), 0);
    EXPECT_TRUE(s->Opt_MON->Value());
}

TEST_F(EquipmentButtons, TheShipmentCaptionAndTheKeepOneRule)
{
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->BTNKNTQ0304_CHUL->Caption(), u8("품목별 일 출고수량 출고금액 현황")) << "no blanks as the screen opens";
    const QString both = u8("품목별 일 출고수량 출고금액 현황") + QString(7, ' '), quantity = u8("품목별 일 출고수량 현황") + QString(16, ' '),
                  amount = u8("품목별 일 출고금액 현황") + QString(16, ' ');
    // the box clicked, its value after the click; the caption, the boxes after the rule
    struct Case {
        int box, value;
        QString caption;
        int quantityBox, amountBox;
    };
    const Case cases[] = {
        {1, 0, quantity, 1, 0}, {0, 0, quantity, 1, 0}, // both cleared: 수량 ticked again
        {1, 1, both, 1, 1},     {0, 0, amount, 0, 1},   {1, 0, quantity, 1, 0}, // 금액 cleared while 수량 is: 수량 back
        {1, 1, both, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        s->chkKNTQ0304_CHUL[c.box]->setValue(c.value); // fires its Click
        EXPECT_EQ(s->BTNKNTQ0304_CHUL->Caption(), c.caption);
        EXPECT_EQ(s->chkKNTQ0304_CHUL[0]->Value(), c.quantityBox);
        EXPECT_EQ(s->chkKNTQ0304_CHUL[1]->Value(), c.amountBox);
    }
    // the grouping options leave the shipment caption alone
    s->Opt_tg_amt->setValue(true);
    EXPECT_EQ(s->BTNKNTQ0304_CHUL->Caption(), both);
    // cleared both: the next report is a quantity one
    s->chkKNTQ0304_CHUL[0]->setValue(0);
    s->chkKNTQ0304_CHUL[1]->setValue(0);
    const auto r = s->fnShipmentRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reportId, "KNTQ0304_CHUL_01");
    EXPECT_EQ(s->BTNKNTQ0304_CHUL->Caption(), quantity);
}

TEST_F(EquipmentButtons, TheProductionAndMachineButtonsRequests)
{
    P* s = open();
    ASSERT_TRUE(s);
    const QString mill = u8("'공장명 : 베트남 (주)해솔섬유'");
    // production: TEAM_NAME, TODAY, USER (a blank before the name), T_SNAME, T_GUBUN01
    const auto amt = [&](const char* id, const char* mark, const char* positions) {
        return u8(id) + u8(" | '' '기준일 : 2008년 03월 14일' ' 홍길동' ") + mill + " '" + u8(mark) + "' | " + u8(positions);
    };
    // machines: TODAY, USER (the name as it stands), T_SNAME, T_TITLE_GUBUN; 2 always "1"
    const auto mach = [&](const char* title) {
        return u8("KNTI0115_MACH | '기준일 : 2008년 03월 14일' '홍길동' ") + mill + " '" + u8(title) + "' | 1=2008/03/14 2=1";
    };
    const QString dayOnly = u8("선택오류: 일별만 선택 할 수 있습니다.");
    struct Case {
        const char* what;
        bool machines; // the machine button, else the production button
        std::function<void()> set;
        QString expected;
        QString box;
    };
    const Case cases[] = {
        {"production as the panel opens: 과별, every department, both", false, [] {},
         amt("KNTQ0304_MACH_FT_ALL_03", " ", "1=2008/03/14 2= 3= 4= 5=1 6=1"), {}},
        {"quantity", false, [&] { s->chkKNTQ0304_MACH[1]->setValue(0); }, amt("KNTQ0304_MACH_FT_ALL_01", "1", "1=2008/03/14 2= 3= 4= 5=1 6=1"), {}},
        {"amount", false, [&] { s->chkKNTQ0304_MACH[0]->setValue(0); }, amt("KNTQ0304_MACH_FT_ALL_02", "2", "1=2008/03/14 2= 3= 4= 5=1 6=1"), {}},
        {"one department", false, [&] { pick(s->CBOTEAM_NAME1, u8("편직1과")); }, amt("KNTQ0304_MACH_FT_03", " ", "1=2008/03/14 2= 3=10 4= 5=1 6=1"), {}},
        {"품목별 without an item class", false, [&] { s->Opt_tg_amt->setValue(true); },
         amt("KNTQ0304_MACH_TG_ALL_03", " ", "1=2008/03/14 2= 3= 4= 5=1 6=2"), {}},
        {"품목별 with a department: still at 3, the file of every item class", false, [&] {
             s->Opt_tg_amt->setValue(true);
             pick(s->CBOTEAM_NAME1, u8("편직1과"));
         },
         amt("KNTQ0304_MACH_TG_ALL_03", " ", "1=2008/03/14 2= 3=10 4= 5=1 6=2"), {}},
        {"품목별, an item class, a customer, 샘플, quantity", false, [&] {
             s->Opt_tg_amt->setValue(true);
             pick(s->CBOTG_NAME, u8("싱글"));
             s->TxtCust_CODE->setText(QStringLiteral("0002"));
             s->OPTS->setValue(true);
             s->chkKNTQ0304_MACH[1]->setValue(0);
         },
         amt("KNTQ0304_MACH_TG_01", "1", "1=2008/03/14 2=0002 3= 4=HTX01 5=2 6=2"), {}},
        {"전체 of work kinds: 5 empty", false, [&] { s->OPTA->setValue(true); }, amt("KNTQ0304_MACH_FT_ALL_03", " ", "1=2008/03/14 2= 3= 4= 5= 6=1"), {}},
        {"과별 with an item class refused", false, [&] { pick(s->CBOTG_NAME, u8("싱글")); }, "none", u8("품목선택 오류: 품목별일때만 품목을 선택합니다.")},
        {"an empty production date refused", false, [&] { s->DATNOWDate->setText({}); }, "none", u8("생산일 누락: 생산일을 입력하십시오.")},
        {"월별 refused first, even with an item class under 과별 and no date", false, [&] {
             s->Opt_MON->setValue(true);
             pick(s->CBOTG_NAME, u8("싱글"));
             s->DATNOWDate->setText({});
         },
         "none", dayOnly},
        {"machines: 본작업", true, [] {}, mach("본작업"), {}},
        {"machines: 샘플", true, [&] { s->OPTS->setValue(true); }, mach("샘플"), {}},
        {"machines: 전체, 2 still 1", true, [&] { s->OPTA->setValue(true); }, mach("본작업.샘플"), {}},
        {"machines: an item class and a customer change nothing", true, [&] {
             pick(s->CBOTG_NAME, u8("싱글"));
             s->TxtCust_CODE->setText(QStringLiteral("0002"));
         },
         mach("본작업"), {}},
        {"machines: an empty date refused", true, [&] { s->DATNOWDate->setText({}); }, "none", u8("조회일자 누락: 조회일자를 입력하십시오.")},
        {"machines: 기간별 refused first", true, [&] {
             s->Opt_Term->setValue(true);
             s->DATNOWDate->setText({});
         },
         "none", dayOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sbEquipmentDefaults(s);
        c.set();
        const int before = boxes();
        if (c.machines) expectRequest(s->fnMachineProductionRequest(), {"TODAY", "USER", "T_SNAME", "T_TITLE_GUBUN"}, c.expected, c.box, before);
        else expectRequest(s->fnProductionRequest(), {"TEAM_NAME", "TODAY", "USER", "T_SNAME", "T_GUBUN01"}, c.expected, c.box, before);
    }
    // a refusal by the buttons themselves fetches and logs nothing and changes no condition
    const StubReportSite site;
    sbEquipmentDefaults(s);
    pick(s->CBOTG_NAME, u8("싱글"));
    s->BTNKNTQ0304_AMT->Click();
    s->Opt_MON->setValue(true);
    s->btnKNTI0115_MACH->Click();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_PRT_USE").toInt(), 0);
    EXPECT_TRUE(s->Opt_MON->Value());
    EXPECT_EQ(s->CBOTG_CODE->Text(), QStringLiteral("HTX01"));
    EXPECT_TRUE(s->Opt_hoki_amt->Value());
}

TEST_F(EquipmentButtons, TheProductionCaptionAndTheKeepOneRule)
{
    P* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->BTNKNTQ0304_AMT->Caption(), u8("과별 일 설비 생산수량 생산금액 현황")) << "no blanks as the screen opens";
    const auto caption = [](const char* by, const char* what, int blanks) { return u8(by) + u8(" 일 설비 ") + u8(what) + u8(" 현황") + QString(blanks, ' '); };
    const QString shipment = s->BTNKNTQ0304_CHUL->Caption();
    // the control clicked (0, 1 the boxes, 2 과별, 3 품목별) and its value; the caption and the boxes after
    struct Case {
        int control, value;
        QString caption;
        int quantityBox, amountBox;
    };
    const Case cases[] = {
        {1, 0, caption("과별", "생산수량", 16), 1, 0},
        {0, 0, caption("과별", "생산수량", 16), 1, 0}, // both cleared: 수량 ticked again
        {3, 1, caption("품목별", "생산수량", 16), 1, 0}, // the grouping changes the first word only
        {1, 1, caption("품목별", "생산수량 생산금액", 7), 1, 1},
        {0, 0, caption("품목별", "생산금액", 16), 0, 1},
        {2, 1, caption("과별", "생산금액", 16), 0, 1},
        {1, 0, caption("과별", "생산수량", 16), 1, 0}, // 금액 cleared while 수량 is: 수량 back, 16 blanks
        {1, 1, caption("과별", "생산수량 생산금액", 7), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        if (c.control < 2) s->chkKNTQ0304_MACH[c.control]->setValue(c.value);
        else (c.control == 2 ? s->Opt_hoki_amt : s->Opt_tg_amt)->setValue(true);
        EXPECT_EQ(s->BTNKNTQ0304_AMT->Caption(), c.caption);
        EXPECT_EQ(s->chkKNTQ0304_MACH[0]->Value(), c.quantityBox);
        EXPECT_EQ(s->chkKNTQ0304_MACH[1]->Value(), c.amountBox);
    }
    EXPECT_EQ(s->BTNKNTQ0304_CHUL->Caption(), shipment) << "the production pair leaves the shipment caption alone";
    EXPECT_EQ(s->btnKNTI0115_MACH->Caption(), u8("품목별 설비 생산수주 현황"));
    // cleared both: the next report is a quantity one
    s->chkKNTQ0304_MACH[1]->setValue(0);
    s->chkKNTQ0304_MACH[0]->setValue(0);
    const auto r = s->fnProductionRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reportId, "KNTQ0304_MACH_FT_ALL_01");
}

} // namespace equipment_buttons_test
