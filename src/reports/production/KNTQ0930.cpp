/*
 * Builds a panel of production conditions and report buttons, and starts the report previews. The
 * constructor makes every control, sets a first state and then ties buttons to functions that turn
 * the conditions into a request; a click previews the request it gets back. Form_Load opens the
 * session, fills the lists and sets the defaults, in that order, and Data_Insert returns to the
 * defaults later. Many conditions are a pair of boxes, a name the user sees and a code beside it,
 * and the two have to be filled and cleared together.
 */
#include "reports/production/KNTQ0930.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/company_info.h"
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "platform/clock.h"
#include "reports/common/report_access.h"
#include "reports/production/production_lists.h"

namespace {

using reports::tr8;

// The buttons the defaults give short captions for every user but the superuser.
const reports::ShortCaption<KNTQ0930> kShortCaptions[] = {
    {&KNTQ0930::BTNKNTQ0301, "일 작업 스케쥴"},
    {&KNTQ0930::BTNKNTR0305, "일 생산지시서"},
    {&KNTQ0930::BTNKNTR0304, "일 생산량 체크표"},
    {&KNTQ0930::BTNKNTR0303, "일 호기별 작업일지"},
    {&KNTQ0930::BTNKNTQ0304, "일 과별 목표.생산.미달.불량 현황"},
    {&KNTQ0930::BTNKNTQ0307, "일 과별 목표량 현황"},
    {&KNTQ0930::BTNKNTQ08C5, "일 원단 목표.생산.미달.불량 현황"},
    {&KNTQ0930::BTNKNTQ08H_2, "일 원사 재고 현황"},
    {&KNTQ0930::btnKNTQ08C4_6, "일 원단 생산잔량 현황"},
    {&KNTQ0930::btnKNTQ08C4_9, "일 현장 원사재고량 현황"},
    {&KNTQ0930::BTNKNTQ08C4_21, "업체별 일 생산관리 현황"},
    {&KNTQ0930::btnKNTQ0107_5, "일 생산 소요량 통보일지"},
    {&KNTQ0930::BTNKNTQ0304_AMT, "일 과별 생산 매출 현황"},
    {&KNTQ0930::BTNKNTQ0303_M, "S/#콤보별 원단생산.불량 현황"},
};

} // namespace

