// The summary panel's equipment shipment button: its checks in order (a refusal fetches, logs and
// changes nothing), the report by its boxes, the formulas and positions, and the caption the boxes
// keep (one of the pair always ticked; a program's change of a box fires its Click as a user's does).
#include <functional>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "finance/reports/panel_test.h"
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
        execAll({"INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('HTX02', '양면', 2), ('HTX01', '싱글', 1)",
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
};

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
        s->Data_Insert();
        s->Opt_DAY->setValue(true);
        s->DATNOWDate->setText(QStringLiteral("2008/03/14"));
        s->OPTALL->setValue(true);
        s->OPTR->setValue(true);
        s->CBOTG_NAME->setListIndex(0);
        s->cboTEAM_NAME->setListIndex(0);
        s->TxtCust_CODE->setText({});
        for (CheckBox* b : s->chkKNTQ0304_CHUL) b->setValue(1);
        c.set();
        const int before = boxes();
        const auto r = s->fnShipmentRequest();
        EXPECT_EQ(requestShown(r, {"TEAM_NAME", "TODAY", "USER", "T_SNAME", "T_GUBUN01"}), c.expected);
        if (c.box.isEmpty()) {
            EXPECT_EQ(boxes(), before);
            expectDeclared("KNTQ08248", r);
        } else {
            ASSERT_EQ(boxes(), before + 1);
            EXPECT_EQ(lastBox(), c.box);
            EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK) << "OK only, no icon";
        }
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

} // namespace equipment_buttons_test
