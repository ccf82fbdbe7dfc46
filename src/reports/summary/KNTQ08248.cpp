/*
 * Builds a panel with one row per report, a button followed by its options, and turns the state of
 * those controls into report requests. The controls are the only state: a click reads them afresh,
 * so nothing has to be kept in step between clicks. The four yarn and fabric day reports share one
 * path, from their click handler through a small chooser to fnScopeDayRequest, which checks the
 * input, gathers it, has the run worked out and fills in the report's texts. The other buttons are
 * connected by the sbWire methods called at the end of the constructor.
 */
#include "reports/summary/KNTQ08248.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "platform/dialogs.h"
#include "reports/common/org_level_boxes.h"

namespace {

using reports::reading::chosen;
using reports::reading::trimmed;

// Compared with the text of the grouping list in sbGroupingLevel_Click, so it must match the
// list's entry to the letter; otherwise the detail boxes would stay locked.
const QString kDetailLevel = QStringLiteral("S/#세부");

} // namespace

KNTQ08248::KNTQ08248() : reports::SummaryPanel(QStringLiteral("KNTQ08248"), QStringLiteral("종합관리 - 수불관리"))
{
    QVBoxLayout* bands = fnPanelFrame();
    sbSummaryBands(bands);

    // SSPanel1: the report buttons in one column, each followed by its options
    QVBoxLayout* column = fnReportColumn();
    // Makes a pair of boxes, index 0 for quantity and 1 for amount, with the index as the name's
    // suffix: chkKNTQ0304_MACH_0 and chkKNTQ0304_MACH_1.
    const auto checks = [&](QHBoxLayout* r, CheckBox** into, const char* name) {
        for (int i = 0; i < 2; ++i)
            into[i] = fnRowCheck(r, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i).toLatin1().constData(), i ? "금액" : "수량");
    };
    const std::initializer_list<const char*> byCompany = {"업체별", "영업팀별", "품목별"};
    const std::initializer_list<const char*> qtyAmount = {"수량", "금액"};

    QHBoxLayout* r = fnReportRow(btnKNTQ08C4_1, "btnKNTQ08C4_1", "일 오더 수주 현황");
    // Captions stand at their option's index, and the number list gives the indexes to show and
    // their order: 0, 4, 1 puts the sales team between company and item. Indexes 2 and 3 have
    // blank captions and are not listed. Code that tests an option goes by index, not by its place
    // on the screen.
    sbRowOptions(r, optJOB_GUBUN, "optJOB_GUBUN", {"업체별", "품목별", "", "", "영업팀별"}, {0, 4, 1});
    sbRowOptions(r, optKNTQ08C4_1, "optKNTQ08C4_1", {"수주", "작지", "추가", "캔슬", "오더수주"}, {1, 2, 3, 0, 4});
    checks(r, chkKNTQ08C4_1, "chkKNTQ08C4_1");
    chkSaleTeam = fnRowCheck(r, "chkSaleTeam", "영업팀");
    chkKNTQ08C4_1_SEBU = fnRowCheck(r, "chkKNTQ08C4_1_SEBU", "세부");
    // Locked at first; sbGroupingLevel_Click opens it when the detail level is picked while the
    // company grouping is on.
    chkKNTQ08C4_1_SEBU->setEnabled(false);
    r->addStretch(1);

    r = fnReportRow(btnKNTQ08C4_4, "btnKNTQ08C4_4", "일 원사 입고 현황");
    sbRowOptions(r, optKNTQ08C4_4, "optKNTQ08C4_4", byCompany);
    chkKNTQ08C4_4_TEAM = fnRowCheck(r, "chkKNTQ08C4_4_TEAM", "영업팀");
    chkKNTQ08C4_4_SEBU = fnRowCheck(r, "chkKNTQ08C4_4_SEBU", "세부");
    r->addStretch(1);

    r = fnReportRow(btnKNTQ08C4_5, "btnKNTQ08C4_5", "일 원사 투입 현황");
    sbRowOptions(r, optKNTQ08C4_5, "optKNTQ08C4_5", byCompany);
    chkKNTQ08C4_5_TEAM = fnRowCheck(r, "chkKNTQ08C4_5_TEAM", "영업팀");
    chkKNTQ08C4_5_SEBU = fnRowCheck(r, "chkKNTQ08C4_5_SEBU", "세부");
    r->addStretch(1);

    // the fabric rows: grouping, quantity or amount, sales team, detail
    const auto fabricRow = [&](btnButton*& b, const char* id, const char* caption, OptionButton** by, OptionButton** measure, CheckBox*& sale,
                               CheckBox*& detail) {
        // The control names are put together from the id: "KNTQ08C4_6" gives btnKNTQ08C4_6,
        // optKNTQ08C4_6, btnKNTQ08C4_6_optAmt_Gu, chkKNTQ08C4_6_SALE and chkKNTQ08C4_6_SEBU. The
        // button and the two boxes come in as references to pointers, because the members are
        // assigned in here.
        const QByteArray n(id);
        QHBoxLayout* fr = fnReportRow(b, ("btn" + n).constData(), caption);
        sbRowOptions(fr, by, ("opt" + n).constData(), byCompany);
        sbRowOptions(fr, measure, ("btn" + n + "_optAmt_Gu").constData(), qtyAmount);
        sale = fnRowCheck(fr, ("chk" + n + "_SALE").constData(), "영업팀");
        detail = fnRowCheck(fr, ("chk" + n + "_SEBU").constData(), "세부");
        fr->addStretch(1);
    };
    fabricRow(btnKNTQ08C4_6, "KNTQ08C4_6", "일 원단 생산 현황", optKNTQ08C4_6, btnKNTQ08C4_6_optAmt_Gu, chkKNTQ08C4_6_SALE, chkKNTQ08C4_6_SEBU);
    fabricRow(btnKNTQ08C4_7, "KNTQ08C4_7", "일 원단 출고 현황", optKNTQ08C4_7, btnKNTQ08C4_7_optAmt_Gu, chkKNTQ08C4_7_SALE, chkKNTQ08C4_7_SEBU);

    r = fnReportRow(btnKNTQ08C4_26, "btnKNTQ08C4_26", "일 입금 청구 현황 ");
    // Item comes first in this row, so the company grouping is index 1, not 0 as in the other day
    // reports. The design state below and sbGroupingLevel_Click both use 1 for it.
    sbRowOptions(r, optKNTQ08C4_26, "optKNTQ08C4_26", {"품목별", "업체별", "영업팀별"});
    sbRowOptions(r, btnKNTQ08C4_26_optAmt_Gu, "btnKNTQ08C4_26_optAmt_Gu", qtyAmount);
    chkKNTQ08C4_26_SALE = fnRowCheck(r, "chkKNTQ08C4_26_SALE", "영업팀");
    chkKNTQ08C4_26_SEBU = fnRowCheck(r, "chkKNTQ08C4_26_SEBU", "세부");
    CHKVND = fnRowCheck(r, "CHKVND", "VND");
    r->addStretch(1);

    r = fnReportRow(BTNKNTQ08H8_3, "BTNKNTQ08H8_3", "일 입금 결제금 현황");
    sbRowOptions(r, optKNTQ08HB_3, "optKNTQ08HB_3", byCompany);
    chkKNTQ08HB_3_SALE = fnRowCheck(r, "chkKNTQ08HB_3_SALE", "영업팀");
    chkKNTQ08B_3_SEBU = fnRowCheck(r, "chkKNTQ08B_3_SEBU", "세부");
    chkKNTQ08B_3_CHKVND = fnRowCheck(r, "chkKNTQ08B_3_CHKVND", "VND");
    // Index 1 has a blank caption and is skipped, so the shown options keep the indexes 0, 2, 3
    // and 4.
    sbRowOptions(r, optKNTQ08B_3, "optKNTQ08B_3", {"편직", "", "기타", "운송", "전체"}, {0, 2, 3, 4});
    ChkVAT = fnRowCheck(r, "ChkVAT", "부가세 포함");
    r->addStretch(1);

    // the upper line stands above the order-balance button, the lower one below the last button
    SSPanel21 = fnSeparatorLine(SSPanel1, "SSPanel21");
    column->addWidget(SSPanel21);
    r = fnReportRow(btnKNTI0115_3, "btnKNTI0115_3", "품목별 침수별 오더잔량 현황");
    sbRowOptions(r, btnKNTI0115_3_Opt_Gubn, "btnKNTI0115_3_Opt_Gubn", {"침수별", "조직별", "업체별 스타일"});
    r->addStretch(1);
    r = fnReportRow(btnKNTI0115_4, "btnKNTI0115_4", "품목별 침수별 기계정지 현황");
    sbRowOptions(r, btnKNTI0115_4_Opt_Gubn, "btnKNTI0115_4_Opt_Gubn", {"침수별", "조직별"});
    sbRowOptions(r, btnKNTI0115_4_Opt_Gubn1, "btnKNTI0115_4_Opt_Gubn1", {"가동", "정지", "전체"});
    r->addStretch(1);
    r = fnReportRow(btnKNTI0115_4_1, "btnKNTI0115_4_1", "품목별 침수별 기계가동 현황");
    sbRowOptions(r, btnKNTI0115_4_1_Opt_Gubn, "btnKNTI0115_4_1_Opt_Gubn", {"침수별", "조직별"});
    r->addStretch(1);
    r = fnReportRow(btnKNTQ08C4_8_1, "btnKNTQ08C4_8_1", "사종별 원사재고 현황");
    r->addStretch(1);
    r = fnReportRow(btnKNTI0115_MACH, "btnKNTI0115_MACH", "품목별 설비 생산수주 현황");
    r->addStretch(1);
    r = fnReportRow(BTNKNTQ0304_AMT, "BTNKNTQ0304_AMT", "과별 일 설비 생산수량 생산금액 현황");
    {
        QWidget* g = reports::fnPanelRowGroup(SSPanel1, r, "Frame_hoki");
        Opt_hoki_amt = reports::fnPanelOption(g, QStringLiteral("Opt_hoki_amt"), "과별");
        Opt_tg_amt = reports::fnPanelOption(g, QStringLiteral("Opt_tg_amt"), "품목별");
    }
    checks(r, chkKNTQ0304_MACH, "chkKNTQ0304_MACH");
    r->addStretch(1);
    r = fnReportRow(BTNKNTQ0304_CHUL, "BTNKNTQ0304_CHUL", "품목별 일 출고수량 출고금액 현황");
    checks(r, chkKNTQ0304_CHUL, "chkKNTQ0304_CHUL");
    r->addStretch(1);
    SSPanel23 = fnSeparatorLine(SSPanel1, "SSPanel23");
    column->addWidget(SSPanel23);
    column->addStretch(1);
    // Has to come before the design state, which sets options from all over the panel and needs
    // them to exist.
    sbSummaryReportArea(bands);

    // the design state
    for (OptionButton* o : {optJOB_GUBUN[0], optKNTQ08C4_4[0], optKNTQ08C4_5[0], optKNTQ08C4_6[0], btnKNTQ08C4_6_optAmt_Gu[0], optKNTQ08C4_7[0],
                            btnKNTQ08C4_7_optAmt_Gu[0], optKNTQ08C4_26[1], btnKNTQ08C4_26_optAmt_Gu[0], optKNTQ08HB_3[0], optKNTQ08B_3[0],
                            btnKNTI0115_3_Opt_Gubn[0], btnKNTI0115_4_Opt_Gubn[0], btnKNTI0115_4_Opt_Gubn1[1], btnKNTI0115_4_1_Opt_Gubn[0],
                            Opt_hoki_amt, OPTALL, OPTR, OPT1, Opt_DAY})
        o->setValue(true);
    // Quantity and amount are separate boxes in these rows, so both can be on together, and both
    // start ticked.
    for (CheckBox* c : {chkKNTQ08C4_1[0], chkKNTQ08C4_1[1], chkKNTQ0304_MACH[0], chkKNTQ0304_MACH[1], chkKNTQ0304_CHUL[0], chkKNTQ0304_CHUL[1]})
        c->setValue(1);
    resize(1180, 820);

    // An empty request means that a check stopped the run, and then no preview is opened. The same
    // holds for the next three buttons.
    btnKNTQ08C4_4->Click = [this] {
        if (const auto req = fnYarnDayRequest(false)) fnReport_Preview(*req);
    };
    btnKNTQ08C4_5->Click = [this] {
        if (const auto req = fnYarnDayRequest(true)) fnReport_Preview(*req);
    };
    btnKNTQ08C4_6->Click = [this] {
        if (const auto req = fnFabricDayRequest(false)) fnReport_Preview(*req);
    };
    btnKNTQ08C4_7->Click = [this] {
        if (const auto req = fnFabricDayRequest(true)) fnReport_Preview(*req);
    };
    sbWireFixedScopeButtons();
    sbWireOrderIntake();
    sbWireEquipmentButtons();
    sbWireBillingDeposits();
}

