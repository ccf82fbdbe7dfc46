#include "reports/inout/KNTQ0950.h"

#include <QGridLayout>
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
#include "gridtools/input_helpers.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "reports/common/panel_lists.h"
#include "reports/common/report_access.h"
#include "reports/inout/inout_rules.h"

namespace {

using reports::tr8;

// the report buttons: 6630 by 405 twips, about 390 apart
void sbInoutButtonSize(btnButton* b)
{
    b->setFixedWidth(controls::twipsToPixels(6630));
    b->setFixedHeight(controls::twipsToPixels(405));
}

} // namespace

// the work kind "" for "전체", the progress "3"; a date of seven characters is a month, any other a day
const reports::ReportCheckLook KNTQ0950::kChecks{.monthOrDay = true, .allCode = QString(), .progressAllCode = QStringLiteral("3")};

KNTQ0950::KNTQ0950()
    : reports::ConditionPanel(QStringLiteral("KNTQ0950"), QStringLiteral("수불 진행현황 출력물 버튼"))
{
    QVBoxLayout* bands = fnPanelFrame();

    // the top row and SSPanel7: period, work kind, progress (the scope hidden), with the period
    // boxes, the grouping list and the hidden customer-team and organisation codes
    const reports::OptionBand band = fnConditionBands(bands, true);
    Opt_MON->setEnabled(true);
    band.scope->setVisible(false);
    for (auto [caption, name] : {std::pair{"조회일자", "lTitle2"}, std::pair{"거래처명", "lTitle13"}, std::pair{"STYLE NO", "lTitle3"}})
        if (auto* l = xPanel1->findChild<lTitle*>(QString::fromUtf8(caption), Qt::FindDirectChildrenOnly)) l->setObjectName(QLatin1String(name));
    FROMDATE = reports::fnPanelText(SSPanel7, "FROMDATE", false);
    TODATE = reports::fnPanelText(SSPanel7, "TODATE", false);
    DATE_CNT = reports::fnPanelText(SSPanel7, "DATE_CNT", false);
    FROMDATE->setText(QStringLiteral("Text1"));
    TODATE->setText(QStringLiteral("0000/00/00"));
    DATE_CNT->setText(QStringLiteral("Text2"));
    CBOGUBUN_LIST = reports::fnPanelCombo(SSPanel7, "CBOGUBUN_LIST", true, 90);
    band.layout->insertWidget(1, CBOGUBUN_LIST);
    lTitle4 = reports::fnPanelLabel(SSPanel7, "거래처팀");
    lTitle4->setObjectName(QStringLiteral("lTitle4"));
    lTitle4->setVisible(false);
    TXTCust_TeamN = reports::fnPanelText(SSPanel7, "TXTCust_TeamN", false);
    TXTCust_TeamC = reports::fnPanelText(SSPanel7, "TXTCust_TeamC", false);
    TxtDept_code = reports::fnPanelText(SSPanel7, "TxtDept_code", false);
    TxtPart_Code = reports::fnPanelText(SSPanel7, "TxtPart_Code", false);
    SSPanel7->setMinimumHeight(band.layout->totalMinimumSize().height());

    // SSPanel11: the customer's headquarters, division and team; the subcontractor stays hidden
    SSPanel11 = new SSPanel(xPanel1);
    SSPanel11->setObjectName(QStringLiteral("SSPanel11"));
    {
        auto* l = new QHBoxLayout(SSPanel11);
        l->setContentsMargins(4, 2, 4, 2);
        const auto labelled = [&](const char* name, const char* caption, const char* box, ComboBox*& into) {
            lTitle* t = reports::fnPanelLabel(SSPanel11, caption);
            t->setObjectName(QLatin1String(name));
            l->addWidget(t);
            into = reports::fnPanelCombo(SSPanel11, box, true, 140);
            l->addWidget(into);
        };
        labelled("lTitle6", "사업본부", "cboDEPT_NAME", cboDEPT_NAME);
        labelled("lTitle7", "사업부", "cboPART_NAME", cboPART_NAME);
        labelled("lTitle12", "업체팀", "CBOCUST_TEAM", CBOCUST_TEAM);
        lTitle_Sub = reports::fnPanelLabel(SSPanel11, "외주처명");
        lTitle_Sub->setObjectName(QStringLiteral("lTitle_Sub"));
        lTitle_Sub->setVisible(false);
        TXTSUB_NAME = reports::fnPanelText(SSPanel11, "TXTSUB_NAME", false);
        TXTSUB_CODE = reports::fnPanelText(SSPanel11, "TXTSUB_CODE", false);
        chkSUB_JOB = reports::fnPanelCheck(SSPanel11, "chkSUB_JOB", "작지기준");
        chkSUB_JOB->setVisible(false);
        Check2 = reports::fnPanelCheck(SSPanel11, "Check2", "월별");
        Check2->setVisible(false);
        l->addStretch(1);
        SSPanel11->setMinimumHeight(l->totalMinimumSize().height());
    }
    bands->addWidget(SSPanel11);

    // SSPanel1: the report rows on the left, the further conditions on the right
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* split = new QHBoxLayout(SSPanel1);
    split->setContentsMargins(4, 4, 4, 4);
    auto* column = new QVBoxLayout;
    column->setSpacing(controls::twipsToPixels(390 - 405 + 30));
    split->addLayout(column);
    const auto buttonRow = [&](btnButton*& b, const char* name, const char* caption) {
        QHBoxLayout* r = reports::fnPanelButtonRow(SSPanel1, column, b, name, "");
        b->setCaption(reports::inout::fnInoutCaption(tr8(caption)));
        sbInoutButtonSize(b);
        return r;
    };
    const auto group = reports::fnPanelRowGroup;
    const auto options = [](QWidget* g, OptionButton** into, const char* name, std::initializer_list<const char*> captions) {
        reports::sbPanelOptions(g, into, name, captions);
    };
    const auto check = [&](QWidget* panel, QHBoxLayout* r, const char* name, const char* caption) {
        CheckBox* c = reports::fnPanelCheck(panel, name, caption);
        r->addWidget(c);
        return c;
    };
    const auto orgRow = [&](btnButton*& b, const char* name, const char* caption, OptionButton** by, const char* byName, CheckBox*& sale,
                            const char* saleName, CheckBox*& detail, const char* detailName) {
        QHBoxLayout* r = buttonRow(b, name, caption);
        options(group(SSPanel1, r, byName), by, byName, {"업체별", "영업팀별"});
        sale = check(SSPanel1, r, saleName, "영업팀");
        detail = check(SSPanel1, r, detailName, "세부");
        r->addStretch(1);
    };

    QHBoxLayout* r = buttonRow(btnYARN_CONV, "btnYARN_CONV", "스타일 전환 내역서");
    options(group(SSPanel1, r, "optYARN_CONV1"), optYARN_CONV1, "optYARN_CONV1", {"요청", "내부"});
    options(group(SSPanel1, r, "optYARN_CONV"), optYARN_CONV, "optYARN_CONV", {"거래처", "업체별", "사업부별", "영업팀별"});
    chkYARN_CONV = check(SSPanel1, r, "chkYARN_CONV", "BUYER정렬");
    Chk_Team1 = check(SSPanel1, r, "Chk_Team1", "거래처 팀별");
    chkYARN_CONV->setEnabled(false);
    Chk_Team1->setEnabled(false);
    r->addStretch(1);

    r = buttonRow(btnCONV_LOG, "btnCONV_LOG", "출고후 스타일 원사 입고.투입 수정 내역서");
    options(group(SSPanel1, r, "optCONV_LOG"), optCONV_LOG, "optCONV_LOG", {"입고.투입", "생산"});
    options(group(SSPanel1, r, "optCONV_LOG_JOB"), optCONV_LOG_JOB, "optCONV_LOG_JOB", {"업체별", "영업팀별"});
    r->addStretch(1);

    r = buttonRow(btnKNTQ08H_8, "btnKNTQ08H_8", "일 창고현장원사 검단실원단 전산재고 현황");
    options(group(SSPanel1, r, "optKNTQ08H_8_JOB"), optKNTQ08H_8_JOB, "optKNTQ08H_8_JOB", {"업체별", "영업팀별"});
    chkKNTQ08H_8_SALE = check(SSPanel1, r, "chkKNTQ08H_8_SALE", "영업팀");
    Frame11 = reports::fnPanelGroup(new SSPanel(SSPanel1), r, "Frame11");
    options(Frame11, opt_Sort01, "opt_Sort01", {"재고현황", "차이현황"});
    Frame9 = reports::fnPanelGroup(new SSPanel(SSPanel1), r, "Frame9");
    options(Frame9, opt_Sort02, "opt_Sort02", {"전산재고", "실물재고"});
    // in Frame9's place while the differences are chosen
    Frame12 = reports::fnPanelGroup(new SSPanel(SSPanel1), r, "Frame12");
    options(Frame12, opt_Sort03, "opt_Sort03", {"실물 전산", "전산 수불", "수불 실물"});
    Frame12->setVisible(false);
    chkSAJONG = check(SSPanel1, r, "chkSAJONG", "사종");
    chkSAJONG->setVisible(false);
    SSPanel15 = new SSPanel(SSPanel1);
    reports::fnPanelGroup(SSPanel15, r, "SSPanel15");
    options(SSPanel15, optKNTQ08H_8, "optKNTQ08H_8", {"일일관리", "재고관리"});
    SSPanel15->setVisible(false);
    r->addStretch(1);

    orgRow(btnKNTQ08C4_12, "btnKNTQ08C4_12", "일 입고.투입.생산.출고 잔량 현황", KNTQ08C4_12, "KNTQ08C4_12", chkKNTQ08C4_12_SALE,
           "chkKNTQ08C4_12_SALE", chkKNTQ08C4_12_SEBU, "chkKNTQ08C4_12_SEBU");
    orgRow(btnKNTQ08C4_16, "btnKNTQ08C4_16", "일 오더 잔량.실물재고량 현황", KNTQ08C4_16, "KNTQ08C4_16", chkKNTQ08C4_16_SALE,
           "chkKNTQ08C4_16_SALE", chkKNTQ08C4_16_SEBU, "chkKNTQ08C4_16_SEBU");
    orgRow(btnKNTQ08C4_13, "btnKNTQ08C4_13", "일 관리재고량 현황", KNTQ08C4_13, "KNTQ08C4_13", chkKNTQ08C4_13_SALE, "chkKNTQ08C4_13_SALE",
           chkKNTQ08C4_13_SEBU, "chkKNTQ08C4_13_SEBU");
    orgRow(btnKNTQ08C4_17, "btnKNTQ08C4_17", "일 원사.원단 수불재고량 내역서", KNTQ08C4_17, "KNTQ08C4_17", chkKNTQ08C4_17_SALE,
           "chkKNTQ08C4_17_SALE", chkKNTQ08C4_17_SEBU, "chkKNTQ08C4_17_SEBU");

    r = buttonRow(btnKNTQ08C4_18, "btnKNTQ08C4_18", "품목별 일 수불 매출 현황");
    options(group(SSPanel1, r, "optKNTQ0404_AMT"), optKNTQ0404_AMT, "optKNTQ0404_AMT", {"업체별", "S/#별", "품목별", "영업팀별"});
    r->addStretch(1);

    r = buttonRow(btnKNTQ08HV_23, "btnKNTQ08HV_23", "원사 입고 내역서");
    options(group(SSPanel1, r, "optKNTQ08HV_23"), optKNTQ08HV_23, "optKNTQ08HV_23", {"원사입고", "원단출고"});
    r->addStretch(1);

    // optBILL and its ticks serve rows 10 and 11
    r = buttonRow(btnKNTQ08H1, "btnKNTQ08H1", "원사 입출고 및 재고 내역서");
    options(group(SSPanel1, r, "optBILL"), optBILL, "optBILL", {"거래처", "업체별", "사업부별", "영업팀별", "S/# 별", "사종별"});
    chkBILL_1 = check(SSPanel1, r, "chkBILL_1", "현황");
    chkBILL_2 = check(SSPanel1, r, "chkBILL_2", "세부");
    r->addStretch(1);
    r = buttonRow(btnKNTQ08HV_2, "btnKNTQ08HV_2", "원단 입출고 및 재고 내역서");
    chkSORT = check(SSPanel1, r, "chkSORT", "BUYER정렬");
    chkSORT->setEnabled(false);
    r->addStretch(1);

    r = buttonRow(KNTQ08HV_1, "KNTQ08HV_1", "원사원단 입출고 및 재고 내역서");
    options(group(SSPanel1, r, "optKNTQ08HV_1"), optKNTQ08HV_1, "optKNTQ08HV_1", {"업체별", "영업팀별", "사종별"});
    chkBILL_3 = check(SSPanel1, r, "chkBILL_3", "현황");
    chkBILL_4 = check(SSPanel1, r, "chkBILL_4", "세부");
    CBOSJ_LIST = reports::fnPanelCombo(SSPanel1, "CBOSJ_LIST", true, 80);
    r->addWidget(CBOSJ_LIST);
    CBOSJ_LIST->setVisible(false);
    SSPanel37 = new SSPanel(SSPanel1);
    reports::fnPanelGroup(SSPanel37, r, "SSPanel37");
    ChkREAL = reports::fnPanelCheck(SSPanel37, "ChkREAL", "실물");
    ChkWExcel = reports::fnPanelCheck(SSPanel37, "ChkWExcel", "Excel");
    SSPanel37->layout()->addWidget(ChkREAL);
    SSPanel37->layout()->addWidget(ChkWExcel);
    SSPanel37->setMinimumSize(SSPanel37->layout()->totalMinimumSize());
    SSPanel37->setVisible(false);
    r->addStretch(1);

    r = buttonRow(BTNKNTQ0230, "BTNKNTQ0230", "SAMPLE 정산내역서");
    options(group(SSPanel1, r, "KNTQ0230"), KNTQ0230, "KNTQ0230", {"업체별", "영업팀별"});
    chkKNTQ0230_SALE = check(SSPanel1, r, "chkKNTQ0230_SALE", "영업팀");
    r->addStretch(1);

    r = buttonRow(BTNKNTI0206, "BTNKNTI0206", "잔사처리 내역서");
    options(group(SSPanel1, r, "optKNTI0206"), optKNTI0206, "optKNTI0206", {"잔사처리", "상계처리"});
    options(group(SSPanel1, r, "optKNTI0206_SORT"), optKNTI0206_SORT, "optKNTI0206_SORT", {"거래처", "업체별"});
    chkKNTI0206_SALE = check(SSPanel1, r, "chkKNTI0206_SALE", "영업팀");
    r->addStretch(1);

    r = buttonRow(btnKNTQ08C4_25, "btnKNTQ08C4_25", "업체별 일 원사입고 원단출고 원사사용 수불재고량 현황");
    btnKNTQ08C4_25->setCaption(btnKNTQ08C4_25->Caption() + QLatin1Char(' ')); // the designed caption ends in one blank
    options(group(SSPanel1, r, "optKNTQ08C4_25"), optKNTQ08C4_25, "optKNTQ08C4_25", {"업체별", "사종별", "번수별", "영업팀별"});
    chkKNTQ08C4_25_TEAM = check(SSPanel1, r, "chkKNTQ08C4_25_TEAM", "영업팀");
    chkKNTQ08C4_25_SEBU = check(SSPanel1, r, "chkKNTQ08C4_25_SEBU", "세부");
    r->addStretch(1);

    r = buttonRow(btnKNTQ08C4_27, "btnKNTQ08C4_27", "업체별 일 오더재고량 현황");
    chkKNTQ08C4_27[0] = check(SSPanel1, r, "chkKNTQ08C4_27_0", "수량");
    chkKNTQ08C4_27[1] = check(SSPanel1, r, "chkKNTQ08C4_27_1", "금액");
    options(group(SSPanel1, r, "optKNTQ08C4_27"), optKNTQ08C4_27, "optKNTQ08C4_27", {"업체별", "품목별", "영업팀별"});
    chkKNTQ08C4_27_SALE = check(SSPanel1, r, "chkKNTQ08C4_27_SALE", "영업팀");
    chkKNTQ08C4_27_SEBU = check(SSPanel1, r, "chkKNTQ08C4_27_SEBU", "세부");
    r->addStretch(1);
    column->addStretch(1);

    // the right-hand column of further conditions, the code twins hidden beside their boxes
    {
        auto* grid = new QGridLayout;
        split->addLayout(grid);
        int row = 0;
        const auto label = [&](const char* name, const char* caption) {
            lTitle* t = reports::fnPanelLabel(SSPanel1, caption);
            t->setObjectName(QLatin1String(name));
            grid->addWidget(t, row, 0);
            return t;
        };
        const auto comboPair = [&](const char* labelName, const char* caption, const char* name, const char* code, lTitle*& l, ComboBox*& box,
                                   ComboBox*& twin) {
            l = label(labelName, caption);
            box = reports::fnPanelCombo(SSPanel1, name, true, 140);
            twin = reports::fnPanelCombo(SSPanel1, code, false);
            grid->addWidget(box, row++, 1);
        };
        const auto textPair = [&](const char* name, const char* code, cText*& box, cText*& twin) {
            box = reports::fnPanelText(SSPanel1, name, true, 140);
            box->setIsdicbtn(true);
            twin = reports::fnPanelText(SSPanel1, code, false);
            grid->addWidget(box, row++, 1);
        };
        comboPair("lTitle1", "영업팀", "cboTEAM_NAME", "cboTEAM_CODE", lTitle1, cboTEAM_NAME, cboTEAM_CODE);
        SSPanel26 = new SSPanel(SSPanel1);
        SSPanel26->setObjectName(QStringLiteral("SSPanel26"));
        SSPanel26->setCaption(tr8("담당자"));
        grid->addWidget(SSPanel26, row, 0);
        textPair("TxtSale_Name", "TxtSale_SCode", TxtSale_Name, TxtSale_SCode);
        lblBUYER = label("lblBUYER", "바이어");
        textPair("TXTBUY_NAME", "TXTBUY_CODE", TXTBUY_NAME, TXTBUY_CODE);
        lblDIV = label("lblDIV", "DIVISION");
        textPair("TXTDIV_NAME", "TXTDIV_CODE", TXTDIV_NAME, TXTDIV_CODE);
        comboPair("lTitle5", "품목구분", "CBOTG_NAME", "CBOTG_CODE", lTitle5, CBOTG_NAME, CBOTG_CODE);
        grid->setRowMinimumHeight(row++, controls::twipsToPixels(300));
        comboPair("lTitle8", "선염구분", "CBOYNAME", "CBOYCODE", lTitle8, CBOYNAME, CBOYCODE);
        lTitle9 = label("lTitle9", "사종/혼합율");
        textPair("txtYARN_GROUP_NAME", "txtYARN_GROUP_CODE", txtYARN_GROUP_NAME, txtYARN_GROUP_CODE);
        txtYARN_RATIO = reports::fnPanelText(SSPanel1, "txtYARN_RATIO", true, 140);
        txtYARN_RATIO1 = reports::fnPanelText(SSPanel1, "txtYARN_RATIO1", false);
        grid->addWidget(txtYARN_RATIO, row++, 1);
        lTitle10 = label("lTitle10", "번수");
        textPair("txtTHICK_NAME", "txtTHICK_CODE", txtTHICK_NAME, txtTHICK_CODE);
        lTitle11 = label("lTitle11", "COLOR");
        TXTCOLOR = reports::fnPanelText(SSPanel1, "TXTCOLOR", true, 140);
        grid->addWidget(TXTCOLOR, row++, 1);
        grid->setRowStretch(row, 1);
    }
    SSPanel1->setMinimumHeight(split->totalMinimumSize().height());
    bands->addWidget(SSPanel1, 1);

    // SSPanel8: the overall work order with the sample number and style
    SSPanel8 = new SSPanel(xPanel1);
    SSPanel8->setObjectName(QStringLiteral("SSPanel8"));
    {
        auto* l = new QHBoxLayout(SSPanel8);
        l->setContentsMargins(4, 2, 4, 2);
        BTNKNTQ0111 = reports::fnPanelButton(SSPanel8, "BTNKNTQ0111", "");
        BTNKNTQ0111->setCaption(reports::inout::fnInoutCaption(tr8("S/# 종합작업지시서")));
        sbInoutButtonSize(BTNKNTQ0111);
        l->addWidget(BTNKNTQ0111);
        lTitle_Ord = reports::fnPanelLabel(SSPanel8, "접수번호");
        lTitle_Ord->setObjectName(QStringLiteral("lTitle_Ord"));
        l->addWidget(lTitle_Ord);
        TXTSMP_NO1 = reports::fnPanelText(SSPanel8, "TXTSMP_NO1", true, 160);
        TXTSMP_NO1->setIsdicbtn(true);
        l->addWidget(TXTSMP_NO1);
        lTitle_Smp = reports::fnPanelLabel(SSPanel8, "샘플스타일");
        lTitle_Smp->setObjectName(QStringLiteral("lTitle_Smp"));
        l->addWidget(lTitle_Smp);
        TxtSmp_Style = reports::fnPanelText(SSPanel8, "TxtSmp_Style", true, 160);
        l->addWidget(TxtSmp_Style);
        TXTSMP_NO = reports::fnPanelText(SSPanel8, "TXTSMP_NO", false);
        CHK1 = reports::fnPanelCheck(SSPanel8, "CHK1", "전체");
        CHK1->setVisible(false);
        l->addStretch(1);
        SSPanel8->setMinimumHeight(l->totalMinimumSize().height());
    }
    bands->addWidget(SSPanel8);

    // SSFrame1: two buttons the user cannot reach, kept current and pressable from code
    SSFrame1 = new SSPanel(xPanel1);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    {
        auto* l = new QHBoxLayout(SSFrame1);
        btnKNTQ08C4_11 = reports::fnPanelButton(SSFrame1, "btnKNTQ08C4_11", "");
        btnKNTQ08C4_11->setCaption(reports::inout::fnInoutCaption(tr8("일 창고.현장.검단 재고량 현황")));
        l->addWidget(btnKNTQ08C4_11);
        options(group(SSFrame1, l, "KNTQ08C4_11"), KNTQ08C4_11, "KNTQ08C4_11", {"업체별", "영업팀별"});
        chkKNTQ08C4_11_SALE = check(SSFrame1, l, "chkKNTQ08C4_11_SALE", "영업팀");
        chkKNTQ08C4_11_SEBU = check(SSFrame1, l, "chkKNTQ08C4_11_SEBU", "세부");
        btnKNTQ08C4_1415 = reports::fnPanelButton(SSFrame1, "btnKNTQ08C4_1415", "");
        btnKNTQ08C4_1415->setCaption(reports::inout::fnInoutCaption(tr8("일 원사 입고량 내역서")));
        l->addWidget(btnKNTQ08C4_1415);
        options(group(SSFrame1, l, "optKNTQ08C4_1415"), optKNTQ08C4_1415, "optKNTQ08C4_1415", {"입고량", "사용량"});
        options(group(SSFrame1, l, "KNTQ08C4_1415"), KNTQ08C4_1415, "KNTQ08C4_1415", {"업체별", "영업팀별"});
        chkKNTQ08C4_1415_SALE = check(SSFrame1, l, "chkKNTQ08C4_1415_SALE", "영업팀");
        chkKNTQ08C4_1415_SEBU = check(SSFrame1, l, "chkKNTQ08C4_1415_SEBU", "세부");
    }
    SSFrame1->setVisible(false);

    // the Tab order: the conditions as they read (the right-hand column before the report rows),
    // then the rows with their options
    QList<QWidget*> tab = {DATNOWDate,   txtCust_NAME, TXTSTYLE_NO, Check1,      CHK_UNION,  Opt_DAY,      Opt_MON,        Opt_Term,
                           CBOGUBUN_LIST, OPTR,        OPTS,        OPTA,        OPT2,       OPT3,         OPT1,           cboDEPT_NAME,
                           cboPART_NAME, CBOCUST_TEAM, cboTEAM_NAME, TxtSale_Name, TXTBUY_NAME, TXTDIV_NAME, CBOTG_NAME,     CBOYNAME,
                           txtYARN_GROUP_NAME, txtYARN_RATIO, txtTHICK_NAME, TXTCOLOR, TXTSMP_NO1, TxtSmp_Style};
    for (QWidget* c : SSPanel1->findChildren<QWidget*>())
        if ((qobject_cast<OptionButton*>(c) || qobject_cast<CheckBox*>(c) || qobject_cast<btnButton*>(c) || qobject_cast<ComboBox*>(c))
            && !tab.contains(c))
            tab << c;
    tab << BTNKNTQ0111;
    for (int i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);

    // the design state: member 0 of every group ("품목별" of the sales button)
    for (OptionButton* o : {optYARN_CONV1[0], optYARN_CONV[0], optCONV_LOG[0], optCONV_LOG_JOB[0], optKNTQ08H_8_JOB[0], opt_Sort01[0], opt_Sort02[0],
                            opt_Sort03[0], optKNTQ08H_8[0], KNTQ08C4_12[0], KNTQ08C4_16[0], KNTQ08C4_13[0], KNTQ08C4_17[0], optKNTQ0404_AMT[2],
                            optKNTQ08HV_23[0], optBILL[0], optKNTQ08HV_1[0], KNTQ0230[0], optKNTI0206[0], optKNTI0206_SORT[0], optKNTQ08C4_25[0],
                            optKNTQ08C4_27[0], KNTQ08C4_11[0], optKNTQ08C4_1415[0], KNTQ08C4_1415[0]})
        o->setValue(true);
    // "수량" ticked from the design on: the caption names the quantity report
    chkKNTQ08C4_27[0]->setValue(1);
    resize(1260, 820);

    sbReactions_Init();
    sbStatementButtons_Init();
    sbSampleStatementButtons_Init();
    sbCorrectionLogButton_Init();
    sbStyleConversionButton_Init();
    sbBookStockButton_Init();
    sbDailyBalanceButtons_Init();
}

