/*
 * Builds a panel of order report buttons with their conditions, keeps the buttons in step with the
 * options and turns the boxes into report requests. The constructor makes the widgets and wires
 * their events; Form_Load then opens the session, fills the lists and sets the defaults. From
 * there a change of grouping, period or union runs sbReportButton_Enable, and the finders write
 * the chosen codes into the code boxes. A report button reads the boxes at the moment of the click
 * and opens a preview if a request comes back. The organisation lists dereference mDbMain, so they
 * need the session that Form_Load opens.
 */
#include "reports/orders/KNTQ0910.h"

#include <functional>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/company_info.h"
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "data/binding/fills.h"
#include "data/lookups/finders.h"
#include "data/lookups/lookups.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

using reports::fnPanelCaption;
using reports::fnPaddedCaption;

using reports::tr8;

// The buttons whose captions the defaults set: designed caption (the superuser's, naming the
// report) and the caption every other user sees, padded.
struct ButtonCaption {
    // A pointer to member, so that the table can be a constant that exists before any panel;
    // sbForm_Default applies it to its own panel with this->*.
    btnButton* KNTQ0910::*button;
    const char* designed;
    const char* plain;
};
// sbForm_Default walks this table at each reset. A button listed here must have been made by the
// constructor, because its pointer is used without a null check.
const ButtonCaption kOrderPanelCaptions[] = {
    {&KNTQ0910::btnKNTQ08C4_22, "일 콤보별 필요량 현황", "일 콤보별 필요량 현황"},
    {&KNTQ0910::BTNKNTQ08A56, "일일 오더관리 현황 : 08A56", "일 오더관리 현황"},
    {&KNTQ0910::btnKNTR0107_1, "일 오더 소요량 통보일지 : KNTR0107_1", "일 오더 소요량 통보일지"},
    {&KNTQ0910::btnKNTQ0112, "샘플 작업 지시서 : KNTQ0112", "샘플 작업 지시서"},
    {&KNTQ0910::btnKNTQ08_WEEK, "품목별 주간 현황", "품목별 주간 현황"},
    {&KNTQ0910::btnKNTQ0111_ORD, "S/#콤보별 오더 수주.캔슬 현황", "S/# 콤보별 오더 수주.캔슬 현황"},
    {&KNTQ0910::btnKNTQ0111_NEED, "S/#칼라별 원사 필요 현황", "S/# 칼라별 원사 필요 현황"},
};

} // namespace

