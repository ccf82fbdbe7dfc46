/*
 * Builds a panel of yarn report conditions and turns what stands on it into report requests. The
 * constructor creates the boxes, sets the design state and attaches the event rules; Form_Load
 * then opens the database session, fills the lists and applies the defaults. Most report buttons
 * ask a request method for a request and preview it when one comes back, while the style yarn and
 * weight buttons hand an outcome to sbButton_Run. The rules also run when code sets a control, so
 * resetting the panel passes through the same handlers as a click, and the order of those settings
 * matters.
 */
#include "reports/materials/KNTQ0920.h"
#include "masters/plant/machine_code.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "reports/common/panel_lists.h"
#include "platform/dialogs.h"

namespace {

using reports::tr8;

// Compared with the trimmed text of the level list, so it must match that list's entry letter for
// letter. With any difference the detail boxes would stay ticked and locked at every level while
// "업체별" is chosen.
const QString kDetail = QStringLiteral("S/#세부");

// The buttons whose captions the reset sets: the title every user but the superuser sees, padded
// to 44 columns, and the designed caption (the superuser's, naming the report).
const reports::ShortCaption<KNTQ0920> kCaptions[] = {
    {&KNTQ0920::btnKNTQ08H_8, "일 원사 재고 현황", "일 원사 재고 현황 : 08H_8"},
    {&KNTQ0920::btnKNTQ08C4_8, "일 창고 원사재고량 현황", "일 창고 원사재고량 현황:  08C4_8"},
    {&KNTQ0920::btnKNTQ08C4_23, "업체별 일 원사입고관리 현황", "일 업체별 원사입고관리 현황 : 08C4_23"},
    {&KNTQ0920::btnKNTQ08C4_24, "업체별 일 원사투입관리 현황", "일 업체별 원사투입관리 현황 : 08C4_24"},
    {&KNTQ0920::btnKNTQ0107_9, "일 원사입고 소요량 통보일지", "일 원사입고 소요량 통보일지 : KNTQ0107_9"},
    {&KNTQ0920::btnKNTQ0107_10, "일 원사투입 소요량 통보일지", "일 원사투입 소요량 통보일지 : KNTQ0107_10"},
    {&KNTQ0920::BTNKNTQ0215, "S/#칼라별 원사입고.반품 현황", "S/#칼라별 원사입고.반품 현황:0215"},
    {&KNTQ0920::BTNKNTQ0215_T, "S/#칼라별 원사투입.반입 현황", "S/#칼라별 원사투입.반입 현황:0215_T"},
};

// The titles of the receipt and input management buttons by member of optKNTQ08C4_23.
const char* const kManagementGroup[] = {"업체별", "영업팀별", "사종별", "번수별", "번수별"};

// Reads a condition box as a report value, trimmed, whichever of the three box classes it belongs
// to. A null pointer or another kind of widget falls through to an empty string, which goes out as
// an empty parameter.
QString fnTaken(const QWidget* box)
{
    if (const auto* t = qobject_cast<const cText*>(box)) return t->Text().trimmed();
    if (const auto* d = qobject_cast<const dDate*>(box)) return d->Text().trimmed();
    if (const auto* c = qobject_cast<const ComboBox*>(box)) return c->Text().trimmed();
    return {};
}

} // namespace