// The order matters: controls first, then the Tab chain, then the first state, and the reactions,
// look-ups and clicks last, when every control they may touch exists.
KNTQ0930::KNTQ0930()
    : reports::ConditionPanel(QStringLiteral("KNTQ0930"), QStringLiteral("생산 진행현황 출력물 버튼"), {BTN_INSERT, BTN_EXIT})
{
    QVBoxLayout* bands = fnPanelFrame();

    // the top row (the period's end shown only while "기간별") and below it SSPanel2, the frame's
    // option band with the department, the worker and the grouping
    const reports::OptionBand band = fnPeriodConditionBands(bands, true);
    // Object names are more than labels here: sbForm_ComboInit finds its boxes by them, and Qt
    // compares them with regard to case.
    txtCust_NAME->setObjectName(QStringLiteral("TxtCust_NAME"));
    // Two members for one check box: whatever is set through chkSTYLE_ALL is also seen through
    // Check1.
    chkSTYLE_ALL = Check1;
    chkSTYLE_ALL->setObjectName(QStringLiteral("chkSTYLE_ALL"));
    Lbl_Term->setVisible(false);
    DATNOWDate2->setVisible(false);
    SSPanel2 = band.band;
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    // Insertion starts behind the band's first item and moves on by one per widget: department
    // label at 1 and box at 2, worker at 3 and 4, the grouping list at 5. The band's remaining
    // items are pushed to the right.
    int at = 1;
    const auto inBand = [&](const char* caption, QWidget* box) {
        lTitle* l = reports::fnPanelLabel(SSPanel2, caption);
        band.layout->insertWidget(at++, l);
        band.layout->insertWidget(at++, box);
        return l;
    };
    cboDEPT_NAME = reports::fnPanelCombo(SSPanel2, "cboDEPT_NAME", true, 100);
    // The code box belongs to the band but is not put in its layout; it carries the code that goes
    // with the name shown.
    cboDEPT_CODE = reports::fnPanelCombo(SSPanel2, "cboDEPT_CODE", false);
    lTitle15 = inBand("생산부", cboDEPT_NAME);
    TXTDWORK_NAME = reports::fnPanelText(SSPanel2, "TXTDWORK_NAME", true, 90);
    TXTDWORK_ID = reports::fnPanelText(SSPanel2, "TXTDWORK_ID", false);
    lTitle16 = inBand("작업자", TXTDWORK_NAME);
    CBOGUBUN_LIST = reports::fnPanelCombo(SSPanel2, "CBOGUBUN_LIST", true, 90);
    band.layout->insertWidget(at++, CBOGUBUN_LIST);
    band.layout->setSpacing(4);
    // Taken after the last insertion, so that the minimum covers everything in the band; a widget
    // added below this line would not be counted.
    SSPanel2->setMinimumHeight(band.layout->totalMinimumSize().height());

    // SSPanel13: five rows of conditions, label and box per cell
    reports::LabelledBoxes conditions(xPanel1, "SSPanel13", 4, 120);
    SSPanel13 = conditions.band;
    // A cell given one box has no partner and its own text is the condition; a cell given two
    // names makes a second box along with the first.
    conditions.combos("사업본부", "CBOCUST_DEPT", CBOCUST_DEPT);
    conditions.combos("사업부", "cboPART_NAME", cboPART_NAME);
    conditions.combos("업체팀", "CBOCUST_TEAM", CBOCUST_TEAM);
    conditions.texts("입고처", "txtIPGO_NAME", "TxtIPGO_COM", txtIPGO_NAME, TxtIPGO_COM);
    lTitle20 = conditions.combos("생산과", "cboFT_NAME", "cboFT_CODE", cboFT_NAME, cboFT_CODE);
    {
        // the machines from and to share one label
        CBOMACH_NAME = reports::fnPanelCombo(SSPanel13, "CBOMACH_NAME", true, 70);
        CBOMACH_CODE = reports::fnPanelCombo(SSPanel13, "CBOMACH_CODE", false);
        CBOMACH_NAME1 = reports::fnPanelCombo(SSPanel13, "CBOMACH_NAME1", true, 70);
        CBOMACH_CODE1 = reports::fnPanelCombo(SSPanel13, "CBOMACH_CODE1", false);
        // A cell takes one widget, so both name boxes and the "~" move into this container. The
        // two code boxes stay children of SSPanel13, outside its layout.
        auto* both = new QWidget(SSPanel13);
        auto* l = new QHBoxLayout(both);
        l->setContentsMargins(0, 0, 0, 0);
        CBOMACH_NAME->setParent(both);
        CBOMACH_NAME1->setParent(both);
        l->addWidget(CBOMACH_NAME);
        l->addWidget(reports::fnPanelLabel(both, "~"));
        l->addWidget(CBOMACH_NAME1);
        lTitle4 = conditions.place("호기명", both);
    }
    conditions.combos("검단실", "CBOIPT_NAME", "CBOIPT_CODE", CBOIPT_NAME, CBOIPT_CODE);
    conditions.combos("영업팀", "cboTEAM_NAME", "cboTEAM_CODE", cboTEAM_NAME, cboTEAM_CODE);
    conditions.combos("품목", "CBOTG_NAME", "CBOTG_CODE", CBOTG_NAME, CBOTG_CODE);
    conditions.texts("조직분류", "TXTTF_NAME", "TXTTF_CODE", TXTTF_NAME, TXTTF_CODE);
    conditions.texts("조직소분류", "TXTTFS_NAME", "TXTTFS_CODE", TXTTFS_NAME, TXTTFS_CODE);
    conditions.texts("사종 분류", "TXTYARN_GUBUN", TXTYARN_GUBUN);
    conditions.texts("침수", "txtCHIM_CNT", "txtCHIM_CNT1", txtCHIM_CNT, txtCHIM_CNT1);
    conditions.combos("선염구분", "CBOYNAME", "CBOYCODE", CBOYNAME, CBOYCODE);
    conditions.texts("사종그룹", "txtYARN_GROUP_NAME", "txtYARN_GROUP_CODE", txtYARN_GROUP_NAME, txtYARN_GROUP_CODE);
    conditions.texts("번수", "txtTHICK_NAME", "txtTHICK_CODE", txtTHICK_NAME, txtTHICK_CODE);
    conditions.texts("바이어", "TXTBUY_NAME", "TXTBUY_CODE", TXTBUY_NAME, TXTBUY_CODE);
    conditions.texts("DIVISION", "TXTDIV_NAME", "TXTDIV_CODE", TXTDIV_NAME, TXTDIV_CODE);
    conditions.texts("COLOR", "TXTCOLOR", TXTCOLOR);
    conditions.texts("LOT NO", "TXTLOT_NO", "TXTLOT_NO1", TXTLOT_NO, TXTLOT_NO1);
    chkMAKE_LOT = reports::fnPanelCheck(SSPanel13, "chkMAKE_LOT", "생산기준");
    conditions.after(chkMAKE_LOT, conditions.row());
    // The band joins the panel only after its cells and the extra check box are in place.
    conditions.addTo(bands);
    // the look-up boxes offer their finder from the start (the lot box only with "생산기준")
    for (cText* b : {TXTTF_NAME, TXTTFS_NAME, TXTBUY_NAME, TXTDIV_NAME, txtIPGO_NAME, TXTYARN_GUBUN, txtYARN_GROUP_NAME, txtTHICK_NAME})
        b->setIsdicbtn(true);

    // SSPanel1: each report button with its options on its right
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* column = new QVBoxLayout(SSPanel1);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    const auto button = reports::fnPanelButton;
    // Takes the member by reference and sets it to the new button, then returns the row's layout
    // so that the caller can add options to the right. Callers end a row with a stretch, which
    // keeps its controls to the left.
    const auto buttonRow = [&](btnButton*& b, const char* name, const char* caption) {
        return reports::fnPanelButtonRow(SSPanel1, column, b, name, caption);
    };
    const auto group = reports::fnPanelRowGroup;
    // The array behind `into` needs an entry for each caption. The caption's position is the index
    // used afterwards: optKNTQ08C4_21[0] is "업체별", optKNTQ08C4_21[3] "영업팀별".
    const auto options = [](QWidget* g, OptionButton** into, const char* name, std::initializer_list<const char*> captions) {
        reports::sbPanelOptions(g, into, name, captions);
    };
    const auto option = [](QWidget* g, const char* name, const char* caption) { return reports::fnPanelOption(g, QLatin1String(name), caption); };
    const auto check = [&](QHBoxLayout* r, const char* name, const char* caption) {
        CheckBox* c = reports::fnPanelCheck(SSPanel1, name, caption);
        r->addWidget(c);
        return c;
    };
    // For lists the user sees; a code twin such as cbo_TG_NAME1_C is made directly instead and
    // gets no place in a row.
    const auto combo = [&](QHBoxLayout* r, const char* name, int width) {
        ComboBox* c = reports::fnPanelCombo(SSPanel1, name, true, width);
        r->addWidget(c);
        return c;
    };

    // The one variable r is set anew for each button, so controls added after a buttonRow call
    // land in that button's row.
    QHBoxLayout* r = buttonRow(BTNKNTQ0301, "BTNKNTQ0301", "일 작업 스케쥴 :0301");
    CboRptGu1 = combo(r, "CboRptGu1", 170);
    CboStaGu = combo(r, "CboStaGu", 70);
    CboSort = combo(r, "CboSort", 70);
    frmSched = group(SSPanel1, r, "frmSched");
    options(frmSched, OptSched, "OptSched", {"품목별", "과별"});
    frmGu = group(SSPanel1, r, "frmGu");
    options(frmGu, Optgu, "Optgu", {"정비", "정지", "전체"});
    lTitle_Jan = reports::fnPanelLabel(SSPanel1, "기준일");
    lTitle_Jan->setObjectName(QStringLiteral("lTitle_Jan"));
    r->addWidget(lTitle_Jan);
    DatJan_Chul = new dDate(SSPanel1);
    DatJan_Chul->setObjectName(QStringLiteral("DatJan_Chul"));
    r->addWidget(DatJan_Chul);
    r->addStretch(1);

    r = buttonRow(BTNKNTQ08H_2, "BTNKNTQ08H_2", "일 원사 재고 현황 : 08H_2");
    options(group(SSPanel1, r, "Opt_SORT_1"), Opt_SORT_1, "Opt_SORT_1", {"전산재고", "차이현황", "재고조사", "실물재고"});
    options(group(SSPanel1, r, "Opt_SORT_2"), Opt_SORT_2, "Opt_SORT_2", {"업체별", "생산과별", "영업팀별"});
    chkKNTQ08H_2_SALE = check(r, "chkKNTQ08H_2_SALE", "영업팀");
    chkSAJONG = check(r, "chkSAJONG", "사종");
    r->addStretch(1);

    r = buttonRow(btnKNTQ08C4_9, "btnKNTQ08C4_9", "일 현장 원사재고량 현황:  08C4_9");
    {
        // One array over two groups, because these are two separate choices: entries 0 and 1
        // belong to the first, 2 and 3 to the second. The first state therefore chooses both 0 and
        // 2.
        QWidget* first = group(SSPanel1, r, "optAmt_Gu_A");
        QWidget* second = group(SSPanel1, r, "optAmt_Gu_B");
        optAmt_Gu[0] = reports::fnPanelOption(first, QStringLiteral("optAmt_Gu_0"), "수량");
        optAmt_Gu[1] = reports::fnPanelOption(first, QStringLiteral("optAmt_Gu_1"), "금액");
        optAmt_Gu[2] = reports::fnPanelOption(second, QStringLiteral("optAmt_Gu_2"), "수량");
        optAmt_Gu[3] = reports::fnPanelOption(second, QStringLiteral("optAmt_Gu_3"), "금액");
    }
    options(group(SSPanel1, r, "optKNTQ08C4_6"), optKNTQ08C4_6, "optKNTQ08C4_6", {"업체별", "영업팀별", "품목별"});
    chkKNTQ08C4_6_SALE = check(r, "chkKNTQ08C4_6_SALE", "영업팀");
    chkKNTQ08C4_6_SEBU = check(r, "chkKNTQ08C4_6_SEBU", "세부");
    r->addStretch(1);

    r = buttonRow(BTNKNTR0305, "BTNKNTR0305", "일 생산지시서 :0305");
    r->addStretch(1);
    r = buttonRow(BTNKNTQ0307, "BTNKNTQ0307", "일 과별 목표량 현황 :0307");
    r->addStretch(1);

    r = buttonRow(BTNKNTQ0304, "BTNKNTQ0304", "일 과별 가동 생산 수량 현황 :0304");
    {
        // The variable g is reused for three independent choices: by section or person, by day,
        // month or year, and by shift. An option has to be made while g still points to its own
        // group.
        QWidget* g = group(SSPanel1, r, "Opt_HOKI_GROUP");
        Opt_HOKI = option(g, "Opt_HOKI", "과별");
        Opt_MAN = option(g, "Opt_MAN", "개인별");
        g = group(SSPanel1, r, "OptDay_GROUP");
        OptDay_Gubn = option(g, "OptDay_Gubn", "일별");
        OptDay_Gubn1 = option(g, "OptDay_Gubn1", "월별");
        OptDay_Gubn2 = option(g, "OptDay_Gubn2", "년별");
        g = group(SSPanel1, r, "OptD_GROUP");
        OptD = option(g, "OptD", "주간");
        OptN = option(g, "OptN", "야간");
        OptDN = option(g, "OptDN", "전체");
    }
    r->addStretch(1);

    r = buttonRow(BTNKNTQ0304NEW, "BTNKNTQ0304NEW", "일 순위별 생산량 현황 :0304");
    BTNCREATE = button(SSPanel1, "BTNCREATE", "생성");
    // A twip is 1/1440 inch, so 600 of them are 40 pixels at 96 dots per inch.
    BTNCREATE->setFixedWidth(controls::twipsToPixels(600));
    r->addWidget(BTNCREATE);
    CboMonthGu = combo(r, "CboMonthGu", 60);
    CboDayGu = combo(r, "CboDayGu", 80);
    CboRptGu = combo(r, "CboRptGu", 80);
    CboRank = combo(r, "CboRank", 80);
    cboshot = combo(r, "cboshot", 100);
    r->addStretch(1);

    r = buttonRow(BTNKNTQ08C4_21, "BTNKNTQ08C4_21", "일 업체별 생산관리 현황 : 08C4_21");
    options(group(SSPanel1, r, "optKNTQ08C4_21"), optKNTQ08C4_21, "optKNTQ08C4_21", {"업체별", "품목별", "침수별", "영업팀별"});
    chkKNTQ08C4_21_SALE = check(r, "chkKNTQ08C4_21_SALE", "영업팀");
    chkKNTQ08C4_21_SEBU = check(r, "chkKNTQ08C4_21_SEBU", "세부");
    r->addStretch(1);

    r = buttonRow(btnKNTQ0107_5, "btnKNTQ0107_5", "일 생산 소요량 통보일지 : KNTR0107_5");
    options(group(SSPanel1, r, "optKNTQ0107_5"), optKNTQ0107_5, "optKNTQ0107_5", {"업체별", "영업팀별"});
    chkKNTQ0107_5_SALE = check(r, "chkKNTQ0107_5_SALE", "영업팀");
    r->addWidget(reports::fnPanelLabel(SSPanel1, "진행구분"));
    CBOGUBUN = combo(r, "CBOGUBUN", 70);
    r->addStretch(1);

    r = buttonRow(BTNKNTQ0304_AMT, "BTNKNTQ0304_AMT", "과별 일 가동 생산수량 생산금액 현황 :0304_AMT");
    // The four options have a panel of their own so that sbForm_Default can show or hide them
    // together with their button.
    pnlAMT0 = new SSPanel(SSPanel1);
    pnlAMT0->setObjectName(QStringLiteral("pnlAMT_0"));
    {
        auto* l = new QHBoxLayout(pnlAMT0);
        l->setContentsMargins(2, 0, 2, 0);
        Opt_hoki_amt = option(pnlAMT0, "Opt_hoki_amt", "과별");
        Opt_man_amt = option(pnlAMT0, "Opt_man_amt", "업체별");
        Opt_tg_amt = option(pnlAMT0, "Opt_tg_amt", "품목별");
        Opt_team_amt = option(pnlAMT0, "Opt_team_amt", "영업팀별");
        // These options are made directly on the panel and not through a row group, so they are
        // placed in its layout by hand.
        for (QWidget* w : {Opt_hoki_amt, Opt_man_amt, Opt_tg_amt, Opt_team_amt}) l->addWidget(w);
    }
    r->addWidget(pnlAMT0);
    Frame13 = new QWidget(SSPanel1);
    Frame13->setObjectName(QStringLiteral("Frame13"));
    {
        auto* l = new QHBoxLayout(Frame13);
        l->setContentsMargins(0, 0, 0, 0);
        chkKNTQ0304_MACH[0] = reports::fnPanelCheck(Frame13, "chkKNTQ0304_MACH_0", "수량");
        chkKNTQ0304_MACH[1] = reports::fnPanelCheck(Frame13, "chkKNTQ0304_MACH_1", "금액");
        l->addWidget(chkKNTQ0304_MACH[0]);
        l->addWidget(chkKNTQ0304_MACH[1]);
    }
    r->addWidget(Frame13);
    r->addStretch(1);

    r = buttonRow(BTNKNTQ0305_NEW_4, "BTNKNTQ0305_NEW_4", "품목별 조직현황");
    r->addStretch(1);
    r = buttonRow(BTNKNTQ0305_NEW, "BTNKNTQ0305_NEW", "일 COUNTER. 절당 중량 관리현황 :0305");
    options(group(SSPanel1, r, "Op_0305"), Op_0305, "Op_0305", {"스타일 세부", "품목별", "조직별"});
    cbo_TG_NAME1 = combo(r, "cbo_TG_NAME1", 100);
    cbo_TG_NAME1_C = reports::fnPanelCombo(SSPanel1, "cbo_TG_NAME1_C", false);
    chkKNTQ0305_NEW_SEBU = reports::fnPanelCheck(SSPanel1, "chkKNTQ0305_NEW_SEBU", "세부");
    // The box is in no layout; left visible it would lie in the panel's top left corner, over the
    // first row.
    chkKNTQ0305_NEW_SEBU->setVisible(false);
    chk_lang = check(r, "chk_lang", "영문");
    chk_Sum = check(r, "chk_Sum", "소계만");
    // This one is in the row, but a hidden widget takes no room in a Qt layout, so no gap is left.
    chk_Sum->setVisible(false);
    r->addStretch(1);
    // Measured once all rows are in the column. Rows added later would have to come before this
    // line to count towards the height.
    SSPanel1->setMinimumHeight(column->totalMinimumSize().height());
    bands->addWidget(SSPanel1);

    // SSPanel7: the S/# combination report
    SSPanel7 = new SSPanel(xPanel1);
    SSPanel7->setObjectName(QStringLiteral("SSPanel7"));
    {
        auto* l = new QHBoxLayout(SSPanel7);
        l->setContentsMargins(4, 4, 4, 4);
        BTNKNTQ0303_M = button(SSPanel7, "BTNKNTQ0303_M", "S/#콤보별 원단생산.불량 현황:0303_M");
        l->addWidget(BTNKNTQ0303_M);
        QWidget* g = reports::fnPanelGroup(new SSPanel(SSPanel7), l, "SSPanel9");
        OPTYMD = option(g, "OPTYMD", "전기간");
        OPTYEAR = option(g, "OPTYEAR", "연도별");
        OPTMON = option(g, "OPTMON", "월별");
        OPTDAY = option(g, "OPTDAY", "일자별");
        CHK1 = reports::fnPanelCheck(SSPanel7, "CHK1", "전체");
        // Like the other boxes kept out of a layout, it is hidden so that it does not cover the
        // panel's corner.
        CHK1->setVisible(false);
        l->addStretch(1);
        SSPanel7->setMinimumHeight(l->totalMinimumSize().height());
    }
    bands->addWidget(SSPanel7);

    // SSPanel24: subcontract and sales, made with its controls and never shown
    SSPanel24 = new SSPanel(xPanel1);
    SSPanel24->setObjectName(QStringLiteral("SSPanel24"));
    {
        auto* l = new QHBoxLayout(SSPanel24);
        // The members made here are still used: sbForm_Default sets OptAMT1 and OptDN2 and clears
        // TXTSUB_NAME, and the short captions reach the four buttons. Dropping a control from this
        // band means dropping those uses too.
        chkSUB_JOB = reports::fnPanelCheck(SSPanel24, "chkSUB_JOB", "작지기준");
        Check2 = reports::fnPanelCheck(SSPanel24, "Check2", "전체");
        chkKNTQ08C5_SALE = reports::fnPanelCheck(SSPanel24, "chkKNTQ08C5_SALE", "영업팀");
        lTitle_Sub = reports::fnPanelLabel(SSPanel24, "외주처명");
        TXTSUB_NAME = reports::fnPanelText(SSPanel24, "TXTSUB_NAME", true);
        TXTSUB_CODE = reports::fnPanelText(SSPanel24, "TXTSUB_CODE", false);
        TxtSale_Name = reports::fnPanelText(SSPanel24, "TxtSale_Name", true);
        TxtSale_SCode = reports::fnPanelText(SSPanel24, "TxtSale_SCode", false);
        for (QWidget* w : std::initializer_list<QWidget*>{chkSUB_JOB, Check2, chkKNTQ08C5_SALE, lTitle_Sub, TXTSUB_NAME, TxtSale_Name}) l->addWidget(w);
        // the scope options belong here: the frame's band keeps them out of sight
        band.scope->setParent(SSPanel24);
        // Adding the scope options to this layout ties them to the hidden band, so they stay out
        // of sight while their values can still be set and read.
        l->addWidget(band.scope);
        const auto g = [&](const char* name) { return reports::fnPanelGroup(new QWidget(SSPanel24), l, name); };
        options(g("SSPanel18"), Opt_SORT, "Opt_SORT", {"업체별", "생산처별", "출고지별", "영업팀별"});
        options(g("SSPanel20"), OptDN2, "OptDN2", {"주간", "야간", "전체"});
        QWidget* s19 = g("SSPanel19");
        OptD1 = option(s19, "OptD1", "주간");
        OptN1 = option(s19, "OptN1", "야간");
        OptDN1 = option(s19, "OptDN1", "전체");
        pnlAMT1 = new SSPanel(SSPanel24);
        pnlAMT1->setObjectName(QStringLiteral("pnlAMT_1"));
        auto* al = new QHBoxLayout(pnlAMT1);
        OptAMT1 = option(pnlAMT1, "OptAMT1", "생산매출");
        optAmt = option(pnlAMT1, "optAmt", "매출");
        al->addWidget(OptAMT1);
        al->addWidget(optAmt);
        l->addWidget(pnlAMT1);
        BTNKNTQ08C5 = button(SSPanel24, "BTNKNTQ08C5", "일 원단 생산.불량 현황 : 생산-08C5:검단-08C55");
        btnKNTQ08C4_6 = button(SSPanel24, "btnKNTQ08C4_6", "일 원단 생산잔량 현황:  08C4_6");
        BTNKNTR0304 = button(SSPanel24, "BTNKNTR0304", "일 생산량 체크표 :0305");
        BTNKNTR0303 = button(SSPanel24, "BTNKNTR0303", "일 호기별 작업일지 :0303");
        for (QWidget* w : std::initializer_list<QWidget*>{BTNKNTQ08C5, btnKNTQ08C4_6, BTNKNTR0304, BTNKNTR0303}) l->addWidget(w);
    }
    // The band is also never added to the panel's layout, and the Tab chain below does not look
    // into it.
    SSPanel24->setVisible(false);
    bands->addStretch(1);

    // the Tab order of the conditions, then the options, lists and buttons of the report bands
    QList<QWidget*> tab = {DATNOWDate,   txtCust_NAME, TXTSTYLE_NO,   cboDEPT_NAME,  TXTDWORK_NAME, CBOGUBUN_LIST, CBOCUST_DEPT,
                           cboPART_NAME, CBOCUST_TEAM, txtIPGO_NAME,  cboFT_NAME,    CBOMACH_NAME,  CBOMACH_NAME1, CBOIPT_NAME,
                           cboTEAM_NAME, CBOTG_NAME,   TXTTF_NAME,    TXTTFS_NAME,   TXTYARN_GUBUN, txtCHIM_CNT,   CBOYNAME,
                           txtYARN_GROUP_NAME, txtTHICK_NAME, TXTBUY_NAME, TXTDIV_NAME, TXTCOLOR, TXTLOT_NO, DATNOWDate2,
                           chkSTYLE_ALL, CHK_UNION,    chkMAKE_LOT};
    // Adds what the fixed list leaves out. Lists count only if visible up to this panel, which
    // drops the code twins; options, check boxes and buttons are taken even when hidden. The test
    // for duplicates keeps boxes such as cboDEPT_NAME, already listed above, from entering twice.
    for (QWidget* w : {static_cast<QWidget*>(SSPanel2), static_cast<QWidget*>(SSPanel1), static_cast<QWidget*>(SSPanel7)})
        for (QWidget* c : w->findChildren<QWidget*>())
            if ((qobject_cast<OptionButton*>(c) || qobject_cast<CheckBox*>(c) || qobject_cast<btnButton*>(c)
                 || (qobject_cast<ComboBox*>(c) && c->isVisibleTo(this)))
                && !tab.contains(c))
                tab << c;
    // Qt orders widgets in pairs, so the chain is linked from front to back: first to second,
    // second to third. For n widgets that makes n - 1 calls.
    for (int i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);

    // the design state
    Opt_MON->setEnabled(false);
    // One choice for each group named here; optAmt_Gu appears twice because it holds two groups.
    // Others, such as Opt_HOKI, Opt_hoki_amt and OptAMT1, get their first choice from
    // sbForm_Default when the form loads.
    for (OptionButton* o : {OPTALL, OPTR, Opt_DAY, OptDN, OptDay_Gubn, Optgu[1], OptSched[0], Op_0305[1], optAmt_Gu[0], optAmt_Gu[2], Opt_SORT[0],
                            Opt_SORT_1[0], Opt_SORT_2[0], optKNTQ08C4_6[0], optKNTQ08C4_21[0], OptDN2[2], OPTYMD})
        o->setValue(true);
    for (CheckBox* c : chkKNTQ0304_MACH) c->setValue(1);
    // Has to follow the Tab chain: hidden any earlier, CboStaGu and CboSort would fail its
    // visibility test and be missing from the order once they are shown.
    for (QWidget* w : std::initializer_list<QWidget*>{lTitle_Jan, DatJan_Chul, CboStaGu, CboSort, frmGu}) w->setVisible(false);
    resize(1180, 820);

    sbReactions_Init();
    sbLookups_Init();
    // The pattern of the report buttons: the request function reads the conditions when clicked,
    // and if it returns nothing the click ends without a preview.
    BTNKNTR0305->Click = [this] {
        if (const auto req = fnOrderSheetRequest()) fnReport_Preview(*req);
    };
    // Besides opening at 150 %, this click puts the mouse pointer back to its default once the
    // preview call has returned.
    BTNKNTQ0301->Click = [this] {
        if (const auto req = fnScheduleRequest()) {
            fnReport_Preview(*req, 150);
            sbMousePointer_Default();
        }
    };
    BTNKNTQ08C4_21->Click = [this] {
        // both viewer switches on (print and PDF), at 150 %
        if (auto req = fnControlRequest()) {
            // The request is not const here, unlike in the other clicks, because the two switches
            // are set on it before it goes to the preview.
            req->mayPrint = req->mayExport = true;
            fnReport_Preview(*req, 150);
        }
    };
    BTNKNTQ0305_NEW->Click = [this] {
        if (const auto req = fnCounterRequest()) fnReport_Preview(*req);
    };
    BTNKNTQ0305_NEW_4->Click = [this] {
        if (const auto req = fnStructureRequest()) fnReport_Preview(*req);
    };
    sbStyleYarnButtons_Init();
    BTNKNTQ0307->Click = [this] {
        if (const auto req = fnTargetsRequest()) fnReport_Preview(*req, 150);
    };
    BTNKNTQ0304->Click = [this] {
        if (const auto req = fnWorkRequest()) fnReport_Preview(*req, 150);
    };
    BTNKNTQ0304_AMT->Click = [this] {
        if (const auto req = fnAmountRequest()) fnReport_Preview(*req, 150);
    };
    // Unlike its neighbours this click hands no request to the preview; it only runs fnRankBuild.
    // The button beside it asks for the ranking report.
    BTNCREATE->Click = [this] { fnRankBuild(); };
    BTNKNTQ0304NEW->Click = [this] {
        if (const auto req = fnRankRequest()) fnReport_Preview(*req, 150);
    };
}