// The order matters: widgets first, then the starting values, then the event handlers and lookups,
// which take references to the boxes and so need them to exist. No session is open yet, so nothing
// here may call fnOrgLists directly; the handlers do so later.
KNTQ0910::KNTQ0910()
    : reports::ConditionPanel(QStringLiteral("KNTQ0910"), QStringLiteral("오더 진행 현황 출력물 버튼"), {BTN_INSERT, BTN_EXIT})
{
    QVBoxLayout* bands = fnPanelFrame();

    // (1) the top row and the option strip, in the order Tab goes
    const reports::OptionBand band = fnPeriodConditionBands(bands, false);
    // The shared condition bands bring a scope widget that this panel does not show; it is hidden
    // rather than deleted, so band.scope stays valid.
    band.scope->setVisible(false);
    QWidget* jobs = reports::fnPanelGroup(new QWidget(SSPanel7), band.layout, "optJOB_GUBUN");
    band.layout->insertWidget(1, jobs);
    const char* const jobCaptions[] = {"거래처별", "품목별", "S/#별", "침수별", "영업팀별"};
    // The options are made in the order they stand on the strip, with index 2 (S/#별) last, but
    // each keeps its own index. That index is what fnJobGubun returns and sbReportButton_Enable
    // switches on, so a change of the visible order must not renumber them.
    for (int i : {0, 1, 3, 4, 2}) optJOB_GUBUN[i] = reports::fnPanelOption(jobs, QStringLiteral("optJOB_GUBUN_%1").arg(i), jobCaptions[i]);
    chkSaleTeam = reports::fnPanelCheck(SSPanel7, "chkSaleTeam", "영업팀");
    band.layout->insertWidget(2, chkSaleTeam);
    CBOGUBUN_LIST = reports::fnPanelCombo(SSPanel7, "CBOGUBUN_LIST", true, 100);
    band.layout->insertWidget(3, CBOGUBUN_LIST);
    // With the five groupings, the team check and the list the strip needs some 40 pixels more
    // than a 1024-pixel window leaves it at the layouts' default spacing; a group keeps its
    // minimum width, so the check was drawn over the groupings' last option. The strip and its
    // groups stand closer, each group's minimum taken again.
    band.layout->setSpacing(2);
    for (QWidget* group : {band.day->parentWidget(), jobs, band.main->parentWidget(), band.open->parentWidget()}) {
        group->layout()->setSpacing(2);
        group->setMinimumSize(group->layout()->totalMinimumSize());
    }
    // Taken after the groups have their new minimums, as the strip's own minimum height is worked
    // out from theirs.
    SSPanel7->setMinimumHeight(band.layout->totalMinimumSize().height());

    // (2) the classification band, label and box per cell
    reports::LabelledBoxes kinds(xPanel1, "SSPanel10", 4);
    SSPanel10 = kinds.band;
    kinds.texts("조직분류", "TXTTF_NAME", "TXTTF_CODE", TXTTF_NAME, TXTTF_CODE);
    kinds.texts("조직소분류", "TXTTFS_NAME", "TXTTFS_CODE", TXTTFS_NAME, TXTTFS_CODE);
    kinds.texts("사종 분류", "TXTYARN_GUBUN", TXTYARN_GUBUN);
    kinds.combos("품목구분", "CBOTG_NAME", "CBOTG_CODE", CBOTG_NAME, CBOTG_CODE);
    kinds.combos("영업팀", "cboTEAM_NAME", "cboTEAM_CODE", cboTEAM_NAME, cboTEAM_CODE);
    kinds.texts("바이어", "TXTBUY_NAME", "TXTBUY_CODE", TXTBUY_NAME, TXTBUY_CODE);
    kinds.texts("DIVISION", "TXTDIV_NAME", "TXTDIV_CODE", TXTDIV_NAME, TXTDIV_CODE);
    // Made apart from its label because it has no code and name pair; place then puts the finished
    // box into the next cell. fnPreOrderRequest has its text checked by fnNeedleCount.
    txtCHIM_CNT = reports::fnPanelText(SSPanel10, "txtCHIM_CNT", true, 60);
    kinds.place("침  수", txtCHIM_CNT);
    kinds.combos("사업본부", "cboDEPT_NAME", cboDEPT_NAME);
    kinds.combos("사업부", "cboPART_NAME", cboPART_NAME);
    kinds.combos("업체팀", "CBOCUST_TEAM", CBOCUST_TEAM);
    for (cText* b : {TXTTF_NAME, TXTTFS_NAME, TXTYARN_GUBUN, TXTBUY_NAME, TXTDIV_NAME}) b->setIsdicbtn(true);
    kinds.addTo(bands);

    // (3) the report buttons, each with its options on its right
    SSPanel1 = new SSPanel(xPanel1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel8 = new SSPanel(xPanel1);
    SSPanel8->setObjectName(QStringLiteral("SSPanel8"));
    auto* column1 = new QVBoxLayout(SSPanel1);
    auto* column8 = new QVBoxLayout(SSPanel8);
    for (QVBoxLayout* c : {column1, column8}) c->setContentsMargins(4, 4, 4, 4);
    // fnPanelButtonRow hands the button back through a reference and the row as its result; the
    // lambda joins the two so that a caller can keep the button in its member and go on adding
    // options to the row.
    const auto buttonRow = [](QWidget* panel, QVBoxLayout* column, const char* name, const char* caption) {
        btnButton* b = nullptr;
        QHBoxLayout* row = reports::fnPanelButtonRow(panel, column, b, name, caption);
        return std::pair{b, row};
    };
    // The group's name decides where an option goes. The first call with a name makes the group in
    // the given row; later calls find it by object name and do not use their row argument. So
    // optAmt_Gu_1 lands beside optAmt_Gu_0, while Opt_PrtGu and OptStatus remain two groups in one
    // row. A group name used again for another button would put its options in the first button's
    // row.
    const auto option = [&](QHBoxLayout* row, const char* group, const char* name, const char* caption) {
        QWidget* g = SSPanel1->findChild<QWidget*>(QString::fromLatin1(group));
        if (!g) g = reports::fnPanelGroup(new QWidget(SSPanel1), row, group);
        return reports::fnPanelOption(g, QString::fromLatin1(name), caption);
    };
    auto [c422, row422] = buttonRow(SSPanel1, column1, "btnKNTQ08C4_22", "일 콤보별 필요량 현황");
    btnKNTQ08C4_22 = c422;
    chkKNTQ08C4_6_DAY = reports::fnPanelCheck(SSPanel1, "chkKNTQ08C4_6_DAY", "일일");
    chkKNTQ08C4_6_SEBU = reports::fnPanelCheck(SSPanel1, "chkKNTQ08C4_6_SEBU", "세부");
    row422->addWidget(chkKNTQ08C4_6_DAY);
    row422->addWidget(chkKNTQ08C4_6_SEBU);
    row422->addStretch(1);
    auto [a56, rowA56] = buttonRow(SSPanel1, column1, "BTNKNTQ08A56", "일일 오더관리 현황 : 08A56");
    BTNKNTQ08A56 = a56;
    chkKNTQ08A56_SEBU = reports::fnPanelCheck(SSPanel1, "chkKNTQ08A56_SEBU", "세부");
    rowA56->addWidget(chkKNTQ08A56_SEBU);
    optAmt_Gu[0] = option(rowA56, "optAmt_Gu", "optAmt_Gu_0", "수량");
    optAmt_Gu[1] = option(rowA56, "optAmt_Gu", "optAmt_Gu_1", "금액");
    rowA56->addStretch(1);
    auto [r107, row107] = buttonRow(SSPanel1, column1, "btnKNTR0107_1", "일 오더 소요량 통보일지 : KNTR0107_1");
    btnKNTR0107_1 = r107;
    row107->addWidget(reports::fnPanelLabel(SSPanel1, "진행구분"));
    CBOGUBUN = reports::fnPanelCombo(SSPanel1, "CBOGUBUN", true, 90);
    row107->addWidget(CBOGUBUN);
    row107->addStretch(1);
    auto [q112, row112] = buttonRow(SSPanel1, column1, "btnKNTQ0112", "샘플 작업 지시서 : KNTQ0112");
    btnKNTQ0112 = q112;
    lTitle_Ord = reports::fnPanelLabel(SSPanel1, "접수번호");
    lTitle_Ord->setObjectName(QStringLiteral("lTitle_Ord"));
    TXTSMP_NO1 = reports::fnPanelText(SSPanel1, "TXTSMP_NO1", true, 110);
    TXTSMP_NO1->setIsdicbtn(true);
    // Holds the real sample number behind the two visible sample boxes. It is put in no row: the
    // finder fills it, and typing in either visible box empties it.
    TXTSMP_NO = reports::fnPanelText(SSPanel1, "TXTSMP_NO", false);
    lTitle_Smp = reports::fnPanelLabel(SSPanel1, "샘플 FILE NO");
    lTitle_Smp->setObjectName(QStringLiteral("lTitle_Smp"));
    TxtSmp_Style = reports::fnPanelText(SSPanel1, "TxtSmp_Style", true, 110);
    TxtSmp_Style->setIsdicbtn(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lTitle_Ord, TXTSMP_NO1, lTitle_Smp, TxtSmp_Style}) row112->addWidget(w);
    row112->addStretch(1);
    auto [q206, row206] = buttonRow(SSPanel1, column1, "KNTQ0206", "설비 오더 상담 예비 수주 현황");
    KNTQ0206 = q206;
    Opt_PrtGu[0] = option(row206, "Opt_PrtGu", "Opt_PrtGu_0", "거래처별");
    Opt_PrtGu[1] = option(row206, "Opt_PrtGu", "Opt_PrtGu_1", "품목별");
    const char* const statuses[] = {"통지", "취소", "예비", "전체"};
    // The index is the status number sent to the report: 0 통지, 1 취소, 2 예비, 3 전체. The Latin-1 bytes
    // of the name live until the end of this statement, long enough because option makes a QString
    // of them before it returns.
    for (int i = 0; i < 4; ++i) OptStatus[i] = option(row206, "OptStatus", QStringLiteral("OptStatus_%1").arg(i).toLatin1().constData(), statuses[i]);
    row206->addStretch(1);
    auto [week, rowWeek] = buttonRow(SSPanel1, column1, "btnKNTQ08_WEEK", "품목별 주간 현황");
    btnKNTQ08_WEEK = week;
    Opt_Week[0] = option(rowWeek, "Opt_Week", "Opt_Week_0", "주간");
    Opt_Week[1] = option(rowWeek, "Opt_Week", "Opt_Week_1", "월간");
    DATMON = new dDate(SSPanel1);
    DATMON->setObjectName(QStringLiteral("DATMON"));
    DATMON->setDateSize(8);
    rowWeek->addWidget(DATMON);
    rowWeek->addStretch(1);
    column1->addStretch(1);
    auto [ord, rowOrd] = buttonRow(SSPanel8, column8, "btnKNTQ0111_ORD", "S/#콤보별 오더 수주.캔슬 현황");
    btnKNTQ0111_ORD = ord;
    rowOrd->addStretch(1);
    auto [need, rowNeed] = buttonRow(SSPanel8, column8, "btnKNTQ0111_NEED", "S/#칼라별 원사 필요 현황");
    btnKNTQ0111_NEED = need;
    rowNeed->addStretch(1);
    // The minimum heights are taken once every row is in its column; taken earlier they would
    // leave out the rows added later and the panel could be squeezed over them.
    SSPanel1->setMinimumHeight(column1->totalMinimumSize().height());
    SSPanel8->setMinimumHeight(column8->totalMinimumSize().height());
    // The stretch of 1 gives spare height to the left-hand column of buttons, while SSPanel8 below
    // it has no stretch of its own.
    bands->addWidget(SSPanel1, 1);
    bands->addWidget(SSPanel8);

    // the options the defaults leave alone
    optAmt_Gu[0]->setValue(true);
    Opt_PrtGu[0]->setValue(true);
    OptStatus[3]->setValue(true);
    resize(1100, 720);

    // the rules, run also when the program sets a control
    for (int i = 0; i < 5; ++i) optJOB_GUBUN[i]->Click = [this] { fnTrapped([&] { sbReportButton_Enable(); }); };
    for (OptionButton* o : {OPTA, OPTS, OPTR}) o->Click = [this] { fnTrapped([&] { sbReportButton_Enable(); }); };
    CHK_UNION->Click = [this] { fnTrapped([&] { sbReportButton_Enable(); }); };
    Opt_DAY->Click = [this] { fnTrapped([&] { sbPeriod_Click(); }); };
    Opt_Term->Click = [this] { fnTrapped([&] { sbPeriod_Click(); }); };
    CBOGUBUN_LIST->Click = [this] { fnTrapped([&] { sbGubunList_Click(); }); };
    // The daily and the detail check exclude each other. Ticking daily clears the detail check
    // before hiding it, so that no hidden tick stays in force; unticking daily shows the detail
    // check again, still unticked.
    chkKNTQ08C4_6_DAY->Click = [this] {
        if (chkKNTQ08C4_6_DAY->Value() == 1) {
            chkKNTQ08C4_6_SEBU->setValue(0);
            chkKNTQ08C4_6_SEBU->setVisible(false);
        } else {
            chkKNTQ08C4_6_SEBU->setVisible(true);
        }
    };
    for (int i = 0; i < 2; ++i) Opt_Week[i]->Click = [this, i] { sbWeek_Click(i); };
    // The code and name lists mirror each other by position, so both must hold the same rows in
    // the same order, as sbCombo_FillPair loads them. The comparison ends the exchange: setting an
    // index runs the other list's Click, and without the test the two would go on calling each
    // other.
    CBOTG_NAME->Click = [this] {
        if (CBOTG_CODE->ListIndex() != CBOTG_NAME->ListIndex()) CBOTG_CODE->setListIndex(CBOTG_NAME->ListIndex());
    };
    CBOTG_CODE->Click = [this] {
        if (CBOTG_NAME->ListIndex() != CBOTG_CODE->ListIndex()) CBOTG_NAME->setListIndex(CBOTG_CODE->ListIndex());
    };
    // The team is mirrored one way, from the name to the code. Code that sets cboTEAM_CODE itself
    // must set the name as well, as sbForm_Default does.
    cboTEAM_NAME->Click = [this] {
        if (cboTEAM_CODE->ListIndex() != cboTEAM_NAME->ListIndex()) cboTEAM_CODE->setListIndex(cboTEAM_NAME->ListIndex());
    };
    cboDEPT_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().deptClicked(); }); };
    cboPART_NAME->Click = [this] { fnTrapped([&] { fnOrgLists().partClicked(); }); };

    reports::sbWireLookup(TXTSTYLE_NO, TXTPO_NO, [this] { sbStyle_Find(false); }, [this] { sbStyle_Enter(); });
    // Runs after every box is made, since the lookups are built from references to them.
    sbLookups_Init();
    TXTSMP_NO1->FindRequest = [this] { fnTrapped([&] { sbSample_Find(false); }); };
    // F9 opens the finder whatever the box holds. Enter opens it for a typed number, but on an
    // empty box clears TXTSMP_NO instead, so that Enter can also mean no sample. Other keys pass
    // through untouched.
    TXTSMP_NO1->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9) fnTrapped([&] { sbSample_Find(false); });
        if (key != vbKeyReturn) return;
        if (TXTSMP_NO1->Text().trimmed().isEmpty()) TXTSMP_NO->setText({});
        else fnTrapped([&] { sbSample_Find(false); });
    };
    // Either sample box typed over drops the sample chosen: the report refuses one not chosen
    // rather than printing the sample before.
    for (cText* shown : {TXTSMP_NO1, TxtSmp_Style}) sbNameEmptiesCode(shown, TXTSMP_NO);
    // Enter searches by file number here, and on an empty box does nothing.
    TxtSmp_Style->KeyDown = [this](int& key, int) {
        if (key == vbKeyReturn && !TxtSmp_Style->Text().trimmed().isEmpty()) fnTrapped([&] { sbSample_Find(true); });
    };
    TXTYARN_GUBUN->FindRequest = [this] { fnTrapped([&] { sbYarnGubun_Find(); }); };
    TXTYARN_GUBUN->KeyDown = [this](int& key, int) {
        if (key == vbKeyF9 || key == vbKeyReturn) fnTrapped([&] { sbYarnGubun_Enter(); });
    };

    // The request builders return an empty optional when they refuse the conditions; the preview
    // then stays closed and the boxes remain as typed for another try.
    KNTQ0206->Click = [this] {
        if (const auto r = fnPreOrderRequest()) fnReport_Preview(*r, 0); // the viewer's own zoom
    };
    sbReportButtons_Wire();
    BTNKNTQ08A56->Click = [this] {
        if (const auto r = fnOrderDayRequest()) fnReport_Preview(*r, 150);
    };
    btnKNTQ08C4_22->Click = [this] {
        if (const auto r = fnComboNeedRequest()) fnReport_Preview(*r, 150);
    };
}