// Creates the boxes first, then sets the design state, then attaches the handlers, because the
// handlers use the boxes through their pointers. The session is opened later, in Form_Load, so
// nothing here may start a query.
KNTQ0920::KNTQ0920()
    : reports::ConditionPanel(QStringLiteral("KNTQ0920"), QStringLiteral("자재 진행현황 출력물 버튼"), {BTN_INSERT, BTN_EXIT})
{
    QVBoxLayout* bands = fnPanelFrame();

    // the top row (the period's end shown only while "기간별") and below it SSPanel2, the frame's
    // option band with the factory, machine and organisation level
    const reports::OptionBand band = fnPeriodConditionBands(bands, true);
    txtCust_NAME->setObjectName(QStringLiteral("TxtCust_NAME"));
    // A second name for the same box, not a new one: what is set through chkSTYLE_ALL is set on
    // Check1.
    chkSTYLE_ALL = Check1;
    chkSTYLE_ALL->setObjectName(QStringLiteral("chkSTYLE_ALL"));
    // Hidden by hand, since the Opt_DAY handler that hides this pair later is not attached yet
    // when the design state chooses "일별".
    Lbl_Term->setVisible(false);
    DATNOWDate2->setVisible(false);
    SSPanel2 = band.band;
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    band.scope->setVisible(false); // the scope lies on the never-shown panel: always "전체"
    // The insert position inside the band. Each call of inBand puts in a label and its box and
    // moves on by two, so the calls appear from left to right; starting at 1 leaves whatever
    // stands at 0 in front.
    int at = 1;
    const auto inBand = [&](const char* caption, QWidget* box) {
        band.layout->insertWidget(at++, reports::fnPanelLabel(SSPanel2, caption));
        band.layout->insertWidget(at++, box);
    };
    // Name and code are two lists in the same order, and just the name list is laid out. The
    // handlers further down keep their indexes equal, so the code can be read for the name that
    // was chosen.
    CBOFT_NAME = reports::fnPanelCombo(SSPanel2, "CBOFT_NAME", true, 100);
    CBOFT_CODE = reports::fnPanelCombo(SSPanel2, "CBOFT_CODE", false);
    inBand("생산과", CBOFT_NAME);
    CBOMACH_NAME = reports::fnPanelCombo(SSPanel2, "CBOMACH_NAME", true, 100);
    CBOMACH_CODE = reports::fnPanelCombo(SSPanel2, "CBOMACH_CODE", false);
    inBand("호기명", CBOMACH_NAME);
    CBOGUBUN_LIST = reports::fnPanelCombo(SSPanel2, "CBOGUBUN_LIST", true, 90);
    band.layout->insertWidget(at++, CBOGUBUN_LIST);
    band.layout->setSpacing(4);
    // Measured after the last box and the spacing are in place; taken earlier, the height would
    // not account for them.
    SSPanel2->setMinimumHeight(band.layout->totalMinimumSize().height());

    // SSPanel15: organisation, warehouse and yarn conditions, label and box per cell
    reports::LabelledBoxes conditions(xPanel1, "SSPanel15", 5, 120);
    SSPanel15 = conditions.band;
    // Each of these calls creates its boxes and sets the member pointers passed to it, so a box
    // can be used only below the line that makes it.
    conditions.combos("창고명", "CBOCG_NAME", "CBOCG_CODE", CBOCG_NAME, CBOCG_CODE);
    conditions.texts("블럭", "TXTBL_NAME", "TXTBL_CODE", TXTBL_NAME, TXTBL_CODE);
    conditions.combos("품목구분", "CBOTG_NAME", "CBOTG_CODE", CBOTG_NAME, CBOTG_CODE);
    conditions.texts("원사명", "txtserlna1", "txtserlna", txtserlna1, txtserlna);
    conditions.texts("입고처", "txtIPGO_NAME", "TxtIPGO_COM", txtIPGO_NAME, TxtIPGO_COM);
    conditions.combos("영업팀", "cboTEAM_NAME", "cboTEAM_CODE", cboTEAM_NAME, cboTEAM_CODE);
    conditions.combos("선염구분", "CBOYNAME", "CBOYCODE", CBOYNAME, CBOYCODE);
    {
        // the yarn kind and the mix ratio share one label
        conditions.texts(nullptr, "txtYARN_GROUP_NAME", "txtYARN_GROUP_CODE", txtYARN_GROUP_NAME, txtYARN_GROUP_CODE);
        conditions.texts(nullptr, "txtYARN_RATIO", "txtYARN_RATIO1", txtYARN_RATIO, txtYARN_RATIO1);
        auto* both = new QWidget(SSPanel15);
        auto* l = new QHBoxLayout(both);
        l->setContentsMargins(0, 0, 0, 0);
        txtYARN_GROUP_NAME->setParent(both);
        txtYARN_RATIO->setParent(both);
        txtYARN_GROUP_NAME->setMinimumWidth(70);
        txtYARN_RATIO->setMinimumWidth(50);
        l->addWidget(txtYARN_GROUP_NAME);
        l->addWidget(txtYARN_RATIO);
        conditions.place("사종/혼합율", both);
    }
    conditions.texts("번수", "txtTHICK_NAME", "txtTHICK_CODE", txtTHICK_NAME, txtTHICK_CODE);
    conditions.texts("바이어", "TXTBUY_NAME", "TXTBUY_CODE", TXTBUY_NAME, TXTBUY_CODE);
    conditions.texts("DIVISION", "TXTDIV_NAME", "TXTDIV_CODE", TXTDIV_NAME, TXTDIV_CODE);
    // The label is kept in a member because choosing an entry of CBOYNAME rewrites its caption.
    lTitle11 = conditions.texts("COLOR", "TXTCOLOR", TXTCOLOR);
    lTitle11->setObjectName(QStringLiteral("lTitle11_0"));
    conditions.texts("기타명칭", "TXTETC", TXTETC);
    conditions.texts("방직처", "txtpasscom1", "txtpasscom", txtpasscom1, txtpasscom);
    conditions.texts("브랜드", "txtbrand", txtbrand);
    conditions.texts("LOT NO", "TXTLOT_NO", "TXTLOT_NO1", TXTLOT_NO, TXTLOT_NO1);
    for (cText* b : {TXTBL_NAME, txtserlna1, txtIPGO_NAME, txtYARN_GROUP_NAME, txtYARN_RATIO, txtTHICK_NAME, TXTBUY_NAME, TXTDIV_NAME, txtpasscom1})
        b->setIsdicbtn(true);
    chkTUIP_LOT = reports::fnPanelCheck(SSPanel15, "chkTUIP_LOT", "투입기준");
    conditions.alone(chkTUIP_LOT);
    // the organisation lists close the band; Tab reaches them last
    cboDEPT_NAME = reports::fnPanelCombo(SSPanel15, "cboDEPT_NAME", true, 120);
    cboPART_NAME = reports::fnPanelCombo(SSPanel15, "cboPART_NAME", true, 120);
    CBOCUST_TEAM = reports::fnPanelCombo(SSPanel15, "CBOCUST_TEAM", true, 120);
    conditions.newRow();
    conditions.place("사업본부", cboDEPT_NAME);
    conditions.place("사업부", cboPART_NAME);
    conditions.place("업체팀", CBOCUST_TEAM);
    TXTDEPT_NAME = reports::fnPanelText(SSPanel15, "TXTDEPT_NAME", false);
    TXTDEPT_NAME1 = reports::fnPanelText(SSPanel15, "TXTDEPT_NAME1", false);
    conditions.addTo(bands);

    // SSPanel1 and SSPanel7: the report buttons, each with its options on its right
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel7 = new SSPanel(xPanel1);
    SSPanel7->setObjectName(QStringLiteral("SSPanel7"));
    auto* column1 = new QVBoxLayout(SSPanel1);
    auto* column7 = new QVBoxLayout(SSPanel7);
    for (QVBoxLayout* c : {column1, column7}) c->setContentsMargins(4, 4, 4, 4);
    const auto buttonRow = reports::fnPanelButtonRow;
    const auto group = reports::fnPanelRowGroup;
    // The list gives the order on screen, while i stays the index of the member, of its caption
    // and of its object name. With {3, 0, 1, 2} "실물재고" is laid out first but remains Opt_SORT[3],
    // so rearranging the screen does not disturb code that reads members by index.
    const auto options = [](QWidget* g, OptionButton** into, const char* name, std::initializer_list<int> order, const char* const* captions) {
        for (int i : order) into[i] = reports::fnPanelOption(g, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i), captions[i]);
    };

    // The rows take their captions from kCaptions by position, 0 here up to 7 for BTNKNTQ0215_T,
    // so inserting an entry in that table shifts the captions of the rows after it. BTNKNTQ02281
    // is not in the table; its caption follows optCheckList and optMiDal.
    QHBoxLayout* r = buttonRow(SSPanel1, column1, btnKNTQ08H_8, "btnKNTQ08H_8", kCaptions[0].designed);
    {
        const char* const sorts[] = {"전산재고", "차이현황", "재고조사", "실물재고"};
        QWidget* g = group(SSPanel1, r, "Opt_SORT");
        options(g, Opt_SORT, "Opt_SORT", {3, 0, 1, 2}, sorts);
        Opt_SORT[2]->setVisible(false); // no room on the form: never seen
        const char* const by[] = {"업체별", "창고별", "영업팀별"};
        // A group widget of its own, so that this choice is independent of the Opt_SORT choice in
        // the same row.
        options(group(SSPanel1, r, "Opt_SORT_1"), Opt_SORT_1, "Opt_SORT_1", {0, 1, 2}, by);
        chkKNTQ08H_8_SALE = reports::fnPanelCheck(SSPanel1, "chkKNTQ08H_8_SALE", "영업팀");
        chkSAJONG = reports::fnPanelCheck(SSPanel1, "chkSAJONG", "사종");
        r->addWidget(chkKNTQ08H_8_SALE);
        r->addWidget(chkSAJONG);
        r->addStretch(1);
    }
    r = buttonRow(SSPanel1, column1, btnKNTQ08C4_8, "btnKNTQ08C4_8", kCaptions[1].designed);
    {
        const char* const by[] = {"업체별", "영업팀별", "품목별"};
        options(group(SSPanel1, r, "optKNTQ08C4_4"), optKNTQ08C4_4, "optKNTQ08C4_4", {0, 1, 2}, by);
        chkKNTQ08C4_4_TEAM = reports::fnPanelCheck(SSPanel1, "chkKNTQ08C4_4_TEAM", "영업팀");
        chkKNTQ08C4_4_SEBU = reports::fnPanelCheck(SSPanel1, "chkKNTQ08C4_4_SEBU", "세부");
        r->addWidget(chkKNTQ08C4_4_TEAM);
        r->addWidget(chkKNTQ08C4_4_SEBU);
        r->addStretch(1);
    }
    r = buttonRow(SSPanel1, column1, btnKNTQ08C4_23, "btnKNTQ08C4_23", kCaptions[2].designed);
    {
        const char* const by[] = {"업체별", "영업팀별", "사종별", "번수별", "품목별"};
        options(group(SSPanel1, r, "optKNTQ08C4_23"), optKNTQ08C4_23, "optKNTQ08C4_23", {0, 2, 3, 1, 4}, by);
        chkKNTQ08C4_23_TEAM = reports::fnPanelCheck(SSPanel1, "chkKNTQ08C4_23_TEAM", "영업팀");
        chkKNTQ08C4_23_SEBU = reports::fnPanelCheck(SSPanel1, "chkKNTQ08C4_23_SEBU", "세부");
        r->addWidget(chkKNTQ08C4_23_TEAM);
        r->addWidget(chkKNTQ08C4_23_SEBU);
        r->addStretch(1);
    }
    // Has no options of its own: choosing a member of optKNTQ08C4_23 in the row above renames this
    // button together with its neighbour.
    r = buttonRow(SSPanel1, column1, btnKNTQ08C4_24, "btnKNTQ08C4_24", kCaptions[3].designed);
    r->addStretch(1);
    r = buttonRow(SSPanel1, column1, btnKNTQ0107_9, "btnKNTQ0107_9", kCaptions[4].designed);
    {
        const char* const by[] = {"업체별", "영업팀별"};
        // These options, the box and the progress list serve the next row too;
        // fnRequirementLogRequest reads them for both buttons.
        options(group(SSPanel1, r, "optKNTQ0107"), optKNTQ0107, "optKNTQ0107", {0, 1}, by);
        chkEmp_GUBUN = reports::fnPanelCheck(SSPanel1, "chkEmp_GUBUN", "영업팀");
        r->addWidget(chkEmp_GUBUN);
        r->addWidget(reports::fnPanelLabel(SSPanel1, "진행구분"));
        CBOGUBUN = reports::fnPanelCombo(SSPanel1, "CBOGUBUN", true, 80);
        r->addWidget(CBOGUBUN);
        r->addStretch(1);
    }
    r = buttonRow(SSPanel1, column1, btnKNTQ0107_10, "btnKNTQ0107_10", kCaptions[5].designed);
    r->addStretch(1);

    r = buttonRow(SSPanel7, column7, BTNKNTQ0215, "BTNKNTQ0215", kCaptions[6].designed);
    {
        QWidget* g = group(SSPanel7, r, "OPTDAY_GROUP");
        OPTDAY = reports::fnPanelOption(g, QStringLiteral("OPTDAY"), "일자별");
        OPTMON = reports::fnPanelOption(g, QStringLiteral("OPTMON"), "월별");
        OPTYEAR = reports::fnPanelOption(g, QStringLiteral("OPTYEAR"), "연도별");
        OPTYMD = reports::fnPanelOption(g, QStringLiteral("OPTYMD"), "전기간");
        r->addStretch(1);
    }
    r = buttonRow(SSPanel7, column7, BTNKNTQ0215_T, "BTNKNTQ0215_T", kCaptions[7].designed);
    r->addStretch(1);
    r = buttonRow(SSPanel7, column7, BTNKNTQ02281, "BTNKNTQ02281", "S/#입고원사 중량 체크 현황:02281");
    {
        QWidget* g = group(SSPanel7, r, "optDAY2_GROUP");
        optDAY2 = reports::fnPanelOption(g, QStringLiteral("optDAY2"), "일별");
        optDeli = reports::fnPanelOption(g, QStringLiteral("optDeli"), "기간별");
        optstyle = reports::fnPanelOption(g, QStringLiteral("optstyle"), "STYLE NO");
        cborptgu = reports::fnPanelCombo(SSPanel7, "cborptgu", true, 110);
        r->addWidget(cborptgu);
        QWidget* w = group(SSPanel7, r, "optCheckList_GROUP");
        optCheckList = reports::fnPanelOption(w, QStringLiteral("optCheckList"), "중량체크표");
        optMiDal = reports::fnPanelOption(w, QStringLiteral("optMiDal"), "중량미달건");
        r->addStretch(1);
    }
    column1->addStretch(1);
    column7->addStretch(1);
    SSPanel1->setMinimumHeight(column1->totalMinimumSize().height());
    SSPanel7->setMinimumHeight(column7->totalMinimumSize().height());
    bands->addWidget(SSPanel1);
    bands->addWidget(SSPanel7, 1);

    // the Tab order of the conditions, then the options and buttons, the organisation lists last
    QList<QWidget*> tab = {DATNOWDate,   DATNOWDate2,  txtCust_NAME, TXTSTYLE_NO,        CBOFT_NAME,    CBOMACH_NAME,   CBOCG_NAME,
                           TXTBL_NAME,   CBOTG_NAME,   txtserlna1,   txtIPGO_NAME,       cboTEAM_NAME,  CBOYNAME,       txtYARN_GROUP_NAME,
                           txtYARN_RATIO, txtTHICK_NAME, TXTBUY_NAME, TXTDIV_NAME,       TXTCOLOR,      TXTETC,         txtpasscom1,
                           txtbrand,     TXTLOT_NO,    chkSTYLE_ALL, CHK_UNION,          chkTUIP_LOT};
    // Appends the remaining options, boxes, buttons and lists of the three panels. isVisibleTo is
    // asked instead of isVisible because the panel itself is not shown yet; it leaves out the
    // hidden code lists. The level list is held back, as it belongs at the very end, and contains
    // keeps a control from being entered twice.
    for (QWidget* w : {SSPanel2, SSPanel1, SSPanel7})
        for (QWidget* c : w->findChildren<QWidget*>())
            if ((qobject_cast<OptionButton*>(c) || qobject_cast<CheckBox*>(c) || qobject_cast<btnButton*>(c)
                 || (qobject_cast<ComboBox*>(c) && c->isVisibleTo(this) && c != CBOFT_NAME && c != CBOMACH_NAME && c != CBOGUBUN_LIST))
                && !tab.contains(c))
                tab << c;
    tab << CBOCUST_TEAM << cboPART_NAME << cboDEPT_NAME << CBOGUBUN_LIST;
    for (int i = 1; i < tab.size(); ++i) setTabOrder(tab[i - 1], tab[i]);

    // the design state
    Opt_DAY->setValue(true);
    // Set before the handlers below are attached, so that none of their rules run here. With them
    // in place, choosing "일별" would choose optDAY2 as well and compete with "STYLE NO" in the same
    // group.
    optstyle->setValue(true);
    OPTYMD->setValue(true);
    optMiDal->setValue(true);
    for (OptionButton* o : {Opt_SORT[0], Opt_SORT_1[0], optKNTQ08C4_4[0], optKNTQ0107[0]}) o->setValue(true);
    resize(1180, 760);

    // the rules, run also when the program sets a control
    const auto same = [](ComboBox* from, ComboBox* to) {
        // The comparison ends the exchange between two lists wired both ways: the name list moves
        // the code list, whose own Click finds the indexes equal and stops. Without it each would
        // keep setting the other.
        from->Click = [from, to] {
            if (to->ListIndex() != from->ListIndex()) to->setListIndex(from->ListIndex());
        };
    };
    for (auto [a, b] : {std::pair{CBOFT_CODE, CBOFT_NAME}, std::pair{CBOMACH_CODE, CBOMACH_NAME}, std::pair{CBOCG_CODE, CBOCG_NAME}}) {
        same(a, b);
        same(b, a);
    }
    // Wired in one direction: a chosen name moves the code, but a code set by the program does not
    // move the name. Code that changes these lists therefore has to set both, as sbForm_Default
    // does.
    same(cboTEAM_NAME, cboTEAM_CODE);
    same(CBOTG_NAME, CBOTG_CODE);
    CBOYNAME->Click = [this] {
        if (CBOYCODE->ListIndex() != CBOYNAME->ListIndex()) CBOYCODE->setListIndex(CBOYNAME->ListIndex());
        // Entries 2 and 3 set the caption and any other leaves it as it was; the reset puts
        // "COLOR" back.
        if (CBOYCODE->ListIndex() == 2) lTitle11->setCaption(QStringLiteral("COLOR"));
        else if (CBOYCODE->ListIndex() == 3) lTitle11->setCaption(QStringLiteral("MELANGE"));
    };
    // The machines depend on the chosen factory, so the pair is read again whenever one of its
    // lists gets the focus, not when the factory changes.
    for (ComboBox* c : {CBOMACH_CODE, CBOMACH_NAME}) c->GotFocus = [this] { sbMachine_Fill(); };
    CBOGUBUN_LIST->Click = [this] { sbGubunList_Click(); };
    // The handler need not know which member was clicked: sbDetailFollows looks at whether the
    // first one is chosen.
    for (OptionButton* o : optKNTQ08C4_4) o->Click = [this] { sbDetailFollows(optKNTQ08C4_4[0], chkKNTQ08C4_4_SEBU); };
    for (int i = 0; i < 5; ++i)
        optKNTQ08C4_23[i]->Click = [this, i] {
            // An option that is switched off must not act, or the captions could name the grouping
            // just left. For member 1 the two buttons become "영업팀별 일 원사입고관리 현황" and "영업팀별 일 원사투입관리
            // 현황".
            if (!optKNTQ08C4_23[i]->Value()) return;
            const QString g = tr8(kManagementGroup[i]);
            btnKNTQ08C4_23->setCaption(reports::fnPaddedCaption(g + QStringLiteral(" 일 원사입고관리 현황")));
            btnKNTQ08C4_24->setCaption(reports::fnPaddedCaption(g + QStringLiteral(" 일 원사투입관리 현황")));
            sbDetailFollows(optKNTQ08C4_23[0], chkKNTQ08C4_23_SEBU);
        };
    // Ticking closes the weight report's day and period options and its grouping list. Clearing
    // opens the two options again but not the list, which opens when one of them is chosen.
    CHK_UNION->Click = [this] {
        sbUnion_ButtonsEnable();
        const bool on = CHK_UNION->Value() == 1;
        optDAY2->setEnabled(!on);
        optDeli->setEnabled(!on);
        if (on) cborptgu->setEnabled(false);
    };
    chkSAJONG->Click = [this] { sbWorkKind_Apply(); };
    for (OptionButton* o : Opt_SORT) o->Click = [this] { sbWorkKind_Apply(); };
    for (OptionButton* o : {OPTR, OPTS, OPTA}) o->Click = [this] { sbWorkKind_Apply(); };
    Opt_DAY->Click = [this] {
        if (!Opt_DAY->Value()) return;
        Lbl_Term->setVisible(false);
        DATNOWDate2->setVisible(false);
        // The top row and the weight report's row show the same period kind: Opt_DAY and optDAY2
        // choose each other, and so do Opt_Term and optDeli. The mutual calls end only as long as
        // setting an option that is already chosen raises no further Click.
        optDAY2->setValue(true);
    };
    Opt_Term->Click = [this] {
        if (!Opt_Term->Value()) return;
        Lbl_Term->setVisible(true);
        DATNOWDate2->setVisible(true);
        optDeli->setValue(true);
    };
    optDAY2->Click = [this] {
        if (!optDAY2->Value()) return;
        cborptgu->setEnabled(true);
        Opt_DAY->setValue(true);
    };
    optDeli->Click = [this] {
        if (!optDeli->Value()) return;
        cborptgu->setEnabled(true);
        Opt_Term->setValue(true);
    };
    optstyle->Click = [this] {
        if (optstyle->Value()) cborptgu->setEnabled(false);
    };
    optCheckList->Click = [this] {
        if (!optCheckList->Value()) return;
        BTNKNTQ02281->setCaption(reports::fnPaddedCaption(QStringLiteral("S/#입고원사 중량체크표")));
        // The check sheet is run without a choice of period kind or grouping, so the three options
        // are locked and the list goes back to its first entry before it is locked too. Choosing
        // optMiDal opens them again.
        for (OptionButton* o : {optstyle, optDAY2, optDeli}) o->setEnabled(false);
        cborptgu->setListIndex(0);
        cborptgu->setEnabled(false);
    };
    optMiDal->Click = [this] {
        if (!optMiDal->Value()) return;
        BTNKNTQ02281->setCaption(reports::fnPaddedCaption(QStringLiteral("S/#입고원사 중량미달건")));
        for (OptionButton* o : {optstyle, optDAY2, optDeli}) o->setEnabled(true);
        // The grouping list does not go with "STYLE NO", so it opens only if another option is
        // chosen; this matches the Click of optstyle.
        cborptgu->setEnabled(!optstyle->Value());
    };
    cboDEPT_NAME->Click = [this] {
        fnTrapped([&] {
            fnOrgLists().deptClicked();
            // the weight reports read the chosen headquarters' code from the hidden box
            const int i = cboDEPT_NAME->ListIndex();
            if (i > 0) TXTDEPT_NAME->setText(reports::fnCode3(cboDEPT_NAME->ItemData(i)));
        });
    };
    cboPART_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().partClicked(); }); };
    // the mill's own styles are numbered two characters longer
    TxtCust_CODE->Change = [this] { TXTSTYLE_NO->setMaxLength(TxtCust_CODE->Text().trimmed() == QStringLiteral("0001") ? 10 : 8); };

    // the mode and "전체" read at each event
    reports::sbWireLookup(TXTSTYLE_NO, TXTPO_NO, [this] { reports::sbReportStyle_Find(fnStyleBoxes(), false); },
                          [this] { reports::sbReportStyle_Enter(fnStyleBoxes()); });
    // Must follow the creation of the boxes, because the lookups are built from the dereferenced
    // pointers.
    sbLookups_Init();

    btnKNTQ08H_8->Click = [this] {
        if (const auto req = fnYarnStockRequest()) fnReport_Preview(*req);
    };
    btnKNTQ08C4_23->Click = [this] {
        if (const auto req = fnYarnManagementRequest(false)) fnReport_Preview(*req);
    };
    btnKNTQ08C4_24->Click = [this] {
        if (const auto req = fnYarnManagementRequest(true)) fnReport_Preview(*req);
    };
    btnKNTQ08C4_8->Click = [this] {
        if (const auto req = fnWarehouseStockRequest()) fnReport_Preview(*req);
    };
    BTNKNTQ0215->Click = [this] { sbButton_Run(fnStyleYarnOutcome(false)); };
    BTNKNTQ0215_T->Click = [this] { sbButton_Run(fnStyleYarnOutcome(true)); };
    BTNKNTQ02281->Click = [this] { sbButton_Run(fnWeightCheckOutcome()); };
    btnKNTQ0107_9->Click = [this] {
        if (const auto req = fnRequirementLogRequest(false)) fnReport_Preview(*req);
    };
    // The same method as for the button above; the flag picks the report id and the layout of its
    // parameters.
    btnKNTQ0107_10->Click = [this] {
        if (const auto req = fnRequirementLogRequest(true)) fnReport_Preview(*req);
    };
}

