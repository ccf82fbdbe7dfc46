// "일 청구재고량 현황" (btnKNTQ08C4_28): the stock money billed at the reference day, in kilograms
// ("수량"), in amounts ("금액") or both, by item group, company or sales team. The two boxes keep
// one ticked; the period check, one of four reports, four headings and seventeen positions.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level_boxes.h"
#include "reports/billing/KNTQ0960.h"

using reports::reading::trimmed;

QString KNTQ0960::fnBillingStockCaption(int grouping, bool quantity, bool amount)
{
    if (!quantity && !amount) return {};
    // the sales team's caption reads "영업팁별" as the office has always had it
    static const char* const units[] = {"품목별", "업체별", "영업팁별"};
    if (grouping < 0 || grouping > 2) return {};
    const char* what = quantity && amount ? " 일 청구재고량.재고금 현황" : quantity ? " 일 청구재고량 현황" : " 일 청구재고금 현황";
    return reports::fnPaddedCaption(tr8(units[grouping]) + tr8(what));
}

void KNTQ0960::optKNTQ08C4_28_Click(int index)
{
    const QString caption = fnBillingStockCaption(index, chkKNTQ08C4_28[0]->Value() == 1, chkKNTQ08C4_28[1]->Value() == 1);
    if (!caption.isEmpty()) btnKNTQ08C4_28->setCaption(caption);
}

void KNTQ0960::chkKNTQ08C4_28_Click(int index)
{
    if (mStockBoxTicking) return;
    if (chkKNTQ08C4_28[0]->Value() != 1 && chkKNTQ08C4_28[1]->Value() != 1) {
        mStockBoxTicking = true;
        chkKNTQ08C4_28[index == 0 ? 1 : 0]->setValue(1);
        mStockBoxTicking = false;
    }
    int chosen = 0;
    for (int i = 0; i < 3; ++i)
        if (optKNTQ08C4_28[i]->Value()) {
            chosen = i;
            break;
        }
    optKNTQ08C4_28_Click(chosen);
}

std::optional<ReportRequest> KNTQ0960::fnBillingStockRequest()
{
    if (!fnCheckReportPeriod(1)) return std::nullopt;
    const bool quantity = chkKNTQ08C4_28[0]->Value() == 1, both = quantity && chkKNTQ08C4_28[1]->Value() == 1;
    const bool byGroup = optKNTQ08C4_28[0]->Value();
    ReportRequest r{QStringLiteral("KNTQ08C4_28_") + (both ? QStringLiteral("ALL_") : QString()) + (byGroup ? QStringLiteral("TG_") : QString())
                    + QStringLiteral("NEW")};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate1->Text(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("JOB_GUBUN"), quantity ? QStringLiteral("1") : QString())
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO));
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
        .parameterAt(8, chkKNTQ08C4_28_SEBU->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(9, byGroup ? QStringLiteral("2") : optKNTQ08C4_28[1]->Value() ? QStringLiteral("1") : QString())
        .parameterAt(10, chkKNTQ08C4_28_SALE->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameterAt(11, trimmed(cboTEAM_CODE))
        .parameterAt(12, trimmed(TXTBUY_CODE))
        .parameterAt(13, trimmed(TXTDIV_CODE))
        // the grouping list's row plus one, 0 for no row
        .parameterAt(14, QString::number(std::max(in.level, -1) + 1))
        .parameterAt(15, codes.dept)
        .parameterAt(16, codes.part)
        .parameterAt(17, codes.team);
    return r;
}

void KNTQ0960::btnKNTQ08C4_28_Click()
{
    if (const auto r = fnBillingStockRequest()) sbReport_Run(*r);
}