// ---- opening, defaults, reset ----

void KNTQ0910::Form_Load()
{
    // The session comes first because sbForm_Default clears the organisation lists through
    // fnOrgLists, which dereferences mDbMain. The lists are filled before the defaults, which then
    // take the selection off them.
    mDbMain = NewSession();
    fnTrapped([&] { sbForm_ComboInit(); });
    sbForm_DicInit();
    fnTrapped([&] { sbForm_Default(); });
}

// Describes the columns of the two finders, yarn kind and sample. The running number n is handed
// to each sbDic_AddDef call and set back to 0 for the second dictionary, so the sample columns do
// not go on from the yarn ones.
void KNTQ0910::sbForm_DicInit()
{
    mYarnDic.clear();
    int n = 0;
    sbDic_AddDef(mYarnDic, QStringLiteral("YARN_GUBUN"), QStringLiteral("C"), QStringLiteral("사 종 분 류"), 40, 0, n, TXTYARN_GUBUN, 1, {}, true);

    mSampleDic.clear();
    n = 0;
    struct Def {
        const char* field;
        const char* kind;
        const char* caption;
        int width, decimals;
        cText* target;
        int order;
        QString expr;
    };
    // The prefixes A, B, C and D are the join aliases written in sbSample_Find, so a change to one
    // needs the other. Three entries have a target box: the display number goes to TXTSMP_NO1, the
    // real number to TXTSMP_NO and the file number to TxtSmp_Style, so one choice fills them
    // together.
    const Def defs[] = {
        {"SMP_FREQUENCY", "F", "차수", 3, 0, nullptr, 0, {}},
        {"A.SERL", "F", "순번", 3, 0, nullptr, 0, {}},
        {"RECEIPT_DATE", "C", "등록일", 10, 0, nullptr, 1, {}},
        {"WS_STYLE", "C", "샘플 번호", 9, 0, TXTSMP_NO1, 0, fnSampleDisplayNo()},
        {"WS_NAME", "C", "샘플번호", 0, 0, TXTSMP_NO, 0, QStringLiteral(" SMP_MAIN.SMP_NO ")},
        {"A.BODY_GUBUN", "C", "BODY_GUBUN", 0, 0, nullptr, 0, {}},
        {"D.CLASS_NAME", "C", "부위 구분", 10, 0, nullptr, 0, {}},
        {"NAME_NO", "C", "콤보코드", 0, 0, nullptr, 0, QStringLiteral(" 0 ")},
        {"GUBUN_NAME", "C", "콤보명", 0, 0, nullptr, 0, QStringLiteral(" '' ")},
        {"A.TG_CODE", "C", "원단분류코드", 0, 0, nullptr, 0, {}},
        {"B.TG_NAME", "C", "원단분류", 7, 0, nullptr, 0, {}},
        {"SUB_COM", "C", "편직처코드", 0, 0, nullptr, 0, QStringLiteral(" ISNULL(SMP_MAIN.SUB_COM,'0001') ")},
        {"SNAME", "C", "편직처", 8, 0, nullptr, 0, QStringLiteral(" ISNULL(C.SNAME, 'H.S.Tx.') ")},
        {"A.ORDER_KG", "F", "ORDER량", 8, 2, nullptr, 0, {}},
        {"style_no", "C", "샘플 FILE NO", 20, 0, TxtSmp_Style, 2, {}},
    };
    for (const Def& d : defs)
        sbDic_AddDef(mSampleDic, QLatin1String(d.field), QLatin1String(d.kind), tr8(d.caption), d.width, d.decimals, n, d.target, d.order, d.expr,
                     d.target != nullptr);
}

