/*
 * Builds the invoice summary panel, a column of seven report buttons with their grouping options,
 * and turns a click on one of them into a report request. Grouping options react through one
 * table, kReactions, which sbGrouping_Click searches to set the shared level list and the boxes of
 * the row. A report button asks its request method for a ReportRequest and previews it only when
 * one comes back. The order button's request runs in a fixed order: date check, corrections
 * applied to the panel, then the boxes read, the report id chosen and the parameters appended.
 * Those parameters are positional, so the sb...Positions helpers must be called in the order the
 * report expects.
 */
#include "reports/invoice_summary/KNTQ08247.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <functional>

#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/labels.h"
#include "platform/dialogs.h"
#include "reports/common/org_level.h"
#include "reports/common/org_level_boxes.h"
#include "reports/common/report_panel.h"
#include "reports/invoice_summary/invoice_run.h"

namespace {

using reports::reading::trimmed;
namespace invoice = reports::invoice;

using invoice::kCompanyLevel;
using invoice::kDetailLevel;

// What a grouping option does to a box of its row.
enum class Box { Keep, Enable, Disable, EnableUntick, DisableUntick };
// Unticking is separate from disabling: plain Disable leaves the tick as it was, so a greyed box
// can still read as ticked. A null box is skipped, and Keep touches neither the state nor the
// tick.
void sbApply(CheckBox* box, Box how)
{
    if (!box || how == Box::Keep) return;
    box->setEnabled(how == Box::Enable || how == Box::EnableUntick);
    if (how == Box::EnableUntick || how == Box::DisableUntick) box->setValue(0);
}

// The reactions of the grouping options: the level list's index, the row's two boxes (the yarn
// return row's "업체별" and "영업팀", the deposit rows' "영업팀") and the shift options
// (Keep, Enable, or DisableUntick: "전체" chosen and the three disabled). Index -1: every other index.
struct Reaction {
    KNTQ08247::Row row;
    int index;
    int level;
    // The defaults are all Keep, so an entry with three values changes the level list and nothing
    // else in its row.
    Box first = Box::Keep, second = Box::Keep, shift = Box::Keep;
};
using R = KNTQ08247;
// The order of entries matters, because the first match wins and -1 matches every index. An exact
// index must therefore stand above the -1 entry of its row; below it, it would never be reached.
// Each row ends in a -1 entry, so an option without its own line still gets a reaction: YarnBack
// index 2 passes 3 and 0, then takes the detail level with both boxes enabled.
const Reaction kReactions[] = {
    {R::OrderCancel, 0, kCompanyLevel},
    {R::OrderCancel, -1, kDetailLevel},
    {R::YarnReceipt, 0, kCompanyLevel},
    {R::YarnReceipt, -1, kDetailLevel},
    {R::FabricShipment, 0, kCompanyLevel},
    {R::FabricShipment, -1, kDetailLevel},
    {R::YarnBack, 3, kCompanyLevel, Box::Disable, Box::Disable},
    {R::YarnBack, 0, kDetailLevel, Box::Disable, Box::Enable},
    {R::YarnBack, -1, kDetailLevel, Box::Enable, Box::Enable},
    {R::FabricDefect, 1, kDetailLevel, Box::Keep, Box::Keep, Box::Enable},
    {R::FabricDefect, 0, kCompanyLevel, Box::Keep, Box::Keep, Box::DisableUntick},
    {R::FabricDefect, -1, kDetailLevel, Box::Keep, Box::Keep, Box::DisableUntick},
    {R::DepositBilling, 0, kCompanyLevel, Box::EnableUntick},
    {R::DepositBilling, -1, kDetailLevel, Box::DisableUntick},
    {R::DepositPayment, 0, kCompanyLevel, Box::EnableUntick},
    {R::DepositPayment, -1, kDetailLevel, Box::DisableUntick},
};

} // namespace

