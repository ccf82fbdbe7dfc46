/*
 * Builds the form of billing report buttons and keeps its conditions consistent: period, customer,
 * style, organisation, groupings and item kinds. The constructor creates the controls, attaches
 * the reactions and only then sets the starting choices; Form_Load later makes the session, fills
 * the lists and applies the defaults. Controls hold most of the state, so a handler reads the
 * option buttons and writes its result into other controls, chiefly the period boxes, the button
 * captions and the enabled flags. Many reactions end in sbAskPeriod_Show, which works out the from
 * date, to date and day count again.
 */
#include "reports/billing/KNTQ0960.h"

#include <QHBoxLayout>
#include <algorithm>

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
#include "reports/common/panel_lists.h"

namespace {

using reports::tr8;

// Places and sizes on this form are in twips, 1/1440 of an inch, while layout margins, spacings
// and the widths handed to the panel factories are in pixels. Mixing the two up puts a control far
// off its place.
void place(QWidget* w, int left, int top, int width, int height) { controls::setTwips(w, left, top, width, height); }

// a container of the form at its place, its controls in a row
QHBoxLayout* fnRowLayout(QWidget* w, int left, int top, int width, int height)
{
    // Giving the widget to the layout's constructor installs the layout and makes the widget its
    // owner, so nobody deletes it by hand. A widget takes one layout only; do not call this twice
    // for the same one.
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(2, 0, 2, 0);
    l->setSpacing(4);
    place(w, left, top, width, height);
    return l;
}

// An option group of the form: a container of its own (the buttons of one parent form one group).
template <class Container = QWidget>
Container* fnGroup(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    // The parent owns the group, and the layout is installed before any option is made, so the
    // caller can add its options at once. Container lets the same code make a plain QWidget or an
    // SSPanel.
    auto* g = new Container(parent);
    g->setObjectName(QLatin1String(name));
    fnRowLayout(g, left, top, width, height);
    return g;
}

// the same inside a row's container
QWidget* fnRowGroup(QWidget* parent, QHBoxLayout* row, const char* name)
{
    // No place is given here, because the row's layout positions the group. addWidget also moves
    // the group from the parent passed in to the row's own container, so its later parent is that
    // container.
    auto* g = new QWidget(parent);
    g->setObjectName(QLatin1String(name));
    auto* l = new QHBoxLayout(g);
    l->setContentsMargins(2, 0, 2, 0);
    l->setSpacing(4);
    row->addWidget(g);
    return g;
}

lTitle* fnTitle(QWidget* parent, const char* name, const char* caption, int left, int top, int width = 1215)
{
    lTitle* t = reports::fnPanelLabel(parent, caption);
    t->setObjectName(QLatin1String(name));
    place(t, left, top, width, 315);
    return t;
}

cText* fnBox(QWidget* parent, const char* name, int left, int top, int width)
{
    // The width arrives in twips: the factory gets it converted to pixels, and place then uses the
    // twips value for the final geometry. fnList does the same for combo boxes.
    cText* b = reports::fnPanelText(parent, name, true, controls::twipsToPixels(width));
    place(b, left, top, width, 315);
    return b;
}

ComboBox* fnList(QWidget* parent, const char* name, int left, int top, int width)
{
    ComboBox* b = reports::fnPanelCombo(parent, name, true, controls::twipsToPixels(width));
    place(b, left, top, width, 315);
    return b;
}

dDate* fnDateBox(QWidget* parent, const char* name, int size, int left, int top)
{
    auto* d = new dDate(parent);
    d->setObjectName(QLatin1String(name));
    // The form passes 8 for the box that holds yyyy/MM and 11 for the two that hold yyyy/MM/dd.
    d->setDateSize(size);
    place(d, left, top, 1500, 315);
    return d;
}

// a report button of the rows: 6630 by 405 twips at the left, its caption at 44 columns
btnButton* fnRowButton(QWidget* panel, const char* name, const char* caption, int top)
{
    // The button is made without a caption because the padded one is set right after. Lifting the
    // minimum and maximum width lets place give it the full row width, whatever limits the factory
    // set.
    btnButton* b = reports::fnPanelButton(panel, name, "");
    b->setCaption(reports::fnPaddedCaption(tr8(caption)));
    b->setMinimumWidth(0);
    b->setMaximumWidth(QWIDGETSIZE_MAX);
    place(b, 135, top, 6630, 405);
    return b;
}

CheckBox* fnRowCheck(QWidget* panel, QHBoxLayout* row, const char* name, const char* caption)
{
    CheckBox* c = reports::fnPanelCheck(panel, name, caption);
    // The layout takes the check box over into the row's container, so the panel passed in is its
    // parent only until this line.
    row->addWidget(c);
    return c;
}

OptionButton* fnOption(QWidget* group, const char* name, const char* caption)
{
    return reports::fnPanelOption(group, QLatin1String(name), caption);
}

// the options' controls of a row: right of its button, as wide as the panel leaves
constexpr int kRowLeft = 6885, kRowWidth = 8055;

} // namespace

// the work kind and progress "" for "전체"; a date of seven characters is a month, any other a day,
// in the box the period kind shows
const reports::ReportCheckLook KNTQ0960::kChecks{
    .monthOrDay = true,
    .allCode = QString(),
    .dateBox = [](reports::ConditionPanel& p) { return static_cast<KNTQ0960&>(p).fnShownDate(); },
};

