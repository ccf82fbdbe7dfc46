// The invoice summary panel's two fabric buttons: the defects found at inspection and the fabric
// that came back (BTNKNTQ08C5), and the fabric shipped and brought back (BTNKNTQ08A2). Both run
// as the order button does: the date check, their corrections (each told in its box and applied
// on the panel), the report of the grouping, and under "업체별" the level checks and the scope
// title.
#include <functional>

#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/org_level.h"
#include "reports/common/org_level_boxes.h"
#include "reports/invoice_summary/KNTQ08247.h"

// named apart: the panel's files are built together
namespace invoice_fabric {

using reports::reading::trimmed;

constexpr int kCustomersLevel = 0, kTeamLevel = 4, kStyleDetail = 5;

struct Correction {
    std::function<bool()> applies;
    QString text;
    std::function<void()> change;
};

QString fnThreeLines(const char* rule, int blanks, const char* applied)
{
    return QString::fromUtf8(rule) + QStringLiteral("\r\n") + QString(blanks, QLatin1Char(' ')) + QStringLiteral("\r\n") + QString::fromUtf8(applied);
}

// Each correction that applies, in turn: told in its box, then set on the panel.
void sbCorrect(const std::vector<Correction>& corrections)
{
    for (const Correction& c : corrections)
        if (c.applies()) {
            platform::Dialogs::current().msgBox(c.text, platform::MB_OK | platform::MB_INFORMATION, QStringLiteral("조회 조건 변경"));
            c.change();
        }
}

// The texts both buttons share, by their correction.
const QString kDetailToCustomers =
    fnThreeLines("'S/#세부' 조건으로는 조회 하실수 없습니다. ", 43, "'거래처'로 적용되어 출력 합니다.           ");
const QString kTermToDay = fnThreeLines("'기간별' 조건으로는 조회 하실수 없습니다. ", 42, "'일별'로 적용되어 출력 합니다.            ");
const QString kDayOnly = fnThreeLines("'일별' 조건으로만 조회 하실수 있습니다.   ", 42, "'일별'로 적용되어 출력 합니다.            ");
const QString kTeamToDetail =
    fnThreeLines(" '업체별' 선택 시에만 조건을 변경 가능합니다.  ", 47, " 'S/#세부'로 적용되어 출력 합니다.             ");
const QString kNoSalesTeam = fnThreeLines(" '영업팀별' 선택 시에만 영업팀 조건을 변경 가능합니다.  ", 56,
                                          " 영업팀 미선택으로 적용되어 출력 합니다.                ");
const QString kBySalesTeam = QStringLiteral(" '영업팀별'로 적용되어 출력 합니다.  ");

using Corrections = std::vector<Correction>;

} // namespace invoice_fabric

// The corrections of a fabric button: under "업체별" the detail level and "기간별"; under the
// other groupings "일별" only, the team level (and, with the row's box ticked, any level) to the
// detail, a sales team only under "영업팀별", and "영업팀별" with the box cleared.
void KNTQ08247::sbFabricCorrections(bool byCompany, OptionButton* bySalesTeam, CheckBox* sale)
{
    // within the function: the panel's files are built together
    using namespace invoice_fabric;
    const auto level = [this] { return CBOGUBUN_LIST->ListIndex(); };
    if (byCompany) {
        invoice_fabric::sbCorrect(Corrections{
            {[&] { return level() == kStyleDetail; }, kDetailToCustomers, [&] { CBOGUBUN_LIST->setListIndex(kCustomersLevel); }},
            {[&] { return Opt_Term->Value(); }, kTermToDay, [&] { Opt_DAY->setValue(true); }},
        });
        return;
    }
    invoice_fabric::sbCorrect(Corrections{
        {[&] { return !Opt_DAY->Value(); }, kDayOnly, [&] { Opt_DAY->setValue(true); }},
        {[&] { return level() == kTeamLevel; }, kTeamToDetail, [&] { CBOGUBUN_LIST->setListIndex(kStyleDetail); }},
    });
    // the box asks for the detail, which the panel takes without a word
    if (sale->Value() == 1 && level() != kStyleDetail) CBOGUBUN_LIST->setListIndex(kStyleDetail);
    invoice_fabric::sbCorrect(Corrections{
        {[&] { return !trimmed(cboTEAM_NAME).isEmpty() && !bySalesTeam->Value(); }, kNoSalesTeam,
         [&] {
             cboTEAM_NAME->setListIndex(0);
             cboTEAM_CODE->setListIndex(0);
         }},
        {[&] { return sale->Value() == 1 && bySalesTeam->Value(); }, kBySalesTeam,
         [&] {
             reports::sbChooseAgain(*bySalesTeam);
             sale->setValue(0);
             CBOGUBUN_LIST->setListIndex(kStyleDetail);
         }},
    });
}