// ---- opening, lists, reset ----

void KNTQ0920::Form_Load()
{
    // Needed before the two calls below: the lists are read from the database, and fnOrgLists
    // dereferences this pointer.
    mDbMain = NewSession();
    fnTrapped([&] { sbForm_ComboInit(); });
    // Runs after the lists are filled, because choosing optCheckList in the defaults puts cborptgu
    // on its first entry, which must exist by then.
    fnTrapped([&] { sbForm_Default(); });
}

void KNTQ0920::sbForm_ComboInit()
{
    // The UNION adds a row with an empty code and name, which gives the user an entry for no
    // condition. Ordering by code brings that row to the top.
    sbCombo_FillPair(*CBOFT_CODE, *CBOFT_NAME,
                     QStringLiteral("SELECT '' AS FT_CODE, '' AS FT_NAME                          \r\n"
                                    "UNION                                                        \r\n"
                                    "SELECT rtrim(FT_code) AS FT_CODE, rtrim(FT_name) AS FT_NAME  \r\n"
                                    "FROM mk_FACTORY                                              \r\n"
                                    "ORDER BY FT_code                                             "));
    // Offers warehouses in use, sorted by name, with the code deciding between equal names.
    sbCombo_FillPair(*CBOCG_CODE, *CBOCG_NAME,
                     QStringLiteral("SELECT '' AS CG_CODE, '' AS CG_NAME                          \r\n"
                                    "UNION                                                        \r\n"
                                    "SELECT RTRIM(CG_CODE) AS CG_CODE, RTRIM(CG_NAME) AS CG_NAME  \r\n"
                                    "FROM MK_CHANGGO                                              \r\n"
                                    "WHERE USE_YN = 'Y'                                           \r\n"
                                    "ORDER BY CG_NAME, CG_CODE                                      "));
    // Sorted by SORT_SEQ and not by name, so the blank row needs a sort key of its own; '0' places
    // it ahead of groups with a greater key.
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, '0' AS SORT_SEQ                    \r\n"
                                    "UNION                                                                   \r\n"
                                    "SELECT RTRIM(tg_code) AS TG_CODE, RTRIM(tg_name) AS TG_NAME , SORT_SEQ  \r\n"
                                    "FROM mk_textile_group                                                   \r\n"
                                    "ORDER BY SORT_SEQ, TG_CODE                                                    "));
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME, reports::fnSalesTeamListSql());
    reports::sbYarnGradeLists(*CBOYNAME, *CBOYCODE);
    CBOGUBUN->Clear();
    // The requirement logs send the text of the chosen entry, not its index, so rewording an entry
    // here changes the parameter the reports receive. The list is cleared first because AddItem
    // appends.
    for (const char* item : {"", "진행", "미진행"}) CBOGUBUN->AddItem(tr8(item));
    CBOGUBUN->setListIndex(-1);
    cborptgu->Clear();
    for (const char* item : {"창고별", "사종별", "방직처별", "거래처별", "거래처 사업부별", "업체별", "사업부별", "팀별", "바이어별"}) cborptgu->AddItem(tr8(item));
    cborptgu->setListIndex(0);
    sbCombo_FillGubun(*CBOGUBUN_LIST);
}