// ---- opening, lists, defaults ----

void KNTQ0950::Form_Load()
{
    mDbMain = NewSession();
    fnTrapped([&] { sbForm_DicInit(); });
    fnTrapped([&] { sbForm_ComboInit(); });
    fnTrapped([&] { sbForm_Default(); });
    fnTrapped([&] { sbCombo_FillGubun(*CBOGUBUN_LIST); });
    fnTrapped([&] { CBOSJ_LIST->setListIndex(0); });
}

void KNTQ0950::Data_Insert()
{
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

void KNTQ0950::sbForm_ComboInit()
{
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME, reports::fnProductGroupListSql());
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, reports::fnSalesTeamListSql());
    reports::sbYarnGradeLists(*CBOYNAME, *CBOYCODE);
    CBOSJ_LIST->Clear();
    for (const char* item : {"", "거래처", "업체", "사종", "번수", "구분", "COLOR", "S/#"}) CBOSJ_LIST->AddItem(tr8(item));
    CBOSJ_LIST->setListIndex(-1);
    sbCompanyInfo_Load();
}

void KNTQ0950::sbForm_Default()
{
    const auto step = [](auto&& f) { fnTrapped(f); };
    const auto choose = [](OptionButton* o) { reports::sbChooseAgain(*o); };
    const QString month = platform::Clock::today().toString(QStringLiteral("yyyy/MM"));
    step([&] { DATNOWDate->setText(month); });
    step([&] { fnForm_CondText2(this, {QStringLiteral("DATNOWDate")}); });
    // the organisation lists belong to the customer just emptied
    step([&] {
        if (mLookups) mLookups->fnOrgLists().clear();
    });
    step([&] { Check1->setValue(0); });
    step([&] { choose(OPT1); });
    step([&] { choose(OPTR); });
    step([&] { choose(Opt_MON); });
    step([&] { choose(OPTALL); });
    step([&] { choose(optBILL[0]); });
    step([&] { sbDefaultConditionControls(); });
}