// Builds the short number from fixed places of SMP_NO, counted from 1 as SQL does: places 3-4,
// then 27, then 6-9. With "24", "A" and "0153" at those places the user sees 24-A-0153. The
// finder's column and its search condition both use this expression, so what is typed is compared
// with what is shown.
QString KNTQ0910::fnSampleDisplayNo()
{
    return QStringLiteral("SUBSTRING(SMP_MAIN.SMP_NO, 3, 2)\r\n+'-'+SUBSTRING(SMP_MAIN.SMP_NO, 27, 1)\r\n+'-'+SUBSTRING(SMP_MAIN.SMP_NO, 6, 4)\r\n");
}

// Searches the samples of the chosen customer, by file number when byFile is true and otherwise by
// display number. The customer is required because its code is matched as a prefix: an empty one
// would become LIKE '%' and bring up the samples of every customer that has a code.
void KNTQ0910::sbSample_Find(bool byFile)
{
    const QString customer = TxtCust_CODE->Text().trimmed();
    if (customer.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("거래처를 입력하세요!"), platform::MB_OK, QStringLiteral("거래처 입력"));
        txtCust_NAME->setFocus();
        return;
    }
    // A file number matches anywhere in STYLE_NO, a display number from its start: "24-A" finds
    // 24-A-0153, but "0153" does not. An empty box leaves just the wildcard, so F9 on it lists the
    // customer's samples.
    const QString typed = (byFile ? TxtSmp_Style : TXTSMP_NO1)->Text().trimmed();
    const QString last = byFile ? QStringLiteral("STYLE_NO LIKE '%") + fnSqlLikeText(typed) + QStringLiteral("%'")
                                : QStringLiteral("(") + fnSampleDisplayNo() + QStringLiteral(") LIKE '") + fnSqlLikeText(typed) + QStringLiteral("%'");
    // The outer joins keep a sample that has no request, fabric group or knitter. A sample with
    // three SMP_REQ rows comes up three times, told apart by A.SERL. The '0001' put in for a null
    // SUB_COM must stay the same as in the SUB_COM column of sbForm_DicInit, or the code and the
    // name shown would disagree.
    const QString from = QStringLiteral(
                             " FROM SMP_MAIN\r\n"
                             "LEFT OUTER JOIN SMP_REQ A ON SMP_MAIN.SMP_NO = A.SMP_NO\r\n"
                             "LEFT OUTER JOIN MK_TEXTILE_GROUP B ON A.TG_CODE = B.TG_CODE\r\n"
                             "LEFT OUTER JOIN TSL15 C ON ISNULL(SMP_MAIN.SUB_COM, '0001') = C.CODE\r\n"
                             "LEFT OUTER JOIN TCF011 D ON D.UPMUGU_CODE = '30' AND D.BULRU_CODE = '20' AND A.BODY_GUBUN = D.CLASS_CODE\r\n"
                             "WHERE SMP_MAIN.COM_CODE LIKE '")
        + fnSqlLikeText(customer) + QStringLiteral("%'\r\nAND ") + last;
    fnCodeFindMulti(mSampleDic, QStringLiteral("자료찾기"), QStringLiteral("SMP_MAIN"), from, QStringLiteral("A"), 1, false, QStringLiteral("E"), 1);
}