// Creates every control once and keeps plain pointers to them; the Qt parents own the widgets.
// Nothing is read from the database here, so the lists stay empty until Form_Load. The order
// counts: containers before their contents, all controls before the tab chain and the reactions,
// and the reactions before the starting choices.
KNTQ0960::KNTQ0960() : reports::ConditionPanel(QStringLiteral("KNTQ0960"), QStringLiteral("청구 진행현황 출력물 버튼"))
{
    xPanel1 = new xPanel(this);
    xPanel1->setObjectName(QStringLiteral("xPanel1"));

    // ---- the header row ----
    lTitle2 = fnTitle(xPanel1, "lTitle2", "조회일자", 315, 330);
    // The month box and the first day box share one spot. sbPeriodKind_Click shows one of them and
    // hides the other, so moving one means moving both.
    DATNOWDate = fnDateBox(xPanel1, "DATNOWDate", 8, 1575, 330);
    DATNOWDate1 = fnDateBox(xPanel1, "DATNOWDate1", 11, 1575, 330);
    Label1 = new Label(xPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("~"));
    place(Label1, 3150, 330, 150, 315);
    // The end of the range, shown together with the "~" label only for the term period.
    DATNOWDate2 = fnDateBox(xPanel1, "DATNOWDate2", 11, 3330, 330);
    lTitle13 = fnTitle(xPanel1, "lTitle13", "거래처명", 5040, 330);
    txtCust_NAME = fnBox(xPanel1, "txtCust_NAME", 6300, 330, 1590);
    txtCust_NAME->setIsdicbtn(true);
    // This box gets no place on the form, but it is live: a change of its text works the period
    // out again, so code that fills it sets off sbAskPeriod_Show.
    TxtCust_CODE = reports::fnPanelText(xPanel1, "TxtCust_CODE", false);
    lTitle3 = fnTitle(xPanel1, "lTitle3", "STYLE NO", 8055, 330);
    TXTSTYLE_NO = fnBox(xPanel1, "TXTSTYLE_NO", 9315, 330, 4065);
    TXTSTYLE_NO->setIsdicbtn(true);
    TXTPO_NO = reports::fnPanelText(xPanel1, "TXTPO_NO", false);
    Check1 = reports::fnPanelCheck(xPanel1, "Check1", "전체");
    place(Check1, 13530, 330, 720, 315);
    CHK_UNION = reports::fnPanelCheck(xPanel1, "CHK_UNION", "대표");
    place(CHK_UNION, 14250, 330, 720, 315);

    // ---- SSPanel13: period kind, grouping list, work kind, progress ----
    SSPanel13 = new SSPanel(xPanel1);
    SSPanel13->setObjectName(QStringLiteral("SSPanel13"));
    place(SSPanel13, 75, 705, 15015, 525);
    // Period kind, work kind and progress sit in three separate containers, so a choice in one
    // leaves the other two alone.
    SSPanel6 = fnGroup<SSPanel>(SSPanel13, "SSPanel6", 120, 60, 3300, 405);
    Opt_DAY = fnOption(SSPanel6, "Opt_DAY", "일별");
    Opt_MON = fnOption(SSPanel6, "Opt_MON", "월별");
    Opt_Term = fnOption(SSPanel6, "Opt_Term", "기간별");
    CBOGUBUN_LIST = fnList(SSPanel13, "CBOGUBUN_LIST", 7920, 90, 1800);
    SSPanel4 = fnGroup<SSPanel>(SSPanel13, "SSPanel4", 9810, 60, 2490, 405);
    OPTR = fnOption(SSPanel4, "OPTR", "본작업");
    OPTS = fnOption(SSPanel4, "OPTS", "샘플");
    OPTA = fnOption(SSPanel4, "OPTA", "전체");
    SSPanel3 = fnGroup<SSPanel>(SSPanel13, "SSPanel3", 12330, 60, 2550, 405);
    OPT2 = fnOption(SSPanel3, "OPT2", "진행");
    OPT3 = fnOption(SSPanel3, "OPT3", "완료");
    OPT1 = fnOption(SSPanel3, "OPT1", "전체");
    // Hidden, yet still in use: sbForm_Default turns it on to get the period computed through its
    // Click handler.
    Check2 = reports::fnPanelCheck(SSPanel13, "Check2", "월별");
    Check2->setVisible(false);
    // The three boxes receive the result of sbAskPeriod_Show: first day, last day and number of
    // days, as text.
    FROMDATE = reports::fnPanelText(SSPanel13, "FROMDATE", false);
    TODATE = reports::fnPanelText(SSPanel13, "TODATE", false);
    DATE_CNT = reports::fnPanelText(SSPanel13, "DATE_CNT", false);
    lTitle4 = reports::fnPanelLabel(SSPanel13, "거래처팀");
    lTitle4->setObjectName(QStringLiteral("lTitle4"));
    lTitle4->setVisible(false);
    TXTCust_TeamN = reports::fnPanelText(SSPanel13, "TXTCust_TeamN", false);
    TXTCust_TeamC = reports::fnPanelText(SSPanel13, "TXTCust_TeamC", false);
    TxtPart_Code = reports::fnPanelText(SSPanel13, "TxtPart_Code", false);
    TxtDept_code = reports::fnPanelText(SSPanel13, "TxtDept_code", false);

    // ---- SSPanel14: the customer's organisation, then item group, sales team, buyer, division ----
    SSPanel14 = new SSPanel(xPanel1);
    SSPanel14->setObjectName(QStringLiteral("SSPanel14"));
    // The panels stack by these numbers: 1185 + 915 = 2100 is the top of SSPanel1, and 2100 + 5040
    // = 7140 is the top of SSPanel8. resizeEvent keeps SSPanel8 directly under SSPanel1 when the
    // form grows.
    place(SSPanel14, 75, 1185, 15015, 915);
    lTitle6 = fnTitle(SSPanel14, "lTitle6", "사업본부", 240, 90);
    cboDEPT_NAME = fnList(SSPanel14, "cboDEPT_NAME", 1500, 90, 2400);
    lTitle7 = fnTitle(SSPanel14, "lTitle7", "사업부", 4080, 90);
    cboPART_NAME = fnList(SSPanel14, "cboPART_NAME", 5340, 90, 2400);
    lTitle12 = fnTitle(SSPanel14, "lTitle12", "업체팀", 7920, 90);
    CBOCUST_TEAM = fnList(SSPanel14, "CBOCUST_TEAM", 9180, 90, 2400);
    lTitle5 = fnTitle(SSPanel14, "lTitle5", "품목구분", 240, 495);
    CBOTG_NAME = fnList(SSPanel14, "CBOTG_NAME", 1500, 495, 2100);
    // A code list runs parallel to its name list: the same index must mean the same entry in both.
    // Form_Load fills them as a pair, and the name list's Click handler carries the index over.
    CBOTG_CODE = reports::fnPanelCombo(SSPanel14, "CBOTG_CODE", false);
    lTitle1 = fnTitle(SSPanel14, "lTitle1", "영업팀", 3780, 495);
    cboTEAM_NAME = fnList(SSPanel14, "cboTEAM_NAME", 5040, 495, 2100);
    cboTEAM_CODE = reports::fnPanelCombo(SSPanel14, "cboTEAM_CODE", false);
    lblBUYER = fnTitle(SSPanel14, "lblBUYER", "바이어", 7320, 495);
    TXTBUY_NAME = fnBox(SSPanel14, "TXTBUY_NAME", 8580, 495, 2100);
    TXTBUY_NAME->setIsdicbtn(true);
    TXTBUY_CODE = reports::fnPanelText(SSPanel14, "TXTBUY_CODE", false);
    lblDIV = fnTitle(SSPanel14, "lblDIV", "DIVISION", 10860, 495);
    TXTDIV_NAME = fnBox(SSPanel14, "TXTDIV_NAME", 12120, 495, 2100);
    TXTDIV_NAME->setIsdicbtn(true);
    TXTDIV_CODE = reports::fnPanelText(SSPanel14, "TXTDIV_CODE", false);

    // ---- SSPanel1: the report rows ----
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    place(SSPanel1, 75, 2100, 15015, 5040);
    // Makes a new container for each row and returns its layout. It starts at 6885, which is the
    // button's left 135 plus its width 6630 plus a gap of 120, and ends at 6885 + 8055 = 14940,
    // inside the panel's 15015.
    const auto row = [&](int top) { return fnRowLayout(new QWidget(SSPanel1), kRowLeft, top, kRowWidth, 405); };
    // The captions fill the array in order, so their positions are the indexes the handlers work
    // with. Reordering captions changes what an index such as optKNTQ08C4_3[4] means, and the
    // array must have room for all of them.
    const auto options = [](QWidget* g, OptionButton** into, const char* name, std::initializer_list<const char*> captions) {
        reports::sbPanelOptions(g, into, name, captions);
    };

    btnKNTQ0721_1 = fnRowButton(SSPanel1, "btnKNTQ0721_1", "일 운송료 지급 현황", 120);
    QHBoxLayout* r = row(120);
    options(fnRowGroup(SSPanel1, r, "optKNTQ0721_1_GUBUN"), optKNTQ0721_1_GUBUN, "optKNTQ0721_1_GUBUN", {"지급", "청구"});
    options(fnRowGroup(SSPanel1, r, "optKNTQ0721_1"), optKNTQ0721_1, "optKNTQ0721_1", {"업체별", "영업팀별"});
    chkKNTQ0721_1_SALE = fnRowCheck(SSPanel1, r, "chkKNTQ0721_1_SALE", "영업팀");
    r->addStretch(1);

    btnButton01 = fnRowButton(SSPanel1, "btnButton01", "운송료 지급 청구 내역서", 615);
    r = row(615);
    QWidget* payAsk = fnRowGroup(SSPanel1, r, "Frame1");
    OptPay = fnOption(payAsk, "OptPay", "지급");
    OptAsk = fnOption(payAsk, "OptAsk", "청구");
    SSPanel7 = new SSPanel(SSPanel1);
    SSPanel7->setObjectName(QStringLiteral("SSPanel7"));
    // The panel is not made with fnGroup because the row's layout places it, so it needs this
    // layout of its own before its options are added.
    new QHBoxLayout(SSPanel7);
    // the row's eight options and its check box share the width right of the button
    SSPanel7->layout()->setContentsMargins(1, 0, 1, 0);
    SSPanel7->layout()->setSpacing(0);
    r->setSpacing(0);
    payAsk->layout()->setSpacing(0);
    r->addWidget(SSPanel7);
    OptWCode = fnOption(SSPanel7, "OptWCode", "거래처");
    OptWCust = fnOption(SSPanel7, "OptWCust", "업체별");
    OptWBuyer = fnOption(SSPanel7, "OptWBuyer", "바이어별");
    OptWDivi = fnOption(SSPanel7, "OptWDivi", "사업부별");
    OptWTeam = fnOption(SSPanel7, "OptWTeam", "팀별");
    OptWStyle = fnOption(SSPanel7, "OptWStyle", "S/#별");
    // a 3D panel sizes by its caption: its buttons' whole captions set its width
    SSPanel7->setMinimumSize(SSPanel7->layout()->totalSizeHint());
    ChkDetail01 = fnRowCheck(SSPanel1, r, "ChkDetail01", "세부");
    r->addStretch(1);

    btnKNTQ08C4_1 = fnRowButton(SSPanel1, "btnKNTQ08C4_1", "일 청구지시량 현황", 1110);
    r = row(1110);
    options(fnRowGroup(SSPanel1, r, "optKNTQ08C4_1"), optKNTQ08C4_1, "optKNTQ08C4_1", {"업체별", "영업팀별"});
    chkKNTQ08C4_1_SALE = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_1_SALE", "영업팀");
    chkKNTQ08C4_1_SEBU = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_1_SEBU", "세부");
    r->addStretch(1);

    btnKNTQ08C4_3 = fnRowButton(SSPanel1, "btnKNTQ08C4_3", "일 청구량 현황", 1605);
    r = row(1605);
    options(fnRowGroup(SSPanel1, r, "optKNTQ08C4_3"), optKNTQ08C4_3, "optKNTQ08C4_3", {"편직", "대체", "기타", "운송", "전체"});
    options(fnRowGroup(SSPanel1, r, "optKNTQ08C4_3_SALE"), optKNTQ08C4_3_SALE, "optKNTQ08C4_3_SALE", {"업체별", "영업팀별"});
    chkKNTQ08C4_3_SALE = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_3_SALE", "영업팀");
    chkKNTQ08C4_3_SEBU = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_3_SEBU", "세부");
    r->addStretch(1);

    btnKNTQ0405_AMT = fnRowButton(SSPanel1, "btnKNTQ0405_AMT", "품목별 일 청구 매출 현황", 2100);
    r = row(2100);
    options(fnRowGroup(SSPanel1, r, "optKNTQ0404_AMT"), optKNTQ0404_AMT, "optKNTQ0404_AMT", {"업체별", "S/#별", "품목별", "영업팀별"});
    r->addStretch(1);

    btnKNTQ08HI5_1 = fnRowButton(SSPanel1, "btnKNTQ08HI5_1", "청구내역서", 2595);
    r = row(2595);
    options(fnRowGroup(SSPanel1, r, "optKNTQ08HI5_1_STEP"), optKNTQ08HI5_1_STEP, "optKNTQ08HI5_1_STEP", {"거래처", "업체별", "사업부별"});
    chkSORT = fnRowCheck(SSPanel1, r, "chkSORT", "BUYER정렬");
    Chk_Team1 = fnRowCheck(SSPanel1, r, "Chk_Team1", "거래처 팀별");
    r->addStretch(1);
    // A second line of options for the button at 2595, 420 twips below the first. It has no button
    // of its own, which is why the next report row starts only at 3585.
    r = row(3015);
    options(fnRowGroup(SSPanel1, r, "optKNTQ08HI5_1"), optKNTQ08HI5_1, "optKNTQ08HI5_1", {"편직", "대체", "기타", "운송", "전체"});
    Frame12 = fnRowGroup(SSPanel1, r, "Frame12");
    // Option buttons in spite of the chk name: quantity and amount exclude each other, and Frame12
    // keeps the pair apart from the item options on the same line.
    options(Frame12, chkKNTQ08HI5_1, "chkKNTQ08HI5_1", {"수량", "금액"});
    r->addStretch(1);

    btnDebit = fnRowButton(SSPanel1, "btnDebit", "Debit Note", 3585);
    r = row(3585);
    Label2 = new Label(SSPanel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("Invoice No :"));
    r->addWidget(Label2);
    TxtInvoice = reports::fnPanelText(SSPanel1, "TxtInvoice", true, 160);
    r->addWidget(TxtInvoice);
    Chk_Team = fnRowCheck(SSPanel1, r, "Chk_Team", "거래처 팀별");
    r->addStretch(1);

    // Only index 1 of this pair is on a visible row. Index 0 sits on the hidden SSPanel27, and
    // both are wired to the same handler, which tells them apart by index.
    btnKNTQ08C4_26[1] = fnRowButton(SSPanel1, "btnKNTQ08C4_26_1", "품목별 일 미청구관리 현황", 4065);
    r = row(4065);
    options(fnRowGroup(SSPanel1, r, "chkKNTQ08C4_26"), chkKNTQ08C4_26, "chkKNTQ08C4_26", {"수량", "금액"});
    {
        QWidget* g = fnRowGroup(SSPanel1, r, "optKNTQ08C4_26");
        // The hidden option shares its container with the three visible ones, so it belongs to the
        // same exclusive group. If it were turned on, none of the visible three would be.
        Opt_Gubn[0] = fnOption(g, "Opt_Gubn_0", "외주처별");
        Opt_Gubn[0]->setVisible(false);
        options(g, optKNTQ08C4_26, "optKNTQ08C4_26", {"품목별", "업체별", "영업팀별"});
    }
    chkKNTQ08C4_26_SALE = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_26_SALE", "영업팀");
    chkKNTQ08C4_26_SEBU = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_26_SEBU", "세부");
    CHKVND = fnRowCheck(SSPanel1, r, "CHKVND", "VND");
    r->addStretch(1);

    btnKNTQ08C4_28 = fnRowButton(SSPanel1, "btnKNTQ08C4_28", "품목별 일 청구재고량 현황", 4560);
    r = row(4560);
    // Real check boxes here, unlike the quantity and amount options of the row above, so both can
    // be on or off at the same time. chkKNTQ08C4_28_Click gets the index of the one clicked.
    chkKNTQ08C4_28[0] = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_28_0", "수량");
    chkKNTQ08C4_28[1] = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_28_1", "금액");
    options(fnRowGroup(SSPanel1, r, "optKNTQ08C4_28"), optKNTQ08C4_28, "optKNTQ08C4_28", {"품목별", "업체별", "영업팀별"});
    chkKNTQ08C4_28_SALE = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_28_SALE", "영업팀");
    chkKNTQ08C4_28_SEBU = fnRowCheck(SSPanel1, r, "chkKNTQ08C4_28_SEBU", "세부");
    r->addStretch(1);

    // ---- SSPanel8: the style status ----
    SSPanel8 = new SSPanel(xPanel1);
    SSPanel8->setObjectName(QStringLiteral("SSPanel8"));
    place(SSPanel8, 60, 7140, 15015, 1140);
    btnKNTQ0303_1_ASK[0] = fnRowButton(SSPanel8, "btnKNTQ0303_1_ASK_0", "S/# 청구 현황", 135);
    btnKNTQ0303_1_ASK[1] = fnRowButton(SSPanel8, "btnKNTQ0303_1_ASK_1", "S/# 미청구 현황", 585);
    SSPanel11 = fnGroup<SSPanel>(SSPanel8, "SSPanel11", kRowLeft, 135, 4500, 405);
    OPTDAY = fnOption(SSPanel11, "OPTDAY", "일자별");
    OPTMON = fnOption(SSPanel11, "OPTMON", "월별");
    OPTYEAR = fnOption(SSPanel11, "OPTYEAR", "연도별");
    OPTYMD = fnOption(SSPanel11, "OPTYMD", "전기간");
    // Made without a place and hidden at once.
    CHK1 = reports::fnPanelCheck(SSPanel8, "CHK1", "전체");
    CHK1->setVisible(false);

    // ---- SSPanel27, never shown ----
    SSPanel27 = new SSPanel(xPanel1);
    SSPanel27->setObjectName(QStringLiteral("SSPanel27"));
    {
        // These controls must exist although the user does not see them: sbForm_Default,
        // sbScope_Click and the starting choices read or write several of them through their
        // pointers, for example OPTALL and TXTSUB_Name.
        auto* l = new QHBoxLayout(SSPanel27);
        btnKNTQ08H8_2 = reports::fnPanelButton(SSPanel27, "btnKNTQ08H8_2", "");
        btnKNTQ08H8_2->setCaption(reports::fnPaddedCaption(tr8("일 입금청구금 현황")));
        l->addWidget(btnKNTQ08H8_2);
        options(fnRowGroup(SSPanel27, l, "optKNTQ08H8_2"), optKNTQ08H8_2, "optKNTQ08H8_2", {"업체별", "영업팀별"});
        chkKNTQ08H8_2_SALE = fnRowCheck(SSPanel27, l, "chkKNTQ08H8_2_SALE", "영업팀");
        btnKNTQ08C4_26[0] = reports::fnPanelButton(SSPanel27, "btnKNTQ08C4_26_0", "");
        btnKNTQ08C4_26[0]->setCaption(reports::fnPaddedCaption(tr8("품목별 일 청구관리 현황")));
        l->addWidget(btnKNTQ08C4_26[0]);
        btnKNTQ08HI1_MI = reports::fnPanelButton(SSPanel27, "btnKNTQ08HI1_MI", "");
        btnKNTQ08HI1_MI->setCaption(reports::fnPaddedCaption(tr8("미청구내역서")));
        l->addWidget(btnKNTQ08HI1_MI);
        SSPanel5 = new SSPanel(SSPanel27);
        reports::fnPanelGroup(SSPanel5, l, "SSPanel5");
        OPTHAE = fnOption(SSPanel5, "OPTHAE", "자체");
        OPTSUB = fnOption(SSPanel5, "OPTSUB", "외주");
        OPTALL = fnOption(SSPanel5, "OPTALL", "전체");
        lTitle_Sub = reports::fnPanelLabel(SSPanel27, "외주처명");
        lTitle_Sub->setObjectName(QStringLiteral("lTitle_Sub"));
        l->addWidget(lTitle_Sub);
        TXTSUB_Name = reports::fnPanelText(SSPanel27, "TXTSUB_Name", true);
        TXTSUB_CODE = reports::fnPanelText(SSPanel27, "TXTSUB_CODE", false);
        l->addWidget(TXTSUB_Name);
        SSPanel26 = new SSPanel(SSPanel27);
        SSPanel26->setObjectName(QStringLiteral("SSPanel26"));
        SSPanel26->setCaption(tr8("담당자"));
        l->addWidget(SSPanel26);
        TxtSale_Name = reports::fnPanelText(SSPanel27, "TxtSale_Name", true);
        TxtSale_SCode = reports::fnPanelText(SSPanel27, "TxtSale_SCode", false);
        l->addWidget(TxtSale_Name);
        chkSUB_JOB = fnRowCheck(SSPanel27, l, "chkSUB_JOB", "작지기준");
        Check3 = fnRowCheck(SSPanel27, l, "Check3", "전체");
    }
    // Hiding the panel hides all its children, including those created as visible.
    SSPanel27->setVisible(false);

    // Tab: the date, the customer, the style, item group, sales team, buyer and buyer division,
    // then the rest of the conditions and the rows with their options
    QList<QWidget*> tab = {DATNOWDate,   DATNOWDate1, DATNOWDate2, txtCust_NAME, TXTSTYLE_NO,  CBOTG_NAME, cboTEAM_NAME,
                           TXTBUY_NAME,  TXTDIV_NAME, Check1,      CHK_UNION,    Opt_DAY,      Opt_MON,    Opt_Term,
                           CBOGUBUN_LIST, OPTR,       OPTS,        OPTA,         OPT2,         OPT3,       OPT1,
                           cboDEPT_NAME, cboPART_NAME, CBOCUST_TEAM};
    // Adds the options, check boxes, buttons and text boxes of the two report panels in the order
    // findChildren meets them. Labels and containers are left out by the casts, and the contains
    // test keeps a widget from entering the chain twice.
    for (QWidget* panel : {static_cast<QWidget*>(SSPanel1), static_cast<QWidget*>(SSPanel8)})
        for (QWidget* c : panel->findChildren<QWidget*>())
            if ((qobject_cast<OptionButton*>(c) || qobject_cast<CheckBox*>(c) || qobject_cast<btnButton*>(c) || qobject_cast<cText*>(c))
                && !tab.contains(c))
                tab << c;
    // Links each widget to the one before it, so n widgets need n - 1 calls, made from front to
    // back. Hidden and disabled widgets may stay in the chain, since Qt passes over them when Tab
    // is pressed; that is how the three date boxes can all be listed.
    for (int i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);

    // The handlers go in before the starting choices below, so a choice that raises Click already
    // finds its reaction and the captions and enabled flags follow. The other way round, those
    // first clicks would be lost.
    sbReactions_Init();

    // the design state
    for (OptionButton* o : {OptPay, OptWCode, optKNTQ08HI5_1_STEP[0], optKNTQ08C4_1[0], optKNTQ08C4_3_SALE[0], optKNTQ0404_AMT[2], optKNTQ08C4_26[0],
                            optKNTQ08C4_28[0], optKNTQ0721_1_GUBUN[0], optKNTQ0721_1[0], chkKNTQ08HI5_1[0], chkKNTQ08C4_26[0], OPTYMD,
                            optKNTQ08H8_2[0]})
        o->setValue(true);
    chkKNTQ08C4_28[0]->setValue(1);
    // Disabled after the starting choices, so no reaction to one of those can switch them on
    // again. The detail box of the daily quantity row comes back when item option 4 is clicked.
    for (QWidget* w : std::initializer_list<QWidget*>{OptWStyle, chkSORT, Chk_Team1, chkKNTQ08C4_3_SEBU, Chk_Team}) w->setEnabled(false);
    // Comes last because resizeEvent works on xPanel1 and the four panels, which all exist by now.
    resize(controls::twipsToPixels(15240), controls::twipsToPixels(9690));
}

