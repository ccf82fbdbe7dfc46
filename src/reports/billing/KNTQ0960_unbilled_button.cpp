// "일 미청구관리 현황" (btnKNTQ08C4_26): the items held unbilled at the reference day, in kilograms
// ("수량") or amounts ("금액", in dong with "VND", else dollars), by item group, company or sales
// team. Both members of the array (member 0 on the hidden panel) answer the same; the period
// check, one of two reports, five headings and eighteen positions.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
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
    ReportRequest r = fnDayRequest(byGroup ? QStringLiteral("KNTQ08C4_26_NOASK_TG_NEW") : QStringLiteral("KNTQ08C4_26_NOASK_NEW"));
    r.formula(QStringLiteral("JOB_GUBUN"), chkKNTQ08C4_26[0]->Value() ? QStringLiteral("1") : QString())
        // already a text of the report's language
        .formulaText(QStringLiteral("T_SNAME"), QLatin1Char('\'') + reports::kFactoryName + QLatin1Char('\''));
    sbItemRowParams(r, *chkKNTQ08C4_26_SEBU, byGroup ? QStringLiteral("2") : optKNTQ08C4_26[1]->Value() ? QStringLiteral("1") : QString(),
                    *chkKNTQ08C4_26_SALE);
    r.parameterAt(14, CHKVND->Value() == 1 ? QStringLiteral("1") : QString());
    sbLevelParams(r, 15);
    return r;
}

void KNTQ0960::btnKNTQ08C4_26_Click(int)
{
    if (const auto r = fnUnbilledRequest()) sbReport_Run(*r);
}