// Cuts by position and skips the separators at 4 and 7, so the date must be ten characters with
// the year first: "2008/05/01" gives "기준일 : 2008년 05월 01일". A shorter text leaves parts blank and
// raises no error.
QString KNTQ08248::fnBaseDateText(const QString& d)
{
    return QStringLiteral("기준일 : ") + d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ") + d.mid(8, 2) + QStringLiteral("일");
}

// Sets the detail boxes by the level in the grouping list. At the detail level the user may
// choose, so the boxes are open and start unticked; at any other level they are locked, and the
// code decides the tick.
void KNTQ08248::sbGroupingLevel_Click()
{
    const bool detailLevel = CBOGUBUN_LIST->Text().trimmed() == kDetailLevel;
    // a box whose grouping shows another option keeps its state
    const auto rule = [&](OptionButton* option, CheckBox* box, bool ticked) {
        if (!option->Value()) return;
        box->setEnabled(detailLevel);
        // With ticked true, the detail level gives 0 and another level gives 1. A tick the user
        // made at the detail level is cleared when this runs again.
        box->setValue(!detailLevel && ticked ? 1 : 0);
    };
    // The one box whose tick depends on a second option: away from the detail level it is ticked
    // only while option 4, "오더수주", is chosen.
    rule(optJOB_GUBUN[0], chkKNTQ08C4_1_SEBU, optKNTQ08C4_1[4]->Value());
    rule(optJOB_GUBUN[0], chkKNTQ08C4_6_SEBU, true);
    rule(optKNTQ08C4_4[0], chkKNTQ08C4_4_SEBU, true);
    rule(optKNTQ08C4_5[0], chkKNTQ08C4_5_SEBU, true);
    rule(optKNTQ08C4_6[0], chkKNTQ08C4_6_SEBU, true);
    rule(optKNTQ08C4_7[0], chkKNTQ08C4_7_SEBU, true);
    rule(optKNTQ08HB_3[0], chkKNTQ08B_3_SEBU, true);
    // Index 1 is the company grouping in this row, see the constructor.
    rule(optKNTQ08C4_26[1], chkKNTQ08C4_26_SEBU, true);
}