KNTQ08247::KNTQ08247() : reports::SummaryPanel(QStringLiteral("KNTQ08247"), QStringLiteral("종합현황 - 송장관리"), Form::Invoices)
{
    QVBoxLayout* bands = fnPanelFrame();
    sbSummaryBands(bands);
    Opt_MON->setEnabled(true);

    // SSPanel1: the seven report buttons in one column, each followed by its options and boxes
    QVBoxLayout* column = fnReportColumn();

    QHBoxLayout* r = fnReportRow(BTNKNTQ08C4, "BTNKNTQ08C4", "일 오더 수주 캔슬 현황");
    sbRowOptions(r, BTNKNTQ08C4_opt_GUBUN, "BTNKNTQ08C4_opt_GUBUN", {"업체별", "품목별", "영업팀별"});
    BTNKNTQ08C4_SALE = fnRowCheck(r, "BTNKNTQ08C4_SALE", "영업팀");
    r->addStretch(1);
    r = fnReportRow(BTNKNTQ0201, "BTNKNTQ0201", "원사 입고.반품 내역");
    sbRowOptions(r, BTNKNTQ0201_opt_GUBUN, "BTNKNTQ0201_opt_GUBUN", {"업체별", "창고별", "영업팀별"});
    chkKNTQ0201_SALE = fnRowCheck(r, "chkKNTQ0201_SALE", "영업팀");
    r->addStretch(1);
    r = fnReportRow(BTNKNTQ08A77, "BTNKNTQ08A77", "원사 투입반입, 출고반입 현황");
    // The captions are listed by option index, and the second list gives the order on screen:
    // index 3 "업체별" comes first, then 0, 1 and 2. The reactions and the design state use the
    // index, not the place on screen.
    sbRowOptions(r, BTNKNTQ08A77_opt_GUBUN, "BTNKNTQ08A77_opt_GUBUN", {"투입처별", "창고별", "영업팀별", "업체별"}, {3, 0, 1, 2});
    chkCUST = fnRowCheck(r, "chkCUST", "업체별");
    chkKNTQ08A77_SALE = fnRowCheck(r, "chkKNTQ08A77_SALE", "영업팀");
    r->addStretch(1);
    r = fnReportRow(BTNKNTQ08C5, "BTNKNTQ08C5", "일 원단 생산불량.입고반품 현황");
    sbRowOptions(r, Opt_SORT, "Opt_SORT", {"업체별", "생산처별", "출고지별", "영업팀별"});
    chkKNTQ08C5_SALE = fnRowCheck(r, "chkKNTQ08C5_SALE", "영업팀");
    // A second option set on the same row. The reactions let the user change it only under "생산처별"
    // (index 1); the other groupings put it back to "전체" and disable it.
    sbRowOptions(r, OptDN2, "OptDN2", {"주간", "야간", "전체"});
    r->addStretch(1);
    r = fnReportRow(BTNKNTQ08A2, "BTNKNTQ08A2", "일 원단 출고.반입 현황");
    // The empty caption holds the place of index 1, which the order list leaves out, so
    // optKNTQ08A2[1] stays null. Code that walks this array has to test for null.
    sbRowOptions(r, optKNTQ08A2, "optKNTQ08A2", {"업체별", "", "검단실별", "출고처별", "영업팀별"}, {0, 2, 3, 4});
    chkKNTQ08A2_SALE = fnRowCheck(r, "chkKNTQ08A2_SALE", "영업팀");
    // never shown and never enabled: the amount basis always reads not ticked
    chk_AMT_gub = fnRowCheck(r, "chk_AMT_gub", "금액기준");
    chk_AMT_gub->setVisible(false);
    chk_AMT_gub->setEnabled(false);
    r->addStretch(1);
    r = fnReportRow(btnKNTQ08H8_2, "btnKNTQ08H8_2", "일일 입금 청구 현황");
    sbRowOptions(r, optKNTQ08H8_2, "optKNTQ08H8_2", {"업체별", "영업팀별"});
    chkKNTQ08H8_2_SALE = fnRowCheck(r, "chkKNTQ08H8_2_SALE", "영업팀");
    r->addStretch(1);
    r = fnReportRow(BTNKNTQ08H8, "BTNKNTQ08H8", "일일 입금 결제 현황");
    sbRowOptions(r, optKNTQ08H8, "optKNTQ08H8", {"업체별", "영업팀별"});
    chkKNTQ08H8_SALE = fnRowCheck(r, "chkKNTQ08H8_SALE", "영업팀");
    r->addStretch(1);
    column->addStretch(1);
    sbSummaryReportArea(bands);

    // the reactions, alike for the user's click and the panel's own choice
    const auto wire = [this](Row row, OptionButton* const* options, int size) {
        // The row and the index are captured by value because the handler runs long after this
        // loop has ended. The null test passes over the gap in optKNTQ08A2.
        for (int i = 0; i < size; ++i)
            if (options[i]) options[i]->Click = [this, row, i] { fnTrapped([&] { sbGrouping_Click(row, i); }); };
    };
    // The last argument has to equal the length of the option array, since only a pointer is
    // passed.
    wire(OrderCancel, BTNKNTQ08C4_opt_GUBUN, 3);
    wire(YarnReceipt, BTNKNTQ0201_opt_GUBUN, 3);
    wire(YarnBack, BTNKNTQ08A77_opt_GUBUN, 4);
    wire(FabricDefect, Opt_SORT, 4);
    wire(FabricShipment, optKNTQ08A2, 5);
    wire(DepositBilling, optKNTQ08H8_2, 2);
    wire(DepositPayment, optKNTQ08H8, 2);

    // the design state
    for (OptionButton* o : {BTNKNTQ08C4_opt_GUBUN[0], BTNKNTQ0201_opt_GUBUN[0], BTNKNTQ08A77_opt_GUBUN[3], Opt_SORT[0], OptDN2[2], optKNTQ08A2[0],
                            optKNTQ08H8_2[0], optKNTQ08H8[0], OPTALL, OPTR, OPT1, Opt_DAY})
        o->setValue(true);
    resize(1180, 780);

    // An empty request means that a check has already refused the run, so the handler ends without
    // a further message. The other report buttons follow the same pattern.
    BTNKNTQ08C4->Click = [this] {
        if (const auto req = fnOrderCancelRequest()) fnReport_Preview(*req);
    };
    BTNKNTQ0201->Click = [this] {
        if (const auto req = fnYarnReceiptReturnRequest()) fnReport_Preview(*req);
    };
    BTNKNTQ08A77->Click = [this] {
        if (const auto req = fnYarnBackRequest()) fnReport_Preview(*req);
    };
    // the defects' "영업팀별" has no report: its empty id is refused by the frame
    BTNKNTQ08C5->Click = [this] {
        // The request is built first, so its corrections are applied to the panel even when the id
        // is then refused.
        if (const auto req = fnFabricDefectRequest(); req && reports::fnReportIdFound(req->reportId)) fnReport_Preview(*req);
    };
    BTNKNTQ08A2->Click = [this] {
        if (const auto req = fnFabricShipmentRequest()) fnReport_Preview(*req);
    };
    btnKNTQ08H8_2->Click = [this] {
        if (const auto req = fnDepositRequest(DepositKind::Billing)) fnReport_Preview(*req);
    };
    // the payment report opens through the panel's own check of its id
    BTNKNTQ08H8->Click = [this] {
        const auto req = fnDepositRequest(DepositKind::Payment);
        if (!req) return;
        // The result is kept rather than tested at once, so that the pointer goes back to normal
        // whether the id was accepted or refused. The return above comes before the hourglass is
        // set and needs no reset.
        const bool found = fnReport_Open(req->reportId);
        sbMousePointer_Default();
        if (found) fnReport_Preview(*req);
    };
}