void KNTQ0950::sbDefaultConditionControls()
{
    const bool shown = reports::fnDefaultConditionUser(gsUserCode);
    for (QWidget* w : std::initializer_list<QWidget*>{BTNKNTQ0111, lTitle_Ord, lTitle_Smp, TXTSMP_NO1, TxtSmp_Style}) w->setVisible(shown);
}

// ---- the period ----

void KNTQ0950::sbQueryPeriod_Fill()
{
    if (mPeriodBusy) return; // the cut of the date box reports a change: the same fill
    mPeriodBusy = true;
    const QString code = (OPTSUB->Value() ? TXTSUB_CODE : TxtCust_CODE)->Text();
    const reports::inout::PeriodFill f = reports::inout::fnPeriodFill(code, DATNOWDate->Text());
    if (f.date) DATNOWDate->setText(*f.date);
    if (f.from) FROMDATE->setText(*f.from);
    if (f.to) TODATE->setText(*f.to);
    if (f.days) DATE_CNT->setText(*f.days);
    mPeriodBusy = false;
    if (f.wrongDate)
        platform::Dialogs::current().msgBox(QStringLiteral("조회 일자 입력이 잘못되었습니다.     "), platform::MB_OK | platform::MB_EXCLAMATION,
                                            QStringLiteral("조회일자 오류"));
}