std::optional<ReportRequest> KNTQ08248::fnYarnDayRequest(bool input)
{
    // These reports have no choice between quantity and amount, hence the null measure, which
    // fnScopeDayRequest takes as quantity.
    return input ? fnScopeDayRequest("KNTQ08C4_5", optKNTQ08C4_5, chkKNTQ08C4_5_SEBU, chkKNTQ08C4_5_TEAM, nullptr)
                 : fnScopeDayRequest("KNTQ08C4_4", optKNTQ08C4_4, chkKNTQ08C4_4_SEBU, chkKNTQ08C4_4_TEAM, nullptr);
}

std::optional<ReportRequest> KNTQ08248::fnFabricDayRequest(bool shipped)
{
    // The fabric rows do have the quantity and amount options, so their array is passed along.
    // Boxes and options must come from the same row as the report id, because nothing further down
    // compares them.
    return shipped ? fnScopeDayRequest("KNTQ08C4_7", optKNTQ08C4_7, chkKNTQ08C4_7_SEBU, chkKNTQ08C4_7_SALE, btnKNTQ08C4_7_optAmt_Gu)
                   : fnScopeDayRequest("KNTQ08C4_6", optKNTQ08C4_6, chkKNTQ08C4_6_SEBU, chkKNTQ08C4_6_SALE, btnKNTQ08C4_6_optAmt_Gu);
}

