/*
 * Builds the fabric report panel, fills its lists, sets its defaults and sends the requests of its
 * report buttons to the preview. The constructor makes the controls, including some that stay
 * hidden, sets the design state and only then attaches the handlers. Form_Load opens the session
 * and prepares the lookup definitions, the lists and the defaults, in that order; Data_Insert
 * repeats the defaults and checks the authority. Option arrays are addressed by index, and two of
 * them are spread over several frames, so the index and not the place on screen identifies a
 * choice.
 */
#include "reports/fabric/KNTQ0940.h"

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
#include "reports/common/panel_lists.h"

namespace {

using reports::tr8;

// The buttons the defaults give plain captions for every user but the superuser.
const reports::ShortCaption<KNTQ0940> kPlainCaptions[] = {
    {&KNTQ0940::BTNKNTQ08A2, "일 원단 출고.반입 현황"},
    {&KNTQ0940::BTNKNTQ08H_9, "일 원단 재고 현황"},
    {&KNTQ0940::btnKNTQ08C4_7, "일 원단 출고잔량 현황"},
    {&KNTQ0940::btnKNTQ08C4_10, "일 검단 원단재고량 현황"},
    {&KNTQ0940::btnKNTQ0404_AMT, "업체별 일 출고 매출 현황"},
    {&KNTQ0940::BTNKNTQ08C4_20, "침수별 일 출고관리 현황"},
    {&KNTQ0940::btnKNTR0107_1, "일 출고 소요량 통보일지"},
    {&KNTQ0940::BTNKNTQ0303, "S/# 콤보별 원단출고.반입 현황"},
    {&KNTQ0940::btnJAEGO_FAB, "검단 원단 재고금 현황"},
};

// the inspection rooms, code into the first list and name into the second (lines joined CR LF)
const char* const kRoomSql = "SELECT '' AS IPT_CODE, '' AS IPT_NAME\r\nUNION\r\nSELECT RTRIM(IPT_code) AS IPT_CODE, RTRIM(IPT_name) AS IPT_NAME\r\n"
                             "FROM mk_INSPECT\r\nWHERE USE_YN = 'Y'\r\nORDER BY IPT_code";
} // namespace

// Only monthOrDay is named here; the other members keep the initial values their struct gives
// them.
const reports::ReportCheckLook KNTQ0940::kChecks{.monthOrDay = true};

