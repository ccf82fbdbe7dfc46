// The invoice summary panel's two fabric buttons: the defects found at inspection and the fabric
// that came back (BTNKNTQ08C5), and the fabric shipped and brought back (BTNKNTQ08A2). Both run
// as the other buttons do (invoice_run.h: the date check, the corrections each told in its box
// and applied on the panel; the panel's request and positions), with their own corrections, the
// report of the grouping, and under "업체별" the level checks and the scope title.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level.h"
#include "reports/common/org_level_boxes.h"
#include "reports/invoice_summary/KNTQ08247.h"
#include "reports/invoice_summary/invoice_run.h"

// The corrections of a fabric button: under "업체별" the detail level and "기간별"; under the
// other groupings "일별" only, the team level (and, with the row's box ticked, any level) to the
// detail, a sales team only under "영업팀별", and "영업팀별" with the box cleared.
void KNTQ08247::sbFabricCorrections(bool byCompany, OptionButton* bySalesTeam, CheckBox* sale)
{
    // within the function: the panel's files are built together
    namespace invoice = reports::invoice;
    using invoice::fnThreeLines;
    using invoice::fnToDaily;
    using reports::reading::trimmed;
    const auto level = [this] { return CBOGUBUN_LIST->ListIndex(); };
    const auto toDay = [this] { Opt_DAY->setValue(true); };
    if (byCompany) {
        invoice::sbCorrect({
            {[&] { return level() == invoice::kDetailLevel; },
             fnThreeLines("'S/#세부' 조건으로는 조회 하실수 없습니다. ", 43, "'거래처'로 적용되어 출력 합니다.           "),
             [&] { CBOGUBUN_LIST->setListIndex(invoice::kCompanyLevel); }},
            {[&] { return Opt_Term->Value(); }, fnToDaily("'기간별' 조건으로는 조회 하실수 없습니다. ", 42), toDay},
        });
        return;
    }
    invoice::sbCorrect({
        {[&] { return !Opt_DAY->Value(); }, fnToDaily("'일별' 조건으로만 조회 하실수 있습니다.   ", 42), toDay},
        {[&] { return level() == invoice::kTeamLevel; },
         fnThreeLines(" '업체별' 선택 시에만 조건을 변경 가능합니다.  ", 47, " 'S/#세부'로 적용되어 출력 합니다.             "),
         [&] { CBOGUBUN_LIST->setListIndex(invoice::kDetailLevel); }},
    });
    // the box asks for the detail, which the panel takes without a word
    if (sale->Value() == 1 && level() != invoice::kDetailLevel) CBOGUBUN_LIST->setListIndex(invoice::kDetailLevel);
    invoice::sbCorrect({
        {[&] { return !trimmed(cboTEAM_NAME).isEmpty() && !bySalesTeam->Value(); },
         fnThreeLines(" '영업팀별' 선택 시에만 영업팀 조건을 변경 가능합니다.  ", 56, " 영업팀 미선택으로 적용되어 출력 합니다.                "),
         [&] {
             cboTEAM_NAME->setListIndex(0);
             cboTEAM_CODE->setListIndex(0);
         }},
        {[&] { return sale->Value() == 1 && bySalesTeam->Value(); }, QStringLiteral(" '영업팀별'로 적용되어 출력 합니다.  "),
         [&] {
             reports::sbChooseAgain(*bySalesTeam);
             sale->setValue(0);
             CBOGUBUN_LIST->setListIndex(invoice::kDetailLevel);
         }},
    });
}