// ---- opening, lists, defaults ----

void KNTQ0960::Form_Load()
{
    // The session is made before the lists are read. Each later step is trapped on its own, so a
    // list that fails does not keep the others or the defaults from running. The defaults come
    // last because they select the first entry of lists that must be filled by then.
    mDbMain = NewSession();
    fnTrapped([&] { sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME, reports::fnProductGroupListSql()); });
    fnTrapped([&] { sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, reports::fnSalesTeamListSql()); });
    fnTrapped([&] { sbCombo_FillGubun(*CBOGUBUN_LIST); });
    fnTrapped([&] { sbForm_DicInit(); });
    fnTrapped([&] { sbForm_Default(); });
}

void KNTQ0960::Data_Insert()
{
    // Resets the conditions without reading the item group and sales team lists again; they keep
    // the entries from Form_Load. The authority check then runs on the reset form.
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

// Puts the conditions back to their starting values, one trapped step at a time, so a failure in
// one leaves the rest to run. The order matters: dates and customer are set first, the period
// boxes are emptied, and only then are the options chosen whose reactions compute the period from
// those dates.
void KNTQ0960::sbForm_Default()
{
    const auto step = [](auto&& f) { fnTrapped(f); };
    const auto choose = [](OptionButton* o) { reports::sbChooseAgain(*o); };
    // Read once, so the three date boxes agree even if midnight passes during the reset.
    const QDate today = platform::Clock::today();
    // On 5 March 2024 this gives 2024/03, and the day boxes get 2024/03/05. sbPeriodKind_Click
    // cuts the month out by position, so the widths and the slashes of both formats must stay.
    step([&] { DATNOWDate->setText(today.toString(QStringLiteral("yyyy/MM"))); });
    step([&] {
        DATNOWDate1->setText(today.toString(QStringLiteral("yyyy/MM/dd")));
        DATNOWDate2->setText(today.toString(QStringLiteral("yyyy/MM/dd")));
    });
    step([&] {
        // Names and codes are emptied together; a code left behind would still stand for a
        // customer, buyer or division the user no longer sees.
        for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO, TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME}) b->setText({});
    });
    // the organisation lists belong to the customer just emptied
    step([&] { fnOrgLists().clear(); });
    step([&] {
        FROMDATE->setText({});
        TODATE->setText({});
        DATE_CNT->setText(QStringLiteral("    "));
    });
    // Name and code lists go back to index 0 together, which keeps each pair on the same entry.
    step([&] {
        // a list that could not be read stays empty (its fill said so)
        for (ComboBox* b : {CBOTG_NAME, CBOTG_CODE, cboTEAM_NAME, cboTEAM_CODE})
            if (b->ListCount() > 0) b->setListIndex(0);
    });
    step([&] {
        TxtSale_Name->setText({});
        TxtSale_SCode->setText({});
    });
    // Back to the daily period, which shows the day box and hides the month box, the "~" and the
    // end date.
    step([&] { choose(Opt_DAY); });
    step([&] { choose(OPT1); });
    step([&] { choose(OPTALL); });
    step([&] { choose(OPTR); });
    step([&] {
        // Both branches lead to a fresh period. When Check2 is already on, setting it to 1 changes
        // nothing that its handler could react to, so the period is computed directly; otherwise
        // turning it on leaves the work to the handler.
        if (Check2->Value() == 1) sbAskPeriod_Show();
        else Check2->setValue(1);
        Check1->setValue(0);
    });
    // Back to the first item kind, whose reaction also renames the button and switches the detail
    // box off.
    step([&] { choose(optKNTQ08C4_3[0]); });
    step([&] { choose(optKNTQ08HI5_1[0]); });
    step([&] {
        for (cText* b : {TXTCust_TeamC, TXTCust_TeamN, TxtDept_code, TxtPart_Code}) b->setText({});
    });
    // the grouping options stay; the kind follows the one shown
    step([&] { sbGrouping_Click(); });
}