// The order matters in three places: the condition row must be the first item in the frame, the
// scope options must leave SSPanel2 before the Tab order is collected, and the design state must
// be set before the handlers are attached.
KNTQ0940::KNTQ0940()
    : reports::ConditionPanel(QStringLiteral("KNTQ0940"), QStringLiteral("원단 진행현황 출력물 버튼"))
{
    QVBoxLayout* bands = fnPanelFrame();

    // the top row: date (its period's end never shown here), customer, style, "전체", "대표"
    const reports::ConditionRow row = reports::fnConditionRow(xPanel1, bands);
    DATNOWDate = row.date;
    DATNOWDate->setDateSize(11);
    txtCust_NAME = row.custName;
    // The object name starts with a capital T, unlike the member. Qt compares object names with
    // case, so a search by name has to use this spelling.
    txtCust_NAME->setObjectName(QStringLiteral("TxtCust_NAME"));
    TxtCust_CODE = row.custCode;
    TXTSTYLE_NO = row.styleNo;
    TXTPO_NO = row.poNo;
    Check1 = row.all;
    CHK_UNION = row.representative;
    // Takes the first item of the frame to be the condition row just added and casts its layout
    // without a check. Anything placed above that row would make this the wrong item, or a null
    // layout if it were a plain widget.
    const reports::PeriodEnd end = reports::fnPeriodEnd(xPanel1, static_cast<QHBoxLayout*>(bands->itemAt(0)->layout()));
    Lbl_Term = end.label;
    DATNOWDate2 = end.date;
    // The period's end is made but hidden, and sbForm_Default hides it again at every reset.
    Lbl_Term->setVisible(false);
    DATNOWDate2->setVisible(false);

    // SSPanel2: the frame's option band ("월별" and "기간별" disabled) with the organisation level
    const reports::OptionBand band = reports::fnOptionBand(xPanel1, bands, true);
    SSPanel2 = band.band;
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    Opt_DAY = band.day, Opt_MON = band.month, Opt_Term = band.term;
    OPTR = band.main, OPTS = band.sample, OPTA = band.allWork;
    OPT2 = band.open, OPT3 = band.closed, OPT1 = band.allProgress;
    OPTHAE = band.own, OPTSUB = band.sub, OPTALL = band.allScope;
    CBOGUBUN_LIST = reports::fnPanelCombo(SSPanel2, "CBOGUBUN_LIST", true, 90);
    // Position 1 puts the level list straight after the band's first item; the Tab order below
    // lists it after the three period options.
    band.layout->insertWidget(1, CBOGUBUN_LIST);
    band.layout->setSpacing(4);
    SSPanel2->setMinimumHeight(band.layout->totalMinimumSize().height());

    // SSPanel16: four rows of label and box, with the lot basis and the hidden boxes beside them
    reports::LabelledBoxes conditions(xPanel1, "SSPanel16", 4, 120);
    // The helper makes each label with its boxes and fills the members passed to it, so a member
    // must not be used before its own line here has run.
    SSPanel16 = conditions.band;
    conditions.combos("사업본부", "cboDEPT_NAME", cboDEPT_NAME);
    conditions.combos("사업부", "cboPART_NAME", cboPART_NAME);
    conditions.combos("업체팀", "CBOCUST_TEAM", CBOCUST_TEAM);
    conditions.texts("입고처", "txtIPGO_NAME", "TxtIPGO_COM", txtIPGO_NAME, TxtIPGO_COM);
    conditions.combos("검단실", "CBOIPT_NAME", "CBOIPT_CODE", CBOIPT_NAME, CBOIPT_CODE);
    conditions.combos("영업팀", "cboTEAM_NAME", "cboTEAM_CODE", cboTEAM_NAME, cboTEAM_CODE);
    // The label is kept because it has to be hidden together with its name box; otherwise "외주처명"
    // would stand beside an empty space.
    lTitle_Sub = conditions.texts("외주처명", "TXTSUB_NAME", "TXTSUB_CODE", TXTSUB_NAME, TXTSUB_CODE);
    lTitle_Sub->setVisible(false);
    TXTSUB_NAME->setVisible(false);
    conditions.texts("침  수", "txtCHIM_CNT", "txtCHIM_CNT1", txtCHIM_CNT, txtCHIM_CNT1);
    conditions.combos("품목구분", "CBOTG_NAME", "CBOTG_CODE", CBOTG_NAME, CBOTG_CODE);
    conditions.texts("조직분류", "TXTTF_NAME", "TXTTF_CODE", TXTTF_NAME, TXTTF_CODE);
    conditions.texts("조직소분류", "TXTTFS_NAME", "TXTTFS_CODE", TXTTFS_NAME, TXTTFS_CODE);
    conditions.texts("사종 분류", "TXTYARN_GUBUN", TXTYARN_GUBUN);
    conditions.texts("바이어", "TXTBUY_NAME", "TXTBUY_CODE", TXTBUY_NAME, TXTBUY_CODE);
    conditions.texts("DIVISION", "TXTDIV_NAME", "TXTDIV_CODE", TXTDIV_NAME, TXTDIV_CODE);
    conditions.texts("출고처", "TXTCHULHA_NAME", "TXTCHULHA_COM", TXTCHULHA_NAME, TXTCHULHA_COM);
    conditions.texts("LOT NO", "TXTLOT_NO", "TXTLOT_NO1", TXTLOT_NO, TXTLOT_NO1);
    // These boxes get the lookup button. The dip count and the lot number are left out and stay
    // plain text boxes.
    for (cText* b : {txtIPGO_NAME, TXTTF_NAME, TXTTFS_NAME, TXTYARN_GUBUN, TXTBUY_NAME, TXTDIV_NAME, TXTCHULHA_NAME}) b->setIsdicbtn(true);
    chkCHUL_LOT = reports::fnPanelCheck(SSPanel16, "chkCHUL_LOT", "출고기준");
    conditions.after(chkCHUL_LOT, 3);
    chkSUB_JOB = reports::fnPanelCheck(SSPanel16, "chkSUB_JOB", "작지기준");
    chkSUB_JOB->setVisible(false);
    // Neither sales box is put into a layout here; the reset clears both.
    TxtSale_Name = reports::fnPanelText(SSPanel16, "TxtSale_Name", false);
    TxtSale_SCode = reports::fnPanelText(SSPanel16, "TxtSale_SCode", false);
    conditions.addTo(bands);

    // SSPanel1: each report button with its options on its right
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* column = new QVBoxLayout(SSPanel1);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    const auto button = reports::fnPanelButton;
    // The button is passed as a reference to the member pointer, so the call both fills the member
    // and returns the row for the options that follow.
    const auto buttonRow = [&](btnButton*& b, const char* name, const char* caption) {
        return reports::fnPanelButtonRow(SSPanel1, column, b, name, caption);
    };
    const auto group = reports::fnPanelRowGroup;
    // The index is given by hand because the order on screen differs from the order in the array.
    // Opt_SORT_1, for example, is added as 3, 0, 1, 2, and its first option is named
    // "Opt_SORT_1_3".
    const auto member = [](QWidget* g, OptionButton** into, const char* name, int index, const char* caption) {
        into[index] = reports::fnPanelOption(g, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index), caption);
    };
    // For groups whose screen order and array order agree; the captions take the indexes from 0
    // upward.
    const auto options = [](QWidget* g, OptionButton** into, const char* name, std::initializer_list<const char*> captions) {
        reports::sbPanelOptions(g, into, name, captions);
    };
    const auto check = [&](QWidget* panel, QHBoxLayout* r, const char* name, const char* caption) {
        CheckBox* c = reports::fnPanelCheck(panel, name, caption);
        r->addWidget(c);
        return c;
    };

    QHBoxLayout* r = buttonRow(BTNKNTQ08H_9, "BTNKNTQ08H_9", "일 원단 재고 현황 :08H_9");
    {
        QWidget* g = group(SSPanel1, r, "Opt_SORT_1");
        member(g, Opt_SORT_1, "Opt_SORT_1", 3, "실물재고");
        member(g, Opt_SORT_1, "Opt_SORT_1", 0, "전산재고");
        member(g, Opt_SORT_1, "Opt_SORT_1", 1, "차이현황");
        // placed outside its frame on the form: it cannot be clicked
        member(g, Opt_SORT_1, "Opt_SORT_1", 2, "재고조사");
        // Hidden rather than left out, so slot 2 of the array still holds a control.
        Opt_SORT_1[2]->setVisible(false);
    }
    options(group(SSPanel1, r, "Opt_SORT_2"), Opt_SORT_2, "Opt_SORT_2", {"업체별", "검단실별", "영업팀별"});
    chkKNTQ08H_9_SALE = check(SSPanel1, r, "chkKNTQ08H_9_SALE", "영업팀");
    chkTG_CODE = check(SSPanel1, r, "chkTG_CODE", "품목");
    r->addStretch(1);

    r = buttonRow(btnKNTQ08C4_10, "btnKNTQ08C4_10", "일 검단 원단재고량 현황:  08C4_10");
    options(group(SSPanel1, r, "optKNTQ08C4_7"), optKNTQ08C4_7, "optKNTQ08C4_7", {"업체별", "영업팀별", "품목별"});
    {
        QWidget* g = group(SSPanel1, r, "optAmt_Gu_A");
        // optAmt_Gu serves two reports: 0 and 1 belong to this row, 2 and 3 to the dip count row.
        // Each pair has a frame of its own and its own opening choice, so quantity can be chosen
        // in one row and amount in the other.
        member(g, optAmt_Gu, "optAmt_Gu", 0, "수량");
        member(g, optAmt_Gu, "optAmt_Gu", 1, "금액");
    }
    chkKNTQ08C4_7_SALE = check(SSPanel1, r, "chkKNTQ08C4_7_SALE", "영업팀");
    chkKNTQ08C4_7_SEBU = check(SSPanel1, r, "chkKNTQ08C4_7_SEBU", "세부");
    r->addStretch(1);

    r = buttonRow(btnKNTQ0404_AMT, "btnKNTQ0404_AMT", "일 출고 매출 현황");
    options(group(SSPanel1, r, "optKNTQ0404_AMT"), optKNTQ0404_AMT, "optKNTQ0404_AMT", {"업체별", "검단실별", "품목별", "영업팀별"});
    r->addStretch(1);

    r = buttonRow(BTNKNTQ08C4_20, "BTNKNTQ08C4_20", "일 침수별 출고관리 현황 : 08C4_20");
    options(group(SSPanel1, r, "optKNTQ08C4_20"), optKNTQ08C4_20, "optKNTQ08C4_20", {"업체별", "품목별", "침수별", "영업팀별"});
    {
        QWidget* g = group(SSPanel1, r, "optAmt_Gu_B");
        member(g, optAmt_Gu, "optAmt_Gu", 2, "수량");
        member(g, optAmt_Gu, "optAmt_Gu", 3, "금액");
    }
    chkKNTQ08C4_20_SALE = check(SSPanel1, r, "chkKNTQ08C4_20_SALE", "영업팀");
    chkKNTQ08C4_20_SEBU = check(SSPanel1, r, "chkKNTQ08C4_20_SEBU", "세부");
    r->addStretch(1);

    r = buttonRow(btnKNTR0107_1, "btnKNTR0107_1", "일 출고 소요량 통보일지 : KNTR0107_1");
    {
        QWidget* g = group(SSPanel1, r, "optKNTR0107_1_A");
        // optKNTR0107_1 is split over three frames: 0 and 1 here, 2 and 3 in SSPanel17, 4 and 5 in
        // SSPanel24. The design state chooses one in each: 0, 3 and 5.
        member(g, optKNTR0107_1, "optKNTR0107_1", 0, "업체별");
        member(g, optKNTR0107_1, "optKNTR0107_1", 1, "영업팀별");
    }
    chkKNTR0107_1_SALE = check(SSPanel1, r, "chkKNTR0107_1_SALE", "영업팀");
    r->addWidget(reports::fnPanelLabel(SSPanel1, "진행구분"));
    CBOGUBUN = reports::fnPanelCombo(SSPanel1, "CBOGUBUN", true, 70);
    r->addWidget(CBOGUBUN);
    r->addStretch(1);
    // Measured once all the rows are in, so the frame cannot be squeezed below the height of its
    // buttons.
    SSPanel1->setMinimumHeight(column->totalMinimumSize().height());
    bands->addWidget(SSPanel1);

    // SSPanel7: the style combination report, reaching down to the bottom margin
    SSPanel7 = new SSPanel(xPanel1);
    SSPanel7->setObjectName(QStringLiteral("SSPanel7"));
    {
        auto* l = new QHBoxLayout(SSPanel7);
        l->setContentsMargins(4, 4, 4, 4);
        BTNKNTQ0303 = button(SSPanel7, "BTNKNTQ0303", "S/# 콤보별 원단출고.반입 :0303");
        l->addWidget(BTNKNTQ0303, 0, Qt::AlignTop);
        QWidget* g = reports::fnPanelGroup(new SSPanel(SSPanel7), l, "SSPanel9");
        OPTDAY = reports::fnPanelOption(g, QStringLiteral("OPTDAY"), "일자별");
        OPTMON = reports::fnPanelOption(g, QStringLiteral("OPTMON"), "월별");
        OPTYEAR = reports::fnPanelOption(g, QStringLiteral("OPTYEAR"), "연도별");
        OPTYMD = reports::fnPanelOption(g, QStringLiteral("OPTYMD"), "전기간");
        l->setAlignment(g, Qt::AlignTop);
        CHK1 = reports::fnPanelCheck(SSPanel7, "CHK1", "전체");
        CHK1->setVisible(false);
        l->addStretch(1);
        SSPanel7->setMinimumHeight(l->totalMinimumSize().height());
    }
    // The stretch of 1 gives this panel the height left over, while SSPanel1 was added without
    // any.
    bands->addWidget(SSPanel7, 1);

    // SSPanel24: three reports and the scope, made with their controls and never shown
    SSPanel24 = new SSPanel(xPanel1);
    // The controls in this hidden panel are still used: the defaults set optKNTQ08A2[0] and
    // OPTALL, and kPlainCaptions relabels three of its buttons. Dropping one means removing those
    // uses too.
    SSPanel24->setObjectName(QStringLiteral("SSPanel24"));
    {
        auto* l = new QHBoxLayout(SSPanel24);
        BTNKNTQ08A2 = button(SSPanel24, "BTNKNTQ08A2", "일 원단 출고.반입 현황 :08A2");
        l->addWidget(BTNKNTQ08A2);
        QWidget* g = reports::fnPanelGroup(new QWidget(SSPanel24), l, "optKNTQ08A2");
        member(g, optKNTQ08A2, "optKNTQ08A2", 0, "업체별");
        // Index 1 is skipped, so optKNTQ08A2[1] gets no control; a loop over the array has to
        // allow for that.
        member(g, optKNTQ08A2, "optKNTQ08A2", 2, "검단실별");
        member(g, optKNTQ08A2, "optKNTQ08A2", 3, "출고처별");
        member(g, optKNTQ08A2, "optKNTQ08A2", 4, "영업팀별");
        chkKNTQ08A2_SALE = check(SSPanel24, l, "chkKNTQ08A2_SALE", "영업팀");
        chk_AMT_gub = check(SSPanel24, l, "chk_AMT_gub", "금액기준");
        btnKNTQ08C4_7 = button(SSPanel24, "btnKNTQ08C4_7", "일 원단 출고잔량 현황:  08C4_7");
        l->addWidget(btnKNTQ08C4_7);
        // the scope options belong here, in a frame of their own that is hidden too
        band.scope->setParent(SSPanel24);
        l->addWidget(band.scope);
        band.scope->setVisible(false);
        btnJAEGO_FAB = button(SSPanel24, "btnJAEGO_FAB", "검단 원단 재고금 현황 : JAEGO_FAB");
        l->addWidget(btnJAEGO_FAB);
        QWidget* j = reports::fnPanelGroup(new QWidget(SSPanel24), l, "optKNTR0107_1_C");
        member(j, optKNTR0107_1, "optKNTR0107_1", 5, "일별");
        member(j, optKNTR0107_1, "optKNTR0107_1", 4, "월별");
        Check2 = check(SSPanel24, l, "Check2", "전체");
        Check2->setVisible(false);
    }
    SSPanel24->setVisible(false);

    // SSPanel17: at the window's top-left corner, outside the main panel, which covers it; nothing
    // reads it, so it stays out of sight rather than showing through the main panel's margin
    SSPanel17 = new SSPanel(this);
    SSPanel17->setObjectName(QStringLiteral("SSPanel17"));
    {
        auto* l = new QHBoxLayout(SSPanel17);
        l->setContentsMargins(1, 1, 1, 1);
        QWidget* g = reports::fnPanelGroup(new QWidget(SSPanel17), l, "optKNTR0107_1_B");
        member(g, optKNTR0107_1, "optKNTR0107_1", 3, "업체별");
        member(g, optKNTR0107_1, "optKNTR0107_1", 2, "영업팀별");
        SSPanel17->move(0, 0);
        SSPanel17->resize(l->totalMinimumSize());
        SSPanel17->lower();
    }
    SSPanel17->setVisible(false);

    // the Tab order of the conditions as they read (the period, the level list, the work kind and
    // the progress of the second row before the grid), then the options, lists and buttons of the
    // report bands
    QList<QWidget*> tab = {DATNOWDate,     txtCust_NAME,  TXTSTYLE_NO,  Check1,       CHK_UNION,      Opt_DAY,     Opt_MON,    Opt_Term,
                           CBOGUBUN_LIST,  OPTR,          OPTS,         OPTA,         OPT2,           OPT3,        OPT1,       cboDEPT_NAME,
                           cboPART_NAME,   CBOCUST_TEAM,  txtIPGO_NAME, CBOIPT_NAME,  cboTEAM_NAME,   txtCHIM_CNT, CBOTG_NAME, TXTTF_NAME,
                           TXTTFS_NAME,    TXTYARN_GUBUN, TXTBUY_NAME,  TXTDIV_NAME,  TXTCHULHA_NAME, TXTLOT_NO,   chkCHUL_LOT};
    // Adds what the list above does not name: options, check boxes, buttons, and those combo boxes
    // that would show with the panel. The contains test keeps an entry such as Opt_DAY at its
    // place in the first part instead of adding it twice. The scope options have already moved to
    // SSPanel24, which is not searched, so they stay out of the order.
    for (QWidget* w : {static_cast<QWidget*>(SSPanel2), static_cast<QWidget*>(SSPanel1), static_cast<QWidget*>(SSPanel7)})
        for (QWidget* c : w->findChildren<QWidget*>())
            if ((qobject_cast<OptionButton*>(c) || qobject_cast<CheckBox*>(c) || qobject_cast<btnButton*>(c)
                 || (qobject_cast<ComboBox*>(c) && c->isVisibleTo(this)))
                && !tab.contains(c))
                tab << c;
    // Each call hangs an entry on the one before it, so the pairs must be linked from first to
    // last.
    for (int i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);

    // the design state
    for (OptionButton* o : {OPTALL, OPTR, OPT1, Opt_DAY, Opt_SORT_1[0], Opt_SORT_2[0], optKNTQ08C4_7[0], optAmt_Gu[0], optAmt_Gu[2], optKNTR0107_1[0],
                            optKNTR0107_1[3], optKNTR0107_1[5], optKNTQ08A2[0], OPTYMD})
        o->setValue(true);
    resize(1180, 780);

    // Handlers are attached after the design state is set, so the choices above trigger none of
    // them. What a reaction would have done for an option chosen at design has to be done by
    // sbForm_Default.
    sbReactions_Init();
    sbLookups_Init();
    // The request comes back empty when there is nothing to run, and the click then ends without a
    // preview. The other two buttons wired here work the same way.
    btnKNTR0107_1->Click = [this] {
        if (const auto req = fnRequirementLogRequest()) fnReport_Preview(*req);
    };
    sbSalesButtons_Init();
    BTNKNTQ08H_9->Click = [this] {
        if (const auto req = fnFabricStockRequest()) fnReport_Preview(*req);
    };
    btnKNTQ08C4_10->Click = [this] {
        if (const auto req = fnRoomStockRequest()) fnReport_Preview(*req);
    };
}