void KNTQ0910::sbForm_ComboInit()
{
    // The UNION adds a blank entry so that a chosen group can be taken back; its SORT_SEQ of 0
    // puts it ahead of groups numbered from 1.
    sbCombo_FillPair(*CBOTG_CODE, *CBOTG_NAME,
                     QStringLiteral("SELECT '' AS TG_CODE, '' AS TG_NAME, 0 AS SORT_SEQ\r\nUNION\r\n"
                                    "SELECT LTRIM(RTRIM(TG_CODE)) AS TG_CODE, LTRIM(RTRIM(TG_NAME)) AS TG_NAME, SORT_SEQ\r\n"
                                    "FROM MK_TEXTILE_GROUP\r\nORDER BY SORT_SEQ, TG_CODE"));
    // The blank entry comes first here because an empty name sorts before the others. The teams
    // offered are the level 3 units whose code begins with 202.
    sbCombo_FillPair(*cboTEAM_CODE, *cboTEAM_NAME,
                     QStringLiteral("SELECT '' AS TEAM_CODE, '' AS TEAM_NAME\r\nUNION\r\n"
                                    "SELECT TEAM_CODE AS TEAM_CODE, TEAM_NAME AS TEAM_NAME\r\nFROM THU02\r\n"
                                    "WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%'\r\nORDER BY TEAM_NAME, TEAM_CODE"));
    CBOGUBUN->Clear();
    for (const char* item : {"", "진행", "미진행"}) CBOGUBUN->AddItem(tr8(item));
    // Index -1 means nothing chosen, which differs from index 0, the blank entry.
    CBOGUBUN->setListIndex(-1);
    sbCombo_FillGubun(*CBOGUBUN_LIST);
    sbCompanyInfo_Load();
}