void KNTQ08247::Form_Load()
{
    // the lists, the level list on "거래처", the defaults
    SummaryPanel::Form_Load();
    // the fabric defects' "업체별" and the yarn return's "업체별" as the panel opens
    fnTrapped([&] { sbGrouping_Click(FabricDefect, 0); });
    // These are the box states of the yarn return's "업체별" entry, set directly without going
    // through the reaction.
    fnTrapped([&] {
        chkCUST->setEnabled(false);
        chkKNTQ08A77_SALE->setEnabled(false);
    });
}

void KNTQ08247::sbForm_Default()
{
    SummaryPanel::sbForm_Default();
    // "일별" again hides the period's end; the order button's "업체별" puts the level on "거래처"
    fnTrapped([&] { reports::sbChooseAgain(*Opt_DAY); });
    // This comes last so that the level set by the order row's reaction is the one that stands
    // when the defaults are done.
    fnTrapped([&] { reports::sbChooseAgain(*BTNKNTQ08C4_opt_GUBUN[0]); });
}

// Finds the first entry for the row and option, sets the level list, then applies the box changes
// that belong to that row. The order, receipt and shipment rows have no box changes and end in the
// default case.
void KNTQ08247::sbGrouping_Click(Row row, int index)
{
    const Reaction* found = nullptr;
    for (const Reaction& x : kReactions)
        if (x.row == row && (x.index == index || x.index == -1)) {
            found = &x;
            break;
        }
    if (!found) return;
    // One level list serves all seven rows, so the last grouping clicked in any row decides the
    // level for all of them. The order request therefore cannot rely on the level matching its own
    // grouping and tests it again.
    CBOGUBUN_LIST->setListIndex(found->level);
    switch (row) {
    case YarnBack:
        sbApply(chkCUST, found->first);
        sbApply(chkKNTQ08A77_SALE, found->second);
        break;
    case DepositBilling: sbApply(chkKNTQ08H8_2_SALE, found->first); break;
    case DepositPayment: sbApply(chkKNTQ08H8_SALE, found->first); break;
    case FabricDefect:
        // "전체" is chosen before the options are disabled. Under "생산처별" the current shift choice is
        // kept and only made changeable.
        if (found->shift == Box::DisableUntick) OptDN2[2]->setValue(true);
        for (OptionButton* o : OptDN2) o->setEnabled(found->shift == Box::Enable);
        break;
    default: break;
    }
}