// Fits the four panels to the width of xPanel1 and gives the spare height to the report rows
// alone; the other panels keep theirs.
void KNTQ0960::resizeEvent(QResizeEvent* event)
{
    ReportPanel::resizeEvent(event);
    const int w = controls::twipsWidth(xPanel1), h = controls::twipsHeight(xPanel1);
    // With less than 600 twips either way there is nothing sensible to lay out, and w - 270 could
    // turn negative, so the panels keep their geometry.
    if (w < 600 || h < 600) return;
    for (QWidget* p : std::initializer_list<QWidget*>{SSPanel13, SSPanel14, SSPanel1, SSPanel8})
        controls::resizeTwips(p, w - 270, controls::twipsHeight(p));
    // What is left between the panel's top and SSPanel8, with 135 twips free below. For h = 9690
    // that is 9690 - 2100 - 1140 - 135 = 6315. For h = 3000 the sum is -375, and max makes it 0.
    controls::resizeTwips(SSPanel1, w - 270, std::max(0, h - controls::twipsTop(SSPanel1) - controls::twipsHeight(SSPanel8) - 135));
    // Must follow the resize above, since it reads the new height: 2100 + 6315 = 8415 in the same
    // example.
    controls::moveTwips(SSPanel8, controls::twipsLeft(SSPanel8), controls::twipsTop(SSPanel1) + controls::twipsHeight(SSPanel1));
}