// Puts the conditions back to today's, on opening and on the insert button. Setting an option runs
// its Click rule, so the buttons are worked out several times on the way; each run reads the
// current state, and the one after the customer grouping is set sees the day, OPTR and the
// grouping together.
void KNTQ0910::sbForm_Default()
{
    const QDate today = platform::Clock::today();
    DATNOWDate->setText(today.toString(QStringLiteral("yyyy/MM/dd")));
    DATNOWDate2->setText(today.toString(QStringLiteral("yyyy/MM/dd")));
    DATMON->setText(today.toString(QStringLiteral("yyyy/MM")));
    OPT1->setValue(true);
    OPTR->setValue(true);
    Opt_DAY->setValue(true);
    optJOB_GUBUN[ByCustomer]->setValue(true);
    Lbl_Term->setVisible(false);
    for (cText* box : {TxtCust_CODE, txtCust_NAME, TXTSTYLE_NO, TXTPO_NO}) box->setText({});
    // the organisation lists belong to the customer just emptied
    fnOrgLists().clear();
    Check1->setValue(0);
    // Both lists of each pair are reset by hand, so the result does not depend on the mirroring
    // handlers.
    for (ComboBox* list : {CBOTG_CODE, CBOTG_NAME, cboTEAM_CODE, cboTEAM_NAME}) list->setListIndex(-1);
    for (cText* box : {TXTBUY_CODE, TXTBUY_NAME, TXTDIV_CODE, TXTDIV_NAME, txtCHIM_CNT, TXTTF_CODE, TXTTF_NAME, TXTTFS_CODE, TXTTFS_NAME,
                       TXTYARN_GUBUN})
        box->setText({});
    // Done at every reset, so the captions follow the user who is logged in at that time.
    for (const ButtonCaption& c : kOrderPanelCaptions) {
        btnButton* b = this->*c.button;
        if (!fnIsSuperUser()) b->setCaption(fnPaddedCaption(tr8(c.plain)));
        else b->setCaption(tr8(c.designed));
    }
    // Its Click is sbWeek_Click(0), which writes the weekly caption; after a reset from the
    // monthly option the button and the option agree again.
    Opt_Week[0]->setValue(true);
}

// The insert button starts a new set of conditions here, not a new record. The rights are checked
// after the defaults, which have just switched buttons on and off.
void KNTQ0910::Data_Insert()
{
    fnTrapped([&] { sbForm_Default(); });
    fnForm_CheckAuth();
}

// ---- rules ----

int KNTQ0910::fnJobGubun() const
{
    // Returns the index of the chosen grouping, or -1 if none is. The null test lets it be asked
    // before all five options have been made.
    for (int i = 0; i < 5; ++i)
        if (optJOB_GUBUN[i] && optJOB_GUBUN[i]->Value()) return i;
    return -1;
}

// Works out which reports can be opened from the period, the OPTR and OPTS options, the union
// check and the grouping. Example: day, OPTR and the customer grouping, without union or OPTS,
// switch on BTNKNTQ08A56, btnKNTQ08C4_22 and btnKNTR0107_1 and switch off btnKNTQ0112. Buttons not
// named in a branch keep their last state, so a new button has to be set in each branch where it
// matters.
void KNTQ0910::sbReportButton_Enable()
{
    const bool d = Opt_DAY->Value(), r = OPTR->Value(), s = OPTS->Value();
    const int job = fnJobGubun();
    const auto set = [](btnButton* b, bool on) { b->setEnabled(on); };
    // Fixes the list on its sixth entry. Under another grouping than the customer's,
    // sbGubunList_Click returns at once, so this leaves the detail checks alone. Going back to the
    // customer grouping enables the list but does not restore the earlier entry.
    const auto detailOnly = [this] {
        CBOGUBUN_LIST->setListIndex(5);
        CBOGUBUN_LIST->setEnabled(false);
    };
    // The union comes before the grouping: one report is left, for a single day by customer or by
    // item. With the sales team grouping all three buttons set here go off. The early return
    // leaves btnKNTQ0112 and the list as they were.
    if (CHK_UNION->Value() == 1) {
        set(BTNKNTQ08A56, d && (job == ByCustomer || job == ByItem));
        set(btnKNTQ08C4_22, false);
        set(btnKNTR0107_1, false);
        return;
    }
    switch (job) {
    case ByCustomer:
    case BySalesTeam:
        set(BTNKNTQ08A56, d);
        set(btnKNTQ08C4_22, d);
        set(btnKNTR0107_1, d && r);
        set(btnKNTQ0112, s);
        if (job == ByCustomer) CBOGUBUN_LIST->setEnabled(true);
        else detailOnly();
        break;
    // Stricter than by customer: btnKNTQ08C4_22 needs OPTR as well as the day.
    case ByItem:
        set(BTNKNTQ08A56, d);
        set(btnKNTQ08C4_22, d && r);
        set(btnKNTR0107_1, false);
        set(btnKNTQ0112, false);
        detailOnly();
        break;
    case ByNeedles:
        set(BTNKNTQ08A56, d);
        set(btnKNTQ08C4_22, false);
        set(btnKNTR0107_1, false);
        set(btnKNTQ0112, false);
        detailOnly();
        break;
    // Also reached with -1, when no grouping is chosen.
    default:
        // "S/#별" leaves every other control as it is; the order management report has none of
        // its own for it, so its button goes off rather than open no report
        set(BTNKNTQ08A56, false);
        break;
    }
}

// The sample boxes belong to the day view. For a period they are hidden and the two labels change
// their wording; the texts in the hidden boxes are kept and show again with the day.
void KNTQ0910::sbSampleCond_Show()
{
    const bool day = Opt_DAY->Value();
    lTitle_Ord->setCaption(day ? QStringLiteral("접수번호") : QStringLiteral("상  태"));
    lTitle_Smp->setCaption(day ? QStringLiteral("샘플 FILE NO") : QStringLiteral("상담자"));
    TXTSMP_NO1->setVisible(day);
    TxtSmp_Style->setVisible(day);
}