std::optional<ReportRequest> KNTQ08247::fnFabricRequest(bool byCompany, const QString& base, const QString& other, bool bedept)
{
    using invoice_fabric::trimmed;
    const QString date = trimmed(DATNOWDate);
    const bool month = Opt_MON->Value();
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    QString id = other, title;
    if (byCompany) {
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT01_NAME, cboPART01_NAME)) return std::nullopt;
        id = base + QString::number(reports::fnOrgLevelDigit(in)) + (month ? QStringLiteral("_MON") : QString());
        title = fnScopeTitle();
    }
    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), fnPeriodText(date, month))
        .formula(QStringLiteral("USER"), QStringLiteral("보고자 : ") + gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.customerName);
    if (bedept) r.formula(QStringLiteral("BEDEPT"), QStringLiteral("1"));
    r.formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO)).formula(QStringLiteral("TT_NAME"), title);
    r.parameter(date).parameter(fnScopeParam()).parameter(fnWorkKindParam()).parameter(in.customerCode).parameter(in.poNo);
    return r;
}

// The level digit under "업체별", "6" under the others; then the three units and the month flag.
void KNTQ08247::sbFabricTail(ReportRequest& r, bool byCompany)
{
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    const reports::OrgCodes codes = reports::fnOrgCodes(in);
    r.parameter(byCompany ? QString::number(reports::fnOrgLevelDigit(in)) : QStringLiteral("6"))
        .parameter(codes.dept)
        .parameter(codes.part)
        .parameter(codes.team)
        .parameter(Opt_MON->Value() ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<ReportRequest> KNTQ08247::fnFabricDefectRequest()
{
    using invoice_fabric::trimmed;
    if (!fnDateGiven()) return std::nullopt;
    OptionButton* const* g = Opt_SORT;
    sbFabricCorrections(g[0]->Value(), g[3], chkKNTQ08C5_SALE);
    const bool byCompany = g[0]->Value(), byPlace = g[1]->Value();
    // "영업팀별" has no report of its own: the empty id the frame refuses
    const QString other = byPlace ? QStringLiteral("KNTQ08C5_ALL_1_NEW") : g[2]->Value() ? QStringLiteral("KNTQ08C5_CHUL_NEW") : QString();
    std::optional<ReportRequest> r = fnFabricRequest(byCompany, QStringLiteral("KNTQ08C5_ALL_NEW_"), other, true);
    if (!r) return r;
    const QString grouping = byCompany ? QStringLiteral("1") : byPlace ? QStringLiteral("2") : g[2]->Value() ? QStringLiteral("3") : QString();
    const QString shift = !byPlace ? QString() : OptDN2[0]->Value() ? QStringLiteral("D") : OptDN2[1]->Value() ? QStringLiteral("N") : QString();
    r->parameter(trimmed(CBOFT_CODE))
        .parameter(trimmed(CBOIPT_CODE))
        .parameter(grouping)
        .parameter(chkKNTQ08C5_SALE->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE))
        .parameter(byPlace ? trimmed(cboDEPT_CODE) : QString())
        .parameter(shift);
    sbFabricTail(*r, byCompany);
    return r;
}

std::optional<ReportRequest> KNTQ08247::fnFabricShipmentRequest()
{
    using invoice_fabric::trimmed;
    if (!fnDateGiven()) return std::nullopt;
    OptionButton* const* g = optKNTQ08A2;
    sbFabricCorrections(g[0]->Value(), g[4], chkKNTQ08A2_SALE);
    const bool byCompany = g[0]->Value(), byShipTo = g[3]->Value();
    const QString other = byShipTo ? QStringLiteral("KNTQ08A2_CHUL_NEW") : QStringLiteral("KNTQ08A2_ALL_NEW");
    std::optional<ReportRequest> r = fnFabricRequest(byCompany, QStringLiteral("KNTQ08A2_ALL_NEW_"), other, false);
    if (!r) return r;
    const QString grouping = byCompany ? QStringLiteral("1") : g[2]->Value() ? QStringLiteral("2") : byShipTo ? QStringLiteral("3") : QString();
    r->parameter(trimmed(CBOIPT_CODE))
        .parameter(byShipTo ? trimmed(TXTCHULHA_COM) : QString())
        .parameter(grouping)
        .parameter(chkKNTQ08A2_SALE->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE))
        // the amount basis: the box is never shown, so the weights alone
        .parameter(chk_AMT_gub->Value() == 1 ? QStringLiteral("1") : QString());
    sbFabricTail(*r, byCompany);
    return r;
}

void KNTQ08247::sbFabricButtons()
{
    BTNKNTQ08C5->Click = [this] {
        if (const auto req = fnFabricDefectRequest(); req && reports::fnReportIdFound(req->reportId)) fnReport_Preview(*req);
    };
    BTNKNTQ08A2->Click = [this] {
        if (const auto req = fnFabricShipmentRequest()) fnReport_Preview(*req);
    };
}

bool KNTQ08247::fnDateGiven()
{
    using invoice_fabric::trimmed;
    if (!trimmed(DATNOWDate).isEmpty()) return true;
    platform::Dialogs::current().msgBox(QStringLiteral("조회일자를 입력하십시오."), platform::MB_OK, QStringLiteral("조회일자 누락"));
    return false;
}