void KNTQ0950::sbQueryPeriod_FillMonth()
{
    const reports::inout::PeriodFill f = reports::inout::fnPeriodFill({}, DATNOWDate->Text());
    if (f.from) FROMDATE->setText(*f.from);
    if (f.to) TODATE->setText(*f.to);
    if (f.days) DATE_CNT->setText(*f.days);
    if (f.wrongDate)
        platform::Dialogs::current().msgBox(QStringLiteral("조회 일자 입력이 잘못되었습니다.     "), platform::MB_OK | platform::MB_EXCLAMATION,
                                            QStringLiteral("조회일자 오류"));
}

// ---- the report frame ----

QString KNTQ0950::fnCommonFormula(const QString& name) const
{
    const QString n = name.trimmed().toUpper();
    const auto spelt = [](const QString& day) {
        const QString d = day.trimmed();
        return d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ") + d.mid(8, 2) + QStringLiteral("일");
    };
    if (n == u"TODAY") return reports::fnReportDateText(DATNOWDate->Text(), QStringLiteral("일"));
    if (n == u"USER") return QStringLiteral(" ") + gsUserName;
    if (n == u"COM_NAME") return txtCust_NAME->Text().trimmed();
    if (n == u"NUMBER") return QStringLiteral("2");
    if (n == u"STYLE") return TXTSTYLE_NO->Text().trimmed();
    if (n == u"T_SNAME") return QStringLiteral("공장명 : ") + gsSName;
    if (n == u"KIKAN") return spelt(FROMDATE->Text()) + QStringLiteral(" ~ ") + spelt(TODATE->Text());
    if (n == u"DAY_CNT") return QStringLiteral("(") + DATE_CNT->Text().trimmed() + QStringLiteral("일간)");
    return {};
}

std::optional<ReportRequest> KNTQ0950::fnRdReportRequest(const ReportButton& b)
{
    if (b.period >= 0 && !fnCheckReportPeriod(b.period)) return std::nullopt;
    if (b.input > 0 && !fnCheckReportInput(b.input)) return std::nullopt;
    if (b.checks && !b.checks()) return std::nullopt;
    const QString id = b.reportId ? b.reportId() : QString();
    if (!reports::fnReportIdFound(id)) return std::nullopt;
    ReportRequest r{id.trimmed()};
    for (const QString& name : b.common) r.formula(name, fnCommonFormula(name));
    if (b.fill) b.fill(r);
    r.mayPrint = r.mayExport = b.viewerOptions;
    return r;
}

bool KNTQ0950::fnRdReportRun(const ReportButton& b)
{
    const std::optional<ReportRequest> r = fnRdReportRequest(b);
    return r && fnReport_Preview(*r, b.zoom);
}
