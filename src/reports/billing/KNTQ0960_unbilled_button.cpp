// "일 미청구관리 현황" (btnKNTQ08C4_26): the items held unbilled at the reference day, in kilograms
// ("수량") or amounts ("금액", in dong with "VND", else dollars), by item group, company or sales
// team. Both members of the array (member 0 on the hidden panel) answer the same; the period
// check, one of two reports, five headings and eighteen positions.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level_boxes.h"
#include "reports/billing/KNTQ0960.h"

using reports::reading::trimmed;

void KNTQ0960::optKNTQ08C4_26_Click(int index)
{
    static const char* const units[] = {"품목별", "업체별", "영업팀별"};
    if (index < 0 || index > 2) return;
    btnKNTQ08C4_26[0]->setCaption(reports::fnPaddedCaption(tr8(units[index]) + tr8(" 일 청구관리 현황")));
    btnKNTQ08C4_26[1]->setCaption(reports::fnPaddedCaption(tr8(units[index]) + tr8(" 일 미청구관리 현황")));
}

std::optional<ReportRequest> KNTQ0960::fnUnbilledRequest()
{
    if (!fnCheckReportPeriod(1)) return std::nullopt;
    const bool byGroup = optKNTQ08C4_26[0]->Value();
    ReportRequest r{byGroup ? QStringLiteral("KNTQ08C4_26_NOASK_TG_NEW") : QStringLiteral("KNTQ08C4_26_NOASK_NEW")};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate1->Text(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO))
        .formula(QStringLiteral("JOB_GUBUN"), chkKNTQ08C4_26[0]->Value() ? QStringLiteral("1") : QString())
        // already a text of the report's language
        .formulaText(QStringLiteral("T_SNAME"), QStringLiteral("'공장명 : 베트남 (주)해솔섬유'"));
    const reports::OrgLevelInput in =
        reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    const reports::OrgCodes codes = reports::fnOrgCodes(in);
    r.parameterAt(1, trimmed(DATNOWDate1))
        .parameterAt(2, fnScopeParam())
        .parameterAt(3, fnWorkKindParam())
        .parameterAt(4, trimmed(CBOTG_CODE))
        .parameterAt(5, trimmed(TxtCust_CODE))
        .parameterAt(6, trimmed(TXTPO_NO))
        .parameterAt(7, fnProgressParam())
        .parameterAt(8, chkKNTQ08C4_26_SEBU->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(9, byGroup ? QStringLiteral("2") : optKNTQ08C4_26[1]->Value() ? QStringLiteral("1") : QString())
        .parameterAt(10, chkKNTQ08C4_26_SALE->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(11, trimmed(cboTEAM_CODE))
        .parameterAt(12, trimmed(TXTBUY_CODE))
        .parameterAt(13, trimmed(TXTDIV_CODE))
        .parameterAt(14, CHKVND->Value() == 1 ? QStringLiteral("1") : QString())
        // the grouping list's row plus one, 0 for no row
        .parameterAt(15, QString::number(std::max(in.level, -1) + 1))
        .parameterAt(16, codes.dept)
        .parameterAt(17, codes.part)
        .parameterAt(18, codes.team);
    return r;
}

void KNTQ0960::btnKNTQ08C4_26_Click(int)
{
    if (const auto r = fnUnbilledRequest()) sbReport_Run(*r);
}
