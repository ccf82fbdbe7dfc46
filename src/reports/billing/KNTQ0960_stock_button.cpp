// "일 청구재고량 현황" (btnKNTQ08C4_28): the stock money billed at the reference day, in kilograms
// ("수량"), in amounts ("금액") or both, by item group, company or sales team. The two boxes keep
// one ticked; the period check, one of four reports, four headings and seventeen positions.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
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
    ReportRequest r = fnDayRequest(QStringLiteral("KNTQ08C4_28_") + (both ? QStringLiteral("ALL_") : QString())
                                   + (byGroup ? QStringLiteral("TG_") : QString()) + QStringLiteral("NEW"));
    r.formula(QStringLiteral("JOB_GUBUN"), quantity ? QStringLiteral("1") : QString());
    sbItemRowParams(r, *chkKNTQ08C4_28_SEBU, byGroup ? QStringLiteral("2") : optKNTQ08C4_28[1]->Value() ? QStringLiteral("1") : QString(),
                    *chkKNTQ08C4_28_SALE);
    sbLevelParams(r, 14);
    return r;
}

void KNTQ0960::btnKNTQ08C4_28_Click()
{
    if (const auto r = fnBillingStockRequest()) sbReport_Run(*r);
}