// ---- the period and the reactions ----

reports::billing::PeriodKind KNTQ0960::fnPeriodKind() const
{
    using K = reports::billing::PeriodKind;
    // Day is the fallback, so the result is valid even while none of the three options is on.
    return Opt_MON->Value() ? K::Month : Opt_Term->Value() ? K::Term : K::Day;
}

// For a term this is the box with the first day. The checks of kChecks read their date from here,
// so it must name the same box that sbPeriodKind_Click makes visible.
dDate* KNTQ0960::fnShownDate() const { return fnPeriodKind() == reports::billing::PeriodKind::Month ? DATNOWDate : DATNOWDate1; }

void KNTQ0960::sbAskPeriod_Show()
{
    const auto p = reports::billing::fnBillingPeriod(fnPeriodKind(), DATNOWDate->Text(), DATNOWDate1->Text(), DATNOWDate2->Text());
    // If the dates give no period, the three boxes keep their last values; they are not emptied
    // here.
    if (!p) return;
    FROMDATE->setText(p->from);
    TODATE->setText(p->to);
    DATE_CNT->setText(p->days);
}

// Shows the date boxes that fit the chosen kind and carries the day's month over to the month box.
// Nothing is carried back: on return to days, the day box still holds its old date.
void KNTQ0960::sbPeriodKind_Click()
{
    using K = reports::billing::PeriodKind;
    const K kind = fnPeriodKind();
    DATNOWDate->setVisible(kind == K::Month);
    DATNOWDate1->setVisible(kind != K::Month);
    Label1->setVisible(kind == K::Term);
    DATNOWDate2->setVisible(kind == K::Term);
    if (kind == K::Month) {
        // the month of the day box; a day box without one leaves the month as it is
        const QString day = DATNOWDate1->Text().trimmed();
        // Cuts by position: 2024/03/15 gives 2024, a slash and 03, so 2024/03. A text under seven
        // characters, such as 2024/3, has no full month and is skipped.
        if (day.size() >= 7) DATNOWDate->setText(day.left(4) + QLatin1Char('/') + day.mid(5, 2));
    }
    // Runs after the month box is filled, because the period of a month is computed from that box.
    sbAskPeriod_Show();
}