// ---- opening, lists, defaults ----

void KNTQ0940::Form_Load()
{
    // The session comes before the steps that fill the lists. The defaults come last because they
    // clear the choice in lists that must already be filled. Each step is trapped separately, so
    // trouble with one list does not keep the defaults from being set.
    mDbMain = NewSession();
    fnTrapped([&] { sbForm_DicInit(); });
    fnTrapped([&] { sbForm_ComboInit(); });
    fnTrapped([&] { sbForm_Default(); });
}

// The reset sets the defaults only; the lists keep the entries read at the opening.
void KNTQ0940::Data_Insert()
{
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

// Each definition ties a column to the box that receives it. The list and its counter are emptied
// together first, so a second call does not add the same columns again.
void KNTQ0940::sbForm_DicInit()
{
    mYarnDefs.clear();
    mYarnCount = 0;
    sbDic_AddDef(mYarnDefs, QStringLiteral("YARN_GUBUN"), QStringLiteral("C"), QStringLiteral("사 종 분 류"), 40, 0, mYarnCount, TXTYARN_GUBUN, 1, {},
                 true);
    mSubDefs.clear();
    mSubCount = 0;
    // The prefixes A. and B. mean that these two columns fit only a source that uses those
    // aliases, one for the subcontractor code and the other for its name.
    sbDic_AddDef(mSubDefs, QStringLiteral("A.SUBCON_COM"), QStringLiteral("C"), QStringLiteral("외주처 코드"), 15, 0, mSubCount, TXTSUB_CODE, 1, {}, true);
    sbDic_AddDef(mSubDefs, QStringLiteral("B.SNAME"), QStringLiteral("C"), QStringLiteral("외주처 명"), 20, 0, mSubCount, TXTSUB_NAME, 2, {}, true);
}

void KNTQ0940::sbForm_ComboInit()
{
    // One query fills both lists of a pair, so the same position in the code list and the name
    // list is the same row. The room query begins with an empty row, which lets the user go back
    // to no room.
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, reports::fnSalesTeamListSql());
    sbCombo_FillPair(*CBOIPT_CODE, *CBOIPT_NAME, QString::fromUtf8(kRoomSql));
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME, reports::fnProductGroupListSql());
    // Cleared first so that a repeated call does not double the entries. Position 0 is the empty
    // entry, 1 "진행" and 2 "미진행"; -1 below leaves none of them chosen.
    CBOGUBUN->Clear();
    for (const char* item : {"", "진행", "미진행"}) CBOGUBUN->AddItem(tr8(item));
    CBOGUBUN->setListIndex(-1);
    sbCombo_FillGubun(*CBOGUBUN_LIST);
    sbCompanyInfo_Load();
}

