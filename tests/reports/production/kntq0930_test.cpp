// The production report panel: its defaults per user and after Insert, the reactions that keep the
// page consistent and relabel the buttons, and the order sheet button's request from the page.
#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QString>

#include "../panel_bands.h"
#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "reports/panel_test.h"
#include "platform/settings.h"
#include "platform/dialogs.h"
#include "reports/common/report_checks.h"
#include "reports/common/report_panel.h"
#include "reports/production/KNTQ0930.h"

namespace {

using namespace financetest;

QString u8(const char* s) { return QString::fromUtf8(s); }
QString blanks(const char* s, int n) { return u8(s) + QString(n, QLatin1Char(' ')); }
QString pad(const char* s) { return reports::fnPaddedCaption(u8(s)); }

class Kntq0930 : public PanelTest {
public:
    using P = KNTQ0930;
    Kntq0930()
    {
        const char* const setup[] = {
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, DEPT_CODE, DEPT_NAME) VALUES ('F1', '편직1과', '1', '생산1부'), ('F2', '샘플실', '2', '생산2부')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M1', 'K-02', 'F1', 'Y'), ('M2', 'K-01', 'F1', 'Y'), "
            "('M3', 'K-09', 'F1', 'N'), ('M4', 'K-03', 'F2', 'Y')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ, TG_NAME1) VALUES ('HTX01', '싱글', 1, '환편')",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
        platform::Settings::setOverride(QStringLiteral("system/superuser"), QStringLiteral("ADMIN"));
        platform::Settings::setOverride(QStringLiteral("reports/amountViewUsers"), QStringLiteral("S1001"));
    }
    ~Kntq0930() override { platform::Settings::clearOverrides(); }
    P* open(const QString& user)
    {
        gsUserCode = user;
        shell().grant("KNTQ0930", "1111");
        auto* s = qobject_cast<P*>(fnScreenLoad("KNTQ0930"));
        EXPECT_NE(s, nullptr);
        return s;
    }
    static QString shown(const QWidget* w) { return w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"); }
    static QStringList items(const ComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
        return out;
    }
};

// Who sees which captions and the amount section, after the opening and after Insert.
TEST_F(Kntq0930, DefaultsPerUserAndAfterInsert)
{
    struct Case {
        const char* user;
        bool super, amounts;
    };
    const Case cases[] = {
        {"ADMIN", true, true},   // the design captions, the amounts shown
        {"K7", false, false},    // an ordinary user: the fourteen short captions
        {"s1001", false, true},  // a listed amount user typed in lower case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        P* s = open(QString::fromUtf8(c.user));
        ASSERT_TRUE(s);
        EXPECT_EQ(shown(s->BTNKNTQ0304_AMT) + shown(s->pnlAMT0), c.amounts ? "shownshown" : "hiddenhidden");
        EXPECT_TRUE(s->SSPanel24->isHidden());
        EXPECT_FALSE(s->TXTSUB_NAME->isEnabled() || s->lTitle_Sub->isEnabled()) << "the subcontractor off under 전체";
        EXPECT_FALSE(s->Opt_MON->isEnabled());
        EXPECT_EQ(s->BTNKNTQ0304NEW->Caption(), c.super ? blanks("일 생산부 주간.야간 생산순위 현황 :0304", 2) : blanks("일 생산부 주간.야간 생산순위 현황", 2));
        if (c.super) {
            EXPECT_EQ(s->BTNKNTQ0301->Caption(), blanks("오더 진행 스케쥴", 28)) << "kind 2 at load";
            EXPECT_EQ(s->BTNKNTR0305->Caption(), u8("일 생산지시서 :0305"));
            EXPECT_EQ(s->BTNKNTQ08C4_21->Caption(), u8("일 업체별 생산관리 현황 : 08C4_21")) << "its option was chosen already";
            EXPECT_EQ(s->BTNKNTQ0304->Caption(), blanks("일 과별 주간.야간 가동 생산 수량 현황 :0304", 13));
        } else {
            EXPECT_EQ(s->BTNKNTQ0301->Caption(), pad("일 작업 스케쥴"));
            EXPECT_EQ(s->BTNKNTR0305->Caption(), u8("일 생산지시서") + QString(31, ' ')) << "44 columns, a syllable two";
            EXPECT_EQ(s->BTNKNTQ0303_M->Caption(), pad("S/#콤보별 원단생산.불량 현황"));
            EXPECT_EQ(s->BTNKNTQ0305_NEW->Caption(), u8("일 COUNTER. 절당 중량 관리현황 :0305")) << "never touched";
        }
        s->Form_Activate();
        // conditions changed, then Insert: every condition empty again, both shifts, disabled
        s->txtCust_NAME->setText("Alpha");
        s->TXTSTYLE_NO->setText("ST-1");
        pick(s->cboFT_NAME, u8("편직1과"));
        s->OptDN2[0]->setValue(true);
        s->Opt_Term->setValue(true);
        s->Data_Insert();
        EXPECT_EQ(s->txtCust_NAME->Text() + s->TXTSTYLE_NO->Text() + s->cboFT_NAME->Text() + s->CBOMACH_NAME->Text(), "");
        EXPECT_EQ(s->cboFT_NAME->ListIndex(), -1);
        EXPECT_TRUE(s->OptDN2[2]->Value());
        for (OptionButton* o : s->OptDN2) EXPECT_FALSE(o->isEnabled());
        EXPECT_TRUE(s->Opt_DAY->Value() && s->DATNOWDate2->isHidden());
        EXPECT_EQ(s->DATNOWDate->Text(), "2008/03/14");
        s->Data_Exit();
    }
}

// The reactions, each from the state after the opening.
TEST_F(Kntq0930, ReactionsKeepThePageConsistent)
{
    P* s = open(QStringLiteral("K7"));
    ASSERT_TRUE(s);
    struct Schedule {
        int kind;
        QString caption;
        const char* frames; // lTitle_Jan, CboSort, frmSched, frmGu
        const char* gu;     // the captions of Optgu, "|" for a hidden member 2
    };
    const QString before = s->BTNKNTQ0301->Caption();
    const Schedule schedules[] = {
        {-1, before, "hidden hidden shown hidden", "정비 정지 전체"},
        {1, blanks("오더량.생산량 잔량현황", 22), "shown shown hidden hidden", "정비 정지 전체"},
        {2, blanks("오더 진행 스케쥴", 28), "hidden hidden shown hidden", "정비 정지 전체"},
        {5, blanks("오더 진행 스케쥴", 28), "hidden hidden hidden hidden", "정비 정지 전체"},
        {6, blanks("정비 및 정지시간", 28), "hidden hidden shown shown", "정비 정지 전체"},
        {12, blanks("가동 R.P.M 및 절중량", 24), "hidden hidden shown shown", "설비 가동 |"},
        {21, blanks("생산량 및 단가 조정", 25), "hidden hidden shown shown", "설비 가동 |"},
    };
    for (const Schedule& c : schedules) {
        SCOPED_TRACE(c.kind);
        s->CboRptGu1->setListIndex(c.kind);
        if (c.kind < 0) s->CboRptGu1_Click();
        EXPECT_EQ(s->BTNKNTQ0301->Caption(), c.caption);
        EXPECT_EQ(QStringList({shown(s->lTitle_Jan), shown(s->CboSort), shown(s->frmSched), shown(s->frmGu)}).join(' '), c.frames);
        EXPECT_EQ(s->Optgu[0]->text() + ' ' + s->Optgu[1]->text() + ' ' + (s->Optgu[2]->isHidden() ? QStringLiteral("|") : s->Optgu[2]->text()),
                  u8(c.gu));
        EXPECT_EQ(s->Optgu[0]->Value(), c.kind == 21) << "kind 21 chooses 설비";
    }

    // the sort: "호기별" forces 진행 and locks it; leaving it resets 전체
    s->CboStaGu->setListIndex(3);
    pick(s->CboSort, u8("호기별"));
    EXPECT_EQ(s->CboStaGu->Text() + (s->CboStaGu->isEnabled() ? "on" : "off"), u8("진행off"));
    pick(s->CboSort, u8("업체별"));
    EXPECT_EQ(s->CboStaGu->Text() + (s->CboStaGu->isEnabled() ? "on" : "off"), u8("전체on"));

    // the ranking measures
    struct Shot {
        int measure, rank;
        QStringList offered;
    };
    const Shot shots[] = {
        {0, 0, {u8("생산량")}},
        {1, 1, {u8("불량금(수량)")}},
        {2, 1, {u8("불량률(수량)"), u8("불량률(금액)")}},
        {2, -1, {u8("미달량"), u8("미달금")}},  // no rank chosen: the third column
        {-1, 0, {}},
    };
    for (const Shot& c : shots) {
        s->CboRank->setListIndex(c.rank);
        s->CboRptGu->setListIndex(c.measure);
        s->sbCboShot_Fill();
        EXPECT_EQ(items(s->cboshot), c.offered) << c.measure << "/" << c.rank;
    }

    // the section work caption: no blanks with 개인별 and both shifts
    s->Opt_MAN->setValue(true);
    EXPECT_EQ(s->BTNKNTQ0304->Caption(), u8("일 개인별 주간.야간 가동 생산 수량 현황"));
    EXPECT_TRUE(s->OptDay_Gubn->isEnabled());
    s->Opt_HOKI->setValue(true);
    EXPECT_EQ(s->BTNKNTQ0304->Caption(), blanks("일 과별 주간.야간 가동 생산 수량 현황", 13));
    EXPECT_FALSE(s->OptDay_Gubn->isEnabled());

    // both amount boxes cleared: 수량 ticked again
    s->chkKNTQ0304_MACH[1]->setValue(0);
    s->chkKNTQ0304_MACH[0]->setValue(0);
    EXPECT_EQ(s->chkKNTQ0304_MACH[0]->Value(), 1);
    EXPECT_EQ(s->BTNKNTQ0304_AMT->Caption(), blanks("과별 일 가동 생산수량 현황", 16));
    s->Opt_man_amt->setValue(true);
    EXPECT_EQ(s->BTNKNTQ0304_AMT->Caption(), blanks("일 업체별 매출 현황", 25));
    EXPECT_TRUE(s->Frame13->isHidden());

    // 대표 ticked disables the eleven, cleared enables them even after 샘플
    s->CHK_UNION->setValue(1);
    EXPECT_FALSE(s->BTNKNTR0305->isEnabled() || s->BTNKNTQ08H_2->isEnabled() || s->BTNKNTQ0304_AMT->isEnabled());
    EXPECT_TRUE(s->BTNKNTQ0305_NEW->isEnabled());
    s->OPTS->setValue(true);
    EXPECT_FALSE(s->BTNKNTQ08H_2->isEnabled());
    s->CHK_UNION->setValue(0);
    EXPECT_TRUE(s->BTNKNTQ08H_2->isEnabled() && s->BTNKNTR0305->isEnabled());

    // optAmt_Gu: 금액 of the first group disables the shop-floor stock, of the second not
    s->optAmt_Gu[1]->setValue(true);
    EXPECT_FALSE(s->btnKNTQ08C4_9->isEnabled());
    s->optAmt_Gu[3]->setValue(true);
    EXPECT_TRUE(s->btnKNTQ08C4_9->isEnabled());

    // the detail rule at 거래처 and S/#세부
    pick(s->CBOGUBUN_LIST, u8("거래처"));
    EXPECT_TRUE(!s->chkKNTQ08C4_21_SEBU->isEnabled() && s->chkKNTQ08C4_21_SEBU->Value() == 1);
    EXPECT_TRUE(!s->chkKNTQ08C4_6_SEBU->isEnabled() && s->chkKNTQ08C4_6_SEBU->Value() == 1);
    pick(s->CBOGUBUN_LIST, u8("S/#세부"));
    EXPECT_TRUE(s->chkKNTQ08C4_21_SEBU->isEnabled() && s->chkKNTQ08C4_21_SEBU->Value() == 0);

    // Op_0305: 스타일 세부 hides the class list at its blank, 조직별 shows it
    s->cbo_TG_NAME1->setListIndex(1);
    s->Op_0305[0]->setValue(true);
    EXPECT_TRUE(s->cbo_TG_NAME1->isHidden());
    s->Op_0305[2]->setValue(true);
    EXPECT_EQ(shown(s->cbo_TG_NAME1) + s->cbo_TG_NAME1->Text(), "shown");

    // a section fills its machines; the empty section leaves the blank only, department 생산1,2부
    pick(s->cboFT_NAME, u8("편직1과"));
    EXPECT_EQ(items(s->CBOMACH_NAME), QStringList({"", "K-01", "K-02"}));
    EXPECT_EQ(s->cboFT_CODE->Text(), "F1");
    pick(s->cboFT_NAME, "");
    EXPECT_EQ(items(s->CBOMACH_NAME), QStringList({""}));
    EXPECT_EQ(items(s->CBOMACH_NAME1), QStringList({""}));
    EXPECT_EQ(s->cboDEPT_NAME->Text(), u8("생산1,2부"));
}

// The shared checks on this page: the empty date's focus, the daily question's switch of option.
TEST_F(Kntq0930, ChecksOnThePage)
{
    P* s = open(QStringLiteral("K7"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mFindCount, 1);
    struct Case {
        const char* what;
        const char* date;
        bool term;
        std::optional<int> answer;
        bool passes, daily;
    };
    const Case cases[] = {
        {"empty date", "", false, {}, false, true},
        {"기간별, Yes: 일별 chosen, the end date hidden", "2008/03/14", true, platform::ID_YES, true, true},
        {"기간별, No: nothing changed", "2008/03/14", true, platform::ID_NO, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->Data_Insert();
        if (c.term) s->Opt_Term->setValue(true);
        s->DATNOWDate->setText(QString::fromUtf8(c.date));
        if (c.answer) dialogs.answerMessage(*c.answer);
        s->TXTSTYLE_NO->setFocus();
        const bool passed = reports::fnCheckReportInput(*s, 1) && reports::fnCheckReportPeriod(*s, 1);
        EXPECT_EQ(passed, c.passes);
        EXPECT_EQ(s->focusWidget(), *c.date ? s->TXTSTYLE_NO : static_cast<QWidget*>(s->DATNOWDate));
        EXPECT_EQ(s->Opt_DAY->Value(), c.daily);
        EXPECT_EQ(s->DATNOWDate2->isHidden(), c.daily);
    }
    // the work kind the sheet sends: "" for 전체
    s->OPTA->setValue(true);
    EXPECT_EQ(reports::fnWorkKindParam(*s), "");
}

// The order sheet button reads the page: the section's code and name, the work kind; a refused user
// gets nothing.
TEST_F(Kntq0930, OrderSheetFromThePage)
{
    P* s = open(QStringLiteral("K7"));
    ASSERT_TRUE(s);
    s->DATNOWDate->setText("2024/05/16");
    pick(s->cboFT_NAME, u8("편직1과"));
    struct Case {
        OptionButton* P::*kind;
        const char* param;
    };
    for (const Case& c : {Case{&P::OPTR, "1"}, Case{&P::OPTS, "2"}, Case{&P::OPTA, ""}}) {
        (s->*c.kind)->setValue(true);
        const auto r = s->fnOrderSheetRequest();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->parameters, (QList<std::pair<int, QString>>{{1, "2024/05/16"}, {2, "F1"}, {3, u8(c.param)}}));
        EXPECT_TRUE(r->formulas.contains({"TEAM_NAME", u8("'편직1과'")}));
        expectDeclared("KNTQ0930", r);
    }
    platform::Settings::setOverride(QStringLiteral("reports/deniedUsers"), QStringLiteral("K7"));
    EXPECT_FALSE(s->fnOrderSheetRequest());
    EXPECT_EQ(lastBox(), u8(": 권한없음"));
}

// The counter and structure buttons read the page: the grouping chosen, the lists' texts, the
// work kind; a refusal shows its box and puts the focus where it says.
TEST_F(Kntq0930, CounterAndStructureFromThePage)
{
    P* s = open(QStringLiteral("K7"));
    ASSERT_TRUE(s);
    s->DATNOWDate->setText("2024/05/16");
    s->Op_0305[1]->setValue(true);
    pick(s->cbo_TG_NAME1, QString());
    pick(s->CBOTG_NAME, u8("싱글"));
    const int before = boxes();
    EXPECT_FALSE(s->fnCounterRequest());
    EXPECT_EQ(lastBox(), u8("구분 선택 오류:  '품목별' 선택시에는 반드시 구분을 선택 후 조회 하시기 바랍니다. "));
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_INFORMATION);
    EXPECT_EQ(s->focusWidget(), s->cbo_TG_NAME1);
    pick(s->cbo_TG_NAME1, u8("환편"));
    auto r = s->fnCounterRequest();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->reportId, "KNTQ0305_NEW_3");
    EXPECT_EQ(r->parameters.value(4).second, u8("환편"));
    EXPECT_EQ(r->parameters.value(5).second, "HTX01");
    expectDeclared("KNTQ0930", r);
    s->Op_0305[2]->setValue(true);
    pick(s->cbo_TG_NAME1, QString());
    pick(s->CBOTG_NAME, QString());
    EXPECT_FALSE(s->fnCounterRequest());
    EXPECT_EQ(s->focusWidget(), s->CBOTG_NAME);
    // samples: refused whatever the grouping, the focus left alone
    s->OPTS->setValue(true);
    EXPECT_FALSE(s->fnCounterRequest());
    EXPECT_EQ(lastBox(), u8("선택 오류:  '본작업'만 선택 가능 합니다. "));
    EXPECT_EQ(boxes() - before, 3);
    const auto structure = s->fnStructureRequest();
    ASSERT_TRUE(structure) << "the structure button does not look at the work kind";
    EXPECT_EQ(structure->parameters, (QList<std::pair<int, QString>>{{1, "2024/05/16"}}));
    expectDeclared("KNTQ0930", structure);
    // an empty date stops both before any other check
    s->DATNOWDate->setText("");
    EXPECT_FALSE(s->fnStructureRequest());
    EXPECT_EQ(lastBox(), u8("조회일자 누락: 조회일자를 입력하십시오.     "));
    platform::Settings::setOverride(QStringLiteral("reports/deniedUsers"), QStringLiteral("K7"));
    s->DATNOWDate->setText("2024/05/16");
    EXPECT_FALSE(s->fnCounterRequest());
    EXPECT_EQ(lastBox(), u8(": 권한없음"));
}

} // namespace

namespace {

// The resize rule: margins of 45 twips, the four bands 270 twips narrower, also when smaller.
TEST_F(Kntq0930, TheBandsFollowTheWindowInTwips)
{
    P* s = open(QStringLiteral("K7"));
    ASSERT_TRUE(s);
    for (const QSize size : {QSize(1400, 900), QSize(1000, 700)}) {
        // the screen is not shown: the resize and the bands' layout are sent as showing it would
        const std::string at = fnExpectPanelBandsAt(s, s->xPanel1, {s->SSPanel2, s->SSPanel13, s->SSPanel1, s->SSPanel7}, size);
        EXPECT_TRUE(s->SSPanel24->isHidden()) << at;
    }
}

} // namespace