// Puts the conditions back to their opening state, both at loading and from Data_Insert. Setting
// an option can run its handler, which may set, lock or rename other controls, so a line moved up
// or down can change the final state.
void KNTQ0920::sbForm_Default()
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    DATNOWDate->setText(today);
    DATNOWDate2->setText(today);
    for (OptionButton* o : {Opt_DAY, OPTR, OPT1, OPTALL}) o->setValue(true);
    for (cText* box : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) box->setText({});
    // the organisation lists belong to the customer just emptied
    fnOrgLists().clear();
    chkSTYLE_ALL->setValue(0);
    CHK_UNION->setValue(0);
    for (ComboBox* c : {CBOFT_CODE, CBOFT_NAME, CBOMACH_CODE, CBOMACH_NAME, cboTEAM_CODE, cboTEAM_NAME}) c->setListIndex(-1);
    for (cText* box : {TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME}) box->setText({});
    for (ComboBox* c : {CBOTG_CODE, CBOTG_NAME, CBOYCODE, CBOYNAME}) c->setListIndex(-1);
    for (cText* box : {txtYARN_GROUP_NAME, txtYARN_GROUP_CODE, txtYARN_RATIO, txtYARN_RATIO1, txtTHICK_NAME, txtTHICK_CODE, TxtIPGO_COM,
                       txtIPGO_NAME, TXTCOLOR, TXTLOT_NO, TXTLOT_NO1})
        box->setText({});
    for (ComboBox* c : {CBOCG_CODE, CBOCG_NAME}) c->setListIndex(-1);
    for (cText* box : {TXTBL_CODE, TXTBL_NAME, TXTDEPT_NAME, TXTDEPT_NAME1}) box->setText({});
    // The design state already has optMiDal chosen. Going through optCheckList first and back to
    // optMiDal further down makes both of them change: the first handler returns the grouping list
    // to its first entry, the second opens the period options again and leaves the caption for
    // "중량미달건".
    optCheckList->setValue(true);
    optKNTQ08C4_23[0]->setValue(true);
    optMiDal->setValue(true);
    if (!fnIsSuperUser()) {
        // Done after the options are set, because their handlers write captions on some of the
        // same buttons.
        reports::sbShortCaptions(*this, kCaptions);
        BTNKNTQ02281->setCaption(reports::fnPaddedCaption(optCheckList->Value() ? QStringLiteral("S/#입고원사 중량체크표")
                                                                                : QStringLiteral("S/#입고원사 중량미달건")));
    }
    if (optstyle->Value()) cborptgu->setEnabled(false);
    lTitle11->setCaption(QStringLiteral("COLOR"));
}