// Payment and request share one button, whose caption follows the choice. A request cannot cover a
// free term.
void KNTQ0960::sbPayAsk_Click()
{
    const bool pay = OptPay->Value();
    btnButton01->setCaption(reports::fnPaddedCaption(tr8(pay ? "운송료 지급 청구 내역서" : "운송료 청구서")));
    Opt_Term->setEnabled(pay);
    // Disabling an option does not turn it off, so a term already chosen is moved to the month
    // here; otherwise the form would keep a period kind the user can no longer pick.
    if (!pay && Opt_Term->Value()) Opt_MON->setValue(true);
}

void KNTQ0960::sbScope_Click()
{
    // With all chosen, a single subcontractor makes no sense, so name and code are emptied
    // together before the name box is closed.
    if (OPTALL->Value()) {
        TXTSUB_Name->setText({});
        TXTSUB_CODE->setText({});
        TXTSUB_Name->setEnabled(false);
        chkSUB_JOB->setEnabled(false);
    }
    if (Opt_MON->Value()) sbAskPeriod_Show();
}

// Turns the grouping options into a number for the print and decides whether the detail box may be
// used. sbForm_Default calls it directly too, so it must work from the options' state and not from
// which one was clicked.
void KNTQ0960::sbGrouping_Click()
{
    const OptionButton* const kinds[] = {OptWCode, OptWCust, OptWBuyer, OptWDivi, OptWTeam};
    // 6 stands when none of the five in the array is on, which is the case for OptWStyle.
    // Otherwise the number is the position plus one: OptWBuyer is at index 2 and gives 3. The
    // order of the array therefore fixes the numbers.
    miGroupKind = 6;
    for (int i = 0; i < 5; ++i)
        if (kinds[i]->Value()) {
            miGroupKind = i + 1;
            break;
        }
    // Detail exists only for kinds 1 and 2. From 3 up the box is cleared before it is disabled, so
    // no hidden tick remains; going back to 1 or 2 enables it but leaves it clear.
    if (miGroupKind >= 3) {
        ChkDetail01->setValue(0);
        ChkDetail01->setEnabled(false);
    } else {
        ChkDetail01->setEnabled(true);
    }
    // Recomputes only when there is a valid day and a customer name.
    if (DATNOWDate1->IsDate() && !txtCust_NAME->Text().trimmed().isEmpty()) sbAskPeriod_Show();
}