std::optional<ReportRequest> KNTQ08248::fnScopeDayRequest(const char* base, OptionButton* const* grouping, CheckBox* detail, CheckBox* team,
                                                          OptionButton* const* measure)
{
    // Both checks come before any control is read for the request, and either of them can end it
    // empty.
    if (!fnCheckReportInput(1)) return std::nullopt;
    if (!fnCheckReportPeriod(int(reports::ReportPeriod::Day))) return std::nullopt;
    reports::ScopeRunInput in;
    // A copy of the organisation boxes as they stand now. Later changes to the controls do not
    // reach it, which matters for the level reset below.
    in.org = reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    in.grouping = chosen(grouping, 3);
    in.detail = detail->Value() == 1;
    in.team = team->Value() == 1;
    // Option 0 is quantity, so amount means that option 0 is off. The null test comes first
    // because the yarn reports pass no array.
    in.amount = measure && !measure[0]->Value();
    in.date = trimmed(DATNOWDate);
    in.scope = fnScopeParam();
    in.workKind = fnWorkKindParam();
    in.progress = fnProgressParam();
    in.salesTeam = trimmed(cboTEAM_CODE);
    in.buyer = trimmed(TXTBUY_CODE);
    in.division = trimmed(TXTDIV_CODE);
    in.itemClass = trimmed(CBOTG_CODE);
    // The result is dereferenced unchecked, so the id must be one that fnScopeForm knows. A new
    // caller needs its form there first.
    const reports::ScopeForm& form = *reports::fnScopeForm(QLatin1String(base));
    const reports::ScopeRun run = reports::fnScopeRun(form, in);
    // The run can ask for the grouping level to be changed. The user is told, and the list is
    // moved to index 5 so that the screen agrees with the report; the run itself is not worked out
    // again.
    if (run.levelReset) {
        platform::Dialogs::current().msgBox(reports::fnScopeLevelResetText(), platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회 조건 변경"));
        CBOGUBUN_LIST->setListIndex(5);
        // The copy was taken before the list moved, so it has to follow by hand: the check below
        // reads the level from it, not from the list. That check is made only when the run reports
        // a refusal, and the request ends only if the check fails as well.
        in.org.level = 5;
    }
    // the requirement's box and focus
    if (run.refusal && !reports::fnOrgLevelChecked(in.org, txtCust_NAME, cboDEPT01_NAME, cboPART01_NAME)) return std::nullopt;
    const QString d = in.date;
    // The report id comes from the run, not from the base id passed in. The style number is given
    // only as a text for the report: it is not part of the run's input, so it has no influence on
    // the parameters.
    ReportRequest r{run.reportId};
    r.formula(QStringLiteral("TODAY"), fnBaseDateText(d))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.org.customerName)
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO))
        .formula(QStringLiteral("TT_NAME"), run.title);
    // Replaces the whole parameter list with the run's, so a parameter added to the request before
    // this line would be lost.
    r.parameters = run.parameters;
    return r;
}