// ---- opening, lists, defaults ----

void KNTQ0930::Form_Load()
{
    // The session comes first because the lists are read from the database. Lists and defaults are
    // trapped apart, so an error while filling a list still leaves the form with its defaults;
    // within the first block, however, an error in the dictionary setup skips the lists.
    mDbMain = NewSession();
    fnTrapped([&] {
        sbForm_DicInit();
        sbForm_ComboInit();
    });
    fnTrapped([&] { sbForm_Default(); });
}

// Resets the conditions without reading the lists again. Lists that sbForm_Default does not touch,
// such as CboRptGu1 or CboDayGu, keep the user's choice. The rights are checked afterwards,
// outside the trapped block.
void KNTQ0930::Data_Insert()
{
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

// Meant to run once per form: the fixed entries are appended and nothing here empties the boxes
// first, so a second run would list them twice.
void KNTQ0930::sbForm_ComboInit()
{
    for (const reports::PanelPairList& p : reports::fnProductionPanelPairs()) {
        // The table names its boxes as text. A pair is filled only if both names are found; a
        // renamed control is passed over without a message and its list stays empty.
        auto* code = findChild<ComboBox*>(QLatin1String(p.codeBox));
        auto* name = findChild<ComboBox*>(QLatin1String(p.nameBox));
        if (code && name) sbCombo_FillPair(*code, *name, p.sql);
    }
    // The selected position counts from 0, and -1 leaves the box without a choice: 2 in CboDayGu
    // is "주간.야간", 5 in CboStaGu is "전체".
    const auto fixed = [](ComboBox* box, std::initializer_list<const char*> items, int selected) {
        for (const char* i : items) box->AddItem(tr8(i));
        box->setListIndex(selected);
    };
    // Name and code go into their boxes in the same turn, so equal positions belong together: "선염"
    // and "2" both stand at position 2. An entry added to one box alone would shift all pairs
    // after it.
    const char* const dyes[][2] = {{"", ""}, {"R/W", "1"}, {"선염", "2"}, {"멜란지", "3"}, {"SP", "4"}};
    for (const auto& d : dyes) {
        CBOYNAME->AddItem(tr8(d[0]));
        CBOYCODE->AddItem(tr8(d[1]));
    }
    fixed(CboDayGu, {"주간", "야간", "주간.야간"}, 2);
    fixed(CboMonthGu, {"일별", "월별", "년별"}, 0);
    fixed(CboRptGu, {"수량", "금액", "수량.금액"}, 0);
    fixed(CboRank, {"생산순위", "불량순위", "미달순위"}, 0);
    fixed(CBOGUBUN, {"", "진행", "미진행"}, -1);
    // The form opens on position 2, "오더 진행스케쥴(일별)"; entries put in front of it move that choice.
    fixed(CboRptGu1,
          {"일 작업 스케쥴", "오더량.생산량 잔량현황", "오더 진행스케쥴(일별)", "오더 진행스케쥴(월별)", "오더 진행스케쥴(년별)",
           "오더 진행스케쥴(송장)", "정비 및 정지시간(일별)", "정비 및 정지시간(월별)", "정비 및 정지시간(년별)",
           "오더진행 및 정비 스케쥴(일별)", "오더진행 및 정비 스케쥴(월별)", "오더진행 및 정비 스케쥴(년별)",
           "가동 R.P.M 및 절중량(일별)", "가동 R.P.M 및 절중량(월별)", "가동 R.P.M 및 절중량(년별)", "생산량 개선 조정(일별)",
           "생산량 개선 조정(월별)", "생산량 개선 조정(년별)", "단가 개선 조정(일별)", "단가 개선 조정(월별)", "단가 개선 조정(년별)",
           "생산량 및 단가 조정(일별)", "생산량 및 단가 조정(월별)", "생산량 및 단가 조정(년별)"},
          2);
    fixed(CboStaGu, {"진행", "미진행", "진행대기", "보류", "예비", "전체"}, 5);
    fixed(CboSort, {"업체별", "호기별", "침수별"}, 0);
    sbCombo_FillGubun(*CBOGUBUN_LIST);
    // Position 5 is the sixth entry of the list filled just before, so the fill has to come first.
    CBOGUBUN_LIST->setListIndex(5);
    // Last in the trapped block of Form_Load, so it is not reached if one of the fills above
    // fails.
    sbCompanyInfo_Load();
}

void KNTQ0930::sbForm_DicInit()
{
    // The definitions and their counter are emptied together, so that running this again starts
    // from the first definition instead of adding the same one twice.
    mFindDefs.clear();
    mFindCount = 0;
    sbDic_AddDef(mFindDefs, QStringLiteral("YARN_GUBUN"), QStringLiteral("C"), QStringLiteral("사 종 분 류"), 40, 0, mFindCount, TXTYARN_GUBUN, 1,
                 {}, true);
}

// The first and the last machine are chosen from the same list, that of the section whose code is
// set now. The lists do not follow the section by themselves: after cboFT_CODE changes this has to
// run again.
void KNTQ0930::sbCombo_FillMachine()
{
    const QString sql = reports::fnSectionMachinesSql(cboFT_CODE->Text());
    sbCombo_FillPair(*CBOMACH_CODE, *CBOMACH_NAME, sql);
    sbCombo_FillPair(*CBOMACH_CODE1, *CBOMACH_NAME1, sql);
}

// Each group of settings runs as its own trapped step, so an error in one leaves the following
// ones to run. It may be called any number of times, since it sets values and adds nothing to a
// list.
void KNTQ0930::sbForm_Default()
{
    // Read once, so the three date boxes agree even if midnight passes while the form is being
    // reset.
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    const auto step = [](auto&& f) { fnTrapped(f); };
    step([&] {
        DATNOWDate->setText(today);
        DATNOWDate2->setText(today);
        DatJan_Chul->setText(today);
    });
    step([&] {
        chkSTYLE_ALL->setValue(0);
        CHK_UNION->setValue(0);
    });
    step([&] {
        for (OptionButton* o : {OPT1, OPTALL, OPTR, Opt_DAY}) o->setValue(true);
        // "전체" is chosen from the design on, so setting it again runs no reaction: its rule runs here
        sbScope_SetControls();
    });
    step([&] {
        Lbl_Term->setVisible(false);
        DATNOWDate2->setVisible(false);
    });
    step([&] {
        // Codes are cleared along with their names. A code left behind an emptied name would still
        // be there for a report to read, though the user sees no condition.
        for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSUB_CODE, TXTSUB_NAME, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
    });
    step([&] {
        // Only the choice is dropped, in the code and the name list alike; the entries stay for
        // the next use.
        for (ComboBox* c : {cboFT_CODE, cboFT_NAME, cboDEPT_CODE, cboDEPT_NAME, CBOMACH_CODE, CBOMACH_NAME, CBOMACH_CODE1, CBOMACH_NAME1,
                            CBOTG_NAME, CBOTG_CODE})
            c->setListIndex(-1);
    });
    step([&] {
        for (cText* b : {TXTDWORK_ID, TXTDWORK_NAME}) b->setText({});
    });
    step([&] {
        for (ComboBox* c : {CBOYCODE, CBOYNAME, cboTEAM_NAME, cboTEAM_CODE}) c->setListIndex(-1);
    });
    step([&] {
        for (cText* b : {TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME, txtYARN_GROUP_CODE, txtYARN_GROUP_NAME, txtTHICK_CODE, txtTHICK_NAME,
                         TXTCOLOR, TXTLOT_NO, TXTLOT_NO1, TxtIPGO_COM, txtIPGO_NAME, txtCHIM_CNT, txtCHIM_CNT1})
            b->setText({});
    });
    step([&] {
        for (OptionButton* o : {OptAMT1, Opt_HOKI, optKNTQ08C4_21[0], Opt_hoki_amt, OptDN2[2]}) o->setValue(true);
        // With all three disabled the choice of "전체" made just above stays as it is. The value is
        // set first, then the group is locked.
        for (OptionButton* o : OptDN2) o->setEnabled(false);
    });
    step([&] {
        for (cText* b : {TXTTF_CODE, TXTTF_NAME, TXTTFS_CODE, TXTTFS_NAME, TXTYARN_GUBUN}) b->setText({});
    });
    step([&] {
        // The amount report is shown only to users fnAmountViewUser accepts. The button and its
        // options panel change together, so no options are left standing without their button.
        const bool amounts = reports::fnAmountViewUser(gsUserCode);
        BTNKNTQ0304_AMT->setVisible(amounts);
        pnlAMT0->setVisible(amounts);
    });
    // A superuser keeps the long captions given in the constructor. A default meant for every user
    // has to stand above this return.
    if (fnIsSuperUser()) return;
    step([&] {
        // The table pairs a member with its caption, so BTNKNTQ0301 changes from "일 작업 스케쥴 :0301"
        // to "일 작업 스케쥴". Applying it again on a later reset gives the same text.
        reports::sbShortCaptions(*this, kShortCaptions);
    });
}