QString KNTQ08247::fnPeriodText(const QString& d, bool month)
{
    // Cuts by position and expects year, month and day at 0, 5 and 8, whatever the separators are.
    // For 2024-03-15 the daily text is "기준일 : 2024년 03월 15일" and the monthly one "기준일 : 2024년 03월
    // 01일 ~ 2024년 03월 15일".
    const QString y = d.mid(0, 4), m = d.mid(5, 2), day = d.mid(8, 2);
    if (month)
        return QStringLiteral("기준일 : ") + y + QStringLiteral("년 ") + m + QStringLiteral("월 01일 ~ ") + y + QStringLiteral("년 ") + m
            + QStringLiteral("월 ") + day + QStringLiteral("일");
    return QStringLiteral("기준일 : ") + y + QStringLiteral("년 ") + m + QStringLiteral("월 ") + day + QStringLiteral("일");
}

QString KNTQ08247::fnScopeTitle() const
{
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    // Levels 0 to 3 take the common heading and only level 4, the team, is composed here. An index
    // outside 0 to 4, such as -1 for no choice, gives an empty title.
    if (in.level < 0 || in.level > 4) return {};
    if (in.level < 4) return reports::fnOrgLevelHeading(in);
    // a team's heading keeps "사업본부 전체" and leaves "사업부 전체" out
    QString b = in.customerName;
    if (!in.deptText.isEmpty()) b += QLatin1Char(' ') + in.deptText;
    if (!in.partText.isEmpty() && in.partText != reports::kAllParts) b += QLatin1Char(' ') + in.partText;
    // Without a team name the heading closes with " 팀". Customer "A" with "사업본부 전체", all parts and
    // no team gives "A 사업본부 전체 팀".
    return in.teamText.isEmpty() ? b + QStringLiteral(" 팀") : b + QLatin1Char(' ') + in.teamText;
}