// The run of a fabric button up to position 5: the date check, the corrections, then under
// "업체별" (g[0]) the level checks, the level's file of `base` and its heading, under the other
// groupings the file `other` names once the corrections are applied. `in` is left with the scope
// the later positions read; nullopt when a check refused.
std::optional<ReportRequest> KNTQ08247::fnFabricRequest(OptionButton* const* g, OptionButton* bySalesTeam, CheckBox* sale, const QString& base,
                                                        const std::function<QString()>& other, bool bedept, reports::OrgLevelInput& in)
{
    using reports::reading::trimmed;
    const QString date = trimmed(DATNOWDate);
    if (!reports::invoice::fnDateGiven(date)) return std::nullopt;
    sbFabricCorrections(g[0]->Value(), bySalesTeam, sale);
    const bool month = Opt_MON->Value();
    in = reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT01_NAME, *cboPART01_NAME, *cboCUST01_NAME, *TXTPO_NO);
    QString id = other(), title;
    if (g[0]->Value()) {
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT01_NAME, cboPART01_NAME)) return std::nullopt;
        id = base + QString::number(reports::fnOrgLevelDigit(in)) + (month ? QStringLiteral("_MON") : QString());
        title = fnScopeTitle();
    }
    ReportRequest r = fnRequest(id, fnPeriodText(date, month), in);
    if (bedept) r.formula(QStringLiteral("BEDEPT"), QStringLiteral("1"));
    r.formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO)).formula(QStringLiteral("TT_NAME"), title);
    sbHeadPositions(r, date, in);
    return r;
}

// The level digit under "업체별", "6" under the others; the three units and the month flag.
void KNTQ08247::sbFabricTail(ReportRequest& r, const reports::OrgLevelInput& in, bool byCompany) const
{
    sbLevelPositions(r, in, byCompany ? QString::number(reports::fnOrgLevelDigit(in)) : QStringLiteral("6"));
    r.parameter(reports::invoice::fnMonthFlag(Opt_MON->Value()));
}

std::optional<ReportRequest> KNTQ08247::fnFabricDefectRequest()
{
    using reports::reading::trimmed;
    OptionButton* const* g = Opt_SORT;
    reports::OrgLevelInput in;
    // "영업팀별" has no report of its own: the empty id the frame refuses
    std::optional<ReportRequest> r = fnFabricRequest(g, g[3], chkKNTQ08C5_SALE, QStringLiteral("KNTQ08C5_ALL_NEW_"), [g] {
        return g[1]->Value() ? QStringLiteral("KNTQ08C5_ALL_1_NEW") : g[2]->Value() ? QStringLiteral("KNTQ08C5_CHUL_NEW") : QString();
    }, true, in);
    if (!r) return r;
    const bool byCompany = g[0]->Value(), byPlace = g[1]->Value();
    const QString grouping = byCompany ? QStringLiteral("1") : byPlace ? QStringLiteral("2") : g[2]->Value() ? QStringLiteral("3") : QString();
    const QString shift = !byPlace ? QString() : OptDN2[0]->Value() ? QStringLiteral("D") : OptDN2[1]->Value() ? QStringLiteral("N") : QString();
    r->parameter(trimmed(CBOFT_CODE))
        .parameter(trimmed(CBOIPT_CODE))
        .parameter(grouping)
        .parameter(chkKNTQ08C5_SALE->Value() == 1 ? QString() : QStringLiteral("1"));
    sbSalesPositions(*r);
    r->parameter(byPlace ? trimmed(cboDEPT_CODE) : QString()).parameter(shift);
    sbFabricTail(*r, in, byCompany);
    return r;
}

std::optional<ReportRequest> KNTQ08247::fnFabricShipmentRequest()
{
    using reports::reading::trimmed;
    OptionButton* const* g = optKNTQ08A2;
    reports::OrgLevelInput in;
    std::optional<ReportRequest> r = fnFabricRequest(g, g[4], chkKNTQ08A2_SALE, QStringLiteral("KNTQ08A2_ALL_NEW_"), [g] {
        return g[3]->Value() ? QStringLiteral("KNTQ08A2_CHUL_NEW") : QStringLiteral("KNTQ08A2_ALL_NEW");
    }, false, in);
    if (!r) return r;
    const bool byCompany = g[0]->Value(), byShipTo = g[3]->Value();
    const QString grouping = byCompany ? QStringLiteral("1") : g[2]->Value() ? QStringLiteral("2") : byShipTo ? QStringLiteral("3") : QString();
    r->parameter(trimmed(CBOIPT_CODE))
        .parameter(byShipTo ? trimmed(TXTCHULHA_COM) : QString())
        .parameter(grouping)
        .parameter(chkKNTQ08A2_SALE->Value() == 1 ? QString() : QStringLiteral("1"));
    sbSalesPositions(*r);
    // the amount basis: the box is never shown, so the weights alone
    r->parameter(chk_AMT_gub->Value() == 1 ? QStringLiteral("1") : QString());
    sbFabricTail(*r, in, byCompany);
    return r;
}