// Runs at the opening and at every reset, so it has to work both from the design state and from
// whatever the user has left behind.
void KNTQ0940::sbForm_Default()
{
    // Each group of settings is trapped alone, so one that fails does not take the later ones with
    // it.
    const auto step = [](auto&& f) { fnTrapped(f); };
    step([&] { DATNOWDate->setText(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"))); });
    step([&] {
        for (OptionButton* o : {OPT1, OPTALL, OPTR, optKNTQ08A2[0], Opt_DAY}) o->setValue(true);
        // "본작업" is chosen from the design on, so setting it again runs no reaction: its rule runs here
        sbStockButton_Enable();
    });
    step([&] {
        Lbl_Term->setVisible(false);
        DATNOWDate2->setVisible(false);
    });
    step([&] { CHK_UNION->setValue(0); });
    step([&] {
        // Code and name boxes are emptied in pairs, since a code kept behind an empty name could
        // still act as a condition the user cannot see.
        for (cText* b : {TxtCust_CODE, txtCust_NAME, TXTSUB_CODE, TXTSUB_NAME, TXTSTYLE_NO, TXTPO_NO}) b->setText({});
        Check1->setValue(0);
        for (cText* b : {TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME, TxtSale_SCode, TxtSale_Name}) b->setText({});
    });
    step([&] {
        // -1 drops the choice but keeps the entries. The code list and the name list are both
        // reset, or the pair would disagree.
        for (ComboBox* c : {cboTEAM_CODE, cboTEAM_NAME, CBOIPT_CODE, CBOIPT_NAME, CBOTG_CODE, CBOTG_NAME}) c->setListIndex(-1);
    });
    step([&] {
        for (cText* b : {TXTSUB_CODE, TXTSUB_NAME, TxtIPGO_COM, txtIPGO_NAME, TXTCHULHA_COM, TXTCHULHA_NAME, TXTLOT_NO, TXTLOT_NO1, txtCHIM_CNT,
                         txtCHIM_CNT1})
            b->setText({});
    });
    step([&] {
        // neither is chosen at design, so the load relabels both buttons
        optKNTQ0404_AMT[0]->setValue(true);
        optKNTQ08C4_20[0]->setValue(true);
    });
    // The superuser keeps the longer captions that carry the report codes, such as ":08H_9".
    if (fnIsSuperUser()) return;
    step([&] {
        // Has to stay the last step: choosing the two options above relabels btnKNTQ0404_AMT and
        // BTNKNTQ08C4_20, and both are in kPlainCaptions. Run earlier, their plain captions would
        // be overwritten.
        reports::sbShortCaptions(*this, kPlainCaptions, 47);
    });
}