// Shared by both period options, so it reads Opt_Term rather than being told which was clicked.
// Hiding the second date does not empty it: fnPreOrderRequest sends it in either case, next to a
// flag that tells day from period.
void KNTQ0910::sbPeriod_Click()
{
    const bool term = Opt_Term->Value();
    Lbl_Term->setVisible(term);
    DATNOWDate2->setVisible(term);
    sbReportButton_Enable();
    sbSampleCond_Show();
}

// For the detail entry the user may choose, starting from unticked; for other entries both checks
// are ticked and locked. The entry is recognised by its text, so renaming it in the list needs the
// same change here.
void KNTQ0910::sbGubunList_Click()
{
    if (fnJobGubun() != ByCustomer) return;
    const bool detail = CBOGUBUN_LIST->Text().trimmed() == QStringLiteral("S/#세부");
    for (CheckBox* c : {chkKNTQ08A56_SEBU, chkKNTQ08C4_6_SEBU}) {
        c->setEnabled(detail);
        c->setValue(detail ? 0 : 1);
    }
}

void KNTQ0910::sbWeek_Click(int index)
{
    btnKNTQ08_WEEK->setCaption(fnPaddedCaption(index == 1 ? QStringLiteral("품목별 월간 현황") : QStringLiteral("품목별 주간 현황")));
}

// ---- lookups ----

reports::OrgLists KNTQ0910::fnOrgLists() { return {*mDbMain, *TxtCust_CODE, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM}; }

void KNTQ0910::sbCustDept_Fill() { fnOrgLists().fillDepts(); }

void KNTQ0910::sbCustomer_Find() { reports::sbPanelLookup_Find(mCustomer, false); }
void KNTQ0910::sbCustomer_Enter() { reports::fnPanelLookup_Enter(mCustomer); }

// Made afresh for each search, because the two check states are copied at the moment of the call;
// a kept copy would miss later clicks.
reports::StyleBoxes KNTQ0910::fnStyleBoxes() const
{
    return {*TxtCust_CODE, *TXTSTYLE_NO, *TXTPO_NO, CHK_UNION->Value() == 1, Check1->Value() == 1, true};
}

void KNTQ0910::sbStyle_Find(bool onEnter) { reports::sbReportStyle_Find(fnStyleBoxes(), onEnter); }
void KNTQ0910::sbStyle_Enter() { reports::sbReportStyle_Enter(fnStyleBoxes()); }

// With onEnter the typed text goes through the lookup's Enter rule; otherwise the finder opens.
void KNTQ0910::sbBuyer_Find(bool onEnter)
{
    if (onEnter) reports::fnPanelLookup_Enter(mBuyer);
    else reports::sbPanelLookup_Find(mBuyer, false);
}

void KNTQ0910::sbBuyer_Enter() { reports::fnPanelLookup_Enter(mBuyer); }

void KNTQ0910::sbDivision_Find(bool onEnter)
{
    if (onEnter) reports::fnPanelLookup_Enter(mDivision);
    else reports::sbPanelLookup_Find(mDivision, false);
}

void KNTQ0910::sbDivision_Enter() { reports::fnPanelLookup_Enter(mDivision); }

// Sets up the five lookups and wires them at the end. Each begins as a shared lookup, then gets
// this panel's titles and key rules. The factories take the boxes by reference, so the boxes must
// outlive the lookups.
void KNTQ0910::sbLookups_Init()
{
    using reports::FinderLook;
    const FinderLook byCode{QString(), {}, 0, QStringLiteral("N"), QStringLiteral("C"), false};
    const FinderLook narrowed{QString(), {}, 0, QStringLiteral("H"), QStringLiteral("N"), false};
    const auto look = [](FinderLook l, const char* title) {
        l.title = QString::fromUtf8(title);
        return l;
    };

    // the customer: its finder by code, the narrowed one by name; the headquarters list is the
    // customer's again after the finder, chosen or not, and follows the parent rule after Enter
    mCustomer = reports::fnReportCustomerLookup(*TxtCust_CODE, *txtCust_NAME, *TXTSTYLE_NO, *TXTPO_NO);
    mCustomer.find = look(byCode, "거래처 찾기 ");
    mCustomer.fallback = look(narrowed, "거래처 찾기 ");
    // A copy of the shared step that keeps style and PO in line with the customer. It must be
    // taken before afterEnter is replaced below, since both new steps call it first.
    const auto styleFollows = mCustomer.afterEnter;
    mCustomer.afterFind = [this, styleFollows](const QString& before) {
        styleFollows(before);
        fnOrgLists().clear();
        if (!TxtCust_CODE->Text().trimmed().isEmpty()) sbCustDept_Fill();
    };
    mCustomer.afterEnter = [this, styleFollows](const QString& before) {
        styleFollows(before);
        fnOrgLists().customerConfirmed(before);
    };

    mBuyer = reports::fnReportBuyerLookup(*TXTBUY_CODE, *TXTBUY_NAME, *TXTDIV_CODE, *TXTDIV_NAME);
    mBuyer.pair.codeWidth = 10;
    mBuyer.find = look(byCode, "바이어 찾기");
    mBuyer.find.nameHeader = QStringLiteral("바이어명");
    mBuyer.fallback = look(narrowed, "바이어 찾기 ");
    mBuyer.keys = reports::PanelLookup::KeyRule::EveryKey;
    // A second look for the code box, handed to sbWirePanelCodeBox; it differs from the name box's
    // finder in its title and in tab, and shares the column heading.
    mBuyerCodeFinder = look(byCode, "바이어 찾기 ");
    mBuyerCodeFinder.nameHeader = mBuyer.find.nameHeader;
    mBuyerCodeFinder.tab = true;

    mDivision = reports::fnReportDivisionLookup(*TXTDIV_CODE, *TXTDIV_NAME, *TXTBUY_CODE);
    mDivision.pair.codeWidth = 10;
    mDivision.find = look(byCode, "바이어 팀 찾기");
    mDivision.fallback = look(narrowed, "바이어 팀 찾기");
    // the customer and the division keep their code until the name is looked up again
    mCustomer.keys = mDivision.keys = reports::PanelLookup::KeyRule::NoKey;

    // the two structure pairs of the classification band, within the chosen fabric group
    const auto group = [this] { return QStringLiteral("TG_CODE = ") + fnSqlStr(CBOTG_CODE->Text().trimmed()); };
    // The condition is a function, so the fabric group is read when the search runs and not now.
    // With no group chosen it asks for TG_CODE = '', not for every group. The subclass search adds
    // the formation code to it, so its choices depend on both boxes above.
    mStructure = reports::fnStructureLookup(*TXTTF_CODE, *TXTTF_NAME, "MK_FORMATION", "TF_CODE", "TF_NAME", group, "중분류");
    mSubclass = reports::fnStructureLookup(*TXTTFS_CODE, *TXTTFS_NAME, "MK_TEXTILE_FORMATION", "TFS_CODE", "TFS_NAME",
                          [this, group] { return group() + QStringLiteral(" AND TF_CODE = ") + fnSqlStr(TXTTF_CODE->Text().trimmed()); },
                          "소분류");
    mSubclass.key->nameHeader = QStringLiteral("소분류");

    // Comes last, when the looks, key rules and follow-up steps are all in place. The loop passes
    // the members themselves rather than copies.
    for (const reports::PanelLookup* l : {&mCustomer, &mBuyer, &mDivision, &mStructure, &mSubclass}) reports::sbWirePanelLookup(*l);
    reports::sbWirePanelCodeBox(mBuyer, mBuyerCodeFinder);
}