// Attaches the handlers once, from the constructor. They hold this and raw control pointers, which
// works because the controls are children of the form. Loop indexes are captured by value, as the
// loop variable is gone when a click arrives.
void KNTQ0960::sbReactions_Init()
{
    for (OptionButton* o : {Opt_DAY, Opt_MON, Opt_Term}) o->Click = [this] { fnTrapped([&] { sbPeriodKind_Click(); }); };
    for (dDate* d : {DATNOWDate, DATNOWDate1, DATNOWDate2}) d->DateChanged = [this] { fnTrapped([&] { sbAskPeriod_Show(); }); };
    Check2->Click = [this] { fnTrapped([&] { sbAskPeriod_Show(); }); };
    TxtCust_CODE->Change = [this] { fnTrapped([&] { sbAskPeriod_Show(); }); };
    for (OptionButton* o : {OptPay, OptAsk}) o->Click = [this] { fnTrapped([&] { sbPayAsk_Click(); }); };
    for (OptionButton* o : {OPTALL, OPTHAE, OPTSUB}) o->Click = [this] { fnTrapped([&] { sbScope_Click(); }); };
    for (OptionButton* o : {OptWCode, OptWCust, OptWBuyer, OptWDivi, OptWTeam, OptWStyle}) o->Click = [this] { fnTrapped([&] { sbGrouping_Click(); }); };
    CBOGUBUN_LIST->Click = [this] {
        // The choice is recognised by its text, so the entry in the list and this literal must
        // match exactly, apart from outer blanks.
        const bool detail = CBOGUBUN_LIST->Text().trimmed() == tr8("S/#세부");
        chkKNTQ08C4_1_SEBU->setEnabled(detail);
        // Outside the detail grouping the box is ticked and locked; with it the box opens unticked
        // for the user to decide.
        chkKNTQ08C4_1_SEBU->setValue(detail ? 0 : 1);
    };
    btnKNTQ08C4_1->Click = [this] { btnKNTQ08C4_1_Click(); };
    btnKNTQ08C4_3->Click = [this] { btnKNTQ08C4_3_Click(); };
    btnKNTQ0405_AMT->Click = [this] { btnKNTQ0405_AMT_Click(); };
    btnKNTQ08C4_28->Click = [this] { btnKNTQ08C4_28_Click(); };
    btnKNTQ0721_1->Click = [this] { btnKNTQ0721_1_Click(); };
    btnButton01->Click = [this] { btnButton01_Click(); };
    for (int i = 0; i < 2; ++i) optKNTQ0721_1_GUBUN[i]->Click = [this, i] { optKNTQ0721_1_GUBUN_Click(i); };
    btnKNTQ08HI5_1->Click = [this] { btnKNTQ08HI5_1_Click(); };
    for (int i = 0; i < 3; ++i) optKNTQ08HI5_1_STEP[i]->Click = [this, i] { optKNTQ08HI5_1_STEP_Click(i); };
    btnDebit->Click = [this] { btnDebit_Click(); };
    for (int i = 0; i < 2; ++i) btnKNTQ0303_1_ASK[i]->Click = [this, i] { btnKNTQ0303_1_ASK_Click(i); };
    for (int i = 0; i < 2; ++i) btnKNTQ08C4_26[i]->Click = [this, i] { btnKNTQ08C4_26_Click(i); };
    for (int i = 0; i < 3; ++i) optKNTQ08C4_26[i]->Click = [this, i] { optKNTQ08C4_26_Click(i); };
    for (int i = 0; i < 3; ++i) optKNTQ08C4_28[i]->Click = [this, i] { optKNTQ08C4_28_Click(i); };
    for (int i = 0; i < 2; ++i) chkKNTQ08C4_28[i]->Click = [this, i] { chkKNTQ08C4_28_Click(i); };
    // the sales grouping names its button; the sales team's caption in the same form
    const char* const sales[] = {"업체별 일 청구 매출 현황", "S/#별 일 청구 매출 현황", "품목별 일 청구 매출 현황", "영업팀별 일 청구 매출 현황"};
    for (int i = 0; i < 4; ++i) {
        // The caption is built once here and copied into the handler. The texts must follow the
        // order of the optKNTQ0404_AMT options: index 2, the starting choice, gives the same text
        // the button was created with.
        const QString caption = reports::fnPaddedCaption(tr8(sales[i]));
        optKNTQ0404_AMT[i]->Click = [this, caption] { btnKNTQ0405_AMT->setCaption(caption); };
    }
    // a code list follows its name list
    for (auto [name, code] : {std::pair{cboTEAM_NAME, cboTEAM_CODE}, std::pair{CBOTG_NAME, CBOTG_CODE}})
        name->Click = [name, code] {
            // The index goes one way, from name to code, and is set only when it differs, which
            // spares the code list a needless change.
            if (code->ListIndex() != name->ListIndex()) code->setListIndex(name->ListIndex());
        };

    // the item options name the report their buttons print; the detail only for all items
    const char* const quantities[] = {"일 편직 청구량 현황", "일 대체 청구량 현황", "일 기타 청구량 현황", "일 운송 청구량 현황", "일 청구량 현황"};
    const char* const statements[] = {"편직료 청구내역서", "대체금 청구내역서", "기타금 청구내역서", "운송료 청구내역서", "청구내역서"};
    for (int i = 0; i < 5; ++i) {
        // Both arrays follow the caption order of the two item option groups, with index 4 for all
        // items. Index 0 names one button for knitting quantities and the other for knitting
        // charges.
        const QString quantity = reports::fnPaddedCaption(tr8(quantities[i])), statement = reports::fnPaddedCaption(tr8(statements[i]));
        // For item 4 the detail box is opened and its tick left as it is. For 0 to 3 it is locked
        // and cleared, so a tick made under all items does not reach the print of a single item.
        optKNTQ08C4_3[i]->Click = [this, i, quantity] {
            btnKNTQ08C4_3->setCaption(quantity);
            chkKNTQ08C4_3_SEBU->setEnabled(i == 4);
            if (i != 4) chkKNTQ08C4_3_SEBU->setValue(0);
        };
        optKNTQ08HI5_1[i]->Click = [this, statement] { btnKNTQ08HI5_1->setCaption(statement); };
    }
}