// Starts the panel over with default conditions instead of adding a record. The rights are applied
// last, since the handlers run by the reset enable and disable buttons themselves.
void KNTQ0920::Data_Insert()
{
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

// ---- rules ----

void KNTQ0920::sbMachine_Fill()
{
    fnTrapped([&] {
        // The factory code is turned into an SQL literal by fnSqlStr, so no quotes are written
        // around it here. Unlike the factory list, this one gets no blank row, and machines not in
        // use are left out.
        sbCombo_FillPair(*CBOMACH_CODE, *CBOMACH_NAME,
                         QStringLiteral("select LTRIM(rtrim(MACH_CODE)), LTRIM(rtrim(MACH_NAME)) from MK_MACHINE WHERE FT_CODE = ")
                             + fnSqlStr(CBOFT_CODE->Text().trimmed()) + QStringLiteral(" AND USE_YN = 'Y'  order by ")
                             + fnMachineOrderSql(QStringLiteral("MACH_NAME"), QStringLiteral("MACH_CODE")));
    });
}

// Ties a detail box to the level list. With "업체별" and the level "거래처" the box is ticked and
// locked; changing to "영업팀별", or to the level "S/#세부", unlocks and clears it. Each call overwrites
// the tick, including one the user has set.
void KNTQ0920::sbDetailFollows(OptionButton* first, CheckBox* detail)
{
    // Here off means locked, not unticked: a locked box always carries the tick.
    const bool off = first->Value() && CBOGUBUN_LIST->Text().trimmed() != kDetail;
    detail->setEnabled(!off);
    detail->setValue(off ? 1 : 0);
}

// Runs when the level changes. The tests on member 0 are needed because sbDetailFollows clears the
// box whenever that member is not chosen, which would wipe a tick made under another grouping.
void KNTQ0920::sbGubunList_Click()
{
    // a group with another member chosen keeps its detail box as it is
    if (optKNTQ08C4_4[0]->Value()) sbDetailFollows(optKNTQ08C4_4[0], chkKNTQ08C4_4_SEBU);
    if (optKNTQ08C4_23[0]->Value()) sbDetailFollows(optKNTQ08C4_23[0], chkKNTQ08C4_23_SEBU);
}

// While CHK_UNION is ticked the two stock buttons are closed; the weight button is opened in
// either state.
void KNTQ0920::sbUnion_ButtonsEnable()
{
    const bool on = CHK_UNION->Value() == 1;
    btnKNTQ08H_8->setEnabled(!on);
    btnKNTQ08C4_8->setEnabled(!on);
    BTNKNTQ02281->setEnabled(true);
}

// Opens or closes what goes with the work kind OPTR. It reads OPTR alone, so the calls from
// chkSAJONG and Opt_SORT give the same result until the work kind changes. Going back to OPTR
// unlocks the options again but does not restore the choices dropped meanwhile.
void KNTQ0920::sbWorkKind_Apply()
{
    const bool main = OPTR->Value();
    if (main) {
        Opt_SORT_1[2]->setEnabled(true);
        chkKNTQ08H_8_SALE->setEnabled(true);
    } else {
        // The choice moves to "업체별" before the option is disabled, so that "영업팀별" does not stay
        // chosen where the user can no longer change it. For the same reason the sales team box is
        // cleared before it is locked.
        if (Opt_SORT_1[2]->Value()) Opt_SORT_1[0]->setValue(true);
        Opt_SORT_1[2]->setEnabled(false);
        chkKNTQ08H_8_SALE->setValue(0);
        chkKNTQ08H_8_SALE->setEnabled(false);
    }
    btnKNTQ08C4_23->setEnabled(main);
    btnKNTQ08C4_24->setEnabled(main);
}

// ---- lookups ----

reports::OrgLists KNTQ0920::fnOrgLists() { return {*mDbMain, *TxtCust_CODE, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM}; }

void KNTQ0920::sbDeptCombo_Fill() { fnOrgLists().fillDepts(); }

void KNTQ0920::sbCustomer_Find() { reports::sbPanelLookup_Find(mCustomer, false); }

void KNTQ0920::sbCustomer_Enter()
{
    // Noted before the lookup, which may fill the name box. The rule for the organisation lists
    // set up in sbLookups_Init is given this flag and needs the state from before; read
    // afterwards, a name just found would hide that the box had been blank.
    mCustBlank = txtCust_NAME->Text().trimmed().isEmpty();
    reports::fnPanelLookup_Enter(mCustomer);
}

// Describes the customer, spinner, buyer and division lookups one after another and then wires all
// four in a single loop, so a new lookup has to be added to that loop as well as set up here.
void KNTQ0920::sbLookups_Init()
{
    using reports::FinderLook;
    using Rule = reports::PanelLookup::KeyRule;
    const auto look = [](const char* title, const char* nameHeader = "") {
        return FinderLook{QString::fromUtf8(title), QString::fromUtf8(nameHeader), 0, QStringLiteral("E"), QStringLiteral("N"), false};
    };

    // the customer among those that receive or sell and trade; its style is its own
    mCustomer = reports::fnReportCustomerLookup(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    // The parentheses are needed: AND binds tighter than OR, so without them a customer with
    // IPGO_COM = 'Y' would be listed whatever its TRANS_GUBUN says.
    mCustomer.pair.condition = [] { return QStringLiteral("(IPGO_COM = 'Y' OR SELL_COM = 'Y') AND TRANS_GUBUN = 'Y'"); };
    mCustomer.pair.codeWidth = 9;
    mCustomer.find = mCustomer.fallback = look("거래처 찾기 ");
    mCustomer.keepsChoice = false;
    // after the finder, chosen or not: the three lists emptied, the headquarters read again; after
    // Enter or leaving: a blank name empties the three lists; a name not found empties them and
    // leaves "사업본부 전체" alone; a customer found has its headquarters read again, and another
    // customer than before drops the former one's division and team
    reports::sbCustomerReadsOrgLists(mCustomer, [this] { return fnOrgLists(); }, mCustBlank);

    mSpinner = reports::fnPanelLookup(*txtpasscom, *txtpasscom1, QStringLiteral("TSL15"), QStringLiteral("CODE"), QStringLiteral("SNAME"),
                                      QStringLiteral("방직처코드"), QStringLiteral("방직처명"), 9,
                                      [] { return QStringLiteral("PASS_COM = 'Y' AND TRANS_GUBUN = 'Y'"); });
    mSpinner.find = look("방직처 찾기 ");
    mSpinner.fallback = look("방직처 찾기");

    // Buyer and division are tied to each other: this lookup is given the division's boxes, and
    // the division lookup below is given the buyer's code box. Both have to name the same set of
    // boxes.
    mBuyer = reports::fnReportBuyerLookup(*TXTBUY_CODE, *TXTBUY_NAME, *TXTDIV_CODE, *TXTDIV_NAME);
    mBuyer.find = look("바이어 찾기", "바이어명");
    mBuyer.fallback = look("바이어 찾기 ");

    mDivision = reports::fnReportDivisionLookup(*TXTDIV_CODE, *TXTDIV_NAME, *TXTBUY_CODE);
    mDivision.pair.codeHeader = QStringLiteral("팀 코드");
    mDivision.pair.nameHeader = QStringLiteral("팀 명");
    mDivision.pair.codeWidth = 9;
    mDivision.find = mDivision.fallback = look("바이어 팀 찾기");

    // a code stays until its name is looked up again by Enter or leaving the box
    for (reports::PanelLookup* l : {&mCustomer, &mSpinner, &mBuyer, &mDivision}) {
        l->keys = Rule::NoKey;
        reports::sbWirePanelLookup(*l);
    }
    reports::sbNoteBlankName(*txtCust_NAME, mCustBlank);
    sbYarnKindLookups_Init();
    sbStockLookups_Init();
    // an emptied spinner name empties its code at once
    txtpasscom1->Change = [this] {
        // Without this the code would remain until the next lookup, while the screen shows no
        // spinner at all.
        if (txtpasscom1->Text().isEmpty()) txtpasscom->setText({});
    };
}

// ---- the requirement logs ----

std::optional<ReportRequest> KNTQ0920::fnRequirementLogRequest(bool issue)
{
    // sbWorkKind_Apply does not disable the two requirement log buttons, so the work kind is
    // tested here and the refusal told in a box.
    if (!OPTR->Value()) {
        platform::Dialogs::current().msgBox(QStringLiteral("본작업으로만 조회가 가능합니다.     "), platform::MB_OK | platform::MB_EXCLAMATION,
                                            QStringLiteral("조건 확인"));
        return std::nullopt;
    }
    if (!reports::fnCheckReportInput(*this, 1)) return std::nullopt;
    // The day is asked for whatever period kind is chosen, as these reports receive DATNOWDate
    // alone and no end date.
    if (!reports::fnCheckReportPeriod(*this, int(reports::ReportPeriod::Day))) return std::nullopt;

    ReportRequest r{issue ? QStringLiteral("KNTQ0107_10") : QStringLiteral("KNTQ0107_9")};
    r.formula(QStringLiteral("USER"), gsUserName).formula(QStringLiteral("STYLE"), fnTaken(TXTSTYLE_NO));
    const QString one = QStringLiteral("1");
    const QString byCustomer = optKNTQ0107[0]->Value() ? one : QString();
    // Inverted: the ticked box sends an empty value and the cleared one sends "1". The grouping
    // above is direct, "1" for "업체별" and empty for "영업팀별".
    const QString teamLevel = chkEmp_GUBUN->Value() == 1 ? QString() : one;
    // These seven values open the parameter list of both reports in the same order. What follows
    // differs from one report to the other.
    QStringList values = {fnTaken(DATNOWDate), fnTaken(TxtCust_CODE),       fnTaken(CBOYCODE),     fnTaken(CBOGUBUN),
                          fnTaken(TXTPO_NO),   fnTaken(txtYARN_GROUP_CODE), fnTaken(txtTHICK_CODE)};
    // Both branches add nine values, sixteen in all, but at different places. The "업체별" flag is
    // ninth for KNTQ0107_10 and eighth for KNTQ0107_9; TXTETC is fifteenth in the one and
    // sixteenth in the other; TXTCOLOR goes to KNTQ0107_9 alone, as the thirteenth. The empty
    // strings hold positions, so dropping one would shift every value after it.
    if (issue)
        values << QString() << byCustomer << teamLevel << fnTaken(cboTEAM_CODE) << fnTaken(TXTBUY_CODE) << fnTaken(TXTDIV_CODE) << QString()
               << fnTaken(TXTETC) << QStringLiteral("0");
    else
        values << byCustomer << teamLevel << fnTaken(cboTEAM_CODE) << fnTaken(TXTBUY_CODE) << fnTaken(TXTDIV_CODE) << fnTaken(TXTCOLOR)
               << QString() << QString() << fnTaken(TXTETC);
    // Empty values are passed on as well, since the reports tell the parameters apart by position.
    for (const QString& v : values) r.parameter(v);
    return r;
}