// The three class codes are read at the call, so the yarn kind search follows the latest group,
// formation and subclass.
reports::YarnClassBoxes KNTQ0910::fnYarnClassBoxes()
{
    return {*mDbMain, mYarnDic, *TXTYARN_GUBUN, CBOTG_CODE->Text(), TXTTF_CODE->Text(), TXTTFS_CODE->Text()};
}

void KNTQ0910::sbYarnGubun_Enter() { reports::sbYarnClass_Enter(fnYarnClassBoxes()); }

void KNTQ0910::sbYarnGubun_Find() { reports::sbYarnClass_Find(fnYarnClassBoxes()); }

// ---- the report button ----

std::optional<ReportRequest> KNTQ0910::fnPreOrderRequest()
{
    // Refuses before anything is built. The date is tested first, so with both the date and the
    // needle count wrong the user hears about the date.
    if (DATNOWDate->Text().trimmed().isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("조회일자를 입력하십시오."), platform::MB_OK, QStringLiteral("조회일자 누락"));
        return std::nullopt;
    }
    const std::optional<int> needles = reports::fnNeedleCount(txtCHIM_CNT->Text());
    if (!needles) return std::nullopt;
    // The formulas go by name, the parameters by position: fifteen in all, so their order must
    // match the report's. The two empty ones hold places 10 and 11 and keep the needle count
    // twelfth.
    ReportRequest r{QStringLiteral("KNTI0206_NEW")};
    r.formula(QStringLiteral("USER"), gsUserName).formula(QStringLiteral("T_SNAME"), QStringLiteral("공장명 : ") + gsSName);
    // Starts at 3, 전체, so that no chosen status means no restriction.
    int status = 3;
    for (int i = 0; i < 4; ++i)
        if (OptStatus[i]->Value()) status = i;
    r.parameter(DATNOWDate->Text().trimmed())
        .parameter(DATNOWDate2->Text().trimmed())
        .parameter(Opt_DAY->Value() ? QStringLiteral("0") : QStringLiteral("1"))
        .parameter(Opt_PrtGu[0]->Value() ? QStringLiteral("0") : QStringLiteral("1"))
        .parameter(QString::number(status))
        .parameter(CBOTG_CODE->Text().trimmed())
        .parameter(TxtCust_CODE->Text().trimmed())
        .parameter(TXTBUY_CODE->Text().trimmed())
        .parameter(TXTDIV_CODE->Text().trimmed())
        .parameter(QString())
        .parameter(QString())
        .parameter(QString::number(*needles));
    // the organisation from the top down: an "all" entry empties the positions below it
    QString dept, part, team;
    // Index 0 is the "all" entry and -1 means nothing chosen, and they differ: "all" stops the
    // descent, while -1 leaves its own level empty and goes on. Department 0 with part 2 sends
    // three empty values; department -1 with part 2 sends an empty department and the part's code.
    const int d = cboDEPT_NAME->ListIndex();
    if (d != 0) {
        if (d > 0) dept = reports::fnCode3(cboDEPT_NAME->ItemData(d));
        const int p = cboPART_NAME->ListIndex();
        if (p != 0) {
            if (p > 0) part = reports::fnCode3(cboPART_NAME->ItemData(p));
            const int t = CBOCUST_TEAM->ListIndex();
            if (t > 0) team = reports::fnCode3(CBOCUST_TEAM->ItemData(t));
        }
    }
    // Added whether filled or not, so that places 13 to 15 are always there.
    r.parameter(dept).parameter(part).parameter(team);
    return r;
}