std::optional<ReportRequest> KNTQ08247::fnOrderCancelRequest()
{
    using invoice::fnThreeLines;
    const QString date = trimmed(DATNOWDate);
    if (!invoice::fnDateGiven(date)) return std::nullopt;
    // the combinations the reports cannot show, tested in turn: each told and set on the panel
    OptionButton* const* g = BTNKNTQ08C4_opt_GUBUN;
    // Reads the list each time it is called, so a later test sees the level an earlier correction
    // has set.
    const auto level = [this] { return CBOGUBUN_LIST->ListIndex(); };
    // The order of the corrections matters, since each test reads the panel as the previous ones
    // left it. With "업체별" chosen and "영업팀" ticked, the second entry switches to "영업팀별" and the
    // detail level, so the later level test finds nothing to correct and the last entry no longer
    // applies. Moving an entry can change which messages appear and which report is run.
    invoice::sbCorrect({
        {[&] { return !trimmed(cboTEAM_CODE).isEmpty() && !g[2]->Value(); },
         fnThreeLines(" '영업팀별' 선택 시에만 영업팀 선택 하실 수 있습니다.  ", 55, " 영업팀 미선택으로 적용되어 출력 합니다.               "),
         [&] {
             cboTEAM_NAME->setListIndex(0);
             cboTEAM_CODE->setListIndex(0);
         }},
        {[&] { return BTNKNTQ08C4_SALE->Value() == 1 && !g[2]->Value(); }, QStringLiteral(" '영업팀별'로 적용되어 출력 합니다.  "),
         [&] {
             g[2]->setValue(true);
             CBOGUBUN_LIST->setListIndex(kDetailLevel);
         }},
        {[&] { return Opt_Term->Value(); },
         fnThreeLines("'기간별' 조건으로는 조회 하실수 없습니다. ", 42, "'일별'로 적용되어 출력 합니다.            "),
         [&] { Opt_DAY->setValue(true); }},
        {[&] { return !g[0]->Value() && level() != kDetailLevel; },
         fnThreeLines("'S/#세부' 조건으로만 조회 하실수 있습니다. ", 43, "'S/#세부'로 적용되어 출력 합니다.          "),
         [&] { CBOGUBUN_LIST->setListIndex(kDetailLevel); }},
        {[&] { return !g[0]->Value() && !Opt_DAY->Value(); },
         fnThreeLines("'일별' 조건으로만 조회 하실수 있습니다. ", 40, "'일별'로 적용되어 출력 합니다.          "),
         [&] { Opt_DAY->setValue(true); }},
        {[&] { return g[0]->Value() && level() == kDetailLevel; },
         fnThreeLines("'S/#세부' 조건으로만 조회 하실수 없습니다. ", 43, "'거래처'로 적용되어 출력 합니다.          "),
         [&] { CBOGUBUN_LIST->setListIndex(kCompanyLevel); }},
    });

    // Read only after the corrections, which may have switched the period to "일별". Groupings other
    // than "업체별" are always daily by now, so only the company reports can be monthly.
    const bool month = Opt_MON->Value();
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    QString id, title;
    if (g[1]->Value()) {
        id = QStringLiteral("KNTQ08C4_ALL_TG_NEW");
    } else if (g[2]->Value()) {
        id = QStringLiteral("KNTQ08C4_ALL_NEW");
    } else {
        // Only the company grouping depends on the level checks. A refusal here leaves the
        // corrections made above in place on the panel.
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT01_NAME, cboPART01_NAME)) return std::nullopt;
        // The id carries the level digit and, for a month, a suffix: digit 2 gives
        // "KNTQ08C4_ALL_NEW_2", or "KNTQ08C4_ALL_NEW_2_MON" for a month.
        id = QStringLiteral("KNTQ08C4_ALL_NEW_") + QString::number(reports::fnOrgLevelDigit(in)) + (month ? QStringLiteral("_MON") : QString());
        title = fnScopeTitle();
    }

    ReportRequest r = fnRequest(id, fnPeriodText(date, month), in);
    r.formula(QStringLiteral("BEDEPT"), QStringLiteral("1")).formula(QStringLiteral("TT_NAME"), title);
    // "영업팀별" sends an empty grouping. The corrections guarantee that a ticked "영업팀" box goes with
    // that grouping, so the box's own empty value is sent only together with an empty grouping.
    const QString grouping = g[0]->Value() ? QStringLiteral("1") : g[1]->Value() ? QStringLiteral("2") : QString();
    sbHeadPositions(r, date, in);
    // Positions 6 to 8, directly after the five head positions. The sales block then takes 9 to
    // 11, the level and unit codes 12 to 15, and the month flag 16. Adding or moving a value
    // shifts all those behind it.
    r.parameter(trimmed(CBOTG_CODE)).parameter(grouping).parameter(BTNKNTQ08C4_SALE->Value() == 1 ? QString() : QStringLiteral("1"));
    sbOrgPositions(r, in, QString::number(reports::fnOrgLevelDigit(in)));
    r.parameter(invoice::fnMonthFlag(month));
    return r;
}

ReportRequest KNTQ08247::fnRequest(const QString& id, const QString& period, const reports::OrgLevelInput& in) const
{
    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), period)
        .formula(QStringLiteral("USER"), QStringLiteral("보고자 : ") + gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.customerName);
    return r;
}

void KNTQ08247::sbHeadPositions(ReportRequest& r, const QString& date, const reports::OrgLevelInput& in) const
{
    // These have to be appended before any other parameter, because a value's position is fixed by
    // the order of the calls.
    r.parameter(date).parameter(fnScopeParam()).parameter(fnWorkKindParam()).parameter(in.customerCode).parameter(in.poNo);
}

void KNTQ08247::sbOrgPositions(ReportRequest& r, const reports::OrgLevelInput& in, const QString& level) const
{
    sbSalesPositions(r);
    sbLevelPositions(r, in, level);
}

void KNTQ08247::sbSalesPositions(ReportRequest& r) const
{
    // Taken straight from the boxes and not from the OrgLevelInput, so a correction that clears
    // the team must have run before this call.
    r.parameter(trimmed(cboTEAM_CODE)).parameter(trimmed(TXTBUY_CODE)).parameter(trimmed(TXTDIV_CODE));
}

void KNTQ08247::sbLevelPositions(ReportRequest& r, const reports::OrgLevelInput& in, const QString& level) const
{
    // The unit codes are derived from the same input that gave the level and the title, which
    // keeps the three in step within one request.
    const reports::OrgCodes codes = reports::fnOrgCodes(in);
    r.parameter(level).parameter(codes.dept).parameter(codes.part).parameter(codes.team);
}
